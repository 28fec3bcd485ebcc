/*
 * Recognises Picasa web album addresses and imports them through the Picasa data API. parseUrl
 * classifies an address as a photo, an album or a tag search, and getImages resets the fetcher and
 * dispatches on that kind. Album and album-tag requests first look up the album id in the user's
 * album feed, then fetch the photo feed. readEntries and getImage turn the records parsed in
 * servicereplies.cpp into PicasaImage items. m_aborted and reply.aborted are checked after each
 * fetch, so an abort stops the chain without an error message.
 */
#include "picasahosting.h"

#include <QRegularExpression>
#include <QUrlQuery>

#include "picasaimage.h"
#include "servicereplies.h"
#include "services.h"

namespace {

// Percent-encodes every reserved character so that a user, album id or tag stays one path segment
// or one query value, e.g. "a b/c" becomes "a%20b%2Fc".
QString encoded(const QString& text)
{
    return QString::fromLatin1(QUrl::toPercentEncoding(text));
}

QUrl apiUrl(const QString& pathAndQuery)
{
    return Services::join(Services::current().picasaApi, pathAndQuery);
}

} // namespace

PicasaHosting::PicasaHosting(QObject* parent) : UrlHandler(parent) {}

int PicasaHosting::parseUrl(const QUrl& url, QString& user, QString& album, QString& third)
{
    // Hosts ending in the configured web host are accepted; when no web host is configured,
    // nothing matches.
    const QString webHost = Services::current().picasaWeb.host();
    if (webHost.isEmpty() || !url.host().endsWith(webHost, Qt::CaseInsensitive))
        return 0;
    // One slash is trimmed at each end, so "/alice/Trip/" becomes "alice/Trip" and splits into
    // exactly two parts.
    QString path = url.path();
    if (path.endsWith(QLatin1Char('/')))
        path.chop(1);
    if (path.startsWith(QLatin1Char('/')))
        path.remove(0, 1);
    const QStringList parts = path.split(QLatin1Char('/'));
    if (parts.size() != 2)
        return 0;
    // Any two-part path other than lh/view is user/album. With no fragment it is an album (2). A
    // fragment of digits, optionally followed by whitespace, is a photo (1): "#5123" gives 1 and
    // "#abc" gives 0.
    if (path != QLatin1String("lh/view")) {
        user = parts.at(0);
        album = parts.at(1);
        if (user.isEmpty() || album.isEmpty())
            return 0;
        if (url.fragment().isEmpty())
            return 2;
        third = url.fragment();
        static const QRegularExpression photoId(QStringLiteral("^\\d+\\s*$"));
        return photoId.match(third).hasMatch() ? 1 : 0;
    }
    // The query is read by position. The first item must be uname and the third must be tags, and
    // the second is not checked. For "lh/view?uname=alice&x=1&tags=sea" the result is user alice,
    // tag sea, kind 3, with the album cleared so that the search covers all of the user's photos.
    const auto items = QUrlQuery(url).queryItems(QUrl::FullyDecoded);
    if (items.size() < 3 || items.at(0).first != QLatin1String("uname") ||
        items.at(2).first != QLatin1String("tags"))
        return 0;
    user = items.at(0).second;
    album.clear();
    third = items.at(2).second;
    // A literal "%22" that is still present after decoding becomes a double quote.
    third.replace(QLatin1String("%22"), QLatin1String("\""));
    return 3;
}

bool PicasaHosting::validUrl(const QUrl& url)
{
    QString user, album, third;
    return parseUrl(url, user, album, third) != 0;
}

ImageItem* PicasaHosting::createItem(const QUrl& url)
{
    return new PicasaImage(url.toString());
}

// Besides album addresses, any http or https address on a configured photo host or one of its
// subdomains. The match is case-insensitive and on a dot boundary: for the host "example.com",
// "lh3.example.com" passes and "badexample.com" does not.
bool PicasaHosting::ownsItemUrl(const QUrl& url)
{
    if (validUrl(url))
        return true;
    if (url.scheme() != QLatin1String("http") && url.scheme() != QLatin1String("https"))
        return false;
    const QString host = url.host().toLower();
    for (const QString& name : Services::current().picasaPhotoHosts) {
        const QString suffix = name.toLower();
        if (host == suffix || host.endsWith(QLatin1Char('.') + suffix))
            return true;
    }
    return false;
}

void PicasaHosting::abort()
{
    UrlHandler::abort();
    net.abort();
}

bool PicasaHosting::getImages(const QUrl& url, int maxCount, QList<QSharedPointer<ImageItem>>& items)
{
    // Starts at 0 with a total of -1 until a feed has been read, and readEntries then reports 1 of
    // 1.
    UrlHandler::getImages(url, maxCount, items);
    net.reset();
    emit progress(0, -1);
    QString user, album, third;
    switch (parseUrl(url, user, album, third)) {
    case 1:
        // Trimmed because parseUrl accepts trailing whitespace after the photo id.
        return getImage(user, third.trimmed(), items);
    case 2:
        return getAlbum(user, album, items, maxCount);
    case 3:
        return getTag(user, album, third, items, maxCount);
    default:
        setError(tr("Invalid url"));
        return false;
    }
}

QString PicasaHosting::getAlbumId(const QString& user, const QString& albumName)
{
    // Returns the gphoto:id of the entry whose gphoto:name equals albumName. The result is empty
    // when the fetch fails or no entry matches.
    const FetchResult reply = net.get(apiUrl(QStringLiteral("/data/feed/api/user/%1").arg(encoded(user))));
    if (!reply.ok())
        return QString();
    return readPicasaAlbumId(reply.data, albumName);
}

bool PicasaHosting::getAlbum(const QString& user, const QString& album,
                             QList<QSharedPointer<ImageItem>>& items, int maxCount)
{
    const QString albumId = getAlbumId(user, album);
    // Checked between the two requests, so an abort during the id lookup prevents the second
    // fetch.
    if (m_aborted)
        return false;
    return readEntries(
        apiUrl(QStringLiteral("/data/feed/api/user/%1/albumid/%2").arg(encoded(user), encoded(albumId))),
        items, maxCount);
}

bool PicasaHosting::getTag(const QString& user, const QString& album, const QString& tag,
                           QList<QSharedPointer<ImageItem>>& items, int maxCount)
{
    // An empty album, which comes from an lh/view address, searches all of the user's photos for
    // the tag.
    if (album.isEmpty())
        return readEntries(
            apiUrl(
                QStringLiteral("/data/feed/api/user/%1?kind=photo&tag=%2").arg(encoded(user), encoded(tag))),
            items, maxCount);
    const QString albumId = getAlbumId(user, album);
    if (m_aborted)
        return false;
    return readEntries(apiUrl(QStringLiteral("/data/feed/api/user/%1/albumid/%2?kind=photo&tag=%3")
                                  .arg(encoded(user), encoded(albumId), encoded(tag))),
                       items, maxCount);
}

bool PicasaHosting::readEntries(const QUrl& feed, QList<QSharedPointer<ImageItem>>& items, int maxCount)
{
    const FetchResult reply = net.get(feed);
    // An abort returns false without setting an error.
    if (reply.aborted || m_aborted)
        return false;
    if (!reply.errorString.isEmpty()) {
        setError(reply.errorString);
        return false;
    }
    QList<PicasaPhoto> photos;
    QString error;
    // The parser can hand back entries it read before failing. These are appended all the same,
    // and the error is reported afterwards, so the caller may get some items together with false.
    const bool read = readPicasaEntries(reply.data, maxCount, &photos, &error);
    for (const PicasaPhoto& photo : photos) {
        auto* item = new PicasaImage(photo.url, photo.thumbnail);
        item->setTitle(photo.title);
        items.append(QSharedPointer<ImageItem>(item));
    }
    // Emitted after both a full read and a partial one.
    emit progress(1, 1);
    if (!read) {
        setError(error);
        return false;
    }
    return true;
}

bool PicasaHosting::getImage(const QString& user, const QString& photoId,
                             QList<QSharedPointer<ImageItem>>& items)
{
    const FetchResult reply = net.get(
        apiUrl(QStringLiteral("/data/feed/api/user/%1/photoid/%2").arg(encoded(user), encoded(photoId))));
    if (reply.aborted || m_aborted)
        return false;
    if (!reply.errorString.isEmpty()) {
        setError(reply.errorString);
        return false;
    }
    PicasaPhoto photo;
    // A reply without a usable web address returns false without setting an error message.
    if (!readPicasaPhoto(reply.data, &photo))
        return false;
    auto* item = new PicasaImage(photo.url, photo.thumbnail);
    item->setTitle(photo.title);
    items.append(QSharedPointer<ImageItem>(item));
    return true;
}
