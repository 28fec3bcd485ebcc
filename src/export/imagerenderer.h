#pragma once

#include <QByteArray>
#include <QColor>
#include <QImage>
#include <QRect>
#include <QSemaphore>
#include <QSize>
#include <QString>

#include <atomic>

#include "rotate.h"

// Renders one gallery picture as the published JPEG: upright (EXIF orientation, then the item's
// own rotation), centre-cropped to the target proportions when asked, scaled smoothly to exactly
// the target size, in sRGB, transparent parts composed onto the background.
//
// A JPEG is decoded only where the crop lies and at the smallest 1/2, 1/4 or 1/8 scale that still
// leaves about twice the target size, which keeps large photos fast and small in memory.
// Thread-safe: the export renders several pictures at once on a thread pool.
struct RenderJob
{
    QString path;
    Rotate rotate;
    QSize target;
    bool keepAspect = true;
    QColor background;      // invalid: transparent parts stay as the encoder writes them
    int quality = -1;       // JPEG quality 0..100, -1 for the encoder's default
    bool autoOrient = true; // turn by the camera's orientation tag before `rotate`
    // When set, the render gives up soon after it turns true, also in the middle of a decode.
    const std::atomic<bool>* cancelled = nullptr;
};

// Raised with every change that alters the bytes a render produces: published pictures recorded
// with an older value are rendered again by the next run.
inline constexpr int rendererVersion = 1;

// Limits the decoded pixels that concurrent renders hold at once.
class MemoryBudget
{
public:
    // The most a single decode may allocate; a picture that needs more is refused with its size.
    static constexpr int maxDecodeMebibytes = 1024;

    explicit MemoryBudget(int mebibytes) : semaphore(mebibytes), total(mebibytes) {}
    // Waits for the units; returns 0 without any when cancelled turns true meanwhile.
    int acquire(int mebibytes, const std::atomic<bool>* cancelled = nullptr);
    void release(int units);

private:
    QSemaphore semaphore;
    int total;
};

struct RenderResult
{
    bool ok = false;
    QByteArray jpeg;
    QString error;
};

// budget, when given, limits the decoded pixels held at once by all renders sharing it (in MiB).
RenderResult renderImage(const RenderJob& job, MemoryBudget* budget = nullptr);
// The decoded picture before encoding; exposed for tests that compare against a full decode.
QImage renderPicture(const RenderJob& job, QString* error, MemoryBudget* budget = nullptr);

// Makes large picture buffers go straight back to the system when freed. glibc otherwise raises
// its mmap threshold after the first large free and keeps later buffers of a few megabytes in
// per-thread heaps, which adds tens of megabytes to a long export's peak. Process-wide; once.
void releaseLargeBuffersEagerly();

// The centred crop of an upright W x H picture to the proportions of target, in integer
// arithmetic, at least one pixel on each side; the whole picture when keepAspect is off.
QRect cropRect(const QSize& upright, const QSize& target, bool keepAspect);
