#include "picasahosting.h"

#include <QRegularExpression>
#include <QUrlQuery>
#include <QXmlStreamReader>

#include "picasaimage.h"
#include "services.h"

namespace {

QString encoded(const QString& text)
{
    return QString::fromLatin1(QUrl::toPercentEncoding(text));
}

QUrl apiUrl(const QString& pathAndQuery)
{
    return Services::join(Services::current().picasaApi, pathAndQuery);
}

// Addresses from a feed become requests of ours: only web addresses pass.
bool isWebUrl(const QString& text)
{
    const QUrl url(text);
    return url.isValid() && !url.host().isEmpty() &&
           (url.scheme() == QLatin1String("http") || url.scheme() == QLatin1String("https"));
}

// Of the previews larger than 100 pixels, the widest (the first among equals); empty when none is.
void considerThumbnail(const QXmlStreamAttributes& attrs, int& bestWidth, QString& best)
{
    const int width = attrs.value(QLatin1String("width")).toInt();
    const int height = attrs.value(QLatin1String("height")).toInt();
    const QString url = attrs.value(QLatin1String("url")).toString();
    if ((width > 100 || height > 100) && width > bestWidth && isWebUrl(url)) {
        bestWidth = width;
        best = url;
    }
}

} // namespace

PicasaHosting::PicasaHosting(QObject* parent) : UrlHandler(parent) {}

int PicasaHosting::parseUrl(const QUrl& url, QString& user, QString& album, QString& third)
{
    const QString webHost = Services::current().picasaWeb.host();
    if (webHost.isEmpty() || !url.host().endsWith(webHost, Qt::CaseInsensitive))
        return 0;
    QString path = url.path();
    if (path.endsWith(QLatin1Char('/')))
        path.chop(1);
    if (path.startsWith(QLatin1Char('/')))
        path.remove(0, 1);
    const QStringList parts = path.split(QLatin1Char('/'));
    if (parts.size() != 2)
        return 0;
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
    const auto items = QUrlQuery(url).queryItems(QUrl::FullyDecoded);
    if (items.size() < 3 || items.at(0).first != QLatin1String("uname") ||
        items.at(2).first != QLatin1String("tags"))
        return 0;
    user = items.at(0).second;
    album.clear();
    third = items.at(2).second;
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
    UrlHandler::getImages(url, maxCount, items);
    net.reset();
    emit progress(0, -1);
    QString user, album, third;
    switch (parseUrl(url, user, album, third)) {
    case 1:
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
    const FetchResult reply = net.get(apiUrl(QStringLiteral("/data/feed/api/user/%1").arg(encoded(user))));
    if (!reply.ok())
        return QString();
    QXmlStreamReader reader(reply.data);
    if (!reader.readNextStartElement() || reader.qualifiedName() != QLatin1String("feed"))
        return QString();
    while (reader.readNextStartElement()) {
        if (reader.qualifiedName() != QLatin1String("entry")) {
            reader.skipCurrentElement();
            continue;
        }
        QString id, name;
        while (reader.readNextStartElement()) {
            if (reader.qualifiedName() == QLatin1String("gphoto:id"))
                id = reader.readElementText();
            else if (reader.qualifiedName() == QLatin1String("gphoto:name"))
                name = reader.readElementText();
            else
                reader.skipCurrentElement();
        }
        if (name == albumName)
            return id;
    }
    return QString();
}

bool PicasaHosting::getAlbum(const QString& user, const QString& album,
                             QList<QSharedPointer<ImageItem>>& items, int maxCount)
{
    const QString albumId = getAlbumId(user, album);
    if (m_aborted)
        return false;
    return readEntries(
        apiUrl(QStringLiteral("/data/feed/api/user/%1/albumid/%2").arg(encoded(user), encoded(albumId))),
        items, maxCount);
}

bool PicasaHosting::getTag(const QString& user, const QString& album, const QString& tag,
                           QList<QSharedPointer<ImageItem>>& items, int maxCount)
{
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
    if (reply.aborted || m_aborted)
        return false;
    if (!reply.errorString.isEmpty()) {
        setError(reply.errorString);
        return false;
    }
    QXmlStreamReader reader(reply.data);
    int count = 0;
    if (reader.readNextStartElement() && reader.qualifiedName() == QLatin1String("feed")) {
        while (count < maxCount && reader.readNextStartElement()) {
            if (reader.qualifiedName() != QLatin1String("entry")) {
                reader.skipCurrentElement();
                continue;
            }
            QString photo, summary, thumb;
            int thumbWidth = -1;
            while (reader.readNextStartElement()) {
                const auto name = reader.qualifiedName();
                if (name == QLatin1String("content")) {
                    photo = reader.attributes().value(QLatin1String("src")).toString();
                    reader.skipCurrentElement();
                } else if (name == QLatin1String("summary")) {
                    summary = reader.readElementText();
                } else if (name == QLatin1String("media:group")) {
                    while (reader.readNextStartElement()) {
                        if (reader.qualifiedName() == QLatin1String("media:thumbnail"))
                            considerThumbnail(reader.attributes(), thumbWidth, thumb);
                        reader.skipCurrentElement();
                    }
                } else {
                    reader.skipCurrentElement();
                }
            }
            if (!isWebUrl(photo))
                continue;
            auto* item = new PicasaImage(photo, thumb);
            item->setTitle(summary);
            items.append(QSharedPointer<ImageItem>(item));
            ++count;
        }
    } else if (!reader.hasError()) {
        reader.raiseError(tr("Not a photo feed"));
    }
    emit progress(1, 1);
    if (reader.hasError()) {
        setError(reader.errorString());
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
    QXmlStreamReader reader(reply.data);
    QString photo, title, thumb;
    int thumbWidth = -1;
    if (reader.readNextStartElement() && reader.qualifiedName() == QLatin1String("feed")) {
        while (reader.readNextStartElement()) {
            if (reader.qualifiedName() != QLatin1String("media:group")) {
                reader.skipCurrentElement();
                continue;
            }
            while (reader.readNextStartElement()) {
                const auto name = reader.qualifiedName();
                if (name == QLatin1String("media:thumbnail")) {
                    considerThumbnail(reader.attributes(), thumbWidth, thumb);
                    reader.skipCurrentElement();
                } else if (name == QLatin1String("media:content")) {
                    photo = reader.attributes().value(QLatin1String("url")).toString();
                    reader.skipCurrentElement();
                } else if (name == QLatin1String("media:description")) {
                    title = reader.readElementText();
                } else {
                    reader.skipCurrentElement();
                }
            }
        }
    }
    if (!isWebUrl(photo))
        return false;
    auto* item = new PicasaImage(photo, thumb);
    item->setTitle(title);
    items.append(QSharedPointer<ImageItem>(item));
    return true;
}
