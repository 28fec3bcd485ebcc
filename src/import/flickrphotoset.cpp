#include "flickrphotoset.h"

#include <QRegularExpression>
#include <QXmlStreamReader>

#include "flickrimage.h"
#include "services.h"

namespace {

bool isWord(const QString& text)
{
    static const QRegularExpression word(QStringLiteral("^[\\w@-]+$"));
    return word.match(text).hasMatch();
}

QString firstCapture(const QString& text, const QString& pattern)
{
    return QRegularExpression(pattern).match(text).captured(1);
}

} // namespace

FlickrPhotoset::FlickrPhotoset(QObject* parent) : UrlHandler(parent) {}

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
    net.reset();
    emit progress(0, -1);

    enteredUrl = url;
    FlickrUrl kind;
    QString user, id;
    if (!parseUrl(url, kind, user, id)) {
        setError(tr("Invalid url"));
        return false;
    }
    QUrl page = url;
    if (kind == Photostream) {
        const auto match = QRegularExpression(QStringLiteral("^(.*photos/[^/]+)")).match(url.path());
        if (match.hasMatch())
            page.setPath(match.captured(1));
    }
    QByteArray data;
    if (!fetch(page, data))
        return false;
    const QString text = QString::fromUtf8(data).remove(QLatin1Char(' '));

    QString apiKey = firstCapture(text, QStringLiteral("global_magisterLudi='(\\w+)'"));
    if (apiKey.isEmpty())
        apiKey = firstCapture(text, QStringLiteral("api_key:'(\\w+)'"));
    if (apiKey.isEmpty())
        apiKey = firstCapture(text, QStringLiteral("api_key\":\"(\\w+)"));
    if (apiKey.isEmpty()) {
        setError(tr("API key not found"));
        return false;
    }
    if (kind == Photoset)
        return getPhotoset(apiKey, id, user, items, maxCount);
    if (kind == Photo)
        return getPhoto(apiKey, id, items);

    QString userId = firstCapture(text, QStringLiteral("photostream_owner_nsid=\"([\\w@]+)\";"));
    if (userId.isEmpty())
        userId = firstCapture(text, QStringLiteral("owner_nsid\":\"([\\w@]+)\""));
    if (userId.isEmpty()) {
        setError(tr("User ID not found"));
        return false;
    }
    return getPhotostream(apiKey, userId, user, items, maxCount);
}

bool FlickrPhotoset::getPhotoset(const QString& apiKey, const QString& photosetId, const QString& user,
                                 QList<QSharedPointer<ImageItem>>& items, int maxCount)
{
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
    bool lastPage = true;
    QXmlStreamReader reader;
    do {
        ++page;
        const QUrl request =
            Services::join(Services::current().flickrApi,
                           QStringLiteral("/services/rest/?method=%1&media=photos&extras=url_o&page=%2")
                               .arg(method)
                               .arg(page));
        QByteArray data;
        if (!fetch(request, data))
            return false;
        reader.clear();
        reader.addData(data);
        lastPage = true;
        if (!reader.readNextStartElement() || reader.name() != QLatin1String("rsp")) {
            if (!reader.hasError())
                reader.raiseError(tr("Unknown error"));
            break;
        }
        if (reader.attributes().value(QLatin1String("stat")) != QLatin1String("ok")) {
            setError(parseError(reader));
            return false;
        }
        while (reader.readNextStartElement()) {
            if (reader.name() != listElement) {
                reader.skipCurrentElement();
                continue;
            }
            const int pages = reader.attributes().value(QLatin1String("pages")).toInt();
            const int total = reader.attributes().value(QLatin1String("total")).toInt();
            // A list of no pages (an empty set) has nothing further to fetch either.
            lastPage = pages <= page;
            int onPage = 0;
            while (reader.readNextStartElement()) {
                if (reader.name() != QLatin1String("photo")) {
                    reader.skipCurrentElement();
                    continue;
                }
                const auto attrs = reader.attributes();
                const QString id = attrs.value(QLatin1String("id")).toString();
                const QString farm = attrs.value(QLatin1String("farm")).toString();
                const QString server = attrs.value(QLatin1String("server")).toString();
                const QString secret = attrs.value(QLatin1String("secret")).toString();
                const QString title = attrs.value(QLatin1String("title")).toString();
                reader.skipCurrentElement();
                // The parts go into host names, paths and file names: only plain words pass.
                if (!isWord(id) || !isWord(server) || !isWord(secret) ||
                    !QRegularExpression(QStringLiteral("^\\d+$")).match(farm).hasMatch())
                    continue;
                const QString pageUrl =
                    Services::join(web, QStringLiteral("/photos/%1/%2/").arg(userPart, id)).toString();
                auto* item = new FlickrImage(pageUrl, farm, server, id, secret);
                item->setTitle(title);
                items.append(QSharedPointer<ImageItem>(item));
                ++count;
                ++onPage;
                if (count >= maxCount)
                    return true;
                const int expected = qMin(total, maxCount);
                // A list that reports no total while photos arrive shows the busy bar.
                emit progress(count, expected > 0 ? expected : -1);
            }
            // A service that promises more pages but sends an empty one would keep the loop going.
            if (onPage == 0)
                lastPage = true;
        }
    } while (!lastPage && !reader.hasError());
    emit progress(1, 1);
    if (reader.hasError()) {
        setError(reader.errorString());
        return false;
    }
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
    QXmlStreamReader reader(data);
    if (!reader.readNextStartElement() || reader.name() != QLatin1String("rsp"))
        return false;
    if (reader.attributes().value(QLatin1String("stat")) != QLatin1String("ok")) {
        while (reader.readNextStartElement()) {
            if (reader.name() == QLatin1String("err")) {
                setError(tr("Error %1: %2")
                             .arg(reader.attributes().value(QLatin1String("code")).toString(),
                                  reader.attributes().value(QLatin1String("msg")).toString()));
                return false;
            }
            reader.skipCurrentElement();
        }
        return false;
    }
    while (reader.readNextStartElement()) {
        if (reader.name() != QLatin1String("photo")) {
            reader.skipCurrentElement();
            continue;
        }
        const QXmlStreamAttributes attrs = reader.attributes();
        QString title;
        QString pageUrl;
        while (reader.readNextStartElement()) {
            if (reader.name() == QLatin1String("title")) {
                title = reader.readElementText();
            } else if (reader.name() == QLatin1String("urls")) {
                while (reader.readNextStartElement()) {
                    if (reader.name() == QLatin1String("url") &&
                        reader.attributes().value(QLatin1String("type")) == QLatin1String("photopage"))
                        pageUrl = reader.readElementText();
                    else
                        reader.skipCurrentElement();
                }
            } else {
                reader.skipCurrentElement();
            }
        }
        const QString id = attrs.value(QLatin1String("id")).toString();
        const QString farm = attrs.value(QLatin1String("farm")).toString();
        const QString server = attrs.value(QLatin1String("server")).toString();
        const QString secret = attrs.value(QLatin1String("secret")).toString();
        if (!isWord(id) || !isWord(server) || !isWord(secret) ||
            !QRegularExpression(QStringLiteral("^\\d+$")).match(farm).hasMatch())
            continue;
        // The item must load again from a project: only a page of this service names it.
        if (!validUrl(QUrl(pageUrl)))
            pageUrl = enteredUrl.toString();
        auto* item = new FlickrImage(pageUrl, farm, server, id, secret);
        item->setTitle(title);
        items.append(QSharedPointer<ImageItem>(item));
    }
    emit progress(1, 1);
    if (reader.hasError()) {
        setError(reader.errorString());
        return false;
    }
    return true;
}

QString FlickrPhotoset::parseError(QXmlStreamReader& reader)
{
    while (reader.readNextStartElement()) {
        if (reader.name() == QLatin1String("err"))
            return tr("Error %1: %2")
                .arg(reader.attributes().value(QLatin1String("code")).toString(),
                     reader.attributes().value(QLatin1String("msg")).toString());
        reader.skipCurrentElement();
    }
    return reader.hasError() ? reader.errorString() : tr("Unknown error");
}
