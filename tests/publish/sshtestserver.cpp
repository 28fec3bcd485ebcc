#include "sshtestserver.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTcpServer>
#include <QTcpSocket>
#include <QThread>

#include <signal.h>
#include <unistd.h>

namespace {

const QString sshd = QStringLiteral("/usr/sbin/sshd");

} // namespace

SshTestServer::~SshTestServer()
{
    // Sessions outlive the listener; a stopped one would linger, and userdel refuses a user in use.
    const QList<int> sessions = sessionProcesses();
    for (const int pid : sessions) {
        ::kill(pid, SIGKILL);
        ::kill(pid, SIGCONT);
    }
    if (m_process.state() != QProcess::NotRunning) {
        m_process.terminate();
        if (!m_process.waitForFinished(5000)) {
            m_process.kill();
            m_process.waitForFinished(5000);
        }
    }
    // userdel refuses while a killed session has not been reaped yet.
    QElapsedTimer clock;
    clock.start();
    while (m_userCreated && !run(QStringLiteral("/usr/sbin/userdel"), {m_user}) && clock.elapsed() < 5000)
        QThread::msleep(200);
    if (m_userCreated && clock.elapsed() >= 5000)
        qWarning("%s", qPrintable(m_error));
}

bool SshTestServer::run(const QString& program, const QStringList& arguments, const QByteArray& input,
                        QByteArray* output)
{
    QProcess process;
    process.start(program, arguments);
    if (!process.waitForStarted(5000)) {
        m_error = program + QStringLiteral(" did not start");
        return false;
    }
    process.write(input);
    process.closeWriteChannel();
    if (!process.waitForFinished(30000)) {
        process.kill();
        process.waitForFinished(2000);
        m_error = program + QStringLiteral(" did not finish");
        return false;
    }
    if (output)
        *output = process.readAllStandardOutput();
    if (process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0) {
        m_error =
            program + QStringLiteral(" failed: ") + QString::fromLocal8Bit(process.readAllStandardError());
        return false;
    }
    return true;
}

bool SshTestServer::makeKey(const QString& path, QByteArray* fingerprint)
{
    QByteArray listing;
    if (!run(QStringLiteral("/usr/bin/ssh-keygen"),
             {QStringLiteral("-q"), QStringLiteral("-t"), QStringLiteral("ed25519"), QStringLiteral("-N"),
              QString(), QStringLiteral("-f"), path}) ||
        !run(QStringLiteral("/usr/bin/ssh-keygen"),
             {QStringLiteral("-l"), QStringLiteral("-E"), QStringLiteral("sha256"), QStringLiteral("-f"),
              path},
             {}, &listing))
        return false;
    // "256 SHA256:<unpadded base64> comment (ED25519)"
    const QList<QByteArray> fields = listing.split(' ');
    if (fields.size() < 2 || !fields.at(1).startsWith("SHA256:")) {
        m_error = QStringLiteral("unexpected ssh-keygen output: ") + QString::fromUtf8(listing);
        return false;
    }
    *fingerprint = QByteArray::fromBase64(fields.at(1).mid(7));
    return fingerprint->size() == 32;
}

bool SshTestServer::start()
{
    if (!QFile::exists(sshd)) {
        m_skipped = true;
        m_error = QStringLiteral("OpenSSH's sshd is not installed (apt install openssh-server)");
        return false;
    }
    if (::geteuid() != 0) {
        m_skipped = true;
        m_error =
            QStringLiteral("the SFTP tests need root: they create a local user with a password for sshd");
        return false;
    }
    if (!m_dir.isValid()) {
        m_error = QStringLiteral("no temporary folder");
        return false;
    }
    // The user must pass through the test's folder to reach its home.
    QFile::setPermissions(m_dir.path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                            QFileDevice::ExeOwner | QFileDevice::ReadGroup |
                                            QFileDevice::ExeGroup | QFileDevice::ReadOther |
                                            QFileDevice::ExeOther);
    QDir(m_dir.path()).mkpath(QStringLiteral("home"));

    const QString hostKey = m_dir.filePath(QStringLiteral("host_ed25519"));
    if (!makeKey(hostKey, &m_fingerprint) ||
        !makeKey(m_dir.filePath(QStringLiteral("other_ed25519")), &m_otherFingerprint))
        return false;

    // A user left over from an interrupted run is taken over.
    QProcess probe;
    probe.start(QStringLiteral("/usr/bin/id"), {QStringLiteral("-u"), m_user});
    probe.waitForFinished(5000);
    if (probe.exitCode() == 0) {
        if (!run(QStringLiteral("/usr/sbin/usermod"), {QStringLiteral("-d"), home(), m_user}))
            return false;
    } else if (!run(QStringLiteral("/usr/sbin/useradd"),
                    {QStringLiteral("-M"), QStringLiteral("-d"), home(), QStringLiteral("-s"),
                     QStringLiteral("/bin/sh"), m_user})) {
        return false;
    }
    m_userCreated = true;
    if (!run(QStringLiteral("/usr/sbin/chpasswd"), {}, (m_user + QLatin1Char(':') + password()).toUtf8()) ||
        !run(QStringLiteral("/usr/bin/chown"), {m_user, home()}))
        return false;

    // sshd refuses to start without its privilege separation folder.
    QDir().mkpath(QStringLiteral("/run/sshd"));

    {
        QTcpServer picker;
        if (!picker.listen(QHostAddress::LocalHost, 0)) {
            m_error = QStringLiteral("no free port");
            return false;
        }
        m_port = picker.serverPort();
    }
    const QString config = m_dir.filePath(QStringLiteral("sshd_config"));
    QFile file(config);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    file.write(QStringLiteral("Port %1\n"
                              "ListenAddress 127.0.0.1\n"
                              "HostKey %2\n"
                              "PidFile %3\n"
                              "AllowUsers %4\n"
                              "PasswordAuthentication yes\n"
                              "KbdInteractiveAuthentication no\n"
                              "PubkeyAuthentication no\n"
                              "UsePAM no\n"
                              "PermitRootLogin no\n"
                              "StrictModes no\n"
                              "UseDNS no\n"
                              "MaxAuthTries 3\n"
                              "LogLevel VERBOSE\n"
                              "Subsystem sftp internal-sftp\n")
                   .arg(m_port)
                   .arg(hostKey, m_dir.filePath(QStringLiteral("sshd.pid")), m_user)
                   .toUtf8());
    file.close();

    m_process.setProcessChannelMode(QProcess::MergedChannels);
    m_process.setStandardOutputFile(m_dir.filePath(QStringLiteral("sshd.log")));
    m_process.start(sshd, {QStringLiteral("-D"), QStringLiteral("-e"), QStringLiteral("-f"), config});
    QElapsedTimer clock;
    clock.start();
    while (clock.elapsed() < 10000 && m_process.state() != QProcess::NotRunning) {
        QTcpSocket probeSocket;
        probeSocket.connectToHost(QHostAddress::LocalHost, m_port);
        if (probeSocket.waitForConnected(500) && probeSocket.waitForReadyRead(2000) &&
            probeSocket.readAll().startsWith("SSH-"))
            return true;
        QThread::msleep(100);
    }
    QFile log(m_dir.filePath(QStringLiteral("sshd.log")));
    log.open(QIODevice::ReadOnly);
    m_error = QStringLiteral("sshd did not start: ") + QString::fromLocal8Bit(log.read(4000));
    return false;
}

QUrl SshTestServer::url(const QString& password) const
{
    QUrl url;
    url.setScheme(QStringLiteral("sftp"));
    url.setHost(QStringLiteral("127.0.0.1"));
    url.setPort(m_port);
    url.setUserName(m_user, QUrl::DecodedMode);
    url.setPassword(password, QUrl::DecodedMode);
    return url;
}

QList<int> SshTestServer::sessionProcesses() const
{
    QList<int> found;
    if (m_process.state() == QProcess::NotRunning)
        return found;
    QList<int> parents{int(m_process.processId())};
    // Walk /proc for children of the listener, then of those children, and so on.
    const QStringList entries = QDir(QStringLiteral("/proc")).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    for (int i = 0; i < parents.size(); ++i) {
        for (const QString& entry : entries) {
            bool number = false;
            const int pid = entry.toInt(&number);
            if (!number)
                continue;
            QFile stat(QStringLiteral("/proc/%1/stat").arg(pid));
            if (!stat.open(QIODevice::ReadOnly))
                continue;
            const QByteArray line = stat.read(1024);
            // "pid (comm) state ppid ...": comm may hold spaces, so read after its closing parenthesis.
            const QList<QByteArray> fields = line.mid(line.lastIndexOf(')') + 2).split(' ');
            if (fields.size() > 1 && fields.at(1).toInt() == parents.at(i) && !found.contains(pid)) {
                found.append(pid);
                parents.append(pid);
            }
        }
    }
    return found;
}

void SshTestServer::signalSessions(int signal) const
{
    for (const int pid : sessionProcesses())
        ::kill(pid, signal);
}

void SshTestServer::signalListener(int signal) const
{
    if (m_process.state() != QProcess::NotRunning)
        ::kill(pid_t(m_process.processId()), signal);
}

int SshTestServer::logCount(const QString& text) const
{
    QFile log(m_dir.filePath(QStringLiteral("sshd.log")));
    if (!log.open(QIODevice::ReadOnly))
        return 0;
    return int(QString::fromLocal8Bit(log.readAll()).count(text));
}
