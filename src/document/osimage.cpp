/*
 * Loads a picture upright from a regular file, scales it whole or by a cut-out, turns it by
 * quarter turns and lists the readable formats as file-dialog filters. OSImage keeps one QImage
 * that load(), setImage() and rotate() replace and the scaling methods only read. The free
 * nine-slice scaled() works on any QImage and paints nine parts of the source into a new image.
 */
#include "osimage.h"

#include <QFileInfo>
#include <QImageReader>
#include <QPainter>
#include <QTransform>

namespace {
// Maps the wrapper's quality choice onto Qt's; anything but Smooth is fast.
Qt::TransformationMode toMode(OSImage::QualityMode quality)
{
    return quality == OSImage::Smooth ? Qt::SmoothTransformation : Qt::FastTransformation;
}
} // namespace

bool OSImage::load(const QString& path)
{
    // A FIFO or a device would block for ever; only regular files are read.
    if (QFileInfo(path).exists() && !QFileInfo(path).isFile()) {
        image = QImage();
        return false;
    }
    QImageReader reader(path);
    // Applies the EXIF orientation, so a photo stored sideways comes out upright and width and
    // height match what is shown.
    reader.setAutoTransform(true);
    image = reader.read();
    return !image.isNull();
}

QImage OSImage::scaled(const QSize& size, Qt::AspectRatioMode mode, QualityMode quality) const
{
    return image.scaled(size, mode, toMode(quality));
}

QImage OSImage::scaled(const QRect& rect, const QSize& size, Qt::AspectRatioMode mode,
                       QualityMode quality) const
{
    return image.copy(rect).scaled(size, mode, toMode(quality));
}

void OSImage::rotate(const Rotate& angle)
{
    if (angle.degrees() == 0 || image.isNull())
        return;
    // A 90 or 270 degree turn swaps width and height, e.g. 400x300 becomes 300x400.
    image = image.transformed(QTransform().rotate(angle.degrees()), Qt::SmoothTransformation);
}

QStringList OSImage::imageDecodersFilters()
{
    QStringList filters;
    const auto formats = QImageReader::supportedImageFormats();
    for (const QByteArray& format : formats)
        filters << QStringLiteral("*.") + QString::fromLatin1(format).toLower();
    return filters;
}

QImage scaled(const QImage& source, const QSize& targetSize, const QRect& bands)
{
    const int T = bands.top();
    const int L = bands.left();
    const int B = bands.bottom();
    const int R = bands.right();
    const int w = source.width();
    const int h = source.height();
    const int W = targetSize.width();
    const int H = targetSize.height();

    // A painter cannot draw into palette or 1-bit images.
    QImage::Format format = source.format();
    if (format == QImage::Format_Indexed8 || format == QImage::Format_Mono ||
        format == QImage::Format_MonoLSB || format == QImage::Format_Invalid)
        format = QImage::Format_ARGB32_Premultiplied;
    QImage target(targetSize, format);
    QPainter painter(&target);
    // Source mode makes the fill and every drawn part replace pixels rather than blend, so the
    // transparent fill overwrites the uninitialised buffer.
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.fillRect(target.rect(), Qt::transparent);

    struct Part
    {
        QRect src;
        QRect dst;
    };
    // Rows are the top, middle and bottom bands, columns the left, middle and right; e.g. a 30x30
    // source with all bands 10 drawn into 100x50 keeps the 10x10 corners, puts the top-right one
    // at (90,0), and stretches the middle (10,10,10,10) to (10,10,80,30).
    const Part parts[] = {
        {{0, 0, L, T}, {0, 0, L, T}},
        {{L, 0, w - L - R, T}, {L, 0, W - L - R, T}},
        {{w - R, 0, R, T}, {W - R, 0, R, T}},
        {{0, T, L, h - T - B}, {0, T, L, H - T - B}},
        {{L, T, w - L - R, h - T - B}, {L, T, W - L - R, H - T - B}},
        {{w - R, T, R, h - T - B}, {W - R, T, R, H - T - B}},
        {{0, h - B, L, B}, {0, H - B, L, B}},
        {{L, h - B, w - L - R, B}, {L, H - B, W - L - R, B}},
        {{w - R, h - B, R, B}, {W - R, H - B, R, B}},
    };
    // Parts with a negative or empty extent (bands larger than the picture) are simply not drawn.
    for (const Part& part : parts) {
        if (part.src.width() > 0 && part.src.height() > 0 && part.dst.width() > 0 && part.dst.height() > 0)
            painter.drawImage(part.dst, source, part.src);
    }
    painter.end();
    return target;
}
