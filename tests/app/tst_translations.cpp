/*
 * Runs lupdate over the program's sources to collect every tr() text, then checks each shipped .ts
 * file against that list. Each text must be present, finished and non-empty, with the same %digit
 * and %n markers in every form as in its source. initTestCase must run first, because the
 * data-driven complete() reads the sourceTexts it fills; complete_data supplies one row per
 * language file. Each .ts file is also loaded through the program's own Translator, and
 * compiledLanguage loads the built russian.qm with QTranslator to check plural selection.
 */
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>
#include <QTranslator>
#include <QXmlStreamReader>

#include "translator.h"

namespace {

// One <message> element as readTs collects it; context comes from the <name> of the enclosing
// <context>.
struct Message
{
    QString context;
    QString source;
    bool plural = false;
    QStringList translations; // one per plural form
    QString type;             // "unfinished", "vanished", "obsolete" or empty
};

// Walks the XML as a flat stream rather than a tree: a <name> start sets the context for all later
// messages, a <message> start resets current, and the matching end appends it. On an open or parse
// failure, error is set and the messages read so far are returned. error is left untouched on
// success, so callers must pass it in empty and check it afterwards.
QList<Message> readTs(const QString& path, QString* error)
{
    QList<Message> messages;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        *error = file.errorString();
        return messages;
    }
    QXmlStreamReader xml(&file);
    QString context;
    Message current;
    while (!xml.atEnd()) {
        xml.readNext();
        if (xml.isStartElement()) {
            if (xml.name() == QLatin1String("name")) {
                context = xml.readElementText();
            } else if (xml.name() == QLatin1String("message")) {
                current = Message();
                current.context = context;
                // The comparison is case-sensitive, so only numerus="yes" marks a plural.
                current.plural = xml.attributes().value(QLatin1String("numerus")) == QLatin1String("yes");
            } else if (xml.name() == QLatin1String("source")) {
                current.source = xml.readElementText();
            } else if (xml.name() == QLatin1String("translation")) {
                current.type = xml.attributes().value(QLatin1String("type")).toString();
                // A plural message takes its texts from the <numerusform> children instead, so the
                // translation element's own text is not read here.
                if (!current.plural)
                    current.translations << xml.readElementText();
            } else if (xml.name() == QLatin1String("numerusform")) {
                current.translations << xml.readElementText();
            }
        } else if (xml.isEndElement() && xml.name() == QLatin1String("message")) {
            messages << current;
        }
    }
    // A truncated or malformed file still returns what was read before the error.
    if (xml.hasError())
        *error = xml.errorString();
    return messages;
}

// Collects the distinct markers %0 to %9 and %n as a set, so order and repeats don't count: "%1 of
// %2" and "%2 of %1" compare equal, while "%1 items" and "%n items" do not.
QSet<QString> markers(const QString& text)
{
    QSet<QString> found;
    // Static, so the pattern is compiled once for all calls.
    static const QRegularExpression marker(QStringLiteral("%(\\d|n)"));
    for (auto it = marker.globalMatch(text); it.hasNext();)
        found.insert(it.next().captured());
    return found;
}

} // namespace

// Every text the program shows through tr() must be translated in every shipped language, with its
// place markers intact; the compiled language must be built and load.
class TestTranslations : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void complete_data();
    void complete();
    void compiledLanguage();

private:
    // Filled by initTestCase from the current sources; complete checks each shipped file against
    // it.
    QList<Message> sourceTexts;
};

void TestTranslations::initTestCase()
{
    // The generated .ts file lives only for this call; everything needed is copied into
    // sourceTexts before it is removed.
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString current = dir.filePath(QStringLiteral("current.ts"));
    QProcess lupdate;
    // -no-obsolete keeps texts no longer in the sources out of the list, and "-locations none"
    // leaves out file positions.
    lupdate.start(QStringLiteral(TESRA_LUPDATE),
                  {QStringLiteral("-silent"), QStringLiteral("-no-obsolete"), QStringLiteral("-locations"),
                   QStringLiteral("none"), QStringLiteral(TESRA_SOURCE_DIR "/src"), QStringLiteral("-ts"),
                   current});
    // Waits two minutes at most, so a hung lupdate fails the test instead of blocking it.
    QVERIFY(lupdate.waitForFinished(120000));
    QVERIFY2(lupdate.exitCode() == 0, lupdate.readAllStandardError().constData());
    QString error;
    sourceTexts = readTs(current, &error);
    QVERIFY2(error.isEmpty(), qPrintable(error));
    // The dialogs alone have well over a hundred texts: an empty scan means lupdate saw nothing.
    QVERIFY(sourceTexts.size() > 150);
}

void TestTranslations::complete_data()
{
    QTest::addColumn<QString>("file");
    const QString language = QStringLiteral(TESRA_SOURCE_DIR "/bundle/language/");
    // The four bundle languages share one folder; the Russian source file lives elsewhere, so it
    // gets its own row.
    for (const char* name : {"english.ts", "german.ts", "french.ts", "spanish.ts"})
        QTest::newRow(name) << language + QLatin1String(name);
    QTest::newRow("russian.ts") << QStringLiteral(TESRA_SOURCE_DIR "/translations/russian.ts");
}

void TestTranslations::complete()
{
    QFETCH(QString, file);
    QString error;
    const QList<Message> shipped = readTs(file, &error);
    QVERIFY2(error.isEmpty(), qPrintable(error));

    // The key joins context and source with the unit separator character, so the same text in two
    // contexts stays two entries. A later message with the same key overwrites the earlier one.
    QHash<QString, Message> byKey;
    for (const Message& m : shipped)
        byKey.insert(m.context + QLatin1Char('\x1f') + m.source, m);

    QStringList problems;
    // Only texts still in the sources are checked; extra entries in the shipped file are not
    // reported.
    for (const Message& text : std::as_const(sourceTexts)) {
        const QString where = text.context + QLatin1String(": ") + text.source.left(60);
        const auto found = byKey.constFind(text.context + QLatin1Char('\x1f') + text.source);
        if (found == byKey.cend()) {
            problems << QLatin1String("missing ") + where;
            continue;
        }
        // Any type attribute, such as unfinished or vanished, counts as a problem even when text
        // is present.
        if (!found->type.isEmpty())
            problems << found->type + QLatin1Char(' ') + where;
        if (found->translations.isEmpty())
            problems << QLatin1String("no translation ") + where;
        // Each plural form is checked on its own against the markers of the single source text.
        for (const QString& translation : found->translations) {
            if (translation.isEmpty())
                problems << QLatin1String("empty ") + where;
            else if (markers(translation) != markers(text.source))
                problems << QLatin1String("place markers differ ") + where;
        }
    }
    // All problems are gathered first, so one failure lists every gap at once.
    QVERIFY2(problems.isEmpty(), qPrintable(problems.join(QLatin1Char('\n'))));

    // Read as the program reads it at run time.
    if (file.endsWith(QLatin1String(".ts"))) {
        // Loads the file through the loader the application uses and requires one known text to
        // come back non-empty.
        Translator translator;
        QVERIFY(translator.load(file));
        QVERIFY(!translator.translate("PropDlg", "Publish gallery").isEmpty());
    }
}

void TestTranslations::compiledLanguage()
{
    // Needs the build to have compiled russian.qm; the failure message names the target that makes
    // it.
    QTranslator translator;
    QVERIFY2(translator.load(QStringLiteral(TESRA_SOURCE_DIR "/bundle/language/russian.qm")),
             "russian.qm is made by the build (target tesra_qm)");
    QCOMPARE(translator.translate("PropDlg", "Publish gallery"), QStringLiteral("Опубликовать галерею"));
    // The compiled route has real plural forms.
    QCOMPARE(translator.translate("MainWindow", "%n items", nullptr, 5), QStringLiteral("%n изображений"));
    // Russian uses different plural forms for 5 and for 2, so the two counts must pick different
    // numerusforms.
    QCOMPARE(translator.translate("MainWindow", "%n items", nullptr, 2), QStringLiteral("%n изображения"));
}

QTEST_GUILESS_MAIN(TestTranslations)
#include "tst_translations.moc"
