/*
 * Tests the Flickr importer and the Flickr image type against StandInServer, which answers fixture
 * pages and REST replies whose route keys are the host, path and query as one string. initTestCase
 * starts the server, points the services file and proxy variables at it, registers the URL
 * handlers and routes the photostream, the set pages and the REST pages. init empties the request
 * log, so each test counts only the requests its own import made. One handler object serves every
 * test; tests that need other replies add routes under new paths or ids so the shared ones stay as
 * they are.
 */
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include "flickrimage.h"
#include "flickrphotoset.h"
#include "gallery.h"
#include "imagelistmodel.h"
#include "importfixture.h"
#include "standinserver.h"
#include "urlhandlers.h"

namespace {

// Every REST route key starts with this. Routes match the whole string, so the method and query
// must follow in exactly the order the handler writes them.
const QString api = QStringLiteral("api.flickr.test/services/rest/?method=");
// The key that REST requests must carry after the set page or the photo page has been read; routes
// built with it match nothing else.
const QString setKey = QStringLiteral("abcdef0123");
// The key the photostream search must carry. The photostream test checks that the second request
// holds it.
const QString streamKey = QStringLiteral("f00dcafe42");

// Route key of one REST page of photoset 72157; setRequest(2) ends in
// "photoset_id=72157&media=photos&extras=url_o&page=2".
QString setRequest(int page)
{
    return api +
           QStringLiteral(
               "flickr.photosets.getPhotos&api_key=%1&photoset_id=72157&media=photos&extras=url_o&page=%2")
               .arg(setKey)
               .arg(page);
}

} // namespace

class TestFlickr : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void parseUrl_data();
    void parseUrl();
    void imageUrl_data();
    void imageUrl();
    void photostream_data();
    void photostream();
    void setOverPages_data();
    void setOverPages();
    void emptySetEnds();
    void failures_data();
    void failures();
    void singlePhoto();
    void singlePhotoFailsWithoutMessage();
    void abortAddsNothing();
    void thumbnailIsFetchedOnce();
    void download_data();
    void download();
    void projectRoundTrip();

private:
    // One server for the whole run. Its routes and request log persist across tests, so init
    // clears the log.
    StandInServer server;
    // Folder that receives the services file useStandInServices writes.
    QTemporaryDir home;
    // Shared by all tests, so an abort or earlier import must not keep later imports from working.
    FlickrPhotoset handler;
};

void TestFlickr::initTestCase()
{
    // The port is only known after start, and useStandInServices needs it, so start comes first.
    QVERIFY(server.start());
    // Must run before any request of the process, so it comes before registration and every
    // import.
    useStandInServices(server, home.path());
    registerUrlHandlers();
    // The tag page and the trailing-slash form of the photostream are also expected to fetch this
    // exact key.
    server.routeFile(QStringLiteral("www.flickr.test/photos/anna"), QStringLiteral("flickr_photostream.html"),
                     "text/html");
    server.routeFile(QStringLiteral("www.flickr.test/photos/anna/sets/72157"),
                     QStringLiteral("flickr_set.html"), "text/html");
    // The albums form gets its own key with the same page, so both URL shapes resolve to one set.
    server.routeFile(QStringLiteral("www.flickr.test/photos/anna/albums/72157"),
                     QStringLiteral("flickr_set.html"), "text/html");
    // The set spans two REST pages. Reading page 2 only when needed is what the request counts in
    // setOverPages check.
    server.routeFile(setRequest(1), QStringLiteral("flickr_set_page1.xml"));
    server.routeFile(setRequest(2), QStringLiteral("flickr_set_page2.xml"));
    // The @ of the user id appears as %40 because keys are compared literally against the encoded
    // query.
    server.routeFile(api + QStringLiteral("flickr.photos.search&api_key=%1&user_id=12345%40N00&media=photos&"
                                          "extras=url_o&page=1")
                               .arg(streamKey),
                     QStringLiteral("flickr_stream.xml"));
}

void TestFlickr::init()
{
    server.clearRequests();
}

void TestFlickr::parseUrl_data()
{
    // Rows expect kind 0 for photostream and tag URLs, 1 for sets and albums and 2 for a single
    // photo; the test compares them as int.
    QTest::addColumn<QString>("url");
    QTest::addColumn<bool>("valid");
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("user");
    QTest::addColumn<QString>("id");
    QTest::newRow("photostream") << "http://www.flickr.test/photos/anna" << true << 0 << "anna"
                                 << "";
    QTest::newRow("host in capitals") << "http://WWW.Flickr.TEST/photos/anna/" << true << 0 << "anna"
                                      << "";
    // Only the www host counts, though the host may be in any case.
    QTest::newRow("other host of the service") << "http://flickr.test/photos/anna" << false << 0 << ""
                                               << "";
    QTest::newRow("set") << "http://www.flickr.test/photos/anna/sets/72157/" << true << 1 << "anna"
                         << "72157";
    QTest::newRow("album") << "http://www.flickr.test/photos/anna/albums/72157" << true << 1 << "anna"
                           << "72157";
    // A set needs its id, but a tags page without a tag is still valid, with an empty id.
    QTest::newRow("set without id") << "http://www.flickr.test/photos/anna/sets" << false << 0 << ""
                                    << "";
    QTest::newRow("tag") << "http://www.flickr.test/photos/anna/tags/sea" << true << 0 << "anna"
                         << "sea";
    QTest::newRow("tags page") << "http://www.flickr.test/photos/anna/tags" << true << 0 << "anna"
                               << "";
    QTest::newRow("photo") << "http://www.flickr.test/photos/anna/3001/" << true << 2 << "anna"
                           << "3001";
    QTest::newRow("not photos") << "http://www.flickr.test/people/anna" << false << 0 << ""
                                << "";
    QTest::newRow("no user") << "http://www.flickr.test/photos/" << false << 0 << ""
                             << "";
    QTest::newRow("empty user") << "http://www.flickr.test/photos//sets/1" << false << 0 << ""
                                << "";
}

void TestFlickr::parseUrl()
{
    QFETCH(QString, url);
    QFETCH(bool, valid);
    // These outputs are preset and only compared for valid rows, so an invalid URL may leave them
    // in any state.
    FlickrPhotoset::FlickrUrl kind = FlickrPhotoset::Photostream;
    QString user, id;
    QCOMPARE(FlickrPhotoset::parseUrl(QUrl(url), kind, user, id), valid);
    // The handler's own check must agree with the static parser on every row.
    QCOMPARE(handler.validUrl(QUrl(url)), valid);
    if (valid) {
        QTEST(int(kind), "kind");
        QTEST(user, "user");
        QTEST(id, "id");
    }
}

void TestFlickr::imageUrl_data()
{
    QTest::addColumn<QSize>("size");
    QTest::addColumn<QString>("url");
    // Built from the same farm "8", server "7001", photo "1001" and secret "aaa111" that the item
    // below is made from.
    const QString base = QStringLiteral("http://farm8.static.flickr.test/7001/1001_aaa111");
    QTest::newRow("75x75 small square") << QSize(75, 75) << base + "_s.jpg";
    // A width of 99 still gets the square suffix, although the height is 300.
    QTest::newRow("99 wide") << QSize(99, 300) << base + "_s.jpg";
    QTest::newRow("240x180 small") << QSize(240, 180) << base + "_m.jpg";
    QTest::newRow("320x240 medium") << QSize(320, 240) << base + ".jpg";
    // An invalid size falls back to the plain medium address without a suffix, like 320x240.
    QTest::newRow("invalid size medium") << QSize() << base + ".jpg";
}

void TestFlickr::imageUrl()
{
    QFETCH(QSize, size);
    const FlickrImage item(QStringLiteral("http://www.flickr.test/photos/anna/1001/"), QStringLiteral("8"),
                           QStringLiteral("7001"), QStringLiteral("1001"), QStringLiteral("aaa111"));
    QTEST(item.imageUrl(size), "url");
    // Named sizes bypass the pixel rules; an item made from these five strings has no full-size
    // address at all.
    QCOMPARE(item.imageUrl(FlickrImage::Medium640),
             QStringLiteral("http://farm8.static.flickr.test/7001/1001_aaa111_z.jpg"));
    QVERIFY(item.imageUrl(FlickrImage::FullSize).isEmpty());
}

void TestFlickr::photostream_data()
{
    QTest::addColumn<QString>("url");
    QTest::newRow("photostream") << "http://www.flickr.test/photos/anna";
    QTest::newRow("trailing slash") << "http://www.flickr.test/photos/anna/";
    QTest::newRow("tag page imports the owner's photostream")
        << "http://www.flickr.test/photos/anna/tags/sea";
}

void TestFlickr::photostream()
{
    QFETCH(QString, url);
    const Imported result = importFrom(handler, url);
    QVERIFY2(result.ok, qPrintable(result.error));
    // Titles and photo page URLs come from flickr_stream.xml, in the order given there.
    QCOMPARE(result.titles(), QStringList({"Morning", "Evening"}));
    QCOMPARE(result.urls(), QStringList({"http://www.flickr.test/photos/anna/2001/",
                                         "http://www.flickr.test/photos/anna/2002/"}));
    // The key was written with a space after the colon.
    QCOMPARE(server.requests().first(), QStringLiteral("www.flickr.test/photos/anna"));
    // The second request is the REST search; the key in it must be the one read from the page.
    QVERIFY(server.requests().at(1).contains(QStringLiteral("api_key=f00dcafe42")));
}

void TestFlickr::setOverPages_data()
{
    QTest::addColumn<QString>("url");
    QTest::addColumn<int>("maxCount");
    QTest::addColumn<QStringList>("titles");
    QTest::addColumn<int>("requests");
    // An id that is not a plain word never becomes a photo (it would name a file).
    QTest::newRow("all pages") << "http://www.flickr.test/photos/anna/sets/72157" << 2147483647
                               << QStringList({"Beach & sun", "<b>Dunes</b>", "Harbour"}) << 3;
    // Counts include the HTML page, so 3 means the page plus both REST pages and 2 means the page
    // plus page 1 only.
    QTest::newRow("albums form") << "http://www.flickr.test/photos/anna/albums/72157" << 2147483647
                                 << QStringList({"Beach & sun", "<b>Dunes</b>", "Harbour"}) << 3;
    // With a limit of one or two, the first REST page already holds enough photos, so page 2 is
    // never asked for.
    QTest::newRow("one photo reads no further page")
        << "http://www.flickr.test/photos/anna/sets/72157" << 1 << QStringList({"Beach & sun"}) << 2;
    QTest::newRow("two photos reads no further page") << "http://www.flickr.test/photos/anna/sets/72157" << 2
                                                      << QStringList({"Beach & sun", "<b>Dunes</b>"}) << 2;
    // A limit of three is not met by page 1 alone, so page 2 is still read.
    QTest::newRow("three photos") << "http://www.flickr.test/photos/anna/sets/72157" << 3
                                  << QStringList({"Beach & sun", "<b>Dunes</b>", "Harbour"}) << 3;
}

void TestFlickr::setOverPages()
{
    QFETCH(QString, url);
    QFETCH(int, maxCount);
    QSignalSpy progress(&handler, &UrlHandler::progress);
    const Imported result = importFrom(handler, url, maxCount);
    QVERIFY2(result.ok, qPrintable(result.error));
    QTEST(result.titles(), "titles");
    QTEST(int(server.requests().size()), "requests");
    // The first progress signal is always (0, -1), sent before any total is known.
    QCOMPARE(progress.first(), QVariantList({0, -1}));
    // Later signals are checked only for unlimited rows, where the second is (1, 3) and the last
    // (1, 1).
    if (maxCount > 3) {
        QCOMPARE(progress.at(1), QVariantList({1, 3}));
        QCOMPARE(progress.last(), QVariantList({1, 1}));
    }
    // The cast relies on every item from this handler being a FlickrImage.
    const auto* first = static_cast<const FlickrImage*>(result.items.first().data());
    QCOMPARE(first->url(), QStringLiteral("http://www.flickr.test/photos/anna/1001/"));
    // Checks all four ids at once: "8" + "7001" + "1001" + "aaa111" gives "870011001aaa111".
    QCOMPARE(first->farmId() + first->serverId() + first->photoId() + first->secret(),
             QStringLiteral("870011001aaa111"));
    QVERIFY(first->description().isEmpty());
}

void TestFlickr::emptySetEnds()
{
    // A fresh id, 999, so the routes of set 72157 stay untouched.
    server.routeFile(QStringLiteral("www.flickr.test/photos/anna/sets/999"),
                     QStringLiteral("flickr_set.html"), "text/html");
    server.routeFile(api +
                         QStringLiteral("flickr.photosets.getPhotos&api_key=%1&photoset_id=999&media=photos&"
                                        "extras=url_o&page=1")
                             .arg(setKey),
                     QStringLiteral("flickr_empty.xml"));
    QSignalSpy progress(&handler, &UrlHandler::progress);
    const Imported result =
        importFrom(handler, QStringLiteral("http://www.flickr.test/photos/anna/sets/999"));
    // An empty set is a success with no items, not an error.
    QVERIFY(result.ok);
    QVERIFY(result.items.isEmpty());
    // Only the page and REST page 1 are fetched; an empty page ends the paging.
    QCOMPARE(server.requests().size(), 2);
    QCOMPARE(progress.last(), QVariantList({1, 1}));
}

void TestFlickr::failures_data()
{
    QTest::addColumn<QString>("url");
    QTest::addColumn<QString>("page");
    QTest::addColumn<QString>("rest");
    QTest::addColumn<QString>("message");
    // An empty page or rest column means no route is added for that step.
    QTest::newRow("not a flickr address") << "http://www.flickr.test/people/anna"
                                          << ""
                                          << ""
                                          << "Invalid url";
    QTest::newRow("no key") << "http://www.flickr.test/photos/nokey/sets/1"
                            << "flickr_nokey.html"
                            << ""
                            << "API key not found";
    QTest::newRow("no user id") << "http://www.flickr.test/photos/nouser"
                                << "flickr_nouser.html"
                                << ""
                                << "User ID not found";
    QTest::newRow("stat fail with err") << "http://www.flickr.test/photos/failing/sets/5"
                                        << "flickr_set.html"
                                        << "flickr_fail_err.xml"
                                        << "Error 100: Invalid API Key (Key has invalid format)";
    QTest::newRow("stat fail without err") << "http://www.flickr.test/photos/failing/sets/6"
                                           << "flickr_set.html"
                                           << "flickr_fail_noerr.xml"
                                           << "Unknown error";
    // No route exists for this path, so the import sees the server's not-found reply.
    QTest::newRow("page not found") << "http://www.flickr.test/photos/nobody"
                                    << ""
                                    << ""
                                    << "server replied: Not Found";
}

void TestFlickr::failures()
{
    QFETCH(QString, url);
    QFETCH(QString, page);
    QFETCH(QString, rest);
    QFETCH(QString, message);
    const QUrl address(url);
    if (!page.isEmpty())
        server.routeFile(QStringLiteral("www.flickr.test") + address.path(), page, "text/html");
    // The photoset id is the last path segment: "/photos/failing/sets/6" gives "6". The
    // two-argument arg fills %1 and %2 in one pass.
    if (!rest.isEmpty())
        server.routeFile(
            api + QStringLiteral("flickr.photosets.getPhotos&api_key=%1&photoset_id=%2&media=photos&"
                                 "extras=url_o&page=1")
                      .arg(setKey, address.path().section(QLatin1Char('/'), -1)),
            rest);
    const Imported result = importFrom(handler, url);
    QVERIFY(!result.ok);
    QVERIFY(result.hasError);
    // Only the end of the message is compared, so any prefix the handler puts before it is
    // allowed.
    QVERIFY2(result.error.endsWith(message), qPrintable(result.error));
}

void TestFlickr::singlePhoto()
{
    // The photo page reuses the set page, which supplies the key the getInfo request must carry.
    server.routeFile(QStringLiteral("www.flickr.test/photos/anna/3001"), QStringLiteral("flickr_set.html"),
                     "text/html");
    server.routeFile(api + QStringLiteral("flickr.photos.getInfo&api_key=%1&photo_id=3001").arg(setKey),
                     QStringLiteral("flickr_photo.xml"));
    const Imported result = importFrom(handler, QStringLiteral("http://www.flickr.test/photos/anna/3001"));
    QVERIFY2(result.ok, qPrintable(result.error));
    QCOMPARE(result.titles(), QStringList({"Lighthouse"}));
    QCOMPARE(result.urls(), QStringList({"http://www.flickr.test/photos/anna/3001/"}));
    // The square address comes from farm 3, server 7010 and secret abc999 in the getInfo reply.
    QCOMPARE(result.items.first()->imageUrl(QSize(75, 75)),
             QStringLiteral("http://farm3.static.flickr.test/7010/3001_abc999_s.jpg"));
}

void TestFlickr::singlePhotoFailsWithoutMessage()
{
    server.routeFile(QStringLiteral("www.flickr.test/photos/anna/3002"), QStringLiteral("flickr_set.html"),
                     "text/html");
    server.routeFile(api + QStringLiteral("flickr.photos.getInfo&api_key=%1&photo_id=3002").arg(setKey),
                     QStringLiteral("flickr_fail_noerr.xml"));
    // A failed reply without an error element fails the import silently here, while the set case
    // reports "Unknown error".
    const Imported result = importFrom(handler, QStringLiteral("http://www.flickr.test/photos/anna/3002"));
    QVERIFY(!result.ok);
    QVERIFY(!result.hasError);
    QVERIFY(result.items.isEmpty());
}

void TestFlickr::abortAddsNothing()
{
    // A stalled route keeps the connection open without answering, so this import can only end
    // through abort.
    StandInServer::Route stall;
    stall.stall = true;
    server.route(QStringLiteral("www.flickr.test/photos/slow"), stall);
    // Runs inside the import's own event loop, once the request waits for its reply.
    QTimer poll;
    // The handler is the context object, so the lambda runs in the import's event loop. It waits
    // until the server has logged the request, so the abort hits a pending reply.
    connect(&poll, &QTimer::timeout, &handler, [this] {
        if (!server.requests().isEmpty())
            handler.abort();
    });
    poll.start(5);
    const Imported result = importFrom(handler, QStringLiteral("http://www.flickr.test/photos/slow"));
    // An aborted import is neither ok nor an error, and adds no items.
    QVERIFY(!result.ok);
    QVERIFY(!result.hasError);
    QVERIFY(result.items.isEmpty());
    QVERIFY(handler.isAborted());
    // Exactly one request: nothing is retried after the abort.
    QCOMPARE(server.requests(), QStringList({"www.flickr.test/photos/slow"}));
}

void TestFlickr::thumbnailIsFetchedOnce()
{
    // The medium address without a suffix, the one chosen for 320x240 and invalid sizes.
    const QString preview = QStringLiteral("farm8.static.flickr.test/7001/1001_aaa111.jpg");
    server.route(preview, jpegBytes(400, 200), "image/jpeg");
    FlickrImage item(QStringLiteral("http://www.flickr.test/photos/anna/1001/"), QStringLiteral("8"),
                     QStringLiteral("7001"), QStringLiteral("1001"), QStringLiteral("aaa111"));
    // A 400x200 picture fitted into 100x100 keeps its aspect ratio: 100x50.
    item.loadThumbnail(QSize(100, 100));
    QCOMPARE(item.thumbnail().size(), QSize(100, 50));
    // A larger box gives the full 400x200 without scaling up. The single logged request shows that
    // the second call reuses the picture already fetched.
    item.loadThumbnail(QSize(500, 500));
    QCOMPARE(item.thumbnail().size(), QSize(400, 200));
    QCOMPARE(server.requests(), QStringList({preview}));
}

void TestFlickr::download_data()
{
    QTest::addColumn<int>("status");
    QTest::addColumn<QByteArray>("body");
    QTest::addColumn<QString>("error");
    // An empty error column means the download is expected to succeed.
    QTest::newRow("photo") << 200 << jpegBytes(64, 48) << "";
    QTest::newRow("not an image") << 200 << QByteArray("<html>gone</html>")
                                  << "Invalid data or unsupported image format";
    QTest::newRow("not found") << 404 << QByteArray("Not Found") << "server replied: Not Found";
    // A few bytes that claim a picture of 40000 by 40000 pixels (6 GB decoded).
    QByteArray bomb("BM");
    // Appends v as four bytes, lowest byte first.
    auto le32 = [&bomb](quint32 v) {
        for (int i = 0; i < 4; ++i)
            bomb.append(char((v >> (8 * i)) & 0xff));
    };
    le32(54 + 64);
    le32(0);
    le32(54);
    le32(40);
    le32(40000);
    le32(40000);
    bomb.append(char(1)).append(char(0)).append(char(32)).append(char(0));
    le32(0);
    le32(0);
    le32(2835);
    le32(2835);
    le32(0);
    le32(0);
    // Only 64 bytes of pixels follow, far fewer than the header claims.
    bomb.append(QByteArray(64, '\xff'));
    QTest::newRow("decompression bomb") << 200 << bomb << "Invalid data or unsupported image format";
}

void TestFlickr::download()
{
    QFETCH(int, status);
    QFETCH(QByteArray, body);
    QFETCH(QString, error);
    QTemporaryDir dir;
    StandInServer::Route route;
    route.status = status;
    route.reason = status == 200 ? "OK" : "Not Found";
    route.body = body;
    route.contentType = "image/jpeg";
    // Downloads fetch the Medium640 address, the one with the _z suffix.
    server.route(QStringLiteral("farm8.static.flickr.test/7001/1001_aaa111_z.jpg"), route);
    FlickrImage item(QStringLiteral("http://www.flickr.test/photos/anna/1001/"), QStringLiteral("8"),
                     QStringLiteral("7001"), QStringLiteral("1001"), QStringLiteral("aaa111"));
    QString text;
    const bool ok = item.download(QDir(dir.path()), text);
    QCOMPARE(ok, error.isEmpty());
    if (ok) {
        // The file is saved in the given folder as flickr_ followed by the photo id and ".jpg".
        QCOMPARE(item.getName(), dir.filePath(QStringLiteral("flickr_1001.jpg")));
        QCOMPARE(QImage(item.getName()).size(), QSize(64, 48));
        QCOMPARE(server.requests().size(), 1);
    } else {
        QVERIFY2(text.endsWith(error), qPrintable(text));
        QVERIFY(item.getName().isEmpty());
        // A failed fetch is tried once more before it counts.
        QCOMPARE(server.requests().size(), 2);
        // A failed download leaves no file behind in the folder.
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList());
    }
}

void TestFlickr::projectRoundTrip()
{
    QTemporaryDir dir;
    server.route(QStringLiteral("farm8.static.flickr.test/7001/1001_aaa111_z.jpg"), jpegBytes(64, 48),
                 "image/jpeg");
    // Shared pointers, because the gallery's image list holds items that way.
    auto item = QSharedPointer<FlickrImage>::create(
        QStringLiteral("http://www.flickr.test/photos/anna/1001/"), QStringLiteral("8"),
        QStringLiteral("7001"), QStringLiteral("1001"), QStringLiteral("aaa111"));
    item->setTitle(QStringLiteral("Beach"));
    QString error;
    QVERIFY(item->download(QDir(dir.path()), error));
    // Never downloaded, so it checks that an item without a file also survives saving and loading.
    auto untouched = QSharedPointer<FlickrImage>::create(
        QStringLiteral("http://www.flickr.test/photos/anna/1002/"), QStringLiteral("8"),
        QStringLiteral("7002"), QStringLiteral("1002"), QStringLiteral("bbb222"));
    Gallery gallery;
    gallery.reset();
    gallery.images()->insert(item);
    gallery.images()->insert(untouched);
    const QString project = dir.filePath(QStringLiteral("remote.qvg"));
    QVERIFY(gallery.save(project));

    Gallery reopened;
    QVERIFY(reopened.load(project));
    // Items come back in insertion order, which is why first and last are compared with item and
    // untouched.
    const auto items = reopened.images()->allItems();
    QCOMPARE(items.size(), 2);
    // dynamic_cast checks that loading rebuilt a FlickrImage, not just a generic item.
    const auto* loaded = dynamic_cast<FlickrImage*>(items.first().data());
    QVERIFY(loaded);
    QCOMPARE(loaded->url(), item->url());
    QCOMPARE(loaded->title(), QStringLiteral("Beach"));
    // An invalid size gives the medium address, which proves the farm, server, photo id and secret
    // were restored.
    QCOMPARE(loaded->imageUrl(QSize()), item->imageUrl(QSize()));
    QCOMPARE(loaded->getName(), item->getName());
    QVERIFY(items.last()->getName().isEmpty());
}

// The test class is declared in this file, so its moc output is included after the main macro.
QTEST_GUILESS_MAIN(TestFlickr)
#include "tst_flickr.moc"
