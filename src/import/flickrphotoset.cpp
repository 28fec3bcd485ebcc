/*
 * Imports photos from Flickr web addresses. parseUrl sorts an address into a photostream, a set or
 * a single photo. getImages then fetches the matching web page to read the API key, and for
 * streams the user id, and calls the REST API. Sets and streams share getList, which pages through
 * results until the last page or maxCount items; single photos go through getPhoto. Every request
 * goes through fetch, and getImages resets the network state at each start so that an earlier
 * abort does not block it.
 */
#include "flickrphotoset.h"

#include <QRegularExpression>

#include "flickrimage.h"
#include "servicereplies.h"
#include "services.h"

FlickrPhotoset::FlickrPhotoset(QObject* parent) : UrlHandler(parent) {}

// Empty leading and trailing segments are dropped: /photos/u/albums/123/ yields Photoset 123,
// /photos/u yields Photostream with an empty id, /photos/u/tags/sea yields Photostream with id
// sea, and /photos/u/456 yields Photo 456. The host must equal flickrWeb's host, ignoring case.
bool FlickrPhotoset::parseUrl(const QUrl& url, FlickrUrl& kind, QString& user, QString& id)
{
    if (url.host().compare(Services::current().flickrWeb.host(), Qt::CaseInsensitive) != 0)
        return false;
    QStringList parts = url.path().split(QLatin1Char('/'));
    if (!parts.isEmpty() && parts.first().isEmpty())
        parts.removeFirst();
    if (!parts.isEmpty() && parts.last().isEmpty())
        parts.removeLast();
    if (parts.size() < 2 || parts.at(0).toLower() != QLatin1String("photos"))
        return false;
    user = parts.at(1);
    if (user.isEmpty())
        return false;
    id.clear();
    if (parts.size() == 2) {
        kind = Photostream;
        return true;
    }
    const QString third = parts.at(2).toLower();
    // Flickr's pages call sets albums today; both addresses name the same thing.
    if (third == QLatin1String("sets") || third == QLatin1String("albums")) {
        if (parts.size() < 4)
            return false;
        id = parts.at(3);
        kind = Photoset;
        return !id.isEmpty();
    }
    if (third == QLatin1String("tags")) {
        kind = Photostream;
        id = parts.size() > 3 ? parts.at(3) : QString();
        return true;
    }
    id = parts.at(2);
    kind = Photo;
    return !id.isEmpty();
}

bool FlickrPhotoset::validUrl(const QUrl& url)
{
    FlickrUrl kind;
    QString user, id;
    return parseUrl(url, kind, user, id);
}

ImageItem* FlickrPhotoset::createItem(const QUrl& url)
{
    return new FlickrImage(url.toString());
}

void FlickrPhotoset::abort()
{
    UrlHandler::abort();
    net.abort();
}

bool FlickrPhotoset::fetch(const QUrl& url, QByteArray& data)
{
    const FetchResult reply = net.get(url);
    // A cancelled request returns false without setting an error text; only real failures set one.
    if (reply.aborted || m_aborted)
        return false;
    if (!reply.errorString.isEmpty()) {
        setError(reply.errorString);
        return false;
    }
    data = reply.data;
    return true;
}

bool FlickrPhotoset::getImages(const QUrl& url, int maxCount, QList<QSharedPointer<ImageItem>>& items)
{
    UrlHandler::getImages(url, maxCount, items);
    // Clears the abort flag of an earlier import so that this one can fetch.
    net.reset();
    emit progress(0, -1);

    // Kept so that getPhoto can fall back to it as the page address of a photo.
    enteredUrl = url;
    FlickrUrl kind;
    QString user, id;
    if (!parseUrl(url, kind, user, id)) {
        setError(tr("Invalid url"));
        return false;
    }
    QUrl page = url;
    if (kind == Photostream) {
        // A tag address reads its keys from the user's stream page: /photos/u/tags/sea is fetched
        // as /photos/u.
        const auto match = QRegularExpression(QStringLiteral("^(.*photos/[^/]+)")).match(url.path());
        if (match.hasMatch())
            page.setPath(match.captured(1));
    }
    QByteArray data;
    if (!fetch(page, data))
        return false;
    const FlickrPageKeys keys = readFlickrPageKeys(data);
    const QString& apiKey = keys.apiKey;
    if (apiKey.isEmpty()) {
        setError(tr("API key not found"));
        return false;
    }
    // Sets and single photos need only the key; only the stream also needs the user id.
    if (kind == Photoset)
        return getPhotoset(apiKey, id, user, items, maxCount);
    if (kind == Photo)
        return getPhoto(apiKey, id, items);

    const QString& userId = keys.userId;
    if (userId.isEmpty()) {
        setError(tr("User ID not found"));
        return false;
    }
    return getPhotostream(apiKey, userId, user, items, maxCount);
}

bool FlickrPhotoset::getPhotoset(const QString& apiKey, const QString& photosetId, const QString& user,
                                 QList<QSharedPointer<ImageItem>>& items, int maxCount)
{
    // The set id is percent-encoded, so characters such as & stay inside its own parameter.
    const QString method = QStringLiteral("flickr.photosets.getPhotos&api_key=%1&photoset_id=%2")
                               .arg(apiKey, QString::fromLatin1(QUrl::toPercentEncoding(photosetId)));
    return getList(method, QStringLiteral("photoset"), user, items, maxCount);
}

bool FlickrPhotoset::getPhotostream(const QString& apiKey, const QString& userId, const QString& user,
                                    QList<QSharedPointer<ImageItem>>& items, int maxCount)
{
    const QString method = QStringLiteral("flickr.photos.search&api_key=%1&user_id=%2")
                               .arg(apiKey, QString::fromLatin1(QUrl::toPercentEncoding(userId)));
    return getList(method, QStringLiteral("photos"), user, items, maxCount);
}

bool FlickrPhotoset::getList(const QString& method, const QString& listElement, const QString& user,
                             QList<QSharedPointer<ImageItem>>& items, int maxCount)
{
    const QUrl& web = Services::current().flickrWeb;
    const QString userPart = QString::fromLatin1(QUrl::toPercentEncoding(user));
    int count = 0;
    int page = 0;
    // Starts true, so the loop stops after one page unless readFlickrListPage reports more.
    bool lastPage = true;
    // Called once for each photo read. It returns false to stop the reading once maxCount items
    // are in. With maxCount 3 and a total of 10, the first two photos report 1/3 and 2/3, and the
    // third stops without a report. With maxCount 0 or less, one photo is still added before the
    // stop.
    const auto addPhoto = [&](const FlickrPhotoRef& photo, int total) {
        const QString pageUrl =
            Services::join(web, QStringLiteral("/photos/%1/%2/").arg(userPart, photo.id)).toString();
        auto* item = new FlickrImage(pageUrl, photo.farm, photo.server, photo.id, photo.secret);
        item->setTitle(photo.title);
        items.append(QSharedPointer<ImageItem>(item));
        ++count;
        if (count >= maxCount)
            return false;
        const int expected = qMin(total, maxCount);
        // A list that reports no total while photos arrive shows the busy bar.
        emit progress(count, expected > 0 ? expected : -1);
        return true;
    };
    do {
        // Pages are numbered from 1.
        ++page;
        const QUrl request =
            Services::join(Services::current().flickrApi,
                           QStringLiteral("/services/rest/?method=%1&media=photos&extras=url_o&page=%2")
                               .arg(method)
                               .arg(page));
        QByteArray data;
        if (!fetch(request, data))
            return false;
        bool stopped = false;
        bool serviceError = false;
        QString error;
        if (!readFlickrListPage(data, listElement, page, addPhoto, &lastPage, &stopped, &serviceError,
                                &error)) {
            // Unless the service itself reported the error, the progress bar is filled before the
            // error is set.
            if (!serviceError)
                emit progress(1, 1);
            setError(error);
            return false;
        }
        // Stopping at maxCount returns at once, without the final progress(1, 1) below.
        if (stopped)
            return true;
    } while (!lastPage);
    emit progress(1, 1);
    return true;
}

bool FlickrPhotoset::getPhoto(const QString& apiKey, const QString& photoId,
                              QList<QSharedPointer<ImageItem>>& items)
{
    const QUrl request =
        Services::join(Services::current().flickrApi,
                       QStringLiteral("/services/rest/?method=flickr.photos.getInfo&api_key=%1&photo_id=%2")
                           .arg(apiKey, QString::fromLatin1(QUrl::toPercentEncoding(photoId))));
    QByteArray data;
    if (!fetch(request, data))
        return false;
    QList<FlickrPhotoRef> photos;
    QString error;
    // A failure with an empty error text returns false without setting an error.
    if (!readFlickrPhotoInfo(data, &photos, &error)) {
        if (!error.isEmpty())
            setError(error);
        return false;
    }
    // Photos that were read are added even when an error text came with them; the call then still
    // returns false.
    for (const FlickrPhotoRef& photo : photos) {
        QString pageUrl = photo.pageUrl;
        // The item must load again from a project: only a page of this service names it.
        if (!validUrl(QUrl(pageUrl)))
            pageUrl = enteredUrl.toString();
        auto* item = new FlickrImage(pageUrl, photo.farm, photo.server, photo.id, photo.secret);
        item->setTitle(photo.title);
        items.append(QSharedPointer<ImageItem>(item));
    }
    emit progress(1, 1);
    if (!error.isEmpty()) {
        setError(error);
        return false;
    }
    return true;
}
