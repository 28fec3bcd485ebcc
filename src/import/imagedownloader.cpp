/*
 * Supports the download of remote pictures. itemsWithoutFile picks the items to fetch,
 * downloadFolder names the temporary folder, and ImageDownloader::download fetches one item and
 * reports a failure through the error signal.
 */
#include "imagedownloader.h"

#include <QFile>
#include <QMutexLocker>
#include <QUuid>

#include "imageitem.h"
#include "properties.h"
#include "remoteimage.h"

QList<QSharedPointer<ImageItem>> itemsWithoutFile(const QList<QSharedPointer<ImageItem>>& items)
{
    QList<QSharedPointer<ImageItem>> missing;
    for (const auto& item : items) {
        if (!QFile::exists(item->getName()))
            missing << item;
    }
    return missing;
}

QString downloadFolder(const Properties& settings)
{
    QString name = settings.value(QStringLiteral("GalleryUuid")).toString();
    if (QUuid::fromString(name).isNull())
        name = RemoteImage::safeName(name);
    return QDir::tempPath() + QDir::separator() + name;
}

void ImageDownloader::download(const QSharedPointer<ImageItem>& item)
{
    QString errorText;
    if (item->download(downloadDir, errorText))
        return;
    // The lock is held across the blocking emit, so the failures of other workers wait their turn.
    QMutexLocker lock(&errorMutex);
    emit error(item->url(), errorText);
}
