#pragma once

#include "networkfetch.h"
#include "urlhandler.h"

// The importer for Picasa web albums: albums, single photos and tag searches, read from the public
// feeds of the Picasa data API.
class PicasaHosting : public UrlHandler
{
    Q_OBJECT

public:
    explicit PicasaHosting(QObject* parent = nullptr);

    bool validUrl(const QUrl& url) override;
    ImageItem* createItem(const QUrl& url) override;
    // Album pages, and the photo files on the hosts that serve them.
    bool ownsItemUrl(const QUrl& url) override;
    bool getImages(const QUrl& url, int maxCount, QList<QSharedPointer<ImageItem>>& items) override;

    // 0 invalid, 1 single photo (third = photo id), 2 album, 3 tag search (third = tag).
    static int parseUrl(const QUrl& url, QString& user, QString& album, QString& third);

public slots:
    void abort() override;

private:
    QString getAlbumId(const QString& user, const QString& albumName);
    bool getAlbum(const QString& user, const QString& album, QList<QSharedPointer<ImageItem>>& items,
                  int maxCount);
    bool getTag(const QString& user, const QString& album, const QString& tag,
                QList<QSharedPointer<ImageItem>>& items, int maxCount);
    bool getImage(const QString& user, const QString& photoId, QList<QSharedPointer<ImageItem>>& items);
    // Reads the entries of an album or tag feed into items, at most maxCount of them.
    bool readEntries(const QUrl& feed, QList<QSharedPointer<ImageItem>>& items, int maxCount);

    NetworkFetch net;
};
