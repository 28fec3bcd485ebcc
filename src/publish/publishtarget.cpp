/*
 * Turns a stored server location into the FileManager that publishes to it. The scheme picks FTP,
 * FTP with explicit TLS or SFTP; the run's clear password, or else the deciphered stored one, goes
 * into the address; the port is written out; and the trust store's fingerprint for that host and
 * port is handed to the target together with the run's own.
 */
#include "publishtarget.h"

#include <QCoreApplication>

#include "crypt.h"
#include "ftpfilemanager.h"
#include "sftpfilemanager.h"
#include "truststore.h"

std::unique_ptr<FileManager> createPublishTarget(const FtpLocation& location,
                                                 const PublishTargetOptions& options, QString* error)
{
    const std::optional<FtpLocation::Protocol> protocol =
        FtpLocation::protocolFromScheme(location.url.scheme());
    // A scheme FtpLocation does not know ends here, before any password is deciphered.
    if (!protocol) {
        *error = QCoreApplication::translate("PublishTarget", "Unknown protocol \"%1\" for the server %2.")
                     .arg(location.url.scheme(), location.url.host());
        return nullptr;
    }
    QUrl url = location.url;
    // Stored locations keep the password enciphered; it is opened only here, for the connection.
    const QString stored = url.password(QUrl::FullyDecoded);
    // A password found outside the location takes precedence over the stored one; with neither,
    // the address goes on without one.
    if (!options.password.isEmpty())
        url.setPassword(options.password, QUrl::DecodedMode);
    else if (!stored.isEmpty())
        url.setPassword(decrypt(stored), QUrl::DecodedMode);
    // The default port is written into the address, so the trust-store lookup and the target see
    // the same port whether or not the location named one.
    const quint16 port = quint16(url.port(FtpLocation::defaultPort(*protocol)));
    url.setPort(port);

    switch (*protocol) {
    case FtpLocation::Ftp:
    case FtpLocation::Ftpes: {
        auto ftp = std::make_unique<FtpFileManager>(url);
        ftp->setCancelFlag(options.cancelFlag);
        // Plain FTP gets no fingerprints: it has no certificate to check.
        if (*protocol == FtpLocation::Ftpes) {
            ftp->setSecurity(FtpClient::ExplicitTls);
            const TrustStore trust;
            // The stored fingerprint and the run's are passed separately, so the target can tell a
            // changed certificate from a new one.
            ftp->setTrustedFingerprints(
                trust.trustedFingerprint(PeerIdentity::Kind::Certificate, url.host(), port),
                options.trustedFingerprint);
        }
        return ftp;
    }
    case FtpLocation::Sftp: {
        auto sftp = std::make_unique<SftpFileManager>(url);
        sftp->setCancelFlag(options.cancelFlag);
        const TrustStore trust;
        sftp->setTrustedFingerprint(trust.trustedFingerprint(PeerIdentity::Kind::HostKey, url.host(), port));
        sftp->setRunFingerprint(options.trustedFingerprint);
        return sftp;
    }
    }
    // Reached only if the switch above misses a protocol value.
    return nullptr;
}
