/*
 * Tests FtpFileManager against an FtpTestServer that requires explicit TLS, checking when a
 * connection is accepted: through a list of trusted certificates, through stored or run-only
 * SHA-256 fingerprints, or through a certificate authority. Each test builds its own
 * FtpFileManager from the server URL and sets security and trust before the first operation. It
 * then checks the server's command log, the files under server.root(), the error text and
 * untrustedPeer(). Every later test depends on the certificate read in initTestCase, so that slot
 * must pass first. A second server, whose certificate is signed by an authority, is started only
 * by verifiedByAuthority.
 */
#include <QCryptographicHash>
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
    void fingerprints_data();
    void fingerprints();
    void verifiedByAuthority_data();
    void verifiedByAuthority();

private:
    // Shared by every test and started once in initTestCase in ExplicitTls mode, so each test
    // keeps its files in its own folder.
    FtpTestServer server;
    // Started on the first verifiedByAuthority row; a port of 0 means it has not been started yet.
    FtpTestServer authorityServer;
    // Holds exactly one certificate, which initTestCase checks; tests both trust it and compare
    // untrustedPeer() against it.
    QList<QSslCertificate> serverCertificate;
};

void TestFtps::initTestCase()
{
    QVERIFY2(server.start(FtpTestServer::ExplicitTls), qPrintable(server.errorString()));
    // Loads the certificate from the file the server itself uses, so its digest and dates match
    // what the handshake presents.
    serverCertificate = QSslCertificate::fromPath(server.certificatePath());
    QCOMPARE(serverCertificate.size(), 1);
}

void TestFtps::trustedCertificate()
{
    // The 3,000,011 bytes are each XORed with CR or LF in turn, so line-ending values appear
    // throughout. For example, i=0 gives 0^'\n' = 10 and i=1 gives 7^'\r' = 10. Any line-ending
    // translation during the transfer would change the stored size or bytes.
    QByteArray bytes(3 * 1000 * 1000 + 11, '\0');
    for (int i = 0; i < bytes.size(); ++i)
        bytes[i] = char((i * 7) % 256 ^ (i % 2 ? '\r' : '\n'));
    // Marks the log position so that commandsSince sees only this test's commands on the shared
    // server.
    const int mark = server.logMark();
    FtpFileManager target(server.url());
    // Security and trust must be set before mkpath, because mkpath is the call that opens the
    // connection.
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
    // Sizes are compared first so that a mismatch reports both lengths instead of a bare false
    // from the next check.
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
    // Counting commandStarted shows that the failed handshake ends the mkpath after one command,
    // with no second attempt.
    QSignalSpy started(target.client(), &FtpClient::commandStarted);
    QVERIFY(!target.mkpath(QStringLiteral("/never")));
    // The expected message is built from the host and port actually dialled, not from the server's
    // default URL.
    const QString expected = QStringLiteral("The certificate of the FTP server %1:%2 is not trusted:\n")
                                 .arg(host)
                                 .arg(server.port());
    QVERIFY2(target.errorString().startsWith(expected), qPrintable(target.errorString()));
    QCOMPARE(target.client()->error(), FtpClient::TlsFailed);
    QCOMPARE(started.size(), 1); // not retried
    // Neither the user name nor the password went out.
    QCOMPARE(server.commandsSince(mark, {"USER", "PASS"}), QStringList());

    // What the user is shown to decide on.
    const std::optional<PeerIdentity> peer = target.untrustedPeer();
    QVERIFY(peer);
    const QSslCertificate& shown = serverCertificate.first();
    QCOMPARE(peer->kind, PeerIdentity::Kind::Certificate);
    QCOMPARE(peer->host, host);
    QCOMPARE(peer->port, server.port());
    // Subject and issuer are the same because the certificate is self-signed.
    QCOMPARE(peer->subject, QStringLiteral("CN=127.0.0.1"));
    QCOMPARE(peer->issuer, QStringLiteral("CN=127.0.0.1"));
    QCOMPARE(peer->validFrom, shown.effectiveDate());
    QCOMPARE(peer->validTo, shown.expiryDate());
    QCOMPARE(peer->sha256, shown.digest(QCryptographicHash::Sha256));
    // Nothing was stored for this server before, so there is no earlier certificate for this one
    // to differ from.
    QCOMPARE(peer->changed, false);
}

// Without setSecurity the client stays plain, and the server refuses its login with 550. The
// failure therefore shows up as a login error, not a TLS error.
void TestFtps::plainClientIsRefused()
{
    FtpFileManager target(server.url());
    QVERIFY(!target.mkpath(QStringLiteral("/never")));
    QVERIFY2(target.errorString().startsWith(QStringLiteral("Login failed:\n550 ")),
             qPrintable(target.errorString()));
}

// The stored and forRun columns each pick the server's real digest, the digest of an unrelated
// string, or no digest. A stored match is accepted even under another host name, because the
// fingerprint pins the certificate rather than the name. A stored mismatch is rejected and flagged
// as changed. A run-only mismatch is rejected but not flagged, because nothing was stored.
void TestFtps::fingerprints_data()
{
    QTest::addColumn<QString>("host");
    QTest::addColumn<QString>("stored"); // "server", "other" or empty
    QTest::addColumn<QString>("forRun"); // the same
    QTest::addColumn<bool>("accepted");
    QTest::addColumn<bool>("changed");
    QTest::newRow("stored") << "127.0.0.1"
                            << "server"
                            << "" << true << false;
    QTest::newRow("stored, issued for another name") << "localhost"
                                                     << "server"
                                                     << "" << true << false;
    QTest::newRow("for this run only") << "127.0.0.1"
                                       << ""
                                       << "server" << true << false;
    QTest::newRow("another one stored: changed") << "127.0.0.1"
                                                 << "other"
                                                 << "" << false << true;
    QTest::newRow("another one stored, this one for the run") << "127.0.0.1"
                                                              << "other"
                                                              << "server" << true << false;
    QTest::newRow("another one for the run, none stored") << "127.0.0.1"
                                                          << ""
                                                          << "other" << false << false;
}

void TestFtps::fingerprints()
{
    QFETCH(QString, host);
    QFETCH(QString, stored);
    QFETCH(QString, forRun);
    QFETCH(bool, accepted);
    QFETCH(bool, changed);
    const QByteArray serverPrint = serverCertificate.first().digest(QCryptographicHash::Sha256);
    const QByteArray otherPrint = QCryptographicHash::hash("another certificate", QCryptographicHash::Sha256);
    // Maps a column value to a digest; any value other than "server" or "other" gives an empty
    // array, meaning no fingerprint of that kind.
    const auto print = [&](const QString& which) {
        return which == QLatin1String("server")  ? serverPrint
               : which == QLatin1String("other") ? otherPrint
                                                 : QByteArray();
    };
    QUrl url = server.url();
    url.setHost(host);
    FtpFileManager target(url);
    target.setSecurity(FtpClient::ExplicitTls);
    target.setTrustedFingerprints(print(stored), print(forRun));
    // Each row gets its own folder on the shared server, with spaces replaced by underscores, e.g.
    // "for this run only" becomes /pinned/for_this_run_only.
    const QString folder =
        QStringLiteral("/pinned/") +
        QString::fromLatin1(QTest::currentDataTag()).replace(QLatin1Char(' '), QLatin1Char('_'));
    // The && short-circuits, so putfile runs only after mkpath succeeds, and a rejected
    // certificate makes ok false without a second connection attempt.
    const bool ok =
        target.mkpath(folder) && target.putfile(folder + QStringLiteral("/f.txt"), QByteArray("pinned"));
    QCOMPARE(ok, accepted);
    if (accepted) {
        QFile written(server.root() + folder + QStringLiteral("/f.txt"));
        QVERIFY(written.open(QIODevice::ReadOnly));
        QCOMPARE(written.readAll(), QByteArray("pinned"));
        // An accepted connection leaves no untrusted peer to report.
        QVERIFY(!target.untrustedPeer());
        return;
    }
    const std::optional<PeerIdentity> peer = target.untrustedPeer();
    QVERIFY(peer);
    // Whatever fingerprint was offered, the rejected peer reports the server's actual certificate
    // digest.
    QCOMPARE(peer->sha256, serverPrint);
    QCOMPARE(peer->changed, changed);
}

void TestFtps::verifiedByAuthority_data()
{
    QTest::addColumn<bool>("trustAuthority");
    QTest::newRow("authority trusted") << true;
    QTest::newRow("authority unknown") << false;
}

void TestFtps::verifiedByAuthority()
{
    QFETCH(bool, trustAuthority);
    // The server is started on the first row and reused by the second.
    if (authorityServer.port() == 0)
        QVERIFY2(authorityServer.start(FtpTestServer::ExplicitTlsFromAuthority),
                 qPrintable(authorityServer.errorString()));
    const QList<QSslCertificate> authority = QSslCertificate::fromPath(authorityServer.authorityPath());
    QCOMPARE(authority.size(), 1);
    FtpFileManager target(authorityServer.url());
    target.setSecurity(FtpClient::ExplicitTls);
    // A fingerprint stored for another certificate does not stand in the way of one that verifies.
    target.setTrustedFingerprints(QCryptographicHash::hash("old", QCryptographicHash::Sha256));
    if (trustAuthority)
        target.setTrustedCertificates(authority);
    const bool ok = target.mkpath(QStringLiteral("/verified"));
    QCOMPARE(ok, trustAuthority);
    const std::optional<PeerIdentity> peer = target.untrustedPeer();
    QCOMPARE(bool(peer), !trustAuthority);
    if (peer) {
        // Qt gives the name's parts in an order of its own.
        QVERIFY2(peer->issuer.contains(QStringLiteral("CN=tesra test authority")), qPrintable(peer->issuer));
        QVERIFY2(peer->issuer.contains(QStringLiteral("O=tesra tests")), qPrintable(peer->issuer));
        QCOMPARE(peer->subject, QStringLiteral("CN=127.0.0.1"));
        QCOMPARE(peer->changed, true);
    }
}

QTEST_GUILESS_MAIN(TestFtps)
#include "tst_ftps.moc"
