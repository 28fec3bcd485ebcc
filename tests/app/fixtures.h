#pragma once

#include <QColor>
#include <QDir>
#include <QImage>
#include <QPainter>
#include <QString>

// Writes a small picture with a diagonal band so that rotations and thumbnails can be told apart.
inline QString writePicture(const QString& path, const QSize& size = QSize(40, 30),
                            const QColor& color = Qt::red)
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(color);
    QPainter painter(&image);
    painter.setPen(QPen(Qt::black, 3));
    painter.drawLine(0, 0, size.width(), size.height());
    painter.end();
    QDir().mkpath(QFileInfo(path).absolutePath());
    return image.save(path) ? path : QString();
}
