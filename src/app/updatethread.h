#pragma once

#include <QSize>
#include <QThread>

#include <atomic>

class ProcessingList;

// One thumbnail worker: takes items from its processing list until the list runs dry or it is
// told to stop, and makes the thumbnail of each item that has none yet.
class UpdateThread : public QThread
{
    Q_OBJECT

public:
    // thumbnailSize is in device pixels; the thumbnails are marked with devicePixelRatio so that they
    // are drawn at thumbnailSize / devicePixelRatio points, sharp on a dense screen.
    explicit UpdateThread(const QSize& thumbnailSize, qreal devicePixelRatio = 1, QObject* parent = nullptr);

    // GUI thread, while the worker is not running.
    void setProcessingList(ProcessingList* list) { processingList = list; }
    // Any thread: the worker ends after the item it is loading, or at once when it starts later.
    void stop() { stopped = true; }
    // GUI thread, before start(): lets the worker run again after a stop. Cleared here and not in
    // run(), so that a stop arriving before the thread got going still holds.
    void resume() { stopped = false; }

protected:
    void run() override;

private:
    ProcessingList* processingList = nullptr;
    std::atomic<bool> stopped{false};
    QSize thumbnailSize;
    qreal devicePixelRatio = 1;
};
