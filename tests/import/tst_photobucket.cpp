/*
 * Tests for PhotobucketHosting and PhotobucketImage, run against a StandInServer. initTestCase
 * starts the server once, points the program's services at it and routes fixture pages. init
 * clears the server's request log before each test, so every request list a test checks starts
 * empty. The URL tests call the static PhotobucketHosting::parseUrl and PhotobucketImage's URL
 * builders directly. The import tests run the one shared handler through importFrom and check the
 * items, titles, errors and requests. The rest cover thumbnail loading, downloading into a folder,
 * and saving a gallery project and loading it back.
 */
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include "gallery.h"
#include "imagelistmodel.h"
#include "importfixture.h"
#include "photobuckethosting.h"
#include "photobucketimage.h"
#include "standinserver.h"
#include "urlhandlers.h"

namespace {

// The percent-encoded oEmbed query that importing the beach media page is expected to send. Both
// the route in initTestCase and the last-request check in mediaPage use this one constant, so they
// stay in step.
const QString oembedBeach =
    QStringLiteral("s34.photobucket.test/"
                   "oembed?url=http%3A%2F%2Fi34.photobucket.test%2Falbums%2Fy2%2Fkate%2Ftrip%2Fbeach.jpg&"
                   "format=xml");

} // namespace

class TestPhotobucket : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void parseUrl_data();
    void parseUrl();
    void imageUrl_data();
    void imageUrl();
    void album_data();
    void album();
    void albumWithoutSlideshow();
    void mediaPage();
    void singleImageWithoutTitle();
    void abortDuringTitleAddsNothing();
    void failures_data();
    void failures();
    void thumbnailUsesMediumVariant();
    void download();
    void projectRoundTrip();

private:
    // Serves the routed files, records each request as a host-plus-path string, and lives for the
    // whole test run.
    StandInServer server;
    // Temporary folder handed to useStandInServices with the server. It is removed when the test
    // object is destroyed.
    QTemporaryDir home;
    // A single handler shared by every test. abortDuringTitleAddsNothing calls abort on it from a
    // timer.
    PhotobucketHosting handler;
};

void TestPhotobucket::initTestCase()
{
    // If the server does not start, initTestCase fails, and QTest then runs none of the test
    // functions.
    QVERIFY(server.start());
    useStandInServices(server, home.path());
    registerUrlHandlers();
    // The route key includes the "?albumview=slideshow" query, because album() shows that an album
    // import asks for exactly this URL.
    server.routeFile(QStringLiteral("s12.photobucket.test/albums/x1/kate/?albumview=slideshow"),
                     QStringLiteral("photobucket_slideshow.html"), "text/html");
    // Answers the "empty" album with a page that has no slideshow. albumWithoutSlideshow expects
    // this to end without items and without an error.
    server.routeFile(QStringLiteral("s12.photobucket.test/albums/x1/empty/?albumview=slideshow"),
                     QStringLiteral("photobucket_noshow.html"), "text/html");
    server.routeFile(QStringLiteral("media.photobucket.test/image/beach/kate/trip/beach.jpg.html"),
                     QStringLiteral("photobucket_media.html"), "text/html");
    // A media page with no image in it, which produces the "Image not found" failure row.
    server.routeFile(QStringLiteral("media.photobucket.test/image/nothing"),
                     QStringLiteral("photobucket_noshow.html"), "text/html");
    server.routeFile(oembedBeach, QStringLiteral("photobucket_oembed.xml"));
}

void TestPhotobucket::init()
{
    server.clearRequests();
}

void TestPhotobucket::parseUrl_data()
{
    QTest::addColumn<QString>("url");
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("silo");
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("current");
    // Album rows expect kind 3. The silo comes from the digits in the host ("s12" gives 12, "gs5"
    // gives 5), and the path loses its trailing slash.
    QTest::newRow("album") << "http://s12.photobucket.test/albums/x1/kate/" << 3 << 12 << "albums/x1/kate"
                           << "";
    QTest::newRow("group album") << "http://gs5.photobucket.test/groups/g/h/" << 3 << 5 << "groups/g/h"
                                 << "";
    // A host without digits gives kind 0, so the URL is rejected.
    QTest::newRow("no digits in the host") << "http://s.photobucket.test/albums/x1/kate/" << 0 << 0 << ""
                                           << "";
    // A file name at the end of the path and a current= query item both give kind 1 with the same
    // silo, path and current.
    QTest::newRow("file in the path")
        << "http://s12.photobucket.test/albums/x1/kate/pic.jpg" << 1 << 12 << "albums/x1/kate"
        << "pic.jpg";
    QTest::newRow("current in the query")
        << "http://s12.photobucket.test/albums/x1/kate/?action=view&current=pic.jpg" << 1 << 12
        << "albums/x1/kate"
        << "pic.jpg";
    QTest::newRow("media page") << "http://media.photobucket.test/image/beach/kate/trip/beach.jpg.html" << 2
                                << 0 << ""
                                << "";
    // The upper-case host still parses, so host matching ignores case. The path is given without a
    // trailing slash here and comes back the same.
    QTest::newRow("host in capitals")
        << "http://S12.PHOTOBUCKET.TEST/albums/x1/kate" << 3 << 12 << "albums/x1/kate"
        << "";
    QTest::newRow("other domain") << "http://s12.notphotobucket.test/albums/x1/kate" << 0 << 0 << ""
                                  << "";
    QTest::newRow("other page") << "http://s12.photobucket.test/user/kate/profile" << 0 << 0 << ""
                                << "";
}

void TestPhotobucket::parseUrl()
{
    QFETCH(QString, url);
    int silo = 0;
    QString path, current;
    const int kind = PhotobucketHosting::parseUrl(QUrl(url), silo, path, current);
    QTEST(kind, "kind");
    // validUrl must accept exactly the URLs for which parseUrl returns a nonzero kind.
    QCOMPARE(handler.validUrl(QUrl(url)), kind != 0);
    // The outputs are compared only for kinds 1 and 3. For the media-page row (kind 2) and the
    // rejected rows (kind 0) they are left unchecked.
    if (kind == 1 || kind == 3) {
        QTEST(silo, "silo");
        QTEST(path, "path");
        QTEST(current, "current");
    }
}

void TestPhotobucket::imageUrl_data()
{
    QTest::addColumn<QSize>("size");
    QTest::addColumn<QString>("prefix");
    // These rows pin the size boundaries. 60x60 and 75x75 use the mobth host, 200x150 and 240x239
    // use mob, and 240x240, 241x100 and an invalid QSize use i.
    QTest::newRow("60x60") << QSize(60, 60) << "mobth";
    QTest::newRow("75x75") << QSize(75, 75) << "mobth";
    QTest::newRow("200x150") << QSize(200, 150) << "mob";
    QTest::newRow("240x239") << QSize(240, 239) << "mob";
    QTest::newRow("240x240") << QSize(240, 240) << "i";
    QTest::newRow("241x100") << QSize(241, 100) << "i";
    QTest::newRow("invalid") << QSize() << "i";
}

void TestPhotobucket::imageUrl()
{
    QFETCH(QSize, size);
    QFETCH(QString, prefix);
    const PhotobucketImage item(12, QStringLiteral("albums/x1/kate"), QStringLiteral("pic1.jpg"));
    // The host is the prefix followed by the silo. For example, the 200x150 row expects
    // "mob12.photobucket.test", and the path and name follow it unchanged.
    QCOMPARE(item.imageUrl(size),
             QStringLiteral("http://%1.photobucket.test/albums/x1/kate/pic1.jpg").arg(prefix + "12"));
    // url() is the album view page with current= set to the name, and it does not depend on the
    // size.
    QCOMPARE(item.url(),
             QStringLiteral("http://s12.photobucket.test/albums/x1/kate/?action=view&current=pic1.jpg"));
}

void TestPhotobucket::album_data()
{
    QTest::addColumn<int>("maxCount");
    // With maxCount set to INT_MAX there is no limit. With 2 or 3, the titles are cut to the first
    // entries in page order.
    QTest::addColumn<QStringList>("titles");
    // The entry on another host is passed over and not counted.
    QTest::newRow("all") << 2147483647 << QStringList({"Pic 1", "Pic 2", "Pic 3", "Pic 4", "Pic 5"});
    QTest::newRow("two") << 2 << QStringList({"Pic 1", "Pic 2"});
    QTest::newRow("three") << 3 << QStringList({"Pic 1", "Pic 2", "Pic 3"});
}

void TestPhotobucket::album()
{
    QFETCH(int, maxCount);
    const Imported result =
        importFrom(handler, QStringLiteral("http://s12.photobucket.test/albums/x1/kate"), maxCount);
    QVERIFY2(result.ok, qPrintable(result.error));
    QTEST(result.titles(), "titles");
    // This static_cast relies on the handler creating only PhotobucketImage items.
    const auto* first = static_cast<const PhotobucketImage*>(result.items.first().data());
    QCOMPARE(first->silo(), 12);
    QCOMPARE(first->path(), QStringLiteral("albums/x1/kate"));
    QCOMPARE(first->originalName(), QStringLiteral("pic1.jpg"));
    QVERIFY(first->description().isEmpty());
    // The album URL was given without a trailing slash, yet exactly one request goes out, to
    // "/?albumview=slideshow". Every title therefore comes from the slideshow page itself, with no
    // request per image.
    QCOMPARE(server.requests(), QStringList({"s12.photobucket.test/albums/x1/kate/?albumview=slideshow"}));
}

void TestPhotobucket::albumWithoutSlideshow()
{
    const Imported result =
        importFrom(handler, QStringLiteral("http://s12.photobucket.test/albums/x1/empty/"));
    // A page without a slideshow gives ok false with hasError false. This marks "nothing found" as
    // distinct from the failures below, which set hasError.
    QVERIFY(!result.ok);
    QVERIFY(!result.hasError);
    QVERIFY(result.items.isEmpty());
}

void TestPhotobucket::mediaPage()
{
    const Imported result = importFrom(
        handler, QStringLiteral("http://media.photobucket.test/image/beach/kate/trip/beach.jpg.html"));
    QVERIFY2(result.ok, qPrintable(result.error));
    QCOMPARE(result.titles(), QStringList({"Beach day"}));
    const auto* item = static_cast<const PhotobucketImage*>(result.items.first().data());
    // The silo 34 and the path under albums come from the image URL inside the oEmbed query, not
    // from the media page's own URL.
    QCOMPARE(item->silo(), 34);
    QCOMPARE(item->path(), QStringLiteral("albums/y2/kate/trip"));
    // The page links the thumbnail; the photo is the full image.
    QCOMPARE(item->originalName(), QStringLiteral("beach.jpg"));
    // Only the last request is pinned, the oEmbed query. The media page fetch before it is not
    // compared.
    QCOMPARE(server.requests().last(), oembedBeach);
}

void TestPhotobucket::singleImageWithoutTitle()
{
    // This test sets no route for pic9's oEmbed query. The import still succeeds, with one item
    // whose title is empty and whose URL is the view page.
    const Imported result = importFrom(
        handler, QStringLiteral("http://s12.photobucket.test/albums/x1/kate/?action=view&current=pic9.jpg"));
    QVERIFY(result.ok);
    QCOMPARE(result.titles(), QStringList({""}));
    QCOMPARE(result.urls(),
             QStringList({"http://s12.photobucket.test/albums/x1/kate/?action=view&current=pic9.jpg"}));
}

void TestPhotobucket::abortDuringTitleAddsNothing()
{
    // A route with stall set, for the oEmbed query of slow.jpg. It keeps the import waiting until
    // the abort.
    StandInServer::Route stall;
    stall.stall = true;
    server.route(
        QStringLiteral("s12.photobucket.test/oembed?url=http%3A%2F%2Fi12.photobucket.test%2Falbums%2Fx1%"
                       "2Fkate%2Fslow.jpg&format=xml"),
        stall);
    QTimer poll;
    // Every 5 ms the timer checks whether the server has logged a request. Because init emptied
    // the log, the first logged request means the import is waiting on the stalled title, and only
    // then is abort called.
    connect(&poll, &QTimer::timeout, &handler, [this] {
        if (!server.requests().isEmpty())
            handler.abort();
    });
    poll.start(5);
    const Imported result =
        importFrom(handler, QStringLiteral("http://s12.photobucket.test/albums/x1/kate/slow.jpg"));
    // An abort gives not ok, no error and no items, so a half-fetched image is never added.
    QVERIFY(!result.ok);
    QVERIFY(!result.hasError);
    QVERIFY(result.items.isEmpty());
}

void TestPhotobucket::failures_data()
{
    QTest::addColumn<QString>("url");
    QTest::addColumn<QString>("message");
    // These are rows of URL and error tail. "album not found" has no route, so the server's Not
    // Found reason ends the message.
    QTest::newRow("invalid") << "http://s.photobucket.test/albums/x1/kate/"
                             << "Invalid url";
    QTest::newRow("media page without image") << "http://media.photobucket.test/image/nothing"
                                              << "Image not found";
    QTest::newRow("album not found") << "http://s12.photobucket.test/albums/none/"
                                     << "server replied: Not Found";
}

void TestPhotobucket::failures()
{
    QFETCH(QString, url);
    QFETCH(QString, message);
    const Imported result = importFrom(handler, url);
    QVERIFY(!result.ok);
    QVERIFY(result.hasError);
    // endsWith is used because the handler puts its own text before the server or parser message.
    QVERIFY2(result.error.endsWith(message), qPrintable(result.error));
}

void TestPhotobucket::thumbnailUsesMediumVariant()
{
    // imageUrl gives mobth for 60x60, yet loadThumbnail must ask only for the mob host. The
    // 240x180 JPEG scaled into 60x60 keeps its 4:3 shape: 240/4 by 180/4 is 60x45.
    server.route(QStringLiteral("mob12.photobucket.test/albums/x1/kate/pic1.jpg"), jpegBytes(240, 180),
                 "image/jpeg");
    PhotobucketImage item(12, QStringLiteral("albums/x1/kate"), QStringLiteral("pic1.jpg"));
    item.loadThumbnail(QSize(60, 60));
    QCOMPARE(item.thumbnail().size(), QSize(60, 45));
    QCOMPARE(server.requests(), QStringList({"mob12.photobucket.test/albums/x1/kate/pic1.jpg"}));
}

void TestPhotobucket::download()
{
    QTemporaryDir dir;
    // Downloads use the i host, the full-size variant, whatever thumbnail size was used before.
    server.route(QStringLiteral("i12.photobucket.test/albums/x1/kate/pic1.jpg"), jpegBytes(50, 40),
                 "image/jpeg");
    PhotobucketImage item(12, QStringLiteral("albums/x1/kate"), QStringLiteral("pic1.jpg"));
    QString error;
    QVERIFY2(item.download(QDir(dir.path()), error), qPrintable(error));
    // The local name is "pb_", then RemoteImage::stableHash of the album path, then "_" and the
    // original name, inside the target folder.
    QCOMPARE(item.getName(),
             dir.filePath(QStringLiteral("pb_%1_pic1.jpg").arg(RemoteImage::stableHash("albums/x1/kate"))));
    QCOMPARE(QImage(item.getName()).size(), QSize(50, 40));

    // A file name from the service cannot leave the download folder.
    PhotobucketImage hostile(12, QStringLiteral("albums/x1/kate"), QStringLiteral("../../escape.jpg"));
    // The name is routed in each form its URL could take, so the download can succeed whichever
    // URL is built. What is checked is only where a successful download lands.
    server.route(QStringLiteral("i12.photobucket.test/albums/x1/escape.jpg"), jpegBytes(50, 40),
                 "image/jpeg");
    server.route(QStringLiteral("i12.photobucket.test/albums/x1/kate/../../escape.jpg"), jpegBytes(50, 40),
                 "image/jpeg");
    server.route(QStringLiteral("i12.photobucket.test/escape.jpg"), jpegBytes(50, 40), "image/jpeg");
    // A successful download must put the file directly in the download folder, not in a parent of
    // it.
    if (hostile.download(QDir(dir.path()), error))
        QCOMPARE(QFileInfo(hostile.getName()).absolutePath(), QFileInfo(dir.path()).absoluteFilePath());
    // pic1.jpg from above is always there. A second file is allowed only if the download gave the
    // item a name.
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files).size(), hostile.getName().isEmpty() ? 1 : 2);

    // The content type says JPEG but the body does not decode. download returns false with the
    // image reader's message and leaves getName empty.
    server.route(QStringLiteral("i12.photobucket.test/albums/x1/kate/broken.jpg"), QByteArray("no image"),
                 "image/jpeg");
    PhotobucketImage broken(12, QStringLiteral("albums/x1/kate"), QStringLiteral("broken.jpg"));
    QVERIFY(!broken.download(QDir(dir.path()), error));
    QCOMPARE(error, QStringLiteral("Invalid data or unsupported image format"));
    QVERIFY(broken.getName().isEmpty());
}

void TestPhotobucket::projectRoundTrip()
{
    QTemporaryDir dir;
    // images()->insert takes a shared pointer, so the item is created as one.
    auto item = QSharedPointer<PhotobucketImage>::create(12, QStringLiteral("albums/x1/kate"),
                                                         QStringLiteral("pic1.jpg"));
    item->setTitle(QStringLiteral("Pic 1"));
    Gallery gallery;
    gallery.reset();
    gallery.images()->insert(item);
    const QString project = dir.filePath(QStringLiteral("pb.qvg"));
    // The project is saved to a .qvg file in the temporary folder and then loaded into a separate
    // Gallery, so nothing is shared in memory between the two.
    QVERIFY(gallery.save(project));
    Gallery reopened;
    QVERIFY(reopened.load(project));
    QCOMPARE(reopened.images()->allItems().size(), 1);
    // dynamic_cast rather than static_cast, so the check fails if loading restores some other
    // RemoteImage subtype.
    const auto* loaded = dynamic_cast<PhotobucketImage*>(reopened.images()->allItems().first().data());
    QVERIFY(loaded);
    QCOMPARE(loaded->url(), item->url());
    QCOMPARE(loaded->title(), QStringLiteral("Pic 1"));
    QCOMPARE(loaded->silo(), 12);
    QCOMPARE(loaded->path(), item->path());
    QCOMPARE(loaded->originalName(), item->originalName());
    // The item was never downloaded, so the reloaded copy has no local file name.
    QVERIFY(loaded->getName().isEmpty());
}

// A core application without widgets, which is enough because nothing here shows a window.
QTEST_GUILESS_MAIN(TestPhotobucket)
#include "tst_photobucket.moc"
