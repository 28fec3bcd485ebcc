/*
 * Makes repeatable test pictures and measures how close two pictures are. photoLike paints a
 * gradient with twenty seeded ellipses. saveJpeg writes a picture with a chosen quality and
 * orientation, and psnr scores an exported result against a source in decibels. Tests usually save
 * a photoLike picture first and later compare what the export made of it.
 */
#pragma once

#include <QColorSpace>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QImageWriter>
#include <QPainter>
#include <QRandomGenerator>
#include <QString>

#include <cmath>

// Pictures for export tests: smooth gradients with some detail, so that a wrong crop, turn or
// scale shows as a large difference.
inline QImage photoLike(int w, int h, quint32 seed = 1)
{
    QImage img(w, h, QImage::Format_RGB32);
    QRandomGenerator rng(seed);
    for (int y = 0; y < h; ++y) {
        QRgb* line = reinterpret_cast<QRgb*>(img.scanLine(y));
        for (int x = 0; x < w; ++x) {
            // Red follows the column and green the row, so a picture that is cropped or turned by
            // mistake changes colour visibly; with w = 800, column 400 gets r = 127.
            const int r = 255 * x / w;
            const int g = 255 * y / h;
            // The sine term stays within ±100 around 128, so b stays in 28..228 and never needs
            // clamping.
            const int b = int(128 + 100 * std::sin(x / 37.0) * std::cos(y / 23.0));
            line[x] = qRgb(r, g, b);
        }
    }
    QPainter p(&img);
    for (int i = 0; i < 20; ++i) {
        // The random value sets the colour channels, and OR-ing in the top byte makes every
        // ellipse fully opaque.
        p.setBrush(QColor::fromRgb(rng.generate() | 0xff000000));
        // The same seed gives the same colours and positions, so two calls with equal arguments
        // give identical pictures.
        p.drawEllipse(QPoint(int(rng.bounded(w)), int(rng.bounded(h))), w / 12 + 1, h / 12 + 1);
    }
    return img;
}

inline bool saveJpeg(const QImage& img, const QString& path,
                     QImageIOHandler::Transformations t = QImageIOHandler::TransformationNone,
                     int quality = 92)
{
    QImageWriter writer(path, "jpg");
    writer.setQuality(quality);
    // The orientation is stored as metadata beside the pixels; the pixels themselves are not
    // turned.
    writer.setTransformation(t);
    return writer.write(img);
}

// Peak signal-to-noise ratio over RGB, in dB.
inline double psnr(const QImage& a, const QImage& b)
{
    // Pixels of different sizes cannot be paired, so a size mismatch gets the worst score, 0.
    if (a.size() != b.size())
        return 0;
    const QImage x = a.convertToFormat(QImage::Format_RGB32);
    const QImage y = b.convertToFormat(QImage::Format_RGB32);
    double sum = 0;
    for (int row = 0; row < x.height(); ++row) {
        const QRgb* p = reinterpret_cast<const QRgb*>(x.constScanLine(row));
        const QRgb* q = reinterpret_cast<const QRgb*>(y.constScanLine(row));
        for (int col = 0; col < x.width(); ++col) {
            const int dr = qRed(p[col]) - qRed(q[col]);
            const int dg = qGreen(p[col]) - qGreen(q[col]);
            const int db = qBlue(p[col]) - qBlue(q[col]);
            sum += dr * dr + dg * dg + db * db;
        }
    }
    // The mean is taken over all three channels. Example: a 2x2 pair that differs by 10 in red
    // only gives sum 400, mse 400 / 12 ≈ 33.3 and about 32.9 dB.
    const double mse = sum / (3.0 * x.width() * x.height());
    // Identical pictures would divide by zero, so they get a fixed 99 dB instead.
    return mse == 0 ? 99 : 10 * std::log10(255.0 * 255.0 / mse);
}
