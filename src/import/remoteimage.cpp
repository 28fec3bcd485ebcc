/*
 * Holds what the three service item types share. The file name and the cached preview are read and
 * written only under fieldLock. stableHash and safeName build local file names from service data.
 * loadPreview fetches a preview once and caches it. fetchAndSave fetches within
 * NetworkFetch::photoLimit, decodes, re-encodes as JPEG, and writes through QSaveFile so that only
 * a complete file appears at the target.
 */
#include "remoteimage.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QImageReader>
#include <QImageWriter>
#include <QMutexLocker>
#include <QSaveFile>

#include "networkfetch.h"

namespace {

// Decodes within the image library's allocation limit, as local pictures are, so that a small
// reply that claims a huge picture is refused instead of exhausting memory.
QImage decode(const QByteArray& data)
{
    QBuffer buffer;
    buffer.setData(data);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer);
    // Auto-transform applies the picture's orientation tag while decoding, so the image comes out
    // upright.
    reader.setAutoTransform(true);
    return reader.read();
}

} // namespace

QString RemoteImage::getName() const
{
    return fileName();
}

QString RemoteImage::fileName() const
{
    // The lock is held only while the field is copied out.
    QMutexLocker lock(&fieldLock);
    return m_fileName;
}

void RemoteImage::setFileName(const QString& name)
{
    QMutexLocker lock(&fieldLock);
    m_fileName = name;
}

QImage RemoteImage::cachedImage() const
{
    QMutexLocker lock(&fieldLock);
    return m_cachedImage;
}

void RemoteImage::setCachedImage(const QImage& image)
{
    QMutexLocker lock(&fieldLock);
    m_cachedImage = image;
}

uint RemoteImage::stableHash(const QString& text)
{
    // Each character shifts the value 4 bits left and is added. The top nibble is folded back in
    // from bit 5 and then masked off, so the result stays below 2^28. For "ab": 0x61, then (0x61
    // << 4) + 0x62 = 0x672.
    uint h = 0;
    for (const QChar c : text) {
        h = (h << 4) + c.unicode();
        h ^= (h & 0xf0000000) >> 23;
        h &= 0x0fffffff;
    }
    return h;
}

bool RemoteImage::isSafeName(const QString& text)
{
    // An empty name is refused even though safeName would leave it unchanged.
    return !text.isEmpty() && safeName(text) == text;
}

QString RemoteImage::safeName(const QString& text)
{
    // The name is cut to 200 characters first, then every other character becomes "_". For
    // example, "my photo.jpg" becomes "my_photo.jpg", a non-ASCII letter becomes "_", and
    // ".hidden" becomes "_hidden" so the name cannot start with a dot.
    QString name = text.left(200);
    for (QChar& c : name) {
        const bool plain = (c >= QLatin1Char('a') && c <= QLatin1Char('z')) ||
                           (c >= QLatin1Char('A') && c <= QLatin1Char('Z')) ||
                           (c >= QLatin1Char('0') && c <= QLatin1Char('9')) || c == QLatin1Char('_') ||
                           c == QLatin1Char('-') || c == QLatin1Char('@') || c == QLatin1Char('.');
        if (!plain)
            c = QLatin1Char('_');
    }
    if (name.startsWith(QLatin1Char('.')))
        name[0] = QLatin1Char('_');
    return name;
}

void RemoteImage::loadPreview(const QUrl& url, const QSize& maxSize)
{
    QImage preview = cachedImage();
    // Only an empty cache triggers a fetch. Because a failed fetch stores an empty image, the next
    // call tries again.
    if (preview.isNull()) {
        NetworkFetch fetch;
        const FetchResult reply = fetch.get(url, NetworkFetch::photoLimit);
        if (reply.ok())
            preview = decode(reply.data);
        setCachedImage(preview);
    }
    // Only scales down, never up. An empty preview has no width, so it is passed on as an empty
    // thumbnail.
    if (preview.width() > maxSize.width() || preview.height() > maxSize.height())
        preview = preview.scaled(maxSize, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    setThumbnail(preview);
}

bool RemoteImage::fetchAndSave(const QUrl& url, const QString& target, QString& error)
{
    NetworkFetch fetch;
    const FetchResult reply = fetch.get(url, NetworkFetch::photoLimit);
    // A transport failure or an abort. An abort with no error text leaves error empty.
    if (!reply.errorString.isEmpty() || reply.aborted) {
        error = reply.errorString;
        return false;
    }
    // Redirects count as failures as well, e.g. 404 gives "HTTP status code 404 Not Found".
    if (reply.status >= 300) {
        error = tr("HTTP status code %1 %2").arg(reply.status).arg(reply.reason);
        return false;
    }
    // Decoding first refuses a reply that is not a picture before any file is touched.
    const QImage image = decode(reply.data);
    if (image.isNull()) {
        error = tr("Invalid data or unsupported image format");
        return false;
    }
    // Written under a temporary name: a half-written file never counts as downloaded.
    QSaveFile file(target);
    QImageWriter writer(&file, "JPG");
    // commit moves the file onto the target only when opening and writing both succeeded;
    // otherwise the target is left as it was.
    if (!file.open(QIODevice::WriteOnly) || !writer.write(image) || !file.commit()) {
        error = tr("Can't save image to the file");
        return false;
    }
    return true;
}
