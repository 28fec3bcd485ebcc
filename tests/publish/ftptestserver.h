#pragma once

#include <QProcess>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <QUrl>

// A real FTP server for one test executable: tests/publish/ftpserver.py (pyftpdlib) on 127.0.0.1 at a
// port it picks, with a user and a root folder of its own, anonymous login to a second folder, and a
// command log. See the script for the file names that make it misbehave.
class FtpTestServer
{
public:
    FtpTestServer() = default;
    ~FtpTestServer();
    FtpTestServer(const FtpTestServer&) = delete;
    FtpTestServer& operator=(const FtpTestServer&) = delete;

    enum Security
    {
        Plain,
        ExplicitTls,             // demands AUTH TLS and PROT P, with a self-signed certificate for 127.0.0.1
        ExplicitTlsFromAuthority // the same, with a certificate issued by an authority of the test's own
    };

    // Starts the server; false with errorString() when it does not come up within a few seconds.
    bool start(Security security = Plain);
    QString errorString() const { return m_error; }

    quint16 port() const { return m_port; }
    static QString user() { return QStringLiteral("tester"); }
    static QString password() { return QStringLiteral("Pa55-w0rd!"); }
    QString root() const { return m_dir.filePath(QStringLiteral("root")); }
    QString anonymousRoot() const { return m_dir.filePath(QStringLiteral("anonymous")); }
    // The server's certificate (PEM) when it runs with ExplicitTls.
    QString certificatePath() const { return m_dir.filePath(QStringLiteral("tls/cert.pem")); }
    // The authority's certificate (PEM) when it runs with ExplicitTlsFromAuthority.
    QString authorityPath() const { return m_dir.filePath(QStringLiteral("tls/ca.pem")); }

    // ftp://user:password@127.0.0.1:port, the password in clear as FtpFileManager takes it.
    QUrl url(const QString& user = FtpTestServer::user(),
             const QString& password = FtpTestServer::password()) const;

    // The command log: lines "<session> <COMMAND> <argument>" with PASS masked.
    QStringList log() const;
    // The server hangs up, once, when the upload of a file with this base name starts.
    bool dropNextStore(const QString& fileName);
    // A mark for logSince: the number of lines logged so far.
    int logMark() const { return int(log().size()); }
    QStringList logSince(int mark) const { return log().mid(mark); }
    // Only the commands (with their arguments) of lines since mark whose command is one of these.
    QStringList commandsSince(int mark, const QStringList& commands) const;

private:
    QTemporaryDir m_dir;
    QProcess m_process;
    quint16 m_port = 0;
    QString m_error;
};
