/*
 * Holds the thumbnail queue that the workers share, plus the pool that runs them. getItem and
 * clearUpdates change the queue only under the mutex. runThreads points each worker at this list
 * and starts it, and stopThreads stops every worker and then waits for all of them. The destructor
 * stops the workers, so none outlives the list it reads from.
 */
#include "updatethreadcontext.h"

#include <QMutexLocker>

#include "imageitem.h"
#include "imagelistmodel.h"
#include "updatethread.h"

UpdateThreadContext::~UpdateThreadContext()
{
    stopThreads();
}

QSharedPointer<ImageItem> UpdateThreadContext::getItem()
{
    QMutexLocker lock(&mutex);
    // A null item is what ends a worker's loop.
    if (queue.isEmpty())
        return {};
    return queue.takeFirst();
}

void UpdateThreadContext::itemProcessed(const QSharedPointer<ImageItem>& item)
{
    // The model lives on the GUI thread; its dataChanged reaches the view by queued delivery.
    if (model)
        QMetaObject::invokeMethod(model.data(), [model = model, item] {
            if (model)
                model->itemChanged(item);
        });
}

void UpdateThreadContext::runThreads()
{
    // Set even when nothing is queued yet, so the owner knows to start workers once items arrive.
    active = true;
    {
        QMutexLocker lock(&mutex);
        if (queue.isEmpty())
            return;
    }
    for (const auto& thread : std::as_const(threads)) {
        thread->setProcessingList(this);
        // Cleared before start(), so an earlier stop does not end the new run at once.
        thread->resume();
        thread->start(QThread::InheritPriority);
    }
}

void UpdateThreadContext::stopThreads()
{
    active = false;
    // All workers are told to stop first, then awaited, so they finish their current items side by
    // side.
    for (const auto& thread : std::as_const(threads))
        thread->stop();
    for (const auto& thread : std::as_const(threads))
        thread->wait();
}

void UpdateThreadContext::clearUpdates()
{
    QMutexLocker lock(&mutex);
    queue.clear();
}
