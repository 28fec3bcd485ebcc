/*
 * Runs the built publishing tool as a child process on projects made on the fly, then checks its
 * exit code, its standard output and error text, and the files it leaves in the output folder.
 * makeProject writes real JPEG pictures and a saved project into a temporary folder. editProject
 * reloads such a project and saves it again, and runPublish starts the tool with the test resource
 * folder in its environment and collects what it printed. Each test works in its own temporary
 * folder, so no test sees another's files. fullDiskSaysWhy needs user namespaces and skips itself
 * where the machine refuses them.
 */
#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QProcess>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

#include <csignal>
#include <functional>

#include "gallery.h"

namespace {

// The outcome of one tool run. exitCode stays -1 when the run timed out or did not end normally,
// so such a run never matches an expected code of 0, 1 or 2.
struct Run
{
    int exitCode = -1;
    QString out;
    QString err;
};

// Copies the caller's environment and adds the test resource folder under TESRA_RESOURCES, so
// every launch reads the same resources, including the one started inside the namespace script.
QProcessEnvironment environment()
{
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("TESRA_RESOURCES"), QStringLiteral(TESRA_TEST_DATA "/resources"));
    return env;
}

Run runPublish(const QStringList& args)
{
    QProcess p;
    p.setProcessEnvironment(environment());
    p.start(QStringLiteral(TESRA_PUBLISH_BIN), args);
    Run r;
    // Waits two minutes at most. On timeout the empty Run comes back, and the caller's exit-code
    // comparison then fails.
    if (!p.waitForFinished(120000))
        return r;
    // A crashed process has no meaningful exit code, so it is reported as -1.
    r.exitCode = p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
    // Both streams are read only after the process has finished, so their whole content is
    // available here.
    r.out = QString::fromUtf8(p.readAllStandardOutput());
    r.err = QString::fromUtf8(p.readAllStandardError());
    return r;
}

// A project of `count` pictures in dir; bad adds a text file named .jpg at the end.
QString makeProject(const QTemporaryDir& dir, int count, const QString& publishType, bool bad = false,
                    int size = 200, const QVariantMap& settings = {}, bool noisy = false)
{
    // The gallery is reset first so the saved project carries the defaults. A null publishType
    // leaves PublishType unset, which the exitCodes rows use to get the unknown-type error.
    Gallery gallery;
    gallery.reset();
    if (!publishType.isNull())
        gallery.settings()->setProperty(QStringLiteral("PublishType"), publishType);
    // PublishPath is set before the caller's settings map is applied, so an entry in that map
    // overrides it, as pageKeepsNumberedBackups does.
    gallery.settings()->setProperty(QStringLiteral("PublishPath"),
                                    dir.filePath(QStringLiteral("own-target")));
    for (auto it = settings.cbegin(); it != settings.cend(); ++it)
        gallery.settings()->setProperty(it.key(), it.value());
    // A fixed seed makes the noisy pictures identical on every run, so the file sizes in
    // fullDiskSaysWhy do not vary from run to run.
    QRandomGenerator noise(7);
    for (int i = 0; i < count; ++i) {
        const QString path = dir.filePath(QStringLiteral("pic%1.jpg").arg(i));
        // Gives a 16:9 frame. Size 200 gives 355 by 200 pixels (3200 / 9, truncated), size 720
        // gives 1280 by 720, and size 1000 gives 1777 by 1000.
        QImage img(size * 16 / 9, size, QImage::Format_RGB32);
        // Hue steps of 30 degrees give each of the first 12 pictures its own colour.
        img.fill(QColor::fromHsv(i * 30 % 360, 200, 200));
        // Noise does not compress: the published pictures come out large.
        for (int y = 0; noisy && y < img.height(); ++y) {
            // Each pixel gets a random colour with its top byte forced to 0xff, so every RGB32
            // pixel stays opaque.
            auto* line = reinterpret_cast<QRgb*>(img.scanLine(y));
            for (int x = 0; x < img.width(); ++x)
                line[x] = noise.generate() | 0xff000000;
        }
        // Any failure returns an empty path. Most callers verify the result is non-empty before
        // they use it.
        if (!img.save(path, "JPG"))
            return QString();
        gallery.images()->insert(QSharedPointer<ImageItem>(new LocalImage(path)));
    }
    // The broken file is inserted after all the good pictures, so it is the last item the
    // publisher reaches.
    if (bad) {
        const QString path = dir.filePath(QStringLiteral("broken.jpg"));
        QFile f(path);
        // Four bytes of plain text under a .jpg name. The project accepts the file, but publishing
        // cannot decode it.
        if (!f.open(QIODevice::WriteOnly) || f.write("text") != 4)
            return QString();
        f.close();
        gallery.images()->insert(QSharedPointer<ImageItem>(new LocalImage(path)));
    }
    const QString project = dir.filePath(QStringLiteral("project.qvg"));
    // The project file is saved beside the pictures, in the same temporary folder.
    return gallery.save(project) ? project : QString();
}

// Loads the project, lets change edit it and saves it again.
bool editProject(const QString& project, const std::function<void(Gallery&)>& change)
{
    Gallery gallery;
    gallery.reset();
    // A load can succeed and still leave an errorString for a partly read file. Such a project
    // counts as a failure here, so change never runs on half a gallery.
    if (!gallery.load(project) || !gallery.errorString().isEmpty())
        return false;
    change(gallery);
    // The project is saved back over the same path, and the save's result is returned.
    return gallery.save(project);
}

bool writeFile(const QString& path, const QByteArray& bytes)
{
    QFile f(path);
    // Returns true only if the file opened and every byte was written.
    return f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size();
}

} // namespace

// Each slot works in a fresh temporary folder. Each data-driven slot has a matching _data slot
// that lists its rows.
class TestPublishCli : public QObject
{
    Q_OBJECT

private slots:
    void publishesToFolder();
    void usesProjectTarget();
    void exitCodes_data();
    void exitCodes();
    void interruptCancels_data();
    void interruptCancels();
    void pageKeepsNumberedBackups();
    void fullDiskSaysWhy();
    void missingPicturesStopTheRun();
    void republishesOnlyWhatChanged_data();
    void republishesOnlyWhatChanged();
};

void TestPublishCli::publishesToFolder()
{
    QTemporaryDir dir;
    // The project's type is ftp, yet the run is expected to publish locally because --out names a
    // folder.
    const QString project = makeProject(dir, 3, QStringLiteral("ftp"));
    QVERIFY(!project.isEmpty());
    const QString out = dir.filePath(QStringLiteral("site"));
    const Run r = runPublish({project, QStringLiteral("--out"), out});
    QCOMPARE(r.exitCode, 0);
    // Not a terminal: plain lines, one per step and item.
    QVERIFY(r.out.contains(QLatin1String("Exporting engine\n")));
    QVERIFY(r.out.contains(QLatin1String("Exporting images\n")));
    // Each picture is listed on its own line, indented by two spaces, with its full source path.
    QVERIFY(r.out.contains(QStringLiteral("  %1\n").arg(dir.filePath(QStringLiteral("pic2.jpg")))));
    // The closing line names the index page inside the --out folder.
    QVERIFY(r.out.endsWith(QStringLiteral("Published %1/index.html\n").arg(out)));
    QVERIFY(!r.out.contains(QLatin1Char('\r')));
    // Pictures land in data/images1 and the engine files in engine, both under the --out folder.
    QVERIFY(QFile::exists(out + QStringLiteral("/data/images1/pic2.jpg")));
    QVERIFY(QFile::exists(out + QStringLiteral("/engine/tesraXML1.xml")));
}

void TestPublishCli::usesProjectTarget()
{
    QTemporaryDir dir;
    const QString project = makeProject(dir, 1, QStringLiteral("file"));
    // With no --out, the tool is expected to fall back to the project's own PublishPath, which
    // makeProject points at own-target.
    const Run r = runPublish({project});
    QCOMPARE(r.exitCode, 0);
    QVERIFY(QFile::exists(dir.filePath(QStringLiteral("own-target/index.html"))));
}

void TestPublishCli::exitCodes_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<QString>("stderrText");
    // Exit code 2 marks a run that never got a usable command line or project, 1 marks a project
    // that fails while publishing, and 0 marks success, possibly with warnings.
    QTest::newRow("no arguments") << "none" << 2 << "usage: tesra-publish PROJECT.qvg [--out FOLDER]";
    QTest::newRow("two projects") << "two" << 2 << "usage:";
    QTest::newRow("unknown option") << "option" << 2 << "Unknown option";
    QTest::newRow("missing project") << "missing" << 2 << "Cannot read the project";
    QTest::newRow("malformed project") << "malformed" << 2 << "Cannot read the project";
    QTest::newRow("newer project version") << "version" << 2 << "Unsupported project version: 3.0";
    QTest::newRow("no publishing type") << "notype" << 1 << "Unknown publishing type \"\"";
    QTest::newRow("undecodable picture") << "bad" << 1 << "Can't load image: ";
    QTest::newRow("out folder is a file") << "outfile" << 1 << "Can't create path";
    QTest::newRow("not a tesra project") << "otherroot" << 2 << "This file is not a tesra project.";
    QTest::newRow("settings nested too deep") << "deep" << 2 << "nested more than 8 levels deep";
    // An empty stderrText is contained in any output, so this row checks the exit code only.
    QTest::newRow("1x1 picture publishes") << "tiny" << 0 << "";
    QTest::newRow("script in the watermark link")
        << "logolink" << 1 << "The gallery property LogoLink must be";
    QTest::newRow("page above the folder")
        << "index" << 1 << "would be written outside the publishing folder";
    QTest::newRow("missing logo warns") << "nologo" << 0 << "Warning: The logo ";
}

void TestPublishCli::exitCodes()
{
    QFETCH(QString, kind);
    QFETCH(int, exitCode);
    QFETCH(QString, stderrText);
    QTemporaryDir dir;
    // kind decides how the arguments are built. "none" matches no branch below, so the tool is
    // started with no arguments at all.
    QStringList args;
    if (kind == QLatin1String("two")) {
        args << QStringLiteral("a.qvg") << QStringLiteral("b.qvg");
    } else if (kind == QLatin1String("option")) {
        args << QStringLiteral("--bogus") << QStringLiteral("a.qvg");
    } else if (kind == QLatin1String("missing")) {
        args << dir.filePath(QStringLiteral("none.qvg"));
    } else if (kind == QLatin1String("malformed") || kind == QLatin1String("version")) {
        const QString path = dir.filePath(QStringLiteral("p.qvg"));
        QFile f(path);
        QVERIFY(f.open(QIODevice::WriteOnly));
        // The version row is well formed but claims version 3.0. The malformed row stops inside an
        // open Settings element.
        f.write(kind == QLatin1String("version") ? "<LumenFrame><Gallery version=\"3.0\"/></LumenFrame>"
                                                 : "<LumenFrame><Gallery version=\"2.5\"><Settings>");
        f.close();
        args << path;
    } else if (kind == QLatin1String("notype")) {
        // A null publish type leaves PublishType out of the project, so the tool sees an empty
        // type name.
        args << makeProject(dir, 1, QString());
    } else if (kind == QLatin1String("bad")) {
        args << makeProject(dir, 1, QString(), true) << QStringLiteral("--out")
             << dir.filePath(QStringLiteral("o"));
    } else if (kind == QLatin1String("otherroot")) {
        args << QStringLiteral(TESRA_TEST_DATA "/projects/otherroot.qvg");
    } else if (kind == QLatin1String("deep")) {
        const QString path = dir.filePath(QStringLiteral("p.qvg"));
        // Writes 50000 nested map elements, far beyond the 8 levels the tool accepts. The row
        // expects the nesting-depth message rather than a crash from exhausting the stack.
        QVERIFY(writeFile(path, "<LumenFrame><Gallery version=\"2.5\"><Settings>" +
                                    QByteArray("<m type=\"map\">").repeated(50000) +
                                    QByteArray("</m>").repeated(50000) +
                                    "</Settings></Gallery></LumenFrame>"));
        args << path;
    } else if (kind == QLatin1String("tiny") || kind == QLatin1String("logolink") ||
               kind == QLatin1String("index") || kind == QLatin1String("nologo")) {
        const QString project = makeProject(dir, 1, QString());
        QVERIFY(!project.isEmpty());
        // Each of these four rows starts from a valid one-picture project and changes one thing
        // before the run.
        QVERIFY(editProject(project, [&](Gallery& g) {
            Properties& script = *g.scriptSettings();
            if (kind == QLatin1String("tiny")) {
                // A 1 by 1 picture is added beside the ordinary one, and the row expects it to
                // publish without error.
                const QString tiny = dir.filePath(QStringLiteral("tiny.png"));
                QImage one(1, 1, QImage::Format_RGB32);
                one.fill(Qt::red);
                one.save(tiny);
                g.images()->insert(QSharedPointer<ImageItem>(new LocalImage(tiny)));
            } else if (kind == QLatin1String("logolink")) {
                script.setProperty(QStringLiteral("LogoLink"), QStringLiteral("javascript:alert(1)"));
            } else if (kind == QLatin1String("index")) {
                // The index page points two levels above the publishing folder, which the tool
                // must refuse.
                g.settings()->setProperty(QStringLiteral("PublishIndex"), QStringLiteral("../../x.html"));
            } else {
                // The logo names an engine file and a source path that do not exist. The tool only
                // warns and still exits with 0.
                script.setProperty(QStringLiteral("LogoFile"), QStringLiteral("engine/gone.png"));
                g.settings()->setProperty(QStringLiteral("LogoFilePath"),
                                          dir.filePath(QStringLiteral("gone.png")));
            }
        }));
        args << project << QStringLiteral("--out") << dir.filePath(QStringLiteral("o"));
    } else if (kind == QLatin1String("outfile")) {
        // An empty regular file stands where the output folder should be, so creating the folder
        // fails.
        const QString blocker = dir.filePath(QStringLiteral("blocker"));
        QFile f(blocker);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.close();
        args << makeProject(dir, 1, QString()) << QStringLiteral("--out") << blocker;
    }
    const Run r = runPublish(args);
    QCOMPARE(r.exitCode, exitCode);
    // On failure the whole stderr is printed, to show what the tool actually said.
    QVERIFY2(r.err.contains(stderrText), qPrintable(r.err));
}

void TestPublishCli::interruptCancels_data()
{
    QTest::addColumn<int>("signal");
    QTest::newRow("Ctrl-C") << int(SIGINT);
    QTest::newRow("SIGTERM") << int(SIGTERM);
}

void TestPublishCli::interruptCancels()
{
    QFETCH(int, signal);
    QTemporaryDir dir;
    // Forty large pictures, 1777 by 1000 each, keep the run busy long enough to interrupt it
    // partway.
    const QString project = makeProject(dir, 40, QStringLiteral("file"), false, 1000);
    QVERIFY(!project.isEmpty());
    QProcess p;
    p.setProcessEnvironment(environment());
    p.start(QStringLiteral(TESRA_PUBLISH_BIN),
            {project, QStringLiteral("--out"), dir.filePath(QStringLiteral("o"))});
    QVERIFY(p.waitForStarted());
    QString seen;
    // readAllStandardOutput empties the buffer each time, so the output is collected in seen while
    // the macro polls. It waits up to 30 seconds for the second picture to be announced.
    QTRY_VERIFY_WITH_TIMEOUT(
        (seen += QString::fromUtf8(p.readAllStandardOutput())).contains(QLatin1String("pic1.jpg")), 30000);
    ::kill(pid_t(p.processId()), signal);
    QVERIFY(p.waitForFinished(30000));
    // Both SIGINT and SIGTERM are expected to end the run with exit code 130.
    QCOMPARE(p.exitCode(), 130);
    QVERIFY(QString::fromUtf8(p.readAllStandardError()).contains(QLatin1String("Cancelled.")));
    // Stopped after the image in hand: the last pictures were never written.
    QVERIFY(!QFile::exists(dir.filePath(QStringLiteral("o/data/images1/pic39.jpg"))));
}

void TestPublishCli::pageKeepsNumberedBackups()
{
    QTemporaryDir dir;
    const QString site = dir.filePath(QStringLiteral("site"));
    QVERIFY(QDir().mkpath(site));
    const QString page = site + QStringLiteral("/home.html");
    // A hand-written page holding a marker div. The page publishing type writes the gallery into
    // it, and the test expects the marker suffix to become 1.
    const QByteArray original("<html><body><p>Mine</p><div id=\"tesra$KRT_SUFFIX$\"></div></body></html>\n");
    QFile file(page);
    QVERIFY(file.open(QIODevice::WriteOnly));
    QCOMPARE(file.write(original), original.size());
    file.close();
    // PublishPath is overridden with the page's folder, and the index and file name point at the
    // existing page.
    const QString project = makeProject(dir, 1, QStringLiteral("page"), false, 200,
                                        {{QStringLiteral("PublishPath"), site},
                                         {QStringLiteral("PublishIndex"), QStringLiteral("home.html")},
                                         {QStringLiteral("PublishFileName"), page}});
    QVERIFY(!project.isEmpty());
    // Returns empty bytes for an unreadable file, so a missing backup fails the comparison instead
    // of stopping the test.
    auto bytes = [](const QString& path) {
        QFile f(path);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    };

    Run r = runPublish({project});
    QVERIFY2(r.exitCode == 0, qPrintable(r.err));
    const QByteArray first = bytes(page);
    QVERIFY(first.contains("<div id=\"tesra1\">"));
    // The first run keeps the untouched page as .bak01.
    QCOMPARE(bytes(page + QStringLiteral(".bak01")), original);
    // Every run keeps the page as it found it, under the next free number.
    r = runPublish({project});
    QVERIFY2(r.exitCode == 0, qPrintable(r.err));
    // The second run leaves .bak01 alone, and .bak02 holds the page as the first run wrote it.
    QCOMPARE(bytes(page + QStringLiteral(".bak01")), original);
    QCOMPARE(bytes(page + QStringLiteral(".bak02")), first);
}

void TestPublishCli::fullDiskSaysWhy()
{
    // A real full disk: a small tmpfs, mounted in a user and mount namespace of the publisher's own.
    QTemporaryDir dir;
    const QString disk = dir.filePath(QStringLiteral("disk"));
    QVERIFY(QDir().mkpath(disk));
    // unshare with --map-root-user lets an unprivileged user mount a tmpfs inside a namespace of
    // its own. The mount disappears once the shell exits.
    const QString unshare = QStringLiteral("/usr/bin/unshare");
    const QStringList namespaces{QStringLiteral("--user"), QStringLiteral("--map-root-user"),
                                 QStringLiteral("--mount"), QStringLiteral("sh"), QStringLiteral("-c")};
    QProcess probe;
    // In this probe, sh receives the disk folder as $0 and tries a plain tmpfs mount. A failure or
    // a timeout means the machine forbids it, and the test is skipped.
    probe.start(unshare, namespaces + QStringList{QStringLiteral("mount -t tmpfs tmpfs \"$0\""), disk});
    if (!probe.waitForFinished(10000) || probe.exitStatus() != QProcess::NormalExit || probe.exitCode() != 0)
        QSKIP("This machine does not let a test mount a small disk of its own (user namespaces).");

    // Six noisy 1280 by 720 pictures make large JPEG files that cannot all fit in 256 KiB.
    const QString project = makeProject(dir, 6, QStringLiteral("file"), false, 720, {}, true);
    QVERIFY(!project.isEmpty());
    // After the run, still inside the namespace: each file left on the disk with its size and last bytes.
    const QString script = QStringLiteral(
        "mount -t tmpfs -o size=256k tmpfs \"$0\" || exit 99; \"$1\" \"$2\" --out \"$0/site\"; code=$?; "
        "find \"$0\" -type f | while read -r f; do echo \"FILE $(stat -c %s \"$f\") "
        "$(tail -c 2 \"$f\" | od -An -tx1 | tr -d ' ') $f\"; done; exit $code");
    QProcess p;
    p.setProcessEnvironment(environment());
    // $0 is the disk folder, $1 the publisher and $2 the project. The listing must run in the same
    // shell because the tmpfs exists only inside this namespace. A failed mount exits with 99,
    // which fails the exit-code check.
    p.start(unshare, namespaces + QStringList{script, disk, QStringLiteral(TESRA_PUBLISH_BIN), project});
    QVERIFY(p.waitForFinished(120000));
    const QString out = QString::fromUtf8(p.readAllStandardOutput());
    const QString err = QString::fromUtf8(p.readAllStandardError());
    // The shell passes on the tool's own exit code after the listing, and 1 is expected for the
    // failed write.
    QCOMPARE(p.exitCode(), 1);
    QVERIFY2(err.contains(QLatin1String("No space left on device")), qPrintable(err));

    // What is on the disk is whole: no empty file, no picture cut short.
    int pictures = 0;
    for (const QString& line : out.split(QLatin1Char('\n'))) {
        if (!line.startsWith(QLatin1String("FILE ")))
            continue;
        const QStringList parts = line.split(QLatin1Char(' '));
        // Each line reads FILE, the size, the last two bytes in hex and the path. A path
        // containing spaces adds parts, hence at least four. A size of zero fails the check.
        QVERIFY2(parts.size() >= 4 && parts.at(1).toLongLong() > 0, qPrintable(line));
        if (line.endsWith(QLatin1String(".jpg"))) {
            ++pictures;
            // ffd9 is the JPEG end-of-image marker, so a picture that ends with it was written to
            // its end.
            QVERIFY2(parts.at(2) == QLatin1String("ffd9"), qPrintable(line));
        }
    }
    // The disk filled up among the pictures, after some were written.
    QVERIFY2(pictures > 0 && pictures < 6, qPrintable(out));
}

void TestPublishCli::missingPicturesStopTheRun()
{
    QTemporaryDir dir;
    const QString project = makeProject(dir, 4, QStringLiteral("file"));
    QVERIFY(!project.isEmpty());
    // Two of the four pictures are deleted after the project was saved, so the project still lists
    // them.
    QVERIFY(QFile::remove(dir.filePath(QStringLiteral("pic1.jpg"))));
    QVERIFY(QFile::remove(dir.filePath(QStringLiteral("pic3.jpg"))));
    const QString out = dir.filePath(QStringLiteral("o"));
    const Run r = runPublish({project, QStringLiteral("--out"), out});
    QCOMPARE(r.exitCode, 1);
    // Both missing paths are named in the same run, not just the first one found.
    QVERIFY2(r.err.contains(dir.filePath(QStringLiteral("pic1.jpg"))), qPrintable(r.err));
    QVERIFY2(r.err.contains(dir.filePath(QStringLiteral("pic3.jpg"))), qPrintable(r.err));
    // A picture that is present is not reported.
    QVERIFY2(!r.err.contains(dir.filePath(QStringLiteral("pic2.jpg"))), qPrintable(r.err));
    // Stopped before anything was written.
    QVERIFY(!QFileInfo::exists(out));
}

void TestPublishCli::republishesOnlyWhatChanged_data()
{
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<bool>("removePicture");
    QTest::addColumn<QString>("summary"); // a pattern for the run's closing count
    QTest::addColumn<QString>("progress");
    QTest::addColumn<bool>("pictureKept");
    // With the project unchanged, the second run writes nothing and reports all three pictures as
    // unchanged.
    QTest::newRow("unchanged") << QStringList() << false
                               << "Files written: 0 \\(pictures 0\\), unchanged: \\d+, removed: 0"
                               << "  unchanged, 3 of 3\n"
                               << true;
    // --full rewrites everything, including all three pictures.
    QTest::newRow("--full") << QStringList{"--full"} << false
                            << "Files written: \\d+ \\(pictures 3\\), unchanged: 0, removed: 0" << QString()
                            << true;
    // Removing a picture rewrites pages but no pictures, and the removed picture's published file
    // stays in place.
    QTest::newRow("picture removed")
        << QStringList() << true << "Files written: [1-9]\\d* \\(pictures 0\\), unchanged: \\d+, removed: 0"
        << "  unchanged, 2 of 2\n"
        << true;
    // With --prune, the removed picture's published file is deleted and counted as removed.
    QTest::newRow("picture removed, --prune")
        << QStringList{"--prune"} << true << "\\(pictures 0\\), unchanged: \\d+, removed: 1" << QString()
        << false;
}

void TestPublishCli::republishesOnlyWhatChanged()
{
    QFETCH(QStringList, args);
    QFETCH(bool, removePicture);
    QFETCH(QString, summary);
    QFETCH(QString, progress);
    QFETCH(bool, pictureKept);
    QTemporaryDir dir;
    const QString project = makeProject(dir, 3, QStringLiteral("file"));
    QVERIFY(!project.isEmpty());
    const QString out = dir.filePath(QStringLiteral("site"));
    const Run first = runPublish({project, QStringLiteral("--out"), out});
    QCOMPARE(first.exitCode, 0);
    // The first run publishes all three pictures, so any unchanged count on the second run comes
    // from reusing them.
    QVERIFY2(first.out.contains(QLatin1String("(pictures 3), unchanged: 0")), qPrintable(first.out));
    if (removePicture)
        QVERIFY(editProject(project, [](Gallery& gallery) { gallery.images()->removeRows(2, 1); }));

    // The second run uses the same output folder, so the tool can compare against what it has
    // already published.
    const Run second = runPublish(QStringList{project, QStringLiteral("--out"), out} + args);
    QCOMPARE(second.exitCode, 0);
    // summary is a regular expression, so the escaped parentheses and \d+ in the rows match the
    // literal count line.
    QVERIFY2(QRegularExpression(summary).match(second.out).hasMatch(), qPrintable(second.out));
    if (!progress.isEmpty())
        QVERIFY2(second.out.contains(progress), qPrintable(second.out));
    QCOMPARE(QFile::exists(out + QStringLiteral("/data/images1/pic2.jpg")), pictureKept);
}

QTEST_GUILESS_MAIN(TestPublishCli)
#include "tst_publishcli.moc"
