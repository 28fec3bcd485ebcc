#include <QBuffer>
#include <QFile>
#include <QPointer>
#include <QSignalSpy>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTest>
#include <QTimer>

#include "ftpclient.h"
#include "ftpreplies.h"
#include "ftptestserver.h"

namespace {

// A server on 127.0.0.1 that answers with the same line again and again, never ending its reply:
// right away, or once the client has sent its first command.
class EndlessReplyServer : public QObject
{
public:
    EndlessReplyServer(const QByteArray& line, int linesPerTick, int tickMs, bool afterFirstCommand)
        : line(line + "\r\n"), linesPerTick(linesPerTick)
    {
        timer.setInterval(tickMs);
        connect(&timer, &QTimer::timeout, this, &EndlessReplyServer::send);
        connect(&server, &QTcpServer::newConnection, this, [this, afterFirstCommand] {
            client = server.nextPendingConnection();
            if (!afterFirstCommand) {
                timer.start();
                return;
            }
            client->write("220 ready\r\n");
            connect(client, &QTcpSocket::readyRead, &timer, qOverload<>(&QTimer::start));
        });
        server.listen(QHostAddress::LocalHost);
    }
    quint16 port() const { return server.serverPort(); }

private:
    void send()
    {
        if (!client || client->state() != QAbstractSocket::ConnectedState) {
            timer.stop();
            return;
        }
        for (int i = 0; i < linesPerTick; ++i)
            client->write(line);
    }

    QTcpServer server;
    QPointer<QTcpSocket> client;
    QTimer timer;
    QByteArray line;
    int linesPerTick;
};

} // namespace

// FtpClient's QFtp model: batches, done(), dropped commands after a failure, states, server texts.
class TestFtpClient : public QObject
{
    Q_OBJECT

private slots:
    void passivePorts_data();
    void passivePorts();
    void pwdReplies_data();
    void pwdReplies();
    void mlsdListing_data();
    void mlsdListing();
    void initTestCase();
    void batchEndsWithOneDone();
    void failureDropsRestOfBatch();
    void statesThroughLoginAndClose();
    void commandsNeedAConnection();
    void putFromDeviceAndBytes();
    void endlessReplyIsCut_data();
    void endlessReplyIsCut();

private:
    FtpTestServer server;
};

void TestFtpClient::passivePorts_data()
{
    QTest::addColumn<QString>("reply");
    QTest::addColumn<int>("epsv");
    QTest::addColumn<int>("pasv");
    QTest::newRow("EPSV") << "229 Entering Extended Passive Mode (|||50123|)" << 50123 << 0;
    QTest::newRow("EPSV other delimiter") << "229 ok (!!!2121!)" << 2121 << 0;
    QTest::newRow("EPSV port too large") << "229 ok (|||65536|)" << 0 << 0;
    QTest::newRow("PASV") << "227 Entering Passive Mode (127,0,0,1,195,80)." << 0 << 50000;
    QTest::newRow("PASV byte above 255") << "227 ok (127,0,0,1,256,1)" << 0 << 0;
    QTest::newRow("PASV number beyond int") << "227 ok (1,2,3,4,99999999999,1)" << 0 << 0;
    QTest::newRow("PASV low byte above 255") << "227 ok (1,2,3,4,1,300)" << 0 << 0;
    QTest::newRow("PASV number that overflows when shifted") << "227 ok (1,2,3,4,16777217,0)" << 0 << 0;
    QTest::newRow("PASV port zero") << "227 ok (1,2,3,4,0,0)" << 0 << 0;
}

void TestFtpClient::passivePorts()
{
    QFETCH(QString, reply);
    QFETCH(int, epsv);
    QFETCH(int, pasv);
    QCOMPARE(FtpClient::epsvPort(reply), epsv);
    QCOMPARE(FtpClient::pasvPort(reply), pasv);
}

void TestFtpClient::pwdReplies_data()
{
    QTest::addColumn<QString>("reply");
    QTest::addColumn<QString>("directory");
    QTest::newRow("vsftpd") << "257 \"/home/anna\" is the current directory"
                            << "/home/anna";
    QTest::newRow("confined") << "257 \"/\" is current directory."
                              << "/";
    QTest::newRow("doubled quote inside") << "257 \"/a \"\"b\"\" c\" created"
                                          << "/a \"b\" c";
    QTest::newRow("spaces and UTF-8") << "257 \"/home/zoë/my site\""
                                      << "/home/zoë/my site";
    QTest::newRow("no quotes") << "257 /home/anna"
                               << "";
    QTest::newRow("no closing quote") << "257 \"/home/anna"
                                      << "";
    QTest::newRow("control character") << QStringLiteral("257 \"/home/a\x01b\"") << "";
    QTest::newRow("multi-line reply") << "257-\"/srv/ftp\"\n257 end"
                                      << "/srv/ftp";
}

void TestFtpClient::pwdReplies()
{
    QFETCH(QString, reply);
    QFETCH(QString, directory);
    QCOMPARE(FtpClient::pwdDirectory(reply), directory);
}

void TestFtpClient::mlsdListing_data()
{
    QTest::addColumn<QByteArray>("line");
    QTest::addColumn<QString>("name");
    QTest::addColumn<qint64>("size");
    QTest::newRow("file") << QByteArray("type=file;size=1234;modify=20261213000000; a b.jpg\r\n") << "a b.jpg"
                          << qint64(1234);
    QTest::newRow("facts in capitals") << QByteArray("Type=File;Size=7; x.js\n") << "x.js" << qint64(7);
    QTest::newRow("no size") << QByteArray("type=file; x.js\n") << "x.js" << qint64(-1);
    // A server's nonsense must not pass for a size that a published file may have.
    QTest::newRow("negative size") << QByteArray("type=file;size=-5; x.js\n") << "x.js" << qint64(-1);
    QTest::newRow("size without value") << QByteArray("size;type=file; x.js\n") << "x.js" << qint64(-1);
    QTest::newRow("size not a number") << QByteArray("type=file;size=12kB; x.js\n") << "x.js" << qint64(-1);
    QTest::newRow("folder") << QByteArray("type=dir;size=4096; data\n") << QString() << qint64(0);
    QTest::newRow("current folder") << QByteArray("type=cdir; .\n") << QString() << qint64(0);
    QTest::newRow("name with slash") << QByteArray("type=file;size=1; ../x.js\n") << QString() << qint64(0);
    QTest::newRow("no facts") << QByteArray(" x.js\n") << QString() << qint64(0);
}

void TestFtpClient::mlsdListing()
{
    QFETCH(QByteArray, line);
    QFETCH(QString, name);
    QFETCH(qint64, size);
    const QMap<QString, qint64> files = parseMlsdListing(line);
    if (name.isEmpty()) {
        QVERIFY2(files.isEmpty(), qPrintable(files.keys().join(QLatin1Char(','))));
        return;
    }
    QCOMPARE(files.keys(), QStringList{name});
    QCOMPARE(files.value(name), size);
}

void TestFtpClient::initTestCase()
{
    QVERIFY2(server.start(), qPrintable(server.errorString()));
}

void TestFtpClient::batchEndsWithOneDone()
{
    FtpClient ftp;
    QSignalSpy done(&ftp, &FtpClient::done);
    QSignalSpy finished(&ftp, &FtpClient::commandFinished);
    const int connectId = ftp.connectToHost(QStringLiteral("127.0.0.1"), server.port());
    const int loginId = ftp.login(server.user(), server.password());
    QVERIFY(done.wait(10000));
    QCOMPARE(done.size(), 1);
    QCOMPARE(done.at(0).at(0).toBool(), false);
    QCOMPARE(finished.size(), 2);
    QCOMPARE(finished.at(0).at(0).toInt(), connectId);
    QCOMPARE(finished.at(1).at(0).toInt(), loginId);
    QCOMPARE(ftp.state(), FtpClient::LoggedIn);

    // Queued from the done() notification: a batch of its own.
    ftp.cd(QStringLiteral("/"));
    QVERIFY(done.wait(10000));
    QCOMPARE(done.size(), 2);
    QCOMPARE(done.at(1).at(0).toBool(), false);
}

void TestFtpClient::failureDropsRestOfBatch()
{
    FtpClient ftp;
    QSignalSpy done(&ftp, &FtpClient::done);
    QSignalSpy started(&ftp, &FtpClient::commandStarted);
    const int mark = server.logMark();
    ftp.connectToHost(QStringLiteral("127.0.0.1"), server.port());
    ftp.login(server.user(), server.password());
    const int cdId = ftp.cd(QStringLiteral("/does-not-exist"));
    ftp.mkdir(QStringLiteral("never-made"));
    QVERIFY(done.wait(10000));
    QTest::qWait(100); // nothing else may follow
    QCOMPARE(done.size(), 1);
    QCOMPARE(done.at(0).at(0).toBool(), true);
    QCOMPARE(started.size(), 3);
    QCOMPARE(started.last().at(0).toInt(), cdId);
    QVERIFY(!ftp.hasPendingCommands());
    QCOMPARE(ftp.error(), FtpClient::UnknownError);
    // The server's own reply follows the client's line.
    QVERIFY2(ftp.errorString().startsWith(
                 QStringLiteral("Changing directory to \"/does-not-exist\" failed:\n550 ")),
             qPrintable(ftp.errorString()));
    QCOMPARE(ftp.state(), FtpClient::LoggedIn);
    QCOMPARE(server.commandsSince(mark, {"CWD", "MKD"}), QStringList{"CWD /does-not-exist"});
}

void TestFtpClient::statesThroughLoginAndClose()
{
    FtpClient ftp;
    QList<int> states;
    connect(&ftp, &FtpClient::stateChanged, this, [&](int state) { states.append(state); });
    QSignalSpy done(&ftp, &FtpClient::done);
    ftp.connectToHost(QStringLiteral("127.0.0.1"), server.port());
    ftp.login(server.user(), server.password());
    ftp.close();
    QVERIFY(done.wait(10000));
    QCOMPARE(done.at(0).at(0).toBool(), false);
    QCOMPARE(ftp.state(), FtpClient::Unconnected);
    states.removeAll(
        FtpClient::HostLookup); // whether a literal address passes through a lookup is Qt's affair
    QCOMPARE(states, (QList<int>{FtpClient::Connecting, FtpClient::Connected, FtpClient::LoggedIn,
                                 FtpClient::Closing, FtpClient::Unconnected}));
}

void TestFtpClient::commandsNeedAConnection()
{
    FtpClient ftp;
    QSignalSpy done(&ftp, &FtpClient::done);
    ftp.cd(QStringLiteral("/"));
    QVERIFY(done.wait(5000));
    QCOMPARE(done.at(0).at(0).toBool(), true);
    QCOMPARE(ftp.error(), FtpClient::NotConnected);
}

void TestFtpClient::putFromDeviceAndBytes()
{
    FtpClient ftp;
    QSignalSpy done(&ftp, &FtpClient::done);
    QByteArray source("device\r\n\0bytes", 15);
    QBuffer buffer(&source);
    QVERIFY(buffer.open(QIODevice::ReadOnly));
    ftp.connectToHost(QStringLiteral("127.0.0.1"), server.port());
    ftp.login(server.user(), server.password());
    ftp.put(&buffer, QStringLiteral("/client-device.bin"));
    ftp.put(QByteArray("bytes\n\r"), QStringLiteral("/client-bytes.bin"));
    QVERIFY(done.wait(10000));
    QCOMPARE(done.at(0).at(0).toBool(), false);
    QFile device(server.root() + QStringLiteral("/client-device.bin"));
    QVERIFY(device.open(QIODevice::ReadOnly));
    QCOMPARE(device.readAll(), source);
    QFile bytes(server.root() + QStringLiteral("/client-bytes.bin"));
    QVERIFY(bytes.open(QIODevice::ReadOnly));
    QCOMPARE(bytes.readAll(), QByteArray("bytes\n\r"));
}

void TestFtpClient::endlessReplyIsCut_data()
{
    QTest::addColumn<QByteArray>("line");
    QTest::addColumn<int>("linesPerTick");
    QTest::addColumn<int>("tickMs");
    QTest::addColumn<bool>("afterFirstCommand");
    QTest::addColumn<int>("error");
    QTest::addColumn<QString>("message");

    const QString tooLong =
        QStringLiteral("The FTP server 127.0.0.1:%1 sent a reply of more than 1000 lines or 64 KB; the "
                       "connection was closed");
    QTest::newRow("greeting that never ends")
        << QByteArray("220-more") << 200 << 5 << false << int(FtpClient::UnknownError) << tooLong;
    QTest::newRow("reply to USER that never ends")
        << QByteArray("331-more") << 200 << 5 << true << int(FtpClient::UnknownError) << tooLong;
    QTest::newRow("few but long lines") << QByteArray("220-") + QByteArray(3000, 'x') << 5 << 5 << false
                                        << int(FtpClient::UnknownError) << tooLong;
    // Each line arrives well within the time-out; the reply as a whole does not.
    QTest::newRow("slow reply that never ends")
        << QByteArray("220-more") << 1 << 100 << false << int(FtpClient::Timeout)
        << QStringLiteral("The FTP server 127.0.0.1:%1 did not complete its reply within 1 second");
    QTest::newRow("lines that are no reply")
        << QByteArray("hello") << 1 << 100 << false << int(FtpClient::Timeout)
        << QStringLiteral("The FTP server 127.0.0.1:%1 did not answer within 1 second");
    QTest::newRow("only preliminary replies")
        << QByteArray("120 soon") << 1 << 100 << false << int(FtpClient::Timeout)
        << QStringLiteral("The FTP server 127.0.0.1:%1 did not answer within 1 second");
}

void TestFtpClient::endlessReplyIsCut()
{
    QFETCH(QByteArray, line);
    QFETCH(int, linesPerTick);
    QFETCH(int, tickMs);
    QFETCH(bool, afterFirstCommand);
    QFETCH(int, error);
    QFETCH(QString, message);

    EndlessReplyServer hostile(line, linesPerTick, tickMs, afterFirstCommand);
    QVERIFY(hostile.port() != 0);
    FtpClient ftp;
    ftp.setTimeout(1000);
    QSignalSpy done(&ftp, &FtpClient::done);
    ftp.connectToHost(QStringLiteral("127.0.0.1"), hostile.port());
    ftp.login(QStringLiteral("user"), QStringLiteral("secret"));
    QVERIFY(done.wait(20000));
    QCOMPARE(done.size(), 1);
    QCOMPARE(done.at(0).at(0).toBool(), true);
    QCOMPARE(int(ftp.error()), error);
    QCOMPARE(ftp.errorString(), message.arg(hostile.port()));
    QCOMPARE(ftp.state(), FtpClient::Unconnected);
}

QTEST_GUILESS_MAIN(TestFtpClient)
#include "tst_ftpclient.moc"
