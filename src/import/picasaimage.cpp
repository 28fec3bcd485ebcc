/*
 * A Picasa photo item. It keeps the full-size address, the thumbnail address, and a file name that
 * starts as the last path segment of the address and becomes the local path after a download. save
 * writes these fields plus the cached preview as base64 PNG, and load decodes that preview back
 * into the cache, so loadPreview finds it and makes no request. Rotation is ignored, and getName
 * hides the bare service name until a download has set an absolute path.
 */
#include "picasaimage.h"

#include <QBuffer>
#include <QFileInfo>
#include <QImageReader>
#include <QXmlStreamReader>
#include <QXmlStreamWriter>

// With no thumbnail address, loadThumbnail falls back to the full-size address.
PicasaImage::PicasaImage(const QString& url) : PicasaImage(url, QString()) {}

PicasaImage::PicasaImage(const QString& url, const QString& thumbPath)
    : RemoteImage(url), m_thumbPath(thumbPath), m_path(url)
{
    // For ".../a/b/IMG_1.jpg" this gives "IMG_1.jpg". An address without any "/" yields index -1 +
    // 1 = 0 and is kept whole.
    setFileName(url.mid(url.lastIndexOf(QLatin1Char('/')) + 1));
}

QString PicasaImage::bareName() const
{
    return fileName();
}

void PicasaImage::save(QXmlStreamWriter& writer) const
{
    ImageItem::save(writer);
    writer.writeTextElement(QStringLiteral("path"), m_path);
    writer.writeTextElement(QStringLiteral("thumbpath"), m_thumbPath);
    writer.writeTextElement(QStringLiteral("filename"), fileName());
    // The preview is written only once it has been fetched; PNG keeps it without loss.
    const QImage preview = cachedImage();
    if (!preview.isNull()) {
        QBuffer buffer;
        buffer.open(QIODevice::WriteOnly);
        preview.save(&buffer, "PNG");
        writer.writeStartElement(QStringLiteral("data"));
        writer.writeAttribute(QStringLiteral("format"), QStringLiteral("png"));
        writer.writeCharacters(QString::fromLatin1(buffer.data().toBase64()));
        writer.writeEndElement();
    }
}

void PicasaImage::load(QXmlStreamReader& reader)
{
    while (reader.readNextStartElement()) {
        const auto name = reader.name();
        if (name == QLatin1String("path")) {
            m_path = reader.readElementText();
        } else if (name == QLatin1String("thumbpath")) {
            m_thumbPath = reader.readElementText();
        } else if (name == QLatin1String("filename")) {
            setFileName(reader.readElementText());
        } else if (name == QLatin1String("data")) {
            // The saved format attribute tells QImageReader which decoder to use.
            const QByteArray format = reader.attributes().value(QLatin1String("format")).toLatin1();
            QBuffer buffer;
            buffer.setData(QByteArray::fromBase64(reader.readElementText().toLatin1()));
            buffer.open(QIODevice::ReadOnly);
            // Decoded within the image library's allocation limit, like any picture from outside.
            QImageReader imageReader(&buffer, format);
            const QImage preview = imageReader.read();
            if (!preview.isNull())
                setCachedImage(preview);
        } else if (!loadElement(reader)) {
            reader.skipCurrentElement();
        }
    }
    setRotate(Rotate());
}

void PicasaImage::loadThumbnail(const QSize& maxSize, bool)
{
    // Falls back to the full-size address when no thumbnail address is known.
    loadPreview(QUrl(m_thumbPath.isEmpty() ? m_url : m_thumbPath), maxSize);
}

bool PicasaImage::download(const QDir& dir, QString& error)
{
    // For "IMG_1.jpg" the target is "<dir>/ps_<hash of IMG_1.jpg>_IMG_1.jpg", because
    // completeBaseName drops only the last suffix. On failure the stored name is left as it was.
    const QString name = fileName();
    const QString target =
        QStringLiteral("%1/ps_%2_%3.jpg")
            .arg(dir.path(), QString::number(stableHash(name)), safeName(QFileInfo(name).completeBaseName()));
    if (!fetchAndSave(QUrl(m_url), target, error))
        return false;
    setFileName(target);
    return true;
}

// Any requested size gives the full-size address.
QString PicasaImage::imageUrl(const QSize&) const
{
    return m_url;
}

void PicasaImage::setRotate(const Rotate&) {}

QString PicasaImage::getName() const
{
    const QString name = fileName();
    // A relative name is the bare name on the service and gives an empty result; an absolute path
    // means a download has happened.
    return QFileInfo(name).isAbsolute() ? name : QString();
}
