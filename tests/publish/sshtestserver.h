#pragma once

#include <QByteArray>
#include <QList>
#include <QProcess>
#include <QString>
#include <QTemporaryDir>
#include <QUrl>

// A real OpenSSH sshd for one test executable, on 127.0.0.1 at a free port, with a host key and a
// configuration of its own. It logs in a local user the server creates (root only) with a password set
// here, whose home is a folder of the test's. Each test executable passes a user name of its own, so that
// tests running side by side do not share one.
class SshTestServer
{
public:
    explicit SshTestServer(const QString& user) : m_user(user) {}
    ~SshTestServer();
    SshTestServer(const SshTestServer&) = delete;
    SshTestServer& operator=(const SshTestServer&) = delete;

    // False with errorString() when the server cannot run here; skipped() says whether that is the
    // machine's limit (not root, no sshd) rather than a fault.
    bool start();
    QString errorString() const { return m_error; }
    bool skipped() const { return m_skipped; }

    quint16 port() const { return m_port; }
    QString user() const { return m_user; }
    static QString password() { return QStringLiteral("s3cret pass:w0rd@#"); }
    // Where the login lands.
    QString home() const { return m_dir.filePath(QStringLiteral("home")); }
    // sftp://user:password@127.0.0.1:port with the password in clear.
    QUrl url(const QString& password = SshTestServer::password()) const;

    // The host key's SHA-256 as ssh-keygen computes it, and that of another key the server does not have.
    QByteArray hostKeyFingerprint() const { return m_fingerprint; }
    QByteArray otherKeyFingerprint() const { return m_otherFingerprint; }

    // The processes serving open connections (the listener's descendants), to stop and resume them.
    QList<int> sessionProcesses() const;
    void signalSessions(int signal) const;
    // The listener itself: stopped, it still lets the kernel accept connections but never greets them.
    void signalListener(int signal) const;
    // Lines of sshd's log that contain text.
    int logCount(const QString& text) const;

private:
    bool run(const QString& program, const QStringList& arguments, const QByteArray& input = {},
             QByteArray* output = nullptr);
    bool makeKey(const QString& path, QByteArray* fingerprint);

    QString m_user;
    QTemporaryDir m_dir;
    QProcess m_process;
    quint16 m_port = 0;
    QByteArray m_fingerprint;
    QByteArray m_otherFingerprint;
    QString m_error;
    bool m_skipped = false;
    bool m_userCreated = false;
};
