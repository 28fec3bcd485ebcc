/*
 * Exercises the page editing used when publishing a gallery into a user's HTML page. It covers
 * blanking of comments and scripts, reading snippet sections, finding the insertion place, and
 * PageEditor's publish and editText. Insertion places are given as PageNode trees written in a
 * compact notation and built by parseTree. These are fed with fixture pages copied into a
 * QTemporaryDir, or with inline strings. testStrings calls getHtmlStrings before pageStrings, and
 * tests that later call pageStrings() directly rely on that call having happened. The checks cover
 * the marker comments around each inserted block, the numbered .bakNN backups, byte-exact charset
 * handling, and the error codes and messages on failure.
 */
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <QTextCodec>
#include <QTextStream>

#include <cerrno>
#include <csignal>
#include <cstring>
#include <sys/resource.h>

#include "htmlsnippets.h"
#include "pageeditor.h"

namespace {

// Adjacent string literals are joined here, so TESRA_TEST_DATA must expand to a string literal.
const QString pagesDir = QStringLiteral(TESRA_TEST_DATA "/pages/");

// A tree in a compact notation: "HEAD,BODY(DIV(P,P*),TESRA1)"; "*" marks the insertion point.
PageNode parseTree(const QString& notation)
{
    PageNode root;
    // The stack holds the node whose children are being filled; root is the level for the
    // top-level names.
    QList<PageNode*> stack{&root};
    QString name;
    // Adds the pending name as a child of the current level; an empty name, as when ')' is
    // followed by ',', adds nothing.
    auto flush = [&]() {
        if (name.isEmpty())
            return;
        PageNode node;
        node.insertionPoint = name.endsWith(QLatin1Char('*'));
        node.text = node.insertionPoint ? name.chopped(1) : name;
        stack.last()->children.push_back(node);
        name.clear();
    };
    for (const QChar c : notation) {
        if (c == QLatin1Char('(')) {
            flush();
            // Descends into the node flush just added, so a name must stand right before '('. The
            // pointer stays valid because only the innermost level's children grow while it is on
            // the stack. Example: "BODY(P,P*)" gives root one child BODY whose children are P and
            // P, the second marked as the insertion point.
            stack.append(&stack.last()->children.back());
        } else if (c == QLatin1Char(')')) {
            flush();
            stack.removeLast();
        } else if (c == QLatin1Char(',')) {
            flush();
        } else {
            name += c;
        }
    }
    // The last name has no delimiter after it to trigger a flush.
    flush();
    return root;
}

QByteArray readBytes(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

bool writeBytes(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

PageStrings testStrings()
{
    // getHtmlStrings fills the strings that pageStrings then returns, so the two calls must come
    // in this order.
    getHtmlStrings();
    return pageStrings();
}

} // namespace

class TestPageEditor : public QObject
{
    Q_OBJECT

private slots:
    void blanking_data();
    void blanking();
    void snippetSections_data();
    void snippetSections();
    void shippedSnippets();
    void placeSearch_data();
    void placeSearch();
    void insertBackupsAndHeadOnce();
    void deleteGalleries_data();
    void deleteGalleries();
    void userTextNextToMarkersKept_data();
    void userTextNextToMarkersKept();
    void placeNotFoundChangesNothing();
    void placeInsideGalleryRefused();
    void charsetKeptByteExact_data();
    void charsetKeptByteExact();
    void bytesInvalidInTextCharsetRefused();
    void pageWithoutHeadEnd();
    void failedWrites_data();
    void failedWrites();
};

void TestPageEditor::blanking_data()
{
    // Blanked stretches become spaces of the same length, so every position in the cleaned copy
    // equals the one in the original; an unclosed comment or script instead cuts off the rest of
    // the text.
    QTest::addColumn<QString>("source");
    QTest::addColumn<QString>("expected");
    QTest::newRow("comment") << "a<!-- <div>x</div> -->b"
                             << "a                     b";
    QTest::newRow("script upper case, blanks in tags")
        << "<p><SCRIPT type=x>document.write('<div>')</ script >z"
        << "<p>                                                 z";
    // The script opener inside the comment is blanked along with the comment, so the later
    // </script> stands alone and is kept.
    QTest::newRow("comment holding a script") << "<!--<script>-->q</script>"
                                              << "               q</script>";
    QTest::newRow("two comments alike") << "<!--a-->1<!--a-->2"
                                        << "        1        2";
    QTest::newRow("unclosed comment cuts the rest") << "<p>kept</p><!-- open <div>lost</div>"
                                                    << "<p>kept</p>";
    QTest::newRow("unclosed script cuts the rest") << "x<script>var a;"
                                                   << "x";
}

void TestPageEditor::blanking()
{
    QFETCH(QString, source);
    QFETCH(QString, expected);
    prepareSource(&source);
    QCOMPARE(source, expected);
}

void TestPageEditor::snippetSections_data()
{
    QTest::addColumn<QString>("resource");
    QTest::addColumn<QString>("head");
    QTest::addColumn<QString>("body");
    // A section runs from its header line to the next empty line or the end of the text, and each
    // kept line ends in "\n".
    QTest::newRow("last section without empty line") << "[CodeHeadSection]:\nh1\n\n[CodeBodySection]:\nb1\nb2"
                                                     << "h1\n"
                                                     << "b1\nb2\n";
    // Headers match regardless of case and leading blanks, and anything after the header on its
    // line is dropped.
    QTest::newRow("lower case header after blanks") << "   [codeheadsection]: x\nh\n"
                                                    << "h\n"
                                                    << "";
    QTest::newRow("second empty line ignored") << "[CodeHeadSection]:\nh\n\n\n[CodeBodySection]:\nb\n"
                                               << "h\n"
                                               << "b\n";
    // CR LF endings come out as plain "\n".
    QTest::newRow("CR LF lines") << "[CodeHeadSection]:\r\na\r\nb\r\n\r\n"
                                 << "a\nb\n"
                                 << "";
    // The colon after the header is optional, and a repeated section replaces the earlier one.
    QTest::newRow("later section wins") << "[CodeBodySection]\nold\n\n[CodeBodySection]\nnew\n"
                                        << ""
                                        << "new\n";
}

void TestPageEditor::snippetSections()
{
    QFETCH(QString, resource);
    PageStrings strings;
    QTextStream stream(&resource);
    // Reads from any QTextStream; here the stream runs over the in-memory string.
    readHtmlSections(&stream, &strings);
    QTEST(strings.strCodeHeadSection, "head");
    QTEST(strings.strCodeBodySection, "body");
}

// Checks the shipped snippet resource, loaded through testStrings, for the placeholders and pieces
// the editor relies on.
void TestPageEditor::shippedSnippets()
{
    const PageStrings strings = testStrings();
    QVERIFY(strings.strCodeHeadSection.contains(QLatin1String("engine/js/tesra.js")));
    QVERIFY(strings.strCodeBodySection.startsWith(QLatin1String(
        "<div id=\"tesra$KRT_SUFFIX$\" style=\"width:$TESRA_WIDTH$px;height:$TESRA_HEIGHT$px;")));
    QVERIFY(strings.strCodeBodySection.contains(QLatin1String("tesra.start(")));
    QVERIFY(strings.strCodeBodySection.contains(QLatin1String("$ImageList$")));
    // The sections are cut at empty lines, so the code must hold none.
    QVERIFY(strings.strCodeBodySection.trimmed().endsWith(QLatin1String("</div>")));
    QVERIFY(!strings.strCodeBodySection.contains(QLatin1String("\r")));
    QVERIFY(strings.strSampleBodySection.contains(QLatin1String("Your tesra")));
    QVERIFY(strings.strGalleryDisableStyle.contains(QLatin1String("tesra%2")));
    QVERIFY(strings.strSampleImageTag.startsWith(QLatin1String("<img src=\"")));
    QVERIFY(strings.strSampleImageTag.endsWith(QLatin1String("/templates/sampletesra.png\"/>\n")));
}

void TestPageEditor::placeSearch_data()
{
    QTest::addColumn<QString>("page");
    QTest::addColumn<QString>("tree");
    // What the page holds at the place found; empty: no place.
    QTest::addColumn<QString>("expected");

    // Tag names must match whole: PRE and HEADER do not count as P or HEAD.
    QTest::newRow("pre is no p") << "<html><head></head><body><pre>x</pre><p>a</p><p id=t>b</p></body></html>"
                                 << "HEAD,BODY(PRE,P,P*)"
                                 << "<p id=t>";
    QTest::newRow("header is no head") << "<html><body><header>h</header><p id=t>b</p></body></html>"
                                       << "HEAD,BODY(HEADER,P*)"
                                       << "<p id=t>";
    // Markup inside comments and scripts is blanked first, so it is never counted.
    QTest::newRow("commented-out div") << "<html><head></head><body><!-- <div>old</div> --><div>a</div>"
                                          "<div id=t>b</div></body></html>"
                                       << "HEAD,BODY(DIV,DIV*)"
                                       << "<div id=t>";
    QTest::newRow("script writing a div") << "<html><head></head><body><script>document.write('<div>w</"
                                             "div>');</script><div id=t></div></body></html>"
                                          << "HEAD,BODY(DIV*)"
                                          << "<div id=t>";
    // The tree carries the TBODY a browser adds, while the source has none.
    QTest::newRow("implicit tbody") << "<html><head></head><body><table><tr><td>a</td><td id=t>b</td></tr>"
                                       "</table></body></html>"
                                    << "HEAD,BODY(TABLE(TBODY(TR(TD,TD*))))"
                                    << "<td id=t>";
    QTest::newRow("after a form")
        << "<html><head></head><body><form><div>f</div></form><div id=t></div></body></html>"
        << "HEAD,BODY(FORM(DIV),DIV*)"
        << "<div id=t>";
    // An empty expected value: no place is found inside a form.
    QTest::newRow("inside a form") << "<html><head></head><body><form><div id=t>f</div></form></body></html>"
                                   << "HEAD,BODY(FORM(DIV*))"
                                   << "";
    // A TESRA1 node stands for the whole marked gallery block, so the img inside its noscript does
    // not count as the IMG in the tree.
    QTest::newRow("after a gallery and its fallback picture")
        << "<html><head></head><body><!-- Start tesra.org BODY section id=tesra1 -->\n<div id=\"tesra1\">"
           "<noscript><img src=\"a.jpg\"></noscript></div><!-- End tesra.org BODY section -->\n\n"
           "<img id=t src=\"b.jpg\"></body></html>"
        << "HEAD,BODY(TESRA1,IMG*)"
        << "<img id=t";
    QTest::newRow("after a gallery whose end marker lost its line break")
        << "<html><head></head><body><!-- Start tesra.org BODY section id=tesra1 -->\n<div id=\"tesra1\">"
           "<div>inside</div></div><!-- End tesra.org BODY section --><div id=t></div></body></html>"
        << "HEAD,BODY(TESRA1,DIV*)"
        << "<div id=t>";
    // HEAD and BODY in the tree are matched even when the page has no such tags.
    QTest::newRow("no tags for head and body") << "<p>a</p><p id=t>b</p>"
                                               << "HEAD,BODY(P,P*)"
                                               << "<p id=t>";
    QTest::newRow("missing tag") << "<html><head></head><body><p>a</p></body></html>"
                                 << "HEAD,BODY(P,DIV*)"
                                 << "";
}

void TestPageEditor::placeSearch()
{
    QFETCH(QString, page);
    QFETCH(QString, tree);
    QFETCH(QString, expected);
    QString cleaned = page;
    prepareSource(&cleaned);
    qsizetype pos = 0;
    // The search matches on the blanked copy but returns pos as an index into the original page;
    // this works only because blanking keeps lengths.
    const bool found = searchInFileWEByTW(parseTree(tree), page, cleaned, pos, PageStrings());
    QCOMPARE(found, !expected.isEmpty());
    if (found)
        QCOMPARE(page.mid(pos, expected.size()), expected);
}

// Publishes twice into one copy of the fixture; each run writes the next backup, .bak01 then
// .bak02, holding the page as it was before that run.
void TestPageEditor::insertBackupsAndHeadOnce()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("index.html"));
    QVERIFY(QFile::copy(pagesDir + QStringLiteral("galleries.html"), path));
    const QByteArray original = readBytes(path);
    const PageStrings strings = testStrings();
    PageEditor editor(strings);

    // Galleries 1 and 4 are in the page; the new one goes before the last paragraph block.
    const PageNode tree = parseTree(QStringLiteral("HEAD,BODY(DIV(H1,P),TESRA1,DIV(P),TESRA4,DIV*(P))"));
    QString number;
    QVERIFY2(editor.publish(path, QStringLiteral("UTF-8"), tree, QStringLiteral("4"), {}, &number),
             qPrintable(editor.errorString()));
    // In both calls the returned number is one more than the one passed: 4 gives 5, then 5 gives
    // 6.
    QCOMPARE(number, QStringLiteral("5"));
    QCOMPARE(editor.backupPath(), path + QStringLiteral(".bak01"));
    QCOMPARE(readBytes(path + QStringLiteral(".bak01")), original);

    QString page = QString::fromUtf8(readBytes(path));
    const QString start = QStringLiteral("<!-- Start tesra.org BODY section id=tesra5 -->\n");
    const qsizetype at = page.indexOf(start);
    QVERIFY(at > 0);
    // The inserted block opens with its start marker line, followed by the snippet's div with its
    // placeholder still in it.
    QVERIFY(page.mid(at).startsWith(start + QStringLiteral("<div id=\"tesra$KRT_SUFFIX$\"")));
    QVERIFY(page.indexOf(QLatin1String("<div id=\"outro\">")) > at);
    QVERIFY(page.indexOf(QLatin1String("id=\"tesra4\"")) < at);
    QCOMPARE(page.count(QLatin1String("<!-- Start tesra.org HEAD section -->")), 1);

    // Again, as gallery 6 before the first block: the head block is replaced, not doubled.
    const PageNode again =
        parseTree(QStringLiteral("HEAD,BODY(DIV*(H1,P),TESRA1,DIV(P),TESRA4,TESRA5,DIV(P))"));
    QVERIFY2(editor.publish(path, QStringLiteral("UTF-8"), again, QStringLiteral("5"), {}, &number),
             qPrintable(editor.errorString()));
    QCOMPARE(number, QStringLiteral("6"));
    QCOMPARE(editor.backupPath(), path + QStringLiteral(".bak02"));
    page = QString::fromUtf8(readBytes(path));
    QCOMPARE(page.count(QLatin1String("<!-- Start tesra.org HEAD section -->")), 1);
    QCOMPARE(page.count(QLatin1String("engine/js/tesra.js\" type")), 1);
    QVERIFY(page.indexOf(QLatin1String("id=tesra6 -->\n")) <
            page.indexOf(QLatin1String("<div id=\"intro\">")));
    // The new gallery, though placed before the first body block, still lands after </head>.
    QVERIFY(page.indexOf(QLatin1String("id=tesra6")) > page.indexOf(QLatin1String("</head>")));
}

// headKept: the head block stays while any gallery remains; deleting both galleries removes it.
void TestPageEditor::deleteGalleries_data()
{
    QTest::addColumn<QStringList>("deleted");
    QTest::addColumn<bool>("headKept");
    QTest::newRow("gallery 4 of two") << QStringList{QStringLiteral("4")} << true;
    QTest::newRow("both") << QStringList{QStringLiteral("1"), QStringLiteral("4")} << false;
    // An entry that is not a gallery number deletes nothing; the outside folder is checked to
    // survive.
    QTest::newRow("a path is no gallery number") << QStringList{QStringLiteral("/../../outside")} << true;
}

void TestPageEditor::deleteGalleries()
{
    QFETCH(QStringList, deleted);
    QFETCH(bool, headKept);
    QTemporaryDir dir;
    const QString site = dir.filePath(QStringLiteral("site"));
    QVERIFY(QDir().mkpath(site + QStringLiteral("/engine")));
    const QString path = site + QStringLiteral("/index.html");
    QVERIFY(QFile::copy(pagesDir + QStringLiteral("galleries.html"), path));
    // Gives each gallery an image folder with thumbnails plus its CSS and XML files under engine,
    // so deletion of those files can be checked.
    for (const QString& n : {QStringLiteral("1"), QStringLiteral("4")}) {
        QVERIFY(QDir().mkpath(site + QStringLiteral("/data/images%1/.thumbs").arg(n)));
        QVERIFY(writeBytes(site + QStringLiteral("/data/images%1/a.jpg").arg(n), "jpeg"));
        QVERIFY(writeBytes(site + QStringLiteral("/data/images%1/.thumbs/a.jpg").arg(n), "small"));
        QVERIFY(writeBytes(site + QStringLiteral("/engine/tesraCSS%1.css").arg(n), "css"));
        QVERIFY(writeBytes(site + QStringLiteral("/engine/tesraXML%1.xml").arg(n), "xml"));
    }
    QVERIFY(QDir().mkpath(dir.filePath(QStringLiteral("outside"))));
    const QString before = QString::fromUtf8(readBytes(path));

    PageEditor editor(testStrings());
    // The tree has no insertion point, so publish only deletes and leaves number as it was.
    QString number = QStringLiteral("untouched");
    const PageNode tree = parseTree(QStringLiteral("HEAD,BODY(DIV(H1,P),TESRA1,DIV(P),TESRA4,DIV(P))"));
    QVERIFY2(editor.publish(path, QStringLiteral("UTF-8"), tree, QStringLiteral("4"), deleted, &number),
             qPrintable(editor.errorString()));
    QCOMPARE(number, QStringLiteral("untouched"));
    const QString page = QString::fromUtf8(readBytes(path));

    for (const QString& n : {QStringLiteral("1"), QStringLiteral("4")}) {
        const bool gone = deleted.contains(n);
        QCOMPARE(page.contains(QStringLiteral("id=\"tesra%1\"").arg(n)), !gone);
        QCOMPARE(page.contains(QStringLiteral("section id=tesra%1 -->").arg(n)), !gone);
        // Each deleted gallery's page block and files go; the other gallery's stay.
        QCOMPARE(QFileInfo::exists(site + QStringLiteral("/data/images%1").arg(n)), !gone);
        QCOMPARE(QFileInfo::exists(site + QStringLiteral("/engine/tesraCSS%1.css").arg(n)), !gone);
        QCOMPARE(QFileInfo::exists(site + QStringLiteral("/engine/tesraXML%1.xml").arg(n)), !gone);
    }
    QVERIFY(QFileInfo::exists(dir.filePath(QStringLiteral("outside"))));
    QCOMPARE(page.contains(QLatin1String("<!-- Start tesra.org HEAD section -->")), headKept);
    QVERIFY(page.contains(QLatin1String("<div id=\"between\">")));
    QVERIFY(page.contains(QLatin1String("<div id=\"outro\">")));
    if (deleted == QStringList{QStringLiteral("4")}) {
        // Exactly gallery 4's code and the line break after its end marker went.
        const qsizetype s = before.indexOf(QLatin1String("<!-- Start tesra.org BODY section id=tesra4"));
        const qsizetype e = before.indexOf(QLatin1String("<!-- End tesra.org BODY section -->\n"), s) + 37;
        QCOMPARE(page, QString(before).remove(s, e - s));
    }
}

void TestPageEditor::userTextNextToMarkersKept_data()
{
    // Each row runs editText on an inline page and lists text that must survive and text that must
    // be gone.
    QTest::addColumn<QString>("page");
    QTest::addColumn<QString>("tree");
    QTest::addColumn<QStringList>("deleted");
    QTest::addColumn<QStringList>("kept");
    QTest::addColumn<QStringList>("gone");
    // head and gallery each hold one marked block with user text right after its end marker.
    const QString head = QStringLiteral("<html><head>\n\n<!-- Start tesra.org HEAD section -->\nOLDHEAD\n"
                                        "<!-- End tesra.org HEAD section -->\n<meta name=user>\n</head>");
    const QString gallery =
        QStringLiteral("<body>\n\n<!-- Start tesra.org BODY section id=tesra1 -->\nOLDBODY\n"
                       "<!-- End tesra.org BODY section -->\n<p>after</p></body></html>");
    QTest::newRow("last gallery deleted")
        << head + gallery << "HEAD,BODY(TESRA1,P)" << QStringList{"1"}
        << QStringList{"<meta name=user>\n</head>", "\n<p>after</p>"} << QStringList{"OLDHEAD", "OLDBODY"};
    // No deletion, but an insertion point: the old head block is replaced, so OLDHEAD goes while
    // the user's meta line stays.
    QTest::newRow("head code written again")
        << head + "<body><p>x</p></body></html>"
        << "HEAD,BODY(P*)" << QStringList{} << QStringList{"<meta name=user>\n</head>", "<p>x</p>"}
        << QStringList{"OLDHEAD"};
    // The end marker directly followed by <p>mine</p> still closes gallery 1, so only ONE goes.
    QTest::newRow("end marker without its line break ends its own gallery")
        << QStringLiteral(
               "<html><body>\n\n<!-- Start tesra.org BODY section id=tesra1 -->\nONE\n"
               "<!-- End tesra.org BODY section --><p>mine</p>\n\n<!-- Start tesra.org BODY section "
               "id=tesra2 -->\nTWO\n<!-- End tesra.org BODY section -->\n\n</body></html>")
        << "BODY(TESRA1,P,TESRA2)" << QStringList{"1"} << QStringList{"<p>mine</p>", "TWO"}
        << QStringList{"ONE"};
    // Without an end marker, gallery 1 has no bounds and is kept whole.
    QTest::newRow("gallery without end marker is left alone")
        << QStringLiteral("<html><body>\n\n<!-- Start tesra.org BODY section id=tesra1 -->\nONE\n<p>mine</p>"
                          "\n\n<!-- Start tesra.org BODY section id=tesra2 -->\nTWO\n"
                          "<!-- End tesra.org BODY section -->\n\n</body></html>")
        << "BODY(TESRA1,P,TESRA2)" << QStringList{"1"} << QStringList{"ONE", "<p>mine</p>", "TWO"}
        << QStringList{};
    // Deleting gallery 2 first would leave gallery 1's start to pair with the stray end marker, and
    // gallery 1 would then take the user's paragraphs with it.
    QTest::newRow("gallery after a start marker without its end is left alone")
        << QStringLiteral("<html><body>\n\n<!-- Start tesra.org BODY section id=tesra1 -->\nONE\n<p>mine</p>"
                          "\n\n<!-- Start tesra.org BODY section id=tesra2 -->\nTWO\n"
                          "<!-- End tesra.org BODY section -->\n<p>after</p>\n"
                          "<!-- End tesra.org BODY section -->\n</body></html>")
        << "BODY(TESRA1,P,TESRA2,P)" << QStringList{"2", "1"}
        << QStringList{"<p>mine</p>", "TWO", "<p>after</p>"} << QStringList{};
    // With no end marker, the old head block is taken to end at </head>, which itself stays.
    QTest::newRow("head code without end marker runs to the end of the head")
        << "<html><head>\n\n<!-- Start tesra.org HEAD section -->\nOLDHEAD\n</head>" + gallery
        << "HEAD,BODY(TESRA1,P)" << QStringList{"1"} << QStringList{"<html><head>", "</head>"}
        << QStringList{"OLDHEAD", "OLDBODY"};
}

void TestPageEditor::userTextNextToMarkersKept()
{
    QFETCH(QString, page);
    QFETCH(QString, tree);
    QFETCH(QStringList, deleted);
    QFETCH(QStringList, kept);
    QFETCH(QStringList, gone);
    const PageEditor editor(testStrings());
    QString number;
    // editText works on the string in memory with a const editor; number is not checked here.
    QVERIFY(editor.editText(&page, parseTree(tree), QStringLiteral("1"), deleted, &number));
    for (const QString& text : kept)
        QVERIFY2(page.contains(text), qPrintable(page));
    for (const QString& text : gone)
        QVERIFY2(!page.contains(text), qPrintable(page));
}

void TestPageEditor::placeInsideGalleryRefused()
{
    // The tree says the paragraph comes first; in the source the only paragraph is inside gallery 1.
    const QString original = QStringLiteral(
        "<html><head></head><body>\n\n<!-- Start tesra.org BODY section id=tesra1 -->\n<div id=\"tesra1\">"
        "<p>inside</p></div>\n<!-- End tesra.org BODY section -->\n\n</body></html>");
    QString page = original;
    QString number;
    const PageEditor editor(testStrings());
    // The only paragraph lies inside a gallery block, so editText fails and leaves the string as
    // it was.
    QVERIFY(!editor.editText(&page, parseTree(QStringLiteral("HEAD,BODY(P*)")), QStringLiteral("1"), {},
                             &number));
    QCOMPARE(page, original);
}

void TestPageEditor::placeNotFoundChangesNothing()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("form.html"));
    QVERIFY(QFile::copy(pagesDir + QStringLiteral("form.html"), path));
    const QByteArray original = readBytes(path);
    PageEditor editor(testStrings());
    QString number;
    // A place inside the form, with gallery 1 of the page marked for removal as well.
    const PageNode tree = parseTree(QStringLiteral("HEAD(META,TITLE),BODY(DIV(H1),FORM(DIV(LABEL,INPUT),"
                                                   "DIV*(LABEL,INPUT),P(BUTTON)),DIV(P))"));
    QVERIFY(!editor.publish(path, QStringLiteral("UTF-8"), tree, QStringLiteral("0"), {QStringLiteral("1")},
                            &number));
    // The error code is specific, while the message is a generic one.
    QCOMPARE(editor.error(), PageEditor::PlaceNotFound);
    QCOMPARE(editor.errorString(), QStringLiteral("Tesra publishing error"));
    QCOMPARE(readBytes(path), original);
    // Only form.html is in the folder, so no backup was written, and the marked deletion of
    // gallery 1 was not applied either.
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList{QStringLiteral("form.html")});
}

void TestPageEditor::charsetKeptByteExact_data()
{
    // prefix is a byte order mark put before the fixture; declared replaces the "windows-1251"
    // text in the page; encoding is the set the fixture text is re-encoded into.
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("charset");
    QTest::addColumn<QByteArray>("prefix");
    QTest::addColumn<QByteArray>("declared");
    QTest::addColumn<QByteArray>("encoding"); // the fixture's text written in this set instead
    QTest::newRow("windows-1251") << "cp1251.html"
                                  << "windows-1251" << QByteArray() << QByteArray() << QByteArray();
    QTest::newRow("Shift_JIS") << "sjis.html"
                               << "Shift_JIS" << QByteArray() << QByteArray() << QByteArray();
    QTest::newRow("UTF-8 with byte order mark")
        << "blog.html"
        << "UTF-8" << QByteArray("\xEF\xBB\xBF") << QByteArray() << QByteArray();
    // Bytes that do not read back as they were must still come out unchanged.
    QTest::newRow("declared UTF-8, written in windows-1251")
        << "cp1251.html"
        << "UTF-8" << QByteArray() << QByteArray("utf-8") << QByteArray();
    // Without its mark a UTF-16 page is garbage to a browser.
    QTest::newRow("UTF-16LE with byte order mark")
        << "blog.html"
        << "UTF-16LE" << QByteArray("\xFF\xFE") << QByteArray() << QByteArray("UTF-16LE");
    QTest::newRow("UTF-16BE with byte order mark")
        << "blog.html"
        << "UTF-16BE" << QByteArray("\xFE\xFF") << QByteArray() << QByteArray("UTF-16BE");
}

void TestPageEditor::charsetKeptByteExact()
{
    QFETCH(QString, file);
    QFETCH(QString, charset);
    QFETCH(QByteArray, prefix);
    QFETCH(QByteArray, declared);
    QFETCH(QByteArray, encoding);
    QTemporaryDir dir;
    const QString path = dir.filePath(file);
    // Built from the prefix plus the fixture bytes, or from the prefix plus the fixture read as
    // UTF-8 and re-encoded when encoding is set.
    QByteArray original = prefix + readBytes(pagesDir + file);
    if (!encoding.isEmpty())
        original = prefix + QTextCodec::codecForName(encoding)->fromUnicode(
                                QString::fromUtf8(readBytes(pagesDir + file)));
    if (!declared.isEmpty())
        original.replace("windows-1251", declared);
    QVERIFY(writeBytes(path, original));

    PageSource source;
    QString error;
    // readPage detects the charset and splits off any byte order mark.
    QVERIFY(readPage(path, &source, &error));
    QCOMPARE(source.charset, charset);
    // The dialog's cleaned copy of the page gets the mark back.
    QCOMPARE(source.byteOrderMark, prefix);

    PageEditor editor(testStrings());
    QString number;
    // The tree picks the block after the header in blog.html and the second div in the other
    // fixtures.
    const QString tree = file == QLatin1String("blog.html")
                             ? QStringLiteral("HEAD,BODY(HEADER(DIV(H1(A),NAV(A,A))),DIV*)")
                             : QStringLiteral("HEAD,BODY(DIV(H1),DIV*(P),DIV)");
    QVERIFY2(editor.publish(path, charset, parseTree(tree), QStringLiteral("0"), {}, &number),
             qPrintable(editor.errorString()));
    QCOMPARE(readBytes(path + QStringLiteral(".bak01")), original);
    const QByteArray after = readBytes(path);

    // Two stretches changed: the head block and the body block. Everything else is the same bytes.
    QTextCodec* codec = QTextCodec::codecForName(charset.toLatin1());
    const QByteArray headBlock = codec->fromUnicode(
        QStringLiteral("\n\n<!-- Start tesra.org HEAD section -->\n") + pageStrings().strCodeHeadSection +
        QStringLiteral("<!-- End tesra.org HEAD section -->\n\n"));
    const QByteArray bodyBlock = codec->fromUnicode(
        QStringLiteral("\n\n<!-- Start tesra.org BODY section id=tesra1 -->\n") +
        pageStrings().strCodeBodySection + QStringLiteral("<!-- End tesra.org BODY section -->\n\n"));
    // The head block goes right before </head> and the body block right before the target div;
    // both are searched as encoded bytes, so the search also works in UTF-16.
    const qsizetype head = original.indexOf(codec->fromUnicode(QStringLiteral("</head>")));
    const qsizetype body = original.indexOf(codec->fromUnicode(file == QLatin1String("blog.html")
                                                                   ? QStringLiteral("<div id=\"page\"")
                                                                   : QStringLiteral("<div id=\"text\"")));
    QVERIFY(head > 0 && body > head);
    // The expected bytes are the original with the two blocks spliced in and everything else as it
    // was, the prefix included.
    const QByteArray expected =
        original.left(head) + headBlock + original.mid(head, body - head) + bodyBlock + original.mid(body);
    // On a mismatch, reports the first differing index with 20 bytes before and 40 from it on each
    // side, percent-encoded so any byte prints.
    if (after != expected) {
        qsizetype i = 0;
        while (i < after.size() && after.at(i) == expected.at(i))
            ++i;
        QFAIL(qPrintable(QStringLiteral("differs at %1: %2 | %3")
                             .arg(i)
                             .arg(QString::fromLatin1(after.mid(i - 20, 60).toPercentEncoding()),
                                  QString::fromLatin1(expected.mid(i - 20, 60).toPercentEncoding()))));
    }
}

void TestPageEditor::bytesInvalidInTextCharsetRefused()
{
    // UTF-7 is edited as text; the 0xFF byte has no place in it and would come back as "+AP8-".
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("page.html"));
    const QByteArray original(
        "<html><head><meta charset=\"utf-7\"></head><body><p>a\xFF</p><div>b</div></body></html>");
    QVERIFY(writeBytes(path, original));
    PageSource source;
    QString error;
    QVERIFY(readPage(path, &source, &error));
    PageEditor editor(testStrings());
    QString number;
    QVERIFY(!editor.publish(path, source.charset, parseTree(QStringLiteral("HEAD,BODY(P,DIV*)")),
                            QStringLiteral("0"), {}, &number));
    // Refused as OpenPageError with the charset in the message, before any backup is written.
    QCOMPARE(editor.error(), PageEditor::OpenPageError);
    QVERIFY2(editor.errorString().contains(source.charset), qPrintable(editor.errorString()));
    QCOMPARE(readBytes(path), original);
    QVERIFY(!QFile::exists(path + QStringLiteral(".bak01")));
}

void TestPageEditor::pageWithoutHeadEnd()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("bare.html"));
    QVERIFY(writeBytes(path, "<p>one</p>\n<p id=\"two\">two</p>\n"));
    PageEditor editor(testStrings());
    QString number;
    // With no </head> no head block is written, yet the body block still goes in before the marked
    // paragraph and the start of the page is kept.
    QVERIFY(editor.publish(path, QStringLiteral("UTF-8"), parseTree(QStringLiteral("HEAD,BODY(P,P*)")),
                           QStringLiteral("0"), {}, &number));
    const QString page = QString::fromUtf8(readBytes(path));
    QVERIFY(!page.contains(QLatin1String("HEAD section")));
    QVERIFY(page.indexOf(QLatin1String("id=tesra1 -->")) < page.indexOf(QLatin1String("<p id=\"two\">")));
    QVERIFY(page.startsWith(QLatin1String("<p>one</p>\n")));
}

void TestPageEditor::failedWrites_data()
{
    // limitOverPage is added to the page size to set the file size limit. Ten bytes under stops
    // even the backup copy of the page. A hundred over lets the backup through but not the page
    // grown by the inserted blocks.
    QTest::addColumn<int>("limitOverPage");
    QTest::addColumn<int>("error");
    QTest::newRow("backup cannot be written") << -10 << int(PageEditor::OpenBackupError);
    QTest::newRow("page cannot be written") << 100 << int(PageEditor::WriteError);
}

void TestPageEditor::failedWrites()
{
    QFETCH(int, limitOverPage);
    QFETCH(int, error);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("blog.html"));
    QVERIFY(QFile::copy(pagesDir + QStringLiteral("blog.html"), path));
    const QByteArray original = readBytes(path);
    PageEditor editor(testStrings());
    QString number;

    // A file size limit makes the disk refuse the bytes past it, as a full disk would.
    std::signal(SIGXFSZ, SIG_IGN);
    rlimit old{};
    getrlimit(RLIMIT_FSIZE, &old);
    rlimit limit = old;
    // Only the soft limit changes; the hard limit stays as it was.
    limit.rlim_cur = rlim_t(original.size() + limitOverPage);
    QCOMPARE(setrlimit(RLIMIT_FSIZE, &limit), 0);
    const bool ok =
        editor.publish(path, QStringLiteral("UTF-8"), parseTree(QStringLiteral("HEAD,BODY(HEADER,DIV*)")),
                       QStringLiteral("0"), {}, &number);
    // Restored right after publish, so only publish runs capped and the checks below do not.
    setrlimit(RLIMIT_FSIZE, &old);

    QVERIFY(!ok);
    QCOMPARE(int(editor.error()), error);
    // In both cases the page keeps its original bytes.
    QCOMPARE(readBytes(path), original);
    if (error == PageEditor::WriteError) {
        QCOMPARE(readBytes(path + QStringLiteral(".bak01")), original);
        // The system's reason, and where the page as it was is kept.
        QVERIFY2(editor.errorString().contains(QString::fromLocal8Bit(std::strerror(EFBIG))),
                 qPrintable(editor.errorString()));
        QVERIFY2(editor.errorString().endsWith(
                     QStringLiteral("The page is unchanged; its backup is \"%1.bak01\".").arg(path)),
                 qPrintable(editor.errorString()));
    } else {
        // A backup that could not be written leaves no partial .bak01 behind.
        QVERIFY(!QFileInfo::exists(path + QStringLiteral(".bak01")));
    }
}

// GUI-less test main; the moc include builds the meta-object code for TestPageEditor.
QTEST_GUILESS_MAIN(TestPageEditor)
#include "tst_pageeditor.moc"
