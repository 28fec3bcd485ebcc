/*
 * Keeps one trusted SHA-256 fingerprint per peer kind, host and port in a QSettings store, written
 * as colon-separated hex text and read back through parseFingerprint. key builds the setting's
 * path; trust and forget write it and call sync at once, so another program reading the same
 * settings sees the change. trustedFingerprint hands back only a complete 32-byte digest.
 */
#include "truststore.h"

#include <QRegularExpression>
#include <QSettings>
#include <QUrl>

#include "settingskeys.h"

namespace {

constexpr int sha256Size = 32;

} // namespace

TrustStore::TrustStore() : m_owned(std::make_unique<QSettings>()), m_settings(m_owned.get()) {}

TrustStore::TrustStore(QSettings& settings) : m_settings(&settings) {}

TrustStore::~TrustStore() = default;

// Example: Certificate, "FTP.Example.org", 990 gives "<group>/Certificate/ftp.example.org_990";
// lowering the host first is what makes lookups ignore case.
QString TrustStore::key(PeerIdentity::Kind kind, const QString& host, quint16 port) const
{
    // Percent-encoded, so that no host name can reach into another key or group ("/" separates groups).
    const QString encodedHost = QString::fromLatin1(QUrl::toPercentEncoding(host.toLower()));
    const QLatin1String kindName =
        kind == PeerIdentity::Kind::HostKey ? QLatin1String("HostKey") : QLatin1String("Certificate");
    return QStringLiteral("%1/%2/%3_%4").arg(SettingsKey::TrustedPeersGroup, kindName, encodedHost).arg(port);
}

QByteArray TrustStore::trustedFingerprint(PeerIdentity::Kind kind, const QString& host, quint16 port) const
{
    // A damaged entry trusts nothing rather than something unintended.
    const QByteArray stored = parseFingerprint(m_settings->value(key(kind, host, port)).toString());
    return stored.size() == sha256Size ? stored : QByteArray();
}

void TrustStore::trust(PeerIdentity::Kind kind, const QString& host, quint16 port, const QByteArray& sha256)
{
    // An empty host or a digest of the wrong size leaves the store unchanged, and no error is
    // reported.
    if (sha256.size() != sha256Size || host.isEmpty())
        return;
    m_settings->setValue(key(kind, host, port), fingerprintText(sha256));
    m_settings->sync();
}

void TrustStore::forget(PeerIdentity::Kind kind, const QString& host, quint16 port)
{
    m_settings->remove(key(kind, host, port));
    m_settings->sync();
}

QString fingerprintText(const QByteArray& sha256)
{
    // Example: the bytes 0xAB 0x01 become "AB:01"; a 32-byte digest gives 95 characters.
    return QString::fromLatin1(sha256.toHex(':').toUpper());
}

QByteArray parseFingerprint(const QString& text)
{
    // Accepts 32 hex pairs (one, then 31 more), with at most one colon or whitespace character
    // between pairs and any whitespace around them. It is static, so the pattern is compiled only
    // once.
    static const QRegularExpression form(
        QStringLiteral("^\\s*[0-9A-Fa-f]{2}(?:[:\\s]?[0-9A-Fa-f]{2}){%1}\\s*$").arg(sha256Size - 1));
    if (!form.match(text).hasMatch())
        return QByteArray();
    QString digits = text;
    // Separators are removed only after the match succeeded, so fromHex always receives exactly 64
    // digits.
    digits.remove(QRegularExpression(QStringLiteral("[:\\s]")));
    return QByteArray::fromHex(digits.toLatin1());
}
