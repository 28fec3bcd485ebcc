#include <QFileInfo>
#include <QImage>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <csignal>

#include "gallery.h"

namespace {

struct Run
{
    int exitCode = -1;
    QString out;
    QString err;
};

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
    if (!p.waitForFinished(120000))
        return r;
    r.exitCode = p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
    r.out = QString::fromUtf8(p.readAllStandardOutput());
    r.err = QString::fromUtf8(p.readAllStandardError());
    return r;
}

// A project of `count` pictures in dir; bad adds a text file named .jpg at the end.
QString makeProject(const QTemporaryDir& dir, int count, const QString& publishType, bool bad = false,
                    int size = 200)
{
    Gallery gallery;
    gallery.reset();
    if (!publishType.isNull())
        gallery.settings()->setProperty(QStringLiteral("PublishType"), publishType);
    gallery.settings()->setProperty(QStringLiteral("PublishPath"),
                                    dir.filePath(QStringLiteral("own-target")));
    for (int i = 0; i < count; ++i) {
        const QString path = dir.filePath(QStringLiteral("pic%1.jpg").arg(i));
        QImage img(size * 16 / 9, size, QImage::Format_RGB32);
        img.fill(QColor::fromHsv(i * 30 % 360, 200, 200));
        if (!img.save(path, "JPG"))
            return QString();
        gallery.images()->insert(QSharedPointer<ImageItem>(new LocalImage(path)));
    }
    if (bad) {
        const QString path = dir.filePath(QStringLiteral("broken.jpg"));
        QFile f(path);
        if (!f.open(QIODevice::WriteOnly) || f.write("text") != 4)
            return QString();
        f.close();
        gallery.images()->insert(QSharedPointer<ImageItem>(new LocalImage(path)));
    }
    const QString project = dir.filePath(QStringLiteral("project.qvg"));
    return gallery.save(project) ? project : QString();
}

} // namespace

class TestPublishCli : public QObject
{
    Q_OBJECT

private slots:
    void publishesToFolder();
    void usesProjectTarget();
    void exitCodes_data();
    void exitCodes();
    void interruptCancels();
    void missingPicturesStopTheRun();
};

void TestPublishCli::publishesToFolder()
{
    QTemporaryDir dir;
    const QString project = makeProject(dir, 3, QStringLiteral("ftp"));
    QVERIFY(!project.isEmpty());
    const QString out = dir.filePath(QStringLiteral("site"));
    const Run r = runPublish({project, QStringLiteral("--out"), out});
    QCOMPARE(r.exitCode, 0);
    // Not a terminal: plain lines, one per step and item.
    QVERIFY(r.out.contains(QLatin1String("Exporting engine\n")));
    QVERIFY(r.out.contains(QLatin1String("Exporting images\n")));
    QVERIFY(r.out.contains(QStringLiteral("  %1\n").arg(dir.filePath(QStringLiteral("pic2.jpg")))));
    QVERIFY(r.out.endsWith(QStringLiteral("Published %1/index.html\n").arg(out)));
    QVERIFY(!r.out.contains(QLatin1Char('\r')));
    QVERIFY(QFile::exists(out + QStringLiteral("/data/images1/pic2.jpg")));
    QVERIFY(QFile::exists(out + QStringLiteral("/engine/tesraXML1.xml")));
}

void TestPublishCli::usesProjectTarget()
{
    QTemporaryDir dir;
    const QString project = makeProject(dir, 1, QStringLiteral("file"));
    const Run r = runPublish({project});
    QCOMPARE(r.exitCode, 0);
    QVERIFY(QFile::exists(dir.filePath(QStringLiteral("own-target/index.html"))));
}

void TestPublishCli::exitCodes_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<QString>("stderrText");
    QTest::newRow("no arguments") << "none" << 2 << "usage: tesra-publish PROJECT.qvg [--out FOLDER]";
    QTest::newRow("two projects") << "two" << 2 << "usage:";
    QTest::newRow("unknown option") << "option" << 2 << "Unknown option";
    QTest::newRow("missing project") << "missing" << 2 << "Cannot read the project";
    QTest::newRow("malformed project") << "malformed" << 2 << "Cannot read the project";
    QTest::newRow("newer project version") << "version" << 2 << "Unsupported project version: 3.0";
    QTest::newRow("no publishing type") << "notype" << 1 << "Unknown publishing type \"\"";
    QTest::newRow("undecodable picture") << "bad" << 1 << "Can't load image: ";
    QTest::newRow("out folder is a file") << "outfile" << 1 << "Can't create path";
}

void TestPublishCli::exitCodes()
{
    QFETCH(QString, kind);
    QFETCH(int, exitCode);
    QFETCH(QString, stderrText);
    QTemporaryDir dir;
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
        f.write(kind == QLatin1String("version") ? "<LumenFrame><Gallery version=\"3.0\"/></LumenFrame>"
                                                 : "<LumenFrame><Gallery version=\"2.5\"><Settings>");
        f.close();
        args << path;
    } else if (kind == QLatin1String("notype")) {
        args << makeProject(dir, 1, QString());
    } else if (kind == QLatin1String("bad")) {
        args << makeProject(dir, 1, QString(), true) << QStringLiteral("--out")
             << dir.filePath(QStringLiteral("o"));
    } else if (kind == QLatin1String("outfile")) {
        const QString blocker = dir.filePath(QStringLiteral("blocker"));
        QFile f(blocker);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.close();
        args << makeProject(dir, 1, QString()) << QStringLiteral("--out") << blocker;
    }
    const Run r = runPublish(args);
    QCOMPARE(r.exitCode, exitCode);
    QVERIFY2(r.err.contains(stderrText), qPrintable(r.err));
}

void TestPublishCli::interruptCancels()
{
    QTemporaryDir dir;
    const QString project = makeProject(dir, 40, QStringLiteral("file"), false, 1000);
    QVERIFY(!project.isEmpty());
    QProcess p;
    p.setProcessEnvironment(environment());
    p.start(QStringLiteral(TESRA_PUBLISH_BIN),
            {project, QStringLiteral("--out"), dir.filePath(QStringLiteral("o"))});
    QVERIFY(p.waitForStarted());
    QString seen;
    QTRY_VERIFY_WITH_TIMEOUT(
        (seen += QString::fromUtf8(p.readAllStandardOutput())).contains(QLatin1String("pic1.jpg")), 30000);
    ::kill(pid_t(p.processId()), SIGINT);
    QVERIFY(p.waitForFinished(30000));
    QCOMPARE(p.exitCode(), 130);
    QVERIFY(QString::fromUtf8(p.readAllStandardError()).contains(QLatin1String("Cancelled.")));
    // Stopped after the image in hand: the last pictures were never written.
    QVERIFY(!QFile::exists(dir.filePath(QStringLiteral("o/data/images1/pic39.jpg"))));
}

void TestPublishCli::missingPicturesStopTheRun()
{
    QTemporaryDir dir;
    const QString project = makeProject(dir, 4, QStringLiteral("file"));
    QVERIFY(!project.isEmpty());
    QVERIFY(QFile::remove(dir.filePath(QStringLiteral("pic1.jpg"))));
    QVERIFY(QFile::remove(dir.filePath(QStringLiteral("pic3.jpg"))));
    const QString out = dir.filePath(QStringLiteral("o"));
    const Run r = runPublish({project, QStringLiteral("--out"), out});
    QCOMPARE(r.exitCode, 1);
    QVERIFY2(r.err.contains(dir.filePath(QStringLiteral("pic1.jpg"))), qPrintable(r.err));
    QVERIFY2(r.err.contains(dir.filePath(QStringLiteral("pic3.jpg"))), qPrintable(r.err));
    QVERIFY2(!r.err.contains(dir.filePath(QStringLiteral("pic2.jpg"))), qPrintable(r.err));
    // Stopped before anything was written.
    QVERIFY(!QFileInfo::exists(out));
}

QTEST_GUILESS_MAIN(TestPublishCli)
#include "tst_publishcli.moc"
