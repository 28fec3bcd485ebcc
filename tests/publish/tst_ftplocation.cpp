/*
 * Tests how writeFtpLocations and readFtpLocations store FtpLocation records in the "FtpList"
 * QSettings array and read them back. Each test starts with no array, because init removes it. A
 * test then writes records built by location(), or writes raw keys by hand, and checks the raw
 * keys through QSettings or the list that readFtpLocations returns. The cases cover which keys are
 * left out for default values, the enciphered password surviving unchanged, a shorter list leaving
 * no old entries, defaults for missing keys, and protocols, including one the reader doesn't know,
 * keeping their scheme and port.
 */
#include <QSettings>
#include <QTest>

#include "appinfo.h"
#include "crypt.h"
#include "ftplocation.h"

// The "FtpList" settings array, key by key.
class TestFtpLocation : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void writesKeysByTable_data();
    void writesKeysByTable();
    void roundTrip();
    void shrinkingListLeavesNoStaleKeys();
    void readsDefaults();
    void protocols_data();
    void protocols();
    void olderRecordIsPlainFtp();
    void unknownProtocolIsKept();

private:
    // Builds a location whose scheme is always "ftp"; the password argument is already enciphered
    // and goes into the URL's password as it is.
    static FtpLocation location(const QString& name, const QString& host, int port, const QString& user,
                                const QString& enciphered, bool passive);
};

FtpLocation TestFtpLocation::location(const QString& name, const QString& host, int port, const QString& user,
                                      const QString& enciphered, bool passive)
{
    FtpLocation l;
    l.name = name;
    l.url.setScheme(QStringLiteral("ftp"));
    l.url.setHost(host);
    l.url.setPort(port);
    // DecodedMode takes the text literally, so a "@" in a user name or a "+" or "/" in the
    // enciphered text is not parsed as URL syntax.
    l.url.setUserName(user, QUrl::DecodedMode);
    l.url.setPassword(enciphered, QUrl::DecodedMode);
    l.passive = passive;
    return l;
}

void TestFtpLocation::initTestCase()
{
    // Each default-constructed QSettings in these tests takes its file from the application
    // identity, so this must run before any of them.
    setApplicationIdentity();
    // The test runner points HOME and XDG_CONFIG_HOME at a folder of this test's own.
    QVERIFY(qEnvironmentVariableIsSet("XDG_CONFIG_HOME"));
}

// Runs before every test function and every data row, so counts such as beginReadArray returning 1
// never include entries from an earlier case.
void TestFtpLocation::init()
{
    QSettings settings;
    settings.remove(QStringLiteral("FtpList"));
}

void TestFtpLocation::writesKeysByTable_data()
{
    QTest::addColumn<FtpLocation>("loc");
    QTest::addColumn<QStringList>("keys");

    const QString enciphered = encrypt(QStringLiteral("secret"));
    // Port 21 is the default, so no Port key is written; with no user, neither User nor Password
    // is written.
    QTest::newRow("port 21, no user: no Port, User or Password")
        << location("Home", "ftp.example.org", 21, QString(), QString(), true)
        << QStringList{"Host", "Name", "Passive"};
    QTest::newRow("other port and a user")
        << location("Work", "ftp.example.com", 2121, "me", enciphered, true)
        << QStringList{"Host", "Name", "Passive", "Password", "Port", "User"};
    // Password follows User: it is written whenever there is a user, even when it is empty.
    QTest::newRow("user with an empty password still writes Password")
        << location("Empty", "h", 21, "me", QString(), false)
        << QStringList{"Host", "Name", "Passive", "Password", "User"};
}

void TestFtpLocation::writesKeysByTable()
{
    QFETCH(FtpLocation, loc);
    QFETCH(QStringList, keys);
    writeFtpLocations({loc});

    QSettings settings;
    QCOMPARE(settings.beginReadArray(QStringLiteral("FtpList")), 1);
    settings.setArrayIndex(0);
    // childKeys at index 0 lists only this entry's keys; sorting puts them in the alphabetical
    // order the table uses.
    QStringList written = settings.childKeys();
    written.sort();
    QCOMPARE(written, keys);
    QCOMPARE(settings.value(QStringLiteral("Name")).toString(), loc.name);
    QCOMPARE(settings.value(QStringLiteral("Host")).toString(), loc.url.host());
    // Passive is stored as an integer 1 or 0, not as a bool.
    QCOMPARE(settings.value(QStringLiteral("Passive")).toInt(), loc.passive ? 1 : 0);
    if (keys.contains(QStringLiteral("Port")))
        QCOMPARE(settings.value(QStringLiteral("Port")).toInt(), loc.url.port());
    if (keys.contains(QStringLiteral("Password")))
        QCOMPARE(settings.value(QStringLiteral("Password")).toString(), loc.url.password());
    settings.endArray();

    const QList<FtpLocation> read = readFtpLocations();
    QCOMPARE(read.size(), 1);
    QCOMPARE(read.at(0).name, loc.name);
    QCOMPARE(read.at(0).url.host(), loc.url.host());
    // port(21) reads an unset port as 21, so an omitted Port key must come back as 21.
    QCOMPARE(read.at(0).url.port(), loc.url.port(21));
    QCOMPARE(read.at(0).url.userName(), loc.url.userName());
    QCOMPARE(read.at(0).passive, loc.passive);
}

void TestFtpLocation::roundTrip()
{
    // Base64 brings "+", "/" and "=": the enciphered text must come back unchanged.
    QString enciphered;
    // Repeats the encryption until the Base64 text has a "/" or a "+", so the round trip really
    // carries those characters.
    do
        enciphered = encrypt(QStringLiteral("pässwörd 12"));
    while (!enciphered.contains(QLatin1Char('/')) && !enciphered.contains(QLatin1Char('+')));
    const QList<FtpLocation> locations{
        location("Home", "ftp.example.org", 21, QString(), QString(), true),
        location("Work ü", "ftp.example.com", 2121, "user@example.com", enciphered, true),
        location("Old", "10.0.0.1", 990, "x", encrypt(QString()), false),
    };
    writeFtpLocations(locations);
    const QList<FtpLocation> read = readFtpLocations();
    // Compares the whole list with FtpLocation's own equality, so every field of all three records
    // must survive.
    QCOMPARE(read, locations);
    QCOMPARE(read.at(1).url.password(), enciphered);
    QCOMPARE(decrypt(read.at(1).url.password()), QStringLiteral("pässwörd 12"));
    // Only the enciphered form reaches the store.
    QFile ini(QSettings().fileName());
    QVERIFY(ini.open(QIODevice::ReadOnly));
    QVERIFY(!QString::fromUtf8(ini.readAll()).contains(QStringLiteral("pässwörd")));
}

void TestFtpLocation::shrinkingListLeavesNoStaleKeys()
{
    writeFtpLocations({location("A", "a", 2121, "ua", encrypt("pa"), true),
                       location("B", "b", 21, "ub", encrypt("pb"), true)});
    // Writing one entry after two must replace the whole array, not just overwrite the keys at
    // index 0.
    writeFtpLocations({location("C", "c", 21, QString(), QString(), true)});
    QSettings settings;
    QCOMPARE(settings.beginReadArray(QStringLiteral("FtpList")), 1);
    settings.setArrayIndex(0);
    // The first write gave index 0 a Port of 2121 and a User; neither may survive the rewrite.
    QVERIFY(!settings.contains(QStringLiteral("Port")));
    QVERIFY(!settings.contains(QStringLiteral("User")));
    settings.endArray();
    // QSettings numbers array entries from 1 on disk, so "FtpList/2/Name" is the second entry of
    // the first write.
    QVERIFY(!settings.contains(QStringLiteral("FtpList/2/Name")));
    QCOMPARE(readFtpLocations().size(), 1);
}

void TestFtpLocation::readsDefaults()
{
    {
        QSettings settings;
        // A record with only Host, the least the reader must accept.
        settings.beginWriteArray(QStringLiteral("FtpList"), 1);
        settings.setArrayIndex(0);
        settings.setValue(QStringLiteral("Host"), QStringLiteral("bare.example.org"));
        settings.endArray();
    }
    const QList<FtpLocation> read = readFtpLocations();
    QCOMPARE(read.size(), 1);
    QCOMPARE(read.at(0).name, QString());
    QCOMPARE(read.at(0).url.host(), QStringLiteral("bare.example.org"));
    // Missing keys read as port 21, not passive, no user or password, and plain FTP with scheme
    // "ftp".
    QCOMPARE(read.at(0).url.port(), 21);
    QCOMPARE(read.at(0).url.userName(), QString());
    QCOMPARE(read.at(0).url.password(), QString());
    QCOMPARE(read.at(0).passive, false);
    QCOMPARE(read.at(0).protocol(), FtpLocation::Ftp);
    QCOMPARE(read.at(0).url.scheme(), QStringLiteral("ftp"));
}

void TestFtpLocation::protocols_data()
{
    QTest::addColumn<int>("protocol");
    QTest::addColumn<int>("port");
    QTest::addColumn<QString>("protocolKey"); // empty: not written
    QTest::addColumn<QString>("portKey");     // empty: not written
    // A key is left out only for its default: Protocol for plain FTP, and Port for 21 whatever the
    // protocol, as "sftp on 21" writes no Port but "sftp on 22" does.
    QTest::newRow("ftp") << int(FtpLocation::Ftp) << 21 << ""
                         << "";
    QTest::newRow("ftpes on 21") << int(FtpLocation::Ftpes) << 21 << "ftpes"
                                 << "";
    QTest::newRow("ftpes on 990") << int(FtpLocation::Ftpes) << 990 << "ftpes"
                                  << "990";
    QTest::newRow("sftp on 22") << int(FtpLocation::Sftp) << 22 << "sftp"
                                << "22";
    QTest::newRow("sftp on 21") << int(FtpLocation::Sftp) << 21 << "sftp"
                                << "";
}

void TestFtpLocation::protocols()
{
    QFETCH(int, protocol);
    QFETCH(int, port);
    QFETCH(QString, protocolKey);
    QFETCH(QString, portKey);
    FtpLocation loc = location("L", "h.example.org", port, "me", encrypt("pw"), true);
    // Set after location() so the scheme changes from "ftp" to this protocol's scheme.
    loc.setProtocol(FtpLocation::Protocol(protocol));
    writeFtpLocations({loc});
    {
        QSettings settings;
        settings.beginReadArray(QStringLiteral("FtpList"));
        settings.setArrayIndex(0);
        // A missing key reads as an empty string, which matches the empty columns.
        QCOMPARE(settings.value(QStringLiteral("Protocol")).toString(), protocolKey);
        QCOMPARE(settings.value(QStringLiteral("Port")).toString(), portKey);
        settings.endArray();
    }
    const QList<FtpLocation> read = readFtpLocations();
    QCOMPARE(read, QList<FtpLocation>{loc});
    QCOMPARE(int(read.at(0).protocol()), protocol);
    QCOMPARE(read.at(0).url.port(), port);
    // The project keeps the address: its scheme says the protocol, the rest stays where it was.
    const QUrl project(read.at(0).url.toString(QUrl::FullyEncoded));
    QCOMPARE(project.scheme(), FtpLocation::schemeOf(FtpLocation::Protocol(protocol)));
    QCOMPARE(project.host(), QStringLiteral("h.example.org"));
    QCOMPARE(project.port(), port);
    QCOMPARE(project.userName(), QStringLiteral("me"));
    QCOMPARE(decrypt(project.password(QUrl::FullyDecoded)), QStringLiteral("pw"));
}

void TestFtpLocation::olderRecordIsPlainFtp()
{
    // As an older version wrote it: no Protocol key.
    {
        QSettings settings;
        settings.beginWriteArray(QStringLiteral("FtpList"), 1);
        settings.setArrayIndex(0);
        settings.setValue(QStringLiteral("Name"), QStringLiteral("Old"));
        settings.setValue(QStringLiteral("Host"), QStringLiteral("old.example.org"));
        settings.setValue(QStringLiteral("Port"), 2121);
        settings.setValue(QStringLiteral("User"), QStringLiteral("u"));
        settings.setValue(QStringLiteral("Password"), encrypt(QStringLiteral("p")));
        settings.setValue(QStringLiteral("Passive"), 1);
        settings.endArray();
    }
    const QList<FtpLocation> read = readFtpLocations();
    QCOMPARE(read.size(), 1);
    QCOMPARE(read.at(0).protocol(), FtpLocation::Ftp);
    // RemovePassword leaves the enciphered password out, since its text changes on every
    // encryption.
    QCOMPARE(read.at(0).url.toString(QUrl::RemovePassword), QStringLiteral("ftp://u@old.example.org:2121"));
    // Written back, the record is what the older version wrote.
    writeFtpLocations(read);
    QSettings settings;
    settings.beginReadArray(QStringLiteral("FtpList"));
    settings.setArrayIndex(0);
    QVERIFY(!settings.contains(QStringLiteral("Protocol")));
    QCOMPARE(settings.value(QStringLiteral("Port")).toInt(), 2121);
    settings.endArray();
}

void TestFtpLocation::unknownProtocolIsKept()
{
    // A later version's protocol must not turn into plain FTP, which would send the password in clear.
    {
        QSettings settings;
        settings.beginWriteArray(QStringLiteral("FtpList"), 1);
        settings.setArrayIndex(0);
        settings.setValue(QStringLiteral("Host"), QStringLiteral("h"));
        settings.setValue(QStringLiteral("Protocol"), QStringLiteral("ftps"));
        settings.endArray();
    }
    const QList<FtpLocation> read = readFtpLocations();
    // The unknown scheme "ftps" stays in the URL instead of falling back to "ftp".
    QCOMPARE(read.at(0).url.scheme(), QStringLiteral("ftps"));
    // protocolFromScheme gives an empty result for a scheme it doesn't know.
    QVERIFY(!FtpLocation::protocolFromScheme(read.at(0).url.scheme()));
    writeFtpLocations(read);
    QSettings settings;
    // Index 1 on disk is the first entry; writing it back must keep the unknown protocol text.
    QCOMPARE(settings.value(QStringLiteral("FtpList/1/Protocol")).toString(), QStringLiteral("ftps"));
}

// A GUI-less application is enough, since these tests touch only settings and URLs.
QTEST_GUILESS_MAIN(TestFtpLocation)
#include "tst_ftplocation.moc"
