/*
 * Shows TrustDialog for a built certificate identity, once as first use and once as changed. It
 * checks the title, the fingerprint label, the default button and the confirm box that gates
 * trusting a changed identity. Each run saves a screenshot to the artifacts folder, presses Return
 * to show that Cancel answers it, then clicks Trust to accept. A second test puts markup in the
 * subject and requires the label showing it to use plain text.
 */
#include <QCheckBox>
#include <QCryptographicHash>
#include <QDir>
#include <QLabel>
#include <QPushButton>
#include <QTest>

#include "trustdialog.h"
#include "truststore.h"

// The question about a server identity nothing vouches for, and the warning about a changed one.
class TestTrustDialog : public QObject
{
    Q_OBJECT

private slots:
    void firstUseAndChanged_data();
    void firstUseAndChanged();
    void serverTextsStayPlain();
};

namespace {

// Every field except changed is fixed, so the two rows differ only in that flag.
PeerIdentity certificatePeer(bool changed)
{
    PeerIdentity peer;
    peer.kind = PeerIdentity::Kind::Certificate;
    peer.host = QStringLiteral("ftp.example.org");
    peer.port = 21;
    peer.subject = QStringLiteral("CN=ftp.example.org");
    peer.issuer = QStringLiteral("CN=ftp.example.org");
    peer.validFrom = QDateTime(QDate(2026, 1, 1), QTime(0, 0), Qt::UTC);
    peer.validTo = QDateTime(QDate(2027, 1, 1), QTime(0, 0), Qt::UTC);
    peer.sha256 = QCryptographicHash::hash("cert", QCryptographicHash::Sha256);
    peer.changed = changed;
    return peer;
}

} // namespace

void TestTrustDialog::firstUseAndChanged_data()
{
    QTest::addColumn<bool>("changed");
    QTest::addColumn<QString>("title");
    QTest::newRow("first use: a question") << false << "Untrusted server";
    QTest::newRow("changed: a warning") << true << "Server identity changed";
}

void TestTrustDialog::firstUseAndChanged()
{
    QFETCH(bool, changed);
    QFETCH(QString, title);
    const PeerIdentity peer = certificatePeer(changed);
    TrustDialog dialog(peer);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    QCOMPARE(dialog.windowTitle(), title);
    // The label found by its object name must show the same text that fingerprintText makes from
    // the hash.
    QCOMPARE(dialog.findChild<QLabel*>(QStringLiteral("fingerprint"))->text(), fingerprintText(peer.sha256));
    // Enter never trusts: Cancel is the default.
    QVERIFY(dialog.cancelButton()->isDefault());
    QVERIFY(!dialog.trustButton()->isDefault());
    // A confirm box exists only for a changed identity, and while it is unticked Trust stays
    // disabled.
    QCOMPARE(bool(dialog.confirmBox()), changed);
    QCOMPARE(dialog.trustButton()->isEnabled(), !changed);
    QVERIFY(QDir().mkpath(QStringLiteral(TESRA_ARTIFACTS)));
    QVERIFY(dialog.grab().save(
        QStringLiteral(TESRA_ARTIFACTS "/trustdialog-%1.png").arg(changed ? "changed" : "new")));
    // Return closes the dialog as rejected; each later step shows it again before clicking.
    QTest::keyClick(&dialog, Qt::Key_Return);
    QCOMPARE(dialog.result(), int(QDialog::Rejected));
    if (changed) {
        dialog.show();
        // Ticking the confirm box is what enables Trust for a changed identity.
        QTest::mouseClick(dialog.confirmBox(), Qt::LeftButton, {},
                          QPoint(5, dialog.confirmBox()->height() / 2));
        QVERIFY(dialog.trustButton()->isEnabled());
    }
    dialog.show();
    QTest::mouseClick(dialog.trustButton(), Qt::LeftButton);
    QCOMPARE(dialog.result(), int(QDialog::Accepted));
}

void TestTrustDialog::serverTextsStayPlain()
{
    PeerIdentity peer = certificatePeer(false);
    // Tags in the subject must be shown as literal characters, not rendered.
    peer.subject = QStringLiteral("CN=<img src=x><b>bold</b>");
    TrustDialog dialog(peer);
    bool found = false;
    for (QLabel* label : dialog.findChildren<QLabel*>()) {
        if (label->text() == peer.subject) {
            found = true;
            // Only labels showing exactly the subject are checked; found makes sure at least one
            // did.
            QCOMPARE(label->textFormat(), Qt::PlainText);
        }
    }
    QVERIFY(found);
}

QTEST_MAIN(TestTrustDialog)
#include "tst_trustdialog.moc"
