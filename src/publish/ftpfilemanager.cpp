#include "ftpfilemanager.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QCryptographicHash>
#include <QFile>
#include <QSslCertificate>

#include "ftpreplies.h"

namespace {

// The working path cut at its last "/": the "/" and all after it removed.
QString cutAtLastSlash(const QString& path)
{
    const int slash = path.lastIndexOf(QLatin1Char('/'));
    return slash < 0 ? QString() : path.left(slash);
}

} // namespace

FtpFileManager::FtpFileManager(const QUrl& serverUrl, QObject* parent) : FileManager(parent), url(serverUrl)
{
    connect(&ftp, &FtpClient::done, this, &FtpFileManager::done1);
    contTimer.setSingleShot(true);
    contTimer.setInterval(0);
    connect(&contTimer, &QTimer::timeout, this, &FtpFileManager::cont1);
    cancelTimer.setInterval(100);
    connect(&cancelTimer, &QTimer::timeout, this, &FtpFileManager::pollCancel);
}

FtpFileManager::~FtpFileManager() = default;

bool FtpFileManager::mkpath(const QString& path)
{
    makePath = path;
    operation = MakePath;
    return run();
}

bool FtpFileManager::putfile(const QString& destination, const QByteArray& bytes)
{
    workPath = destination;
    data = bytes;
    device = nullptr;
    dataIsBytes = true;
    operation = PutFile;
    const bool ok = run();
    data = QByteArray();
    return ok;
}

bool FtpFileManager::putfile(const QString& destination, const QString& localSource)
{
    QFile file(localSource);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    workPath = destination;
    device = &file;
    dataIsBytes = false;
    operation = PutFile;
    const bool ok = run();
    device = nullptr;
    file.close();
    return ok;
}

void FtpFileManager::setTrustedFingerprints(const QByteArray& stored, const QByteArray& forThisRun)
{
    storedFingerprint = stored;
    QList<QByteArray> trusted;
    for (const QByteArray& fingerprint : {stored, forThisRun})
        if (!fingerprint.isEmpty())
            trusted.append(fingerprint);
    ftp.setTrustedFingerprints(trusted);
}

std::optional<PeerIdentity> FtpFileManager::untrustedPeer() const
{
    const QSslCertificate certificate = ftp.untrustedCertificate();
    if (cancelled || ftp.error() != FtpClient::TlsFailed || certificate.isNull())
        return std::nullopt;
    const auto names = [](const QSslCertificate& c, bool subject) {
        QStringList parts;
        const QList<QByteArray> attributes = subject ? c.subjectInfoAttributes() : c.issuerInfoAttributes();
        for (const QByteArray& attribute : attributes) {
            const QStringList values = subject ? c.subjectInfo(attribute) : c.issuerInfo(attribute);
            for (const QString& value : values)
                parts << QString::fromLatin1(attribute) + QLatin1Char('=') + value;
        }
        return parts.join(QStringLiteral(", "));
    };
    PeerIdentity peer;
    peer.kind = PeerIdentity::Kind::Certificate;
    peer.host = url.host();
    peer.port = quint16(url.port(21));
    peer.subject = names(certificate, true);
    peer.issuer = names(certificate, false);
    peer.validFrom = certificate.effectiveDate();
    peer.validTo = certificate.expiryDate();
    peer.sha256 = certificate.digest(QCryptographicHash::Sha256);
    peer.changed = !storedFingerprint.isEmpty() && storedFingerprint != peer.sha256;
    return peer;
}

QString FtpFileManager::resolved(const QString& path) const
{
    if (path.startsWith(QLatin1Char('/')))
        return path;
    QString base = home;
    while (base.endsWith(QLatin1Char('/')))
        base.chop(1);
    if (path.isEmpty())
        return base.isEmpty() ? QStringLiteral("/") : base;
    return base + QLatin1Char('/') + path;
}

bool FtpFileManager::getFile(const QString& source, QByteArray* bytes, qint64 limit, QString* error)
{
    bytes->clear();
    QBuffer buffer(bytes);
    buffer.open(QIODevice::WriteOnly);
    workPath = source;
    device = &buffer;
    maxBytes = limit;
    operation = GetFile;
    const bool ok = run();
    device = nullptr;
    if (!ok) {
        bytes->clear();
        *error = errorString();
    }
    return ok;
}

bool FtpFileManager::removeFile(const QString& path, QString* error)
{
    workPath = path;
    operation = RemoveFile;
    const bool ok = run();
    if (!ok)
        *error = errorString();
    return ok;
}

bool FtpFileManager::listFiles(const QString& folder, QMap<QString, qint64>* sizes, QString* error)
{
    sizes->clear();
    QByteArray listing;
    QBuffer buffer(&listing);
    buffer.open(QIODevice::WriteOnly);
    workPath = folder;
    device = &buffer;
    maxBytes = 16 * 1024 * 1024;
    operation = ListFolder;
    const bool ok = run();
    device = nullptr;
    if (!ok) {
        // 550 (501 from some servers): the folder is not there, so neither is anything in it. Other
        // refusals (500 or 502 from a server without MLSD) leave the question open.
        const QString reply = ftp.errorString().section(QLatin1Char('\n'), 1, 1);
        if (!cancelled && ftp.error() == FtpClient::UnknownError &&
            (reply.startsWith(QLatin1String("550")) || reply.startsWith(QLatin1String("501"))))
            return true;
        *error = errorString();
        return false;
    }
    *sizes = parseMlsdListing(listing);
    return true;
}

QString FtpFileManager::errorString() const
{
    return cancelled ? tr("Cancelled") : ftp.errorString();
}

bool FtpFileManager::run()
{
    if (cancelRequested()) {
        cancelled = true;
        return false;
    }
    cancelled = false;
    result = -1;
    // Between operations no event loop runs on this thread, so a server that hung up meanwhile (an idle
    // time-out while an image was rendered) would still look logged in; let its notice through first, so
    // that the operation reconnects instead of failing on a dead connection.
    QCoreApplication::processEvents();
    if (cancelFlag)
        cancelTimer.start();
    start1();
    // finish() may not exit a loop that is not running yet: it leaves the result for us instead.
    const int code = result >= 0 ? result : loop.exec();
    cancelTimer.stop();
    contTimer.stop();
    step = -1;
    return code != 0;
}

void FtpFileManager::finish(int code)
{
    result = code;
    step = -1;
    contTimer.stop();
    if (loop.isRunning())
        loop.exit(code);
}

void FtpFileManager::scheduleCont()
{
    contTimer.start();
}

void FtpFileManager::start1()
{
    step = 0;
    done1(false);
}

void FtpFileManager::cont1()
{
    done1(false);
}

void FtpFileManager::pollCancel()
{
    if (!cancelRequested() || step < 0)
        return;
    cancelled = true;
    step = -1; // the done(true) that abort() emits is not ours to act on
    ftp.abort();
    finish(0);
}

void FtpFileManager::done1(bool error)
{
    if (step < 0)
        return; // no operation is waiting
    for (;;) {
        switch (step) {
        case 0:
            attempts = 3;
            step = 1;
            continue;
        case 1:
            if (ftp.state() == FtpClient::LoggedIn) {
                step = 2;
                continue;
            }
            if (ftp.state() != FtpClient::Connected)
                ftp.connectToHost(url.host(), quint16(url.port(21)));
            ftp.login(url.userName().isEmpty() ? QStringLiteral("anonymous") : url.userName(),
                      url.password());
            step = 2;
            return;
        case 2:
            if (error) {
                // A time-out is not retried: a server that stayed silent that long is not expected to
                // answer the next attempt, and three waits would keep the user three times as long.
                // Nor is a certificate that does not verify: it would not verify the next time either.
                const bool retry = ftp.error() != FtpClient::Timeout && ftp.error() != FtpClient::TlsFailed;
                if (ftp.state() != FtpClient::Connected && retry && --attempts > 0) {
                    scheduleCont();
                    step = 1;
                } else {
                    finish(0);
                }
                return;
            }
            if (home.isNull()) {
                ftp.pwd();
                step = 3;
                return;
            }
            step = 100;
            error = false;
            continue;
        case 3:
            if (error && ftp.state() != FtpClient::LoggedIn) {
                step = 2; // the connection broke: retried like a failed login
                continue;
            }
            // A server that does not say, or names no Unix-style path, is taken to land in "/", which
            // is how every folder was read before the login directory was asked for.
            home = error ? QString() : ftp.currentDirectory();
            if (!home.startsWith(QLatin1Char('/')))
                home = QStringLiteral("/");
            step = 100;
            error = false;
            continue;
        default:
            if (operation == MakePath)
                makePathStep(error);
            else
                putFileStep(error);
            return;
        }
    }
}

// Also serves GetFile and RemoveFile: one command after the login, like an upload.
void FtpFileManager::putFileStep(bool error)
{
    switch (step) {
    case 100:
        if (error) {
            finish(0);
            return;
        }
        if (operation == GetFile)
            ftp.get(resolved(workPath), device, maxBytes);
        else if (operation == ListFolder)
            ftp.list(resolved(workPath), device, maxBytes);
        else if (operation == RemoveFile)
            ftp.remove(resolved(workPath));
        else if (dataIsBytes)
            ftp.put(data, resolved(workPath));
        else
            ftp.put(device, resolved(workPath));
        step = 200;
        return;
    case 200:
        finish(error ? 0 : 1);
        return;
    default:
        finish(0);
        return;
    }
}

void FtpFileManager::makePathStep(bool error)
{
    const QString target = resolved(makePath);
    for (;;) {
        switch (step) {
        case 100:
            if (error) {
                finish(0);
                return;
            }
            ftp.cd(target);
            step = 200;
            return;
        case 200:
            if (!error) {
                finish(1);
                return;
            }
            workPath = cutAtLastSlash(target);
            scheduleCont();
            step = workPath.isEmpty() ? 320 : 210;
            return;
        case 210:
        case 310:
            ftp.cd(workPath);
            step = 300;
            return;
        case 300:
            if (error) {
                workPath = cutAtLastSlash(workPath);
                scheduleCont();
                step = workPath.isEmpty() ? 320 : 310;
                return;
            }
            step = 400;
            continue;
        case 320:
            // The root change and the first mkdir/cd pair form one batch.
            ftp.cd(QStringLiteral("/"));
            step = 400;
            continue;
        case 400: {
            if (error) {
                finish(0);
                return;
            }
            if (workPath == target) {
                finish(1);
                return;
            }
            const int start = workPath.size() + 1;
            int end = target.indexOf(QLatin1Char('/'), start);
            if (end < 0)
                end = target.size();
            const QString name = target.mid(start, end - start);
            ftp.mkdir(name);
            ftp.cd(name);
            workPath += QLatin1Char('/') + name;
            return;
        }
        default:
            finish(0);
            return;
        }
    }
}
