/*
 * Reads TS translation XML at run time into a table of context, then source text, then
 * translation, and answers QTranslator lookups from it. load finds the TS root and records its
 * language, then hands each context element to readContext. readContext passes each message to
 * readMessage with the context name read so far. readMessage stores only messages that have both a
 * source and a translation. Two helpers give a file's language code and a language's native name
 * for the language menu.
 */
#include "translator.h"

#include <QDebug>
#include <QFile>
#include <QLocale>
#include <QXmlStreamReader>

bool Translator::load(const QString& fileName)
{
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    // Cleared only after the open succeeded, so a file that cannot be opened leaves the old table
    // in place.
    table.clear();
    m_language.clear();

    QXmlStreamReader reader(&file);
    while (!reader.atEnd()) {
        reader.readNext();
        // Everything before the first TS element is skipped.
        if (!reader.isStartElement() || reader.name() != QLatin1String("TS"))
            continue;
        m_language = reader.attributes().value(QLatin1String("language")).toString();
        while (reader.readNextStartElement()) {
            if (reader.name() == QLatin1String("context"))
                readContext(reader);
            else
                reader.skipCurrentElement();
        }
        // Only the first TS element is read; anything after its end is ignored.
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
    // Stays empty until a name element is read, so messages placed before it are filed under an
    // empty context.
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
    // numerus="yes" is matched in any letter case.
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
                // readElementText stops at the translation's end tag, so the loop can go straight
                // on to the next sibling.
                continue;
            }
            bool first = true;
            while (reader.readNextStartElement()) {
                // Only the first numerusform is kept, so a plural lookup gets that form whatever n
                // is.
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
    // An empty translation is not stored, so its lookup returns an empty string and Qt falls back
    // to other translators or the source text.
    if (!source.isEmpty() && !translation.isEmpty())
        table[context].insert(source, translation);
}

// Disambiguation and n are ignored, so messages that differ only in disambiguation share one
// entry.
QString Translator::translate(const char* context, const char* sourceText, const char*, int) const
{
    const auto found = table.constFind(QString::fromUtf8(context));
    if (found == table.cend())
        return QString();
    // value() gives an empty string for an unknown source text.
    return found->value(QString::fromUtf8(sourceText));
}

QString languageOfFile(const QString& path)
{
    if (path.endsWith(QLatin1String(".qm"), Qt::CaseInsensitive)) {
        QTranslator translator;
        // A compiled .qm file is read through QTranslator itself.
        return translator.load(path) ? translator.language() : QString();
    }
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return QString();
    QXmlStreamReader reader(&file);
    // The root element comes first; a file that does not start with it names no language.
    while (reader.readNextStartElement()) {
        if (reader.name() == QLatin1String("TS"))
            return reader.attributes().value(QLatin1String("language")).toString();
        break;
    }
    return QString();
}

QString nativeLanguageName(const QString& code)
{
    if (code.isEmpty())
        return QString();
    const QLocale locale(code);
    // A code Qt cannot parse yields the C locale and therefore no name.
    if (locale.language() == QLocale::C)
        return QString();
    // Without a country in the code the name stands for the language as a whole; Qt names some
    // languages after their default country ("American English", "español de España").
    QString name = locale.nativeLanguageName();
    // For example "en" gives "English", while "en_US" keeps Qt's own name.
    if (!code.contains(QLatin1Char('_')) && !code.contains(QLatin1Char('-'))) {
        if (locale.language() == QLocale::English)
            name = QStringLiteral("English");
        else if (locale.language() == QLocale::Spanish)
            name = QStringLiteral("español");
    }
    if (!name.isEmpty())
        name[0] = locale.toUpper(name.left(1)).at(0);
    return name;
}
