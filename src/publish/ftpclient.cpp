#include "ftpclient.h"

#include <QCryptographicHash>
#include <QIODevice>
#include <QRegularExpression>
#include <QSignalBlocker>
#include <QSslConfiguration>
#include <QSslError>
#include <QSslSocket>

namespace {

constexpr int defaultTimeout = 30000;
// Bytes of an upload handed to the data socket but not yet reported written are kept at about this much:
// enough to keep a fast link busy between two bytesWritten notifications without reading a large file
// into memory.
constexpr qint64 writeAhead = 512 * 1024;
constexpr qint64 chunkSize = 64 * 1024;

bool isPositive(int code)
{
    return code >= 200 && code < 300;
}
bool isPreliminary(int code)
{
    return code >= 100 && code < 200;
}

} // namespace

FtpClient::FtpClient(QObject* parent) : QObject(parent), m_control(new QSslSocket(this))
{
    m_timeout.setSingleShot(true);
    m_timeout.setInterval(defaultTimeout);
    connect(&m_timeout, &QTimer::timeout, this, &FtpClient::onTimeout);
    connect(m_control, &QTcpSocket::stateChanged, this, &FtpClient::onControlStateChanged);
    connect(m_control, &QTcpSocket::connected, this, &FtpClient::onControlConnected);
    connect(m_control, &QTcpSocket::readyRead, this, &FtpClient::onControlReadyRead);
    connect(m_control, &QTcpSocket::errorOccurred, this, &FtpClient::onControlError);
    connect(m_control, &QTcpSocket::disconnected, this, &FtpClient::onControlDisconnected);
    connect(m_control, &QSslSocket::encrypted, this, &FtpClient::onControlEncrypted);
    connect(m_control, &QSslSocket::sslErrors, this,
            [this](const QList<QSslError>& errors) { onSslErrors(m_control, errors); });
}

FtpClient::~FtpClient()
{
    m_timeout.stop();
    closeDataSocket();
    const QSignalBlocker blocker(m_control);
    m_control->abort();
}

int FtpClient::connectToHost(const QString& host, quint16 port)
{
    Cmd cmd;
    cmd.type = ConnectToHost;
    cmd.arg = host;
    cmd.port = port;
    return enqueue(std::move(cmd));
}

int FtpClient::login(const QString& user, const QString& password)
{
    Cmd cmd;
    cmd.type = Login;
    cmd.arg = user.isEmpty() ? QStringLiteral("anonymous") : user;
    // Anonymous servers conventionally want something mail-like as the password; an empty one some refuse.
    cmd.arg2 =
        password.isEmpty() && cmd.arg == QLatin1String("anonymous") ? QStringLiteral("anonymous@") : password;
    return enqueue(std::move(cmd));
}

int FtpClient::close()
{
    Cmd cmd;
    cmd.type = Close;
    return enqueue(std::move(cmd));
}

int FtpClient::cd(const QString& dir)
{
    Cmd cmd;
    cmd.type = Cd;
    cmd.arg = dir;
    return enqueue(std::move(cmd));
}

int FtpClient::mkdir(const QString& dir)
{
    Cmd cmd;
    cmd.type = Mkdir;
    cmd.arg = dir;
    return enqueue(std::move(cmd));
}

int FtpClient::pwd()
{
    Cmd cmd;
    cmd.type = Pwd;
    return enqueue(std::move(cmd));
}

int FtpClient::put(QIODevice* device, const QString& file)
{
    Cmd cmd;
    cmd.type = Put;
    cmd.arg = file;
    cmd.device = device;
    cmd.fromDevice = true;
    return enqueue(std::move(cmd));
}

int FtpClient::put(const QByteArray& data, const QString& file)
{
    Cmd cmd;
    cmd.type = Put;
    cmd.arg = file;
    cmd.data = data;
    return enqueue(std::move(cmd));
}

int FtpClient::get(const QString& file, QIODevice* device, qint64 maxBytes)
{
    Cmd cmd;
    cmd.type = Get;
    cmd.arg = file;
    cmd.device = device;
    cmd.fromDevice = true;
    cmd.maxBytes = maxBytes;
    return enqueue(std::move(cmd));
}

int FtpClient::list(const QString& dir, QIODevice* device, qint64 maxBytes)
{
    Cmd cmd;
    cmd.type = List;
    cmd.arg = dir;
    cmd.device = device;
    cmd.fromDevice = true;
    cmd.maxBytes = maxBytes;
    return enqueue(std::move(cmd));
}

int FtpClient::remove(const QString& file)
{
    Cmd cmd;
    cmd.type = Remove;
    cmd.arg = file;
    return enqueue(std::move(cmd));
}

void FtpClient::abort()
{
    m_pending.clear();
    if (m_busy)
        failCommand(Aborted, tr("Aborted"), true);
}

int FtpClient::enqueue(Cmd cmd)
{
    cmd.id = m_nextId++;
    const int id = cmd.id;
    m_pending.enqueue(std::move(cmd));
    // Starting from the event loop is what makes a batch: everything queued until then runs before done().
    if (!m_busy && !m_startPosted) {
        m_startPosted = true;
        QMetaObject::invokeMethod(this, &FtpClient::startNext, Qt::QueuedConnection);
    }
    return id;
}

void FtpClient::startNext()
{
    m_startPosted = false;
    if (m_busy || m_pending.isEmpty())
        return;
    m_current = m_pending.dequeue();
    m_busy = true;
    m_phase = Idle;
    m_error = NoError;
    m_timeout.start();
    const int id = m_current.id;
    emit commandStarted(id);
    if (m_busy && m_current.id == id)
        runCurrent();
}

void FtpClient::runCurrent()
{
    const Command type = m_current.type;
    // A line break inside a name would let the rest of it through as a command of its own. The text
    // names no argument: the second one may be a password.
    static const QRegularExpression lineBreak(QStringLiteral("[\r\n]"));
    if (m_current.arg.contains(lineBreak) || m_current.arg2.contains(lineBreak)) {
        failCommand(UnknownError, tr("FTP names and passwords cannot contain line breaks"), false);
        return;
    }
    if (type == ConnectToHost) {
        if (m_state != Unconnected)
            dropConnection();
        m_host = m_current.arg;
        m_port = m_current.port;
        m_sslErrorText.clear();
        m_untrusted = QSslCertificate();
        m_phase = WaitGreeting;
        m_control->connectToHost(m_host, m_port);
        return;
    }
    if (type == Close) {
        if (m_state == Unconnected) {
            finishCommand();
            return;
        }
        setState(Closing);
        m_phase = WaitQuit;
        sendCommand(QStringLiteral("QUIT"));
        return;
    }
    if (m_state != Connected && m_state != LoggedIn) {
        failCommand(NotConnected, tr("Not connected to an FTP server"), false);
        return;
    }
    switch (type) {
    case Login:
        m_phase = WaitUser;
        sendCommand(QStringLiteral("USER ") + m_current.arg);
        break;
    case Cd:
        m_phase = WaitCwd;
        sendCommand(QStringLiteral("CWD ") + m_current.arg);
        break;
    case Mkdir:
        m_phase = WaitMkd;
        sendCommand(QStringLiteral("MKD ") + m_current.arg);
        break;
    case Pwd:
        m_phase = WaitPwd;
        sendCommand(QStringLiteral("PWD"));
        break;
    case Put:
    case Get:
    case List:
        startTransfer();
        break;
    case Remove:
        m_phase = WaitDele;
        sendCommand(QStringLiteral("DELE ") + m_current.arg);
        break;
    default:
        break;
    }
}

void FtpClient::finishCommand()
{
    m_timeout.stop();
    closeDataSocket();
    const int id = m_current.id;
    m_current = Cmd();
    m_busy = false;
    m_phase = Idle;
    emit commandFinished(id, false);
    if (m_busy)
        return;
    if (m_pending.isEmpty()) {
        emit done(false);
    } else if (!m_startPosted) {
        m_startPosted = true;
        QMetaObject::invokeMethod(this, &FtpClient::startNext, Qt::QueuedConnection);
    }
}

void FtpClient::failCommand(Error error, const QString& text, bool dropConn)
{
    m_timeout.stop();
    closeDataSocket();
    if (dropConn)
        dropConnection();
    m_error = error;
    m_errorString = text;
    const int id = m_current.id;
    m_current = Cmd();
    m_busy = false;
    m_phase = Idle;
    m_pending.clear();
    emit commandFinished(id, true);
    emit done(true);
}

void FtpClient::dropConnection()
{
    closeDataSocket();
    {
        const QSignalBlocker blocker(m_control);
        m_control->abort();
    }
    m_replies.clear();
    m_binary = false;
    m_noEpsv = false;
    m_secure = false;
    setState(Unconnected);
}

void FtpClient::closeDataSocket()
{
    if (m_current.device && m_current.type == Put)
        disconnect(m_current.device, &QIODevice::readyRead, this, &FtpClient::fillData);
    if (!m_data)
        return;
    m_data->disconnect(this);
    m_data->abort();
    m_data->deleteLater();
    m_data = nullptr;
}

void FtpClient::setState(State state)
{
    if (m_state == state)
        return;
    m_state = state;
    emit stateChanged(state);
}

void FtpClient::touch()
{
    if (m_busy)
        m_timeout.start();
}

void FtpClient::sendCommand(const QString& line)
{
    m_control->write(line.toUtf8() + "\r\n");
}

QString FtpClient::transferFailedText() const
{
    return m_current.type == Get || m_current.type == List
               ? tr("Downloading file \"%1\" failed:").arg(m_current.arg)
               : tr("Uploading file \"%1\" failed:").arg(m_current.arg);
}

QString FtpClient::hostText() const
{
    return m_port == 21 ? m_host : QStringLiteral("%1:%2").arg(m_host).arg(m_port);
}

QString FtpClient::serverFailure(const QString& what, const QString& text)
{
    return QStringLiteral("%1\n%2").arg(what, text);
}

void FtpClient::onControlStateChanged()
{
    switch (m_control->state()) {
    case QAbstractSocket::HostLookupState:
        setState(HostLookup);
        touch();
        break;
    case QAbstractSocket::ConnectingState:
        setState(Connecting);
        touch();
        break;
    default:
        break;
    }
}

void FtpClient::onControlConnected()
{
    touch();
}

void FtpClient::onControlReadyRead()
{
    // Only a whole reply counts as progress: a server that keeps a reply going line by line, or sends
    // lines that are no reply, must not hold the command open past its time-out.
    m_replies.addData(m_control->readAll());
    // A reply line is short; a server that sends endless text without a line break is not one to wait for.
    if (m_replies.endlessLine()) {
        if (m_busy)
            failCommand(UnknownError, tr("The FTP server %1 sent an invalid reply").arg(hostText()), true);
        else
            dropConnection();
        return;
    }
    int code = 0;
    QString text;
    for (;;) {
        const FtpReplyReader::Result result = m_replies.next(&code, &text);
        if (result == FtpReplyReader::NeedMore)
            break;
        if (result == FtpReplyReader::TooLong) {
            const QString message = tr("The FTP server %1 sent a reply of more than %2 lines or %3 KB; the "
                                       "connection was closed")
                                        .arg(hostText())
                                        .arg(FtpReplyReader::maxLines)
                                        .arg(FtpReplyReader::maxBytes / 1024);
            if (m_busy)
                failCommand(UnknownError, message, true);
            else
                dropConnection();
            return;
        }
        completeReply(code, text);
        // A reply may have ended the connection (and cleared the buffer) or handed control to a slot.
        if (m_control->state() == QAbstractSocket::UnconnectedState)
            break;
    }
}

void FtpClient::onControlError()
{
    const QAbstractSocket::SocketError socketError = m_control->error();
    if (socketError == QAbstractSocket::RemoteHostClosedError)
        return; // onControlDisconnected reports it
    if (!m_busy) {
        if (m_control->state() == QAbstractSocket::UnconnectedState)
            dropConnection();
        return;
    }
    switch (socketError) {
    case QAbstractSocket::HostNotFoundError:
        failCommand(HostNotFound, tr("Host %1 not found").arg(m_host), true);
        break;
    case QAbstractSocket::ConnectionRefusedError:
        failCommand(ConnectionRefused, tr("Connection refused to host %1").arg(hostText()), true);
        break;
    case QAbstractSocket::SslHandshakeFailedError:
        failTls(m_control);
        break;
    default:
        failCommand(UnknownError, tr("Connection to %1 failed: %2").arg(hostText(), m_control->errorString()),
                    true);
        break;
    }
}

void FtpClient::onControlDisconnected()
{
    if (!m_busy) {
        dropConnection();
        return;
    }
    if (m_phase == WaitQuit) {
        dropConnection();
        finishCommand();
        return;
    }
    if (m_current.type == Put)
        failCommand(UnknownError,
                    tr("The FTP server %1 closed the connection during the upload of \"%2\"")
                        .arg(hostText(), m_current.arg),
                    true);
    else
        failCommand(UnknownError, tr("The FTP server %1 closed the connection").arg(hostText()), true);
}

void FtpClient::onControlEncrypted()
{
    touch();
    if (m_phase == WaitHandshake) {
        m_phase = WaitPbsz;
        sendCommand(QStringLiteral("PBSZ 0"));
    }
}

void FtpClient::onSslErrors(QSslSocket* socket, const QList<QSslError>& errors)
{
    const QSslCertificate certificate = socket->peerCertificate();
    if (!certificate.isNull() &&
        m_trustedFingerprints.contains(certificate.digest(QCryptographicHash::Sha256))) {
        // The user trusts exactly this certificate for this server; the handshake still proves that the
        // server holds its key.
        socket->ignoreSslErrors();
        return;
    }
    // Otherwise never ignored: the handshake fails after this, and failTls reports these reasons.
    m_untrusted = certificate;
    QStringList reasons;
    for (const QSslError& error : errors)
        if (!reasons.contains(error.errorString()))
            reasons.append(error.errorString());
    m_sslErrorText = reasons.join(QLatin1Char('\n'));
}

void FtpClient::startEncryption(QSslSocket* socket)
{
    QSslConfiguration configuration = QSslConfiguration::defaultConfiguration();
    configuration.addCaCertificates(m_trusted);
    configuration.setPeerVerifyMode(QSslSocket::VerifyPeer);
    // TLS 1.2, not 1.3: a 1.3 server sends its session tickets only once it reads our first data. When
    // an upload is all in the socket buffers by then, closing the data connection answers the late
    // tickets with a reset, the server drops what it has not read yet and still reports success. The
    // control connection uses the same version, so that data connections can resume its session.
    configuration.setProtocol(QSsl::TlsV1_2);
    // Servers such as vsftpd insist that data connections resume the control connection's session.
    configuration.setSslOption(QSsl::SslOptionDisableSessionPersistence, false);
    if (socket == m_data)
        configuration.setSessionTicket(m_control->sslConfiguration().sessionTicket());
    socket->setSslConfiguration(configuration);
    socket->setPeerVerifyName(m_host);
    socket->startClientEncryption();
}

void FtpClient::failTls(QSslSocket* socket)
{
    // The connection's state is unknown after a failed handshake (on the data connection a STOR waits).
    if (!m_sslErrorText.isEmpty())
        failCommand(
            TlsFailed,
            tr("The certificate of the FTP server %1 is not trusted:\n%2").arg(hostText(), m_sslErrorText),
            true);
    else
        failCommand(TlsFailed,
                    tr("The secure connection to %1 failed: %2").arg(hostText(), socket->errorString()),
                    true);
}

void FtpClient::onTimeout()
{
    if (!m_busy)
        return;
    const int seconds = qMax(1, (m_timeout.interval() + 500) / 1000);
    const QString span = seconds == 1 ? tr("1 second") : tr("%1 seconds").arg(seconds);
    if (m_phase == Transferring)
        failCommand(
            Timeout,
            tr("The upload of \"%1\" to %2 stalled: no progress for %3").arg(m_current.arg, hostText(), span),
            true);
    else if (m_replies.inReply())
        failCommand(Timeout,
                    tr("The FTP server %1 did not complete its reply within %2").arg(hostText(), span), true);
    else
        failCommand(Timeout, tr("The FTP server %1 did not answer within %2").arg(hostText(), span), true);
}

void FtpClient::completeReply(int code, const QString& text)
{
    // A preliminary reply promises another one; a server that sends nothing but those is stalling.
    if (!isPreliminary(code))
        touch();
    handleReply(code, text);
}

void FtpClient::handleReply(int code, const QString& text)
{
    if (!m_busy)
        return; // unsolicited (a 421 before the server hangs up): the disconnection itself is reported
    switch (m_phase) {
    case WaitGreeting:
        if (isPreliminary(code))
            return;
        if (isPositive(code) && m_security == ExplicitTls) {
            m_phase = WaitAuth;
            sendCommand(QStringLiteral("AUTH TLS"));
        } else if (isPositive(code)) {
            setState(Connected);
            finishCommand();
        } else {
            failCommand(UnknownError, serverFailure(tr("Connecting to %1 failed:").arg(hostText()), text),
                        true);
        }
        return;
    case WaitAuth:
        if (code == 234) {
            m_phase = WaitHandshake;
            startEncryption(m_control);
        } else {
            failCommand(TlsFailed,
                        serverFailure(tr("The FTP server %1 does not offer TLS:").arg(hostText()), text),
                        true);
        }
        return;
    case WaitPbsz:
    case WaitProt:
        if (!isPositive(code)) {
            failCommand(TlsFailed,
                        serverFailure(
                            tr("The FTP server %1 refused to protect the transfers:").arg(hostText()), text),
                        true);
        } else if (m_phase == WaitPbsz) {
            m_phase = WaitProt;
            sendCommand(QStringLiteral("PROT P"));
        } else {
            m_secure = true;
            setState(Connected);
            finishCommand();
        }
        return;
    case WaitHandshake:
        if (code >= 400)
            failCommand(TlsFailed, serverFailure(tr("Connecting to %1 failed:").arg(hostText()), text), true);
        return;
    case WaitUser:
    case WaitPass:
        if (code == 230 || code == 202) {
            setState(LoggedIn);
            m_phase = WaitFeat;
            sendCommand(QStringLiteral("FEAT"));
        } else if (code == 331 && m_phase == WaitUser) {
            m_phase = WaitPass;
            sendCommand(QStringLiteral("PASS ") + m_current.arg2);
        } else {
            failCommand(UnknownError, serverFailure(tr("Login failed:"), text), false);
        }
        return;
    case WaitFeat: {
        // RFC 2640: a server listing UTF8 may still want to be told; paths are sent as UTF-8 either way.
        static const QRegularExpression utf8Feature(QStringLiteral("^\\s*UTF8\\s*$"),
                                                    QRegularExpression::MultilineOption |
                                                        QRegularExpression::CaseInsensitiveOption);
        if (isPositive(code) && utf8Feature.match(text).hasMatch()) {
            m_phase = WaitOpts;
            sendCommand(QStringLiteral("OPTS UTF8 ON"));
        } else {
            finishCommand();
        }
        return;
    }
    case WaitOpts:
        finishCommand();
        return;
    case WaitCwd:
        if (isPositive(code))
            finishCommand();
        else
            failCommand(UnknownError,
                        serverFailure(tr("Changing directory to \"%1\" failed:").arg(m_current.arg), text),
                        false);
        return;
    case WaitMkd:
        if (isPositive(code))
            finishCommand();
        else
            failCommand(UnknownError,
                        serverFailure(tr("Creating directory \"%1\" failed:").arg(m_current.arg), text),
                        false);
        return;
    case WaitPwd: {
        const QString directory = pwdDirectory(text);
        if (code == 257 && !directory.isEmpty()) {
            m_currentDirectory = directory;
            finishCommand();
        } else {
            failCommand(UnknownError, serverFailure(tr("Asking for the current directory failed:"), text),
                        false);
        }
        return;
    }
    case WaitType:
        if (isPositive(code)) {
            m_binary = true;
            sendPassive();
        } else {
            failCommand(UnknownError, serverFailure(transferFailedText(), text), false);
        }
        return;
    case WaitEpsv:
        if (code == 229) {
            if (const int port = epsvPort(text)) {
                connectData(quint16(port));
                return;
            }
        }
        if (code >= 500) {
            m_noEpsv = true;
            sendPassive();
            return;
        }
        failCommand(UnknownError, serverFailure(transferFailedText(), text), false);
        return;
    case WaitPasv:
        if (code == 227) {
            if (const int port = pasvPort(text)) {
                connectData(quint16(port));
                return;
            }
        }
        failCommand(UnknownError, serverFailure(transferFailedText(), text), false);
        return;
    case WaitDataConnection:
    case WaitStor:
    case WaitDataHandshake:
    case Transferring:
        if (isPreliminary(code)) {
            if (m_phase == WaitStor && m_secure) {
                m_phase = WaitDataHandshake;
                startEncryption(m_data);
            } else if (m_phase == WaitStor) {
                m_phase = Transferring;
                fillData();
            }
            return;
        }
        if (isPositive(code) && m_phase != WaitDataConnection) {
            m_phase = Transferring;
            m_finalReply = true;
            checkTransferFinished();
            return;
        }
        if (code >= 400)
            failCommand(UnknownError, serverFailure(transferFailedText(), text), false);
        return;
    case WaitDele:
        if (isPositive(code))
            finishCommand();
        else
            failCommand(UnknownError,
                        serverFailure(tr("Deleting file \"%1\" failed:").arg(m_current.arg), text), false);
        return;
    case WaitQuit:
        m_control->disconnectFromHost();
        if (m_control->state() == QAbstractSocket::UnconnectedState && m_busy) {
            dropConnection();
            finishCommand();
        }
        return;
    case Idle:
        return;
    }
}

int FtpClient::epsvPort(const QString& text)
{
    static const QRegularExpression epsv(QStringLiteral("\\(([!-~])\\1\\1(\\d+)\\1\\)"));
    const QRegularExpressionMatch match = epsv.match(text);
    const int port = match.hasMatch() ? match.captured(2).toInt() : 0;
    return port > 0 && port < 65536 ? port : 0;
}

int FtpClient::pasvPort(const QString& text)
{
    static const QRegularExpression pasv(QStringLiteral("(\\d+),(\\d+),(\\d+),(\\d+),(\\d+),(\\d+)"));
    const QRegularExpressionMatch match = pasv.match(text);
    if (!match.hasMatch())
        return 0;
    // Each number is one byte; larger ones (or digits the conversion refuses) name no port, and
    // multiplying them would overflow.
    bool highOk = false;
    bool lowOk = false;
    const int high = match.captured(5).toInt(&highOk);
    const int low = match.captured(6).toInt(&lowOk);
    if (!highOk || !lowOk || high < 0 || high > 255 || low < 0 || low > 255)
        return 0;
    return high * 256 + low;
}

QString FtpClient::pwdDirectory(const QString& text)
{
    const qsizetype open = text.indexOf(QLatin1Char('"'));
    if (open < 0)
        return QString();
    QString directory;
    for (qsizetype i = open + 1; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (c == QLatin1Char('"')) {
            if (i + 1 < text.size() && text.at(i + 1) == QLatin1Char('"')) {
                directory += c;
                ++i;
                continue;
            }
            return directory;
        }
        // A name with a line break or another control character could not be sent back safely.
        if (c.category() == QChar::Other_Control)
            return QString();
        directory += c;
    }
    return QString(); // no closing quote
}

void FtpClient::startTransfer()
{
    m_total = 0;
    m_queued = 0;
    m_written = 0;
    m_sourceDone = false;
    m_dataClosed = false;
    m_finalReply = false;
    m_received = 0;
    if (m_current.type == Get || m_current.type == List) {
        if (!m_current.device || !m_current.device->isWritable()) {
            failCommand(UnknownError, tr("The source of \"%1\" cannot be read").arg(m_current.arg), false);
            return;
        }
    } else if (m_current.fromDevice) {
        QIODevice* device = m_current.device;
        if (!device || !device->isReadable()) {
            failCommand(UnknownError, tr("The source of \"%1\" cannot be read").arg(m_current.arg), false);
            return;
        }
        if (device->isSequential())
            connect(device, &QIODevice::readyRead, this, &FtpClient::fillData, Qt::UniqueConnection);
        else
            m_total = device->size() - device->pos();
    } else {
        m_total = m_current.data.size();
    }
    if (m_binary) {
        sendPassive();
    } else {
        m_phase = WaitType;
        sendCommand(QStringLiteral("TYPE I"));
    }
}

void FtpClient::sendPassive()
{
    if (m_noEpsv) {
        m_phase = WaitPasv;
        sendCommand(QStringLiteral("PASV"));
    } else {
        m_phase = WaitEpsv;
        sendCommand(QStringLiteral("EPSV"));
    }
}

void FtpClient::connectData(quint16 port)
{
    closeDataSocket();
    m_phase = WaitDataConnection;
    m_data = new QSslSocket(this);
    connect(m_data, &QTcpSocket::connected, this, &FtpClient::onDataConnected);
    connect(m_data, &QTcpSocket::bytesWritten, this, &FtpClient::onDataBytesWritten);
    connect(m_data, &QTcpSocket::errorOccurred, this, &FtpClient::onDataError);
    connect(m_data, &QTcpSocket::disconnected, this, &FtpClient::onDataDisconnected);
    connect(m_data, &QTcpSocket::readyRead, this, &FtpClient::onDataReadyRead);
    connect(m_data, &QSslSocket::encrypted, this, &FtpClient::onDataEncrypted);
    QSslSocket* data = m_data;
    connect(m_data, &QSslSocket::sslErrors, this,
            [this, data](const QList<QSslError>& errors) { onSslErrors(data, errors); });
    // The data connection goes to the host of the control connection, whatever address a PASV reply
    // names: servers behind NAT often name a private one, and following it would allow bounce attacks.
    m_data->connectToHost(m_control->peerAddress(), port);
}

void FtpClient::onDataConnected()
{
    touch();
    m_phase = WaitStor;
    const QString verb = m_current.type == Get    ? QStringLiteral("RETR ")
                         : m_current.type == List ? QStringLiteral("MLSD ")
                                                  : QStringLiteral("STOR ");
    sendCommand(verb + m_current.arg);
}

void FtpClient::onDataEncrypted()
{
    touch();
    if (m_phase == WaitDataHandshake) {
        m_phase = Transferring;
        fillData();
    }
}

void FtpClient::onDataBytesWritten(qint64 bytes)
{
    m_written += bytes;
    touch();
    emit dataTransferProgress(m_written, m_total);
    fillData();
}

void FtpClient::onDataError()
{
    if (!m_data || !m_busy)
        return;
    if (m_data->error() == QAbstractSocket::SslHandshakeFailedError) {
        failTls(m_data);
        return;
    }
    if (m_phase == WaitDataConnection) {
        failCommand(UnknownError,
                    tr("Could not open the data connection to %1: %2").arg(hostText(), m_data->errorString()),
                    false);
        return;
    }
    // Lost during the transfer: the server's reply on the control connection (426, or it hanging up)
    // says what happened; without either, the time-out ends the command.
    if (m_data->error() != QAbstractSocket::RemoteHostClosedError)
        m_dataClosed = true;
}

void FtpClient::onDataDisconnected()
{
    // What the server sent just before closing is still to be taken.
    onDataReadyRead();
    if (!m_busy)
        return;
    m_dataClosed = true;
    checkTransferFinished();
}

void FtpClient::onDataReadyRead()
{
    if (!m_data || !m_busy || (m_current.type != Get && m_current.type != List))
        return;
    const QByteArray bytes = m_data->readAll();
    if (bytes.isEmpty())
        return;
    touch();
    m_received += bytes.size();
    if (m_received > m_current.maxBytes) {
        // The rest is not wanted; the connection's state is unknown once we stop reading.
        failCommand(UnknownError,
                    tr("The file \"%1\" on %2 is larger than %3 bytes")
                        .arg(m_current.arg, hostText())
                        .arg(m_current.maxBytes),
                    true);
        return;
    }
    QIODevice* device = m_current.device;
    if (!device || device->write(bytes) != bytes.size())
        failCommand(UnknownError, tr("The source of \"%1\" went away").arg(m_current.arg), true);
}

void FtpClient::fillData()
{
    if (m_phase != Transferring || !m_data || m_dataClosed || m_current.type != Put)
        return;
    // Flow control by the bytes the socket has not yet reported written, which for an encrypted socket
    // (unlike bytesToWrite) includes what waits to be encrypted.
    while (!m_sourceDone && m_data->state() == QAbstractSocket::ConnectedState &&
           m_queued - m_written < writeAhead) {
        qint64 n = 0;
        if (m_current.fromDevice) {
            QIODevice* device = m_current.device;
            if (!device) {
                failCommand(UnknownError, tr("The source of \"%1\" went away").arg(m_current.arg), true);
                return;
            }
            QByteArray chunk(chunkSize, Qt::Uninitialized);
            n = device->read(chunk.data(), chunkSize);
            if (n < 0) {
                // The server would keep a truncated file and answer later; start over on a new connection.
                failCommand(
                    UnknownError,
                    tr("Reading the source of \"%1\" failed: %2").arg(m_current.arg, device->errorString()),
                    true);
                return;
            }
            if (n == 0 && device->isSequential() && !device->atEnd())
                return; // the device's readyRead brings us back
            if (n > 0 && m_data->write(chunk.constData(), n) != n)
                return; // the data socket failed; its error or the server's reply follows
        } else {
            n = qMin(chunkSize, qint64(m_current.data.size()) - m_queued);
            if (n > 0 && m_data->write(m_current.data.constData() + m_queued, n) != n)
                return;
        }
        if (n == 0)
            m_sourceDone = true;
        m_queued += n;
    }
    // End of file for the server is the data connection closing: only once every byte is out, since an
    // encrypted socket closed earlier drops what it still holds.
    if (m_sourceDone && m_written >= m_queued && m_data->state() == QAbstractSocket::ConnectedState)
        m_data->disconnectFromHost();
}

void FtpClient::checkTransferFinished()
{
    if (!m_busy || !m_finalReply)
        return;
    if (m_current.type == Get || m_current.type == List) {
        // Complete once the server confirmed and the data connection ended, in whichever order.
        if (m_dataClosed)
            finishCommand();
        return;
    }
    if (m_current.type != Put)
        return;
    if (!m_sourceDone || (m_dataClosed && m_written < m_queued))
        failCommand(UnknownError,
                    tr("The FTP server %1 ended the upload of \"%2\" before all data was sent")
                        .arg(hostText(), m_current.arg),
                    false);
    else if (m_dataClosed)
        finishCommand();
    // else the last bytes are still on their way out: onDataDisconnected comes back here
}
