/*
 * Default behaviour for targets that cannot read back, list or remove files: each call clears its
 * output, fills error with the two-line message-and-path text, and returns false.
 */
#include "filemanager.h"

QString fileError(const QString& message, const QString& path)
{
    return QStringLiteral("%1\n%2").arg(message, path);
}

bool FileManager::getFile(const QString& source, QByteArray* data, qint64 maxBytes, QString* error)
{
    // Nothing is read here, so the size limit has no use.
    Q_UNUSED(maxBytes)
    data->clear();
    *error = fileError(tr("This publishing target cannot read files back"), source);
    return false;
}

bool FileManager::removeFile(const QString& path, QString* error)
{
    *error = fileError(tr("This publishing target cannot remove files"), path);
    return false;
}

bool FileManager::listFiles(const QString& folder, QMap<QString, qint64>* sizes, QString* error)
{
    sizes->clear();
    *error = fileError(tr("This publishing target cannot list folders"), folder);
    return false;
}
