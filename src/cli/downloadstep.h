#pragma once

#include <QTextStream>

#include <atomic>

class Gallery;

// The download step of a headless publication: the photos of remote items without a local file
// are fetched in parallel into the gallery's download folder, one line per photo on out.
// Returns false when a download failed (each failure named on err) unless skipFailed is set, in
// which case the failed photos are named on err and left out of the gallery in memory. The project
// file is never written. interrupted stops the photos not yet started; the result is then false.
bool runDownloadStep(Gallery& gallery, bool skipFailed, const std::atomic<bool>& interrupted,
                     QTextStream& out, QTextStream& err);
