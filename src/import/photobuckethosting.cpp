#include "photobuckethosting.h"

#include <QMap>
#include <QRegularExpression>
#include <QUrlQuery>
#include <QXmlStreamReader>

#include "photobucketimage.h"
#include "services.h"

namespace {

// The server number: the digits of a host label from its first digit on; 0 when there are none.
int siloOf(const QString& label)
{
    const int digit = label.indexOf(QRegularExpression(QStringLiteral("\\d")));
    return digit < 0 ? 0 : label.mid(digit).toInt();
}

} // namespace

PhotobucketHosting::PhotobucketHosting(QObject* parent) : UrlHandler(parent) {}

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
    const QString direct = item->imageUrl(QSize());
    const Services& services = Services::current();
    const FetchResult reply =
        net.get(services.photobucketUrl(QStringLiteral("s"), silo,
                                        QStringLiteral("/oembed?url=%1&format=xml")
                                            .arg(QString::fromLatin1(QUrl::toPercentEncoding(direct)))));
    // A cancelled import adds nothing; a failed title request still adds the photo, untitled.
    if (reply.aborted || m_aborted)
        return false;
    if (reply.ok()) {
        QXmlStreamReader reader(reply.data);
        if (reader.readNextStartElement() && reader.name() == QLatin1String("oembed")) {
            while (reader.readNextStartElement()) {
                if (reader.name() == QLatin1String("title"))
                    item->setTitle(reader.readElementText());
                else
                    reader.skipCurrentElement();
            }
        }
    }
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
    static const QRegularExpression imageSrc(QStringLiteral("<link rel=\"image_src\" href=\"([^\"]+)\" />"));
    const auto match = imageSrc.match(QString::fromUtf8(reply.data));
    if (!match.hasMatch()) {
        setError(tr("Image not found"));
        return false;
    }
    QString src = match.captured(1);
    const int scheme = src.indexOf(QLatin1String("://"));
    if (scheme >= 0)
        src.remove(0, scheme + 3);
    const int firstSlash = src.indexOf(QLatin1Char('/'));
    const int silo = siloOf(src.left(firstSlash).section(QLatin1Char('.'), 0, 0));
    src = firstSlash < 0 ? QString() : src.mid(firstSlash + 1);
    const int lastSlash = src.lastIndexOf(QLatin1Char('/'));
    const QString albumPath = lastSlash < 0 ? QString() : src.left(lastSlash);
    QString fileName = src.mid(lastSlash + 1);
    if (fileName.startsWith(QLatin1String("th_")))
        fileName.remove(0, 3);
    if (silo == 0 || albumPath.isEmpty() || fileName.isEmpty()) {
        setError(tr("Image not found"));
        return false;
    }
    return getImage(silo, albumPath, fileName, items);
}

bool PhotobucketHosting::getAlbum(const QUrl& albumUrl, QList<QSharedPointer<ImageItem>>& items, int maxCount)
{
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
    const QString text = QString::fromUtf8(reply.data);
    const int data = text.indexOf(QLatin1String("Slideshow.data"));
    if (data <= 0)
        return false;
    const int open = text.indexOf(QLatin1Char('['), data);
    const int close = open < 0 ? -1 : text.indexOf(QLatin1String("];"), open);
    if (close < 0)
        return true;
    const QString list = text.mid(open, close - open);

    static const QRegularExpression object(QStringLiteral("\\{([^\\}]*)\\}"));
    static const QRegularExpression pair(QStringLiteral("(\\w+)\\s*\\:\\s*\\\"([^\"]+)\\\""));
    int count = 0;
    auto objects = object.globalMatch(list);
    while (count < maxCount && objects.hasNext()) {
        QMap<QString, QString> values;
        auto pairs = pair.globalMatch(objects.next().captured(1));
        while (pairs.hasNext()) {
            const auto match = pairs.next();
            values.insert(match.captured(1), match.captured(2));
        }
        int silo = 0;
        QString path, current;
        // Only a single image's address makes a photo; anything else in the list is passed over.
        if (parseUrl(QUrl(values.value(QStringLiteral("url"))), silo, path, current) != 1)
            continue;
        auto* item = new PhotobucketImage(silo, path, current);
        item->setTitle(values.value(QStringLiteral("title")));
        items.append(QSharedPointer<ImageItem>(item));
        ++count;
    }
    return true;
}
