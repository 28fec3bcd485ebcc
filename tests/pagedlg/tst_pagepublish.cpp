/*
 * Drives a gallery end to end into a copy of a test HTML page. The page dialog loads the page, a
 * click lands on the element named by a CSS selector, and Insert then Publish must report an
 * insertion with gallery number 1 and the page's charset. A Gallery is then given that page,
 * number and charset plus three generated JPEGs, and GalleryExport runs on its own thread until it
 * finishes; the rewritten page must have no placeholders left and balanced script tags. Last,
 * headless Chromium loads the page from disk or from a local python http.server, and its dumped
 * DOM must show the player element in a playing state with the page's own content after it.
 */
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QPainter>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QTest>
#include <QTextCodec>
#include <QTreeWidget>
#include <QWebEnginePage>
#include <QWebEngineScript>
#include <QWebEngineView>

#include "appinfo.h"
#include "expgallerydlg.h"
#include "gallery.h"
#include "galleryexport.h"
#include "htmlsnippets.h"
#include "imageitem.h"

namespace {

// Source pages are only read from here; each row copies one into a temporary site folder, so the
// rewrite never touches the test data.
const QString pagesDir = QStringLiteral(TESRA_TEST_DATA "/pages/");
const QString chromium = QStringLiteral("/usr/bin/chromium");
// Milliseconds, used both for JavaScript callbacks and for waits on the dialog's readiness and its
// Insert button.
constexpr int webTimeout = 30000;

// Runs the code in the application world, apart from the page's own scripts, and spins the event
// loop until the callback sets done; after webTimeout without it, returns an invalid QVariant,
// whose toMap is the empty map the caller checks for.
QVariant runJs(QWebEnginePage* page, const QString& code)
{
    QVariant result;
    bool done = false;
    page->runJavaScript(code, QWebEngineScript::ApplicationWorld, [&](const QVariant& value) {
        result = value;
        done = true;
    });
    return QTest::qWaitFor([&] { return done; }, webTimeout) ? result : QVariant();
}

// Writes an 800x450 JPEG filled with one colour, with a white circle of radius 120 centred at
// (400, 225), and returns its full path.
QString picture(const QString& folder, const QString& name, const QColor& color)
{
    QImage image(800, 450, QImage::Format_RGB32);
    image.fill(color);
    QPainter painter(&image);
    painter.setBrush(Qt::white);
    painter.drawEllipse(QPoint(400, 225), 120, 120);
    painter.end();
    const QString path = folder + QLatin1Char('/') + name;
    image.save(path, "JPEG", 90);
    return path;
}

} // namespace

// The whole road of a gallery into a page of the user's: the page dialog writes the gallery's code,
// the export fills it in and publishes the player beside the page, and a browser plays it.
class TestPagePublish : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void publishedPagePlays_data();
    void publishedPagePlays();
};

// Every row ends by running Chromium, so a missing binary skips the whole test case rather than
// failing each row.
void TestPagePublish::initTestCase()
{
    setApplicationIdentity();
    getHtmlStrings();
    if (!QFileInfo::exists(chromium))
        QSKIP("Chromium is not installed");
}

// A row gives the page file, the id selector of the element to click before, the charset the
// dialog must detect, and whether the browser step fetches the page through HTTP instead of from
// disk.
void TestPagePublish::publishedPagePlays_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("selector");
    QTest::addColumn<QString>("charset");
    QTest::addColumn<bool>("overHttp");
    QTest::newRow("blog") << "blog.html"
                          << "#second"
                          << "UTF-8" << false;
    QTest::newRow("blog over HTTP") << "blog.html"
                                    << "#second"
                                    << "UTF-8" << true;
    QTest::newRow("page without head: the gallery fetches the engine") << "nohead.html"
                                                                       << "#two"
                                                                       << "UTF-8" << false;
    QTest::newRow("page without head over HTTP") << "nohead.html"
                                                 << "#two"
                                                 << "UTF-8" << true;
    QTest::newRow("Shift_JIS") << "sjis.html"
                               << "#end"
                               << "Shift_JIS" << false;
}

void TestPagePublish::publishedPagePlays()
{
    QFETCH(QString, file);
    QFETCH(QString, selector);
    QFETCH(QString, charset);
    QFETCH(bool, overHttp);

    QTemporaryDir dir;
    const QString site = dir.filePath(QStringLiteral("site"));
    QVERIFY(QDir().mkpath(site));
    const QString path = site + QLatin1Char('/') + file;
    QVERIFY(QFile::copy(pagesDir + file, path));
    // A copy keeps the source's permissions, which may be read-only; the export must be able to
    // rewrite this page in place.
    QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner);

    // 1. The page dialog: a click in the page, Insert before, Publish.
    QString number;
    {
        // The dialog exists only in this block, so it and its web view are gone before the export
        // rewrites the same file.
        ExpGalleryDlg dlg(pageStrings());
        dlg.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dlg));
        dlg.setUrl(QUrl::fromLocalFile(path));
        QTRY_VERIFY_WITH_TIMEOUT(dlg.isReady() && dlg.isEnabled(), webTimeout);
        // The click point is 10 px in from the element's left edge at half its height, in viewport
        // coordinates: a rect with left 40, top 300 and height 20 gives (50, 310), sent to the
        // view's focus proxy, the widget that takes input for the web view.
        const QVariantMap at =
            runJs(
                dlg.view()->page(),
                QStringLiteral("(function () { var r = document.querySelector('%1').getBoundingClientRect();"
                               "return {x: r.left + 10, y: r.top + r.height / 2}; })()")
                    .arg(selector))
                .toMap();
        QVERIFY(!at.isEmpty());
        QTest::mouseClick(dlg.view()->focusProxy(), Qt::LeftButton, {},
                          QPoint(qRound(at.value(QStringLiteral("x")).toDouble()),
                                 qRound(at.value(QStringLiteral("y")).toDouble())));
        auto* insert = dlg.findChild<QPushButton*>(QStringLiteral("btnInsert"));
        // Insert turns enabled only once the click in the page has been handled, which happens
        // asynchronously in the web view.
        QTRY_VERIFY_WITH_TIMEOUT(insert->isEnabled(), webTimeout);
        QTest::mouseClick(insert, Qt::LeftButton);
        QTest::mouseClick(dlg.findChild<QPushButton*>(QStringLiteral("btnPublish")), Qt::LeftButton);
        QCOMPARE(dlg.result(), int(ExpGalleryDlg::Inserted));
        number = dlg.galleryNumber();
        QCOMPARE(dlg.pageCharset(), charset);
    }
    QCOMPARE(number, QStringLiteral("1"));

    // 2. The export, as the properties dialog starts it for "Insert to page".
    Gallery gallery;
    // These settings are those for publishing into an existing page; the name holds a closing
    // script tag and an ampersand, so its escaping is checked in the browser step.
    gallery.reset();
    const auto settings = gallery.settings();
    settings->setProperty(QStringLiteral("PublishType"), QStringLiteral("page"));
    settings->setProperty(QStringLiteral("PublishFileName"), path);
    settings->setProperty(QStringLiteral("PublishPath"), site);
    settings->setProperty(QStringLiteral("PublishIndex"), file);
    settings->setProperty(QStringLiteral("GallerySuffix"), number);
    settings->setProperty(QStringLiteral("HtmlCharset"), charset);
    settings->setProperty(QStringLiteral("GalleryName"), QStringLiteral("Coast </script> & cliffs"));
    QTemporaryDir pictures;
    for (const auto& [name, color] :
         {std::pair{"sea.jpg", QColor(30, 90, 160)}, std::pair{"sand.jpg", QColor(200, 170, 90)},
          std::pair{"rock.jpg", QColor(90, 90, 90)}})
        gallery.images()->insert(
            QSharedPointer<ImageItem>(new LocalImage(picture(pictures.path(), QLatin1String(name), color))));
    GalleryExport exporter;
    // GalleryExport is a QThread; after the finished signal, wait() makes sure run has fully
    // returned before completed, failed and errorText are read.
    QSignalSpy finished(&exporter, &QThread::finished);
    exporter.publish(&gallery);
    QVERIFY(finished.wait(60000));
    exporter.wait();
    QVERIFY2(exporter.completed() && !exporter.failed(), qPrintable(exporter.errorText()));
    QVERIFY(QFileInfo::exists(site + QStringLiteral("/engine/js/tesra.js")));
    QVERIFY(QFileInfo::exists(site + QStringLiteral("/data/images1/sea.jpg")));
    QFile published(path);
    QVERIFY(published.open(QIODevice::ReadOnly));
    // The export writes the page in its own charset, so it is decoded with the row's codec; for
    // the Shift_JIS row a UTF-8 read would garble it.
    const QString page = QTextCodec::codecForName(charset.toLatin1())->toUnicode(published.readAll());
    // Both placeholders must have been replaced; on failure the whole page is printed.
    QVERIFY2(!page.contains(QLatin1String("$KRT_SUFFIX$")) && !page.contains(QLatin1String("$ImageList$")),
             qPrintable(page));
    QVERIFY(page.contains(QLatin1String("<Image Filename=\"sea.jpg\">")));
    // The HEAD section marker is expected only in pages that have a head, so it must be absent
    // from nohead.html.
    QCOMPARE(page.contains(QLatin1String("HEAD section")), file != QLatin1String("nohead.html"));
    // Each opening script tag needs a closing one; the pattern requires a space or '>' after
    // "<script" so longer tag names do not count. A name ending a script early would break this
    // balance.
    QCOMPARE(page.count(QLatin1String("</script>")),
             page.count(QRegularExpression(QStringLiteral("<script[ >]"))));

    // 3. The page in a browser, from disk or from a web server: the player takes over the gallery element.
    QUrl address = QUrl::fromLocalFile(path);
    QProcess server;
    if (overHttp) {
        // Listening on port 0 lets the system pick a free port, which is read and released for the
        // server; another process could take it in between.
        QTcpServer probe;
        QVERIFY(probe.listen(QHostAddress::LocalHost));
        const quint16 port = probe.serverPort();
        probe.close();
        server.start(QStringLiteral("/usr/bin/python3"),
                     {QStringLiteral("-m"), QStringLiteral("http.server"), QString::number(port),
                      QStringLiteral("--bind"), QStringLiteral("127.0.0.1"), QStringLiteral("--directory"),
                      site});
        QVERIFY(server.waitForStarted());
        // Polls with a 200 ms connect until the server accepts, for up to 10 s, since
        // waitForStarted only means the process was launched.
        QTRY_VERIFY_WITH_TIMEOUT(
            [port] {
                QTcpSocket socket;
                socket.connectToHost(QHostAddress::LocalHost, port);
                return socket.waitForConnected(200);
            }(),
            10000);
        address = QUrl(QStringLiteral("http://127.0.0.1:%1/%2").arg(port).arg(file));
    }
    // Chromium's virtual time does not wait for pictures decoded off the main thread, so a dump can
    // catch the player still loading on a busy machine: it gets three tries to show it playing.
    const QStringList playing{QStringLiteral("idle"), QStringLiteral("waiting"), QStringLiteral("turning"),
                              QStringLiteral("fading")};
    QString dom;
    QString element;
    QString state;
    // Stops after three tries or as soon as the state is one of the playing ones; each try gets a
    // fresh profile folder so nothing cached carries over.
    for (int attempt = 0; attempt < 3 && !playing.contains(state); ++attempt) {
        QTemporaryDir profile;
        QProcess browser;
        browser.start(chromium,
                      {QStringLiteral("--headless"), QStringLiteral("--no-sandbox"),
                       QStringLiteral("--disable-gpu"), QStringLiteral("--disable-background-networking"),
                       QStringLiteral("--no-first-run"), QStringLiteral("--user-data-dir=") + profile.path(),
                       QStringLiteral("--virtual-time-budget=10000"), QStringLiteral("--dump-dom"),
                       address.toString()});
        QVERIFY(browser.waitForFinished(90000));
        dom = QString::fromUtf8(browser.readAllStandardOutput());
        // The player's id ends in the gallery number, 1 here; captured() is the whole opening tag,
        // or empty when none matches, which leaves state empty too.
        element = QRegularExpression(QStringLiteral("<div id=\"tesra1\"[^>]*>")).match(dom).captured();
        state = QRegularExpression(QStringLiteral("data-tesra-state=\"(\\w+)\"")).match(element).captured(1);
    }
    // The server is stopped before the checks below, since a failing check returns from the
    // function at once.
    if (overHttp) {
        server.terminate();
        server.waitForFinished();
    }
    // On failure only the first 3000 characters of the DOM are printed.
    QVERIFY2(!element.isEmpty(), qPrintable(dom.left(3000)));
    QVERIFY2(element.contains(QLatin1String("tesra-gallery")), qPrintable(element));
    QVERIFY2(playing.contains(state), qPrintable(element));
    QVERIFY(dom.contains(QLatin1String("class=\"tesra-view")));
    // The name reached the player whole: escaped in the page, it could not end the configuration early.
    QVERIFY2(element.contains(QLatin1String("aria-label=\"Coast &lt;/script&gt; &amp; cliffs\"")),
             qPrintable(element));
    // A picture of the page with its gallery, for a person to look at.
    if (!overHttp) {
        // Only disk rows take a screenshot, named after the page, such as page-blog.png; the old
        // file is removed first so its existence proves this run wrote it.
        QDir().mkpath(QStringLiteral(TESRA_ARTIFACTS));
        const QString shot =
            QStringLiteral(TESRA_ARTIFACTS "/page-%1.png").arg(QFileInfo(file).completeBaseName());
        QFile::remove(shot);
        QTemporaryDir profile;
        QProcess camera;
        camera.start(chromium,
                     {QStringLiteral("--headless"), QStringLiteral("--no-sandbox"),
                      QStringLiteral("--disable-gpu"), QStringLiteral("--disable-background-networking"),
                      QStringLiteral("--no-first-run"), QStringLiteral("--user-data-dir=") + profile.path(),
                      QStringLiteral("--hide-scrollbars"), QStringLiteral("--window-size=1200,1100"),
                      QStringLiteral("--virtual-time-budget=3000"), QStringLiteral("--screenshot=") + shot,
                      address.toString()});
        QVERIFY(camera.waitForFinished(90000));
        QVERIFY(QFileInfo::exists(shot));
    }
    // The page's own content is still there, after the gallery.
    QVERIFY(dom.indexOf(QStringLiteral("id=\"%1\"").arg(selector.mid(1))) > dom.indexOf(element));
}

int main(int argc, char** argv)
{
    // Chromium's sandbox refuses to start as root, as test machines often run.
    qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");
    // Qt WebEngine needs shared OpenGL contexts, and the attribute must be set before the
    // QApplication is created.
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    QApplication app(argc, argv);
    TestPagePublish test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

#include "tst_pagepublish.moc"
