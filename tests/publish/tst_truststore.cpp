/*
 * Unit tests of TrustStore and the fingerprint text helpers. keptPerKindHostAndPort writes entries
 * through one store over an INI file, then reads them back through a fresh QSettings and store to
 * check how kind, host, port and digest length decide a match. damagedEntryTrustsNothing
 * overwrites a stored value by hand. parsesFingerprints runs parseFingerprint over spellings of a
 * SHA-256 digest that it should accept or reject.
 */
#include <QCryptographicHash>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>

#include "truststore.h"

// Fingerprints the user trusted, per kind, host and port, and the text forms of a fingerprint.
class TestTrustStore : public QObject
{
    Q_OBJECT

private slots:
    void keptPerKindHostAndPort();
    void damagedEntryTrustsNothing();
    void parsesFingerprints_data();
    void parsesFingerprints();

private:
    // Shared by all slots; each slot uses its own INI file name.
    QTemporaryDir dir;
};

void TestTrustStore::keptPerKindHostAndPort()
{
    QSettings settings(dir.filePath(QStringLiteral("trust.ini")), QSettings::IniFormat);
    const QByteArray a = QCryptographicHash::hash("a", QCryptographicHash::Sha256);
    const QByteArray b = QCryptographicHash::hash("b", QCryptographicHash::Sha256);
    using Kind = PeerIdentity::Kind;
    {
        // Scoped so this writer is gone before the file is reread below.
        TrustStore store(settings);
        // Host written with upper-case letters; the lookups below use other cases and still expect
        // a match.
        store.trust(Kind::Certificate, QStringLiteral("Ftp.Example.org"), 21, a);
        store.trust(Kind::HostKey, QStringLiteral("ftp.example.org"), 22, b);
        // A host name that looks like a key path stays one entry of its own.
        store.trust(Kind::Certificate, QStringLiteral("evil/Certificate/ftp.example.org"), 21, b);
        // Not a 32-byte digest; the lookup below expects nothing back.
        store.trust(Kind::Certificate, QStringLiteral("short"), 21, QByteArray("not a digest"));
    }
    QSettings reread(dir.filePath(QStringLiteral("trust.ini")), QSettings::IniFormat);
    TrustStore store(reread);
    QCOMPARE(store.trustedFingerprint(Kind::Certificate, QStringLiteral("ftp.example.org"), 21), a);
    QCOMPARE(store.trustedFingerprint(Kind::HostKey, QStringLiteral("FTP.example.org"), 22), b);
    // Same kind and host but another port: no match.
    QCOMPARE(store.trustedFingerprint(Kind::Certificate, QStringLiteral("ftp.example.org"), 990),
             QByteArray());
    // Kind separates entries: a HostKey lookup on port 21 finds nothing, even though the host has
    // a Certificate entry there.
    QCOMPARE(store.trustedFingerprint(Kind::HostKey, QStringLiteral("ftp.example.org"), 21), QByteArray());
    QCOMPARE(store.trustedFingerprint(Kind::Certificate, QStringLiteral("short"), 21), QByteArray());

    // Trusting again replaces the old digest; forget removes only this one entry, and the HostKey
    // entry on port 22 survives it.
    store.trust(Kind::Certificate, QStringLiteral("ftp.example.org"), 21, b);
    QCOMPARE(store.trustedFingerprint(Kind::Certificate, QStringLiteral("ftp.example.org"), 21), b);
    store.forget(Kind::Certificate, QStringLiteral("ftp.example.org"), 21);
    QCOMPARE(store.trustedFingerprint(Kind::Certificate, QStringLiteral("ftp.example.org"), 21),
             QByteArray());
    QCOMPARE(store.trustedFingerprint(Kind::HostKey, QStringLiteral("ftp.example.org"), 22), b);
}

void TestTrustStore::damagedEntryTrustsNothing()
{
    QSettings settings(dir.filePath(QStringLiteral("damaged.ini")), QSettings::IniFormat);
    TrustStore store(settings);
    const QByteArray a = QCryptographicHash::hash("a", QCryptographicHash::Sha256);
    store.trust(PeerIdentity::Kind::Certificate, QStringLiteral("h"), 21, a);
    const QStringList keys = settings.allKeys();
    // Exactly one key was written, so keys.first() is that entry; it is replaced by a two-byte
    // fingerprint, which the test expects to trust nothing.
    QCOMPARE(keys.size(), 1);
    settings.setValue(keys.first(), QStringLiteral("AB:CD"));
    QCOMPARE(store.trustedFingerprint(PeerIdentity::Kind::Certificate, QStringLiteral("h"), 21),
             QByteArray());
}

void TestTrustStore::parsesFingerprints_data()
{
    const QByteArray digest = QCryptographicHash::hash("x", QCryptographicHash::Sha256);
    const QString hex = QString::fromLatin1(digest.toHex());
    QTest::addColumn<QString>("text");
    QTest::addColumn<QByteArray>("expected");
    QTest::newRow("as shown") << fingerprintText(digest) << digest;
    QTest::newRow("lower case with colons") << fingerprintText(digest).toLower() << digest;
    QTest::newRow("bare hex") << hex << digest;
    QTest::newRow("spaces around") << QStringLiteral("  %1\n").arg(hex) << digest;
    QTest::newRow("space separated") << QString::fromLatin1(digest.toHex(' ')) << digest;
    QTest::newRow("one digit short") << hex.chopped(1) << QByteArray();
    QTest::newRow("one pair too many") << hex + QStringLiteral("00") << QByteArray();
    // Replaces the first hex digit with 'g'.
    QTest::newRow("not hex") << QString(hex).replace(0, 1, QLatin1Char('g')) << QByteArray();
    // A colon after the first digit splits a pair, so parsing is expected to fail.
    QTest::newRow("colon inside a pair") << QStringLiteral("A:") + hex.mid(1) << QByteArray();
    // A 20-byte SHA-1 digest with colons: well formed, but the wrong length.
    QTest::newRow("SHA-1 length") << QString::fromLatin1(
                                         QCryptographicHash::hash("x", QCryptographicHash::Sha1).toHex(':'))
                                  << QByteArray();
    QTest::newRow("empty") << QString() << QByteArray();
}

void TestTrustStore::parsesFingerprints()
{
    QFETCH(QString, text);
    QFETCH(QByteArray, expected);
    QCOMPARE(parseFingerprint(text), expected);
    // A 32-byte digest shows as 32 pairs of hex digits joined by 31 colons: 32 × 3 − 1 = 95
    // characters.
    if (!expected.isEmpty())
        QCOMPARE(fingerprintText(expected).size(), 32 * 3 - 1);
}

QTEST_GUILESS_MAIN(TestTrustStore)
#include "tst_truststore.moc"
