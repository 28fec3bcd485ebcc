#include <QElapsedTimer>
#include <QSettings>
#include <QTest>

#include "appinfo.h"
#include "crypt.h"
#include "ftplocation.h"
#include "passwordstore.h"

// Runs twice: inside a private keyring session (tests/publish/keyring-session.sh sets TESRA_TEST_KEYRING)
// and without any session bus, where everything must work as it did before keyrings.
class TestPasswordStore : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void keyFor_data();
    void keyFor();
    void keyringRoundTrip();
    void noKeyringFailsQuickly();
    void olderPasswordMovesOnSave();
    void projectKeepsNoKeyringPassword();
    void publishPassword_data();
    void publishPassword();

private:
    bool keyring = false;
};

void TestPasswordStore::initTestCase()
{
    setApplicationIdentity();
    keyring = qEnvironmentVariableIsSet("TESRA_TEST_KEYRING");
    PasswordStore store;
    if (keyring)
        QVERIFY2(store.available(), "the private keyring session did not offer a Secret Service");
    else
        QVERIFY(!store.available());
}

void TestPasswordStore::init()
{
    QSettings().clear();
    qunsetenv("TESRA_FTP_PASSWORD");
}

void TestPasswordStore::keyFor_data()
{
    QTest::addColumn<QString>("url");
    QTest::addColumn<QString>("key");
    QTest::newRow("ftp, default port") << "ftp://anna@Example.COM"
                                       << "anna@example.com:21";
    QTest::newRow("ftpes, same account as ftp") << "ftpes://anna@example.com"
                                                << "anna@example.com:21";
    QTest::newRow("sftp, default port") << "sftp://anna@example.com"
                                        << "anna@example.com:22";
    QTest::newRow("own port") << "sftp://anna@example.com:2222"
                              << "anna@example.com:2222";
    QTest::newRow("user with an at sign") << "ftp://anna%40mail@example.com"
                                          << "anna@mail@example.com:21";
    QTest::newRow("password not part of it") << "ftp://anna:secret@example.com"
                                             << "anna@example.com:21";
}

void TestPasswordStore::keyFor()
{
    QFETCH(QString, url);
    QFETCH(QString, key);
    QCOMPARE(PasswordStore::keyFor(QUrl(url)), key);
}

void TestPasswordStore::keyringRoundTrip()
{
    if (!keyring)
        QSKIP("needs the private keyring session");
    PasswordStore store;
    const QString key = QStringLiteral("anna@example.com:22");
    const QString password = QStringLiteral("pässwörd with spaces & \"quotes\"");
    QVERIFY2(store.write(key, password), qPrintable(store.errorString()));
    // A store of its own reads what the first one wrote: it is in the keyring, not in this object.
    PasswordStore other;
    QString read;
    QVERIFY2(other.read(key, &read), qPrintable(other.errorString()));
    QCOMPARE(read, password);
    QVERIFY(other.write(key, QStringLiteral("second")));
    QVERIFY(store.read(key, &read));
    QCOMPARE(read, QStringLiteral("second"));
    QVERIFY(!store.read(QStringLiteral("anna@example.com:21"), &read));
    QVERIFY(store.errorString().isEmpty());

    QVERIFY2(store.remove(key), qPrintable(store.errorString()));
    QVERIFY(!store.read(key, &read));
    QVERIFY(store.errorString().isEmpty());
    // Removing what is not there is no failure.
    QVERIFY(store.remove(key));
}

void TestPasswordStore::noKeyringFailsQuickly()
{
    if (keyring)
        QSKIP("runs without a session bus");
    PasswordStore store;
    store.setTimeout(5000);
    QElapsedTimer clock;
    clock.start();
    QVERIFY(!store.inUse());
    QString read;
    QVERIFY(!store.write(QStringLiteral("anna@example.com:21"), QStringLiteral("x")));
    QVERIFY(!store.errorString().isEmpty());
    QVERIFY(!store.read(QStringLiteral("anna@example.com:21"), &read));
    QVERIFY(!store.errorString().isEmpty());
    QVERIFY2(clock.elapsed() < 5000, qPrintable(QString::number(clock.elapsed())));
}

void TestPasswordStore::olderPasswordMovesOnSave()
{
    // A record as older versions wrote it: the password enciphered in the settings.
    FtpLocation location;
    location.name = QStringLiteral("site");
    location.url = QUrl(QStringLiteral("sftp://anna@example.com"));
    location.url.setPassword(encrypt(QStringLiteral("old pw")), QUrl::DecodedMode);
    {
        QSettings settings;
        writeFtpLocations(settings, {location});
    }
    QList<FtpLocation> read = readFtpLocations();
    QCOMPARE(read.size(), 1);
    QCOMPARE(decrypt(read.first().url.password(QUrl::FullyDecoded)), QStringLiteral("old pw"));

    // The first save moves it into the keyring where there is one, and the settings keep none.
    writeFtpLocations(read);
    QSettings settings;
    settings.beginReadArray(QStringLiteral("FtpList"));
    settings.setArrayIndex(0);
    // Older versions expect the key; where the keyring took the password it is empty.
    QCOMPARE(settings.value(QStringLiteral("Password")).toString().isEmpty(), keyring);
    settings.endArray();
    read = readFtpLocations();
    QCOMPARE(read.size(), 1);
    QCOMPARE(decrypt(read.first().url.password(QUrl::FullyDecoded)), QStringLiteral("old pw"));
    if (keyring)
        QVERIFY(PasswordStore().remove(PasswordStore::keyFor(location.url)));
}

void TestPasswordStore::projectKeepsNoKeyringPassword()
{
    FtpLocation location;
    location.url = QUrl(QStringLiteral("ftpes://anna@example.com:2121/"));
    location.url.setPassword(encrypt(QStringLiteral("pw")), QUrl::DecodedMode);
    PasswordStore store;
    const QString key = PasswordStore::keyFor(location.url);
    // Not (yet) in the keyring: the project must keep it, or publishing would have no password at all.
    QCOMPARE(decrypt(projectServerAddress(location, store).password(QUrl::FullyDecoded)),
             QStringLiteral("pw"));
    if (!keyring)
        return;
    QVERIFY(store.write(key, QStringLiteral("other")));
    QCOMPARE(decrypt(projectServerAddress(location, store).password(QUrl::FullyDecoded)),
             QStringLiteral("pw"));
    QVERIFY(store.write(key, QStringLiteral("pw")));
    const QUrl address = projectServerAddress(location, store);
    QVERIFY(address.password().isEmpty());
    QCOMPARE(address.userName(), QStringLiteral("anna"));
    QCOMPARE(address.port(), 2121);
    // Turned off, the project holds the password as before.
    PasswordStore::setEnabled(false);
    QCOMPARE(decrypt(projectServerAddress(location, store).password(QUrl::FullyDecoded)),
             QStringLiteral("pw"));
    PasswordStore::setEnabled(true);
    QVERIFY(store.remove(key));
}

void TestPasswordStore::publishPassword_data()
{
    QTest::addColumn<QString>("inKeyring");
    QTest::addColumn<bool>("keyringOn");
    QTest::addColumn<QString>("environment");
    QTest::addColumn<QString>("inProject");
    QTest::addColumn<QString>("withKeyring");
    QTest::addColumn<QString>("withoutKeyring");
    QTest::newRow("keyring first") << "from keyring" << true << "from env"
                                   << "from project"
                                   << "from keyring"
                                   << "from env";
    QTest::newRow("keyring turned off") << "from keyring" << false << "from env"
                                        << "from project"
                                        << "from env"
                                        << "from env";
    QTest::newRow("environment before project") << "" << true << "from env"
                                                << "from project"
                                                << "from env"
                                                << "from env";
    QTest::newRow("empty environment value ignored") << "" << true << ""
                                                     << "from project"
                                                     << "from project"
                                                     << "from project";
    QTest::newRow("project last") << "" << true << QString() << "from project"
                                  << "from project"
                                  << "from project";
    QTest::newRow("none anywhere") << "" << true << QString() << ""
                                   << ""
                                   << "";
}

void TestPasswordStore::publishPassword()
{
    QFETCH(QString, inKeyring);
    QFETCH(bool, keyringOn);
    QFETCH(QString, environment);
    QFETCH(QString, inProject);
    QFETCH(QString, withKeyring);
    QFETCH(QString, withoutKeyring);
    QUrl url(QStringLiteral("sftp://anna@example.com/"));
    if (!inProject.isEmpty())
        url.setPassword(encrypt(inProject), QUrl::DecodedMode);
    PasswordStore store;
    const QString key = PasswordStore::keyFor(url);
    if (keyring) {
        QVERIFY(store.remove(key));
        if (!inKeyring.isEmpty())
            QVERIFY(store.write(key, inKeyring));
    }
    PasswordStore::setEnabled(keyringOn);
    if (!environment.isNull())
        qputenv("TESRA_FTP_PASSWORD", environment.toUtf8());
    QCOMPARE(findPublishPassword(url, store), keyring ? withKeyring : withoutKeyring);
    if (keyring)
        QVERIFY(store.remove(key));
}

QTEST_GUILESS_MAIN(TestPasswordStore)
#include "tst_passwordstore.moc"
