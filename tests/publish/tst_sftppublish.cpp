#include <QDir>
#include <QImage>
#include <QProcess>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include "appinfo.h"
#include "crypt.h"
#include "gallery.h"
#include "galleryexport.h"
#include "sftpfilemanager.h"
#include "sshtestserver.h"

namespace {

bool runExport(Gallery& gallery, QString* error)
{
    GalleryExport exporter;
    exporter.setTemplatePath(QStringLiteral(TESRA_TEST_DATA "/resources/templates/"));
    QSignalSpy finished(&exporter, &QThread::finished);
    exporter.publish(&gallery);
    finished.wait(120000);
    exporter.wait();
    *error = exporter.errorText();
    return exporter.completed() && !exporter.failed();
}

} // namespace

class TestSftpPublish : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void unknownHostKeyUploadsNothing();
    void commandLineShowsUnknownHostKey();

private:
    void target(const QString& folder, const QString& password = SshTestServer::password());

    SshTestServer server{QStringLiteral("tesra-sftp-pub")};
    QTemporaryDir pictures;
    Gallery gallery;
};

void TestSftpPublish::initTestCase()
{
    setApplicationIdentity();
    if (!server.start()) {
        if (server.skipped())
            QSKIP(qPrintable(server.errorString()));
        QFAIL(qPrintable(server.errorString()));
    }
    gallery.reset();
    for (int i = 0; i < 3; ++i) {
        const QString path = pictures.filePath(QStringLiteral("Photo %1.jpg").arg(i));
        QImage img(900, 600, QImage::Format_RGB32);
        img.fill(QColor::fromHsv(i * 100, 180, 220));
        QVERIFY(img.save(path));
        auto item = QSharedPointer<ImageItem>(new LocalImage(path));
        item->setTitle(QStringLiteral("Picture %1").arg(i));
        gallery.images()->insert(item);
    }
}

// As the properties dialog stores it: the password enciphered inside the address.
void TestSftpPublish::target(const QString& folder, const QString& password)
{
    QUrl stored = server.url(QString());
    stored.setPassword(encrypt(password));
    gallery.settings()->setProperty(QStringLiteral("PublishType"), QStringLiteral("ftp"));
    gallery.settings()->setProperty(QStringLiteral("FtpServer"), stored.toString());
    gallery.settings()->setProperty(QStringLiteral("PublishPath"), folder);
}

void TestSftpPublish::unknownHostKeyUploadsNothing()
{
    target(QStringLiteral("untrusted"));
    QString error;
    QVERIFY(!runExport(gallery, &error));
    QVERIFY2(error.contains(SftpFileManager::fingerprintText(server.hostKeyFingerprint())),
             qPrintable(error));
    QVERIFY(!error.contains(SshTestServer::password()));
    QCOMPARE(QDir(server.home()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
             QStringList());
    QCOMPARE(server.logCount(QStringLiteral("password for")), 0);
}

void TestSftpPublish::commandLineShowsUnknownHostKey()
{
    QTemporaryDir dir;
    target(QStringLiteral("cli"));
    const QString project = dir.filePath(QStringLiteral("sftp.qvg"));
    QVERIFY(gallery.save(project));
    QProcess process;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("TESRA_RESOURCES"), QStringLiteral(TESRA_TEST_DATA "/resources"));
    env.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"), QStringLiteral("unix:path=/nonexistent"));
    process.setProcessEnvironment(env);
    process.start(QStringLiteral(TESRA_PUBLISH_BIN), {project});
    QVERIFY(process.waitForFinished(120000));
    const QByteArray errors = process.readAllStandardError();
    QCOMPARE(process.exitCode(), 1);
    // What a script needs to trust the server from now on.
    QVERIFY2(errors.contains(SftpFileManager::fingerprintText(server.hostKeyFingerprint()).toUtf8()),
             errors.constData());
    QVERIFY(!QFile::exists(server.home() + QStringLiteral("/cli")));
}

QTEST_MAIN(TestSftpPublish)
#include "tst_sftppublish.moc"
