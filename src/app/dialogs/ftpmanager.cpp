/*
 * Edits a list of FTP locations owned by the caller, through one edit buffer for the selected row.
 * Switching rows, closing and testing call updateLocation, which takes only the fields the user
 * modified into the buffer and then writes the buffer into the list, or appends it for a new row
 * once it has a name and a host. m_index names the row the fields belong to and must be -1
 * whenever rows are rebuilt or removed, so that signals fired by the list widget write nothing
 * into the wrong row. A connection test runs one FtpClient at a time, held in m_ftp until ftpDone.
 */
#include "ftpmanager.h"

#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSignalBlocker>
#include <QVBoxLayout>

#include "crypt.h"
#include "ftpclient.h"
#include "messagebox.h"
#include "passwordstore.h"
#include "truststore.h"

namespace {

// Shown in the password field instead of the password, which is never put on screen.
const QString passwordMask(12, QLatin1Char(' '));

template <typename T> T* named(T* widget, const char* name)
{
    // Object names let tests and style sheets find each widget.
    widget->setObjectName(QLatin1String(name));
    return widget;
}

} // namespace

FtpManager::FtpManager(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("FtpManager"));

    ftpListWidget = named(new QListWidget(this), "ftpListWidget");
    gbLocation = named(new QGroupBox(this), "gbLocation");
    lblLocationName = named(new QLabel(gbLocation), "lblLocationName");
    edLocationName = named(new QLineEdit(gbLocation), "edLocationName");
    lblFtp = named(new QLabel(gbLocation), "lblFtp");
    lblProtocol = named(new QLabel(gbLocation), "lblProtocol");
    cbProtocol = named(new QComboBox(gbLocation), "cbProtocol");
    // In the order of FtpLocation::Protocol; the protocols' names stay, what they say is translated.
    cbProtocol->addItems({QStringLiteral("FTP"), QStringLiteral("FTPS"), QStringLiteral("SFTP")});
    lblFtpPrefix = named(new QLabel(QStringLiteral("ftp://"), gbLocation), "lblFtpPrefix");
    edFtp = named(new QLineEdit(gbLocation), "edFtp");
    lblPort = named(new QLabel(gbLocation), "lblPort");
    edPort = named(new QLineEdit(QStringLiteral("21"), gbLocation), "edPort");
    cbPassive = named(new QCheckBox(gbLocation), "cbPassive");
    // Always checked and disabled: updateLocation also forces passive on for every location it
    // stores.
    cbPassive->setChecked(true);
    cbPassive->setEnabled(false);
    lblUser = named(new QLabel(gbLocation), "lblUser");
    edUser = named(new QLineEdit(gbLocation), "edUser");
    lblPassw = named(new QLabel(gbLocation), "lblPassw");
    edPassw = named(new QLineEdit(gbLocation), "edPassw");
    edPassw->setEchoMode(QLineEdit::Password);
    edPassw->installEventFilter(this);
    lblLocationName->setBuddy(edLocationName);
    lblFtp->setBuddy(edFtp);
    lblProtocol->setBuddy(cbProtocol);
    lblPort->setBuddy(edPort);
    lblUser->setBuddy(edUser);
    lblPassw->setBuddy(edPassw);

    // One choice for every location: where their passwords are kept when the locations are saved.
    cbKeyring = named(new QCheckBox(this), "cbKeyring");
    cbKeyring->setChecked(PasswordStore::enabled());
    // Takes effect on toggling, before any location is saved, and holds for all locations.
    connect(cbKeyring, &QCheckBox::toggled, this, [](bool on) { PasswordStore::setEnabled(on); });

    btnTestFtp = named(new QPushButton(this), "btnTestFtp");
    btnNewFtp = named(new QPushButton(this), "btnNewFtp");
    btnDeleteFtp = named(new QPushButton(this), "btnDeleteFtp");
    btnClose = named(new QPushButton(this), "btnClose");
    btnClose->setDefault(true);

    auto* form = new QGridLayout(gbLocation);
    form->addWidget(lblLocationName, 0, 0);
    form->addWidget(edLocationName, 0, 1, 1, 2);
    form->addWidget(lblProtocol, 1, 0);
    form->addWidget(cbProtocol, 1, 1, 1, 2);
    form->addWidget(lblFtp, 2, 0);
    auto* hostRow = new QHBoxLayout;
    hostRow->setSpacing(0);
    hostRow->addWidget(lblFtpPrefix);
    hostRow->addWidget(edFtp, 1);
    form->addLayout(hostRow, 2, 1, 1, 2);
    form->addWidget(lblPort, 3, 0);
    form->addWidget(edPort, 3, 1);
    form->addWidget(cbPassive, 3, 2);
    form->addWidget(lblUser, 4, 0);
    form->addWidget(edUser, 4, 1, 1, 2);
    form->addWidget(lblPassw, 5, 0);
    form->addWidget(edPassw, 5, 1, 1, 2);
    form->setRowStretch(6, 1);

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(btnTestFtp);
    buttons->addStretch(1);
    buttons->addWidget(btnNewFtp);
    buttons->addWidget(btnDeleteFtp);
    buttons->addWidget(btnClose);

    auto* top = new QHBoxLayout;
    top->addWidget(ftpListWidget, 1);
    top->addWidget(gbLocation, 2);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addWidget(cbKeyring);
    layout->addLayout(buttons);

    connect(btnClose, &QPushButton::clicked, this, &FtpManager::accept);
    connect(btnNewFtp, &QPushButton::clicked, this, &FtpManager::newLocation);
    connect(btnTestFtp, &QPushButton::clicked, this, &FtpManager::testLocation);
    connect(btnDeleteFtp, &QPushButton::clicked, this, &FtpManager::deleteLocation);
    connect(ftpListWidget, &QListWidget::currentRowChanged, this, &FtpManager::locationChanged);
    connect(cbProtocol, &QComboBox::currentIndexChanged, this, &FtpManager::protocolChanged);

    retranslateUi();
    // Fills the fields from the empty buffer with m_index -1, so the location box starts disabled.
    fillFields();
}

void FtpManager::retranslateUi()
{
    setWindowTitle(tr("FTP Location Manager"));
    gbLocation->setTitle(tr("Ftp location"));
    lblLocationName->setText(tr("Location name"));
    lblProtocol->setText(tr("Protocol"));
    cbProtocol->setItemText(1, tr("FTPS (explicit TLS)"));
    lblFtp->setText(tr("FTP Server"));
    lblPort->setText(tr("Port"));
    cbPassive->setText(tr("Passive mode"));
    lblUser->setText(tr("Username"));
    lblPassw->setText(tr("Password"));
    cbKeyring->setText(tr("Keep passwords in the system keyring when there is one"));
    btnTestFtp->setText(tr("Test FTP location"));
    btnNewFtp->setText(tr("New location"));
    btnDeleteFtp->setText(tr("Delete"));
    btnClose->setText(tr("Close"));
}

void FtpManager::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange)
        retranslateUi();
    QDialog::changeEvent(event);
}

void FtpManager::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    // The fields may still hold edits that the last close already took over.
    m_index = -1;
    m_changedIndex = -1;
    ftpListWidget->clear();
    if (m_locations)
        for (const FtpLocation& location : *m_locations)
            ftpListWidget->addItem(location.name);
    // On a filled list this selects the first row and fires locationChanged; on an empty one the
    // row stays -1 and no signal fires, so the call below fills the empty fields.
    ftpListWidget->setCurrentRow(0);
    if (ftpListWidget->currentRow() < 0)
        locationChanged(-1);
}

void FtpManager::locationChanged(int /*row*/)
{
    // Saves the fields of the row being left before the buffer is replaced; new rows without a
    // name or host are dropped here.
    updateLocation(true);
    m_index = ftpListWidget->currentRow();
    const int stored = m_locations ? int(m_locations->size()) : 0;
    if (m_index >= 0 && m_index < stored) {
        m_buffer = m_locations->at(m_index);
    } else {
        m_buffer = FtpLocation();
        m_buffer.passive = true;
        // A row at or past the stored count was made by newLocation and gets defaults; with no row
        // at all the buffer stays blank.
        if (m_index >= 0) {
            m_buffer.name = tr("New location");
            m_buffer.setProtocol(FtpLocation::Ftp);
            m_buffer.url.setPort(FtpLocation::defaultPort(FtpLocation::Ftp));
        }
    }
    fillFields();
}

bool FtpManager::eventFilter(QObject* watched, QEvent* event)
{
    // The first edit of an untouched password field replaces the stand-in instead of adding to
    // it: wherever the cursor sits in the spaces, what the user types is the whole password.
    if (watched == edPassw && !edPassw->isModified() && edPassw->text() == passwordMask) {
        bool edits = false;
        switch (event->type()) {
        case QEvent::KeyPress: {
            const auto* key = static_cast<QKeyEvent*>(event);
            edits = !key->text().isEmpty() || key->key() == Qt::Key_Backspace ||
                    key->key() == Qt::Key_Delete || key->matches(QKeySequence::Paste);
            break;
        }
        case QEvent::InputMethod:
        case QEvent::Drop:
        case QEvent::ContextMenu:
            edits = true;
            break;
        default:
            break;
        }
        if (edits) {
            edPassw->clear();
            // Still untouched: only what is typed next replaces the stored password.
            edPassw->setModified(false);
        }
    }
    // The event is not consumed, so the key then reaches the now empty field and marks it
    // modified.
    return QDialog::eventFilter(watched, event);
}

void FtpManager::fillFields()
{
    // setText clears each field's modified mark, so only later typing counts as an edit.
    edLocationName->setText(m_buffer.name);
    edFtp->setText(m_buffer.url.host());
    m_shownProtocol = m_buffer.protocol();
    {
        // Blocked so that showing the stored protocol does not run protocolChanged, which could
        // rewrite the port.
        const QSignalBlocker blocker(cbProtocol);
        cbProtocol->setCurrentIndex(m_shownProtocol);
    }
    showProtocol();
    // A location without a port shows the default of its protocol.
    edPort->setText(QString::number(m_buffer.url.port(FtpLocation::defaultPort(m_shownProtocol))));
    cbPassive->setChecked(true);
    edUser->setText(m_buffer.url.userName(QUrl::FullyDecoded));
    edPassw->setText(passwordMask);
    // With no row selected the fields cannot be edited.
    gbLocation->setEnabled(m_index >= 0);
}

void FtpManager::updateLocation(bool dropIncomplete)
{
    if (!m_locations)
        return;
    // A scheme this version does not know shows as FTP and stays as it is until another protocol is chosen.
    const bool protocolEdited = m_index >= 0 && m_shownProtocol != m_buffer.protocol();
    const bool edited = edLocationName->isModified() || edFtp->isModified() || edPort->isModified() ||
                        edUser->isModified() || edPassw->isModified() || protocolEdited;
    if (protocolEdited)
        m_buffer.setProtocol(m_shownProtocol);
    // A name cleared to blanks keeps the old name.
    if (edLocationName->isModified() && !edLocationName->text().trimmed().isEmpty())
        m_buffer.name = edLocationName->text();
    if (edFtp->isModified()) {
        QString host = edFtp->text().trimmed();
        for (const char* prefix : {"ftp://", "ftpes://", "sftp://"})
            if (host.startsWith(QLatin1String(prefix), Qt::CaseInsensitive))
                host.remove(0, qsizetype(qstrlen(prefix)));
        m_buffer.url.setHost(host);
    }
    if (edPort->isModified()) {
        bool ok = false;
        const int port = edPort->text().toInt(&ok);
        // A number outside the port range would make the whole address invalid.
        m_buffer.url.setPort(ok && port > 0 && port <= 65535 ? port
                                                             : FtpLocation::defaultPort(m_shownProtocol));
    }
    m_buffer.passive = true;
    if (edUser->isModified())
        m_buffer.url.setUserName(edUser->text(), QUrl::DecodedMode);
    if (edPassw->isModified() && edPassw->text() != passwordMask)
        // Base64's "+", "/" and "=" must not be read as URL syntax.
        m_buffer.url.setPassword(encrypt(edPassw->text()), QUrl::DecodedMode);

    const int stored = int(m_locations->size());
    // An existing row is written back even when nothing was edited, and its list text follows the
    // name.
    if (m_index >= 0 && m_index < stored) {
        if (QListWidgetItem* item = ftpListWidget->item(m_index))
            item->setText(m_buffer.name);
        (*m_locations)[m_index] = m_buffer;
        if (edited)
            m_changedIndex = m_index;
        return;
    }
    if (m_index < 0)
        return;
    // A new row is stored only once it has a name and a host, at the end of the list, and m_index
    // moves to its stored position.
    if (!m_buffer.name.isEmpty() && !m_buffer.url.host().isEmpty()) {
        m_locations->append(m_buffer);
        m_index = stored;
        m_changedIndex = m_index;
        if (QListWidgetItem* item = ftpListWidget->item(m_index))
            item->setText(m_buffer.name);
        else
            ftpListWidget->insertItem(m_index, m_buffer.name);
    } else if (dropIncomplete) {
        const int old = m_index;
        // Cleared before the item is taken, so a locationChanged that the removal may fire finds
        // no row to write back.
        m_index = -1;
        delete ftpListWidget->takeItem(old);
    }
}

void FtpManager::protocolChanged(int index)
{
    // Clamps the index into the known protocols, so -1 from an emptied combo counts as FTP.
    const auto protocol = FtpLocation::Protocol(qBound(0, index, int(FtpLocation::Sftp)));
    // The port follows the protocol's default until the user sets one of their own.
    if (edPort->text().trimmed() == QString::number(FtpLocation::defaultPort(m_shownProtocol))) {
        edPort->setText(QString::number(FtpLocation::defaultPort(protocol)));
        // Marked modified so updateLocation takes the new port into the buffer.
        edPort->setModified(true);
    }
    m_shownProtocol = protocol;
    showProtocol();
}

void FtpManager::showProtocol()
{
    lblFtpPrefix->setText(FtpLocation::schemeOf(m_shownProtocol) + QStringLiteral("://"));
    // The connection test speaks FTP only.
    btnTestFtp->setEnabled(!m_ftp && m_shownProtocol != FtpLocation::Sftp);
}

void FtpManager::newLocation()
{
    ftpListWidget->addItem(tr("New location"));
    // Selecting the new row fires locationChanged, which saves the old row and fills default
    // fields for this one.
    ftpListWidget->setCurrentRow(ftpListWidget->count() - 1);
}

void FtpManager::deleteLocation()
{
    const int old = m_index;
    if (m_locations && old >= 0 && old < m_locations->size())
        m_locations->removeAt(old);
    // m_changedIndex keeps pointing at the same location: with 3 changed and row 1 deleted it
    // becomes 2; deleting the changed row itself clears it.
    if (old >= 0 && old == m_changedIndex)
        m_changedIndex = -1;
    else if (old >= 0 && old < m_changedIndex)
        --m_changedIndex;
    // Cleared before the item is taken, so locationChanged fired by the removal writes nothing
    // back into a neighbouring row.
    m_index = -1;
    if (old >= 0)
        delete ftpListWidget->takeItem(old);
    // Loads whichever row the list selected after the removal, or empty fields when none is left.
    locationChanged(ftpListWidget->currentRow());
}

void FtpManager::testLocation()
{
    // Only one test at a time, and none for SFTP.
    if (m_ftp || m_shownProtocol == FtpLocation::Sftp)
        return;
    m_ftp = new FtpClient(this);
    connect(m_ftp, &FtpClient::done, this, &FtpManager::ftpDone);
    btnTestFtp->setEnabled(false);

    // false keeps a new row that has no name or host yet, so a location can be tested before it is
    // complete.
    updateLocation(false);
    const QUrl& url = m_buffer.url;
    if (m_buffer.protocol() == FtpLocation::Ftpes) {
        m_ftp->setSecurity(FtpClient::ExplicitTls);
        // The TLS connection is checked against the certificate fingerprint stored for this host
        // and port.
        m_ftp->setTrustedFingerprints({TrustStore().trustedFingerprint(
            PeerIdentity::Kind::Certificate, url.host(),
            quint16(url.port(FtpLocation::defaultPort(FtpLocation::Ftpes))))});
    }
    m_ftp->connectToHost(url.host(), quint16(url.port(FtpLocation::defaultPort(m_buffer.protocol()))));
    // The stored password is decrypted before it is sent; the three requests are issued in order,
    // and their result arrives through done.
    m_ftp->login(url.userName(QUrl::FullyDecoded), decrypt(url.password(QUrl::FullyDecoded)));
    m_ftp->close();
}

void FtpManager::ftpDone(bool error)
{
    if (!m_ftp)
        return;
    // m_ftp is cleared first, so a second done or a new test sees no running client, and
    // deleteLater keeps the object alive for errorString in the message below.
    FtpClient* ftp = m_ftp;
    m_ftp = nullptr;
    ftp->deleteLater();
    showProtocol();
    if (error)
        MessageBox::information(
            this, QString(),
            QStringLiteral("%1\n%2").arg(tr("Unable to connect to the FTP server"), ftp->errorString()));
    else
        MessageBox::information(this, QString(), tr("Connection ok"));
}

void FtpManager::accept()
{
    // Closing keeps the shown row's edits and drops a new row that has no name or host.
    updateLocation(true);
    QDialog::accept();
}
