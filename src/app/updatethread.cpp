#include "updatethread.h"

#include <QImage>

#include "imageitem.h"
#include "processinglist.h"

UpdateThread::UpdateThread(const QSize& thumbnailSize, qreal devicePixelRatio, QObject* parent)
    : QThread(parent), thumbnailSize(thumbnailSize), devicePixelRatio(devicePixelRatio)
{}

void UpdateThread::run()
{
    if (!processingList)
        return;
    // The flag is checked before an item is taken: an item taken and then dropped would never get
    // its thumbnail, since it is no longer queued.
    while (!stopped) {
        const QSharedPointer<ImageItem> item = processingList->getItem();
        if (!item)
            return;
        if (item->thumb().isNull()) {
            item->loadThumbnail(thumbnailSize, processingList->autoOrient());
            if (devicePixelRatio != 1) {
                QImage thumbnail = item->thumbnail();
                if (!thumbnail.isNull()) {
                    thumbnail.setDevicePixelRatio(devicePixelRatio);
                    item->setThumbnail(thumbnail);
                }
            }
            processingList->itemProcessed(item);
        }
    }
}
