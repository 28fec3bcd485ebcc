// Adds the pictures of a folder to a real main window and measures, in one run, the time until
// every thumbnail is shown and the longest stall of the GUI thread (the largest gap between the
// ticks of a 10 ms timer). Usage: tesra_thumbbench <folder>

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QSet>
#include <QTimer>

#include <cstdio>
#include <ctime>

#include "appinfo.h"
#include "imagelistmodel.h"
#include "mainwindow.h"

namespace {

// CPU time the calling thread has used, to tell work on the GUI thread from waiting for a core.
qint64 threadCpuMs()
{
    timespec ts{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &ts);
    return qint64(ts.tv_sec) * 1000 + ts.tv_nsec / 1000000;
}

} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    setApplicationIdentity();
    if (app.arguments().size() < 2) {
        std::fprintf(stderr, "usage: tesra_thumbbench <folder>\n");
        return 2;
    }
    const QString folder = app.arguments().at(1);
    QStringList files;
    const QStringList names = QDir(folder).entryList({QStringLiteral("*.jpg")}, QDir::Files, QDir::Name);
    for (const QString& name : names)
        files << folder + QLatin1Char('/') + name;
    if (files.isEmpty()) {
        std::fprintf(stderr, "no pictures in %s\n", qPrintable(folder));
        return 1;
    }

    MainWindow window({QStringLiteral("tesra")});
    window.resize(1200, 800);
    window.show();
    QApplication::processEvents();

    ImageListModel* model = window.gallery()->images();
    QSet<int> shown;
    QElapsedTimer clock;
    qint64 allShown = -1;
    qint64 lastTick = 0;
    qint64 longestGap = 0;
    qint64 longestAt = 0;
    qint64 longestCpu = 0;
    // The most GUI-thread CPU time between two ticks: the stall the window itself causes, whatever
    // the machine's load adds to it.
    qint64 mostGuiWork = 0;
    qint64 lastCpu = threadCpuMs();

    QObject::connect(model, &QAbstractItemModel::dataChanged, [&](const QModelIndex& index) {
        if (!model->item(index.row())->thumb().isNull())
            shown.insert(index.row());
    });
    QTimer ticker;
    ticker.setTimerType(Qt::PreciseTimer);
    QObject::connect(&ticker, &QTimer::timeout, [&] {
        const qint64 now = clock.elapsed();
        const qint64 cpu = threadCpuMs();
        if (now - lastTick > longestGap) {
            longestGap = now - lastTick;
            longestAt = now;
            longestCpu = cpu - lastCpu;
        }
        mostGuiWork = qMax(mostGuiWork, cpu - lastCpu);
        lastCpu = cpu;
        lastTick = now;
        if (allShown < 0 && shown.size() == files.size()) {
            // One more pass of the event loop paints the last cards.
            QApplication::processEvents();
            allShown = clock.elapsed();
            // Quitting closes the window, which would ask to save the unsaved gallery.
            window.gallery()->setChanged(false);
            app.quit();
        }
    });

    clock.start();
    ticker.start(10);
    window.addImages(files);
    app.exec();

    std::printf(
        "pictures %lld\nthumbnails_shown_s %.2f\nlongest_stall_ms %lld\nlongest_stall_ended_at_s %.2f\n"
        "gui_cpu_in_longest_stall_ms %lld\nmost_gui_work_between_ticks_ms %lld\nworkers %d\n",
        static_cast<long long>(files.size()), allShown / 1000.0, static_cast<long long>(longestGap),
        longestAt / 1000.0, static_cast<long long>(longestCpu), static_cast<long long>(mostGuiWork),
        QThread::idealThreadCount());
    return 0;
}
