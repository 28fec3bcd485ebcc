/*
 * Fetches, in parallel, the remote pictures of a gallery that have no local file yet, ahead of a
 * headless publication. Worker threads share the progress counter, the out stream and the failure
 * list under one mutex. Failures are reported and, with skipFailed, removed from the model only
 * after every download has returned.
 */
#include "downloadstep.h"

#include <QDir>
#include <QMutex>
#include <QMutexLocker>
#include <QtConcurrent/QtConcurrentMap>

#include "gallery.h"
#include "imagedownloader.h"
#include "imageitem.h"
#include "imagelistmodel.h"
#include "remoteimage.h"

bool runDownloadStep(Gallery& gallery, bool skipFailed, const std::atomic<bool>& interrupted,
                     QTextStream& out, QTextStream& err)
{
    QList<QSharedPointer<ImageItem>> missing;
    // A local picture whose file is gone has nothing to fetch; the export reports it.
    for (const auto& item : itemsWithoutFile(gallery.images()->allItems())) {
        // Only remote items are collected; dynamic_cast gives null for local ones.
        if (dynamic_cast<RemoteImage*>(item.data()))
            missing << item;
    }
    if (missing.isEmpty())
        return true;
    const QString folder = downloadFolder(*gallery.settings());
    if (!QDir().mkpath(folder)) {
        err << "Cannot create the download folder " << folder << "\n";
        return false;
    }
    out << "Downloading " << missing.size() << " photos into " << folder << Qt::endl;

    QMutex lock;
    QList<QPair<QSharedPointer<ImageItem>, QString>> failures;
    int done = 0;
    const QDir dir(folder);
    QtConcurrent::blockingMap(missing, [&](QSharedPointer<ImageItem>& item) {
        // Checked before each download starts, so a download already under way still runs to its
        // end.
        if (interrupted)
            return;
        QString error;
        const bool ok = item->download(dir, error);
        // The lock covers the counter, the shared out stream and the failure list; the download
        // itself runs outside it.
        QMutexLocker locker(&lock);
        ++done;
        if (ok) {
            out << "  [" << done << "/" << missing.size() << "] " << item->url() << Qt::endl;
        } else {
            out << "  [" << done << "/" << missing.size() << "] failed: " << item->url() << Qt::endl;
            failures << qMakePair(item, error);
        }
    });
    if (interrupted)
        return false;
    if (failures.isEmpty())
        return true;
    for (const auto& failure : failures)
        err << (skipFailed ? "Skipped " : "Cannot download ") << failure.first->url() << ": "
            << failure.second << "\n";
    if (!skipFailed)
        return false;
    ImageListModel* model = gallery.images();
    for (const auto& failure : failures) {
        // The row is looked up again for each failure, since every removal shifts the rows after
        // it.
        const int row = model->allItems().indexOf(failure.first);
        if (row >= 0)
            model->removeRows(row, 1);
    }
    return true;
}
