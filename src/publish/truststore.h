#pragma once

#include <QByteArray>
#include <QString>

#include <memory>

#include "peeridentity.h"

class QSettings;

// The server certificates and SSH host keys the user chose to trust although nothing vouched for them,
// one SHA-256 fingerprint per kind, host and port, kept in the application settings so that the window and
// tesra-publish share them. Each object reads and writes the store directly; objects on different threads
// are fine (QSettings is reentrant), one object is for one thread.
class TrustStore
{
public:
    // The application's settings (its organisation and name must be set).
    TrustStore();
    // Another settings object, which must outlive this one.
    explicit TrustStore(QSettings& settings);
    ~TrustStore();
    TrustStore(const TrustStore&) = delete;
    TrustStore& operator=(const TrustStore&) = delete;

    // Empty when none is trusted for this host and port. Host names compare without case.
    QByteArray trustedFingerprint(PeerIdentity::Kind kind, const QString& host, quint16 port) const;
    // Replaces what was trusted for this host and port. sha256 must be 32 bytes; anything else is ignored.
    void trust(PeerIdentity::Kind kind, const QString& host, quint16 port, const QByteArray& sha256);
    void forget(PeerIdentity::Kind kind, const QString& host, quint16 port);

private:
    QString key(PeerIdentity::Kind kind, const QString& host, quint16 port) const;

    std::unique_ptr<QSettings> m_owned;
    QSettings* m_settings;
};

// "AB:CD:...": the 32 bytes of a SHA-256 digest as upper-case hex pairs with colons, as browsers and
// OpenSSH's users see them.
QString fingerprintText(const QByteArray& sha256);
// The digest a user typed: 64 hex digits, upper or lower case, with or without colons or spaces between
// pairs. Empty when the text is anything else.
QByteArray parseFingerprint(const QString& text);
