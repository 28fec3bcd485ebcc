/*
 * Drives the FTP location manager dialog the way a user would, through child widgets found by
 * object name. Before each test, init hands a new dialog two stored locations. The test then edits
 * fields with real key and mouse events and checks what is written back into the shared list. A
 * row is committed when another row is chosen, when a new row is added, or when the dialog is
 * accepted or closed. MessageBox is cleared around every test and given canned answers, so the
 * connection tests against a local FtpTestServer can read the shown text instead of blocking on a
 * box.
 */
#include <QCheckBox>
#include <QComboBox>
#include <QCryptographicHash>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSslCertificate>
#include <QTest>

#include "appinfo.h"
#include "crypt.h"
#include "ftpmanager.h"
#include "ftptestserver.h"
#include "messagebox.h"
#include "passwordstore.h"
#include "translator.h"
#include "truststore.h"

namespace {

// Builds a location the way it is stored. The password enters the URL already passed through
// encrypt, and only when a user is given, so a location without a user has no password either.
// Passive mode is set in every case.
FtpLocation location(const QString& name, const QString& host, int port, const QString& user,
                     const QString& password)
{
    FtpLocation l;
    l.name = name;
    l.url.setScheme(QStringLiteral("ftp"));
    l.url.setHost(host);
    l.url.setPort(port);
    if (!user.isEmpty()) {
        l.url.setUserName(user, QUrl::DecodedMode);
        // DecodedMode stores the encrypted text as it is, without URL percent-decoding.
        l.url.setPassword(encrypt(password), QUrl::DecodedMode);
    }
    l.passive = true;
    return l;
}

} // namespace

class TestFtpManager : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void showsStoredLocations();
    void editRules_data();
    void editRules();
    void passwordNeverShown();
    void firstEditReplacesStandIn_data();
    void firstEditReplacesStandIn();
    void newRowWithoutHostDropped_data();
    void newRowWithoutHostDropped();
    void newRowWithHostStored();
    void deleteLocation();
    void emptyListDisablesFields();
    void languageChange();
    void connectionTest_data();
    void connectionTest();
    void protocolChoice_data();
    void protocolChoice();
    void connectionTestOverFtpsUsesTrust();
    void keyringChoiceKept();

private:
    // Widgets are looked up by object name, so these names must match the dialog's form.
    QLineEdit* field(const char* name) const { return dlg->findChild<QLineEdit*>(QLatin1String(name)); }
    QPushButton* button(const char* name) const { return dlg->findChild<QPushButton*>(QLatin1String(name)); }
    QListWidget* list() const { return dlg->findChild<QListWidget*>(QStringLiteral("ftpListWidget")); }
    // Types into a field as the user would: replaces its text and marks it modified.
    void type(const char* name, const QString& text)
    {
        QLineEdit* edit = field(name);
        edit->selectAll();
        if (text.isEmpty())
            QTest::keyClick(edit, Qt::Key_Delete);
        else
            QTest::keyClicks(edit, text);
    }
    // Changing the current row makes the dialog commit the row it leaves.
    void selectRow(int row) { list()->setCurrentRow(row); }

    // The list the dialog edits in place through the pointer passed to setLocations; the tests
    // read results from here.
    QList<FtpLocation> locations;
    FtpManager* dlg = nullptr;
};

void TestFtpManager::init()
{
    // Drops answers and texts left over from the previous test.
    MessageBox::clear();
    locations = {
        location(QStringLiteral("Home"), QStringLiteral("ftp.example.org"), 2121, QStringLiteral("anna"),
                 QStringLiteral("s3cret")),
        location(QStringLiteral("Public"), QStringLiteral("files.example.net"), 21, QString(), QString())};
    // cleanup deletes the dialog, so each test gets a new one; showing it makes the visibility and
    // focus checks meaningful.
    dlg = new FtpManager;
    dlg->setLocations(&locations);
    dlg->show();
}

void TestFtpManager::cleanup()
{
    delete dlg;
    MessageBox::clear();
}

void TestFtpManager::showsStoredLocations()
{
    QCOMPARE(list()->count(), 2);
    QCOMPARE(list()->item(1)->text(), QStringLiteral("Public"));
    // The first row is selected when the dialog is shown.
    QCOMPARE(list()->currentRow(), 0);
    QCOMPARE(field("edLocationName")->text(), QStringLiteral("Home"));
    QCOMPARE(field("edFtp")->text(), QStringLiteral("ftp.example.org"));
    QCOMPARE(field("edPort")->text(), QStringLiteral("2121"));
    QCOMPARE(field("edUser")->text(), QStringLiteral("anna"));
    QCheckBox* passive = dlg->findChild<QCheckBox*>(QStringLiteral("cbPassive"));
    QVERIFY(passive->isChecked());
    // Passive mode is shown as checked but cannot be changed.
    QVERIFY(!passive->isEnabled());
    QCOMPARE(field("edPassw")->echoMode(), QLineEdit::Password);
    QCOMPARE(dlg->windowTitle(), QStringLiteral("FTP Location Manager"));
    // Saves a screenshot of the dialog to the artifacts folder.
    QVERIFY(QDir().mkpath(QStringLiteral(TESRA_ARTIFACTS)));
    QVERIFY(dlg->grab().save(QStringLiteral(TESRA_ARTIFACTS "/ftpmanager.png")));
}

void TestFtpManager::editRules_data()
{
    QTest::addColumn<QString>("fieldName");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("host");
    QTest::addColumn<int>("port");
    QTest::addColumn<QString>("user");

    QTest::newRow("name") << "edLocationName"
                          << " Office "
                          << " Office "
                          << "ftp.example.org" << 2121 << "anna";
    QTest::newRow("blank name ignored") << "edLocationName"
                                        << "   "
                                        << "Home"
                                        << "ftp.example.org" << 2121 << "anna";
    QTest::newRow("host with prefix in capitals") << "edFtp"
                                                  << "  FTP://upload.example.com "
                                                  << "Home"
                                                  << "upload.example.com" << 2121 << "anna";
    QTest::newRow("port") << "edPort"
                          << "990"
                          << "Home"
                          << "ftp.example.org" << 990 << "anna";
    QTest::newRow("port not a number") << "edPort"
                                       << "abc"
                                       << "Home"
                                       << "ftp.example.org" << 21 << "anna";
    QTest::newRow("port out of range") << "edPort"
                                       << "70000"
                                       << "Home"
                                       << "ftp.example.org" << 21 << "anna";
    QTest::newRow("user") << "edUser"
                          << "bob smith"
                          << "Home"
                          << "ftp.example.org" << 2121 << "bob smith";
}

void TestFtpManager::editRules()
{
    QFETCH(QString, fieldName);
    QFETCH(QString, typed);
    QFETCH(QString, name);
    QFETCH(QString, host);
    QFETCH(int, port);
    QFETCH(QString, user);

    // Read before the edit, so every row can check that editing another field leaves the password
    // alone.
    const QString password = locations.at(0).url.password(QUrl::FullyDecoded);
    type(fieldName.toLatin1().constData(), typed);
    selectRow(1); // moving away commits the row

    const FtpLocation& stored = locations.at(0);
    QCOMPARE(stored.name, name);
    QCOMPARE(stored.url.host(), host);
    // port(21) reads an unset port as 21, so an invalid port typed earlier shows up as 21 here.
    QCOMPARE(stored.url.port(21), port);
    QCOMPARE(stored.url.userName(QUrl::FullyDecoded), user);
    QVERIFY(stored.passive);
    QCOMPARE(stored.url.password(QUrl::FullyDecoded), password);
    QCOMPARE(list()->item(0)->text(), name);
    // The other location must be untouched by the edit.
    QCOMPARE(locations.at(1).name, QStringLiteral("Public"));
}

void TestFtpManager::passwordNeverShown()
{
    const QString stored = locations.at(0).url.password(QUrl::FullyDecoded);
    // The field always shows twelve spaces, on first show and after switching rows, so it reveals
    // neither the password's text nor its length.
    QCOMPARE(field("edPassw")->text(), QString(12, QLatin1Char(' ')));
    selectRow(1);
    QCOMPARE(field("edPassw")->text(), QString(12, QLatin1Char(' ')));
    selectRow(0);
    dlg->accept();
    // The twelve spaces are never taken as a password.
    QCOMPARE(locations.at(0).url.password(QUrl::FullyDecoded), stored);

    // Showing the dialog again reloads its rows from the list.
    dlg->show();
    // The new password contains "+", "/" and "=", which have meaning in URLs and Base64, so the
    // round trip through encrypt and the URL is tested with them.
    type("edPassw", QStringLiteral("n3w+pa/ss="));
    QVERIFY(!field("edPassw")->text().contains(QStringLiteral("s3cret")));
    dlg->accept();
    // What is stored is encrypted; decrypting it gives back exactly the typed text.
    QCOMPARE(decrypt(locations.at(0).url.password(QUrl::FullyDecoded)), QStringLiteral("n3w+pa/ss="));
    // The plain password must not appear anywhere in the stored URL's text.
    QVERIFY(!locations.at(0).url.toString().contains(QStringLiteral("n3w")));
}

void TestFtpManager::firstEditReplacesStandIn_data()
{
    QTest::addColumn<QString>("how");
    QTest::addColumn<QString>("keys");
    QTest::addColumn<QString>("password"); // empty: the stored one stays
    QTest::newRow("click at the end and type") << "click end"
                                               << "pa ss"
                                               << "pa ss";
    QTest::newRow("click in the middle and type") << "click middle"
                                                  << "secret"
                                                  << "secret";
    QTest::newRow("tab in and type") << "tab"
                                     << "secret"
                                     << "secret";
    QTest::newRow("backspace only") << "click end"
                                    << "\b"
                                    << "";
    QTest::newRow("backspace, then type") << "click end"
                                          << "\bnew"
                                          << "new";
}

// Clicking into the field and typing gives the typed password, not spaces plus it.
void TestFtpManager::firstEditReplacesStandIn()
{
    QFETCH(QString, how);
    QFETCH(QString, keys);
    QFETCH(QString, password);
    const QString stored = locations.at(0).url.password(QUrl::FullyDecoded);
    QLineEdit* edit = field("edPassw");
    // Focus follows clicks and Tab only in an active window, so the test waits for activation
    // first.
    dlg->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(dlg));
    // Tab from the user field must reach the password field, which depends on the form's tab
    // order.
    if (how == QLatin1String("tab")) {
        field("edUser")->setFocus();
        QTest::keyClick(field("edUser"), Qt::Key_Tab);
    } else {
        // 4 pixels from the right edge puts the caret after the spaces; a quarter of the width
        // puts it among them.
        const int x = how == QLatin1String("click end") ? edit->width() - 4 : edit->width() / 4;
        QTest::mouseClick(edit, Qt::LeftButton, Qt::NoModifier, QPoint(x, edit->height() / 2));
    }
    QVERIFY(edit->hasFocus());
    // Keys are sent one at a time, with "\b" sent as a Backspace key press.
    for (const QChar c : keys) {
        if (c == QLatin1Char('\b'))
            QTest::keyClick(edit, Qt::Key_Backspace);
        else
            QTest::keyClicks(edit, QString(c));
    }
    // accept commits the row being edited.
    dlg->accept();
    if (password.isEmpty())
        QCOMPARE(locations.at(0).url.password(QUrl::FullyDecoded), stored);
    else
        QCOMPARE(decrypt(locations.at(0).url.password(QUrl::FullyDecoded)), password);
}

void TestFtpManager::newRowWithoutHostDropped_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("closeDialog");
    QTest::newRow("named, closed") << "Backup" << true;
    QTest::newRow("untouched, closed") << QString() << true;
    QTest::newRow("named, other row chosen") << "Backup" << false;
}

void TestFtpManager::newRowWithoutHostDropped()
{
    QFETCH(QString, name);
    QFETCH(bool, closeDialog);

    // A snapshot: the list must be unchanged however the new row is left.
    const QList<FtpLocation> before = locations;
    QTest::mouseClick(button("btnNewFtp"), Qt::LeftButton);
    // The new row is added and selected with a default name and port 21; the locations list is not
    // touched yet.
    QCOMPARE(list()->count(), 3);
    QCOMPARE(list()->currentRow(), 2);
    QCOMPARE(field("edLocationName")->text(), QStringLiteral("New location"));
    QCOMPARE(field("edPort")->text(), QStringLiteral("21"));
    if (!name.isEmpty())
        type("edLocationName", name);
    if (closeDialog)
        QTest::mouseClick(button("btnClose"), Qt::LeftButton);
    else
        selectRow(0);
    // A row without a host is not stored, whether or not it was named. When another row is chosen,
    // the row also leaves the list widget.
    QCOMPARE(locations, before);
    if (!closeDialog) {
        QCOMPARE(list()->count(), 2);
        QCOMPARE(field("edLocationName")->text(), QStringLiteral("Home"));
    } else {
        QVERIFY(!dlg->isVisible());
    }
}

void TestFtpManager::newRowWithHostStored()
{
    QTest::mouseClick(button("btnNewFtp"), Qt::LeftButton);
    type("edFtp", QStringLiteral("ftp://new.example.org"));
    type("edUser", QStringLiteral("carl"));
    type("edPassw", QStringLiteral("pw"));
    // Adding another row commits the filled one as the third location and opens a fresh row, which
    // shows the same default name.
    QTest::mouseClick(button("btnNewFtp"), Qt::LeftButton); // committing moves to another new row
    QCOMPARE(locations.size(), 3);
    QCOMPARE(list()->item(2)->text(), QStringLiteral("New location"));
    QTest::mouseClick(button("btnClose"), Qt::LeftButton);
    // Closing drops the second new row, since it has no host.
    QCOMPARE(locations.size(), 3); // the second new row had no host

    const FtpLocation& added = locations.at(2);
    QCOMPARE(added.name, QStringLiteral("New location"));
    QCOMPARE(added.url.scheme(), QStringLiteral("ftp"));
    QCOMPARE(added.url.host(), QStringLiteral("new.example.org"));
    QCOMPARE(added.url.port(21), 21);
    QCOMPARE(added.url.userName(QUrl::FullyDecoded), QStringLiteral("carl"));
    QCOMPARE(decrypt(added.url.password(QUrl::FullyDecoded)), QStringLiteral("pw"));
    // A new row defaults to the "ftp" scheme, port 21 and passive mode.
    QVERIFY(added.passive);

    // Shown again, the dialog lists what was stored.
    dlg->show();
    // After the dialog is shown again, it lists the three stored rows.
    QCOMPARE(list()->count(), 3);
}

void TestFtpManager::deleteLocation()
{
    // Deletes the current row, the first one; the remaining row becomes current at index 0.
    QTest::mouseClick(button("btnDeleteFtp"), Qt::LeftButton);
    QCOMPARE(locations.size(), 1);
    QCOMPARE(locations.at(0).name, QStringLiteral("Public"));
    QCOMPARE(list()->count(), 1);
    QCOMPARE(dlg->editIndex(), 0);
    QCOMPARE(field("edLocationName")->text(), QStringLiteral("Public"));

    QTest::mouseClick(button("btnDeleteFtp"), Qt::LeftButton);
    QVERIFY(locations.isEmpty());
    // Deleting the last row leaves no current row (index -1) and empties the fields.
    QCOMPARE(dlg->editIndex(), -1);
    QVERIFY(field("edLocationName")->text().isEmpty());
}

void TestFtpManager::emptyListDisablesFields()
{
    // The dialog is hidden and shown again so that it reloads from the now empty list.
    locations.clear();
    dlg->hide();
    dlg->show();
    QCOMPARE(list()->count(), 0);
    QCOMPARE(dlg->editIndex(), -1);
    // With no row, the fields are disabled; adding a row enables them.
    QVERIFY(!field("edFtp")->isEnabled());
    QTest::mouseClick(button("btnNewFtp"), Qt::LeftButton);
    QVERIFY(field("edFtp")->isEnabled());
}

void TestFtpManager::languageChange()
{
    // Loads the German translation from the source tree. Installing it sends a language change
    // event, and QTRY_COMPARE keeps the event loop running until the dialog has retranslated its
    // title.
    Translator german;
    QVERIFY(german.load(QStringLiteral(TESRA_SOURCE_BUNDLE "/language/german.ts")));
    QVERIFY(QCoreApplication::installTranslator(&german));
    QTRY_COMPARE(dlg->windowTitle(), QStringLiteral("FTP-Zugänge verwalten"));
    QCOMPARE(button("btnNewFtp")->text(), QStringLiteral("Neuer Zugang"));
    // Removing the translator must bring the English texts back.
    QVERIFY(QCoreApplication::removeTranslator(&german));
    QTRY_COMPARE(dlg->windowTitle(), QStringLiteral("FTP Location Manager"));
}

void TestFtpManager::connectionTest_data()
{
    QTest::addColumn<QString>("password");
    QTest::addColumn<bool>("incompleteRow");
    QTest::addColumn<QString>("expected");
    // With the right password the text reads "Connection ok". With a wrong one it is a fixed line
    // and a newline, followed by the client's own error. A new row without a user logs in as
    // "anonymous".
    QTest::newRow("right password") << FtpTestServer::password() << false << "Connection ok";
    QTest::newRow("wrong password") << "wrong" << false << "Unable to connect to the FTP server\n";
    QTest::newRow("new row, anonymous") << QString() << true << "Connection ok";
}

void TestFtpManager::connectionTest()
{
    QFETCH(QString, password);
    QFETCH(bool, incompleteRow);
    QFETCH(QString, expected);

    // Each data row starts its own local FTP server.
    FtpTestServer server;
    QVERIFY2(server.start(), qPrintable(server.errorString()));

    if (incompleteRow) {
        // A new row is tested as it stands; with a host it is stored by the test.
        QTest::mouseClick(button("btnNewFtp"), Qt::LeftButton);
        type("edFtp", QStringLiteral("127.0.0.1"));
        type("edPort", QString::number(server.port()));
    } else {
        type("edFtp", QStringLiteral("127.0.0.1"));
        type("edPort", QString::number(server.port()));
        type("edUser", FtpTestServer::user());
        type("edPassw", password);
    }
    // The answer is set in advance, so the result box returns at once and its text is recorded.
    MessageBox::setNextAnswer(QMessageBox::Ok);
    // Marks the server log, so only the commands sent by this test are counted.
    const int mark = server.logMark();
    QTest::mouseClick(button("btnTestFtp"), Qt::LeftButton);
    // The test runs in the background: right after the click it is still running, and the button
    // stays disabled until the result box is shown.
    QVERIFY(dlg->testRunning());
    QVERIFY(!button("btnTestFtp")->isEnabled());
    // Waits up to 15 seconds for the result box.
    QTRY_COMPARE_WITH_TIMEOUT(MessageBox::answeredTexts().size(), 1, 15000);
    const QString text = MessageBox::answeredTexts().first();
    QVERIFY2(text.startsWith(expected), qPrintable(text));
    if (expected.endsWith(QLatin1Char('\n')))
        QVERIFY(text.size() > expected.size()); // the client's own error text follows
    QVERIFY(!dlg->testRunning());
    QVERIFY(button("btnTestFtp")->isEnabled());

    // Exactly one USER command was sent, naming the configured user, or "anonymous" for the row
    // without one.
    const QStringList commands = server.commandsSince(mark, {QStringLiteral("USER")});
    QCOMPARE(commands.size(), 1);
    QVERIFY2(commands.first().contains(incompleteRow ? QStringLiteral("anonymous") : FtpTestServer::user()),
             qPrintable(commands.first()));
    // The tested new row had a host, so it was stored as the third location with the typed port.
    if (incompleteRow) {
        QCOMPARE(list()->count(), 3);
        QCOMPARE(locations.size(), 3);
        QCOMPARE(locations.at(2).url.port(), int(server.port()));
    }
}

void TestFtpManager::protocolChoice_data()
{
    QTest::addColumn<int>("row");
    QTest::addColumn<QList<int>>("choices"); // combo indexes, in the order chosen
    QTest::addColumn<QString>("scheme");
    QTest::addColumn<int>("port");
    // Combo indexes are 0 FTP, 1 FTPS (scheme "ftpes") and 2 SFTP. A row on a default port follows
    // the protocol's default (21 or 22), while a row with its own port (2121) keeps it.
    QTest::newRow("default port follows: FTPS") << 1 << QList<int>{1} << "ftpes" << 21;
    QTest::newRow("default port follows: SFTP") << 1 << QList<int>{2} << "sftp" << 22;
    QTest::newRow("and back to FTP") << 1 << QList<int>{2, 0} << "ftp" << 21;
    QTest::newRow("own port stays") << 0 << QList<int>{2} << "sftp" << 2121;
}

void TestFtpManager::protocolChoice()
{
    QFETCH(int, row);
    QFETCH(QList<int>, choices);
    QFETCH(QString, scheme);
    QFETCH(int, port);
    selectRow(row);
    auto* combo = dlg->findChild<QComboBox*>(QStringLiteral("cbProtocol"));
    QVERIFY(combo);
    // Both fixture rows start out as FTP.
    QCOMPARE(combo->currentIndex(), 0);
    // setCurrentIndex emits the same change signals as a user's choice would.
    for (int choice : choices)
        combo->setCurrentIndex(choice);
    QCOMPARE(field("edPort")->text(), QString::number(port));
    QCOMPARE(dlg->findChild<QLabel*>(QStringLiteral("lblFtpPrefix"))->text(), scheme + QStringLiteral("://"));
    // The connection test speaks FTP and FTPS only.
    QCOMPARE(button("btnTestFtp")->isEnabled(), scheme != QLatin1String("sftp"));
    dlg->accept();
    const FtpLocation& stored = locations.at(row);
    QCOMPARE(stored.url.scheme(), scheme);
    QCOMPARE(stored.url.port(), port);
    // Shown again as stored.
    dlg->show();
    selectRow(row);
    // After a reload, the combo shows the stored protocol.
    QCOMPARE(combo->currentIndex(), choices.last());
    QCOMPARE(field("edPort")->text(), QString::number(port));
}

void TestFtpManager::keyringChoiceKept()
{
    // PasswordStore's setting needs the application identity that QSettings uses.
    setApplicationIdentity();
    // Enabled before the dialog is created, so the checkbox starts out checked from the setting.
    PasswordStore::setEnabled(true);
    delete dlg;
    dlg = new FtpManager;
    auto* box = dlg->findChild<QCheckBox*>(QStringLiteral("cbKeyring"));
    QVERIFY(box);
    QVERIFY(box->isChecked());
    // The settings, not the dialog, are what the next save of the locations goes by.
    box->click();
    // The click changes the setting at once, without accept.
    QVERIFY(!PasswordStore::enabled());
    delete dlg;
    // A new dialog reads the setting back as unchecked. Clicking again enables it again, which
    // leaves the setting as it was at the start of the test.
    dlg = new FtpManager;
    QVERIFY(!dlg->findChild<QCheckBox*>(QStringLiteral("cbKeyring"))->isChecked());
    dlg->findChild<QCheckBox*>(QStringLiteral("cbKeyring"))->click();
    QVERIFY(PasswordStore::enabled());
}

void TestFtpManager::connectionTestOverFtpsUsesTrust()
{
    // The default TrustStore and the dialog both use the application settings, which need the
    // identity set here.
    setApplicationIdentity();
    FtpTestServer server;
    // The server offers explicit TLS with a certificate read from a file, whose SHA-256 digest is
    // what gets trusted.
    QVERIFY2(server.start(FtpTestServer::ExplicitTls), qPrintable(server.errorString()));
    const QList<QSslCertificate> certificate = QSslCertificate::fromPath(server.certificatePath());
    QCOMPARE(certificate.size(), 1);
    // The Ftpes enum value doubles as the combo index.
    dlg->findChild<QComboBox*>(QStringLiteral("cbProtocol"))->setCurrentIndex(FtpLocation::Ftpes);
    type("edFtp", QStringLiteral("127.0.0.1"));
    type("edPort", QString::number(server.port()));
    type("edUser", FtpTestServer::user());
    type("edPassw", FtpTestServer::password());
    TrustStore trust;
    // On the first pass nothing is trusted and the test must fail to connect. On the second pass
    // the certificate's digest is trusted for this host and port, and the same test must succeed.
    for (bool trusted : {false, true}) {
        if (trusted)
            trust.trust(PeerIdentity::Kind::Certificate, QStringLiteral("127.0.0.1"), server.port(),
                        certificate.first().digest(QCryptographicHash::Sha256));
        MessageBox::clear();
        MessageBox::setNextAnswer(QMessageBox::Ok);
        const int mark = server.logMark();
        QTest::mouseClick(button("btnTestFtp"), Qt::LeftButton);
        QTRY_COMPARE_WITH_TIMEOUT(MessageBox::answeredTexts().size(), 1, 15000);
        const QString text = MessageBox::answeredTexts().first();
        QVERIFY2(
            text.startsWith(trusted ? QStringLiteral("Connection ok") : QStringLiteral("Unable to connect")),
            qPrintable(text));
        // Both passes sent exactly one AUTH command, "AUTH TLS", so both attempts asked for TLS.
        QCOMPARE(server.commandsSince(mark, {QStringLiteral("AUTH")}),
                 QStringList{QStringLiteral("AUTH TLS")});
    }
    // The entry is forgotten so that the trusted certificate does not stay in the settings for
    // later tests.
    trust.forget(PeerIdentity::Kind::Certificate, QStringLiteral("127.0.0.1"), server.port());
}

// QTEST_MAIN creates the application object that the widgets need.
QTEST_MAIN(TestFtpManager)
#include "tst_ftpmanager.moc"
