#include "updatethread.h"

#include "imageitem.h"
#include "processinglist.h"

UpdateThread::UpdateThread(const QSize& thumbnailSize, QObject* parent)
    : QThread(parent), thumbnailSize(thumbnailSize)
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
            processingList->itemProcessed(item);
        }
    }
}
