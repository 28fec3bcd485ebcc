// tesra-import: adds the photos behind a photo-service address to a gallery project, without a window.
#include <QCommandLineParser>
#include <QFileInfo>
#include <QGuiApplication>
#include <QTextStream>
#include <QTimer>

#include <atomic>
#include <csignal>

#include "appinfo.h"
#include "gallery.h"
#include "imagelistmodel.h"
#include "urlhandler.h"
#include "urlhandlers.h"

namespace {

// Set only by the signal handler and read by the poll timer and after the import; an atomic flag
// is all the handler touches.
std::atomic<bool> interrupted{false};

void onInterrupt(int)
{
    interrupted = true;
}

// 130 follows the shell convention of 128 plus the number of SIGINT.
enum ExitCode
{
    Imported = 0,
    Failed = 1,
    BadUsage = 2,
    Interrupted = 130
};

// Titles and messages come from a service: one line each, whatever they hold.
QString oneLine(QString text)
{
    // Other_Control covers newline, carriage return and tab, and the two Unicode separators are
    // line breaks too; each becomes a space, so one title stays on one output line.
    for (QChar& c : text) {
        if (c.category() == QChar::Other_Control || c == QChar::LineSeparator ||
            c == QChar::ParagraphSeparator)
            c = QLatin1Char(' ');
    }
    return text;
}

} // namespace

int main(int argc, char* argv[])
{
    // Image decoding of previews needs the GUI module, not a display.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    setApplicationIdentity();

    QTextStream out(stdout);
    QTextStream err(stderr);
    const QString usage = QStringLiteral("usage: tesra-import PROJECT.qvg URL [--max N]\n");
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral(
        "Adds the photos of a Flickr, Picasa or Photobucket address to a tesra gallery project."));
    parser.addHelpOption();
    parser.addVersionOption();
    parser.addPositionalArgument(QStringLiteral("project"),
                                 QStringLiteral("The project file (.qvg); made when it does not exist."));
    parser.addPositionalArgument(QStringLiteral("url"),
                                 QStringLiteral("An album, set, photostream or photo."));
    const QCommandLineOption maxOption(QStringLiteral("max"), QStringLiteral("Import at most N photos."),
                                       QStringLiteral("N"));
    parser.addOption(maxOption);
    if (!parser.parse(app.arguments())) {
        err << parser.errorText() << "\n" << usage;
        return BadUsage;
    }
    if (parser.isSet(QStringLiteral("help"))) {
        out << parser.helpText();
        return Imported;
    }
    if (parser.isSet(QStringLiteral("version"))) {
        out << AppInfo::applicationName << " " << AppInfo::applicationVersion << "\n";
        return Imported;
    }
    const QStringList args = parser.positionalArguments();
    // The largest int: without --max the count has no limit.
    int maxCount = 2147483647;
    if (parser.isSet(maxOption)) {
        bool ok = false;
        // Base 10, so text such as 0x10 is refused, as are zero and negative counts.
        maxCount = parser.value(maxOption).toInt(&ok, 10);
        if (!ok || maxCount <= 0) {
            err << "--max needs a positive number\n" << usage;
            return BadUsage;
        }
    }
    if (args.size() != 2 || args.at(1).trimmed().isEmpty()) {
        err << usage;
        return BadUsage;
    }

    registerUrlHandlers();
    Gallery gallery;
    gallery.reset();
    const QString projectPath = args.at(0);
    const QFileInfo info(projectPath);
    // A project that does not exist starts from the defaults of reset() and is saved below even
    // when nothing is added.
    if (info.exists()) {
        // load can return true with a parse error left in errorString; both count as unreadable,
        // so a damaged project is not overwritten.
        if (!info.isFile() || !gallery.load(projectPath) || !gallery.errorString().isEmpty()) {
            err << "Cannot read the project " << projectPath;
            if (!gallery.errorString().isEmpty())
                err << ": " << gallery.errorString();
            err << "\n";
            return BadUsage;
        }
    }

    const QUrl url = userInputUrl(args.at(1));
    UrlHandler* handler = urlHandlerFactory.getHandler(url);
    if (!handler) {
        err << QCoreApplication::translate("OnlineImport", "Not supported URL") << "\n";
        return Failed;
    }

    // The poll timer turns the flag into an abort of the handler; a timer can fire only when
    // getImages lets the event loop run.
    std::signal(SIGINT, onInterrupt);
    std::signal(SIGTERM, onInterrupt);
    QTimer interruptPoll;
    QObject::connect(&interruptPoll, &QTimer::timeout, handler, [handler] {
        if (interrupted)
            handler->abort();
    });
    interruptPoll.start(100);

    QList<QSharedPointer<ImageItem>> items;
    const bool ok = handler->getImages(url, maxCount, items);
    interruptPoll.stop();
    // Checked before ok, so an aborted fetch reports an interruption rather than a failure, and
    // nothing is saved.
    if (interrupted || handler->isAborted()) {
        err << "Interrupted; the project is unchanged.\n";
        return Interrupted;
    }
    if (!ok) {
        err << oneLine(handler->hasError()
                           ? handler->errorString()
                           : QStringLiteral("Nothing could be imported from %1").arg(url.toString()))
            << "\n";
        return Failed;
    }

    ImageListModel* model = gallery.images();
    int added = 0;
    int known = 0;
    for (const auto& item : items) {
        // A photo whose address is already in the gallery, including one added earlier in this
        // loop, is counted as known and not added twice.
        if (model->findItemByFilename(item->url()) >= 0) {
            ++known;
            continue;
        }
        model->insert(item);
        ++added;
        out << oneLine(item->title()) << "\t" << item->url() << "\n";
    }
    // An existing project that gained nothing is not rewritten.
    if (added > 0 || !info.exists()) {
        if (!gallery.save(projectPath)) {
            err << "Cannot save the project " << projectPath << ": " << gallery.errorString() << "\n";
            return Failed;
        }
    }
    out << "Added " << added << " photos (" << known << " already in the gallery)\n";
    return Imported;
}
