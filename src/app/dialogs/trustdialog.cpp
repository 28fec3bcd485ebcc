/*
 * Builds the dialog that shows a server's certificate or SSH host key and asks whether to trust
 * it, and gives the static entry point that either runs that dialog or answers from a preset
 * queue. The constructor picks titles, texts, icon, heading colour and button label from two
 * facts: whether the identity is a certificate and whether it changed. Every string taken from the
 * peer is shown through plainLabel. ask, setNextAnswer, askedPeers and clear share two lists at
 * namespace level that every call in the process sees; clear empties both.
 */
#include "trustdialog.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QFontDatabase>
#include <QFormLayout>
#include <QLabel>
#include <QLocale>
#include <QPushButton>
#include <QQueue>
#include <QStyle>
#include <QVBoxLayout>

#include "truststore.h"

namespace {

// Answers taken from the front, one per call to ask; while any are left, no dialog is shown at
// all.
QQueue<bool> queuedAnswers;
// Each identity answered from the queue, in the order asked; a dialog that is really shown adds
// nothing here, and only clear empties it.
QList<PeerIdentity> asked;

// Texts from the server are shown as they are, never read as rich text.
QLabel* plainLabel(const QString& text, QWidget* parent)
{
    auto* label = new QLabel(parent);
    // With plain text a subject such as "<b>x</b>" appears with its angle brackets, rather than
    // being guessed to be rich text and rendered.
    label->setTextFormat(Qt::PlainText);
    label->setText(text);
    label->setWordWrap(true);
    // Selectable so that the user can copy the names and the fingerprint to compare them
    // elsewhere.
    label->setTextInteractionFlags(Qt::TextSelectableByMouse);
    return label;
}

} // namespace

TrustDialog::TrustDialog(const PeerIdentity& peer, QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("TrustDialog"));
    // Any kind other than Certificate is handled as a host key: it gets a key-type row instead of
    // subject, issuer and validity.
    const bool certificate = peer.kind == PeerIdentity::Kind::Certificate;
    // The host, a colon and the port, as the headings show the server; port 990 on host h gives
    // "h:990".
    const QString server = QStringLiteral("%1:%2").arg(peer.host).arg(peer.port);

    QString heading;
    QString explanation;
    // A changed identity gets the warning texts, the critical icon, a red heading and the
    // confirmation box; a first-seen one gets the question icon and the milder texts.
    if (peer.changed) {
        setWindowTitle(tr("Server identity changed"));
        heading = certificate ? tr("WARNING: the certificate of %1 has changed!").arg(server)
                              : tr("WARNING: the host key of %1 has changed!").arg(server);
        explanation = tr("This is not the identity you trusted for this server before. Someone may be "
                         "intercepting the connection to read your password and change what you publish. "
                         "Trust it only if the server's owner confirms the new fingerprint below.");
    } else {
        setWindowTitle(tr("Untrusted server"));
        heading = certificate ? tr("The certificate of %1 is not vouched for by any authority on this "
                                   "computer.")
                                    .arg(server)
                              : tr("The host key of %1 has not been seen before.").arg(server);
        explanation = tr("Compare the fingerprint below with the one your hosting provider gives. If they "
                         "match, trust it for this server and publish; it will not be asked again.");
    }

    auto* icon = new QLabel(this);
    // The style's own message-box icon size, so the icon matches the size of standard message
    // boxes.
    const int size = style()->pixelMetric(QStyle::PM_MessageBoxIconSize, nullptr, this);
    icon->setPixmap(
        style()
            ->standardIcon(peer.changed ? QStyle::SP_MessageBoxCritical : QStyle::SP_MessageBoxQuestion,
                           nullptr, this)
            .pixmap(size, size));
    QLabel* headingLabel = plainLabel(heading, this);
    headingLabel->setObjectName(QStringLiteral("heading"));
    QFont bold = headingLabel->font();
    bold.setBold(true);
    headingLabel->setFont(bold);
    if (peer.changed) {
        QPalette palette = headingLabel->palette();
        palette.setColor(QPalette::WindowText, QColor(0xb0, 0x00, 0x00));
        headingLabel->setPalette(palette);
    }

    auto* details = new QFormLayout;
    // A default-constructed locale follows the application's default locale; the validity dates
    // use its short format.
    const QLocale locale;
    if (certificate) {
        details->addRow(tr("Subject:"), plainLabel(peer.subject, this));
        details->addRow(tr("Issuer:"), plainLabel(peer.issuer, this));
        details->addRow(tr("Valid:"),
                        plainLabel(tr("from %1 to %2")
                                       .arg(locale.toString(peer.validFrom, QLocale::ShortFormat),
                                            locale.toString(peer.validTo, QLocale::ShortFormat)),
                                   this));
    } else {
        details->addRow(tr("Key type:"), plainLabel(peer.keyType, this));
    }
    QLabel* fingerprint = plainLabel(fingerprintText(peer.sha256), this);
    fingerprint->setObjectName(QStringLiteral("fingerprint"));
    // A fixed-width font keeps the fingerprint's characters in columns, which makes comparing it
    // with another copy easier.
    fingerprint->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    details->addRow(tr("SHA-256 fingerprint:"), fingerprint);

    auto* buttons = new QDialogButtonBox(this);
    // AcceptRole makes the box emit accepted, which is connected to accept, so exec returns
    // Accepted only through this button.
    m_trust = buttons->addButton(peer.changed ? tr("Trust the new identity") : tr("Trust and publish"),
                                 QDialogButtonBox::AcceptRole);
    m_trust->setObjectName(QStringLiteral("trustButton"));
    m_cancel = buttons->addButton(QDialogButtonBox::Cancel);
    // Cancel is the default and the trust button never becomes default on focus, so pressing Enter
    // cancels instead of trusting.
    m_trust->setAutoDefault(false);
    m_cancel->setDefault(true);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto* text = new QVBoxLayout;
    text->addWidget(headingLabel);
    text->addWidget(plainLabel(explanation, this));
    text->addLayout(details);
    if (peer.changed) {
        m_confirm = new QCheckBox(tr("The server's owner confirmed this new fingerprint"), this);
        m_confirm->setObjectName(QStringLiteral("confirmBox"));
        // The button starts disabled; toggled feeds setEnabled directly, so clearing the box
        // disables it again.
        m_trust->setEnabled(false);
        connect(m_confirm, &QCheckBox::toggled, m_trust, &QPushButton::setEnabled);
        text->addWidget(m_confirm);
    }
    auto* top = new QHBoxLayout;
    top->addWidget(icon, 0, Qt::AlignTop);
    top->addLayout(text, 1);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addWidget(buttons);
    m_cancel->setFocus();
}

bool TrustDialog::ask(QWidget* parent, const PeerIdentity& peer)
{
    // With queued answers the dialog is never built; the identity is recorded so a test can check
    // what would have been asked.
    if (!queuedAnswers.isEmpty()) {
        asked.append(peer);
        return queuedAnswers.dequeue();
    }
    TrustDialog dialog(peer, parent);
    // Cancel, Escape and closing the window all end with Rejected, so every way out other than the
    // trust button returns false.
    return dialog.exec() == QDialog::Accepted;
}

void TrustDialog::setNextAnswer(bool trust)
{
    // Answers queue at the back: two calls with true, then false, answer the next two questions in
    // that order.
    queuedAnswers.enqueue(trust);
}

QList<PeerIdentity> TrustDialog::askedPeers()
{
    // A copy: a later clear does not empty what was returned.
    return asked;
}

void TrustDialog::clear()
{
    queuedAnswers.clear();
    asked.clear();
}
