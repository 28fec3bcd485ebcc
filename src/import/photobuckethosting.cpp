/*
 * Imports from Photobucket addresses. parseUrl classifies an address as an album photo (1), a
 * media page (2) or an album (3), and getImages dispatches on that number. An album photo is built
 * from its server number, album path and file name and is titled by an oEmbed request. A media
 * page is fetched first to find those parts, and an album's slideshow page lists its photos. All
 * requests go through one NetworkFetch, which abort stops and getImages resets.
 */
#include "photobuckethosting.h"

#include <QRegularExpression>
#include <QUrlQuery>

#include "photobucketimage.h"
#include "servicereplies.h"
#include "services.h"

namespace {

// The server number: the digits of a host label from its first digit on; 0 when there are none.
int siloOf(const QString& label)
{
    // "i123" gives 123, and a label without digits gives 0. For "s10b" the text from the digit is
    // "10b", which toInt cannot read, so the result is also 0.
    const int digit = label.indexOf(QRegularExpression(QStringLiteral("\\d")));
    return digit < 0 ? 0 : label.mid(digit).toInt();
}

} // namespace

PhotobucketHosting::PhotobucketHosting(QObject* parent) : UrlHandler(parent) {}

// The host must be the domain or a subdomain of it. i12.<domain>/albums/a/b/pic.jpg gives silo 12,
// path "albums/a/b", current "pic.jpg" and 1. i12.<domain>/albums/a/b/ gives 3, and
// media.<domain>/image/... gives 2. A "current" query item takes precedence over a file name in
// the path.
int PhotobucketHosting::parseUrl(const QUrl& url, int& silo, QString& path, QString& current)
{
    const QString domain = Services::current().photobucketDomain.toLower();
    const QString host = url.host().toLower();
    if (host != domain && !host.endsWith(QLatin1Char('.') + domain))
        return 0;
    path = url.path();
    if (path.endsWith(QLatin1Char('/')))
        path.chop(1);
    if (path.startsWith(QLatin1Char('/')))
        path.remove(0, 1);
    // Only the first host label carries the server number.
    const QString label = host.section(QLatin1Char('.'), 0, 0);
    current.clear();
    if (path.startsWith(QLatin1String("albums/")) || path.startsWith(QLatin1String("groups/"))) {
        silo = siloOf(label);
        if (url.hasQuery())
            current = QUrlQuery(url).queryItemValue(QStringLiteral("current"), QUrl::FullyDecoded);
        static const QRegularExpression extension(QStringLiteral("\\.\\w+$"));
        if (current.isEmpty() && extension.match(path).hasMatch()) {
            const int slash = path.lastIndexOf(QLatin1Char('/'));
            current = path.mid(slash + 1);
            path = path.left(slash);
        }
        // A label without a usable number makes even an album address invalid.
        if (silo == 0)
            return 0;
        return current.isEmpty() ? 3 : 1;
    }
    if (label == QLatin1String("media") && path.startsWith(QLatin1String("image/")))
        return 2;
    return 0;
}

bool PhotobucketHosting::validUrl(const QUrl& url)
{
    int silo = 0;
    QString path, current;
    return parseUrl(url, silo, path, current) != 0;
}

ImageItem* PhotobucketHosting::createItem(const QUrl& url)
{
    return new PhotobucketImage(url.toString());
}

void PhotobucketHosting::abort()
{
    UrlHandler::abort();
    net.abort();
}

bool PhotobucketHosting::getImages(const QUrl& url, int maxCount, QList<QSharedPointer<ImageItem>>& items)
{
    UrlHandler::getImages(url, maxCount, items);
    // Clears the abort flag of an earlier import so that this one can fetch.
    net.reset();
    emit progress(0, -1);
    int silo = 0;
    QString path, current;
    switch (parseUrl(url, silo, path, current)) {
    case 1:
        return getImage(silo, path, current, items);
    case 2:
        return getMediaImage(url, items);
    case 3:
        return getAlbum(url, items, maxCount);
    default:
        setError(tr("Invalid url"));
        return false;
    }
}

bool PhotobucketHosting::getImage(int silo, const QString& path, const QString& current,
                                  QList<QSharedPointer<ImageItem>>& items)
{
    QSharedPointer<PhotobucketImage> item(new PhotobucketImage(silo, path, current));
    // The picture's own address for an empty size is what the oEmbed request asks about, on the
    // "s" host of the same silo.
    const QString direct = item->imageUrl(QSize());
    const Services& services = Services::current();
    const FetchResult reply =
        net.get(services.photobucketUrl(QStringLiteral("s"), silo,
                                        QStringLiteral("/oembed?url=%1&format=xml")
                                            .arg(QString::fromLatin1(QUrl::toPercentEncoding(direct)))));
    // A cancelled import adds nothing; a failed title request still adds the photo, untitled.
    if (reply.aborted || m_aborted)
        return false;
    // The title is read from any completed transfer, whatever its HTTP status.
    if (reply.ok())
        item->setTitle(readOembedTitle(reply.data));
    items.append(item);
    return true;
}

bool PhotobucketHosting::getMediaImage(const QUrl& url, QList<QSharedPointer<ImageItem>>& items)
{
    const FetchResult reply = net.get(url);
    if (reply.aborted || m_aborted)
        return false;
    if (!reply.errorString.isEmpty()) {
        setError(reply.errorString);
        return false;
    }
    PhotobucketPhoto photo;
    if (!readMediaPageImage(reply.data, &photo)) {
        setError(tr("Image not found"));
        return false;
    }
    // A media page thus adds one photo, titled the same way as a direct album photo.
    return getImage(photo.silo, photo.path, photo.current, items);
}

bool PhotobucketHosting::getAlbum(const QUrl& albumUrl, QList<QSharedPointer<ImageItem>>& items, int maxCount)
{
    // Fragment dropped, query replaced and trailing slash ensured: .../albums/a/b becomes
    // .../albums/a/b/?albumview=slideshow.
    QUrl slideshow = albumUrl;
    slideshow.setFragment(QString());
    slideshow.setQuery(QStringLiteral("albumview=slideshow"));
    if (!slideshow.path().endsWith(QLatin1Char('/')))
        slideshow.setPath(slideshow.path() + QLatin1Char('/'));
    const FetchResult reply = net.get(slideshow);
    if (reply.aborted || m_aborted)
        return false;
    if (!reply.errorString.isEmpty()) {
        setError(reply.errorString);
        return false;
    }
    QList<PhotobucketPhoto> photos;
    // A slideshow that cannot be read returns false without an error text being set here.
    if (!readSlideshow(reply.data, maxCount, &photos))
        return false;
    for (const PhotobucketPhoto& photo : photos) {
        auto* item = new PhotobucketImage(photo.silo, photo.path, photo.current);
        item->setTitle(photo.title);
        items.append(QSharedPointer<ImageItem>(item));
    }
    return true;
}
