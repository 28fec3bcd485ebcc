#pragma once

#include <QSharedPointer>

class ImageItem;

// Where a thumbnail worker takes its items from and reports them done. Called on worker threads.
class ProcessingList
{
public:
    virtual ~ProcessingList() = default;
    // The next item to process; null when there is none.
    virtual QSharedPointer<ImageItem> getItem() = 0;
    virtual void itemProcessed(const QSharedPointer<ImageItem>& item) = 0;
    // Whether thumbnails are turned upright by the camera's orientation tag.
    virtual bool autoOrient() const { return true; }
};
