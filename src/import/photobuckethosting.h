/*
 * Declares the importer that turns Photobucket addresses into image items. The static parseUrl
 * sorts an address into a single image, a media page or an album and hands back its server number,
 * path and file name. The slideshow reader in servicereplies.cpp also calls it, to keep only
 * single-image addresses. Requests go through the one NetworkFetch member.
 */
#pragma once

#include "networkfetch.h"
#include "urlhandler.h"

// The importer for Photobucket albums, single-image pages and media pages.
class PhotobucketHosting : public UrlHandler
{
    Q_OBJECT

public:
    explicit PhotobucketHosting(QObject* parent = nullptr);

    bool validUrl(const QUrl& url) override;
    ImageItem* createItem(const QUrl& url) override;
    bool getImages(const QUrl& url, int maxCount, QList<QSharedPointer<ImageItem>>& items) override;

    // 0 invalid, 1 single image, 2 media page, 3 album.
    static int parseUrl(const QUrl& url, int& silo, QString& path, QString& current);

public slots:
    void abort() override;

private:
    bool getImage(int silo, const QString& path, const QString& current,
                  QList<QSharedPointer<ImageItem>>& items);
    bool getMediaImage(const QUrl& url, QList<QSharedPointer<ImageItem>>& items);
    bool getAlbum(const QUrl& albumUrl, QList<QSharedPointer<ImageItem>>& items, int maxCount);

    NetworkFetch net;
};
