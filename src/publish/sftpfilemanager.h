#pragma once

#include <QByteArray>
#include <QString>
#include <QUrl>

#include <atomic>
#include <functional>
#include <memory>
#include <optional>

#include "filemanager.h"

// The SFTP publishing target, on libssh. One SSH session, opened by the first operation, serves the whole
// run; the login is by password, and the server's host key must match the fingerprint set as trusted.
//
// libssh blocks, so every libssh call runs on a short-lived worker thread while the calling thread (the
// export thread) waits for it, watching the cancel flag and the stall time-out every 100 ms; either one
// shuts the connection's socket down, which ends the blocked call at once. All public functions, the
// constructor and the destructor are called on the export thread; setCancelFlag's flag is the only thing
// another thread touches.
class SftpFileManager : public FileManager
{
    Q_OBJECT

public:
    // url: host, port (22 when absent), user name and the clear password. A folder without a leading "/"
    // is taken relative to where the login lands.
    explicit SftpFileManager(const QUrl& url, QObject* parent = nullptr);
    ~SftpFileManager() override;

    bool mkpath(const QString& path) override;
    bool putfile(const QString& destination, const QByteArray& data) override;
    bool putfile(const QString& destination, const QString& localSource) override;
    QString errorString() const override;
    bool getFile(const QString& source, QByteArray* data, qint64 maxBytes, QString* error) override;
    bool listFiles(const QString& folder, QMap<QString, qint64>* sizes, QString* error) override;
    bool removeFile(const QString& path, QString* error) override;
    std::optional<PeerIdentity> untrustedPeer() const override { return m_untrustedPeer; }

    // The SHA-256 of the host key blob the user trusts for this server; until it is set, every key is
    // refused as unknown.
    void setTrustedFingerprint(const QByteArray& sha256) { trustedFingerprint = sha256; }
    // A key accepted for this run as well (tesra-publish --trust); the one above still decides whether a
    // different key counts as changed.
    void setRunFingerprint(const QByteArray& sha256) { runFingerprint = sha256; }
    // The export's cancel flag, written by another thread. Once set, the running operation ends with
    // false within about 100 ms, the connection is dropped and every later operation returns false.
    void setCancelFlag(const std::atomic<bool>* flag) { cancelFlag = flag; }
    // Milliseconds without progress after which the running operation fails (default 30000).
    void setTimeout(int msec) { timeoutMsec = msec; }

    // The host key in the form OpenSSH shows it: "SHA256:" and the unpadded Base64 of the hash.
    static QString fingerprintText(const QByteArray& sha256);

private:
    struct Connection;

    bool connectIfNeeded();
    bool openSession(Connection& c, QString* error, std::optional<PeerIdentity>* peer);
    // Runs job on a worker thread and waits for it; false when it failed, was cancelled or stalled.
    bool runJob(const std::function<bool(QString*)>& job);
    void dropConnection();
    QString absolutePath(const QString& path) const;
    bool fail(const QString& text);
    // Runs job like runJob, on the connection, with the failure's text in *error as well.
    bool runReporting(const std::function<bool(QString*)>& job, QString* error);
    QString hostText() const;
    bool cancelRequested() const { return cancelFlag && cancelFlag->load(); }

    QUrl url;
    QByteArray trustedFingerprint;
    QByteArray runFingerprint;
    const std::atomic<bool>* cancelFlag = nullptr;
    int timeoutMsec = 30000;

    std::unique_ptr<Connection> connection;
    QString home;
    QString m_errorString;
    std::optional<PeerIdentity> m_untrustedPeer;
    bool cancelled = false;
    // A refused host key or login ends the run: asking again with the same key or password would be
    // refused again.
    bool refused = false;
};
