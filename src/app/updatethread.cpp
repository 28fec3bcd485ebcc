#include "updatethread.h"

#include "imageitem.h"
#include "processinglist.h"

UpdateThread::UpdateThread(const QSize& thumbnailSize, QObject* parent)
    : QThread(parent), thumbnailSize(thumbnailSize)
{
}

void UpdateThread::run()
{
    stopped = false;
    if (!processingList)
        return;
    for (;;) {
        const QSharedPointer<ImageItem> item = processingList->getItem();
        if (!item || stopped)
            return;
        if (item->thumb().isNull()) {
            item->loadThumbnail(thumbnailSize);
            processingList->itemProcessed(item);
        }
    }
}
