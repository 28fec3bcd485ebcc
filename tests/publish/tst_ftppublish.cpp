/*
 * Tests publishing a gallery over FTP and over explicit-TLS FTP to FtpTestServer instances, both
 * through GalleryExport and through the command-line publisher run as a child process.
 * initTestCase builds a gallery of four pictures, publishes it once to a local folder and keeps
 * the SHA-256 of every file as localTree, the reference each FTP publish must match byte for byte.
 * All tests share the gallery and both servers; each one changes the publish settings before it
 * runs and uses the servers' command logs (logMark, commandsSince) to check what reached them.
 * TrustStore entries for the secure server are set or forgotten at the start of a test and
 * forgotten at its end, so the certificate tests don't depend on their order.
 */
#include <QCryptographicHash>
#include <QDirIterator>
#include <QImage>
#include <QProcess>
#include <QSignalSpy>
#include <QSslCertificate>
#include <QTemporaryDir>
#include <QTest>

#include "appinfo.h"
#include "crypt.h"
#include "ftptestserver.h"
#include "gallery.h"
#include "galleryexport.h"
#include "truststore.h"

namespace {

// Maps each file under root, in every subfolder, to the SHA-256 of its bytes, keyed by its path
// relative to root. Files that can't be opened are left out, and a missing root gives an empty
// map, so equal maps mean the same names with the same contents.
QMap<QString, QByteArray> tree(const QString& root)
{
    QMap<QString, QByteArray> files;
    QDirIterator it(root, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        QFile f(path);
        if (f.open(QIODevice::ReadOnly))
            files.insert(QDir(root).relativeFilePath(path),
                         QCryptographicHash::hash(f.readAll(), QCryptographicHash::Sha256));
    }
    return files;
}

// Publishes once and waits for the exporter thread. Returns true only if the export completed
// without failing; the error text is copied out either way.
bool runExport(Gallery& gallery, QString* error)
{
    GalleryExport exporter;
    exporter.setTemplatePath(QStringLiteral(TESRA_TEST_DATA "/resources/templates/"));
    // Made before publish() so the finished signal can't be emitted before anything listens for
    // it.
    QSignalSpy finished(&exporter, &QThread::finished);
    exporter.publish(&gallery);
    finished.wait(120000);
    // Blocks until the thread has really ended, even if the spy's two-minute wait ran out.
    exporter.wait();
    *error = exporter.errorText();
    return exporter.completed() && !exporter.failed();
}

} // namespace

class TestFtpPublish : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void sameFilesAsLocalFolder();
    void wrongPasswordFails();
    void refusedBeforeUploading_data();
    void refusedBeforeUploading();
    void commandLinePublishesByFtp();
    void commandLinePasswordFromEnvironment_data();
    void commandLinePasswordFromEnvironment();
    void ftpsAfterTrustingTheCertificate();
    void commandLineOverFtps_data();
    void commandLineOverFtps();

private:
    // The gallery as a project file publishing to the secure server, its password enciphered.
    QString saveSecureProject(const QString& folder, const QString& dir);
    // Runs the publisher binary and returns its standard output then its standard error; the exit
    // code is -1 if it doesn't finish within two minutes.
    QStringList runCommandLine(const QStringList& arguments, int* exitCode);

    // Plain FTP server.
    FtpTestServer server;
    // Explicit-TLS server with a self-signed certificate.
    FtpTestServer secureServer;
    // Raw SHA-256 digest of the secure server's certificate, read from its file, to compare with
    // what the publisher reports.
    QByteArray secureFingerprint;
    // Relative path to SHA-256 for the local publish, the reference for every FTP publish.
    QMap<QString, QByteArray> localTree;
    // Holds the picture files for the whole run, since the gallery's LocalImage items refer to
    // them by path.
    QTemporaryDir pictures;
    Gallery gallery;
};

void TestFtpPublish::initTestCase()
{
    setApplicationIdentity();
    QVERIFY2(server.start(), qPrintable(server.errorString()));
    gallery.reset();
    // Four 900 by 600 pictures whose hues step by 80, so every file differs from the others.
    for (int i = 0; i < 4; ++i) {
        const QString path = pictures.filePath(QStringLiteral("Photo %1.jpg").arg(i));
        QImage img(900, 600, QImage::Format_RGB32);
        img.fill(QColor::fromHsv(i * 80, 180, 220));
        QVERIFY(img.save(path));
        auto item = QSharedPointer<ImageItem>(new LocalImage(path));
        item->setTitle(QStringLiteral("Picture %1").arg(i));
        gallery.images()->insert(item);
    }
    // What every publish by FTP must equal, byte for byte.
    QTemporaryDir local;
    gallery.settings()->setProperty(QStringLiteral("PublishType"), QStringLiteral("file"));
    gallery.settings()->setProperty(QStringLiteral("PublishPath"), local.path());
    QString error;
    QVERIFY2(runExport(gallery, &error), qPrintable(error));
    localTree = tree(local.path());
    QVERIFY(localTree.contains(QStringLiteral("index.html")));

    QVERIFY2(secureServer.start(FtpTestServer::ExplicitTls), qPrintable(secureServer.errorString()));
    const QList<QSslCertificate> certificate = QSslCertificate::fromPath(secureServer.certificatePath());
    QCOMPARE(certificate.size(), 1);
    // Taken from the certificate file, apart from any client code, so a wrong fingerprint from the
    // publisher would show.
    secureFingerprint = certificate.first().digest(QCryptographicHash::Sha256);
}

void TestFtpPublish::sameFilesAsLocalFolder()
{
    QString error;

    // As the properties dialog stores it: the password enciphered inside the address.
    QUrl stored = server.url();
    stored.setPassword(encrypt(FtpTestServer::password()));
    gallery.settings()->setProperty(QStringLiteral("PublishType"), QStringLiteral("ftp"));
    gallery.settings()->setProperty(QStringLiteral("FtpServer"), stored.toString());
    // A relative path with a space; the files must land under the server's root at that path.
    gallery.settings()->setProperty(QStringLiteral("PublishPath"), QStringLiteral("public html/gallery"));
    QVERIFY2(runExport(gallery, &error), qPrintable(error));

    const QMap<QString, QByteArray> published = tree(server.root() + QStringLiteral("/public html/gallery"));
    // Keys are compared first, so a mismatch shows which file names differ before any content
    // check.
    QCOMPARE(published.keys(), localTree.keys());
    QCOMPARE(published, localTree);
    // One connection and one login for the whole gallery.
    QCOMPARE(server.commandsSince(0, {QStringLiteral("USER")}).size(), 1);
}

void TestFtpPublish::wrongPasswordFails()
{
    QUrl stored = server.url();
    stored.setPassword(encrypt(QStringLiteral("not the password")));
    gallery.settings()->setProperty(QStringLiteral("PublishType"), QStringLiteral("ftp"));
    gallery.settings()->setProperty(QStringLiteral("FtpServer"), stored.toString());
    gallery.settings()->setProperty(QStringLiteral("PublishPath"), QStringLiteral("/other"));
    QString error;
    QVERIFY(!runExport(gallery, &error));
    // 530 is the FTP reply for a failed login; the server's reply must reach the error text.
    QVERIFY2(error.contains(QLatin1String("530")), qPrintable(error));
    // The error text must not contain the plain password.
    QVERIFY(!error.contains(QLatin1String("not the password")));
    // A failed login must create no folder.
    QVERIFY(!QFile::exists(server.root() + QStringLiteral("/other")));
}

void TestFtpPublish::refusedBeforeUploading_data()
{
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("value");
    QTest::addColumn<QString>("error");
    // An index page name with "../.." would be written above the publish path.
    QTest::newRow("page above the publish path") << "PublishIndex"
                                                 << "../../index.html"
                                                 << "The file \"../../index.html\" would be written outside";
    // "secret" stands for the path of the file the test writes, so the logo points at a file that
    // is no picture.
    QTest::newRow("logo that is no picture") << "LogoFilePath"
                                             << "secret"
                                             << "The logo ";
}

void TestFtpPublish::refusedBeforeUploading()
{
    QFETCH(QString, key);
    QFETCH(QString, value);
    QFETCH(QString, error);
    QTemporaryDir dir;
    // A text file that is no image.
    const QString secret = dir.filePath(QStringLiteral("shadow"));
    QFile f(secret);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write("root:$6$salt$hash:19000:0:99999:7:::\n");
    f.close();
    Gallery hostile;
    hostile.reset();
    // One picture from the shared gallery, so the shared gallery's own settings stay untouched.
    hostile.images()->insert(gallery.images()->allItems().first());
    QUrl stored = server.url();
    stored.setPassword(encrypt(FtpTestServer::password()));
    hostile.settings()->setProperty(QStringLiteral("PublishType"), QStringLiteral("ftp"));
    hostile.settings()->setProperty(QStringLiteral("FtpServer"), stored.toString());
    hostile.settings()->setProperty(QStringLiteral("PublishPath"), QStringLiteral("site/gallery"));
    hostile.scriptSettings()->setProperty(QStringLiteral("LogoFile"), QStringLiteral("engine/logo.png"));
    // The logo is bad in every row, so the first row also shows that the page path is refused
    // before the logo is checked.
    hostile.settings()->setProperty(QStringLiteral("LogoFilePath"), secret);
    hostile.settings()->setProperty(key, value == QLatin1String("secret") ? secret : value);
    // Snapshot and log mark taken just before the run, so anything the export sends or writes
    // shows up against them.
    const QMap<QString, QByteArray> before = tree(server.root());
    const int mark = server.logMark();
    QString text;
    QVERIFY(!runExport(hostile, &text));
    QVERIFY2(text.startsWith(error), qPrintable(text));
    // Refusal must come before any folder is made or file stored.
    QCOMPARE(server.commandsSince(mark, {QStringLiteral("STOR"), QStringLiteral("MKD")}), QStringList());
    QCOMPARE(tree(server.root()), before);
}

void TestFtpPublish::commandLinePublishesByFtp()
{
    QTemporaryDir dir;
    QUrl stored = server.url();
    stored.setPassword(encrypt(FtpTestServer::password()));
    gallery.settings()->setProperty(QStringLiteral("PublishType"), QStringLiteral("ftp"));
    gallery.settings()->setProperty(QStringLiteral("FtpServer"), stored.toString());
    gallery.settings()->setProperty(QStringLiteral("PublishPath"), QStringLiteral("/cli"));
    const QString project = dir.filePath(QStringLiteral("ftp.qvg"));
    // The saved project carries the enciphered password inside the FtpServer address for the
    // binary to read.
    QVERIFY(gallery.save(project));

    QProcess process;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // Points the binary at the test templates and resources.
    env.insert(QStringLiteral("TESRA_RESOURCES"), QStringLiteral(TESRA_TEST_DATA "/resources"));
    process.setProcessEnvironment(env);
    process.start(QStringLiteral(TESRA_PUBLISH_BIN), {project});
    QVERIFY(process.waitForFinished(120000));
    QVERIFY2(process.exitCode() == 0, process.readAllStandardError().constData());
    QVERIFY(QFile::exists(server.root() + QStringLiteral("/cli/index.html")));
    // The fourth picture, "Photo 3.jpg", is published under the name photo_3.jpg.
    QVERIFY(QFile::exists(server.root() + QStringLiteral("/cli/data/images1/photo_3.jpg")));
}

void TestFtpPublish::commandLinePasswordFromEnvironment_data()
{
    QTest::addColumn<QString>("inProject");
    QTest::addColumn<QString>("inEnvironment");
    QTest::addColumn<bool>("published");
    // The first row has no password in the project and the right one in the environment; the
    // second has the right one in the project and a wrong one in the environment, so it fails only
    // if the environment takes precedence.
    QTest::newRow("project without a password") << QString() << FtpTestServer::password() << true;
    QTest::newRow("environment before the project")
        << FtpTestServer::password() << "not the password" << false;
}

void TestFtpPublish::commandLinePasswordFromEnvironment()
{
    QFETCH(QString, inProject);
    QFETCH(QString, inEnvironment);
    QFETCH(bool, published);
    QTemporaryDir dir;
    QUrl stored = server.url();
    // An empty project password leaves the address without any password.
    stored.setPassword(inProject.isEmpty() ? QString() : encrypt(inProject));
    gallery.settings()->setProperty(QStringLiteral("PublishType"), QStringLiteral("ftp"));
    gallery.settings()->setProperty(QStringLiteral("FtpServer"), stored.toString());
    // One folder per row, e.g. "/env-project-without-a-password", so the rows can't see each
    // other's files.
    const QString folder =
        QStringLiteral("/env-%1").arg(QTest::currentDataTag()).replace(QLatin1Char(' '), QLatin1Char('-'));
    gallery.settings()->setProperty(QStringLiteral("PublishPath"), folder);
    const QString project = dir.filePath(QStringLiteral("ftp.qvg"));
    QVERIFY(gallery.save(project));

    QProcess process;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("TESRA_RESOURCES"), QStringLiteral(TESRA_TEST_DATA "/resources"));
    env.insert(QStringLiteral("TESRA_FTP_PASSWORD"), inEnvironment);
    // No keyring: the user's own must never answer a test.
    env.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"), QStringLiteral("unix:path=/nonexistent"));
    process.setProcessEnvironment(env);
    process.start(QStringLiteral(TESRA_PUBLISH_BIN), {project});
    QVERIFY(process.waitForFinished(120000));
    const QByteArray errors = process.readAllStandardError();
    // A failed publish exits with 1.
    QCOMPARE(process.exitCode(), published ? 0 : 1);
    QCOMPARE(QFile::exists(server.root() + folder + QStringLiteral("/index.html")), published);
    // Standard error must never contain the password given in the environment.
    QVERIFY(!errors.contains(inEnvironment.toUtf8()));
    if (!published)
        QVERIFY2(errors.contains("530"), errors.constData());
}

// The ftpes scheme in the stored address selects explicit TLS while PublishType stays "ftp".
// Returns an empty string if saving fails.
QString TestFtpPublish::saveSecureProject(const QString& folder, const QString& dir)
{
    QUrl stored = secureServer.url();
    stored.setScheme(QStringLiteral("ftpes"));
    stored.setPassword(encrypt(FtpTestServer::password()));
    gallery.settings()->setProperty(QStringLiteral("PublishType"), QStringLiteral("ftp"));
    gallery.settings()->setProperty(QStringLiteral("FtpServer"), stored.toString());
    gallery.settings()->setProperty(QStringLiteral("PublishPath"), folder);
    const QString project = QDir(dir).filePath(QStringLiteral("secure.qvg"));
    return gallery.save(project) ? project : QString();
}

QStringList TestFtpPublish::runCommandLine(const QStringList& arguments, int* exitCode)
{
    QProcess process;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("TESRA_RESOURCES"), QStringLiteral(TESRA_TEST_DATA "/resources"));
    process.setProcessEnvironment(env);
    process.start(QStringLiteral(TESRA_PUBLISH_BIN), arguments);
    *exitCode = process.waitForFinished(120000) ? process.exitCode() : -1;
    return {QString::fromUtf8(process.readAllStandardOutput()),
            QString::fromUtf8(process.readAllStandardError())};
}

void TestFtpPublish::ftpsAfterTrustingTheCertificate()
{
    TrustStore trust;
    // Starts with no stored trust for this server, whatever an earlier run left behind.
    trust.forget(PeerIdentity::Kind::Certificate, QStringLiteral("127.0.0.1"), secureServer.port());
    QTemporaryDir dir;
    QVERIFY(!saveSecureProject(QStringLiteral("secure/gallery"), dir.path()).isEmpty());

    // Refused: the certificate is self-signed and nobody trusted it yet.
    const int mark = secureServer.logMark();
    GalleryExport exporter;
    exporter.setTemplatePath(QStringLiteral(TESRA_TEST_DATA "/resources/templates/"));
    QSignalSpy finished(&exporter, &QThread::finished);
    exporter.publish(&gallery);
    QVERIFY(finished.wait(120000));
    exporter.wait();
    QVERIFY(exporter.failed());
    QVERIFY2(exporter.errorText().contains(QLatin1String("is not trusted")),
             qPrintable(exporter.errorText()));
    // The identity the exporter refused, for the caller to show or trust.
    std::optional<PeerIdentity> peer = exporter.untrustedPeer();
    QVERIFY(peer);
    QCOMPARE(peer->host, QStringLiteral("127.0.0.1"));
    QCOMPARE(peer->port, secureServer.port());
    QCOMPARE(peer->sha256, secureFingerprint);
    // Nothing was trusted for this server before, so the certificate is new rather than changed.
    QVERIFY(!peer->changed);
    // The refusal comes during the TLS handshake, before any login or upload.
    QCOMPARE(secureServer.commandsSince(mark, {QStringLiteral("USER"), QStringLiteral("STOR")}),
             QStringList());

    // Trusted as the window does it: the next run publishes the same files as a local folder gets.
    trust.trust(peer->kind, peer->host, peer->port, peer->sha256);
    QString error;
    QVERIFY2(runExport(gallery, &error), qPrintable(error));
    QCOMPARE(tree(secureServer.root() + QStringLiteral("/secure/gallery")), localTree);
    // Every upload went over a protected data connection.
    QVERIFY(secureServer.commandsSince(mark, {QStringLiteral("PROT")}).contains(QStringLiteral("PROT P")));

    // Another certificate trusted before for this server: refused, and said to have changed.
    trust.trust(peer->kind, peer->host, peer->port,
                QCryptographicHash::hash("old", QCryptographicHash::Sha256));
    // The same exporter and spy are reused; the spy's wait() waits for the next finished signal.
    exporter.publish(&gallery);
    QVERIFY(finished.wait(120000));
    exporter.wait();
    QVERIFY(exporter.failed());
    peer = exporter.untrustedPeer();
    QVERIFY(peer);
    QVERIFY(peer->changed);
    QCOMPARE(peer->sha256, secureFingerprint);
    // Leaves no trust behind for the later tests.
    trust.forget(peer->kind, peer->host, peer->port);
}

void TestFtpPublish::commandLineOverFtps_data()
{
    QTest::addColumn<QString>("trustArgument"); // "server": the server's fingerprint; "none": no --trust
    QTest::addColumn<bool>("stored");
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<QString>("stderrHas");
    // "@" in stderrHas is replaced by the server's fingerprint text before comparing. "bare"
    // passes the fingerprint as hex without colons, "other" the fingerprint of other data, and any
    // other value is passed to --trust as it is.
    QTest::newRow("nothing trusted: stops and prints the fingerprint") << "none" << false << 1 << "--trust @";
    QTest::newRow("--trust with colons") << "server" << false << 0 << "";
    QTest::newRow("--trust as bare hex") << "bare" << false << 0 << "";
    QTest::newRow("trusted in the window") << "none" << true << 0 << "";
    QTest::newRow("--trust of another certificate") << "other" << false << 1 << "SHA-256 fingerprint: @";
    // "12:34" is too short for a SHA-256 fingerprint and ends with exit code 2, unlike the 1 of a
    // refused server.
    QTest::newRow("--trust that is no fingerprint") << "12:34" << false << 2 << "--trust takes a SHA-256";
}

void TestFtpPublish::commandLineOverFtps()
{
    QFETCH(QString, trustArgument);
    QFETCH(bool, stored);
    QFETCH(int, exitCode);
    QFETCH(QString, stderrHas);
    TrustStore trust;
    if (stored)
        trust.trust(PeerIdentity::Kind::Certificate, QStringLiteral("127.0.0.1"), secureServer.port(),
                    secureFingerprint);
    else
        trust.forget(PeerIdentity::Kind::Certificate, QStringLiteral("127.0.0.1"), secureServer.port());
    QTemporaryDir dir;
    // Counts runs across all rows, giving each row its own folder (/cli-secure/1, /cli-secure/2,
    // ...), so a failed row can check that its folder was never made.
    static int runs = 0;
    const QString folder = QStringLiteral("/cli-secure/%1").arg(++runs);
    const QString project = saveSecureProject(folder, dir.path());
    QVERIFY(!project.isEmpty());
    QStringList arguments{project};
    if (trustArgument == QLatin1String("server"))
        arguments << QStringLiteral("--trust") << fingerprintText(secureFingerprint);
    else if (trustArgument == QLatin1String("bare"))
        arguments << QStringLiteral("--trust") << QString::fromLatin1(secureFingerprint.toHex());
    else if (trustArgument == QLatin1String("other"))
        arguments << QStringLiteral("--trust")
                  << fingerprintText(QCryptographicHash::hash("other", QCryptographicHash::Sha256));
    else if (trustArgument != QLatin1String("none"))
        arguments << QStringLiteral("--trust") << trustArgument;

    int code = 0;
    const QStringList output = runCommandLine(arguments, &code);
    QVERIFY2(code == exitCode, qPrintable(output.join(QLatin1Char('\n'))));
    stderrHas.replace(QLatin1Char('@'), fingerprintText(secureFingerprint));
    // Index 1 is standard error; an empty stderrHas matches any output.
    QVERIFY2(output.at(1).contains(stderrHas), qPrintable(output.at(1)));
    if (exitCode == 0)
        QCOMPARE(tree(secureServer.root() + folder), localTree);
    else
        QVERIFY(!QFile::exists(secureServer.root() + folder));
    trust.forget(PeerIdentity::Kind::Certificate, QStringLiteral("127.0.0.1"), secureServer.port());
}

QTEST_MAIN(TestFtpPublish)
#include "tst_ftppublish.moc"
