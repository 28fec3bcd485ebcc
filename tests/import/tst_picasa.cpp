/*
 * Tests for PicasaHosting and PicasaImage, run against a StandInServer that serves XML feed
 * fixtures. initTestCase routes the user, album, tag and photo feeds once, and init clears the
 * request log before each test. parseUrl is checked directly against a table of URLs. The import
 * tests run the shared handler through importFrom and check item counts, titles, preview paths,
 * requests and the progress signal. The remaining tests cover loading a thumbnail from the full
 * photo, download success and failure, and a preview image that is saved in a project and reused
 * without a new request.
 */
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include "gallery.h"
#include "imagelistmodel.h"
#include "importfixture.h"
#include "picasahosting.h"
#include "picasaimage.h"
#include "standinserver.h"
#include "urlhandlers.h"

class TestPicasa : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void parseUrl_data();
    void parseUrl();
    void album_data();
    void album();
    void tagSearch();
    void singlePhoto();
    void failures_data();
    void failures();
    void thumbnailFromFullPhotoWhenNoPreview();
    void download_data();
    void download();
    void previewsTravelInTheProject();

private:
    StandInServer server;
    QTemporaryDir home;
    PicasaHosting handler;
};

void TestPicasa::initTestCase()
{
    QVERIFY(server.start());
    useStandInServices(server, home.path());
    registerUrlHandlers();
    // An album import by name asks for this user feed first and then for the album feed by id
    // (albumid/222). album() pins the order of these two requests.
    server.routeFile(QStringLiteral("api.picasa.test/data/feed/api/user/bob"),
                     QStringLiteral("picasa_user.xml"));
    server.routeFile(QStringLiteral("api.picasa.test/data/feed/api/user/bob/albumid/222"),
                     QStringLiteral("picasa_album.xml"));
    // The quoted tag reaches the server percent-encoded, together with kind=photo.
    server.routeFile(QStringLiteral("api.picasa.test/data/feed/api/user/bob?kind=photo&tag=%22red%20sea%22"),
                     QStringLiteral("picasa_tag.xml"));
    server.routeFile(QStringLiteral("api.picasa.test/data/feed/api/user/bob/photoid/5467"),
                     QStringLiteral("picasa_photo.xml"));
}

void TestPicasa::init()
{
    server.clearRequests();
}

void TestPicasa::parseUrl_data()
{
    QTest::addColumn<QString>("url");
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("user");
    QTest::addColumn<QString>("album");
    QTest::addColumn<QString>("third");
    // Kind 2 is an album, given as user and album name. An empty fragment or a trailing slash
    // gives the same result.
    QTest::newRow("album") << "http://picasaweb.picasa.test/bob/SummerTrip" << 2 << "bob"
                           << "SummerTrip"
                           << "";
    QTest::newRow("album, empty fragment") << "http://picasaweb.picasa.test/bob/SummerTrip#" << 2 << "bob"
                                           << "SummerTrip"
                                           << "";
    QTest::newRow("trailing slash") << "http://picasaweb.picasa.test/bob/SummerTrip/" << 2 << "bob"
                                    << "SummerTrip"
                                    << "";
    // A numeric fragment makes the URL a single photo (kind 1), and the id goes into third. The
    // "slideshow" fragment in the next row is rejected.
    QTest::newRow("photo") << "http://picasaweb.picasa.test/bob/SummerTrip#5467" << 1 << "bob"
                           << "SummerTrip"
                           << "5467";
    QTest::newRow("other fragment") << "http://picasaweb.picasa.test/bob/SummerTrip#slideshow" << 0 << ""
                                    << ""
                                    << "";
    QTest::newRow("user only") << "http://picasaweb.picasa.test/bob" << 0 << ""
                               << ""
                               << "";
    QTest::newRow("three parts") << "http://picasaweb.picasa.test/bob/a/b" << 0 << ""
                                 << ""
                                 << "";
    QTest::newRow("other host") << "http://photos.example.test/bob/SummerTrip" << 0 << ""
                                << ""
                                << "";
    // Kind 3 is a tag search. The user comes from uname, and third gets the decoded tags, quotes
    // included.
    QTest::newRow("tag search") << "http://picasaweb.picasa.test/lh/view?uname=bob&psc=G&tags=%22red%20sea%22"
                                << 3 << "bob"
                                << ""
                                << "\"red sea\"";
    // The same query items in a different order (psc before uname) are rejected, so the parser
    // depends on their order.
    QTest::newRow("search, items out of order")
        << "http://picasaweb.picasa.test/lh/view?psc=G&uname=bob&tags=sea" << 0 << ""
        << ""
        << "";
}

void TestPicasa::parseUrl()
{
    QFETCH(QString, url);
    QString user, album, third;
    const int kind = PicasaHosting::parseUrl(QUrl(url), user, album, third);
    QTEST(kind, "kind");
    // validUrl must agree with parseUrl on every row. The outputs are compared only when the URL
    // is accepted.
    QCOMPARE(handler.validUrl(QUrl(url)), kind != 0);
    if (kind != 0) {
        QTEST(user, "user");
        QTEST(album, "album");
        QTEST(third, "third");
    }
}

void TestPicasa::album_data()
{
    QTest::addColumn<int>("maxCount");
    QTest::addColumn<int>("count");
    // The second entry has no content: it adds nothing and does not count.
    QTest::newRow("all") << 2147483647 << 9;
    // A limit of 3 gives exactly 3 items, because the entry without content is skipped before
    // counting.
    QTest::newRow("three") << 3 << 3;
    QTest::newRow("one") << 1 << 1;
}

void TestPicasa::album()
{
    QFETCH(int, maxCount);
    // QSignalSpy records the arguments of each progress emission, for the checks at the end.
    QSignalSpy progress(&handler, &UrlHandler::progress);
    const Imported result =
        importFrom(handler, QStringLiteral("http://picasaweb.picasa.test/bob/SummerTrip"), maxCount);
    QVERIFY2(result.ok, qPrintable(result.error));
    QTEST(int(result.items.size()), "count");
    // The second title is "Photo 3" because the second entry adds nothing. qMin cuts the expected
    // list to one title when maxCount is 1.
    QCOMPARE(result.titles().mid(0, 2), QStringList({"Photo 1", "Photo 3"}).mid(0, qMin(2, maxCount)));
    const auto* first = static_cast<const PicasaImage*>(result.items.first().data());
    QCOMPARE(first->url(), QStringLiteral("http://photos.picasa.test/full/p1.jpg"));
    // For these remote photos, path() returns the same string as url(), and bareName is the last
    // part of that URL.
    QCOMPARE(first->path(), first->url());
    QCOMPARE(first->bareName(), QStringLiteral("p1.jpg"));
    // Not a local file: nothing for the export to read before the download.
    QVERIFY(first->getName().isEmpty());
    // The widest preview over 100 pixels; the first of two equally wide ones.
    QCOMPARE(first->thumbPath(), QStringLiteral("http://photos.picasa.test/t288/p1.jpg"));
    // items.at(1) exists only when more than one item was allowed.
    if (maxCount > 1) {
        // Only previews of 100 pixels or less: none is kept.
        QVERIFY(static_cast<const PicasaImage*>(result.items.at(1).data())->thumbPath().isEmpty());
    }
    // Even with maxCount 1, both feeds are fetched, and nothing more.
    QCOMPARE(server.requests(), QStringList({"api.picasa.test/data/feed/api/user/bob",
                                             "api.picasa.test/data/feed/api/user/bob/albumid/222"}));
    // The first and last progress arguments are the same for every row, whatever the limit.
    QCOMPARE(progress.first(), QVariantList({0, -1}));
    QCOMPARE(progress.last(), QVariantList({1, 1}));
}

void TestPicasa::tagSearch()
{
    const Imported result = importFrom(
        handler, QStringLiteral("http://picasaweb.picasa.test/lh/view?uname=bob&psc=G&tags=%22red%20sea%22"));
    QVERIFY2(result.ok, qPrintable(result.error));
    QCOMPARE(result.titles(), QStringList({"Tagged one", "Tagged two"}));
}

void TestPicasa::singlePhoto()
{
    const Imported result =
        importFrom(handler, QStringLiteral("http://picasaweb.picasa.test/bob/SummerTrip#5467"));
    QVERIFY2(result.ok, qPrintable(result.error));
    QCOMPARE(result.titles(), QStringList({"A single photo"}));
    QCOMPARE(result.urls(), QStringList({"http://photos.picasa.test/full/single.jpg"}));
    // A single photo gets its preview from the photo feed, the same way an album entry does.
    QCOMPARE(static_cast<const PicasaImage*>(result.items.first().data())->thumbPath(),
             QStringLiteral("http://photos.picasa.test/t288/single.jpg"));
}

void TestPicasa::failures_data()
{
    QTest::addColumn<QString>("url");
    QTest::addColumn<QString>("message");
    // A user without an album parses to kind 0, which gives the "Invalid url" error.
    QTest::newRow("invalid") << "http://picasaweb.picasa.test/bob"
                             << "Invalid url";
    // The album id is not found: the request with an empty id fails like any other.
    QTest::newRow("unknown album") << "http://picasaweb.picasa.test/bob/NoSuchAlbum"
                                   << "server replied: Not Found";
}

void TestPicasa::failures()
{
    QFETCH(QString, url);
    QFETCH(QString, message);
    const Imported result = importFrom(handler, url);
    QVERIFY(!result.ok);
    QVERIFY(result.hasError);
    QVERIFY2(result.error.endsWith(message), qPrintable(result.error));
    // A failed import adds no items at all, not even those read before the error.
    QVERIFY(result.items.isEmpty());
}

void TestPicasa::thumbnailFromFullPhotoWhenNoPreview()
{
    // The item is built without a preview path, so loadThumbnail fetches the full photo. 300x150
    // fitted into 100x100 gives 100x50.
    server.route(QStringLiteral("photos.picasa.test/full/p3.jpg"), jpegBytes(300, 150), "image/jpeg");
    PicasaImage item(QStringLiteral("http://photos.picasa.test/full/p3.jpg"));
    item.loadThumbnail(QSize(100, 100));
    QCOMPARE(item.thumbnail().size(), QSize(100, 50));
    QCOMPARE(server.requests(), QStringList({"photos.picasa.test/full/p3.jpg"}));
    // Cannot be rotated.
    item.setRotate(Rotate::normalized(90));
    // The rotation set just above is not kept, and degrees() stays 0.
    QCOMPARE(item.rotate().degrees(), 0);
}

void TestPicasa::download_data()
{
    QTest::addColumn<int>("status");
    QTest::addColumn<QByteArray>("body");
    QTest::addColumn<QString>("error");
    // An empty error column means the download must succeed. Otherwise the expected message is the
    // tail of the error text.
    QTest::newRow("photo") << 200 << jpegBytes(40, 30) << "";
    QTest::newRow("not an image") << 200 << QByteArray("nothing")
                                  << "Invalid data or unsupported image format";
    QTest::newRow("not found") << 404 << QByteArray("Not Found") << "server replied: Not Found";
}

void TestPicasa::download()
{
    QFETCH(int, status);
    QFETCH(QByteArray, body);
    QFETCH(QString, error);
    QTemporaryDir dir;
    StandInServer::Route route;
    route.status = status;
    // The reason phrase is what ends the error text, as "server replied: Not Found".
    route.reason = status == 200 ? "OK" : "Not Found";
    route.body = body;
    server.route(QStringLiteral("photos.picasa.test/full/p1.jpg"), route);
    PicasaImage item(QStringLiteral("http://photos.picasa.test/full/p1.jpg"));
    QString text;
    const bool ok = item.download(QDir(dir.path()), text);
    QCOMPARE(ok, error.isEmpty());
    if (ok) {
        // The name's hash is Qt 4's string hash of "p1.jpg": the same in every run.
        QCOMPARE(item.getName(),
                 dir.filePath(QStringLiteral("ps_%1_p1.jpg").arg(RemoteImage::stableHash("p1.jpg"))));
        // A fixed number, so a change to stableHash fails here too, and not only in the name
        // comparison above, which calls the same function.
        QCOMPARE(RemoteImage::stableHash(QStringLiteral("p1.jpg")), 120869223u);
        QVERIFY(QFile::exists(item.getName()));
    } else {
        QVERIFY2(text.endsWith(error), qPrintable(text));
        // The bare remote name stays; no file is left behind.
        QCOMPARE(item.bareName(), QStringLiteral("p1.jpg"));
        // After a failure getName stays empty and the folder has no files, so no partial file is
        // left.
        QVERIFY(item.getName().isEmpty());
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList());
    }
}

void TestPicasa::previewsTravelInTheProject()
{
    QTemporaryDir dir;
    // The 288-pixel preview is routed. Loading a 96x96 thumbnail from it must cost exactly one
    // request.
    server.route(QStringLiteral("photos.picasa.test/t288/p1.jpg"), jpegBytes(288, 192), "image/jpeg");
    auto item = QSharedPointer<PicasaImage>::create(QStringLiteral("http://photos.picasa.test/full/p1.jpg"),
                                                    QStringLiteral("http://photos.picasa.test/t288/p1.jpg"));
    item->setTitle(QStringLiteral("Photo 1"));
    item->loadThumbnail(QSize(96, 96));
    QCOMPARE(server.requests().size(), 1);
    Gallery gallery;
    gallery.reset();
    gallery.images()->insert(item);
    const QString project = dir.filePath(QStringLiteral("picasa.qvg"));
    QVERIFY(gallery.save(project));

    // The log is cleared before reopening, so the empty list at the end shows that the reopened
    // item made no request.
    server.clearRequests();
    Gallery reopened;
    QVERIFY(reopened.load(project));
    QCOMPARE(reopened.images()->allItems().size(), 1);
    auto* loaded = dynamic_cast<PicasaImage*>(reopened.images()->allItems().first().data());
    QVERIFY(loaded);
    QCOMPARE(loaded->title(), QStringLiteral("Photo 1"));
    // The preview path comes back from the project file unchanged.
    QCOMPARE(loaded->thumbPath(), item->thumbPath());
    QCOMPARE(loaded->bareName(), QStringLiteral("p1.jpg"));
    loaded->loadThumbnail(QSize(96, 96));
    // 288x192 fitted into 96x96 is scaled by one third, giving 96x64. It is built without a
    // request, from data stored in the project.
    QCOMPARE(loaded->thumbnail().size(), QSize(96, 64));
    QCOMPARE(server.requests(), QStringList());
}

QTEST_GUILESS_MAIN(TestPicasa)
#include "tst_picasa.moc"
