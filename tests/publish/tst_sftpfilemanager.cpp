#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QTest>

#include <atomic>
#include <csignal>
#include <thread>

#include "sftpfilemanager.h"
#include "sshtestserver.h"

namespace {

QByteArray readAll(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

QByteArray randomBytes(int size)
{
    QByteArray bytes(size, Qt::Uninitialized);
    for (char& c : bytes)
        c = char(QRandomGenerator::global()->bounded(256));
    return bytes;
}

} // namespace

class TestSftpFileManager : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();
    void uploadsByteIdentical_data();
    void uploadsByteIdentical();
    void hostKeyRefused_data();
    void hostKeyRefused();
    void wrongPasswordRefused();
    void readsListsAndRemovesFiles();
    void failedOperationKeepsSession_data();
    void failedOperationKeepsSession();
    void interruptedOperationEnds_data();
    void interruptedOperationEnds();

private:
    SshTestServer server{QStringLiteral("tesra-sftp-fm")};
};

void TestSftpFileManager::initTestCase()
{
    if (!server.start()) {
        if (server.skipped())
            QSKIP(qPrintable(server.errorString()));
        QFAIL(qPrintable(server.errorString()));
    }
}

void TestSftpFileManager::cleanup()
{
    server.signalListener(SIGCONT);
    server.signalSessions(SIGCONT);
}

void TestSftpFileManager::uploadsByteIdentical_data()
{
    QTest::addColumn<QString>("folder");
    QTest::addColumn<QString>("landsIn");
    QTest::newRow("relative to the login") << "public html/gallery"
                                           << "public html/gallery";
    QTest::newRow("absolute") << server.home() + QStringLiteral("/abs/site") << "abs/site";
}

void TestSftpFileManager::uploadsByteIdentical()
{
    QFETCH(QString, folder);
    QFETCH(QString, landsIn);
    // Sizes around the write chunk, an empty file, a picture-sized one; names as galleries have them.
    const QList<QPair<QString, QByteArray>> files{
        {QStringLiteral("index.html"), QByteArray("<html>\r\n\x00\xff</html>", 18)},
        {QStringLiteral("empty.txt"), QByteArray()},
        {QStringLiteral("data/images1/photo 1.jpg"), randomBytes(32768)},
        {QStringLiteral("data/images1/photo_2.jpg"), randomBytes(32769)},
        {QStringLiteral("engine/js/Bildüberschrift.js"), randomBytes(700000)},
    };
    QTemporaryDir local;
    SftpFileManager sftp(server.url());
    sftp.setTrustedFingerprint(server.hostKeyFingerprint());
    const int logins = server.logCount(QStringLiteral("Accepted password"));
    for (int i = 0; i < files.size(); ++i) {
        const QString destination = folder + QLatin1Char('/') + files.at(i).first;
        QVERIFY2(sftp.mkpath(destination.left(destination.lastIndexOf(QLatin1Char('/')))),
                 qPrintable(sftp.errorString()));
        if (i % 2 == 0) {
            QVERIFY2(sftp.putfile(destination, files.at(i).second), qPrintable(sftp.errorString()));
        } else {
            const QString source = local.filePath(QString::number(i));
            QFile file(source);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(files.at(i).second);
            file.close();
            QVERIFY2(sftp.putfile(destination, source), qPrintable(sftp.errorString()));
        }
    }
    // Overwriting a longer file leaves nothing of the old one behind.
    QVERIFY(sftp.putfile(folder + QStringLiteral("/index.html"), QByteArray("short")));
    for (int i = 1; i < files.size(); ++i)
        QCOMPARE(readAll(server.home() + QLatin1Char('/') + landsIn + QLatin1Char('/') + files.at(i).first),
                 files.at(i).second);
    QCOMPARE(readAll(server.home() + QLatin1Char('/') + landsIn + QStringLiteral("/index.html")),
             QByteArray("short"));
    QCOMPARE(server.logCount(QStringLiteral("Accepted password")), logins + 1);
}

void TestSftpFileManager::hostKeyRefused_data()
{
    QTest::addColumn<bool>("trustOtherKey");
    QTest::newRow("unknown") << false;
    QTest::newRow("changed") << true;
}

void TestSftpFileManager::hostKeyRefused()
{
    QFETCH(bool, trustOtherKey);
    SftpFileManager sftp(server.url());
    if (trustOtherKey)
        sftp.setTrustedFingerprint(server.otherKeyFingerprint());
    const int attempts = server.logCount(QStringLiteral("password for"));
    QVERIFY(!sftp.mkpath(QStringLiteral("refused")));
    const std::optional<PeerIdentity> peer = sftp.untrustedPeer();
    QVERIFY(peer.has_value());
    QCOMPARE(peer->kind, PeerIdentity::Kind::HostKey);
    QCOMPARE(peer->keyType, QStringLiteral("ssh-ed25519"));
    QCOMPARE(peer->sha256, server.hostKeyFingerprint());
    QCOMPARE(peer->host, QStringLiteral("127.0.0.1"));
    QCOMPARE(peer->port, server.port());
    QCOMPARE(peer->changed, trustOtherKey);
    QVERIFY2(sftp.errorString().contains(SftpFileManager::fingerprintText(server.hostKeyFingerprint())),
             qPrintable(sftp.errorString()));
    QCOMPARE(sftp.errorString().contains(QLatin1String("changed")), trustOtherKey);
    // The run stops there: no password went to the server, nothing was written, no second attempt.
    QVERIFY(!sftp.putfile(QStringLiteral("refused/x"), QByteArray("x")));
    QCOMPARE(server.logCount(QStringLiteral("password for")), attempts);
    QVERIFY(!QFile::exists(server.home() + QStringLiteral("/refused")));
}

void TestSftpFileManager::wrongPasswordRefused()
{
    const QString wrong = QStringLiteral("wrong-Passw0rd");
    SftpFileManager sftp(server.url(wrong));
    sftp.setTrustedFingerprint(server.hostKeyFingerprint());
    const int failures = server.logCount(QStringLiteral("Failed password"));
    QVERIFY(!sftp.mkpath(QStringLiteral("never")));
    QVERIFY2(sftp.errorString().contains(QLatin1String("refused the user name or password")),
             qPrintable(sftp.errorString()));
    QVERIFY(!sftp.errorString().contains(wrong));
    QVERIFY(!sftp.untrustedPeer().has_value());
    // Asking again with the same password would only lock the account sooner.
    QVERIFY(!sftp.putfile(QStringLiteral("never/x"), QByteArray("x")));
    QCOMPARE(server.logCount(QStringLiteral("Failed password")), failures + 1);
    QVERIFY(!QFile::exists(server.home() + QStringLiteral("/never")));
}

void TestSftpFileManager::readsListsAndRemovesFiles()
{
    QVERIFY(QDir(server.home()).mkpath(QStringLiteral("back/sub")));
    const QByteArray manifest = randomBytes(70000);
    QFile file(server.home() + QStringLiteral("/back/manifest.json"));
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(manifest);
    file.close();
    // Made here as root: the login user must still be able to write beside the manifest.
    QVERIFY(QFile::setPermissions(server.home() + QStringLiteral("/back"), QFileDevice::Permissions(0x7777)));

    // Reading back is the first thing a run does: a relative path must already land in the home folder.
    SftpFileManager sftp(server.url());
    sftp.setTrustedFingerprint(server.hostKeyFingerprint());
    QByteArray data;
    QString error;
    QVERIFY2(sftp.getFile(QStringLiteral("back/manifest.json"), &data, 1 << 20, &error), qPrintable(error));
    QCOMPARE(data, manifest);
    QVERIFY(!sftp.getFile(QStringLiteral("back/manifest.json"), &data, manifest.size() - 1, &error));
    QVERIFY(data.isEmpty());
    QVERIFY(!sftp.getFile(QStringLiteral("back/missing.json"), &data, 1 << 20, &error));
    QVERIFY(!sftp.getFile(QStringLiteral("back/sub"), &data, 1 << 20, &error));

    QVERIFY(sftp.putfile(QStringLiteral("back/a.jpg"), QByteArray("12345")));
    QMap<QString, qint64> sizes;
    QVERIFY2(sftp.listFiles(QStringLiteral("back"), &sizes, &error), qPrintable(error));
    const QMap<QString, qint64> expected{{QStringLiteral("manifest.json"), manifest.size()},
                                         {QStringLiteral("a.jpg"), 5}};
    QCOMPARE(sizes, expected);
    QVERIFY(!sftp.listFiles(QStringLiteral("nowhere"), &sizes, &error));

    QVERIFY2(sftp.removeFile(QStringLiteral("back/a.jpg"), &error), qPrintable(error));
    QVERIFY(!QFile::exists(server.home() + QStringLiteral("/back/a.jpg")));
    // Gone already counts as removed.
    QVERIFY(sftp.removeFile(QStringLiteral("back/a.jpg"), &error));
    QVERIFY(!sftp.removeFile(QStringLiteral("/etc/hostname"), &error));
    QVERIFY(QFile::exists(QStringLiteral("/etc/hostname")));
}

void TestSftpFileManager::failedOperationKeepsSession_data()
{
    QTest::addColumn<bool>("makePath");
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("error");
    const QString home = server.home();
    QTest::newRow("folder below a file")
        << true << "blocker/sub" << QStringLiteral("Creating directory \"%1/blocker/sub\" failed").arg(home);
    QTest::newRow("folder without permission")
        << true << "/etc/tesra-sftp-test/sub"
        << "Creating directory \"/etc/tesra-sftp-test\" failed: permission denied";
    QTest::newRow("file without permission")
        << false << "/tesra-sftp-test.txt"
        << "Uploading file \"/tesra-sftp-test.txt\" failed: permission denied";
    QTest::newRow("file onto a folder")
        << false << "blockdir" << QStringLiteral("Uploading file \"%1/blockdir\" failed").arg(home);
}

void TestSftpFileManager::failedOperationKeepsSession()
{
    QFETCH(bool, makePath);
    QFETCH(QString, path);
    QFETCH(QString, error);
    SftpFileManager sftp(server.url());
    sftp.setTrustedFingerprint(server.hostKeyFingerprint());
    QVERIFY2(sftp.putfile(QStringLiteral("blocker"), QByteArray("a file")), qPrintable(sftp.errorString()));
    QVERIFY2(sftp.mkpath(QStringLiteral("blockdir")), qPrintable(sftp.errorString()));
    const int logins = server.logCount(QStringLiteral("Accepted password"));
    QVERIFY(makePath ? !sftp.mkpath(path) : !sftp.putfile(path, QByteArray("x")));
    QVERIFY2(sftp.errorString().contains(error), qPrintable(sftp.errorString()));
    // The failure was the server's answer, not a broken connection: the same session goes on.
    QVERIFY2(sftp.putfile(QStringLiteral("after.txt"), QByteArray("after")), qPrintable(sftp.errorString()));
    QCOMPARE(readAll(server.home() + QStringLiteral("/after.txt")), QByteArray("after"));
    QCOMPARE(server.logCount(QStringLiteral("Accepted password")), logins);
}

void TestSftpFileManager::interruptedOperationEnds_data()
{
    QTest::addColumn<bool>("whileConnecting");
    QTest::addColumn<bool>("cancel");
    QTest::newRow("stall while connecting") << true << false;
    QTest::newRow("stall while uploading") << false << false;
    QTest::newRow("cancel while connecting") << true << true;
    QTest::newRow("cancel while uploading") << false << true;
}

void TestSftpFileManager::interruptedOperationEnds()
{
    QFETCH(bool, whileConnecting);
    QFETCH(bool, cancel);
    const int timeout = cancel ? 30000 : 1500;
    std::atomic<bool> cancelFlag{false};
    SftpFileManager sftp(server.url());
    sftp.setTrustedFingerprint(server.hostKeyFingerprint());
    sftp.setTimeout(timeout);
    sftp.setCancelFlag(&cancelFlag);
    if (whileConnecting) {
        server.signalListener(SIGSTOP);
    } else {
        QVERIFY2(sftp.mkpath(QStringLiteral("stalled")), qPrintable(sftp.errorString()));
        server.signalSessions(SIGSTOP);
    }
    std::thread canceller;
    if (cancel)
        canceller = std::thread([&cancelFlag] {
            std::this_thread::sleep_for(std::chrono::milliseconds(300));
            cancelFlag.store(true);
        });
    QElapsedTimer clock;
    clock.start();
    const bool ok = sftp.putfile(QStringLiteral("stalled/big.bin"), randomBytes(4 * 1024 * 1024));
    const qint64 elapsed = clock.elapsed();
    if (canceller.joinable())
        canceller.join();
    QVERIFY(!ok);
    if (cancel) {
        QCOMPARE(sftp.errorString(), QStringLiteral("Cancelled"));
        QVERIFY2(elapsed < 2000, qPrintable(QString::number(elapsed)));
        // Every later operation gives up at once.
        clock.restart();
        QVERIFY(!sftp.mkpath(QStringLiteral("later")));
        QVERIFY(clock.elapsed() < 500);
        QCOMPARE(sftp.errorString(), QStringLiteral("Cancelled"));
    } else {
        QVERIFY2(sftp.errorString().contains(QLatin1String("stopped answering")),
                 qPrintable(sftp.errorString()));
        QVERIFY2(elapsed >= timeout && elapsed < timeout + 3000, qPrintable(QString::number(elapsed)));
    }
}

QTEST_GUILESS_MAIN(TestSftpFileManager)
#include "tst_sftpfilemanager.moc"
