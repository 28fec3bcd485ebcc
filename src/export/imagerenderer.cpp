#include "imagerenderer.h"

#include <QBuffer>
#include <QColorSpace>
#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <QImageWriter>
#include <QPainter>
#include <QTransform>

#include <algorithm>
#include <cmath>
#include <mutex>

#ifdef __GLIBC__
#include <malloc.h>
#endif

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
    BudgetLock(MemoryBudget* budget, int mebibytes, const std::atomic<bool>* cancelled)
        : budget(budget), units(mebibytes)
    {
        if (budget)
            units = budget->acquire(units, cancelled);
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

int MemoryBudget::acquire(int mebibytes, const std::atomic<bool>* cancelled)
{
    // A picture larger than the whole budget still gets through, alone.
    const int units = std::clamp(mebibytes, 1, total);
    if (!cancelled) {
        semaphore.acquire(units);
        return units;
    }
    // A cancelled export must not sit behind a large decode that is itself giving up.
    while (!semaphore.tryAcquire(units, 50)) {
        if (*cancelled)
            return 0;
    }
    return units;
}

void MemoryBudget::release(int units)
{
    semaphore.release(units);
}

void releaseLargeBuffersEagerly()
{
#ifdef __GLIBC__
    static std::once_flag once;
    std::call_once(once, [] { mallopt(M_MMAP_THRESHOLD, 1 << 20); });
#endif
}

QRect cropRect(const QSize& upright, const QSize& target, bool keepAspect)
{
    const int W = upright.width();
    const int H = upright.height();
    if (!keepAspect || target.width() <= 0 || target.height() <= 0)
        return QRect(0, 0, W, H);
    const int width = target.width();
    const int height = target.height();
    // A very wide or tall target would otherwise crop a small picture to nothing.
    if (double(W) / H > double(width) / height) {
        const int cw = std::max(1, int(qint64(H) * width / height));
        return QRect((W - cw) / 2, 0, cw, H);
    }
    const int ch = std::max(1, int(qint64(W) * height / width));
    return QRect(0, (H - ch) / 2, W, ch);
}

namespace {

// How the reader is asked to decode: which part of the stored picture, at which size, and how a
// stored coordinate maps into the decoded picture.
struct DecodePlan
{
    QRect clip;       // in stored coordinates
    QSize decodeSize; // invalid: decoded at its own size
    double fx = 1;
    double fy = 1;
};

// How much larger than the target a reduced decode must stay before the final smooth scale. Just
// under 2 lets a 24-megapixel photo decode at 5/8 for full HD (1.95x), which keeps two such
// decodes side by side within the export's memory budget; the result still matches a full-size
// decode (PSNR above 38 dB in the tests).
constexpr double decodeMargin = 1.9;

// A JPEG decodes either only the crop at 1/2, 1/4 or 1/8 (clip and scale together need a power of
// two) or the whole picture at any M/8 scale; the plan that decodes fewer pixels wins, as long as
// it leaves at least decodeMargin times the target resolution for the final smooth scale.
DecodePlan jpegPlan(const QSize& stored, const QRectF& storedCrop, const QSize& targetStored, double margin)
{
    const QSize need = (QSizeF(targetStored) * margin).toSize();
    int d = 8;
    while (d > 1 && (storedCrop.width() / d < need.width() || storedCrop.height() / d < need.height()))
        d /= 2;
    int x = 0, y = 0, w = 0, h = 0;
    bool aligned = false;
    for (; d >= 1; d /= 2) {
        if (alignAxis(storedCrop.left(), storedCrop.right(), stored.width(), d, &x, &w) &&
            alignAxis(storedCrop.top(), storedCrop.bottom(), stored.height(), d, &y, &h)) {
            aligned = true;
            break;
        }
    }
    if (!aligned)
        d = 1; // the whole-picture plan below is used instead
    DecodePlan clipPlan;
    clipPlan.clip = QRect(x, y, w, h);
    if (d > 1)
        clipPlan.decodeSize = clipPlan.clip.size() / d;
    clipPlan.fx = clipPlan.fy = 1.0 / d;
    const qint64 clipPixels = qint64(w / d) * (h / d);

    int m = 1;
    auto scaledBy = [](int length, int m) { return (length * m + 7) / 8; };
    while (m < 8 &&
           (storedCrop.width() * m / 8 < need.width() || storedCrop.height() * m / 8 < need.height()))
        ++m;
    DecodePlan wholePlan;
    wholePlan.clip = QRect(QPoint(0, 0), stored);
    const QSize wholeSize(scaledBy(stored.width(), m), scaledBy(stored.height(), m));
    if (m < 8)
        wholePlan.decodeSize = wholeSize;
    wholePlan.fx = double(wholeSize.width()) / stored.width();
    wholePlan.fy = double(wholeSize.height()) / stored.height();
    const qint64 wholePixels = qint64(wholeSize.width()) * wholeSize.height();

    return aligned && clipPixels <= wholePixels ? clipPlan : wholePlan;
}

// A progressive JPEG keeps every DCT coefficient of the whole picture in memory while it decodes
// (2 bytes per coefficient, per component at its own sampling), whatever the output scale.
qint64 progressiveCoefficientBytes(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return 0;
    const QByteArray head = file.read(1 << 18);
    const auto byte = [&head](qsizetype i) { return i < head.size() ? quint8(head.at(i)) : 0; };
    qsizetype i = 2; // after SOI
    while (i + 4 <= head.size() && byte(i) == 0xFF) {
        const int marker = byte(i + 1);
        const int length = (byte(i + 2) << 8) | byte(i + 3);
        if (marker == 0xDA || marker == 0xD9)
            return 0; // scan data before any frame header: not progressive
        if (marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC) {
            const bool progressive = marker == 0xC2 || marker == 0xC6 || marker == 0xCA || marker == 0xCE;
            if (!progressive)
                return 0;
            const int height = (byte(i + 5) << 8) | byte(i + 6);
            const int width = (byte(i + 7) << 8) | byte(i + 8);
            const int components = byte(i + 9);
            int hmax = 1, vmax = 1;
            for (int c = 0; c < components; ++c) {
                hmax = qMax(hmax, byte(i + 11 + 3 * c) >> 4);
                vmax = qMax(vmax, byte(i + 11 + 3 * c) & 15);
            }
            qint64 bytes = 0;
            for (int c = 0; c < components; ++c) {
                const int h = qMax(1, byte(i + 11 + 3 * c) >> 4);
                const int v = qMax(1, byte(i + 11 + 3 * c) & 15);
                const qint64 cw = (qint64(width) * h / hmax + 7) / 8 * 8;
                const qint64 ch = (qint64(height) * v / vmax + 7) / 8 * 8;
                bytes += cw * ch * 2;
            }
            return bytes;
        }
        i += 2 + length;
    }
    return 0;
}

QImage failed(const QImageReader& reader, QString* error)
{
    if (error)
        *error = reader.errorString();
    return QImage();
}

QImage failed(const QString& reason, QString* error)
{
    if (error)
        *error = reason;
    return QImage();
}

// A picture file whose reads fail once the export is cancelled: the decoder then stops at its
// next read instead of finishing a picture nobody waits for.
class CancellableFile : public QFile
{
public:
    CancellableFile(const QString& path, const std::atomic<bool>* cancelled)
        : QFile(path), cancelled(cancelled)
    {}

protected:
    qint64 readData(char* data, qint64 maxSize) override
    {
        if (cancelled && *cancelled)
            return -1;
        return QFile::readData(data, maxSize);
    }

private:
    const std::atomic<bool>* cancelled;
};

// libjpeg reports a damaged file (cut short, broken entropy data) only as a warning and fills
// the rest of the picture with grey. The warnings of a decode are collected on the decoding
// thread, so that such a picture stops the export like any other undecodable one.
thread_local QStringList* decoderWarnings = nullptr;
QtMessageHandler previousHandler = nullptr;

void collectDecoderWarnings(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    if (decoderWarnings && context.category && qstrcmp(context.category, "qt.gui.imageio.jpeg") == 0)
        decoderWarnings->append(message);
    if (previousHandler)
        previousHandler(type, context, message);
}

class DecoderWarnings
{
public:
    DecoderWarnings()
    {
        static std::once_flag once;
        std::call_once(once, [] { previousHandler = qInstallMessageHandler(collectDecoderWarnings); });
        decoderWarnings = &messages;
    }
    ~DecoderWarnings() { decoderWarnings = nullptr; }
    DecoderWarnings(const DecoderWarnings&) = delete;
    DecoderWarnings& operator=(const DecoderWarnings&) = delete;

    // The first warning that says the data ends early or is broken; harmless ones (extra bytes
    // before the end marker, which many cameras write) do not count.
    QString damage() const
    {
        for (const QString& message : messages) {
            if (message.contains(QLatin1String("premature end"), Qt::CaseInsensitive) ||
                message.contains(QLatin1String("bad huffman"), Qt::CaseInsensitive))
                return message;
        }
        return QString();
    }

private:
    QStringList messages;
};

QString translated(const char* text)
{
    return QCoreApplication::translate("GalleryExport", text);
}

} // namespace

QImage renderPicture(const RenderJob& job, QString* error, MemoryBudget* budget)
{
    const auto isCancelled = [&job] { return job.cancelled && *job.cancelled; };
    const QString cancelledText = translated(QT_TRANSLATE_NOOP("GalleryExport", "Cancelled"));
    if (isCancelled())
        return failed(cancelledText, error);
    // Opening a FIFO or a device for reading would wait for ever.
    const QFileInfo info(job.path);
    if (info.exists() && !info.isFile())
        return failed(translated(QT_TRANSLATE_NOOP("GalleryExport", "Not a regular file")), error);
    CancellableFile file(job.path, job.cancelled);
    if (!file.open(QIODevice::ReadOnly))
        return failed(file.errorString(), error);
    QImageReader reader(&file);
    reader.setAutoTransform(false);
    const QSize stored = reader.size();
    const Orientation o = orientationOf(
        job.autoOrient ? reader.transformation() : QImageIOHandler::TransformationNone, job.rotate);
    DecoderWarnings warnings;
    // Qt refuses pictures above 128 MiB decoded, so a 40-megapixel PNG would not publish while a
    // JPEG of that size does. The decode is counted in the memory budget below instead, with a
    // ceiling for pictures that no export should try; the reader's own limit (process-wide) only
    // leaves room for pictures of 16 bits per channel, which decode at 8 bytes per pixel.
    static std::once_flag raiseLimit;
    std::call_once(raiseLimit,
                   [] { QImageReader::setAllocationLimit(2 * MemoryBudget::maxDecodeMebibytes); });
    if (stored.isValid() && !stored.isEmpty()) {
        const qint64 mebibytes = (qint64(stored.width()) * stored.height() * 4 >> 20) + 1;
        if (mebibytes > MemoryBudget::maxDecodeMebibytes)
            return failed(
                translated(QT_TRANSLATE_NOOP("GalleryExport",
                                             "The picture is %1 x %2 pixels: decoding it needs %3 MiB, "
                                             "more than the %4 MiB a picture may take."))
                    .arg(stored.width())
                    .arg(stored.height())
                    .arg(mebibytes)
                    .arg(MemoryBudget::maxDecodeMebibytes),
                error);
    }

    QImage result;
    if (stored.isValid() && !stored.isEmpty()) {
        const QSize upright = uprightSize(stored, o);
        const QRect crop = cropRect(upright, job.target, job.keepAspect);
        const QRectF storedCrop = toStored(QRectF(crop), stored, o);
        // Crop and scale in the stored orientation, then turn the small result: turning the
        // full-size picture would cost another full-size copy.
        const QSize targetStored = (o.quarterTurns % 2) ? job.target.transposed() : job.target;

        DecodePlan plan;
        plan.clip = QRect(QPoint(0, 0), stored);
        const qint64 coefficients = reader.format() == "jpeg" ? progressiveCoefficientBytes(job.path) : 0;
        if (reader.format() == "jpeg")
            plan = jpegPlan(stored, storedCrop, targetStored, decodeMargin);
        if (plan.clip != QRect(QPoint(0, 0), stored))
            reader.setClipRect(plan.clip);
        if (plan.decodeSize.isValid())
            reader.setScaledSize(plan.decodeSize);
        reader.setQuality(100);

        // What the decode holds at its peak: the decoded picture, the coefficients of a progressive
        // JPEG, and for pictures that may carry alpha a premultiplied copy made by the scaler.
        const QSize decoded = plan.decodeSize.isValid() ? plan.decodeSize : plan.clip.size();
        qint64 bytes = qint64(decoded.width()) * decoded.height() * 4;
        if (reader.format() == "jpeg")
            bytes += coefficients;
        else
            bytes *= 2;
        BudgetLock lock(budget, int(bytes >> 20) + 1, job.cancelled);
        if (isCancelled())
            return failed(cancelledText, error);
        QImage picture = reader.read();
        if (isCancelled())
            return failed(cancelledText, error);
        if (picture.isNull())
            return failed(reader, error);
        if (!warnings.damage().isEmpty())
            return failed(warnings.damage(), error);
        if (picture.depth() < 24)
            picture = picture.convertToFormat(picture.hasAlphaChannel() ? QImage::Format_ARGB32
                                                                        : QImage::Format_RGB32);
        const QRectF sub((storedCrop.x() - plan.clip.x()) * plan.fx,
                         (storedCrop.y() - plan.clip.y()) * plan.fy, storedCrop.width() * plan.fx,
                         storedCrop.height() * plan.fy);
        const QRect source = QRect(QPoint(qRound(sub.left()), qRound(sub.top())),
                                   QPoint(qRound(sub.right()) - 1, qRound(sub.bottom()) - 1))
                                 .intersected(picture.rect());
        if (source.isEmpty())
            return failed(reader, error);
        // A view of the crop inside the decoded picture: no copy of the large image.
        const QImage view(picture.constScanLine(source.y()) + source.x() * (picture.depth() / 8),
                          source.width(), source.height(), picture.bytesPerLine(), picture.format());
        // At the same size scaled() hands back the view itself, which must not outlive the picture.
        result = view.size() == targetStored
                     ? view.copy()
                     : view.scaled(targetStored, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        result.setColorSpace(picture.colorSpace());
        picture = QImage();
        result = applyOrientation(result, o);
    } else {
        // Formats that cannot tell their size up front: decode whole.
        QImage picture = reader.read();
        if (isCancelled())
            return failed(cancelledText, error);
        if (picture.isNull())
            return failed(reader, error);
        if (!warnings.damage().isEmpty())
            return failed(warnings.damage(), error);
        picture = applyOrientation(picture, o);
        const QRect source = cropRect(picture.size(), job.target, job.keepAspect);
        result = picture.copy(source).scaled(job.target, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    }

    if (result.colorSpace().isValid() && result.colorSpace() != QColorSpace(QColorSpace::SRgb))
        result.convertToColorSpace(QColorSpace(QColorSpace::SRgb));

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
