#include "translator.h"

#include <QDebug>
#include <QFile>
#include <QXmlStreamReader>

bool Translator::load(const QString& fileName)
{
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    table.clear();

    QXmlStreamReader reader(&file);
    while (!reader.atEnd()) {
        reader.readNext();
        if (!reader.isStartElement() || reader.name() != QLatin1String("TS"))
            continue;
        while (reader.readNextStartElement()) {
            if (reader.name() == QLatin1String("context"))
                readContext(reader);
            else
                reader.skipCurrentElement();
        }
        break;
    }
    if (reader.hasError()) {
        qDebug().noquote() << QStringLiteral("%1 at line %2 column %3")
                                  .arg(reader.errorString())
                                  .arg(reader.lineNumber())
                                  .arg(reader.columnNumber());
        return false;
    }
    return true;
}

void Translator::readContext(QXmlStreamReader& reader)
{
    QString name;
    while (reader.readNextStartElement()) {
        if (reader.name() == QLatin1String("name"))
            name = reader.readElementText(QXmlStreamReader::SkipChildElements);
        else if (reader.name() == QLatin1String("message"))
            readMessage(reader, name);
        else
            reader.skipCurrentElement();
    }
}

void Translator::readMessage(QXmlStreamReader& reader, const QString& context)
{
    const bool plural = reader.attributes()
                            .value(QLatin1String("numerus"))
                            .compare(QLatin1String("yes"), Qt::CaseInsensitive) == 0;
    QString source;
    QString translation;
    while (reader.readNextStartElement()) {
        if (reader.name() == QLatin1String("source")) {
            source = reader.readElementText(QXmlStreamReader::SkipChildElements);
        } else if (reader.name() == QLatin1String("translation")) {
            if (!plural) {
                translation = reader.readElementText(QXmlStreamReader::SkipChildElements);
                continue;
            }
            bool first = true;
            while (reader.readNextStartElement()) {
                if (first && reader.name() == QLatin1String("numerusform")) {
                    translation = reader.readElementText(QXmlStreamReader::SkipChildElements);
                    first = false;
                } else {
                    reader.skipCurrentElement();
                }
            }
        } else {
            reader.skipCurrentElement();
        }
    }
    if (!source.isEmpty() && !translation.isEmpty())
        table[context].insert(source, translation);
}

QString Translator::translate(const char* context, const char* sourceText, const char*, int) const
{
    const auto found = table.constFind(QString::fromUtf8(context));
    if (found == table.cend())
        return QString();
    return found->value(QString::fromUtf8(sourceText));
}
