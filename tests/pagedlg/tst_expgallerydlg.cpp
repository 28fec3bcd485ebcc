/*
 * Drives ExpGalleryDlg, a dialog with a QWebEngineView that shows a copied HTML page and mirrors
 * its document as a tree whose top-level items are HEAD and BODY. The user chooses an element,
 * inserts a sample gallery before it or deletes an existing gallery, and publishes. Publishing
 * rewrites the page with marked sections and keeps a .bak01 backup. Every test copies a page into
 * a fresh temporary folder made by init and opens it. It acts through real mouse clicks on the
 * view's focus proxy or the tree, and reads the document through JavaScript run in the application
 * world. Messages go through a hook into a list instead of a box. waitUntil spins a real event
 * loop so Chromium can make progress, and main sets up the WebEngine environment before
 * QApplication exists.
 */
#include <QApplication>
#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTextCodec>
#include <QTimer>
#include <QTreeWidget>
#include <QWebEnginePage>
#include <QWebEngineScript>
#include <QWebEngineView>

#include <functional>
#include <memory>

#include "expgallerydlg.h"
#include "htmlsnippets.h"

namespace {

// Source folder of the test pages, taken from a compile-time macro. Pages are only copied from
// here, never changed in place.
const QString pagesDir = QStringLiteral(TESRA_TEST_DATA "/pages/");
// Upper limit, in milliseconds, for any single wait on the web view.
constexpr int webTimeout = 30000;

// One call the dialog made to its message hook, kept so tests can check the count, title and text.
struct Message
{
    int icon;
    QString title;
    QString text;
};

// Waits in a real event loop: Chromium's work, driven through Qt's event loop, advances there much
// faster than between the sleeps of QTest::qWaitFor.
bool waitUntil(const std::function<bool()>& done, int timeout = webTimeout)
{
    // The condition is checked once before any loop, so nothing is spun when it already holds.
    if (done())
        return true;
    QEventLoop loop;
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, &loop, [&] {
        if (done())
            loop.quit();
    });
    // The single shot has the loop as its context object, so it cannot fire after this call
    // returns and its loop is gone.
    QTimer::singleShot(timeout, &loop, &QEventLoop::quit);
    poll.start(5);
    loop.exec();
    // The final check decides the result, so the return value does not depend on which timer
    // stopped the loop.
    return done();
}

QByteArray readBytes(const QString& path)
{
    QFile file(path);
    // An unreadable file gives empty bytes, which then fail the byte comparisons instead of
    // crashing.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

class TestExpGalleryDlg : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void pageAndTree_data();
    void pageAndTree();
    void clickInsertPublish_data();
    void clickInsertPublish();
    void deleteGallery_data();
    void deleteGallery();
    void insertFollowsTreeChoice();
    void undoClearsInsertion();
    void placeInsideFormReportsError();
    void linkDoesNotNavigate();
    void editHtmlResults_data();
    void editHtmlResults();
    void unreadablePage();

private:
    // Returns null if the window is not exposed or the dialog does not become ready and enabled in
    // time, so QVERIFY(dlg) fails.
    std::unique_ptr<ExpGalleryDlg> open(const QString& path);
    // Returns an invalid QVariant if the script's callback does not arrive within webTimeout.
    QVariant js(ExpGalleryDlg* dlg, const QString& code);
    // Returns false if the selector matches nothing or the view has no focus proxy to click.
    bool click(ExpGalleryDlg* dlg, const QString& selector);
    QString copyPage(const QString& name);

    // Recreated in init, so each test and each data row gets an empty folder, and the previous one
    // is deleted.
    std::unique_ptr<QTemporaryDir> dir;
    QList<Message> messages;
};

void TestExpGalleryDlg::initTestCase()
{
    // Run before any test builds a dialog from pageStrings().
    getHtmlStrings();
    // Each message is recorded instead of shown, so no modal box blocks the test. Only the test
    // body empties the list, in init.
    ExpGalleryDlg::setMessageHook([this](int icon, const QString& title, const QString& text) {
        messages.append({icon, title, text});
    });
}

void TestExpGalleryDlg::init()
{
    dir = std::make_unique<QTemporaryDir>();
    messages.clear();
}

QString TestExpGalleryDlg::copyPage(const QString& name)
{
    const QString path = dir->filePath(name);
    // QFile::copy does not overwrite, but the folder is new for every test. The permissions are
    // set to owner read and write so the dialog can write the page and its backup next to it.
    QFile::copy(pagesDir + name, path);
    QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner);
    return path;
}

std::unique_ptr<ExpGalleryDlg> TestExpGalleryDlg::open(const QString& path)
{
    // The dialog is built from the shared page strings and loads the page through setUrl. It
    // counts as usable only once isReady and isEnabled both hold.
    auto dlg = std::make_unique<ExpGalleryDlg>(pageStrings());
    dlg->setUrl(QUrl::fromLocalFile(path));
    dlg->show();
    if (!QTest::qWaitForWindowExposed(dlg.get()))
        return nullptr;
    if (!waitUntil([&] { return dlg->isReady() && dlg->isEnabled(); }))
        return nullptr;
    return dlg;
}

QVariant TestExpGalleryDlg::js(ExpGalleryDlg* dlg, const QString& code)
{
    QVariant result;
    bool done = false;
    // The application world shares the page's DOM but not its scripts' variables. The callback
    // comes back through the event loop, which waitUntil keeps running.
    dlg->view()->page()->runJavaScript(code, QWebEngineScript::ApplicationWorld, [&](const QVariant& value) {
        result = value;
        done = true;
    });
    return waitUntil([&] { return done; }) ? result : QVariant();
}

// A real mouse click in the middle of the element, as the user would do it.
bool TestExpGalleryDlg::click(ExpGalleryDlg* dlg, const QString& selector)
{
    // Wrapping the selector in a one-element JSON array and cutting off the brackets leaves a
    // quoted, escaped string literal (with whitespace around it that JavaScript ignores), so
    // quotes in a selector cannot break the script. The element is scrolled to the middle, and the
    // click point is at most 20 pixels in from its left edge, at half its height.
    const QVariantMap rect =
        js(dlg, QStringLiteral("(function () { var e = document.querySelector(%1);"
                               "if (!e) return null; e.scrollIntoView({block: 'center'});"
                               "var r = e.getBoundingClientRect();"
                               "return {x: r.left + Math.min(r.width / 2, 20), y: r.top + r.height / 2};"
                               "})()")
                    .arg(QString::fromUtf8(QJsonDocument(QJsonArray{selector}).toJson()).mid(1).chopped(2)))
            .toMap();
    // The script returns null for an unmatched selector, which converts to an empty map.
    if (rect.isEmpty())
        return false;
    // QWebEngineView takes mouse input through its focus proxy, so the click goes there and not to
    // the view itself.
    QWidget* target = dlg->view()->focusProxy();
    if (!target)
        return false;
    const QPoint point(qRound(rect.value(QStringLiteral("x")).toDouble()),
                       qRound(rect.value(QStringLiteral("y")).toDouble()));
    QTest::mouseClick(target, Qt::LeftButton, {}, point);
    return true;
}

void TestExpGalleryDlg::pageAndTree_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("charset");
    QTest::addColumn<QStringList>("body");
    QTest::addColumn<QStringList>("absent");
    QTest::addColumn<QString>("textOf");
    QTest::addColumn<QString>("text");
    // "id class" of each child of the body; not compared when empty.
    QTest::addColumn<QStringList>("names");

    // Each row gives the page, the charset the dialog must detect, the tag of each body child,
    // selectors that must be absent, one element's expected text, and the "id class" pairs. Here "
    // site-header" has no id and "page wrap" has both.
    QTest::newRow("blog") << "blog.html"
                          << "UTF-8" << QStringList{"HEADER", "DIV", "FOOTER"} << QStringList() << "#first"
                          << "We left before dawn, the path still wet from the night's rain."
                          << QStringList{" site-header", "page wrap", " "};
    QTest::newRow("table") << "table.html"
                           << "UTF-8" << QStringList{"TABLE", "P"} << QStringList() << "#results"
                           << "Results are on the events page." << QStringList();
    QTest::newRow("comments and scripts")
        << "scripts.html"
        << "UTF-8"
        << QStringList{"DIV", "DIV", "DIV"}
        // Its body's onload handler would rename it: the page's own scripts never run here.
        << QStringList{"#oldbanner", "#written", "#retired", "#counter"} << "title"
        << "Old homepage" << QStringList();
    QTest::newRow("unclosed comment") << "unclosed.html"
                                      << "UTF-8" << QStringList{"DIV"} << QStringList{"#lost"} << "#visible"
                                      << "This part shows." << QStringList();
    // The expected text is compared after decoding, so the dialog must have read the page in this
    // charset.
    QTest::newRow("windows-1251") << "cp1251.html"
                                  << "windows-1251" << QStringList{"DIV", "DIV", "DIV"} << QStringList()
                                  << "#para"
                                  << "Летом мы собирали яблоки и грибы." << QStringList();
    QTest::newRow("Shift_JIS") << "sjis.html"
                               << "Shift_JIS" << QStringList{"DIV", "DIV", "DIV"} << QStringList() << "#para"
                               << "紅葉がとてもきれいでした。ソース表示" << QStringList();
    // Existing galleries appear as their own tree items, TESRA1 and TESRA4, between ordinary DIVs.
    QTest::newRow("galleries 1 and 4")
        << "galleries.html"
        << "UTF-8" << QStringList{"DIV", "TESRA1", "DIV", "TESRA4", "DIV"} << QStringList() << "#bye"
        << "Thanks for looking." << QStringList();
}

void TestExpGalleryDlg::pageAndTree()
{
    QFETCH(QString, file);
    QFETCH(QString, charset);
    QFETCH(QStringList, body);
    QFETCH(QStringList, absent);
    QFETCH(QString, textOf);
    QFETCH(QString, text);
    QFETCH(QStringList, names);

    const QString path = copyPage(file);
    auto dlg = open(path);
    QVERIFY(dlg);
    QVERIFY2(dlg->windowTitle().contains(file), qPrintable(dlg->windowTitle()));
    QCOMPARE(dlg->pageCharset(), charset);
    QTreeWidget* tree = dlg->tree();
    // Exactly two top-level items. HEAD is disabled, so only BODY's subtree can be chosen.
    QCOMPARE(tree->topLevelItemCount(), 2);
    QCOMPARE(tree->topLevelItem(0)->text(0), QStringLiteral("HEAD"));
    QVERIFY(tree->topLevelItem(0)->isDisabled());
    QTreeWidgetItem* bodyItem = tree->topLevelItem(1);
    QStringList children;
    for (int i = 0; i < bodyItem->childCount(); ++i) {
        children << bodyItem->child(i)->text(0);
        // Every gallery item in the tree is drawn in red.
        if (children.last().startsWith(QLatin1String("TESRA")))
            QCOMPARE(bodyItem->child(i)->foreground(0).color(), QColor(Qt::red));
    }
    QCOMPARE(children, body);
    if (!names.isEmpty()) {
        QStringList shown;
        for (int i = 0; i < bodyItem->childCount(); ++i)
            shown << bodyItem->child(i)->text(1) + QLatin1Char(' ') + bodyItem->child(i)->text(2);
        QCOMPARE(shown, names);
    }
    // Each listed selector must match nothing in the document the view shows.
    for (const QString& selector : absent)
        QVERIFY2(!js(dlg.get(), QStringLiteral("!!document.querySelector('%1')").arg(selector)).toBool(),
                 qPrintable(selector));
    QCOMPARE(js(dlg.get(), QStringLiteral("document.querySelector('%1').textContent").arg(textOf)).toString(),
             text);
    // The galleries page reports 4, the highest existing number, and every other page reports 0.
    // Inserting into the galleries page then uses 5.
    QCOMPARE(dlg->galleryNumber(),
             file == QLatin1String("galleries.html") ? QStringLiteral("4") : QStringLiteral("0"));
    // The cleaned copy is gone once the view has it; the folder holds the page alone.
    QCOMPARE(QDir(dir->path()).entryList(QDir::Files), QStringList{file});
}

void TestExpGalleryDlg::clickInsertPublish_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("selector");
    QTest::addColumn<QString>("item");
    QTest::addColumn<QString>("before");
    QTest::addColumn<QString>("number");

    // Each row gives the page, the element to click, the tree item expected to be chosen, the
    // opening tag the new section must sit right before, and the gallery number. In the picture
    // row, the image's parent DIV is chosen.
    QTest::newRow("paragraph") << "blog.html"
                               << "#second"
                               << "P"
                               << "<p id=\"second\">"
                               << "1";
    QTest::newRow("picture: its parent") << "blog.html"
                                         << ".figure img"
                                         << "DIV"
                                         << "<div class=\"figure\">"
                                         << "1";
    QTest::newRow("table cell without tbody") << "table.html"
                                              << "#results"
                                              << "P"
                                              << "<p id=\"results\">"
                                              << "1";
    QTest::newRow("after comments and scripts") << "scripts.html"
                                                << "#item"
                                                << "P"
                                                << "<p id=\"item\">"
                                                << "1";
    QTest::newRow("after an unclosed comment") << "unclosed.html"
                                               << "#visible"
                                               << "P"
                                               << "<p id=\"visible\">"
                                               << "1";
    QTest::newRow("windows-1251") << "cp1251.html"
                                  << "#end"
                                  << "DIV"
                                  << "<div id=\"end\">"
                                  << "1";
    QTest::newRow("Shift_JIS") << "sjis.html"
                               << "#end"
                               << "DIV"
                               << "<div id=\"end\">"
                               << "1";
    QTest::newRow("after galleries 1 and 4") << "galleries.html"
                                             << "#bye"
                                             << "P"
                                             << "<p id=\"bye\">"
                                             << "5";
}

void TestExpGalleryDlg::clickInsertPublish()
{
    QFETCH(QString, file);
    QFETCH(QString, selector);
    QFETCH(QString, item);
    QFETCH(QString, before);
    QFETCH(QString, number);

    const QString path = copyPage(file);
    const QByteArray original = readBytes(path);
    auto dlg = open(path);
    QVERIFY(dlg);
    // After the click, the test waits for the tree to follow, for Insert to turn on and for the
    // clicked element's inline outline. Only then has the page side finished handling the click.
    QVERIFY(click(dlg.get(), selector));
    QVERIFY(waitUntil([&] { return dlg->tree()->currentItem() != nullptr; }));
    auto* insert = dlg->findChild<QPushButton*>(QStringLiteral("btnInsert"));
    QVERIFY(waitUntil([&] { return insert->isEnabled(); }));
    QVERIFY(waitUntil([&] {
        return js(dlg.get(),
                  QStringLiteral("document.querySelector('%1').getAttribute('style') || ''").arg(selector))
            .toString()
            .contains(QLatin1String("outline-style: solid"));
    }));

    // The insertion point is the chosen tree item, and exactly one sample element must appear.
    QTest::mouseClick(insert, Qt::LeftButton);
    QCOMPARE(dlg->tree()->currentItem()->text(0), item);
    QVERIFY(waitUntil([&] {
        return js(dlg.get(), QStringLiteral("document.querySelectorAll('#he_example').length")).toInt() == 1;
    }));

    // Only the paragraph row saves a screenshot, into a folder set by a compile-time macro.
    if (QTest::currentDataTag() == QLatin1String("paragraph")) {
        // The dialog with the place chosen, for a person to look at.
        QDir().mkpath(QStringLiteral(TESRA_ARTIFACTS));
        // Give the view time to paint the changed page.
        QVERIFY(!waitUntil([] { return false; }, 700));
        // The wait before this has a condition that never holds, so it just runs the event loop
        // for 700 ms and returns false, hence the negation.
        QVERIFY(dlg->grab().save(QStringLiteral(TESRA_ARTIFACTS "/page-dialog.png")));
    }
    auto* publish = dlg->findChild<QPushButton*>(QStringLiteral("btnPublish"));
    QVERIFY(publish->isEnabled());
    QTest::mouseClick(publish, Qt::LeftButton);
    // Any recorded message here means publishing reported a problem, and its text is printed.
    QVERIFY2(messages.isEmpty(), messages.isEmpty() ? "" : qPrintable(messages.first().text));
    QCOMPARE(dlg->result(), int(ExpGalleryDlg::Inserted));
    QCOMPARE(dlg->galleryNumber(), number);
    // The first backup holds the page exactly as it was before publishing.
    QCOMPARE(readBytes(path + QStringLiteral(".bak01")), original);

    // The page is decoded with the charset the dialog detected, so the marker and tag compare as
    // text for the non-UTF-8 rows.
    QTextCodec* codec = QTextCodec::codecForName(dlg->pageCharset().toLatin1());
    const QString page = codec->toUnicode(readBytes(path));
    // The start marker carries the gallery number and must appear once. It is followed by the body
    // section code, the end marker, a blank line, and then the chosen element's opening tag.
    const QString start = QStringLiteral("<!-- Start tesra.org BODY section id=tesra%1 -->\n").arg(number);
    const QString end = QStringLiteral("<!-- End tesra.org BODY section -->\n\n");
    QCOMPARE(page.count(start), 1);
    QVERIFY(
        page.mid(page.indexOf(start)).startsWith(start + pageStrings().strCodeBodySection + end + before));
}

void TestExpGalleryDlg::deleteGallery_data()
{
    QTest::addColumn<bool>("alsoInsert");
    QTest::newRow("only deleted") << false;
    // The export that follows removes the files once the page is final; if it fails, the page is
    // put back with gallery 4 in it, and its pictures must still be there.
    QTest::newRow("deleted while inserting") << true;
}

// Each row deletes gallery 4. The second row also inserts a new gallery before #outro, and the row
// decides whether the pictures survive publishing.
void TestExpGalleryDlg::deleteGallery()
{
    QFETCH(bool, alsoInsert);
    const QString path = copyPage(QStringLiteral("galleries.html"));
    // An empty file in gallery 4's picture folder, so the test can see whether publishing removes
    // it.
    QVERIFY(QDir().mkpath(dir->filePath(QStringLiteral("data/images4"))));
    QFile picture(dir->filePath(QStringLiteral("data/images4/peak.jpg")));
    QVERIFY(picture.open(QIODevice::WriteOnly));
    picture.close();
    auto dlg = open(path);
    QVERIFY(dlg);
    auto* insert = dlg->findChild<QPushButton*>(QStringLiteral("btnInsert"));
    auto* remove = dlg->findChild<QPushButton*>(QStringLiteral("btnDelete"));

    // Choosing a gallery turns Delete on and Insert off.
    QVERIFY(click(dlg.get(), QStringLiteral("#tesra4")));
    QVERIFY(waitUntil([&] { return dlg->tree()->currentItem() != nullptr; }));
    QCOMPARE(dlg->tree()->currentItem()->text(0), QStringLiteral("TESRA4"));
    QVERIFY(remove->isEnabled());
    QVERIFY(!insert->isEnabled());
    QTest::mouseClick(remove, Qt::LeftButton);
    // In the view, deleting only hides the gallery with display:none, and its tree item (the
    // fourth BODY child) is disabled.
    QVERIFY(waitUntil([&] {
        return js(dlg.get(), QStringLiteral("document.getElementById('tesra4').getAttribute('style')"))
                   .toString() == QStringLiteral("display:none");
    }));
    QVERIFY(dlg->tree()->topLevelItem(1)->child(3)->isDisabled());
    if (alsoInsert) {
        QVERIFY(click(dlg.get(), QStringLiteral("#outro")));
        QVERIFY(waitUntil([&] { return insert->isEnabled(); }));
        QTest::mouseClick(insert, Qt::LeftButton);
    }

    QTest::mouseClick(dlg->findChild<QPushButton*>(QStringLiteral("btnPublish")), Qt::LeftButton);
    QCOMPARE(dlg->result(), int(alsoInsert ? ExpGalleryDlg::Inserted : ExpGalleryDlg::OnlyDeleted));
    const QString page = QString::fromUtf8(readBytes(path));
    // After publishing, the page holds no trace of gallery 4 but keeps gallery 1 and the head
    // section marker. Gallery 5 is there only if it was inserted.
    QVERIFY(!page.contains(QLatin1String("tesra4")));
    QVERIFY(page.contains(QLatin1String("<div id=\"tesra1\"")));
    QVERIFY(page.contains(QLatin1String("<!-- Start tesra.org HEAD section -->")));
    QCOMPARE(page.contains(QLatin1String("id=tesra5 -->")), alsoInsert);
    // When only deleting, the picture folder's file is removed at publish time. When inserting as
    // well, it stays, and "4" waits in pendingDeletions.
    QCOMPARE(QFileInfo::exists(dir->filePath(QStringLiteral("data/images4/peak.jpg"))), alsoInsert);
    QCOMPARE(dlg->pendingDeletions(), alsoInsert ? QStringList{QStringLiteral("4")} : QStringList());
    QCOMPARE(dlg->backupPath(), path + QStringLiteral(".bak01"));
}

// "Insert before" is open exactly for an element that is neither a gallery nor the body, whatever
// was chosen before it, also after a gallery was deleted.
void TestExpGalleryDlg::insertFollowsTreeChoice()
{
    auto dlg = open(copyPage(QStringLiteral("galleries.html")));
    QVERIFY(dlg);
    auto* insert = dlg->findChild<QPushButton*>(QStringLiteral("btnInsert"));
    auto* remove = dlg->findChild<QPushButton*>(QStringLiteral("btnDelete"));
    QTreeWidget* tree = dlg->tree();
    QTreeWidgetItem* body = tree->topLevelItem(1);
    QCOMPARE(body->text(0), QStringLiteral("BODY"));
    QTreeWidgetItem* intro = body->child(0);
    QTreeWidgetItem* gallery = nullptr;
    for (int i = 0; i < body->childCount(); ++i) {
        if (body->child(i)->text(0) == QLatin1String("TESRA4"))
            gallery = body->child(i);
    }
    QVERIFY(gallery && intro != gallery);
    // The click goes to the middle of the item's rectangle in the tree viewport after scrolling it
    // into view, and the item must become current.
    const auto choose = [&](QTreeWidgetItem* item) {
        tree->scrollToItem(item);
        QTest::mouseClick(tree->viewport(), Qt::LeftButton, {}, tree->visualItemRect(item).center());
        QCOMPARE(tree->currentItem(), item);
    };

    choose(intro);
    QVERIFY(insert->isEnabled());
    choose(gallery);
    QVERIFY(!insert->isEnabled());
    QVERIFY(remove->isEnabled());
    choose(intro);
    QVERIFY(insert->isEnabled());
    QVERIFY(!remove->isEnabled());
    choose(body);
    QVERIFY(!insert->isEnabled());
    choose(intro);
    QVERIFY(insert->isEnabled());

    // A deleted gallery is still selectable, but Insert stays off for it, and choosing an ordinary
    // element turns Insert back on.
    choose(gallery);
    QTest::mouseClick(remove, Qt::LeftButton);
    QVERIFY(!insert->isEnabled());
    choose(intro);
    QVERIFY(insert->isEnabled());
}

void TestExpGalleryDlg::undoClearsInsertion()
{
    const QString path = copyPage(QStringLiteral("blog.html"));
    auto dlg = open(path);
    QVERIFY(dlg);
    auto* insert = dlg->findChild<QPushButton*>(QStringLiteral("btnInsert"));
    auto* undo = dlg->findChild<QPushButton*>(QStringLiteral("btnUndo"));
    auto* publish = dlg->findChild<QPushButton*>(QStringLiteral("btnPublish"));
    // Returns the id of the sample's parent, or an empty string when there is no sample.
    const QString sampleIn = QStringLiteral("(function () { var s = document.getElementById('he_example');"
                                            "return s ? s.parentElement.id : ''; })()");

    QVERIFY(click(dlg.get(), QStringLiteral("#first")));
    QVERIFY(waitUntil([&] { return insert->isEnabled(); }));
    QTest::mouseClick(insert, Qt::LeftButton);
    QVERIFY(waitUntil([&] { return js(dlg.get(), sampleIn).toString() == QStringLiteral("first"); }));

    // A second place moves the sample: one insertion point at a time.
    QVERIFY(click(dlg.get(), QStringLiteral("#last")));
    // The test waits until the tree and the outline follow the new click, so that Insert acts on
    // #last and not on #first.
    QVERIFY(waitUntil([&] { return dlg->tree()->currentItem()->text(0) == QStringLiteral("P"); }));
    QVERIFY(waitUntil([&] {
        return js(dlg.get(), QStringLiteral("document.getElementById('last').getAttribute('style') || ''"))
            .toString()
            .contains(QLatin1String("outline"));
    }));
    QTest::mouseClick(insert, Qt::LeftButton);
    QVERIFY(waitUntil([&] { return js(dlg.get(), sampleIn).toString() == QStringLiteral("last"); }));
    // Moving the insertion point leaves exactly one sample in the page.
    QCOMPARE(js(dlg.get(), QStringLiteral("document.querySelectorAll('#he_example').length")).toInt(), 1);

    // Undo removes the sample. With nothing inserted or deleted, both Publish and Undo turn off.
    QTest::mouseClick(undo, Qt::LeftButton);
    QVERIFY(waitUntil([&] { return js(dlg.get(), sampleIn).toString() == QString(); }));
    QVERIFY(!publish->isEnabled());
    QVERIFY(!undo->isEnabled());
}

void TestExpGalleryDlg::placeInsideFormReportsError()
{
    const QString path = copyPage(QStringLiteral("form.html"));
    const QByteArray original = readBytes(path);
    auto dlg = open(path);
    QVERIFY(dlg);
    QVERIFY(click(dlg.get(), QStringLiteral("#inform label")));
    QVERIFY(waitUntil([&] { return dlg->tree()->currentItem() != nullptr; }));
    QCOMPARE(dlg->tree()->currentItem()->text(0), QStringLiteral("LABEL"));
    // The chosen LABEL sits two levels inside a FORM, which is the case this test builds.
    QCOMPARE(dlg->tree()->currentItem()->parent()->parent()->text(0), QStringLiteral("FORM"));
    QTest::mouseClick(dlg->findChild<QPushButton*>(QStringLiteral("btnInsert")), Qt::LeftButton);
    QTest::mouseClick(dlg->findChild<QPushButton*>(QStringLiteral("btnPublish")), Qt::LeftButton);

    // Publishing here reports one error through the hook. The dialog stays open with result 0, and
    // the page is unchanged with no backup or other file next to it.
    QCOMPARE(messages.size(), 1);
    QCOMPARE(messages.first().title, QStringLiteral("Error"));
    QCOMPARE(messages.first().text, QStringLiteral("Tesra publishing error"));
    QVERIFY(dlg->isVisible());
    QCOMPARE(dlg->result(), 0);
    QCOMPARE(readBytes(path), original);
    QCOMPARE(QDir(dir->path()).entryList(QDir::Files), QStringList{QStringLiteral("form.html")});
}

void TestExpGalleryDlg::linkDoesNotNavigate()
{
    const QString path = copyPage(QStringLiteral("blog.html"));
    auto dlg = open(path);
    QVERIFY(dlg);
    const QUrl shown = dlg->view()->url();
    QVERIFY(click(dlg.get(), QStringLiteral("nav a")));
    QVERIFY(waitUntil([&] { return dlg->tree()->currentItem() != nullptr; }));
    QCOMPARE(dlg->tree()->currentItem()->text(0), QStringLiteral("A"));
    QCOMPARE(dlg->tree()->currentItem()->parent()->text(0), QStringLiteral("NAV"));
    // This gives any navigation the click started time to change the view's URL before it is
    // compared.
    QTest::qWait(300);
    QCOMPARE(dlg->view()->url(), shown);
    QCOMPARE(js(dlg.get(), QStringLiteral("document.title")).toString(),
             QStringLiteral("Notes from the coast"));
}

void TestExpGalleryDlg::editHtmlResults_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("selector");
    QTest::addColumn<QString>("button");
    QTest::addColumn<int>("result");
    QTest::addColumn<QString>("number");
    QTest::addColumn<QString>("charset");
    // Each row gives the button pressed, the code editHtml must return (0, 1 or 2), and the
    // expected out values. number and charset keep their initial "none" except when inserting.
    QTest::newRow("closed") << "blog.html" << QString() << "btnClose" << 0 << "none"
                            << "none";
    QTest::newRow("inserted") << "sjis.html"
                              << "#end"
                              << "btnInsert" << 1 << "1"
                              << "Shift_JIS";
    QTest::newRow("only deleted") << "galleries.html"
                                  << "#tesra1"
                                  << "btnDelete" << 2 << "none"
                                  << "none";
}

void TestExpGalleryDlg::editHtmlResults()
{
    QFETCH(QString, file);
    QFETCH(QString, selector);
    QFETCH(QString, button);
    QFETCH(int, result);

    const QString path = copyPage(file);
    const QByteArray original = readBytes(path);
    // A file of the user's with the copy's name is none of the dialog's business.
    QFile own(dir->filePath(pageStrings().strTempFileName));
    QVERIFY(own.open(QIODevice::WriteOnly));
    own.write("mine");
    own.close();

    // The dialog runs modally inside editHtml; the user's steps come from a timer.
    QString failure;
    // Every 100 ms the timer looks for the modal dialog. It acts once the dialog is ready and
    // enabled, then stops so the steps run only once.
    QTimer user;
    user.setInterval(100);
    connect(&user, &QTimer::timeout, this, [&] {
        auto* dlg = qobject_cast<ExpGalleryDlg*>(QApplication::activeModalWidget());
        if (!dlg || !dlg->isReady() || !dlg->isEnabled())
            return;
        user.stop();
        if (!selector.isEmpty()) {
            if (!click(dlg, selector) || !waitUntil([dlg] { return dlg->tree()->currentItem() != nullptr; }))
                failure = QStringLiteral("no element selected");
        }
        dlg->findChild<QPushButton*>(button)->click();
        // Every button except Close is followed by Publish, and publishing must close the dialog.
        if (button != QLatin1String("btnClose"))
            dlg->findChild<QPushButton*>(QStringLiteral("btnPublish"))->click();
        // A dialog left open would block editHtml forever, so it is rejected and the failure is
        // recorded.
        if (dlg->isVisible()) {
            failure += QStringLiteral(" the dialog stayed open");
            dlg->reject();
        }
    });
    user.start();
    QString number = QStringLiteral("none");
    QString charset = QStringLiteral("none");
    const PageStrings& s = pageStrings();
    // editHtml runs the dialog modally and returns its code. number and charset are passed by
    // reference and filled on insert.
    const int code =
        editHtml(nullptr, path, s.strTempFileName, s.strClassIDPrefix, s.strTreeIDName, s.strStartTag,
                 s.strCodeHeadSection, s.strCodeBodySection, s.strSampleBodySection, s.strGalleryDisableStyle,
                 s.strHeadReplacedStrings, s.strDeleteGalDirs, s.strDeleteGalFiles, s.strSampleImageTag,
                 s.strHTMLCommment, number, charset);
    QVERIFY2(failure.isEmpty(), qPrintable(failure));
    QCOMPARE(code, result);
    QTEST(number, "number");
    QTEST(charset, "charset");
    // The page bytes must be unchanged exactly when the code is 0.
    QCOMPARE(readBytes(path) == original, result == 0);
    QCOMPARE(readBytes(own.fileName()), QByteArray("mine"));
    QStringList files = QDir(dir->path()).entryList(QDir::Files);
    files.sort();
    // Afterwards the folder holds the page and the user's own file, plus the .bak01 backup when
    // the page changed.
    QStringList expected{file, s.strTempFileName};
    if (result != 0)
        expected << file + QStringLiteral(".bak01");
    expected.sort();
    QCOMPARE(files, expected);
}

void TestExpGalleryDlg::unreadablePage()
{
    auto dlg = std::make_unique<ExpGalleryDlg>(pageStrings());
    const QString path = dir->filePath(QStringLiteral("missing.html"));
    // A missing file reports one message whose title contains the path, leaves the dialog not
    // ready, and creates no files.
    dlg->setUrl(QUrl::fromLocalFile(path));
    QCOMPARE(messages.size(), 1);
    QCOMPARE(messages.first().title, QStringLiteral("Unable to open file\"%1\"").arg(path));
    QVERIFY(!messages.first().text.isEmpty());
    QVERIFY(!dlg->isReady());
    QVERIFY(QDir(dir->path()).entryList(QDir::Files).isEmpty());
}

int main(int argc, char** argv)
{
    // Chromium's sandbox refuses to start as root, as test machines often run.
    qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");
    // QtWebEngine needs shared OpenGL contexts, and this attribute must be set before the
    // application object exists.
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    QApplication app(argc, argv);
    TestExpGalleryDlg test;
    // A custom main is needed because a widget QApplication and the environment variable above
    // must be set up before the tests run.
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

#include "tst_expgallerydlg.moc"
