#pragma once

#include "networkfetch.h"
#include "urlhandler.h"

// The importer for Flickr photostreams, sets (albums), tag pages and single photos. The API key is
// the one the Flickr web page itself uses, read from the page at each import.
class FlickrPhotoset : public UrlHandler
{
    Q_OBJECT

public:
    enum FlickrUrl
    {
        Photostream = 0,
        Photoset = 1,
        Photo = 2
    };

    explicit FlickrPhotoset(QObject* parent = nullptr);

    bool validUrl(const QUrl& url) override;
    ImageItem* createItem(const QUrl& url) override;
    bool getImages(const QUrl& url, int maxCount, QList<QSharedPointer<ImageItem>>& items) override;

    static bool parseUrl(const QUrl& url, FlickrUrl& kind, QString& user, QString& id);

public slots:
    void abort() override;

private:
    bool getPhotoset(const QString& apiKey, const QString& photosetId, const QString& user,
                     QList<QSharedPointer<ImageItem>>& items, int maxCount);
    bool getPhotostream(const QString& apiKey, const QString& userId, const QString& user,
                        QList<QSharedPointer<ImageItem>>& items, int maxCount);
    bool getList(const QString& method, const QString& listElement, const QString& user,
                 QList<QSharedPointer<ImageItem>>& items, int maxCount);
    bool getPhoto(const QString& apiKey, const QString& photoId, QList<QSharedPointer<ImageItem>>& items);
    // GETs url; false (with the error set unless aborted) when the reply is not there.
    bool fetch(const QUrl& url, QByteArray& data);

    NetworkFetch net;
    QUrl enteredUrl;
};
