/*
 * Integration test of FTP publishing against a real vsftpd, which runs only as root with vsftpd
 * installed. initTestCase creates a local user whose home lies inside a temporary folder, sets its
 * password, writes a config for a server on a free local port and starts vsftpd in the foreground,
 * polling until it accepts connections. cleanupTestCase kills the server and deletes the user.
 * foldersRelativeToLogin drives FtpFileManager directly, while galleryLandsInHome runs a full
 * GalleryExport to a local folder and then over FTP, and compares the two trees.
 */
#include <QCryptographicHash>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QFile>
#include <QImage>
#include <QProcess>
#include <QSignalSpy>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QTest>

#include <unistd.h>

#include "appinfo.h"
#include "crypt.h"
#include "ftpfilemanager.h"
#include "gallery.h"
#include "galleryexport.h"

namespace {

const QString vsftpdPath = QStringLiteral("/usr/sbin/vsftpd");
// Given to chpasswd for the test user and put into url(); it contains a space.
const QString password = QStringLiteral("Vs-ftpd 7est");

// Writes input to stdin and closes it so the program sees end of input. Returns true only for a
// normal exit with code 0 within 30 seconds.
bool run(const QString& program, const QStringList& arguments, const QByteArray& input = QByteArray())
{
    QProcess process;
    process.start(program, arguments);
    if (!input.isEmpty()) {
        process.write(input);
        process.closeWriteChannel();
    }
    return process.waitForFinished(30000) && process.exitStatus() == QProcess::NormalExit &&
           process.exitCode() == 0;
}

// Maps each file under root to its SHA-256 digest, keyed by its path relative to root.
QMap<QString, QByteArray> tree(const QString& root)
{
    QMap<QString, QByteArray> files;
    QDirIterator it(root, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        QFile f(path);
        if (f.open(QIODevice::ReadOnly))
            files.insert(QDir(root).relativeFilePath(path),
                         QCryptographicHash::hash(f.readAll(), QCryptographicHash::Sha256));
    }
    return files;
}

} // namespace

// Debian's default FTP server, which does not confine a local user to their home: a folder without a
// leading "/" must land in the home, one with it exactly where it says.
class TestVsftpd : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void foldersRelativeToLogin_data();
    void foldersRelativeToLogin();
    void galleryLandsInHome();

private:
    // The address carries the plain password, as FtpFileManager takes it.
    QUrl url() const;

    QTemporaryDir dir;
    QString user;
    QString home;
    // Stays 0 until initTestCase picks a free port.
    quint16 port = 0;
    QProcess server;
    // Set only after useradd succeeded, so cleanup deletes only a user this test created.
    bool userMade = false;
};

void TestVsftpd::initTestCase()
{
    setApplicationIdentity();
    if (geteuid() != 0)
        QSKIP("The vsftpd tests create a local user and run vsftpd: they need root (as in CI).");
    if (!QFile::exists(vsftpdPath))
        QSKIP("vsftpd is not installed (scripts/install-deps.sh installs it).");
    QVERIFY(dir.isValid());
    // The user's own sessions must reach their home below the test's folder.
    QVERIFY(QFile::setPermissions(dir.path(), QFile::permissions(dir.path()) | QFile::ReadOther |
                                                  QFile::ExeOther | QFile::ReadGroup | QFile::ExeGroup));
    // The process id in the name keeps concurrent runs from clashing over one user.
    user = QStringLiteral("tesraftp%1").arg(getpid());
    home = dir.filePath(QStringLiteral("home"));
    // -m creates the home at the given path inside dir.
    QVERIFY2(run(QStringLiteral("useradd"), {"-m", "-d", home, "-s", "/bin/sh", user}), "useradd failed");
    userMade = true;
    QVERIFY2(run(QStringLiteral("chpasswd"), {},
                 (user + QLatin1Char(':') + password + QLatin1Char('\n')).toUtf8()),
             "chpasswd failed");

    // Port 0 lets the system pick a free port; the probe closes again so vsftpd can bind it.
    QTcpServer probe;
    QVERIFY(probe.listen(QHostAddress::LocalHost, 0));
    port = probe.serverPort();
    probe.close();
    const QString config = dir.filePath(QStringLiteral("vsftpd.conf"));
    QFile file(config);
    QVERIFY(file.open(QIODevice::WriteOnly));
    // background=NO keeps vsftpd as this QProcess's child so it can be watched and killed.
    // chroot_local_user=NO leaves the user unconfined, which is the case the folder tests check.
    // The log goes into dir.
    file.write(QStringLiteral("listen=YES\nlisten_ipv6=NO\nlisten_address=127.0.0.1\nlisten_port=%1\n"
                              "background=NO\nanonymous_enable=NO\nlocal_enable=YES\nwrite_enable=YES\n"
                              "local_umask=022\nchroot_local_user=NO\npasv_enable=YES\nseccomp_sandbox=NO\n"
                              "pam_service_name=vsftpd\nsecure_chroot_dir=/var/run/vsftpd/empty\n"
                              "xferlog_enable=NO\nvsftpd_log_file=%2\n")
                   .arg(port)
                   .arg(dir.filePath(QStringLiteral("vsftpd.log")))
                   .toUtf8());
    file.close();
    // The directory the config names as secure_chroot_dir.
    QDir().mkpath(QStringLiteral("/var/run/vsftpd/empty"));
    // Merged channels let readAll below return both outputs if the server never comes up.
    server.setProcessChannelMode(QProcess::MergedChannels);
    server.start(vsftpdPath, {config});
    QElapsedTimer clock;
    clock.start();
    bool up = false;
    // Retries for up to 10 s and stops early if vsftpd exits. Each attempt waits 200 ms to
    // connect, then pauses 100 ms.
    while (!up && clock.elapsed() < 10000 && server.state() != QProcess::NotRunning) {
        QTcpSocket socket;
        socket.connectToHost(QHostAddress::LocalHost, port);
        up = socket.waitForConnected(200);
        if (!up)
            QTest::qWait(100);
    }
    QVERIFY2(up, server.readAll().constData());
}

void TestVsftpd::cleanupTestCase()
{
    if (server.state() != QProcess::NotRunning) {
        server.kill();
        server.waitForFinished(5000);
    }
    // userdel without -r; the home lies inside dir, which QTemporaryDir removes.
    if (userMade)
        run(QStringLiteral("userdel"), {user});
}

QUrl TestVsftpd::url() const
{
    QUrl url;
    url.setScheme(QStringLiteral("ftp"));
    url.setHost(QStringLiteral("127.0.0.1"));
    url.setPort(port);
    url.setUserName(user);
    url.setPassword(password);
    return url;
}

void TestVsftpd::foldersRelativeToLogin_data()
{
    QTest::addColumn<QString>("folder");
    QTest::addColumn<QString>("landsIn"); // below the test's folder; "~" is the user's home
    QTest::newRow("relative: in the home") << "public_html/gallery"
                                           << "~/public_html/gallery";
    QTest::newRow("relative, one level") << "site"
                                         << "~/site";
    // "@" becomes the test folder, so the home, dir/home, is reached by an absolute path. For dir
    // /tmp/X the folder is /tmp/X/home/absolute/gallery, and "~/absolute/gallery" expands to that
    // same path.
    QTest::newRow("absolute: where it says") << "@/home/absolute/gallery"
                                             << "~/absolute/gallery";
}

void TestVsftpd::foldersRelativeToLogin()
{
    QFETCH(QString, folder);
    QFETCH(QString, landsIn);
    folder.replace(QLatin1Char('@'), dir.path());
    landsIn.replace(QLatin1Char('~'), home);
    // A fresh connection for each row, with the plain password.
    FtpFileManager target(url());
    QVERIFY2(target.mkpath(folder), qPrintable(target.errorString()));
    QVERIFY2(target.putfile(folder + QStringLiteral("/page.html"), QByteArray("<p>here</p>\n")),
             qPrintable(target.errorString()));
    // Read straight from disk, to see where the server really put the file.
    QFile stored(landsIn + QStringLiteral("/page.html"));
    QVERIFY2(stored.open(QIODevice::ReadOnly), qPrintable(stored.fileName()));
    QCOMPARE(stored.readAll(), QByteArray("<p>here</p>\n"));
}

void TestVsftpd::galleryLandsInHome()
{
    QTemporaryDir pictures;
    Gallery gallery;
    gallery.reset();
    for (int i = 0; i < 2; ++i) {
        const QString path = pictures.filePath(QStringLiteral("Photo %1.jpg").arg(i));
        QImage img(640, 480, QImage::Format_RGB32);
        img.fill(QColor::fromHsv(i * 120, 200, 200));
        QVERIFY(img.save(path));
        gallery.images()->insert(QSharedPointer<ImageItem>(new LocalImage(path)));
    }
    // Publishes once and waits up to two minutes plus the thread join; it reports success only
    // when the run completed and did not fail.
    const auto publish = [&gallery](QString* error) {
        GalleryExport exporter;
        exporter.setTemplatePath(QStringLiteral(TESRA_TEST_DATA "/resources/templates/"));
        QSignalSpy finished(&exporter, &QThread::finished);
        exporter.publish(&gallery);
        finished.wait(120000);
        exporter.wait();
        *error = exporter.errorText();
        return exporter.completed() && !exporter.failed();
    };
    // The local export is the reference the FTP tree must equal.
    QTemporaryDir local;
    gallery.settings()->setProperty(QStringLiteral("PublishType"), QStringLiteral("file"));
    gallery.settings()->setProperty(QStringLiteral("PublishPath"), local.path());
    QString error;
    QVERIFY2(publish(&error), qPrintable(error));

    QUrl stored = url();
    // Enciphered, as the project settings store it.
    stored.setPassword(encrypt(password));
    gallery.settings()->setProperty(QStringLiteral("PublishType"), QStringLiteral("ftp"));
    gallery.settings()->setProperty(QStringLiteral("FtpServer"), stored.toString());
    // Relative, with a space in the name, so it must land in the user's home.
    gallery.settings()->setProperty(QStringLiteral("PublishPath"), QStringLiteral("public_html/my gallery"));
    QVERIFY2(publish(&error), qPrintable(error));
    QCOMPARE(tree(home + QStringLiteral("/public_html/my gallery")), tree(local.path()));
}

QTEST_MAIN(TestVsftpd)
#include "tst_vsftpd.moc"
