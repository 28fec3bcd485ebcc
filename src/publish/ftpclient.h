#pragma once

#include <QByteArray>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QQueue>
#include <QSslCertificate>
#include <QString>
#include <QTimer>

#include "ftpreplies.h"

class QIODevice;
class QSslError;
class QSslSocket;

// An FTP client over QTcpSocket with the model of Qt 4's QFtp, which Qt 6 no longer has: commands are
// queued and run one after another; the commands queued before control returns to the event loop form a
// batch, after whose last command done(bool error) is emitted once. A failing command drops the rest of
// its batch. Data connections are passive (EPSV, falling back to PASV); uploads are binary (TYPE I);
// paths travel as UTF-8 (OPTS UTF8 ON is sent when FEAT lists UTF8). With setSecurity(ExplicitTls),
// connectToHost also secures the control connection (AUTH TLS, PBSZ 0, PROT P) and every data
// connection; a certificate that does not verify, against the system's authorities plus the
// certificates the user trusts, fails the command and is never accepted silently, unless its SHA-256 is
// one the user trusts for this server (setTrustedFingerprints).
//
// Unlike QFtp, a command that makes no progress for timeout() milliseconds fails (a reply counts as
// progress once it is complete), a reply longer than 1000 lines or 64 KB fails it too, and a failure that
// leaves the protocol state unknown (time-out, lost connection, abort) drops the control connection, so
// the next connectToHost starts clean. Texts of errorString() name the host but never the user's password.
//
// Not thread-safe: create and use it on one thread, which must run an event loop while commands run.
class FtpClient : public QObject
{
    Q_OBJECT

public:
    enum State
    {
        Unconnected,
        HostLookup,
        Connecting,
        Connected,
        LoggedIn,
        Closing
    };
    Q_ENUM(State)
    enum Command
    {
        None,
        ConnectToHost,
        Login,
        Close,
        Cd,
        Mkdir,
        Put,
        Pwd,
        Get,
        Remove,
        List
    };
    Q_ENUM(Command)
    enum Error
    {
        NoError,
        UnknownError,
        HostNotFound,
        ConnectionRefused,
        NotConnected,
        Timeout,
        Aborted,
        TlsFailed
    };
    Q_ENUM(Error)
    enum Security
    {
        Plain,
        ExplicitTls
    };
    Q_ENUM(Security)

    explicit FtpClient(QObject* parent = nullptr);
    ~FtpClient() override;

    // Each queues one command and returns its id (above 0).
    int connectToHost(const QString& host, quint16 port = 21);
    // An empty user logs in as "anonymous", with "anonymous@" when the password is empty too.
    int login(const QString& user = QString(), const QString& password = QString());
    int close();
    int cd(const QString& dir);
    int mkdir(const QString& dir);
    // Uploads what device yields from its current position to its end; the device must be open for
    // reading and stay alive until the command finishes.
    int put(QIODevice* device, const QString& file);
    int put(const QByteArray& data, const QString& file);
    // Asks where the session is (PWD); currentDirectory() holds the answer once it succeeds.
    int pwd();
    // Downloads the file into device (open for writing, alive until the command finishes). A file
    // longer than maxBytes fails the command and drops the connection, so a server cannot make us
    // hold more than we asked for.
    int get(const QString& file, QIODevice* device, qint64 maxBytes);
    // The folder's entries in machine-readable form (MLSD, RFC 3659) into device, bounded like get.
    int list(const QString& dir, QIODevice* device, qint64 maxBytes);
    // Deletes the file (DELE).
    int remove(const QString& file);

    // Drops the current command, all queued ones and the connection (no ABOR is sent: the connection's
    // state would be unknown anyway). If a command was running, commandFinished(id, true) and done(true)
    // follow at once, with error() Aborted.
    void abort();

    State state() const { return m_state; }
    Error error() const { return m_error; }
    // The text of the last failure: for a command the server refused, the server's own reply.
    QString errorString() const { return m_errorString; }
    int currentId() const { return m_busy ? m_current.id : 0; }
    Command currentCommand() const { return m_busy ? m_current.type : None; }
    bool hasPendingCommands() const { return !m_pending.isEmpty(); }

    // Milliseconds without any progress (a reply, a connection, bytes written) after which the running
    // command fails with error() Timeout. Default 30000.
    void setTimeout(int msec) { m_timeout.setInterval(msec); }
    int timeout() const { return m_timeout.interval(); }

    // Takes effect with the next connectToHost. Plain by default.
    void setSecurity(Security security) { m_security = security; }
    Security security() const { return m_security; }
    // Certificates accepted besides those the system's authorities vouch for (a server's self-signed one
    // that the user has chosen to trust).
    void setTrustedCertificates(const QList<QSslCertificate>& certificates) { m_trusted = certificates; }
    // SHA-256 digests of server certificates accepted as they are, even when they do not verify (a
    // self-signed one, or one issued for another host name, that the user has chosen to trust). Only the
    // server's own certificate is compared, not those of its chain.
    void setTrustedFingerprints(const QList<QByteArray>& sha256) { m_trustedFingerprints = sha256; }
    // The server certificate whose verification failed the last connection; null when none did.
    QSslCertificate untrustedCertificate() const { return m_untrusted; }
    // The directory the last successful PWD reported, e.g. "/home/user"; empty before one.
    QString currentDirectory() const { return m_currentDirectory; }

    // The data port a 229 (EPSV) or 227 (PASV) reply names; 0 when it names none. Static, so that they
    // can be tried without a server.
    static int epsvPort(const QString& text);
    static int pasvPort(const QString& text);
    // The directory a 257 reply names ("" inside the quotes stands for one quote); empty when the reply
    // names none or one with control characters.
    static QString pwdDirectory(const QString& text);

signals:
    void stateChanged(int state);
    void commandStarted(int id);
    void commandFinished(int id, bool error);
    void done(bool error);
    // Bytes of the running upload handed to the network so far, and its size (0 when unknown).
    void dataTransferProgress(qint64 done, qint64 total);

private:
    // Where the running command is in its exchange with the server.
    enum Phase
    {
        Idle,
        WaitGreeting,
        WaitAuth,
        WaitHandshake,
        WaitPbsz,
        WaitProt,
        WaitUser,
        WaitPass,
        WaitFeat,
        WaitOpts,
        WaitCwd,
        WaitMkd,
        WaitPwd,
        WaitType,
        WaitEpsv,
        WaitPasv,
        WaitDataConnection,
        WaitStor,
        WaitDataHandshake,
        Transferring,
        WaitQuit,
        WaitDele,
    };

    struct Cmd
    {
        int id = 0;
        Command type = None;
        QString arg;
        QString arg2;
        quint16 port = 0;
        QPointer<QIODevice> device;
        QByteArray data;
        bool fromDevice = false;
        qint64 maxBytes = 0; // of a download
    };

    int enqueue(Cmd cmd);
    void startNext();
    void runCurrent();
    void finishCommand();
    void failCommand(Error error, const QString& text, bool dropConnection);
    void dropConnection();
    void closeDataSocket();
    void setState(State state);
    void touch();
    void sendCommand(const QString& line);

    void onControlStateChanged();
    void onControlConnected();
    void onControlReadyRead();
    void onControlError();
    void onControlDisconnected();
    void onControlEncrypted();
    void onSslErrors(QSslSocket* socket, const QList<QSslError>& errors);
    void onTimeout();
    void completeReply(int code, const QString& text);
    void handleReply(int code, const QString& text);

    void startTransfer();
    void sendPassive();
    void connectData(quint16 port);
    void onDataConnected();
    void onDataEncrypted();
    void onDataBytesWritten(qint64 bytes);
    void onDataError();
    void onDataDisconnected();
    void onDataReadyRead();
    void fillData();
    void checkTransferFinished();

    static QString serverFailure(const QString& what, const QString& text);
    QString hostText() const;
    QString transferFailedText() const;
    void startEncryption(QSslSocket* socket);
    void failTls(QSslSocket* socket);

    QSslSocket* m_control;
    QSslSocket* m_data = nullptr;
    QTimer m_timeout;
    State m_state = Unconnected;
    Error m_error = NoError;
    QString m_errorString;

    QQueue<Cmd> m_pending;
    Cmd m_current;
    bool m_busy = false;
    bool m_startPosted = false;
    int m_nextId = 1;
    Phase m_phase = Idle;

    // The control connection.
    QString m_host;
    quint16 m_port = 21;
    FtpReplyReader m_replies;
    bool m_binary = false;
    bool m_noEpsv = false;
    Security m_security = Plain;
    QList<QSslCertificate> m_trusted;
    QList<QByteArray> m_trustedFingerprints;
    QSslCertificate m_untrusted;
    QString m_currentDirectory;
    bool m_secure = false; // this connection passed AUTH TLS and PROT P
    QString m_sslErrorText;

    // The running upload.
    qint64 m_total = 0;
    qint64 m_queued = 0;
    qint64 m_written = 0;
    bool m_sourceDone = false;
    bool m_dataClosed = false;
    bool m_finalReply = false;
    qint64 m_received = 0; // bytes of the running download
};
