#pragma once

#include <QList>
#include <QMutex>
#include <QPointer>
#include <QSharedPointer>

#include <atomic>

#include "processinglist.h"

class ImageItem;
class ImageListModel;
class UpdateThread;

// The thumbnail queue and its worker pool. The GUI thread feeds and reorders the queue under
// `mutex`; workers take items from it (getItem) and report them (itemProcessed) on their threads.
class UpdateThreadContext : public ProcessingList
{
public:
    UpdateThreadContext() = default;
    ~UpdateThreadContext() override;
    UpdateThreadContext(const UpdateThreadContext&) = delete;
    UpdateThreadContext& operator=(const UpdateThreadContext&) = delete;

    // Worker threads.
    QSharedPointer<ImageItem> getItem() override;
    void itemProcessed(const QSharedPointer<ImageItem>& item) override;
    bool autoOrient() const override { return m_autoOrient; }

    // GUI thread.
    void runThreads();
    void stopThreads();
    void clearUpdates();
    void setModel(ImageListModel* model) { this->model = model; }
    // While the workers are stopped.
    void setAutoOrient(bool value) { m_autoOrient = value; }
    // Between runThreads() and stopThreads(): a worker that ended while items were being queued
    // is started again by its owner.
    bool isActive() const { return active; }

    // Held while touching `queue`; never while an item loads.
    QMutex mutex;
    QList<QSharedPointer<ImageItem>> queue;
    QList<QSharedPointer<UpdateThread>> threads;

private:
    QPointer<ImageListModel> model;
    bool active = false;
    std::atomic<bool> m_autoOrient{true};
};
