#pragma once

#include <QBuffer>
#include <QFile>
#include <QImage>
#include <QString>

// A JPEG holding the pixels as given plus an EXIF orientation tag (1..8), as a camera writes it.
// Qt's writer cannot be used for this: it turns the pixels instead of writing the tag.
inline bool writeTaggedJpeg(const QString& path, const QImage& image, quint16 orientation)
{
    QByteArray jpeg;
    QBuffer buffer(&jpeg);
    buffer.open(QIODevice::WriteOnly);
    if (!image.save(&buffer, "jpg", 95) || !jpeg.startsWith("\xff\xd8"))
        return false;
    // Big-endian TIFF with one IFD entry: Orientation (0x0112), SHORT, count 1.
    QByteArray exif("Exif\0\0MM\0\x2a\0\0\0\x08\0\x01\x01\x12\0\x03\0\0\0\x01", 24);
    exif.append(char(orientation >> 8)).append(char(orientation & 0xff)).append(QByteArray(2, '\0'));
    exif.append(QByteArray(4, '\0'));
    QByteArray segment("\xff\xe1");
    const int length = int(exif.size()) + 2;
    segment.append(char(length >> 8)).append(char(length & 0xff)).append(exif);
    jpeg.insert(2, segment);
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(jpeg) == jpeg.size();
}
