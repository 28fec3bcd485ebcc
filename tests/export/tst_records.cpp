/*
 * Checks how gallery records are exported. makeXml turns user text into one XML element per line,
 * keeping only well-formed lowercase anchors with permitted links. imageRecord writes one image's
 * settings and texts from an item and two property sets. The keyword list read from an enciphered
 * resource must match the plain list. Each data function feeds rows through QTest columns to the
 * slot of the same name. initTestCase runs before them all, and the keyword test's default
 * QSettings relies on what it sets.
 */
#include <QSettings>
#include <QTest>

#include "appinfo.h"
#include "imageitem.h"
#include "keywords.h"
#include "properties.h"
#include "records.h"

class TestRecords : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void makeXmlText_data();
    void makeXmlText();
    void record_data();
    void record();
    void keywordsFromEncipheredResource();
};

void TestRecords::initTestCase()
{
    // keywordsFromEncipheredResource looks up "Keyword" in a default-constructed QSettings, which
    // depends on the application identity set here before any test slot runs.
    setApplicationIdentity();
}

void TestRecords::makeXmlText_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("xml");
    // Control characters below 0x20 other than the tab are removed, even inside an attribute
    // value, while 0x7f stays; the non-character U+FFFE and the lone surrogate U+D800 are removed
    // as well, so the output is still valid XML.
    QTest::newRow("characters XML does not allow are dropped") << QStringLiteral("a\x01"
                                                                                 "b\x1f"
                                                                                 "<a href='\x0b"
                                                                                 "x'>\x7f</a>") +
                                                                      QChar(0xFFFE) + QChar(0xD800) + "c\td"
                                                               << "<p>ab<a href='x'>\x7f</a>c\td</p>";
    // An anchor that would not be well-formed XML is escaped whole rather than passed on.
    QTest::newRow("anchor with a repeated attribute is text")
        << "<a href='1' href='2'>x</a>"
        << "<p>&lt;a href='1' href='2'&gt;x&lt;/a&gt;</p>";
    // Anchors are judged one at a time, so a rejected one does not stop a valid anchor after it
    // from passing.
    QTest::newRow("anchor with an undeclared prefix is text, the next one passes")
        << "<a x:y='1'>p</a><a href='2'>q</a>"
        << "<p>&lt;a x:y='1'&gt;p&lt;/a&gt;<a href='2'>q</a></p>";
    // A complete surrogate pair is kept, unlike the lone surrogate in the first row.
    QTest::newRow("surrogate pair kept")
        << QString::fromUtf8("\xF0\x9F\x8C\x8A wave") << QString::fromUtf8("<p>\xF0\x9F\x8C\x8A wave</p>");
    QTest::newRow("escaped") << "a <b> & c"
                             << "<p>a &lt;b&gt; &amp; c</p>";
    QTest::newRow("anchor passes") << "Click <a href='page.html'>here & there</a> now"
                                   << "<p>Click <a href='page.html'>here &amp; there</a> now</p>";
    // Each line becomes its own element, and the elements are joined with CRLF whatever break the
    // input used.
    QTest::newRow("line breaks split elements") << "two\nlines"
                                                << "<p>two</p>\r\n<p>lines</p>";
    // CR LF counts as one break, so no empty element appears between the lines.
    QTest::newRow("CR LF too") << "a\r\nb"
                               << "<p>a</p>\r\n<p>b</p>";
    // Only lowercase anchors are recognised as markup.
    QTest::newRow("upper-case anchor is text") << "<A href='x'>y</A>"
                                               << "<p>&lt;A href='x'&gt;y&lt;/A&gt;</p>";
    QTest::newRow("unclosed anchor is text") << "<a href='x'>y"
                                             << "<p>&lt;a href='x'&gt;y</p>";
    QTest::newRow("anchor with several attributes") << "<a href=\"u\" target=\"_blank\">go</a>"
                                                    << "<p><a href=\"u\" target=\"_blank\">go</a></p>";
    QTest::newRow("two anchors") << "<a href='1'>a</a>-<a href='2'>b</a>"
                                 << "<p><a href='1'>a</a>-<a href='2'>b</a></p>";
    QTest::newRow("script is text") << "<script>x</script>"
                                    << "<p>&lt;script&gt;x&lt;/script&gt;</p>";
    // Empty input still yields one empty element.
    QTest::newRow("empty") << ""
                           << "<p></p>";
    // Links that would run in the visitor's browser keep their text and lose the link.
    QTest::newRow("script link is text") << "Go <a href='javascript:alert(1)'>there</a>"
                                         << "<p>Go there</p>";
    QTest::newRow("data link is text") << "<a title=\"t\" href=\"data:text/html,x\">d & e</a>"
                                       << "<p>d &amp; e</p>";
    // The tab inside the scheme does not get the link past the check, and the link is dropped as
    // in the rows above.
    QTest::newRow("scheme hidden by a tab") << "<a href='java\tscript:x'>t</a>"
                                            << "<p>t</p>";
    // Scheme matching ignores case, as the upper-case HTTPS shows.
    QTest::newRow("mail and web links pass")
        << "<a href='mailto:a@b.c'>m</a><a href=\"HTTPS://x.org/\">h</a>"
        << "<p><a href='mailto:a@b.c'>m</a><a href=\"HTTPS://x.org/\">h</a></p>";
}

void TestRecords::makeXmlText()
{
    QFETCH(QString, text);
    QFETCH(QString, xml);
    // Every line of the text is wrapped in the tag name given, here "p".
    QCOMPARE(makeXml(QStringLiteral("p"), text), xml);
}

void TestRecords::record_data()
{
    QTest::addColumn<QString>("target");
    QTest::addColumn<int>("segments");
    QTest::addColumn<bool>("descriptions");
    QTest::addColumn<QString>("expected");
    // Every row shares this opening; its file name comes from imageRecord's second argument.
    const QString head = QStringLiteral("<Image Filename=\"beach.jpg\">\r\n<Settings>\r\n");
    // The texts are there whether captions are on or off: the player makes alternative text of them.
    const QString texts = QStringLiteral("</Settings>\r\n<Text>\r\n<headline>") + QChar(0x04C1) + "Head" +
                          QChar(0x04C1) + "</headline>\r\n<paragraph></paragraph>\r\n</Text>\r\n</Image>";
    // A "_blank" target is written as an attribute, and the item's own 7 segments are used.
    QTest::newRow("blank target, own segments")
        << "_blank" << 7 << false
        << head +
               "<goLink target=\"_blank\">L</goLink>\r\n<rDirection>down</rDirection>\r\n"
               "<segments>7</segments>\r\n" +
               texts;
    // "_self" writes no target attribute; 120 segments is not taken, so the script's 5 is written.
    QTest::newRow("self target, gallery segments")
        << "_self" << 120 << false
        << head + "<goLink>L</goLink>\r\n<rDirection>down</rDirection>\r\n<segments>5</segments>\r\n" + texts;
    // An empty target and 0 segments fall back as above; descriptions turned on still give the
    // same record.
    QTest::newRow("descriptions on, spaces next to tags marked")
        << "" << 0 << true
        << head + "<goLink>L</goLink>\r\n<rDirection>down</rDirection>\r\n<segments>5</segments>\r\n" + texts;
}

void TestRecords::record()
{
    QFETCH(QString, target);
    QFETCH(int, segments);
    QFETCH(bool, descriptions);
    QFETCH(QString, expected);
    // The path's "Beach.jpg" does not reach the output; the Filename attribute is the "beach.jpg"
    // passed to imageRecord.
    LocalImage item(QStringLiteral("/p/Beach.jpg"));
    item.setTarget(target);
    item.setSegments(segments);
    // The title's leading and trailing spaces appear in the headline as QChar(0x04C1) on both
    // sides.
    item.setTitle(QStringLiteral(" Head "));
    Properties settings;
    // This value becomes the text of every goLink element.
    settings.setProperty(QStringLiteral("DefaultTargetLink"), QStringLiteral("L"));
    Properties script;
    script.setProperty(QStringLiteral("RDirection"), QStringLiteral("down"));
    script.setProperty(QStringLiteral("Segments"), QStringLiteral("5"));
    script.setProperty(QStringLiteral("DescEnabled"),
                       descriptions ? QStringLiteral("true") : QStringLiteral("false"));
    script.setProperty(QStringLiteral("DescType"), QStringLiteral("fade"));
    QCOMPARE(imageRecord(item, QStringLiteral("beach.jpg"), settings, script), expected);
}

void TestRecords::keywordsFromEncipheredResource()
{
    // The plain list is read from the source tree, located relative to TESRA_TEST_DATA.
    QFile plain(QStringLiteral(TESRA_TEST_DATA "/../../resources/keywords.txt"));
    QVERIFY(plain.open(QIODevice::ReadOnly | QIODevice::Text));
    const QStringList list = QString::fromUtf8(plain.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    QFile resource(QStringLiteral(":/keywords.enc"));
    QVERIFY(resource.open(QIODevice::ReadOnly));
    // The first keyword's UTF-8 bytes must not appear in the resource, so the list cannot be
    // stored there as plain text.
    QVERIFY(!resource.readAll().contains(list.first().toUtf8()));

    const Keywords* keywords = Keywords::getKeywords();
    QCOMPARE(keywords->count(), list.size());
    // The deciphered list must match the plain file in count and in order.
    for (int i = 0; i < list.size(); ++i)
        QCOMPARE(keywords->keyword(i), list.at(i));
    // Chosen once for the installation and kept in the settings.
    QVERIFY(keywords->index() >= 0 && keywords->index() < list.size());
    // The chosen index is persisted under "Keyword", so later runs use the same one.
    QCOMPARE(QSettings().value(QStringLiteral("Keyword")).toInt(), keywords->index());
    QCOMPARE(keywords->keyword(), list.at(keywords->index()));
    // An index one past the end gives a null string rather than failing.
    QCOMPARE(keywords->keyword(list.size()), QString());
}

QTEST_MAIN(TestRecords)
#include "tst_records.moc"
