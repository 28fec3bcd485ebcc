#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QRandomGenerator>
#include <QSignalSpy>
#include <QTcpServer>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>

#include <atomic>
#include <thread>

#include "ftpfilemanager.h"
#include "ftptestserver.h"

// FtpFileManager against a real FTP server on 127.0.0.1.
class TestFtpFileManager : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();

    void makePath_data();
    void makePath();
    void makePathTwiceOnOneConnection();
    void anonymousLogin();
    void wrongPassword();
    void closedPort();
    void secondUploadKeepsSession();
    void uploadIsByteIdentical_data();
    void uploadIsByteIdentical();
    void pasvFallback();
    void pathWithSpacesAndNonAscii();
    void missingLocalSourceSendsNothing();
    void refusedUploadCarriesServerText();
    void lineBreakInNameIsRefused_data();
    void lineBreakInNameIsRefused();
    void droppedConnectionMidUpload();
    void serverHangsUpBetweenOperations();
    void stalledTransferTimesOut();
    void silentServerTimesOut();
    void cancelDuringUpload();
    void cancelWhileStalled();
    void worksOnAnotherThread();

private:
    static QByteArray randomBytes(qint64 size, quint32 seed);
    QByteArray serverFile(const QString& path, const QString& root = QString()) const;

    FtpTestServer server;
    QTemporaryDir scratch;
};

QByteArray TestFtpFileManager::randomBytes(qint64 size, quint32 seed)
{
    QByteArray bytes(size, Qt::Uninitialized);
    QRandomGenerator generator(seed);
    const qsizetype words = size / qsizetype(sizeof(quint32));
    generator.fillRange(reinterpret_cast<quint32*>(bytes.data()), words);
    for (qsizetype i = words * qsizetype(sizeof(quint32)); i < size; ++i)
        bytes[i] = char(generator.bounded(256));
    return bytes;
}

QByteArray TestFtpFileManager::serverFile(const QString& path, const QString& root) const
{
    QFile file((root.isEmpty() ? server.root() : root) + path);
    if (!file.open(QIODevice::ReadOnly))
        return QByteArray("<missing: ") + path.toUtf8() + '>';
    return file.readAll();
}

void TestFtpFileManager::initTestCase()
{
    QVERIFY2(server.start(), qPrintable(server.errorString()));
    QVERIFY(scratch.isValid());
}

void TestFtpFileManager::makePath_data()
{
    QTest::addColumn<QString>("existing"); // made on the server's disk beforehand
    QTest::addColumn<QString>("path");
    QTest::addColumn<QStringList>("commands");
    QTest::addColumn<int>("batches"); // done() notifications, the login's and the PWD's included

    QTest::newRow("existing path: one cd, no mkdir")
        << "/exist/one"
        << "/exist/one" << QStringList{"PWD", "CWD /exist/one"} << 3;
    QTest::newRow("/a/b/c where only /a exists")
        << "/a"
        << "/a/b/c"
        << QStringList{"PWD", "CWD /a/b/c", "CWD /a/b", "CWD /a", "MKD b", "CWD b", "MKD c", "CWD c"} << 7;
    QTest::newRow("/x/y where neither exists")
        << QString() << "/x/y"
        << QStringList{"PWD", "CWD /x/y", "CWD /x", "CWD /", "MKD x", "CWD x", "MKD y", "CWD y"} << 6;
    // The server confines the user to its root ("/"): a relative folder is walked as it always was.
    QTest::newRow("relative r/s on a confining server")
        << QString() << "r/s"
        << QStringList{"PWD", "CWD /r/s", "CWD /r", "CWD /", "MKD r", "CWD r", "MKD s", "CWD s"} << 6;
}

void TestFtpFileManager::makePath()
{
    QFETCH(QString, existing);
    QFETCH(QString, path);
    QFETCH(QStringList, commands);
    QFETCH(int, batches);

    if (!existing.isEmpty())
        QVERIFY(QDir(server.root()).mkpath(existing.mid(1)));
    const int mark = server.logMark();
    FtpFileManager target(server.url());
    QSignalSpy done(target.client(), &FtpClient::done);
    QVERIFY2(target.mkpath(path), qPrintable(target.errorString()));
    QVERIFY(QFileInfo(server.root() + QLatin1Char('/') + path).isDir());
    QCOMPARE(server.commandsSince(mark, {"PWD", "CWD", "MKD"}), commands);
    QCOMPARE(done.size(), batches);
    // Only the last batch of each walk succeeds; the failing cds are batches of their own.
    QCOMPARE(done.last().at(0).toBool(), false);
}

void TestFtpFileManager::makePathTwiceOnOneConnection()
{
    const int mark = server.logMark();
    FtpFileManager target(server.url());
    QVERIFY2(target.mkpath(QStringLiteral("/twice/first")), qPrintable(target.errorString()));
    QVERIFY2(target.mkpath(QStringLiteral("/twice/second")), qPrintable(target.errorString()));
    QVERIFY(QFileInfo(server.root() + QStringLiteral("/twice/second")).isDir());
    QCOMPARE(server.commandsSince(mark, {"CONNECT"}).size(), 1);
    QCOMPARE(server.commandsSince(mark, {"USER"}).size(), 1);
}

void TestFtpFileManager::anonymousLogin()
{
    const int mark = server.logMark();
    FtpFileManager target(server.url(QString(), QString()));
    QVERIFY2(target.putfile(QStringLiteral("/anonymous.txt"), QByteArray("hello")),
             qPrintable(target.errorString()));
    QCOMPARE(serverFile(QStringLiteral("/anonymous.txt"), server.anonymousRoot()), QByteArray("hello"));
    QCOMPARE(server.commandsSince(mark, {"USER", "PASS"}),
             (QStringList{"USER anonymous", "PASS anonymous@"}));
}

void TestFtpFileManager::wrongPassword()
{
    const QString wrong = QStringLiteral("not-the-Pa55word");
    const int mark = server.logMark();
    FtpFileManager target(server.url(server.user(), wrong));
    QSignalSpy started(target.client(), &FtpClient::commandStarted);
    QVERIFY(!target.mkpath(QStringLiteral("/never")));
    QVERIFY2(target.errorString().contains(QStringLiteral("530")), qPrintable(target.errorString()));
    QVERIFY(target.errorString().contains(QStringLiteral("Login failed")));
    QVERIFY(!target.errorString().contains(wrong));
    QCOMPARE(server.commandsSince(mark, {"CONNECT"}).size(), 1);
    QCOMPARE(server.commandsSince(mark, {"USER", "PASS"}),
             (QStringList{"USER " + server.user(), "PASS ******"}));
    QCOMPARE(started.size(), 2); // connect and login, once each
    QVERIFY(!QFileInfo::exists(server.root() + QStringLiteral("/never")));

    // The connection survived the refusal: the next operation only logs in again.
    QVERIFY(!target.putfile(QStringLiteral("/never.txt"), QByteArray("x")));
    QCOMPARE(server.commandsSince(mark, {"CONNECT"}).size(), 1);
    QCOMPARE(server.commandsSince(mark, {"USER"}).size(), 2);
    QCOMPARE(started.size(), 3);
}

void TestFtpFileManager::closedPort()
{
    QTcpServer probe;
    QVERIFY(probe.listen(QHostAddress::LocalHost));
    const quint16 port = probe.serverPort();
    probe.close();

    QUrl url = server.url();
    url.setPort(port);
    FtpFileManager target(url);
    int connects = 0;
    connect(target.client(), &FtpClient::commandStarted, this, [&] {
        if (target.client()->currentCommand() == FtpClient::ConnectToHost)
            ++connects;
    });
    QVERIFY(!target.mkpath(QStringLiteral("/x")));
    QCOMPARE(connects, 3);
    QVERIFY2(target.errorString().contains(QStringLiteral("refused")), qPrintable(target.errorString()));
    QVERIFY(!target.errorString().contains(server.password()));
}

void TestFtpFileManager::secondUploadKeepsSession()
{
    const int mark = server.logMark();
    FtpFileManager target(server.url());
    QVERIFY(target.putfile(QStringLiteral("/first.txt"), QByteArray("one")));
    QVERIFY(target.putfile(QStringLiteral("/second.txt"), QByteArray("two")));
    QCOMPARE(serverFile(QStringLiteral("/second.txt")), QByteArray("two"));
    QCOMPARE(server.commandsSince(mark, {"CONNECT"}).size(), 1);
    QCOMPARE(server.commandsSince(mark, {"USER"}).size(), 1);
    QCOMPARE(server.commandsSince(mark, {"STOR"}), (QStringList{"STOR /first.txt", "STOR /second.txt"}));
    QCOMPARE(server.commandsSince(mark, {"QUIT"}).size(), 0); // the target never logs out
}

void TestFtpFileManager::uploadIsByteIdentical_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<bool>("fromFile");

    const QByteArray lineEnds("first\r\nsecond\nthird\r\r\n\0nul\0\0\r\n\n\r", 30);
    QByteArray allValues;
    for (int i = 0; i < 1024; ++i)
        allValues.append(char(i % 256));

    QTest::newRow("empty, bytes") << QByteArray() << false;
    QTest::newRow("empty, file") << QByteArray() << true;
    QTest::newRow("CR LF and NUL, bytes") << lineEnds << false;
    QTest::newRow("CR LF and NUL, file") << lineEnds << true;
    QTest::newRow("every byte value, bytes") << allValues << false;
    QTest::newRow("5 MB, bytes") << randomBytes(5 * 1000 * 1000 + 7, 5) << false;
    QTest::newRow("50 MB, file") << randomBytes(50 * 1000 * 1000 + 3, 50) << true;
}

void TestFtpFileManager::uploadIsByteIdentical()
{
    QFETCH(QByteArray, bytes);
    QFETCH(bool, fromFile);

    const QString name = QStringLiteral("/identical-%1.bin").arg(QTest::currentDataTag()).replace(' ', '_');
    FtpFileManager target(server.url());
    qint64 lastProgress = -1;
    connect(target.client(), &FtpClient::dataTransferProgress, this, [&](qint64 done, qint64 total) {
        QCOMPARE(total, qint64(bytes.size()));
        lastProgress = done;
    });
    if (fromFile) {
        const QString source = scratch.filePath(QStringLiteral("source.bin"));
        QFile file(source);
        QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        QCOMPARE(file.write(bytes), qint64(bytes.size()));
        file.close();
        QVERIFY2(target.putfile(name, source), qPrintable(target.errorString()));
    } else {
        QVERIFY2(target.putfile(name, bytes), qPrintable(target.errorString()));
    }
    const QByteArray stored = serverFile(name);
    QCOMPARE(stored.size(), bytes.size());
    QVERIFY(stored == bytes);
    if (!bytes.isEmpty())
        QCOMPARE(lastProgress, qint64(bytes.size()));
}

void TestFtpFileManager::pasvFallback()
{
    const int mark = server.logMark();
    FtpFileManager target(server.url(QStringLiteral("pasvonly"), server.password()));
    QVERIFY2(target.putfile(QStringLiteral("/pasv-1.txt"), QByteArray("pasv one")),
             qPrintable(target.errorString()));
    QVERIFY2(target.putfile(QStringLiteral("/pasv-2.txt"), QByteArray("pasv two")),
             qPrintable(target.errorString()));
    QCOMPARE(serverFile(QStringLiteral("/pasv-2.txt")), QByteArray("pasv two"));
    // EPSV is tried once per connection; after the refusal PASV serves every transfer.
    QCOMPARE(server.commandsSince(mark, {"EPSV", "PASV", "STOR"}),
             (QStringList{"EPSV", "PASV", "STOR /pasv-1.txt", "PASV", "STOR /pasv-2.txt"}));
}

void TestFtpFileManager::pathWithSpacesAndNonAscii()
{
    const QString folder = QStringLiteral("/Fotos mit Leerzeichen/Ärger über Привет 東京");
    const QString file = folder + QStringLiteral("/bild ß 1.jpg");
    const int mark = server.logMark();
    FtpFileManager target(server.url());
    QVERIFY2(target.mkpath(folder), qPrintable(target.errorString()));
    QVERIFY2(target.putfile(file, QByteArray("jpeg?")), qPrintable(target.errorString()));
    QVERIFY(QFileInfo(server.root() + folder).isDir());
    QCOMPARE(serverFile(file), QByteArray("jpeg?"));
    QVERIFY(server.commandsSince(mark, {"OPTS"}).contains(QStringLiteral("OPTS UTF8 ON")));
    QVERIFY(server.commandsSince(mark, {"STOR"}).contains(QStringLiteral("STOR ") + file));
}

void TestFtpFileManager::missingLocalSourceSendsNothing()
{
    FtpFileManager target(server.url());
    QVERIFY(!target.putfile(QStringLiteral("/missing/x.txt"), QByteArray())); // leaves an error text
    const QString before = target.errorString();
    const int mark = server.logMark();
    QVERIFY(!target.putfile(QStringLiteral("/y.txt"), scratch.filePath(QStringLiteral("no-such-file"))));
    QCOMPARE(target.errorString(), before);
    QCOMPARE(server.logSince(mark), QStringList());
}

void TestFtpFileManager::refusedUploadCarriesServerText()
{
    FtpFileManager target(server.url());
    QVERIFY(!target.putfile(QStringLiteral("/no/such/folder/file.txt"), QByteArray("x")));
    QVERIFY2(target.errorString().startsWith(
                 QStringLiteral("Uploading file \"/no/such/folder/file.txt\" failed:\n550 ")),
             qPrintable(target.errorString()));
    // The connection is still good for the next operation.
    QVERIFY2(target.putfile(QStringLiteral("/after-refusal.txt"), QByteArray("y")),
             qPrintable(target.errorString()));
}

void TestFtpFileManager::lineBreakInNameIsRefused_data()
{
    QTest::addColumn<QString>("operation");
    QTest::addColumn<QString>("path");
    QTest::newRow("make path") << "mkpath"
                               << "/made\r\nDELE /victim.txt";
    QTest::newRow("put file") << "putfile"
                              << "/put.txt\nDELE /victim.txt";
}

void TestFtpFileManager::lineBreakInNameIsRefused()
{
    QFETCH(QString, operation);
    QFETCH(QString, path);
    QFile victim(server.root() + QStringLiteral("/victim.txt"));
    QVERIFY(victim.open(QIODevice::WriteOnly));
    victim.close();

    const int mark = server.logMark();
    FtpFileManager target(server.url());
    const bool ok =
        operation == QLatin1String("mkpath") ? target.mkpath(path) : target.putfile(path, QByteArray("x"));
    QVERIFY(!ok);
    QCOMPARE(target.errorString(), QStringLiteral("FTP names and passwords cannot contain line breaks"));
    QVERIFY(victim.exists());
    QCOMPARE(server.commandsSince(mark, {"DELE", "MKD", "STOR"}), QStringList());
}

void TestFtpFileManager::droppedConnectionMidUpload()
{
    const int mark = server.logMark();
    FtpFileManager target(server.url());
    QVERIFY(!target.putfile(QStringLiteral("/drop-connection.bin"), randomBytes(16 * 1000 * 1000, 16)));
    QCOMPARE(target.errorString(),
             QStringLiteral("The FTP server 127.0.0.1:%1 closed the connection during the upload of "
                            "\"/drop-connection.bin\"")
                 .arg(server.port()));
    QVERIFY(!target.errorString().contains(server.password()));
    QCOMPARE(target.client()->state(), FtpClient::Unconnected);

    QVERIFY2(target.putfile(QStringLiteral("/after-drop.txt"), QByteArray("again")),
             qPrintable(target.errorString()));
    QCOMPARE(serverFile(QStringLiteral("/after-drop.txt")), QByteArray("again"));
    QCOMPARE(server.commandsSince(mark, {"CONNECT"}).size(), 2);
    QCOMPARE(server.commandsSince(mark, {"USER"}).size(), 2);
}

void TestFtpFileManager::serverHangsUpBetweenOperations()
{
    const int mark = server.logMark();
    FtpFileManager target(server.url());
    QVERIFY2(target.putfile(QStringLiteral("/hangup-after-store.txt"), QByteArray("first")),
             qPrintable(target.errorString()));
    // The export thread renders the next image meanwhile; no event loop runs to notice the hang-up.
    QThread::msleep(300);
    QVERIFY2(target.putfile(QStringLiteral("/after-hangup.txt"), QByteArray("second")),
             qPrintable(target.errorString()));
    QCOMPARE(serverFile(QStringLiteral("/after-hangup.txt")), QByteArray("second"));
    QCOMPARE(server.commandsSince(mark, {"CONNECT"}).size(), 2);
}

void TestFtpFileManager::stalledTransferTimesOut()
{
    FtpFileManager target(server.url());
    target.setTimeout(1000);
    QElapsedTimer clock;
    clock.start();
    QVERIFY(!target.putfile(QStringLiteral("/stall-transfer.bin"), randomBytes(64 * 1000 * 1000, 64)));
    QVERIFY2(clock.elapsed() < 10000, qPrintable(QString::number(clock.elapsed())));
    QCOMPARE(target.errorString(),
             QStringLiteral(
                 "The upload of \"/stall-transfer.bin\" to 127.0.0.1:%1 stalled: no progress for 1 second")
                 .arg(server.port()));
    QCOMPARE(target.client()->error(), FtpClient::Timeout);
}

void TestFtpFileManager::silentServerTimesOut()
{
    // A listening socket that nobody serves: the kernel accepts the connection, nothing is ever said.
    QTcpServer silent;
    QVERIFY(silent.listen(QHostAddress::LocalHost));
    QUrl url = server.url();
    url.setPort(silent.serverPort());
    FtpFileManager target(url);
    target.setTimeout(1000);
    QSignalSpy started(target.client(), &FtpClient::commandStarted);
    QElapsedTimer clock;
    clock.start();
    QVERIFY(!target.mkpath(QStringLiteral("/x")));
    // One attempt: a server silent for the whole time-out is not asked twice more.
    QVERIFY2(clock.elapsed() < 2500, qPrintable(QString::number(clock.elapsed())));
    QCOMPARE(started.size(), 1);
    QCOMPARE(target.client()->error(), FtpClient::Timeout);
    QCOMPARE(target.errorString(),
             QStringLiteral("The FTP server 127.0.0.1:%1 did not answer within 1 second")
                 .arg(silent.serverPort()));
}

void TestFtpFileManager::cancelDuringUpload()
{
    std::atomic<bool> cancel{false};
    FtpFileManager target(server.url());
    target.setCancelFlag(&cancel);
    QElapsedTimer sinceCancel;
    connect(target.client(), &FtpClient::dataTransferProgress, this, [&](qint64 done, qint64) {
        if (done > 4 * 1000 * 1000 && !cancel) {
            cancel = true;
            sinceCancel.start();
        }
    });
    const QByteArray big = randomBytes(200 * 1000 * 1000, 200);
    QVERIFY(!target.putfile(QStringLiteral("/cancelled.bin"), big));
    QVERIFY(cancel);
    QVERIFY2(sinceCancel.elapsed() < 1500, qPrintable(QString::number(sinceCancel.elapsed())));
    QCOMPARE(target.errorString(), QStringLiteral("Cancelled"));
    // Later operations give up at once.
    QVERIFY(!target.mkpath(QStringLiteral("/after-cancel")));
    QVERIFY(!QFileInfo::exists(server.root() + QStringLiteral("/after-cancel")));
}

void TestFtpFileManager::cancelWhileStalled()
{
    // The flag comes from another thread while no byte moves: only the poll can see it.
    std::atomic<bool> cancel{false};
    FtpFileManager target(server.url());
    target.setCancelFlag(&cancel);
    std::thread canceller([&cancel] {
        std::this_thread::sleep_for(std::chrono::milliseconds(1500));
        cancel = true;
    });
    QElapsedTimer clock;
    clock.start();
    const bool ok =
        target.putfile(QStringLiteral("/cancel-stall-transfer.bin"), randomBytes(64 * 1000 * 1000, 65));
    const qint64 elapsed = clock.elapsed();
    canceller.join();
    QVERIFY(!ok);
    QCOMPARE(target.errorString(), QStringLiteral("Cancelled"));
    QVERIFY2(elapsed < 3500, qPrintable(QString::number(elapsed)));
}

void TestFtpFileManager::worksOnAnotherThread()
{
    // As the export run uses it: created, used and destroyed on a thread of its own.
    bool made = false;
    bool put = false;
    const QUrl url = server.url();
    QThread* thread = QThread::create([&] {
        FtpFileManager target(url);
        made = target.mkpath(QStringLiteral("/threaded"));
        put = target.putfile(QStringLiteral("/threaded/file.txt"), QByteArray("from a thread"));
    });
    thread->start();
    QVERIFY(thread->wait(30000));
    delete thread;
    QVERIFY(made);
    QVERIFY(put);
    QCOMPARE(serverFile(QStringLiteral("/threaded/file.txt")), QByteArray("from a thread"));
}

QTEST_GUILESS_MAIN(TestFtpFileManager)
#include "tst_ftpfilemanager.moc"
