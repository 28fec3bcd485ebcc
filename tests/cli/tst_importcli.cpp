/*
 * Drives the tesra-import and tesra-publish programs as child processes against a local
 * StandInServer, which initTestCase starts and fills with sample albums and two extra routes. The
 * tests check the exit codes and messages for bad arguments (2), failed imports (1) and an
 * interrupt (130). They also check that a failed import leaves an existing project byte for byte
 * as it was and creates none, and that repeated imports skip photos already present. Publishing
 * must download every photo and stop on a failed download unless told to skip it. All tests share
 * one server, and some change its routes.
 */
#include <QCryptographicHash>
#include <QDir>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <csignal>

#include "standinserver.h"

namespace {

// Outcome of one child process; exitCode stays -1 if the process timed out or did not exit
// normally.
struct Run
{
    int exitCode = -1;
    QString out;
    QString err;
};

// Points TESRA_RESOURCES at the test data for the child, waits up to two minutes, and only then
// reads all output at once. A timeout returns exitCode -1 with empty output.
Run run(const QString& program, const QStringList& args)
{
    QProcess p;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("TESRA_RESOURCES"), QStringLiteral(TESRA_TEST_DATA "/resources"));
    p.setProcessEnvironment(env);
    p.start(program, args);
    Run r;
    if (!p.waitForFinished(120000))
        return r;
    // A crash counts as -1, so it can never match an expected exit code.
    r.exitCode = p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
    r.out = QString::fromUtf8(p.readAllStandardOutput());
    r.err = QString::fromUtf8(p.readAllStandardError());
    return r;
}

Run runImport(const QStringList& args)
{
    return run(QStringLiteral(TESRA_IMPORT_BIN), args);
}

Run runPublish(const QStringList& args)
{
    return run(QStringLiteral(TESRA_PUBLISH_BIN), args);
}

// SHA-256 of a whole file, used to prove a project is unchanged; a missing or unreadable file
// yields an empty array.
QByteArray digest(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return QByteArray();
    return QCryptographicHash::hash(file.readAll(), QCryptographicHash::Sha256);
}

} // namespace

// tesra-import, then tesra-publish with its download step, against the stand-in services.
class TestImportCli : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void badUsage_data();
    void badUsage();
    void failedImportLeavesProject_data();
    void failedImportLeavesProject();
    void importThenPublish();
    void failedDownloadStopsPublishing();
    void interruptedImport();

private:
    // Started once in initTestCase and shared by every test, so a route added in one test is still
    // there in later ones.
    StandInServer server;
    QTemporaryDir home;
};

void TestImportCli::initTestCase()
{
    QVERIFY(server.start());
    useStandInServices(server, home.path());
    serveSampleAlbums(server);
    // Extra routes for two failure rows in failedImportLeavesProject: an album that yields no
    // photos, and a set page whose service call fails.
    server.routeFile(QStringLiteral("s12.photobucket.test/albums/x1/empty/?albumview=slideshow"),
                     QStringLiteral("photobucket_noshow.html"), "text/html");
    server.routeFile(QStringLiteral("www.flickr.test/photos/nokey/sets/1"),
                     QStringLiteral("flickr_nokey.html"), "text/html");
}

void TestImportCli::badUsage_data()
{
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<QString>("message");
    QTest::newRow("no arguments") << QStringList() << "usage: tesra-import PROJECT.qvg URL [--max N]";
    QTest::newRow("no url") << QStringList({"p.qvg"}) << "usage:";
    // Zero and non-numbers are both rejected with the same message.
    QTest::newRow("max zero") << QStringList({"p.qvg", "http://www.flickr.test/photos/anna", "--max", "0"})
                              << "--max needs a positive number";
    QTest::newRow("max not a number")
        << QStringList({"p.qvg", "http://www.flickr.test/photos/anna", "--max", "x"})
        << "--max needs a positive number";
    QTest::newRow("project is a folder")
        << QStringList({"FOLDER", "http://www.flickr.test/photos/anna"}) << "Cannot read the project";
    QTest::newRow("project not xml") << QStringList({"BROKEN", "http://www.flickr.test/photos/anna"})
                                     << "Cannot read the project";
}

void TestImportCli::badUsage()
{
    QFETCH(QStringList, args);
    QFETCH(QString, message);
    QTemporaryDir dir;
    QFile broken(dir.filePath(QStringLiteral("broken.qvg")));
    QVERIFY(broken.open(QIODevice::WriteOnly));
    // An unterminated XML project for the BROKEN row.
    broken.write("<LumenFrame><Gallery version=\"2.5\"><Images><Image>");
    broken.close();
    // The words FOLDER, BROKEN and p.qvg in the rows become real paths in this run's temporary
    // folder, which does not exist yet when the data is built.
    for (QString& arg : args) {
        if (arg == QLatin1String("FOLDER"))
            arg = dir.path();
        else if (arg == QLatin1String("BROKEN"))
            arg = broken.fileName();
        else if (arg == QLatin1String("p.qvg"))
            arg = dir.filePath(arg);
    }
    // Cleared so the check below sees only this run's requests.
    server.clearRequests();
    const Run r = runImport(args);
    QCOMPARE(r.exitCode, 2);
    QVERIFY2(r.err.contains(message), qPrintable(r.err));
    // Bad arguments are rejected before any request is made and before any project file is
    // written.
    QVERIFY(server.requests().isEmpty());
    QVERIFY(!QFile::exists(dir.filePath(QStringLiteral("p.qvg"))));
}

void TestImportCli::failedImportLeavesProject_data()
{
    QTest::addColumn<QString>("url");
    QTest::addColumn<QString>("message");
    QTest::newRow("not supported") << "http://www.example.test/album"
                                   << "Not supported URL\n";
    QTest::newRow("service failure") << "http://www.flickr.test/photos/nokey/sets/1"
                                     << "API key not found\n";
    QTest::newRow("album without photos")
        << "http://s12.photobucket.test/albums/x1/empty/"
        << "Nothing could be imported from http://s12.photobucket.test/albums/x1/empty/\n";
}

void TestImportCli::failedImportLeavesProject()
{
    QFETCH(QString, url);
    QFETCH(QString, message);
    QTemporaryDir dir;
    const QString project = dir.filePath(QStringLiteral("p.qvg"));
    // Seeds the project with one photo, so there is existing content for the failing import to
    // leave alone.
    QCOMPARE(runImport({project, QStringLiteral("http://picasaweb.picasa.test/bob/SummerTrip"), "--max", "1"})
                 .exitCode,
             0);
    const QByteArray before = digest(project);
    const Run r = runImport({project, url});
    QCOMPARE(r.exitCode, 1);
    // Each failure ends stderr with its one-line message.
    QVERIFY2(r.err.endsWith(message), qPrintable(r.err));
    QCOMPARE(digest(project), before);
    // Nothing at all for a project that did not exist.
    const QString fresh = dir.filePath(QStringLiteral("fresh.qvg"));
    // The same failure on a project that did not exist must not create the file.
    QCOMPARE(runImport({fresh, url}).exitCode, 1);
    QVERIFY(!QFile::exists(fresh));
}

void TestImportCli::importThenPublish()
{
    QTemporaryDir dir;
    const QString project = dir.filePath(QStringLiteral("online.qvg"));
    // The URL has no scheme and is still accepted. Each photo prints its title, a tab and its page
    // URL, with & and tags printed as they are.
    Run r = runImport({project, QStringLiteral("www.flickr.test/photos/anna/sets/72157")});
    QCOMPARE(r.exitCode, 0);
    QCOMPARE(r.out, QStringLiteral("Beach & sun\thttp://www.flickr.test/photos/anna/1001/\n"
                                   "<b>Dunes</b>\thttp://www.flickr.test/photos/anna/1002/\n"
                                   "Harbour\thttp://www.flickr.test/photos/anna/1003/\n"
                                   "Added 3 photos (0 already in the gallery)\n"));
    r = runImport({project, QStringLiteral("http://picasaweb.picasa.test/bob/SummerTrip"), "--max", "2"});
    QCOMPARE(r.exitCode, 0);
    QVERIFY2(r.out.endsWith(QStringLiteral("Added 2 photos (0 already in the gallery)\n")),
             qPrintable(r.out));
    r = runImport({project, QStringLiteral("http://s12.photobucket.test/albums/x1/kate/")});
    QCOMPARE(r.exitCode, 0);
    QVERIFY2(r.out.endsWith(QStringLiteral("Added 5 photos (0 already in the gallery)\n")),
             qPrintable(r.out));
    // With --max 3 the same album yields only three photos, all imported by the previous step, so
    // none are added.
    r = runImport({project, QStringLiteral("http://s12.photobucket.test/albums/x1/kate/"), "--max", "3"});
    QCOMPARE(r.exitCode, 0);
    QCOMPARE(r.out, QStringLiteral("Added 0 photos (3 already in the gallery)\n"));

    const QByteArray before = digest(project);
    const QString site = dir.filePath(QStringLiteral("site"));
    r = runPublish({project, QStringLiteral("--out"), site});
    QVERIFY2(r.exitCode == 0, qPrintable(r.err));
    // 3 + 2 + 5 = 10 photos came from the three imports that added any, and each becomes one file
    // in data/images1.
    QVERIFY2(r.out.contains(QStringLiteral("Downloading 10 photos")), qPrintable(r.out));
    QVERIFY(QFile::exists(site + QStringLiteral("/index.html")));
    QDir images(site + QStringLiteral("/data/images1"));
    QCOMPARE(images.entryList(QDir::Files).size(), 10);
    // The project itself is not rewritten.
    QCOMPARE(digest(project), before);
}

void TestImportCli::failedDownloadStopsPublishing()
{
    QTemporaryDir dir;
    const QString project = dir.filePath(QStringLiteral("p.qvg"));
    QCOMPARE(runImport({project, QStringLiteral("http://picasaweb.picasa.test/bob/SummerTrip"), "--max", "3"})
                 .exitCode,
             0);
    // Makes the third photo's download fail; with three photos imported, the --skip-failed run
    // below publishes the other two.
    server.routeStatus(QStringLiteral("photos.picasa.test/full/p3.jpg"), 404, "Not Found");
    const QString site = dir.filePath(QStringLiteral("site"));
    Run r = runPublish({project, QStringLiteral("--out"), site});
    QCOMPARE(r.exitCode, 1);
    QVERIFY2(r.err.contains(QStringLiteral("Cannot download http://photos.picasa.test/full/p3.jpg: ")),
             qPrintable(r.err));
    // Without --skip-failed, no site index is written.
    QVERIFY(!QFile::exists(site + QStringLiteral("/index.html")));

    r = runPublish({project, QStringLiteral("--out"), site, QStringLiteral("--skip-failed")});
    QCOMPARE(r.exitCode, 0);
    QVERIFY2(r.err.contains(QStringLiteral("Skipped http://photos.picasa.test/full/p3.jpg: ")),
             qPrintable(r.err));
    QCOMPARE(QDir(site + QStringLiteral("/data/images1")).entryList(QDir::Files).size(), 2);
    // Serves an image at that path again, so later tests on the shared server can download it.
    server.route(QStringLiteral("photos.picasa.test/full/p3.jpg"), jpegBytes(800, 600), "image/jpeg");
}

void TestImportCli::interruptedImport()
{
    QTemporaryDir dir;
    // A route that never answers keeps the import waiting on its first request.
    StandInServer::Route stall;
    stall.stall = true;
    server.route(QStringLiteral("www.flickr.test/photos/slow"), stall);
    server.clearRequests();
    const QString project = dir.filePath(QStringLiteral("p.qvg"));
    QProcess p;
    p.start(QStringLiteral(TESRA_IMPORT_BIN),
            {project, QStringLiteral("http://www.flickr.test/photos/slow")});
    QVERIFY(p.waitForStarted());
    // Waits until the request has arrived, so the signal lands mid-import rather than during
    // start-up.
    QTRY_VERIFY(!server.requests().isEmpty());
    ::kill(pid_t(p.processId()), SIGINT);
    QVERIFY(p.waitForFinished(30000));
    // An interrupted import exits with 130 (128 plus SIGINT's 2) and leaves no project file
    // behind.
    QCOMPARE(p.exitCode(), 130);
    QVERIFY(!QFile::exists(project));
}

QTEST_GUILESS_MAIN(TestImportCli)
#include "tst_importcli.moc"
