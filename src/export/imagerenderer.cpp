#include "imagerenderer.h"

#include <QBuffer>
#include <QColorSpace>
#include <QImageReader>
#include <QImageWriter>
#include <QPainter>
#include <QTransform>

#include <algorithm>
#include <cmath>

namespace {

// How a stored picture becomes upright: an optional mirror and flip, then quarter turns clockwise.
struct Orientation
{
    bool mirror = false;
    bool flip = false;
    int quarterTurns = 0;
};

Orientation orientationOf(QImageIOHandler::Transformations exif, const Rotate& rotate)
{
    Orientation o;
    if (exif == QImageIOHandler::TransformationRotate270) {
        o.quarterTurns = 3;
    } else {
        o.mirror = exif & QImageIOHandler::TransformationMirror;
        o.flip = exif & QImageIOHandler::TransformationFlip;
        o.quarterTurns = (exif & QImageIOHandler::TransformationRotate90) ? 1 : 0;
    }
    o.quarterTurns = (o.quarterTurns + rotate.degrees() / 90) % 4;
    return o;
}

QSize uprightSize(const QSize& stored, const Orientation& o)
{
    return (o.quarterTurns % 2) ? stored.transposed() : stored;
}

// Maps a point of the upright picture back to the stored one (continuous coordinates).
QPointF toStored(QPointF p, const QSize& stored, const Orientation& o)
{
    for (int i = o.quarterTurns - 1; i >= 0; --i) {
        // Before turn i the picture had the stored size, transposed for odd i.
        const int hBefore = (i % 2) ? stored.width() : stored.height();
        p = QPointF(p.y(), hBefore - p.x());
    }
    if (o.flip)
        p.setY(stored.height() - p.y());
    if (o.mirror)
        p.setX(stored.width() - p.x());
    return p;
}

QRectF toStored(const QRectF& r, const QSize& stored, const Orientation& o)
{
    const QPointF a = toStored(r.topLeft(), stored, o);
    const QPointF b = toStored(r.bottomRight(), stored, o);
    return QRectF(a, b).normalized();
}

// Inverse of toStored.
QPointF toUpright(QPointF p, const QSize& stored, const Orientation& o)
{
    if (o.mirror)
        p.setX(stored.width() - p.x());
    if (o.flip)
        p.setY(stored.height() - p.y());
    for (int i = 0; i < o.quarterTurns; ++i) {
        const int hBefore = (i % 2) ? stored.width() : stored.height();
        p = QPointF(hBefore - p.y(), p.x());
    }
    return p;
}

QRectF toUpright(const QRectF& r, const QSize& stored, const Orientation& o)
{
    return QRectF(toUpright(r.topLeft(), stored, o), toUpright(r.bottomRight(), stored, o)).normalized();
}

QImage applyOrientation(QImage image, const Orientation& o)
{
    if (o.mirror || o.flip)
        image = image.mirrored(o.mirror, o.flip);
    if (o.quarterTurns)
        image = image.transformed(QTransform().rotate(90.0 * o.quarterTurns));
    return image;
}

// One axis of the decode window: [lo, hi) widened to multiples of d inside [0, extent).
bool alignAxis(double lo, double hi, int extent, int d, int* start, int* length)
{
    int a = int(std::floor(lo / d)) * d;
    int b = int(std::ceil(hi / d)) * d;
    a = std::max(a, 0);
    if (b > extent) {
        // Keep the length a multiple of d by widening towards the start instead.
        const int len = b - a;
        b = extent;
        a = b - len;
        if (a < 0)
            return false;
    }
    *start = a;
    *length = b - a;
    return *length > 0;
}

class BudgetLock
{
public:
    BudgetLock(MemoryBudget* budget, int mebibytes) : budget(budget), units(mebibytes)
    {
        if (budget)
            units = budget->acquire(units);
    }
    ~BudgetLock()
    {
        if (budget)
            budget->release(units);
    }
    BudgetLock(const BudgetLock&) = delete;
    BudgetLock& operator=(const BudgetLock&) = delete;

private:
    MemoryBudget* budget;
    int units;
};

} // namespace

int MemoryBudget::acquire(int mebibytes)
{
    // A picture larger than the whole budget still gets through, alone.
    const int units = std::clamp(mebibytes, 1, total);
    semaphore.acquire(units);
    return units;
}

void MemoryBudget::release(int units)
{
    semaphore.release(units);
}

QRect cropRect(const QSize& upright, const QSize& target, bool keepAspect)
{
    const int W = upright.width();
    const int H = upright.height();
    if (!keepAspect || target.width() <= 0 || target.height() <= 0)
        return QRect(0, 0, W, H);
    const int width = target.width();
    const int height = target.height();
    if (double(W) / H > double(width) / height) {
        const int cw = int(qint64(H) * width / height);
        return QRect((W - cw) / 2, 0, cw, H);
    }
    const int ch = int(qint64(W) * height / width);
    return QRect(0, (H - ch) / 2, W, ch);
}

QImage renderPicture(const RenderJob& job, QString* error, MemoryBudget* budget)
{
    QImageReader reader(job.path);
    reader.setAutoTransform(false);
    const QSize stored = reader.size();
    const Orientation o = orientationOf(reader.transformation(), job.rotate);

    QImage picture;
    QRectF cropInPicture;
    if (stored.isValid() && !stored.isEmpty()) {
        const QSize upright = uprightSize(stored, o);
        const QRect crop = cropRect(upright, job.target, job.keepAspect);
        const QRectF storedCrop = toStored(QRectF(crop), stored, o);

        // The largest power-of-two reduction that keeps at least twice the target resolution.
        const QSize cropInStored = storedCrop.size().toSize();
        const QSize targetInStored = (o.quarterTurns % 2) ? job.target.transposed() : job.target;
        int d = 8;
        while (d > 1 && (cropInStored.width() / d < 2 * targetInStored.width() ||
                         cropInStored.height() / d < 2 * targetInStored.height()))
            d /= 2;

        int x = 0, y = 0, w = 0, h = 0;
        while (!(alignAxis(storedCrop.left(), storedCrop.right(), stored.width(), d, &x, &w) &&
                 alignAxis(storedCrop.top(), storedCrop.bottom(), stored.height(), d, &y, &h)))
            d /= 2;
        const QRect clip(x, y, w, h);
        if (clip != QRect(QPoint(0, 0), stored))
            reader.setClipRect(clip);
        if (d > 1)
            reader.setScaledSize(clip.size() / d);
        reader.setQuality(100);

        const qint64 bytes = qint64(w / d) * (h / d) * 4;
        BudgetLock lock(budget, int(bytes >> 20) + 1);
        picture = reader.read();
        if (picture.isNull()) {
            if (error)
                *error = reader.errorString();
            return QImage();
        }
        // Where the crop lies in the decoded window, once the window is upright.
        const QRectF window = toUpright(QRectF(clip), stored, o);
        cropInPicture = QRectF((crop.x() - window.x()) / d, (crop.y() - window.y()) / d,
                               crop.width() / double(d), crop.height() / double(d));
        picture = applyOrientation(picture, o);
    } else {
        // Formats that cannot tell their size up front: decode whole.
        picture = reader.read();
        if (picture.isNull()) {
            if (error)
                *error = reader.errorString();
            return QImage();
        }
        picture = applyOrientation(picture, o);
        cropInPicture = cropRect(picture.size(), job.target, job.keepAspect);
    }

    if (picture.colorSpace().isValid() && picture.colorSpace() != QColorSpace(QColorSpace::SRgb))
        picture.convertToColorSpace(QColorSpace(QColorSpace::SRgb));

    const QRect source = cropInPicture.toRect().intersected(picture.rect());
    QImage result = picture.copy(source).scaled(job.target, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    picture = QImage();

    if (result.hasAlphaChannel()) {
        QImage composed(result.size(), QImage::Format_RGB32);
        composed.fill(job.background.isValid() ? job.background : QColor(Qt::black));
        QPainter painter(&composed);
        painter.drawImage(0, 0, result);
        painter.end();
        result = composed;
    }
    return result;
}

RenderResult renderImage(const RenderJob& job, MemoryBudget* budget)
{
    RenderResult r;
    const QImage picture = renderPicture(job, &r.error, budget);
    if (picture.isNull())
        return r;
    QBuffer buffer(&r.jpeg);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, "jpg");
    writer.setQuality(job.quality);
    if (!writer.write(picture)) {
        r.error = writer.errorString();
        r.jpeg.clear();
        return r;
    }
    r.ok = true;
    return r;
}
