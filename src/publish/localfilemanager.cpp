#include "localfilemanager.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

bool LocalFileManager::mkpath(const QString& path)
{
    // A file standing where the folder should be is an error, not an existing folder.
    if (QDir().mkpath(path) && QFileInfo(path).isDir())
        return true;
    m_errorString = fileError(tr("Can't create path"), path);
    return false;
}

bool LocalFileManager::putfile(const QString& destination, const QByteArray& data)
{
    QFile file(destination);
    // Unbuffered, so that a short write (disk full) shows in the result of write() itself.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Unbuffered)) {
        m_errorString = fileError(tr("Can't create file"), destination);
        return false;
    }
    const qint64 written = file.write(data);
    if (written != data.size()) {
        m_errorString = fileError(tr("Error writing to file"), destination);
        return false;
    }
    file.close();
    if (file.error() != QFileDevice::NoError) {
        m_errorString = fileError(tr("Error writing to file"), destination);
        return false;
    }
    return true;
}

bool LocalFileManager::putfile(const QString& destination, const QString& localSource)
{
    if (QFile::exists(destination))
        QFile::remove(destination);
    if (QFile::copy(localSource, destination))
        return true;
    if (QFile::exists(localSource))
        m_errorString = fileError(tr("Error writing to file"), destination);
    else
        m_errorString = fileError(tr("File not exists"), localSource);
    return false;
}
