#pragma once

#include <QDialog>
#include <QList>
#include <QPointer>

#include "ftplocation.h"

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class FtpClient;

// "FTP Location Manager": edits the application's list of FTP locations in place. The fields form an
// edit buffer for the selected row; only fields the user changed are taken over, so the password, which
// is never shown, stays as stored unless it is typed anew. There is no cancel.
class FtpManager : public QDialog
{
    Q_OBJECT

public:
    explicit FtpManager(QWidget* parent = nullptr);

    // The list edited in place; it must outlive the dialog's use of it.
    void setLocations(QList<FtpLocation>* locations) { m_locations = locations; }

    // The row the fields belong to: -1 for none; at or above the list's size for a row not stored yet.
    int editIndex() const { return m_index; }
    // The row last created or edited since the dialog was shown; -1 for none.
    int changedIndex() const { return m_changedIndex; }
    // True while a connection test runs.
    bool testRunning() const { return !m_ftp.isNull(); }

public slots:
    void accept() override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void changeEvent(QEvent* event) override;

private slots:
    void locationChanged(int row);
    // Takes the modified fields into the buffer and the buffer into the list; dropIncomplete removes a
    // new row that has no name or no host yet.
    void updateLocation(bool dropIncomplete);
    void newLocation();
    void deleteLocation();
    void testLocation();
    void ftpDone(bool error);
    void protocolChanged(int index);

private:
    void retranslateUi();
    void fillFields();
    // The scheme before the host field and the test button, for the protocol the combo shows.
    void showProtocol();

    QList<FtpLocation>* m_locations = nullptr;
    FtpLocation m_buffer;
    int m_index = -1;
    int m_changedIndex = -1;
    QPointer<FtpClient> m_ftp;
    FtpLocation::Protocol m_shownProtocol = FtpLocation::Ftp;

    QListWidget* ftpListWidget;
    QGroupBox* gbLocation;
    QLabel* lblLocationName;
    QLineEdit* edLocationName;
    QLabel* lblProtocol;
    QComboBox* cbProtocol;
    QLabel* lblFtp;
    QLabel* lblFtpPrefix;
    QLineEdit* edFtp;
    QLabel* lblPort;
    QLineEdit* edPort;
    QCheckBox* cbPassive;
    QCheckBox* cbKeyring;
    QLabel* lblUser;
    QLineEdit* edUser;
    QLabel* lblPassw;
    QLineEdit* edPassw;
    QPushButton* btnTestFtp;
    QPushButton* btnNewFtp;
    QPushButton* btnDeleteFtp;
    QPushButton* btnClose;
};
