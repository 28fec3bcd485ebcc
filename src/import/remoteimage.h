#pragma once

#include <QCoreApplication>
#include <QImage>
#include <QMutex>
#include <QString>
#include <QUrl>

#include "imageitem.h"

// What the three photo services' items share: the preview kept after the first fetch, the local
// file after a successful download, and fetching and saving a picture on a worker thread.
//
// Threads: loadThumbnail and download run on worker threads; the fields below are guarded by one
// lock so that the window may read getName() meanwhile.
class RemoteImage : public ImageItem
{
    Q_DECLARE_TR_FUNCTIONS(RemoteImage)

public:
    explicit RemoteImage(const QString& url) : ImageItem(url) {}

    QString getName() const override;
    QImage cachedImage() const;
    void setCachedImage(const QImage& image);

    // A 32-bit string hash that is the same in every run (the one of Qt 4, so that names of
    // downloads made by earlier versions are found again).
    static uint stableHash(const QString& text);
    // True for a non-empty name of letters, digits, "_", "-", "@" and inner dots: safe as part of a
    // local file name or of a URL path, whatever a service sends.
    static bool isSafeName(const QString& text);
    // text with every character that isSafeName refuses replaced by "_".
    static QString safeName(const QString& text);

protected:
    QString fileName() const;
    void setFileName(const QString& name);

    // Fetches url (when there is no preview yet) into the preview and makes the thumbnail from it,
    // scaled down to fit maxSize. A failed fetch leaves the preview empty and is not reported.
    void loadPreview(const QUrl& url, const QSize& maxSize);
    // One attempt: fetch url, decode it and save it as JPEG at target. On failure error tells why.
    static bool fetchAndSave(const QUrl& url, const QString& target, QString& error);

private:
    mutable QMutex fieldLock;
    QString m_fileName;
    QImage m_cachedImage;
};
