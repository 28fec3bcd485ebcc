#include "localfilemanager.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

namespace {

constexpr qint64 copyChunk = 256 * 1024;

// A full disk first takes part of a write and refuses only the next one: going on until everything is
// written or refused is what brings out the system's reason ("No space left on device").
bool writeAll(QSaveFile& file, const QByteArray& data)
{
    qint64 done = 0;
    while (done < data.size()) {
        const qint64 written = file.write(data.constData() + done, data.size() - done);
        if (written <= 0)
            return false;
        done += written;
    }
    return true;
}

} // namespace

bool LocalFileManager::mkpath(const QString& path)
{
    // A file standing where the folder should be is an error, not an existing folder.
    if (QDir().mkpath(path) && QFileInfo(path).isDir())
        return true;
    m_errorString = fileError(tr("Can't create path"), path);
    return false;
}

bool LocalFileManager::fail(const QString& message, const QString& path, const QString& reason)
{
    m_errorString = fileError(message, path);
    // The system's own reason ("No space left on device") tells the user what to do about it.
    if (!reason.isEmpty())
        m_errorString += QLatin1Char('\n') + reason;
    return false;
}

bool writeFileWhole(const QString& path, const QByteArray& data, QString* message)
{
    auto fail = [&](const char* what, const QString& reason) {
        *message = fileError(QCoreApplication::translate("LocalFileManager", what), path) +
                   QLatin1Char('\n') + reason;
        return false;
    };
    // Written under a temporary name beside the destination and renamed over it only when complete:
    // a full disk or a cancelled run never leaves a file that looks published but is cut short.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        return fail(QT_TRANSLATE_NOOP("LocalFileManager", "Can't create file"), file.errorString());
    if (!writeAll(file, data)) {
        const QString reason = file.errorString();
        file.cancelWriting();
        return fail(QT_TRANSLATE_NOOP("LocalFileManager", "Error writing to file"), reason);
    }
    if (!file.commit())
        return fail(QT_TRANSLATE_NOOP("LocalFileManager", "Error writing to file"), file.errorString());
    return true;
}

bool LocalFileManager::putfile(const QString& destination, const QByteArray& data)
{
    return writeFileWhole(destination, data, &m_errorString);
}

bool LocalFileManager::putfile(const QString& destination, const QString& localSource)
{
    QFile source(localSource);
    if (!QFileInfo(localSource).isFile() || !source.open(QIODevice::ReadOnly))
        return fail(tr("File not exists"), localSource, QString());
    QSaveFile file(destination);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        return fail(tr("Can't create file"), destination, file.errorString());
    while (!source.atEnd()) {
        const QByteArray chunk = source.read(copyChunk);
        if (chunk.isEmpty() && source.error() != QFileDevice::NoError) {
            const QString reason = source.errorString();
            file.cancelWriting();
            return fail(tr("Error reading file"), localSource, reason);
        }
        if (!writeAll(file, chunk)) {
            const QString reason = file.errorString();
            file.cancelWriting();
            return fail(tr("Error writing to file"), destination, reason);
        }
    }
    if (!file.commit())
        return fail(tr("Error writing to file"), destination, file.errorString());
    return true;
}

bool LocalFileManager::getFile(const QString& source, QByteArray* data, qint64 maxBytes, QString* error)
{
    data->clear();
    const QFileInfo info(source);
    QFile file(source);
    if (!info.exists() || !info.isFile() || !file.open(QIODevice::ReadOnly)) {
        *error = fileError(tr("Can't open file"), source);
        return false;
    }
    // Read one byte past the bound, so that a file that grew since it was looked at is caught too.
    const QByteArray bytes = file.read(maxBytes + 1);
    if (bytes.size() > maxBytes || file.error() != QFileDevice::NoError) {
        *error = fileError(tr("Error reading file"), source);
        return false;
    }
    *data = bytes;
    return true;
}

bool LocalFileManager::removeFile(const QString& path, QString* error)
{
    const QFileInfo info(path);
    if (!info.exists() && !info.isSymLink())
        return true;
    QFile file(path);
    if (info.isDir() || !file.remove()) {
        *error = fileError(tr("Can't remove file"), path) + QLatin1Char('\n') + file.errorString();
        return false;
    }
    return true;
}
