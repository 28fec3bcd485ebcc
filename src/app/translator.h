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
    // The file's language code ("de", "pt_BR"), empty when the file names none.
    QString sourceLanguage() const { return m_language; }

private:
    void readContext(QXmlStreamReader& reader);
    void readMessage(QXmlStreamReader& reader, const QString& context);

    QMap<QString, QHash<QString, QString>> table;
    QString m_language;
};

// The language code a translation file (.ts, .lng or .qm) names; empty when it names none or cannot
// be read. Only the start of a source file is read.
QString languageOfFile(const QString& path);

// A language's name in that language ("Deutsch", "Français"), for the language menu; empty for an
// unknown code.
QString nativeLanguageName(const QString& code);
