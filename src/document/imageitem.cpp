/*
 * Implements the picture item: writing and reading its <Image> children, locked access to the
 * thumbnail, date and size, thumbnail decoding for local files, and the sort comparators. save
 * writes only fields that differ from their defaults. load hands each child element to loadElement
 * and skips names it does not know. The thumbnail, date and size go through the item's mutex
 * because loadThumbnail may run on another thread while the window reads them. itemComparator maps
 * a key and an order to one of eight free comparison functions.
 */
#include "imageitem.h"

#include <QFileInfo>
#include <QImageReader>
#include <QMutexLocker>
#include <QTransform>
#include <QXmlStreamReader>
#include <QXmlStreamWriter>

ImageItem::ImageItem(const QString& url) : m_url(url) {}

ImageItem::~ImageItem() = default;

void ImageItem::save(QXmlStreamWriter& writer) const
{
    writer.writeTextElement(QStringLiteral("url"), m_url);
    if (!m_title.isEmpty())
        writer.writeTextElement(QStringLiteral("title"), m_title);
    if (!m_description.isEmpty())
        writer.writeTextElement(QStringLiteral("description"), m_description);
    if (!m_effect.isEmpty())
        writer.writeTextElement(QStringLiteral("effect"), m_effect);
    // Only 1..99 is written; the default 0 and any out-of-range value leave the element out, so a
    // newly created item reading the file back keeps 0.
    if (m_segments >= 1 && m_segments <= 99)
        writer.writeTextElement(QStringLiteral("segments"), QString::number(m_segments));
    if (!m_targetLink.isEmpty())
        writer.writeTextElement(QStringLiteral("targetlink"), m_targetLink);
    if (!m_target.isEmpty())
        writer.writeTextElement(QStringLiteral("target"), m_target);
    if (m_rotate.degrees() != 0)
        writer.writeTextElement(QStringLiteral("rotate"), QString::number(m_rotate.degrees()));
}

void ImageItem::load(QXmlStreamReader& reader)
{
    // readNextStartElement returns false at the closing tag of the enclosing <Image>, so the loop
    // ends with the reader positioned there for the caller.
    while (reader.readNextStartElement()) {
        if (!loadElement(reader))
            reader.skipCurrentElement();
    }
}

bool ImageItem::loadElement(QXmlStreamReader& reader)
{
    const auto name = reader.name();
    if (name == QLatin1String("title"))
        m_title = reader.readElementText();
    else if (name == QLatin1String("description"))
        m_description = reader.readElementText();
    else if (name == QLatin1String("effect"))
        m_effect = reader.readElementText();
    else if (name == QLatin1String("segments"))
        m_segments = reader.readElementText().trimmed().toInt();
    else if (name == QLatin1String("targetlink"))
        m_targetLink = reader.readElementText();
    else if (name == QLatin1String("target"))
        m_target = reader.readElementText();
    else if (name == QLatin1String("rotate"))
        setRotate(Rotate::normalized(reader.readElementText().trimmed().toInt()));
    else
        return false;
    return true;
}

// The base item has one address for every size; the requested size is ignored.
QString ImageItem::imageUrl(const QSize&) const
{
    return m_url;
}

void ImageItem::setRotate(const Rotate& angle)
{
    m_rotate = angle;
}

QDateTime ImageItem::date() const
{
    QMutexLocker lock(&m_lock);
    return m_date;
}

qint64 ImageItem::size() const
{
    QMutexLocker lock(&m_lock);
    return m_size;
}

QImage ImageItem::thumbnail() const
{
    QMutexLocker lock(&m_lock);
    return m_thumbnail;
}

QImage ImageItem::thumb() const
{
    // thumbnail() copies under the lock, so the rotation below runs without holding the mutex and
    // does not block a worker writing a new thumbnail.
    const QImage image = thumbnail();
    if (image.isNull())
        return image;
    return image.transformed(QTransform().rotate(m_rotate.degrees()), Qt::SmoothTransformation);
}

void ImageItem::setThumbnail(const QImage& image)
{
    QMutexLocker lock(&m_lock);
    m_thumbnail = image;
}

void ImageItem::setFileInfo(const QDateTime& date, qint64 size)
{
    QMutexLocker lock(&m_lock);
    m_date = date;
    m_size = size;
}

void LocalImage::loadThumbnail(const QSize& maxSize, bool autoOrient)
{
    // A FIFO or a device would block the worker for ever; only regular files are read.
    const QFileInfo info(m_url);
    // Something that exists but is not a regular file gets its date and a size of 0, and no
    // thumbnail; it returns before QImageReader opens it.
    if (info.exists() && !info.isFile()) {
        setFileInfo(info.lastModified(), 0);
        return;
    }
    QImageReader reader(m_url);
    reader.setAutoTransform(autoOrient);
    // reader.size() is the stored size, before the orientation tag is applied; a quarter turn
    // swaps it. For example, stored 4000x3000 with a 90° tag is upright 3000x4000.
    const bool swapped = autoOrient && (reader.transformation() & QImageIOHandler::TransformationRotate90);
    const QSize stored = reader.size();
    const QSize upright = swapped ? stored.transposed() : stored;

    // Decoding straight at thumbnail size lets JPEG decode at 1/2..1/8 scale, and keeps pictures
    // that are too large to decode whole within the allocation limit.
    QSize target;
    if (upright.isValid() && (upright.width() > maxSize.width() || upright.height() > maxSize.height())) {
        // With maxSize 160x120, upright 3000x4000 fits as 90x120; expandedTo keeps extreme shapes
        // at least 1 pixel, e.g. 10000x1 becomes 160x1 rather than 160x0.
        target = upright.scaled(maxSize, Qt::KeepAspectRatio).expandedTo(QSize(1, 1));
        // The scaled size is requested in stored orientation, so a 90x120 upright target is asked
        // for as 120x90.
        reader.setScaledSize(swapped ? target.transposed() : target);
        reader.setQuality(100);
    }
    QImage image = reader.read();
    if (!image.isNull()) {
        // A decoder may return a size other than the one requested; it is then forced to the exact
        // target. Without a target (size unknown or already small) the image is still fitted into
        // maxSize.
        if (target.isValid() && image.size() != target)
            image = image.scaled(target, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        else if (image.width() > maxSize.width() || image.height() > maxSize.height())
            image = image.scaled(maxSize, Qt::KeepAspectRatio, Qt::SmoothTransformation);
        setThumbnail(image);
    }

    // A file that has vanished gets a null date and size 0; dateLess sorts null dates first.
    if (info.exists())
        setFileInfo(info.lastModified(), info.size());
    else
        setFileInfo(QDateTime(), 0);
}

bool LocalImage::isMissing() const
{
    // Something that is there but no picture file (a folder, a FIFO) is not missing: reading it
    // fails later with its own reason.
    return !QFileInfo::exists(m_url);
}

// A local file is already on disk, so there is nothing to fetch; error is left untouched.
bool LocalImage::download(const QDir&, QString&)
{
    return true;
}

namespace {

// Null dates sort before every valid one.
bool dateLess(const QDateTime& a, const QDateTime& b)
{
    // Two null dates compare as equal; a null date is less than any valid one.
    if (!a.isValid())
        return b.isValid();
    if (!b.isValid())
        return false;
    return a < b;
}

bool titleAsc(const ItemRow& a, const ItemRow& b)
{
    // QString comparison is by code unit and case-sensitive, so "Zebra" sorts before "apple".
    return a.first->title() < b.first->title();
}
bool titleDesc(const ItemRow& a, const ItemRow& b)
{
    return b.first->title() < a.first->title();
}
bool urlAsc(const ItemRow& a, const ItemRow& b)
{
    return a.first->url() < b.first->url();
}
bool urlDesc(const ItemRow& a, const ItemRow& b)
{
    return b.first->url() < a.first->url();
}
bool sizeAsc(const ItemRow& a, const ItemRow& b)
{
    return a.first->size() < b.first->size();
}
bool sizeDesc(const ItemRow& a, const ItemRow& b)
{
    return b.first->size() < a.first->size();
}
bool dateAsc(const ItemRow& a, const ItemRow& b)
{
    return dateLess(a.first->date(), b.first->date());
}
bool dateDesc(const ItemRow& a, const ItemRow& b)
{
    // Swapping the arguments makes null dates come last in descending order.
    return dateLess(b.first->date(), a.first->date());
}

} // namespace

ItemComparator itemComparator(int key, Qt::SortOrder order)
{
    const bool asc = order == Qt::AscendingOrder;
    // Keys outside 0..3 match no case and fall through to the null return.
    switch (static_cast<SortKey>(key)) {
    case SortKey::Title:
        return asc ? titleAsc : titleDesc;
    case SortKey::Url:
        return asc ? urlAsc : urlDesc;
    case SortKey::Size:
        return asc ? sizeAsc : sizeDesc;
    case SortKey::Date:
        return asc ? dateAsc : dateDesc;
    }
    return nullptr;
}
