#include <QNetworkProxy>
#include <QTemporaryDir>
#include <QTest>

#include "networkfetch.h"
#include "services.h"
#include "standinserver.h"

// The limits every request of the importers and downloads lives under.
class TestNetworkFetch : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void proxyFromEnvironment_data();
    void proxyFromEnvironment();
    void servicesFile();
    void replies_data();
    void replies();
    void stalledReplyFails();

private:
    StandInServer server;
    QTemporaryDir home;
};

void TestNetworkFetch::initTestCase()
{
    QVERIFY(server.start());
    useStandInServices(server, home.path());
}

void TestNetworkFetch::proxyFromEnvironment_data()
{
    QTest::addColumn<QString>("variable");
    QTest::addColumn<QString>("value");
    QTest::addColumn<QString>("noProxy");
    QTest::addColumn<QString>("url");
    QTest::addColumn<QString>("proxy");
    // The proxy column is "host:port" of the expected HTTP proxy; an empty value means a direct
    // connection.
    QTest::newRow("http") << "http_proxy"
                          << "http://10.0.0.1:3128"
                          << ""
                          << "http://a.test/"
                          << "10.0.0.1:3128";
    // A value without a scheme is accepted too.
    QTest::newRow("upper case") << "HTTP_PROXY"
                                << "10.0.0.2:8080"
                                << ""
                                << "http://a.test/"
                                << "10.0.0.2:8080";
    QTest::newRow("https") << "https_proxy"
                           << "http://10.0.0.3:3128"
                           << ""
                           << "https://a.test/"
                           << "10.0.0.3:3128";
    QTest::newRow("https does not use http_proxy") << "http_proxy"
                                                   << "http://10.0.0.1:3128"
                                                   << ""
                                                   << "https://a.test/"
                                                   << "";
    // A leading dot in no_proxy matches by suffix.
    QTest::newRow("no_proxy suffix") << "http_proxy"
                                     << "http://10.0.0.1:3128"
                                     << "localhost,.b.test"
                                     << "http://x.b.test/"
                                     << "";
    QTest::newRow("no_proxy domain covers subdomains") << "http_proxy"
                                                       << "http://10.0.0.1:3128"
                                                       << "b.test"
                                                       << "http://x.b.test/"
                                                       << "";
    // "notb.test" ends in the same letters as "b.test" but is a different domain, so the proxy
    // still applies.
    QTest::newRow("no_proxy other host") << "http_proxy"
                                         << "http://10.0.0.1:3128"
                                         << "b.test"
                                         << "http://notb.test/"
                                         << "10.0.0.1:3128";
    QTest::newRow("no_proxy star") << "http_proxy"
                                   << "http://10.0.0.1:3128"
                                   << "*"
                                   << "http://a.test/"
                                   << "";
}

void TestNetworkFetch::proxyFromEnvironment()
{
    QFETCH(QString, variable);
    QFETCH(QString, value);
    QFETCH(QString, noProxy);
    QFETCH(QString, url);
    QFETCH(QString, proxy);
    // useStandInServices set these two, and later tests need them back.
    const QByteArray saved[] = {qgetenv("http_proxy"), qgetenv("https_proxy")};
    // All five are cleared first, so a leftover variable such as HTTP_PROXY cannot decide the row.
    for (const char* name : {"http_proxy", "https_proxy", "HTTP_PROXY", "HTTPS_PROXY", "no_proxy"})
        qunsetenv(name);
    qputenv(variable.toLatin1().constData(), value.toUtf8());
    qputenv("no_proxy", noProxy.toUtf8());
    EnvironmentProxyFactory factory;
    // value(0) on an empty list would give a default-constructed proxy, whose type is not NoProxy,
    // so the rows without a proxy need an explicit NoProxy entry.
    const QNetworkProxy result = factory.queryProxy(QNetworkProxyQuery(QUrl(url))).value(0);
    // The factory has already read the environment, so restoring it now does not change the
    // result.
    for (const char* name : {"http_proxy", "https_proxy", "HTTP_PROXY", "HTTPS_PROXY", "no_proxy"})
        qunsetenv(name);
    qputenv("http_proxy", saved[0]);
    qputenv("https_proxy", saved[1]);
    if (proxy.isEmpty()) {
        QCOMPARE(result.type(), QNetworkProxy::NoProxy);
    } else {
        QCOMPARE(result.type(), QNetworkProxy::HttpProxy);
        QCOMPARE(QStringLiteral("%1:%2").arg(result.hostName()).arg(result.port()), proxy);
    }
}

void TestNetworkFetch::servicesFile()
{
    const Services& current = Services::current();
    QCOMPARE(current.flickrWeb.host(), QStringLiteral("www.flickr.test"));
    // The static host is a pattern whose %1 takes the farm number: 8 gives "farm8".
    QCOMPARE(current.flickrStatic.arg(8), QStringLiteral("http://farm8.static.flickr.test"));
    // The prefix and number make up the host label: "mob" and 7 give "mob7".
    QCOMPARE(current.photobucketUrl(QStringLiteral("mob"), 7, QStringLiteral("/a/b.jpg")),
             QUrl(QStringLiteral("http://mob7.photobucket.test/a/b.jpg")));

    // Keys that are missing or not web addresses keep the real hosts.
    QTemporaryDir dir;
    QFile file(dir.filePath(QStringLiteral("partial.ini")));
    QVERIFY(file.open(QIODevice::WriteOnly));
    // An ftp address and an unknown scheme are both rejected and fall back to the defaults.
    file.write("[Flickr]\nWeb=ftp://example.test\n[Photobucket]\nScheme=gopher\n");
    file.close();
    const Services partial = Services::fromFile(file.fileName());
    const Services defaults = Services::defaults();
    QCOMPARE(partial.flickrWeb, defaults.flickrWeb);
    // A key absent from the file keeps its default.
    QCOMPARE(partial.flickrApi, QUrl(QStringLiteral("https://api.flickr.com")));
    QCOMPARE(partial.photobucketScheme, QStringLiteral("https"));
    // A missing file gives the defaults, not an error.
    QCOMPARE(Services::fromFile(dir.filePath(QStringLiteral("missing.ini"))).picasaApi, defaults.picasaApi);
    // The file shipped with the program names today's hosts.
    const Services shipped = Services::fromFile(QStringLiteral(TESRA_SOURCE_BUNDLE "/services.ini"));
    QCOMPARE(shipped.flickrStatic, defaults.flickrStatic);
    QCOMPARE(shipped.picasaWeb, defaults.picasaWeb);
    QCOMPARE(shipped.photobucketDomain, defaults.photobucketDomain);
}

void TestNetworkFetch::replies_data()
{
    QTest::addColumn<QString>("key");
    QTest::addColumn<qint64>("limit");
    QTest::addColumn<QString>("error");
    QTest::addColumn<int>("size");
    // The size column is the number of bytes of data the fetch returns.
    QTest::newRow("within the limit") << "small.test/ok" << qint64(100) << "" << 100;
    // 101 bytes is one over the limit; the message gives the limit in megabytes, where 100 bytes
    // shows as 0. No data is kept.
    QTest::newRow("over the limit") << "small.test/big" << qint64(100)
                                    << "The reply from small.test is larger than 0 MB" << 0;
    // The 302 leads to small.test/ok, and its 100 bytes arrive through the redirect.
    QTest::newRow("redirect followed") << "small.test/moved" << qint64(100) << "" << 100;
}

void TestNetworkFetch::replies()
{
    QFETCH(QString, key);
    QFETCH(qint64, limit);
    QFETCH(QString, error);
    // All three routes are set on every row; setting the same values again changes nothing.
    server.route(QStringLiteral("small.test/ok"), QByteArray(100, 'x'));
    server.route(QStringLiteral("small.test/big"), QByteArray(101, 'x'));
    StandInServer::Route moved;
    moved.status = 302;
    moved.reason = "Found";
    moved.location = "http://small.test/ok";
    server.route(QStringLiteral("small.test/moved"), moved);
    NetworkFetch fetch;
    const FetchResult result = fetch.get(QUrl(QStringLiteral("http://") + key), limit);
    QCOMPARE(result.errorString, error);
    QTEST(int(result.data.size()), "size");
}

void TestNetworkFetch::stalledReplyFails()
{
    StandInServer::Route stall;
    stall.stall = true;
    server.route(QStringLiteral("slow.test/page"), stall);
    // The timeout is static, shared by every fetch, so the usual value is put back right after the
    // call.
    const int saved = NetworkFetch::stallTimeout();
    NetworkFetch::setStallTimeout(200);
    NetworkFetch fetch;
    const FetchResult result = fetch.get(QUrl(QStringLiteral("http://slow.test/page")));
    NetworkFetch::setStallTimeout(saved);
    // A stall counts as a failure with a message, not as an abort; 200 ms shows as "0.2 seconds".
    QVERIFY(!result.aborted);
    QCOMPARE(result.errorString, QStringLiteral("No reply from slow.test for 0.2 seconds"));
}

QTEST_GUILESS_MAIN(TestNetworkFetch)
#include "tst_networkfetch.moc"
