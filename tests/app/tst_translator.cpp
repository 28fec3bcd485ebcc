/*
 * Checks the program's Translator, which reads a .ts file directly. A sample German file is
 * written to a temporary folder and loaded once in initTestCase into the shared translator, which
 * lookup then queries row by row. A lookup returns a null string when nothing applies, and lookup
 * turns that into the source text. Further cases load into fresh Translators to show that a failed
 * load keeps earlier entries. The last case installs the shared translator into the application to
 * check plural substitution through QCoreApplication::translate.
 */
#include <QCoreApplication>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include "translator.h"

namespace {

// Holds a plain text, a plural with two forms, an unfinished empty translation, the same source
// twice in one context (the second with a comment) and the same source in a second context; each
// lookup row relies on one of these.
const char* const sample = R"(<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>MainWindow</name>
    <message>
        <location filename="mainwindow.cpp" line="10"/>
        <source>Open...</source>
        <translation>Öffnen...</translation>
    </message>
    <message numerus="Yes">
        <source>%n items</source>
        <translation>
            <numerusform>%n Bilder</numerusform>
            <numerusform>%n Bild</numerusform>
        </translation>
    </message>
    <message>
        <source>Unfinished</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Twice</source>
        <translation>first</translation>
    </message>
    <message>
        <comment>ignored</comment>
        <source>Twice</source>
        <translation>second</translation>
    </message>
</context>
<context>
    <name>PropDlg</name>
    <message>
        <source>Open...</source>
        <translation>Öffnen (Eigenschaften)</translation>
    </message>
</context>
</TS>
)";

} // namespace

class TestTranslator : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void lookup_data();
    void lookup();
    void missingFileKeepsTable();
    void malformedFileKeepsWhatWasRead();
    void installedTranslatesThroughTheApplication();

private:
    // Writes text into the temporary folder and returns its path. If opening fails or the write is
    // short, it returns an empty path, and the load that follows then fails.
    QString write(const QString& name, const QByteArray& text)
    {
        const QString path = dir.filePath(name);
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly) || file.write(text) != text.size())
            return QString();
        return path;
    }

    QTemporaryDir dir;
    // Loaded once in initTestCase and shared by lookup and
    // installedTranslatesThroughTheApplication.
    Translator translator;
};

void TestTranslator::initTestCase()
{
    QVERIFY(dir.isValid());
    // Checked before loading, so the test shows that load is what fills the table.
    QVERIFY(translator.isEmpty());
    QVERIFY(translator.load(write(QStringLiteral("german.ts"), sample)));
    QVERIFY(!translator.isEmpty());
}

void TestTranslator::lookup_data()
{
    QTest::addColumn<QString>("context");
    QTest::addColumn<QString>("source");
    QTest::addColumn<QString>("expected");
    QTest::newRow("plain") << "MainWindow"
                           << "Open..."
                           << "Öffnen...";
    QTest::newRow("same text, other context") << "PropDlg"
                                              << "Open..."
                                              << "Öffnen (Eigenschaften)";
    // With no count given, the first numerusform is returned.
    QTest::newRow("plural takes the first form") << "MainWindow"
                                                 << "%n items"
                                                 << "%n Bilder";
    // An unfinished entry with empty text yields no translation, so the source text shows.
    QTest::newRow("unfinished shows the source") << "MainWindow"
                                                 << "Unfinished"
                                                 << "Unfinished";
    // The comment does not make the second message a separate key; it overwrites the first.
    QTest::newRow("later message replaces earlier") << "MainWindow"
                                                    << "Twice"
                                                    << "second";
    QTest::newRow("unknown context") << "FtpManager"
                                     << "Open..."
                                     << "Open...";
    QTest::newRow("unknown text") << "MainWindow"
                                  << "Close"
                                  << "Close";
}

void TestTranslator::lookup()
{
    QFETCH(QString, context);
    QFETCH(QString, source);
    QFETCH(QString, expected);
    const QByteArray c = context.toUtf8();
    const QByteArray s = source.toUtf8();
    // c and s must stay alive across the call, because translate takes raw pointers into their
    // UTF-8 bytes.
    QString result = translator.translate(c.constData(), s.constData());
    if (result.isNull())
        result = source; // not translated: the application shows the source text
    QCOMPARE(result, expected);
}

void TestTranslator::missingFileKeepsTable()
{
    Translator other;
    // A file named .lng that holds TS content loads as well.
    QVERIFY(other.load(write(QStringLiteral("a.lng"), sample)));
    // Failing to open the second file leaves the table from the first file in place.
    QVERIFY(!other.load(dir.filePath(QStringLiteral("missing.ts"))));
    QCOMPARE(other.translate("MainWindow", "Open..."), QStringLiteral("Öffnen..."));
}

void TestTranslator::malformedFileKeepsWhatWasRead()
{
    QByteArray broken = sample;
    // Breaking the closing tag of the second context's name leaves the first context complete
    // before the parse error.
    broken.replace("<context>\n    <name>PropDlg</name>", "<context>\n    <name>PropDlg</nam>");
    Translator other;
    // The load reports the parse error with its line and column through qDebug. Expecting that
    // message keeps it out of the log and fails the test if it never appears.
    QTest::ignoreMessage(QtDebugMsg, QRegularExpression(QStringLiteral(" at line \\d+ column \\d+$")));
    QVERIFY(!other.load(write(QStringLiteral("broken.ts"), broken)));
    QCOMPARE(other.translate("MainWindow", "Open..."), QStringLiteral("Öffnen..."));
    // Nothing from the broken context was kept.
    QVERIFY(other.translate("PropDlg", "Open...").isNull());
}

void TestTranslator::installedTranslatesThroughTheApplication()
{
    QVERIFY(QCoreApplication::installTranslator(&translator));
    // The translator returns the first form, and the application then replaces %n with 3.
    QCOMPARE(QCoreApplication::translate("MainWindow", "%n items", nullptr, 3), QStringLiteral("3 Bilder"));
    // An unknown text falls back to its source.
    QCOMPARE(QCoreApplication::translate("MainWindow", "Close"), QStringLiteral("Close"));
    QVERIFY(QCoreApplication::removeTranslator(&translator));
    // Once the translator is removed, the source text comes back unchanged.
    QCOMPARE(QCoreApplication::translate("MainWindow", "Open..."), QStringLiteral("Open..."));
}

QTEST_GUILESS_MAIN(TestTranslator)
#include "tst_translator.moc"
