#pragma once

#include <QDir>
#include <QList>
#include <QMutex>
#include <QObject>
#include <QSharedPointer>
#include <QString>

class ImageItem;
class Properties;

// Items whose getName() names no existing file (remote photos not downloaded yet), in order.
QList<QSharedPointer<ImageItem>> itemsWithoutFile(const QList<QSharedPointer<ImageItem>>& items);
// The temporary folder of a gallery's downloads: the temporary path and the gallery's
// "GalleryUuid". A value from the project that is not a UUID is made safe as a folder name, so a
// project cannot direct downloads elsewhere.
QString downloadFolder(const Properties& settings);

// Fetches the full pictures of items that have no local file yet into one folder, one item per
// task of the global thread pool. Failures go to the GUI thread one at a time.
class ImageDownloader : public QObject
{
    Q_OBJECT

public:
    explicit ImageDownloader(const QDir& downloadDir) : downloadDir(downloadDir) {}

    // Worker threads.
    void download(const QSharedPointer<ImageItem>& item);

signals:
    // Connected blocking-queued: the worker waits for the user's answer.
    void error(const QString& url, const QString& errorText);

private:
    QDir downloadDir;
    // At most one failure question on the screen.
    QMutex errorMutex;
};

// The function of the concurrent map: copyable, sharing one downloader.
class ImageDownloaderWrapper
{
public:
    explicit ImageDownloaderWrapper(const QSharedPointer<ImageDownloader>& downloader)
        : downloader(downloader)
    {}
    void operator()(QSharedPointer<ImageItem>& item) const { downloader->download(item); }

private:
    QSharedPointer<ImageDownloader> downloader;
};
