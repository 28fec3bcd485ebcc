/*
 * Runs an FTP server script as a python3 child process, inside a temporary folder holding the user
 * and anonymous roots, optional TLS material, the server's stderr and a command log. start must
 * succeed before url is useful, because it reads the port the script prints on its first line of
 * output. log and commandsSince read the command log, and dropNextStore writes a file naming an
 * upload for the script to read. The destructor kills a process still running.
 */
#include "ftptestserver.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>

// Killing and waiting here happens in the body, before m_dir is destroyed and its folder removed.
FtpTestServer::~FtpTestServer()
{
    if (m_process.state() != QProcess::NotRunning) {
        m_process.kill();
        m_process.waitForFinished(5000);
    }
}

// Any security other than Plain gets a tls folder passed to the script, and only
// ExplicitTlsFromAuthority adds --ca.
bool FtpTestServer::start(Security security)
{
    if (!m_dir.isValid() || !QDir(m_dir.path()).mkpath(QStringLiteral("root")) ||
        !QDir(m_dir.path()).mkpath(QStringLiteral("anonymous"))) {
        m_error = QStringLiteral("cannot create the server's folders");
        return false;
    }
    // Debian's python3-pyftpdlib loads only in the system interpreter; a python3 earlier on the PATH
    // may be another one.
    m_process.setProcessChannelMode(QProcess::SeparateChannels);
    m_process.setStandardErrorFile(m_dir.filePath(QStringLiteral("server.err")));
    QStringList arguments{QStringLiteral(TESRA_FTP_SERVER_SCRIPT),
                          QStringLiteral("--user"),
                          user(),
                          QStringLiteral("--password"),
                          password(),
                          QStringLiteral("--root"),
                          root(),
                          QStringLiteral("--anonymous-root"),
                          anonymousRoot(),
                          QStringLiteral("--log"),
                          m_dir.filePath(QStringLiteral("commands.log"))};
    if (security != Plain) {
        QDir(m_dir.path()).mkpath(QStringLiteral("tls"));
        arguments << QStringLiteral("--tls-dir") << m_dir.filePath(QStringLiteral("tls"));
    }
    if (security == ExplicitTlsFromAuthority)
        arguments << QStringLiteral("--ca");
    m_process.start(QStringLiteral("/usr/bin/python3"), arguments);
    QElapsedTimer clock;
    clock.start();
    QByteArray out;
    // Reads stdout until a newline, 15 s or the process's exit. A line "PORT 2121" gives "2121"
    // after mid(5) and trimming, so m_port is 2121; an unparsable number gives 0 and start returns
    // false.
    while (!out.contains('\n') && clock.elapsed() < 15000 && m_process.state() != QProcess::NotRunning) {
        m_process.waitForReadyRead(200);
        out += m_process.readAllStandardOutput();
    }
    // The error carries both the partial stdout and the server's stderr file.
    if (!out.startsWith("PORT ")) {
        QFile err(m_dir.filePath(QStringLiteral("server.err")));
        err.open(QIODevice::ReadOnly);
        m_error = QStringLiteral("the FTP server did not start: ") + QString::fromUtf8(out + err.readAll());
        return false;
    }
    m_port = quint16(out.mid(5).trimmed().toUInt());
    return m_port != 0;
}

QUrl FtpTestServer::url(const QString& user, const QString& password) const
{
    QUrl url;
    url.setScheme(QStringLiteral("ftp"));
    url.setHost(QStringLiteral("127.0.0.1"));
    url.setPort(m_port);
    // Decoded mode makes QUrl percent-encode reserved characters in the user name and password
    // instead of parsing them.
    url.setUserName(user, QUrl::DecodedMode);
    url.setPassword(password, QUrl::DecodedMode);
    return url;
}

QStringList FtpTestServer::log() const
{
    QFile file(m_dir.filePath(QStringLiteral("commands.log")));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
}

// Log lines begin with a session number: "3 STOR a.jpg" becomes "STOR a.jpg" and is kept only if
// commands holds "STOR".
QStringList FtpTestServer::commandsSince(int mark, const QStringList& commands) const
{
    QStringList result;
    for (const QString& line : logSince(mark)) {
        const QString command = line.section(QLatin1Char(' '), 1); // drop the session number
        if (commands.contains(command.section(QLatin1Char(' '), 0, 0)))
            result.append(command);
    }
    return result;
}

bool FtpTestServer::dropNextStore(const QString& fileName)
{
    QFile file(m_dir.filePath(QStringLiteral("drop-next-store")));
    // Succeeds only when the file opens and the whole UTF-8 name is written.
    return file.open(QIODevice::WriteOnly) && file.write(fileName.toUtf8()) == fileName.toUtf8().size();
}
