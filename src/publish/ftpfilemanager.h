#pragma once

#include <QByteArray>
#include <QEventLoop>
#include <QString>
#include <QTimer>
#include <QUrl>

#include <atomic>

#include "filemanager.h"
#include "ftpclient.h"

class QIODevice;

// The FTP publishing target: turns FtpClient's queued commands into blocking calls. Each
// operation runs a small state machine in a nested event loop. It connects on its first operation, keeps
// the connection for the later ones, and never logs out; the connection ends with the object.
// A path without a leading "/" is relative to the directory the login lands in, which the server is asked
// for (PWD) once per session; a server that does not say is taken to land in "/".
//
// Everything here, construction included, happens on one thread (the export thread), which the nested
// loop serves. setCancelFlag's flag is the only thing another thread touches.
class FtpFileManager : public FileManager
{
    Q_OBJECT

public:
    // url: host, port (21 when absent), user name (anonymous when empty) and the clear password.
    explicit FtpFileManager(const QUrl& url, QObject* parent = nullptr);
    ~FtpFileManager() override;

    bool mkpath(const QString& path) override;
    bool putfile(const QString& destination, const QByteArray& data) override;
    bool putfile(const QString& destination, const QString& localSource) override;
    // The FTP client's text for its last failure, or "Cancelled" when the last operation was cancelled.
    QString errorString() const override;
    bool getFile(const QString& source, QByteArray* data, qint64 maxBytes, QString* error) override;
    bool removeFile(const QString& path, QString* error) override;
    // Needs MLSD (RFC 3659); a listing larger than 16 MiB is refused.
    bool listFiles(const QString& folder, QMap<QString, qint64>* sizes, QString* error) override;

    // The export's cancel flag, written by another thread. While an operation waits, the flag is polled
    // every 100 ms; once set, the operation ends with false, dropping the connection, and every later
    // operation returns false at once. nullptr (the default) turns polling off.
    void setCancelFlag(const std::atomic<bool>* flag) { cancelFlag = flag; }
    // Milliseconds without progress after which the running operation fails (default 30000).
    void setTimeout(int msec) { ftp.setTimeout(msec); }
    // Explicit FTPS for the connections made from now on, and the certificates the user trusts besides
    // those of the system's authorities. Plain FTP unless set.
    void setSecurity(FtpClient::Security security) { ftp.setSecurity(security); }
    void setTrustedCertificates(const QList<QSslCertificate>& certificates)
    {
        ftp.setTrustedCertificates(certificates);
    }
    // The certificate fingerprint (SHA-256) stored as trusted for this server, and one more trusted for
    // this run only; either may be empty. A certificate that does not verify is accepted when it has one
    // of them; one that has neither, while a fingerprint was stored, is reported as changed.
    void setTrustedFingerprints(const QByteArray& stored, const QByteArray& forThisRun = QByteArray());
    // After an operation failed because the server's certificate did not verify: what it showed.
    std::optional<PeerIdentity> untrustedPeer() const override;
    // For progress display: connect to its dataTransferProgress, commandStarted and the like.
    const FtpClient* client() const { return &ftp; }

private slots:
    void done1(bool error);
    void start1();
    void cont1();

private:
    enum Operation
    {
        MakePath = 0,
        PutFile = 1,
        GetFile = 2,
        RemoveFile = 3,
        ListFolder = 4
    };

    bool run();
    void finish(int code);
    void makePathStep(bool error);
    void putFileStep(bool error);
    void pollCancel();
    bool cancelRequested() const { return cancelFlag && cancelFlag->load(); }
    void scheduleCont();
    // path made absolute against the login directory.
    QString resolved(const QString& path) const;

    FtpClient ftp;
    QUrl url;
    QEventLoop loop;
    int step = -1;
    QString workPath;
    QString makePath; // as mkpath received it
    QString home;     // where the login lands; null until asked
    QByteArray storedFingerprint;
    int attempts = 0;
    QIODevice* device = nullptr;
    QByteArray data;
    bool dataIsBytes = false;
    qint64 maxBytes = 0;
    int operation = MakePath;

    // The zero-delay timer behind cont1 is a member, so that an operation that ends early cannot leave
    // one armed for the next.
    QTimer contTimer;
    QTimer cancelTimer;
    const std::atomic<bool>* cancelFlag = nullptr;
    bool cancelled = false;
    int result = -1;
};
