#include <QFile>
#include <QSignalSpy>
#include <QSslCertificate>
#include <QTest>

#include "ftpfilemanager.h"
#include "ftptestserver.h"

// Explicit FTPS against a real server that demands it, with a self-signed certificate.
class TestFtps : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void trustedCertificate();
    void certificateThatDoesNotVerify_data();
    void certificateThatDoesNotVerify();
    void plainClientIsRefused();

private:
    FtpTestServer server;
    QList<QSslCertificate> serverCertificate;
};

void TestFtps::initTestCase()
{
    QVERIFY2(server.start(FtpTestServer::ExplicitTls), qPrintable(server.errorString()));
    serverCertificate = QSslCertificate::fromPath(server.certificatePath());
    QCOMPARE(serverCertificate.size(), 1);
}

void TestFtps::trustedCertificate()
{
    QByteArray bytes(3 * 1000 * 1000 + 11, '\0');
    for (int i = 0; i < bytes.size(); ++i)
        bytes[i] = char((i * 7) % 256 ^ (i % 2 ? '\r' : '\n'));
    const int mark = server.logMark();
    FtpFileManager target(server.url());
    target.setSecurity(FtpClient::ExplicitTls);
    target.setTrustedCertificates(serverCertificate);
    QVERIFY2(target.mkpath(QStringLiteral("/secure/folder")), qPrintable(target.errorString()));
    QVERIFY2(target.putfile(QStringLiteral("/secure/folder/one.bin"), bytes),
             qPrintable(target.errorString()));
    QVERIFY2(target.putfile(QStringLiteral("/secure/folder/two.txt"), QByteArray("two\r\n")),
             qPrintable(target.errorString()));

    QFile stored(server.root() + QStringLiteral("/secure/folder/one.bin"));
    QVERIFY(stored.open(QIODevice::ReadOnly));
    const QByteArray storedBytes = stored.readAll();
    QCOMPARE(storedBytes.size(), bytes.size());
    QVERIFY(storedBytes == bytes);
    // Protection is set up before the user name and password travel.
    QCOMPARE(server.commandsSince(mark, {"CONNECT", "AUTH", "PBSZ", "PROT", "USER"}),
             (QStringList{"CONNECT", "AUTH TLS", "PBSZ 0", "PROT P", "USER " + server.user()}));
}

void TestFtps::certificateThatDoesNotVerify_data()
{
    QTest::addColumn<bool>("trusted");
    QTest::addColumn<QString>("host");
    QTest::newRow("self-signed, not trusted") << false << "127.0.0.1";
    QTest::newRow("trusted, but the host has another name") << true << "localhost";
}

void TestFtps::certificateThatDoesNotVerify()
{
    QFETCH(bool, trusted);
    QFETCH(QString, host);
    QUrl url = server.url();
    url.setHost(host);
    const int mark = server.logMark();
    FtpFileManager target(url);
    target.setSecurity(FtpClient::ExplicitTls);
    if (trusted)
        target.setTrustedCertificates(serverCertificate);
    QSignalSpy started(target.client(), &FtpClient::commandStarted);
    QVERIFY(!target.mkpath(QStringLiteral("/never")));
    const QString expected = QStringLiteral("The certificate of the FTP server %1:%2 is not trusted:\n")
                                 .arg(host)
                                 .arg(server.port());
    QVERIFY2(target.errorString().startsWith(expected), qPrintable(target.errorString()));
    QCOMPARE(target.client()->error(), FtpClient::TlsFailed);
    QCOMPARE(started.size(), 1); // not retried
    // Neither the user name nor the password went out.
    QCOMPARE(server.commandsSince(mark, {"USER", "PASS"}), QStringList());
}

void TestFtps::plainClientIsRefused()
{
    FtpFileManager target(server.url());
    QVERIFY(!target.mkpath(QStringLiteral("/never")));
    QVERIFY2(target.errorString().startsWith(QStringLiteral("Login failed:\n550 ")),
             qPrintable(target.errorString()));
}

QTEST_GUILESS_MAIN(TestFtps)
#include "tst_ftps.moc"
