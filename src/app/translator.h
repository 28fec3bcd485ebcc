#pragma once

#include <QHash>
#include <QMap>
#include <QString>
#include <QTranslator>

class QXmlStreamReader;

// Translates from a translation source file (the TS XML format, suffix ".ts" or ".lng") read at run
// time, so that a language can be shipped or corrected without compiling it. Plural messages use their
// first form.
class Translator : public QTranslator
{
    Q_OBJECT

public:
    using QTranslator::QTranslator;

    // Replaces the table with the file's messages. False when the file cannot be opened (the table is
    // then kept) or is not well-formed XML (the messages read before the error stay).
    bool load(const QString& fileName);

    QString translate(const char* context, const char* sourceText, const char* disambiguation = nullptr,
                      int n = -1) const override;
    bool isEmpty() const override { return table.isEmpty(); }

private:
    void readContext(QXmlStreamReader& reader);
    void readMessage(QXmlStreamReader& reader, const QString& context);

    QMap<QString, QHash<QString, QString>> table;
};
