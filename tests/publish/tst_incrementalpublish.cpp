/*
 * Checks that GalleryExport republishes incrementally without drift. A first full run writes the
 * site and a manifest. The test then changes the gallery, a source picture, a published file or
 * the manifest. A second run must leave the target with exactly the file hashes that a full
 * publish into an empty folder produces. Targets are either a local folder or the FtpTestServer,
 * and on FTP the server's STOR log is checked against the run's counters. Further tests cover
 * FtpFileManager's size-limited reads, listing and removal; PublishManifest dropping unsafe
 * entries; and recovery after the server hangs up mid-upload.
 */
#include <QCryptographicHash>
#include <QDateTime>
#include <QDirIterator>
#include <QImage>
#include <QPainter>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include "appinfo.h"
#include "crypt.h"
#include "ftpfilemanager.h"
#include "ftptestserver.h"
#include "gallery.h"
#include "galleryexport.h"
#include "publishmanifest.h"

// Republishing writes only what changed; these tests hold it to the one promise that matters: after
// any change, the target is byte for byte what a full publish of the gallery would make.
namespace {

// The path is relative to the published root. tree() skips it, so site comparisons cover only the
// published content, and the manifest is checked separately.
const QString manifestName = QStringLiteral("engine/publish1.json");

// Returns each file's path relative to root, mapped to its SHA-256, searching all subfolders. A
// file that cannot be opened is left out, so it shows up as a missing key. QMap keeps the keys
// sorted, so comparing two trees does not depend on the order of the walk.
QMap<QString, QByteArray> tree(const QString& root)
{
    QMap<QString, QByteArray> files;
    QDirIterator it(root, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        const QString relative = QDir(root).relativeFilePath(path);
        if (relative == manifestName)
            continue;
        QFile f(path);
        if (f.open(QIODevice::ReadOnly))
            files.insert(relative, QCryptographicHash::hash(f.readAll(), QCryptographicHash::Sha256));
    }
    return files;
}

// Makes a fixed image for each seed: background hue (seed*70)%360, ellipse hue (seed*130)%360, and
// ellipse centre x 100+seed*50. For example, seed 9 gives hues 270 and 90 and x 550. Different
// seeds give different bytes, so saving another seed over a source changes its hash.
QImage picture(int seed, int width = 900, int height = 600)
{
    QImage img(width, height, QImage::Format_RGB32);
    img.fill(QColor::fromHsv((seed * 70) % 360, 180, 220));
    QPainter p(&img);
    p.setBrush(QColor::fromHsv((seed * 130) % 360, 200, 120));
    p.drawEllipse(QPoint(100 + seed * 50, 200), 80, 60);
    return img;
}

// Copies the exporter's counters after a run; ok is true only if the run completed and did not
// fail.
struct RunResult
{
    bool ok = false;
    QString error;
    int written = 0;
    int pictures = 0;
    int removed = 0;
};

// GalleryExport runs as a QThread. The helper waits up to 120 s for finished, then calls wait() so
// the thread has ended before its counters are read. full forces a complete rewrite; prune removes
// published files the gallery no longer has.
RunResult runExport(Gallery& gallery, bool full = false, bool prune = false)
{
    GalleryExport exporter;
    exporter.setTemplatePath(QStringLiteral(TESRA_TEST_DATA "/resources/templates/"));
    exporter.setFullRun(full);
    exporter.setPruneRemoved(prune);
    QSignalSpy finished(&exporter, &QThread::finished);
    exporter.publish(&gallery);
    finished.wait(120000);
    exporter.wait();
    RunResult r;
    r.ok = exporter.completed() && !exporter.failed();
    r.error = exporter.errorText();
    r.written = exporter.filesWritten();
    r.pictures = exporter.picturesWritten();
    r.removed = exporter.filesRemoved();
    return r;
}

// Gives an empty array if the file cannot be opened, which looks the same as an empty file.
QByteArray readAll(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Truncates any existing file and returns true only if every byte was written.
bool writeAll(const QString& path, const QByteArray& data)
{
    QFile f(path);
    return f.open(QIODevice::WriteOnly | QIODevice::Truncate) && f.write(data) == data.size();
}

} // namespace

class TestIncrementalPublish : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void serverFilesReadListedRemoved();
    void manifestKeepsOnlySafeEntries_data();
    void manifestKeepsOnlySafeEntries();
    void republishMatchesFullRun_data();
    void republishMatchesFullRun();
    void interruptedFtpRunThenCorrectSite_data();
    void interruptedFtpRunThenCorrectSite();

private:
    // A gallery of four pictures whose files live in folder (the test changes them).
    void makeGallery(Gallery& gallery, const QString& folder);
    // For FTP, stores the test server URL with its password passed through encrypt() as FtpServer;
    // otherwise selects a file target. PublishPath is the folder on the server or the local
    // directory.
    void target(Gallery& gallery, bool ftp, const QString& where);

    // One server for the whole run; each test and row publishes into its own folder under root().
    FtpTestServer server;
};

void TestIncrementalPublish::initTestCase()
{
    setApplicationIdentity();
    QVERIFY2(server.start(), qPrintable(server.errorString()));
}

void TestIncrementalPublish::makeGallery(Gallery& gallery, const QString& folder)
{
    // reset() empties the gallery, which then gets "Photo 0.jpg" to "Photo 3.jpg" titled "Picture
    // 0" to "Picture 3".
    gallery.reset();
    for (int i = 0; i < 4; ++i) {
        const QString path = QDir(folder).filePath(QStringLiteral("Photo %1.jpg").arg(i));
        QVERIFY(picture(i).save(path));
        auto item = QSharedPointer<ImageItem>(new LocalImage(path));
        item->setTitle(QStringLiteral("Picture %1").arg(i));
        gallery.images()->insert(item);
    }
}

void TestIncrementalPublish::target(Gallery& gallery, bool ftp, const QString& where)
{
    if (ftp) {
        QUrl stored = server.url();
        stored.setPassword(encrypt(FtpTestServer::password()));
        gallery.settings()->setProperty(QStringLiteral("PublishType"), QStringLiteral("ftp"));
        gallery.settings()->setProperty(QStringLiteral("FtpServer"), stored.toString());
    } else {
        gallery.settings()->setProperty(QStringLiteral("PublishType"), QStringLiteral("file"));
    }
    gallery.settings()->setProperty(QStringLiteral("PublishPath"), where);
}

void TestIncrementalPublish::serverFilesReadListedRemoved()
{
    QVERIFY(QDir(server.root()).mkpath(QStringLiteral("readback")));
    const QByteArray content(3000, 'x');
    QVERIFY(writeAll(server.root() + QStringLiteral("/readback/a.json"), content));
    FtpFileManager target(server.url());
    QByteArray data;
    QString error;
    // A limit equal to the file size (3000) is allowed.
    QVERIFY2(target.getFile(QStringLiteral("/readback/a.json"), &data, 3000, &error), qPrintable(error));
    QCOMPARE(data, content);
    // A server cannot make the run hold more than it asked for.
    QVERIFY(!target.getFile(QStringLiteral("/readback/a.json"), &data, 2999, &error));
    QVERIFY2(error.contains(QLatin1String("larger than 2999 bytes")), qPrintable(error));
    QVERIFY(data.isEmpty());
    // A missing file fails with the server's 550 reply in the error text.
    QVERIFY(!target.getFile(QStringLiteral("/readback/none.json"), &data, 3000, &error));
    QVERIFY2(error.contains(QLatin1String("550")), qPrintable(error));

    QMap<QString, qint64> sizes;
    QVERIFY2(target.listFiles(QStringLiteral("/readback"), &sizes, &error), qPrintable(error));
    QCOMPARE(sizes, (QMap<QString, qint64>{{QStringLiteral("a.json"), 3000}}));
    // A folder that is not there holds nothing.
    QVERIFY2(target.listFiles(QStringLiteral("/readback/none"), &sizes, &error), qPrintable(error));
    QVERIFY(sizes.isEmpty());

    QVERIFY2(target.removeFile(QStringLiteral("/readback/a.json"), &error), qPrintable(error));
    QVERIFY(!QFile::exists(server.root() + QStringLiteral("/readback/a.json")));
    // The connection dropped after the oversized download is made again when needed.
    QVERIFY2(target.putfile(QStringLiteral("/readback/b.json"), content), qPrintable(target.errorString()));
}

void TestIncrementalPublish::manifestKeepsOnlySafeEntries_data()
{
    // Each row gives raw manifest bytes, whether parse() succeeds, and which entry paths survive,
    // in the order entries() returns them.
    QTest::addColumn<QByteArray>("json");
    QTest::addColumn<bool>("parses");
    QTest::addColumn<QStringList>("paths");
    // 64 characters, the length of a hex SHA-256, so only the paths decide which entries in these
    // rows are kept.
    const QByteArray sha(64, 'a');
    auto manifest = [&sha](const QStringList& paths) {
        QByteArray files;
        for (const QString& path : paths)
            files += (files.isEmpty() ? "" : ",") + QByteArray("{\"path\":\"") + path.toUtf8() +
                     "\",\"size\":1,\"sha256\":\"" + sha + "\"}";
        return "{\"format\":\"tesra-publish-manifest\",\"version\":1,\"files\":[" + files + "]}";
    };
    // The expected list is in sorted order, not the order written, so "data/..." comes before
    // "index.html".
    QTest::newRow("plain") << manifest({"index.html", "data/images1/a.jpg"}) << true
                           << QStringList{"data/images1/a.jpg", "index.html"};
    // Any path that leaves the root through ".." is dropped, while a good entry in the same file
    // is kept.
    QTest::newRow("leaving the root") << manifest({"../x.jpg", "data/../../x.jpg", "data/images1/b.jpg"})
                                      << true << QStringList{"data/images1/b.jpg"};
    // Absolute paths, doubled slashes, "./" and backslashes are each dropped, yet the manifest
    // still parses.
    QTest::newRow("absolute and unclean")
        << manifest({"/etc/passwd", "data//a.jpg", "./a.jpg", "a\\\\b.jpg"}) << true << QStringList{};
    // A malformed digest drops its entry without failing the parse.
    QTest::newRow("bad digest") << QByteArray(
                                       "{\"format\":\"tesra-publish-manifest\",\"version\":1,\"files\":["
                                       "{\"path\":\"a.jpg\",\"size\":1,\"sha256\":\"zz\"}]}")
                                << true << QStringList{};
    // The whole manifest is rejected when truncated to 60 bytes, when the format is wrong, or when
    // it is one byte over maxBytes.
    QTest::newRow("cut short") << manifest({"index.html"}).left(60) << false << QStringList{};
    QTest::newRow("other format") << QByteArray("{\"format\":\"x\",\"version\":1,\"files\":[]}") << false
                                  << QStringList{};
    QTest::newRow("too large") << QByteArray(PublishManifest::maxBytes + 1, ' ') << false << QStringList{};
}

void TestIncrementalPublish::manifestKeepsOnlySafeEntries()
{
    QFETCH(QByteArray, json);
    QFETCH(bool, parses);
    QFETCH(QStringList, paths);
    PublishManifest manifest;
    QCOMPARE(manifest.parse(json), parses);
    QStringList kept;
    for (const ManifestEntry& entry : manifest.entries())
        kept << entry.path;
    QCOMPARE(kept, paths);
    // What is written reads back as it was.
    PublishManifest again;
    // Round trip: even an empty manifest left by a failed parse must serialise, parse again and
    // serialise to the same bytes.
    QVERIFY(again.parse(manifest.toJson()));
    QCOMPARE(again.toJson(), manifest.toJson());
}

void TestIncrementalPublish::republishMatchesFullRun_data()
{
    QTest::addColumn<bool>("ftp");
    QTest::addColumn<QString>("change");
    QTest::addColumn<bool>("prune");
    // For example, "size" rewrites all 4 pictures. "remove" writes none and, without prune, leaves
    // photo_3.jpg behind as an extra file.
    QTest::addColumn<int>("pictures");      // written by the second run
    QTest::addColumn<QStringList>("extra"); // files the target keeps that a fresh full run does not make
    for (const bool ftp : {false, true}) {
        const char* where = ftp ? "ftp" : "local";
        // Tags read "local, …" or "ftp, …"; the test turns them into folder names.
        auto row = [&](const char* name) -> QTestData& { return QTest::addRow("%s, %s", where, name); };
        row("unchanged") << ftp << "none" << false << 0 << QStringList();
        row("caption changed") << ftp << "caption" << false << 0 << QStringList();
        row("picture replaced") << ftp << "replace" << false << 1 << QStringList();
        row("picture touched, same bytes") << ftp << "touch" << false << 0 << QStringList();
        row("picture removed") << ftp << "remove" << false << 0 << QStringList{"data/images1/photo_3.jpg"};
        row("picture removed, pruned") << ftp << "remove" << true << 0 << QStringList();
        row("gallery size changed") << ftp << "size" << false << 4 << QStringList();
        row("picture turned") << ftp << "rotate" << false << 1 << QStringList();
        row("manifest damaged") << ftp << "damage" << false << 4 << QStringList();
        row("manifest missing") << ftp << "delete-manifest" << false << 4 << QStringList();
        row("manifest names files outside") << ftp << "hostile" << true << 0 << QStringList();
        row("published picture deleted") << ftp << "delete-output" << false << 1 << QStringList();
        // A server is asked for names and sizes only; in a folder the content is compared too.
        if (!ftp)
            row("published picture altered") << ftp << "alter-output" << false << 1 << QStringList();
    }
}

void TestIncrementalPublish::republishMatchesFullRun()
{
    QFETCH(bool, ftp);
    QFETCH(QString, change);
    QFETCH(bool, prune);
    QFETCH(int, pictures);
    QFETCH(QStringList, extra);

    QTemporaryDir sources;
    QTemporaryDir local;
    Gallery gallery;
    makeGallery(gallery, sources.path());
    // Each run of non-word characters becomes "-", e.g. "ftp, picture removed, pruned" becomes
    // /incr/ftp-picture-removed-pruned.
    const QString ftpPath =
        QStringLiteral("/incr/%1")
            .arg(QString::fromLatin1(QTest::currentDataTag())
                     .replace(QRegularExpression(QStringLiteral("\\W+")), QStringLiteral("-")));
    // The local site sits one level down, so that a file beside it is still inside the test's folder.
    const QString root = ftp ? server.root() + ftpPath : local.filePath(QStringLiteral("site"));
    target(gallery, ftp, ftp ? ftpPath : root);

    RunResult first = runExport(gallery);
    QVERIFY2(first.ok, qPrintable(first.error));
    // The first run publishes all 4 pictures, giving a known starting point for every change.
    QCOMPARE(first.pictures, 4);
    QVERIFY(QFile::exists(root + QLatin1Char('/') + manifestName));

    // Beside the site: files the hostile manifest names, which a prune must leave alone.
    const QString outside = QFileInfo(root).dir().filePath(QStringLiteral("outside.txt"));
    // Sits inside the site but was never published; the hostile manifest names it as stale.
    const QString unrelated = root + QStringLiteral("/data/unrelated.txt");
    const auto items = gallery.images()->allItems();
    if (change == QLatin1String("caption")) {
        items.at(1)->setTitle(QStringLiteral("A new caption"));
    } else if (change == QLatin1String("replace")) {
        // getName() is the source file, so saving seed 9 over it changes that picture's bytes.
        QVERIFY(picture(9).save(items.at(2)->getName()));
    } else if (change == QLatin1String("touch")) {
        // Same bytes, but the file's time moves a minute ahead. The row expects nothing to be
        // written, so a newer time alone must not cause a rewrite.
        const QByteArray bytes = readAll(items.at(2)->getName());
        QTest::qWait(20);
        QVERIFY(writeAll(items.at(2)->getName(), bytes));
        QFile(items.at(2)->getName())
            .setFileTime(QDateTime::currentDateTime().addSecs(60), QFileDevice::FileModificationTime);
    } else if (change == QLatin1String("remove")) {
        // Drops the fourth item; its published photo_3.jpg stays on the target unless prune is
        // set.
        gallery.images()->removeRows(3, 1);
    } else if (change == QLatin1String("size")) {
        // New output dimensions change every scaled picture, so all 4 are written again.
        gallery.scriptSettings()->setProperty(QStringLiteral("ImageWidth"), 320);
        gallery.scriptSettings()->setProperty(QStringLiteral("ImageHeight"), 200);
    } else if (change == QLatin1String("rotate")) {
        // Rotating one item changes only its published picture, so one is written.
        Rotate turned = items.at(0)->rotate();
        turned.rotateCW(1);
        items.at(0)->setRotate(turned);
    } else if (change == QLatin1String("damage")) {
        const QByteArray bytes = readAll(root + QLatin1Char('/') + manifestName);
        // Half a manifest no longer parses and is treated like a missing one, so all 4 pictures
        // are written. The corrupted photo_1 shows the run does not trust files listed in the old
        // manifest.
        QVERIFY(writeAll(root + QLatin1Char('/') + manifestName, bytes.left(bytes.size() / 2)));
        // And a picture that no longer matches what the manifest said about it.
        QVERIFY(writeAll(root + QStringLiteral("/data/images1/photo_1.jpg"), "not a picture"));
    } else if (change == QLatin1String("delete-manifest")) {
        QVERIFY(QFile::remove(root + QLatin1Char('/') + manifestName));
        QVERIFY(writeAll(root + QStringLiteral("/data/images1/photo_1.jpg"), "not a picture"));
    } else if (change == QLatin1String("hostile")) {
        QVERIFY(writeAll(outside, "keep"));
        QVERIFY(writeAll(unrelated, "keep"));
        QByteArray bytes = readAll(root + QLatin1Char('/') + manifestName);
        const QByteArray sha(64, 'b');
        // Adds two stale entries at the start of the files array: one outside the root and one in
        // data that was never published. The pattern matches how the written manifest formats the
        // key. With prune set, both files must survive.
        bytes.replace("\"files\": [",
                      "\"files\": [{\"path\": \"../outside.txt\", \"size\": 4, \"sha256\": \"" + sha +
                          "\", \"stale\": true}, {\"path\": \"data/unrelated.txt\", "
                          "\"size\": 4, \"sha256\": \"" +
                          sha + "\", \"stale\": true},");
        QVERIFY(writeAll(root + QLatin1Char('/') + manifestName, bytes));
    } else if (change == QLatin1String("delete-output")) {
        // A deleted output is written again, so one picture goes out.
        QVERIFY(QFile::remove(root + QStringLiteral("/data/images1/photo_1.jpg")));
    } else if (change == QLatin1String("alter-output")) {
        QByteArray bytes = readAll(root + QStringLiteral("/data/images1/photo_1.jpg"));
        // Flips one byte in the middle with XOR 0x55; the size stays the same, so only a content
        // check notices the change.
        bytes[bytes.size() / 2] = char(bytes.at(bytes.size() / 2) ^ 0x55);
        QVERIFY(writeAll(root + QStringLiteral("/data/images1/photo_1.jpg"), bytes));
    }

    const int mark = server.logMark();
    const RunResult second = runExport(gallery, false, prune);
    QVERIFY2(second.ok, qPrintable(second.error));
    QCOMPARE(second.pictures, pictures);
    // An unchanged gallery, or a source rewritten with the same bytes, writes no file at all, not
    // even pages.
    if (change == QLatin1String("none") || change == QLatin1String("touch")) {
        QCOMPARE(second.written, 0);
    }
    if (ftp) {
        // What the server saw agrees with what the run counted.
        const QStringList stores = server.commandsSince(mark, {QStringLiteral("STOR")});
        // Every STOR into the picture folder counts, so the server's log and the run's picture
        // counter must agree.
        QCOMPARE(stores.filter(QStringLiteral("/data/images1/")).size(), pictures);
        if (change == QLatin1String("none"))
            QCOMPARE(stores, QStringList());
    }
    // Only a pruned removal deletes a file; the hostile row, though pruned, must delete nothing.
    QCOMPARE(second.removed, prune && change == QLatin1String("remove") ? 1 : 0);
    if (change == QLatin1String("hostile")) {
        QCOMPARE(readAll(outside), QByteArray("keep"));
        QCOMPARE(readAll(unrelated), QByteArray("keep"));
        // The file would be an extra in the tree comparison, so it is removed; outside.txt lies
        // beside root, so tree(root) never sees it.
        QVERIFY(QFile::remove(unrelated));
    }

    // The same gallery published whole into an empty folder.
    QTemporaryDir fresh;
    Gallery reference;
    reference.reset();
    for (const auto& item : gallery.images()->allItems())
        reference.images()->insert(item);
    // The reference shares the gallery's settings, so target() below changes the gallery too; its
    // publish type and path are saved and restored around the full run.
    reference.shareSettings(gallery);
    const QString savedType = gallery.settings()->value(QStringLiteral("PublishType")).toString();
    const QString savedPath = gallery.settings()->value(QStringLiteral("PublishPath")).toString();
    target(reference, false, fresh.path());
    const RunResult full = runExport(reference, true);
    gallery.settings()->setProperty(QStringLiteral("PublishType"), savedType);
    gallery.settings()->setProperty(QStringLiteral("PublishPath"), savedPath);
    QVERIFY2(full.ok, qPrintable(full.error));

    QMap<QString, QByteArray> published = tree(root);
    for (const QString& file : extra)
        QVERIFY2(published.remove(file) == 1, qPrintable(file));
    const QMap<QString, QByteArray> expected = tree(fresh.path());
    // Keys are compared first so that a mismatch names the missing or surplus files before the
    // hash maps are compared.
    QCOMPARE(published.keys(), expected.keys());
    QCOMPARE(published, expected);

    // A third run finds nothing to do: the manifest the second one left is true.
    const RunResult third = runExport(gallery, false, prune);
    QVERIFY2(third.ok, qPrintable(third.error));
    QCOMPARE(third.written, 0);
}

// The server hangs up on the upload of this file: a picture, the configuration, or the manifest
// itself.
void TestIncrementalPublish::interruptedFtpRunThenCorrectSite_data()
{
    QTest::addColumn<QString>("dropAt");
    QTest::newRow("at a picture") << "photo_2.jpg";
    QTest::newRow("at the configuration") << "tesraXML1.xml";
    QTest::newRow("at the manifest") << "publish1.json";
}

void TestIncrementalPublish::interruptedFtpRunThenCorrectSite()
{
    QFETCH(QString, dropAt);
    QTemporaryDir sources;
    Gallery gallery;
    makeGallery(gallery, sources.path());
    const QString ftpPath = QStringLiteral("/interrupted/%1").arg(dropAt);
    target(gallery, true, ftpPath);
    const QString root = server.root() + ftpPath;
    RunResult first = runExport(gallery);
    QVERIFY2(first.ok, qPrintable(first.error));

    // Two pictures and a caption change; the server hangs up part of the way through.
    const auto items = gallery.images()->allItems();
    QVERIFY(picture(11).save(items.at(1)->getName()));
    QVERIFY(picture(12).save(items.at(2)->getName()));
    items.at(3)->setTitle(QStringLiteral("Changed"));
    // The next STOR for dropAt is cut off, so the second run must fail part of the way through.
    QVERIFY(server.dropNextStore(dropAt));
    const RunResult broken = runExport(gallery);
    QVERIFY(!broken.ok);
    QVERIFY(!broken.error.isEmpty());

    // Whatever manifest the server holds now vouches only for files that are as it says.
    PublishManifest left;
    // A manifest that does not parse vouches for nothing, so there is nothing to check.
    if (left.parse(readAll(root + QLatin1Char('/') + manifestName))) {
        for (const ManifestEntry& entry : left.entries()) {
            // Stale entries make no claim about the file's content, so they may differ.
            if (entry.stale)
                continue;
            const QByteArray bytes = readAll(root + QLatin1Char('/') + entry.path);
            // entry.sha256 holds hex text, so the file's hash is hex-encoded before the
            // comparison.
            QCOMPARE(QCryptographicHash::hash(bytes, QCryptographicHash::Sha256).toHex(), entry.sha256);
        }
    }

    // A plain incremental run, not a full one, must repair whatever the broken run left behind.
    const RunResult again = runExport(gallery);
    QVERIFY2(again.ok, qPrintable(again.error));
    QTemporaryDir fresh;
    Gallery reference;
    reference.reset();
    // items holds the changed pictures and caption, so the reference publishes the same state as
    // the gallery.
    for (const auto& item : items)
        reference.images()->insert(item);
    reference.shareSettings(gallery);
    target(reference, false, fresh.path());
    const RunResult full = runExport(reference, true);
    // target() on the reference rewrote the shared settings, so the gallery's FTP target is set
    // again.
    target(gallery, true, ftpPath);
    QVERIFY2(full.ok, qPrintable(full.error));
    QCOMPARE(tree(root), tree(fresh.path()));
}

QTEST_MAIN(TestIncrementalPublish)
#include "tst_incrementalpublish.moc"
