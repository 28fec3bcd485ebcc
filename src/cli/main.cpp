// tesra-publish: publishes a gallery project without a window.
#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QTextStream>
#include <QTimer>

#include <atomic>
#include <csignal>
#include <unistd.h>

#include "appinfo.h"
#include "downloadstep.h"
#include "gallery.h"
#include "galleryexport.h"
#include "passwordstore.h"
#include "truststore.h"
#include "urlhandlers.h"

namespace {

// Written only by onInterrupt; the download step, the poll timer and the end of main read it.
std::atomic<bool> interrupted{false};

void onInterrupt(int)
{
    interrupted = true;
}

// The same exit codes as tesra-import; 130 is 128 plus the number of SIGINT.
enum ExitCode
{
    Published = 0,
    Failed = 1,
    BadUsage = 2,
    Interrupted = 130
};

// Shows step, item and a bar on a terminal; plain lines otherwise (logs, pipes).
class ProgressPrinter : public QObject
{
public:
    // terminal chooses between redrawing one status line and printing a plain line per step and
    // item.
    explicit ProgressPrinter(bool terminal) : terminal(terminal), out(stdout) {}

    void step(const QString& text)
    {
        stepText = text;
        // On a terminal a new step keeps showing the last item text until the next item arrives.
        if (!terminal) {
            out << text << Qt::endl;
            return;
        }
        redraw();
    }
    void item(const QString& text)
    {
        itemText = text;
        if (!terminal) {
            out << "  " << text << Qt::endl;
            return;
        }
        redraw();
    }
    void progress(int value)
    {
        // Off a terminal the percentage is not printed at all.
        percent = value;
        if (terminal)
            redraw();
    }
    void finish()
    {
        // Ends the redrawn line so later output starts on a fresh one; nothing is added if no bar
        // was ever drawn.
        if (terminal && drawn)
            out << "\n";
        out.flush();
    }

private:
    void redraw()
    {
        // The run ends at 90 when complete; show that as a full bar.
        const int filled = qBound(0, percent * 30 / 90, 30);
        QString shown = itemText;
        // Long items keep their tail, where a file name ends: three dots and 37 characters make
        // 40.
        if (shown.size() > 40)
            shown = QStringLiteral("...") + shown.right(37);
        // The carriage return and the escape sequence ESC [K go back to the line's start and erase
        // it, so each redraw overwrites the last.
        out << "\r\033[K" << stepText << " [" << QString(filled, QLatin1Char('#'))
            << QString(30 - filled, QLatin1Char('.')) << "] " << shown;
        out.flush();
        drawn = true;
    }

    bool terminal;
    QTextStream out;
    QString stepText;
    QString itemText;
    int percent = 0;
    bool drawn = false;
};

// A certificate's names come from the server: no control character of theirs reaches the terminal.
QString printable(QString text)
{
    for (QChar& c : text)
        if (c.category() == QChar::Other_Control || c.category() == QChar::Other_Format)
            c = QLatin1Char('?');
    return text;
}

// What a script's author needs to decide, and the fingerprint to pass the next time.
void printUntrustedPeer(QTextStream& err, const PeerIdentity& peer)
{
    const bool certificate = peer.kind == PeerIdentity::Kind::Certificate;
    const QString what = certificate ? QStringLiteral("certificate") : QStringLiteral("host key");
    const QString server = QStringLiteral("%1:%2").arg(printable(peer.host)).arg(peer.port);
    // changed gets the louder warning, telling the user to confirm the new fingerprint with the
    // server's owner.
    if (peer.changed)
        err << "WARNING: the " << what << " of " << server
            << " has CHANGED since it was trusted. Someone may be intercepting the connection; publish "
               "only if the server's owner confirms the new fingerprint.\n";
    else
        err << "The " << what << " of " << server << " is not trusted yet.\n";
    if (certificate) {
        err << "  Subject: " << printable(peer.subject) << "\n"
            << "  Issuer: " << printable(peer.issuer) << "\n"
            << "  Valid: " << peer.validFrom.toUTC().toString(Qt::ISODate) << " to "
            << peer.validTo.toUTC().toString(Qt::ISODate) << "\n";
    } else {
        err << "  Key type: " << printable(peer.keyType) << "\n";
    }
    // The fingerprint is printed twice: as a detail of the peer and inside the --trust line to
    // rerun with.
    err << "  SHA-256 fingerprint: " << fingerprintText(peer.sha256) << "\n"
        << "Trust it in tesra's window, or publish with --trust " << fingerprintText(peer.sha256) << "\n";
}

} // namespace

int main(int argc, char* argv[])
{
    // Rendering text and images needs the GUI module, not a display.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    setApplicationIdentity();

    QTextStream err(stderr);
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Publishes a tesra gallery project."));
    parser.addHelpOption();
    parser.addVersionOption();
    parser.addPositionalArgument(QStringLiteral("project"), QStringLiteral("The project file (.qvg)."));
    const QCommandLineOption outOption(
        QStringLiteral("out"), QStringLiteral("Publish into this folder instead of the project's target."),
        QStringLiteral("folder"));
    parser.addOption(outOption);
    const QCommandLineOption skipFailedOption(
        QStringLiteral("skip-failed"),
        QStringLiteral("Publish without the online photos that fail to download."));
    parser.addOption(skipFailedOption);
    const QCommandLineOption trustOption(
        QStringLiteral("trust"),
        QStringLiteral("Trust the server certificate or host key with this SHA-256 fingerprint (hex, colons "
                       "allowed) for this run, besides those trusted in the window."),
        QStringLiteral("fingerprint"));
    parser.addOption(trustOption);
    const QCommandLineOption fullOption(
        QStringLiteral("full"),
        QStringLiteral("Write every file again, also those the last run left as they are now."));
    parser.addOption(fullOption);
    const QCommandLineOption pruneOption(
        QStringLiteral("prune"),
        QStringLiteral("Remove the pictures the last run published that are no longer in the gallery."));
    parser.addOption(pruneOption);
    if (!parser.parse(app.arguments())) {
        err << parser.errorText() << "\n" << parser.helpText();
        return BadUsage;
    }
    if (parser.isSet(QStringLiteral("help"))) {
        QTextStream(stdout) << parser.helpText();
        return Published;
    }
    if (parser.isSet(QStringLiteral("version"))) {
        QTextStream(stdout) << AppInfo::applicationName << " " << AppInfo::applicationVersion << "\n";
        return Published;
    }
    const QStringList args = parser.positionalArguments();
    // An --out given with an empty value is refused like a missing or extra project argument.
    if (args.size() != 1 || (parser.isSet(outOption) && parser.value(outOption).isEmpty())) {
        err << "usage: tesra-publish PROJECT.qvg [--out FOLDER] [--full] [--prune] [--trust FINGERPRINT]\n";
        return BadUsage;
    }
    QByteArray trustedFingerprint;
    if (parser.isSet(trustOption)) {
        // An empty result means the text was not a SHA-256 fingerprint, as the message below
        // tells.
        trustedFingerprint = parseFingerprint(parser.value(trustOption));
        if (trustedFingerprint.isEmpty()) {
            err << "--trust takes a SHA-256 fingerprint: 64 hex digits, colons allowed.\n";
            return BadUsage;
        }
    }

    // Online photos in the project are read through their importers.
    registerUrlHandlers();
    Gallery gallery;
    gallery.reset();
    const QString projectPath = args.first();
    // Two ways to fail: load returning false, or load returning true with a parse error in
    // errorString below; both stop before anything is published.
    if (!QFileInfo(projectPath).isFile() || !gallery.load(projectPath)) {
        err << "Cannot read the project " << projectPath;
        if (!gallery.errorString().isEmpty())
            err << ": " << gallery.errorString();
        err << "\n";
        return BadUsage;
    }
    if (!gallery.errorString().isEmpty()) {
        err << "Cannot read the project " << projectPath << ": " << gallery.errorString() << "\n";
        return BadUsage;
    }
    // --out forces a folder publication; the path is made absolute against the current folder, and
    // the change stays in memory, as the project is not saved here.
    if (parser.isSet(outOption)) {
        gallery.settings()->setProperty(QStringLiteral("PublishType"), QStringLiteral("file"));
        gallery.settings()->setProperty(QStringLiteral("PublishPath"),
                                        QDir(parser.value(outOption)).absolutePath());
    }

    std::signal(SIGINT, onInterrupt);
    std::signal(SIGTERM, onInterrupt);
    {
        QTextStream out(stdout);
        if (!runDownloadStep(gallery, parser.isSet(skipFailedOption), interrupted, out, err)) {
            // A false result with the flag set is an interruption; otherwise a download failed
            // without --skip-failed.
            if (interrupted) {
                err << "Cancelled.\n";
                return Interrupted;
            }
            err << "Nothing was published.\n";
            return Failed;
        }
    }

    // A redrawn bar on a terminal; plain lines when stdout is a file or a pipe.
    ProgressPrinter printer(isatty(STDOUT_FILENO));
    GalleryExport exporter;
    if (gallery.settings()->value(QStringLiteral("PublishType")).toString() == QLatin1String("ftp")) {
        // The keyring, then TESRA_FTP_PASSWORD, then the project: a script or a shared project need not
        // carry the password.
        PasswordStore store;
        exporter.setFtpPassword(findPublishPassword(
            QUrl(gallery.settings()->value(QStringLiteral("FtpServer")).toString()), store));
    }
    exporter.setFullRun(parser.isSet(fullOption));
    exporter.setPruneRemoved(parser.isSet(pruneOption));
    QObject::connect(&exporter, &GalleryExport::exportStep, &printer, &ProgressPrinter::step);
    QObject::connect(&exporter, &GalleryExport::processItem, &printer, &ProgressPrinter::item);
    QObject::connect(&exporter, &GalleryExport::exportProgress, &printer, &ProgressPrinter::progress);
    // The exporter is a thread: its end quits the event loop below, which meanwhile delivers its
    // progress signals to the printer on this thread.
    QObject::connect(&exporter, &QThread::finished, &app, &QCoreApplication::quit);

    std::signal(SIGINT, onInterrupt);
    std::signal(SIGTERM, onInterrupt);
    QTimer interruptPoll;
    // Polling from the event loop keeps the signal handler down to setting the flag; the exporter
    // is asked to cancel within about 100 ms of a signal.
    QObject::connect(&interruptPoll, &QTimer::timeout, &exporter, [&exporter] {
        if (interrupted)
            exporter.cancel();
    });
    interruptPoll.start(100);

    exporter.setTrustedFingerprint(trustedFingerprint);
    exporter.publish(&gallery);
    // Returns once the export thread has finished; wait then makes sure the thread has fully ended
    // before its results are read.
    app.exec();
    exporter.wait();
    printer.finish();
    for (const QString& warning : exporter.warnings())
        err << "Warning: " << warning << "\n";

    // Failure with an empty error text is taken to mean the publish type matched none the exporter
    // knows.
    if (exporter.failed()) {
        QString text = exporter.errorText();
        if (text.isEmpty())
            text =
                QStringLiteral("Unknown publishing type \"%1\"; use --out FOLDER or set file, ftp or page.")
                    .arg(gallery.settings()->value(QStringLiteral("PublishType")).toString());
        err << text << "\n";
        // Present when the failure came from a certificate or host key not yet trusted, so the
        // user sees what to check and what to pass to --trust.
        if (const std::optional<PeerIdentity> peer = exporter.untrustedPeer())
            printUntrustedPeer(err, *peer);
        return Failed;
    }
    // Neither failed nor completed: the run was cancelled by the signal.
    if (!exporter.completed()) {
        err << "Cancelled.\n";
        return Interrupted;
    }
    // An empty PublishIndex falls back to index.html, the default setupDefaultSettings gives new
    // projects.
    QString index = gallery.settings()->value(QStringLiteral("PublishIndex")).toString();
    if (index.isEmpty())
        index = QStringLiteral("index.html");
    QTextStream(stdout) << "Files written: " << exporter.filesWritten() << " (pictures "
                        << exporter.picturesWritten() << "), unchanged: " << exporter.filesUnchanged()
                        << ", removed: " << exporter.filesRemoved() << "\n";
    QTextStream(stdout)
        << "Published "
        << QDir(gallery.settings()->value(QStringLiteral("PublishPath")).toString()).filePath(index) << "\n";
    return Published;
}
