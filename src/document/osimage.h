#pragma once

#include <QImage>
#include <QRect>
#include <QSize>
#include <QStringList>

#include "rotate.h"

// A thin image wrapper for loading (upright, EXIF orientation applied), scaling and rotating.
class OSImage
{
public:
    enum QualityMode
    {
        Fast = 0,
        Smooth = 1
    };

    // Loads with automatic format detection. A file that cannot be decoded, or whose decoded size is
    // over the image library's allocation limit, gives false and leaves the image null.
    bool load(const QString& path);

    int width() const { return image.width(); }
    int height() const { return image.height(); }
    bool isNull() const { return image.isNull(); }
    QImage toImage() const { return image; }
    void setImage(const QImage& img) { image = img; }

    QImage scaled(const QSize& size, Qt::AspectRatioMode mode, QualityMode quality) const;
    QImage scaled(const QRect& rect, const QSize& size, Qt::AspectRatioMode mode, QualityMode quality) const;
    void rotate(const Rotate& angle);

    // "*.<format>" for every format the image library can read, in its order.
    static QStringList imageDecodersFilters();

private:
    QImage image;
};

// Nine-slice scaling: the four bands given by bands' top (T), left (L), bottom (B) and right (R)
// coordinates keep their size, the middle parts stretch to fill targetSize.
QImage scaled(const QImage& source, const QSize& targetSize, const QRect& bands);
