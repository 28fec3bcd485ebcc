/*
 * Tests publishing a gallery over SFTP against one SshTestServer that initTestCase starts for the
 * whole run. initTestCase first exports a three-picture gallery to a local folder and keeps its
 * tree of relative paths and SHA-256 digests in localTree, the reference that every successful
 * SFTP publish must equal. Each test sets the host key's trust through TrustStore and points the
 * shared gallery at the server with target(). It then publishes either in-process through
 * GalleryExport or through the separate publish program, and checks the exit status, the error
 * text, the server's log and the files in its home. Each test forgets its trust entry at the end
 * so the next one starts without it.
 */
#include <QCryptographicHash>
#include <QDir>
#include <QDirIterator>
#include <QImage>
#include <QProcess>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include "appinfo.h"
#include "crypt.h"
#include "gallery.h"
#include "galleryexport.h"
#include "sftpfilemanager.h"
#include "sshtestserver.h"
#include "truststore.h"

namespace {

// Maps every file under root, hidden ones and subfolders included, to its SHA-256 digest, keyed by
// its path relative to root. Two trees are equal only when the same names hold the same bytes; a
// file that fails to open is left out.
QMap<QString, QByteArray> tree(const QString& root)
{
    QMap<QString, QByteArray> files;
    QDirIterator it(root, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        QFile f(path);
        if (f.open(QIODevice::ReadOnly))
            files.insert(QDir(root).relativeFilePath(path),
                         QCryptographicHash::hash(f.readAll(), QCryptographicHash::Sha256));
    }
    return files;
}

// Publishes once with the test templates. The spy waits up to two minutes for the exporter thread
// to finish, and wait() then joins it, so errorText, completed and failed are read only after the
// thread has stopped. error receives the text whether or not the run succeeded.
bool runExport(Gallery& gallery, QString* error)
{
    GalleryExport exporter;
    exporter.setTemplatePath(QStringLiteral(TESRA_TEST_DATA "/resources/templates/"));
    QSignalSpy finished(&exporter, &QThread::finished);
    exporter.publish(&gallery);
    finished.wait(120000);
    exporter.wait();
    *error = exporter.errorText();
    // Success needs both: the run completed and did not fail.
    return exporter.completed() && !exporter.failed();
}

} // namespace

class TestSftpPublish : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void hostKeyRefusedUploadsNothing_data();
    void hostKeyRefusedUploadsNothing();
    void sameFilesAsLocalFolderAfterTrust();
    void commandLine_data();
    void commandLine();

private:
    void target(const QString& folder, const QString& password = SshTestServer::password());

    // One server serves every slot; its port and host key fingerprint stay the same for the whole
    // run.
    SshTestServer server{QStringLiteral("tesra-sftp-pub")};
    QMap<QString, QByteArray> localTree;
    // Kept as a member so the JPEGs the gallery's LocalImage items point at outlive initTestCase
    // and are still there for later publishes.
    QTemporaryDir pictures;
    Gallery gallery;
};

void TestSftpPublish::initTestCase()
{
    setApplicationIdentity();
    // If the server cannot start, the whole test case is skipped when the server says so and fails
    // otherwise; either way no gallery is built.
    if (!server.start()) {
        if (server.skipped())
            QSKIP(qPrintable(server.errorString()));
        QFAIL(qPrintable(server.errorString()));
    }
    gallery.reset();
    // Three solid 900×600 pictures with hues 0, 100 and 200, so every file has different bytes.
    for (int i = 0; i < 3; ++i) {
        const QString path = pictures.filePath(QStringLiteral("Photo %1.jpg").arg(i));
        QImage img(900, 600, QImage::Format_RGB32);
        img.fill(QColor::fromHsv(i * 100, 180, 220));
        QVERIFY(img.save(path));
        auto item = QSharedPointer<ImageItem>(new LocalImage(path));
        item->setTitle(QStringLiteral("Picture %1").arg(i));
        gallery.images()->insert(item);
    }
    // What every publish by SFTP must equal, byte for byte.
    QTemporaryDir local;
    gallery.settings()->setProperty(QStringLiteral("PublishType"), QStringLiteral("file"));
    gallery.settings()->setProperty(QStringLiteral("PublishPath"), local.path());
    QString error;
    QVERIFY2(runExport(gallery, &error), qPrintable(error));
    // local is removed when initTestCase returns; only the digests in localTree survive it.
    localTree = tree(local.path());
    QVERIFY(localTree.contains(QStringLiteral("index.html")));
}

// As the properties dialog stores it: the password enciphered inside the address.
void TestSftpPublish::target(const QString& folder, const QString& password)
{
    // Only the password in the server's address is replaced; the folder goes into PublishPath
    // separately. PublishType stays "ftp" here even though the server speaks SFTP.
    QUrl stored = server.url(QString());
    stored.setPassword(encrypt(password));
    gallery.settings()->setProperty(QStringLiteral("PublishType"), QStringLiteral("ftp"));
    gallery.settings()->setProperty(QStringLiteral("FtpServer"), stored.toString());
    gallery.settings()->setProperty(QStringLiteral("PublishPath"), folder);
}

void TestSftpPublish::hostKeyRefusedUploadsNothing_data()
{
    // "unknown" has no entry for the host and port; "changed" has an entry holding another key's
    // fingerprint, and peer->changed is expected to say which case it was.
    QTest::addColumn<bool>("otherKeyTrusted");
    QTest::newRow("unknown") << false;
    QTest::newRow("changed") << true;
}

void TestSftpPublish::hostKeyRefusedUploadsNothing()
{
    QFETCH(bool, otherKeyTrusted);
    TrustStore trust;
    if (otherKeyTrusted)
        trust.trust(PeerIdentity::Kind::HostKey, QStringLiteral("127.0.0.1"), server.port(),
                    server.otherKeyFingerprint());
    else
        trust.forget(PeerIdentity::Kind::HostKey, QStringLiteral("127.0.0.1"), server.port());
    target(QStringLiteral("untrusted"));
    GalleryExport exporter;
    exporter.setTemplatePath(QStringLiteral(TESRA_TEST_DATA "/resources/templates/"));
    QSignalSpy finished(&exporter, &QThread::finished);
    exporter.publish(&gallery);
    // The refused run must end within two minutes and report failure.
    QVERIFY(finished.wait(120000));
    exporter.wait();
    QVERIFY(exporter.failed());
    const QString error = exporter.errorText();
    // The error must show the server's real fingerprint in the text form the user can compare, and
    // must never contain the password.
    QVERIFY2(error.contains(SftpFileManager::fingerprintText(server.hostKeyFingerprint())),
             qPrintable(error));
    QVERIFY(!error.contains(SshTestServer::password()));
    const std::optional<PeerIdentity> peer = exporter.untrustedPeer();
    QVERIFY(peer);
    QCOMPARE(peer->kind, PeerIdentity::Kind::HostKey);
    QCOMPARE(peer->sha256, server.hostKeyFingerprint());
    QCOMPARE(peer->changed, otherKeyTrusted);
    // The home must hold nothing, hidden entries included, not even the "untrusted" folder. No
    // "password for" line in the server log means the test expects the key to be refused before
    // any password is sent.
    QCOMPARE(QDir(server.home()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
             QStringList());
    QCOMPARE(server.logCount(QStringLiteral("password for")), 0);
    trust.forget(PeerIdentity::Kind::HostKey, QStringLiteral("127.0.0.1"), server.port());
}

void TestSftpPublish::sameFilesAsLocalFolderAfterTrust()
{
    // Trusted as the window does it when the user accepts the key the refused run showed.
    TrustStore trust;
    trust.trust(PeerIdentity::Kind::HostKey, QStringLiteral("127.0.0.1"), server.port(),
                server.hostKeyFingerprint());
    // Two levels with a space in the name, relative to the login directory.
    target(QStringLiteral("public html/gallery"));
    // Counted first so that only this run's logins are compared below.
    const int logins = server.logCount(QStringLiteral("Accepted password"));
    QString error;
    QVERIFY2(runExport(gallery, &error), qPrintable(error));
    // A folder without a leading "/" lands below the login directory.
    QCOMPARE(tree(server.home() + QStringLiteral("/public html/gallery")), localTree);
    // One session for the whole gallery.
    QCOMPARE(server.logCount(QStringLiteral("Accepted password")), logins + 1);
    trust.forget(PeerIdentity::Kind::HostKey, QStringLiteral("127.0.0.1"), server.port());
}

void TestSftpPublish::commandLine_data()
{
    QTest::addColumn<QString>("trustArgument"); // "server", "other" or empty
    QTest::addColumn<bool>("stored");
    QTest::addColumn<QString>("projectPassword");
    QTest::addColumn<QString>("environmentPassword");
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<QString>("stderrHas");
    // Every row uses the right password except "wrong password"; "@" in stderrHas is replaced by
    // the server's real fingerprint text at run time.
    const QString right = SshTestServer::password();
    QTest::newRow("nothing trusted: stops and prints the fingerprint")
        << "" << false << right << "" << 1 << "--trust @";
    QTest::newRow("--trust") << "server" << false << right << "" << 0 << "";
    QTest::newRow("trusted in the window") << "" << true << right << "" << 0 << "";
    QTest::newRow("--trust of another key")
        << "other" << false << right << "" << 1 << "SHA-256 fingerprint: @";
    // The project stores an empty password, so the login depends only on TESRA_FTP_PASSWORD.
    QTest::newRow("password from the environment") << "" << true << "" << right << 0 << "";
    QTest::newRow("wrong password") << "" << true << "not it"
                                    << "" << 1 << "refused the user name or password";
}

void TestSftpPublish::commandLine()
{
    QFETCH(QString, trustArgument);
    QFETCH(bool, stored);
    QFETCH(QString, projectPassword);
    QFETCH(QString, environmentPassword);
    QFETCH(int, exitCode);
    QFETCH(QString, stderrHas);
    TrustStore trust;
    if (stored)
        trust.trust(PeerIdentity::Kind::HostKey, QStringLiteral("127.0.0.1"), server.port(),
                    server.hostKeyFingerprint());
    else
        trust.forget(PeerIdentity::Kind::HostKey, QStringLiteral("127.0.0.1"), server.port());
    QTemporaryDir dir;
    // Static, so each data row gets its own folder, cli/1, cli/2 and so on. A failing row can then
    // check that its folder does not exist without leftovers from an earlier row.
    static int runs = 0;
    const QString folder = QStringLiteral("cli/%1").arg(++runs);
    target(folder, projectPassword);
    // The child process reads its settings, including the enciphered password, from this saved
    // project. The "trusted in the window" row expects it to see the trust entry this process
    // wrote.
    const QString project = dir.filePath(QStringLiteral("sftp.qvg"));
    QVERIFY(gallery.save(project));
    QStringList arguments{project};
    if (trustArgument == QLatin1String("server"))
        arguments << QStringLiteral("--trust") << fingerprintText(server.hostKeyFingerprint());
    else if (trustArgument == QLatin1String("other"))
        arguments << QStringLiteral("--trust") << fingerprintText(server.otherKeyFingerprint());

    QProcess process;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // Points the child at the test templates; the password variable is set even when empty.
    env.insert(QStringLiteral("TESRA_RESOURCES"), QStringLiteral(TESRA_TEST_DATA "/resources"));
    env.insert(QStringLiteral("TESRA_FTP_PASSWORD"), environmentPassword);
    // No keyring: the user's own must never answer a test.
    env.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"), QStringLiteral("unix:path=/nonexistent"));
    process.setProcessEnvironment(env);
    process.start(QStringLiteral(TESRA_PUBLISH_BIN), arguments);
    QVERIFY(process.waitForFinished(120000));
    const QString errors = QString::fromUtf8(process.readAllStandardError());
    // The child's stderr is shown when the exit code differs.
    QVERIFY2(process.exitCode() == exitCode, qPrintable(errors));
    // An empty stderrHas matches any output, because QString::contains returns true for an empty
    // string.
    stderrHas.replace(QLatin1Char('@'), fingerprintText(server.hostKeyFingerprint()));
    QVERIFY2(errors.contains(stderrHas), qPrintable(errors));
    QVERIFY(!errors.contains(SshTestServer::password()));
    // A successful run must equal the local export exactly; a failed one must not have created its
    // folder.
    if (exitCode == 0)
        QCOMPARE(tree(server.home() + QLatin1Char('/') + folder), localTree);
    else
        QVERIFY(!QFile::exists(server.home() + QLatin1Char('/') + folder));
    trust.forget(PeerIdentity::Kind::HostKey, QStringLiteral("127.0.0.1"), server.port());
}

QTEST_MAIN(TestSftpPublish)
#include "tst_sftppublish.moc"
