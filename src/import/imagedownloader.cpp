#include "imagedownloader.h"

#include <QMutexLocker>

#include "imageitem.h"

void ImageDownloader::download(const QSharedPointer<ImageItem>& item)
{
    QString errorText;
    if (item->download(downloadDir, errorText))
        return;
    QMutexLocker lock(&errorMutex);
    emit error(item->url(), errorText);
}
