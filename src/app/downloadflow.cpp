/*
 * Fetches, before a publish, the pictures of gallery items that have no local file yet, on a
 * private thread pool while a modal progress dialog runs. run maps an ImageDownloaderWrapper over
 * the missing items and ties the QFutureWatcher member to the dialog in both directions: progress
 * flows to the widgets, and cancel or close flows back to the watcher. A failing worker reaches
 * downloadError through a blocking queued connection, so the question is asked on the GUI thread
 * while that worker waits. skipAllErrors is reset at each run and silences further questions
 * within it.
 */
#include "downloadflow.h"

#include <QDir>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QtConcurrent/QtConcurrentMap>
#include <QThread>
#include <QThreadPool>

#include "gallery.h"
#include "imagedownloader.h"
#include "imagelistmodel.h"
#include "messagebox.h"
#include "progressdlg.h"

DownloadFlow::DownloadFlow(QWidget* window) : QObject(window), window(window) {}

bool DownloadFlow::run(Gallery& gallery)
{
    QList<QSharedPointer<ImageItem>> missing = itemsWithoutFile(gallery.images()->allItems());
    // Nothing to fetch: no dialog, and the gallery is not marked changed.
    if (missing.isEmpty())
        return true;

    const QString folder = downloadFolder(*gallery.settings());
    // The result is not checked: a folder that cannot be made shows up as download errors.
    QDir().mkpath(folder);

    ProgressDlg dialog(window);
    dialog.stepLabel()->setText(tr("Loading images"));
    // Closing the dialog and pressing its cancel button both cancel the watcher; finishing accepts
    // the dialog so that exec returns.
    connect(&dialog, &QDialog::rejected, &downloadWatcher, &QFutureWatcher<void>::cancel);
    connect(dialog.cancelButton(), &QPushButton::clicked, &downloadWatcher, &QFutureWatcher<void>::cancel);
    connect(&downloadWatcher, &QFutureWatcher<void>::finished, &dialog, &QDialog::accept);
    connect(&downloadWatcher, &QFutureWatcher<void>::progressRangeChanged, dialog.progressBar(),
            &QProgressBar::setRange);
    connect(&downloadWatcher, &QFutureWatcher<void>::progressValueChanged, dialog.progressBar(),
            &QProgressBar::setValue);
    connect(&downloadWatcher, &QFutureWatcher<void>::progressTextChanged, dialog.itemLabel(),
            &QLabel::setText);

    QSharedPointer<ImageDownloader> downloader(new ImageDownloader(QDir(folder)));
    // Blocking: the worker stays inside the error signal until the user has answered, so a Cancel
    // is already set when that worker goes on.
    connect(downloader.data(), &ImageDownloader::error, this, &DownloadFlow::downloadError,
            Qt::BlockingQueuedConnection);
    skipAllErrors = false;
    // Not the global pool: a worker waiting for the user's answer holds its thread, and the window's
    // painting needs the global pool to answer at all.
    QThreadPool pool;
    // At least one thread even when no ideal count can be found.
    pool.setMaxThreadCount(qMax(1, QThread::idealThreadCount()));
    downloadWatcher.setFuture(QtConcurrent::map(&pool, missing, ImageDownloaderWrapper(downloader)));
    dialog.exec();
    // exec may end by cancel while items are still running; the pool and downloader must not go
    // out of scope before every worker has stopped.
    downloadWatcher.waitForFinished();
    // The watcher outlives this run's dialog and is reused by the next run, so the links to this
    // dialog's widgets are dropped here.
    disconnect(&downloadWatcher, nullptr, &dialog, nullptr);
    disconnect(&downloadWatcher, nullptr, dialog.progressBar(), nullptr);
    disconnect(&downloadWatcher, nullptr, dialog.itemLabel(), nullptr);
    // A cancelled run returns false and leaves the gallery's changed flag as it was.
    if (downloadWatcher.isCanceled())
        return false;
    gallery.setChanged(true);
    return true;
}

void DownloadFlow::downloadError(const QString& url, const QString& errorText)
{
    if (skipAllErrors)
        return;
    const QString text = QStringLiteral("%1\n%2\n%3")
                             .arg(tr("Can't download image %1").arg(url), errorText, tr("Skip this image?"));
    // Yes skips just this image; YesToAll skips it and answers every later failure silently;
    // Cancel stops the whole map and also silences the workers still failing.
    switch (MessageBox::question(nullptr, QString(), text,
                                 QMessageBox::Yes | QMessageBox::YesToAll | QMessageBox::Cancel)) {
    case QMessageBox::Cancel:
        downloadWatcher.cancel();
        skipAllErrors = true;
        break;
    case QMessageBox::YesToAll:
        skipAllErrors = true;
        break;
    default:
        break;
    }
}
