/*
 * Keeps a Flickr photo as four parts (farm, server, photo id and secret), writes and reads them as
 * XML child elements, and builds static-host image addresses from them. save writes the base
 * item's elements first, then the four parts and any local file name. load accepts them in any
 * order, passes unknown elements to loadElement and skips those it declines. download fetches the
 * Medium640 picture into the given folder, naming it after the photo id, and records the file name
 * only when a fetch succeeds.
 */
#include "flickrimage.h"

#include <QXmlStreamReader>
#include <QXmlStreamWriter>

#include "services.h"

FlickrImage::FlickrImage(const QString& url, const QString& farmId, const QString& serverId,
                         const QString& photoId, const QString& secret)
    : RemoteImage(url), m_farmId(farmId), m_serverId(serverId), m_photoId(photoId), m_secret(secret)
{}

void FlickrImage::save(QXmlStreamWriter& writer) const
{
    ImageItem::save(writer);
    writer.writeTextElement(QStringLiteral("farmId"), m_farmId);
    writer.writeTextElement(QStringLiteral("serverId"), m_serverId);
    writer.writeTextElement(QStringLiteral("photoId"), m_photoId);
    writer.writeTextElement(QStringLiteral("secret"), m_secret);
    const QString file = fileName();
    if (!file.isEmpty())
        writer.writeTextElement(QStringLiteral("fileName"), file);
}

void FlickrImage::load(QXmlStreamReader& reader)
{
    while (reader.readNextStartElement()) {
        const auto name = reader.name();
        if (name == QLatin1String("farmId"))
            m_farmId = reader.readElementText();
        else if (name == QLatin1String("serverId"))
            m_serverId = reader.readElementText();
        else if (name == QLatin1String("photoId"))
            m_photoId = reader.readElementText();
        else if (name == QLatin1String("secret"))
            m_secret = reader.readElementText();
        else if (name == QLatin1String("fileName"))
            setFileName(reader.readElementText());
        else if (!loadElement(reader))
            reader.skipCurrentElement();
    }
    // Rotation is set back to a default Rotate() after every load, whatever the loaded elements
    // held.
    setRotate(Rotate());
}

QString FlickrImage::imageUrl(ImageType type) const
{
    // Indexed by ImageType: SmallSquare "_s", Thumbnail "_t", Small "_m", Medium no suffix,
    // Medium640 "_z"; FullSize has no entry, and the range check below keeps the index inside
    // these five.
    static const char* const suffixes[] = {"_s", "_t", "_m", "", "_z"};
    if (type < SmallSquare || type >= FullSize)
        return QString();
    // flickrStatic carries a %1 that the farm id fills in.
    const QString host = Services::current().flickrStatic.arg(m_farmId);
    return QStringLiteral("%1/%2/%3_%4%5.jpg")
        .arg(host, m_serverId, m_photoId, m_secret, QLatin1String(suffixes[type]));
}

QString FlickrImage::imageUrl(const QSize& size) const
{
    if (size.width() <= 0 || size.height() <= 0)
        return imageUrl(Medium);
    // The shorter side picks the size: 80x300 gives 80 and SmallSquare, 150x400 gives Small, 240
    // or more gives Medium.
    const int m = qMin(size.width(), size.height());
    if (m <= 99)
        return imageUrl(SmallSquare);
    if (m <= 239)
        return imageUrl(Small);
    return imageUrl(Medium);
}

void FlickrImage::loadThumbnail(const QSize& maxSize, bool)
{
    loadPreview(QUrl(imageUrl(Medium)), maxSize);
}

bool FlickrImage::download(const QDir& dir, QString& error)
{
    // Cleared first so that a failed download leaves no earlier file name behind.
    setFileName(QString());
    // The photo id becomes part of a file name, so it is checked before any path is built.
    if (!isSafeName(m_photoId)) {
        error = QCoreApplication::translate("RemoteImage", "Invalid data or unsupported image format");
        return false;
    }
    const QString target = QStringLiteral("%1/flickr_%2.jpg").arg(dir.path(), m_photoId);
    const QUrl source(imageUrl(Medium640));
    // Flickr's static hosts fail now and then; one more attempt is cheap.
    QString firstError;
    // Only the second attempt's error text reaches the caller; the first one's is dropped.
    if (!fetchAndSave(source, target, firstError) && !fetchAndSave(source, target, error))
        return false;
    setFileName(target);
    return true;
}
