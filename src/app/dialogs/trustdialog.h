#pragma once

#include <QDialog>
#include <QList>

#include "peeridentity.h"

class QCheckBox;
class QPushButton;

// Shows a server certificate or SSH host key that nothing on this computer vouches for and asks whether
// to trust it for this server. A changed one is a warning: its trust button stays off until the user
// confirms having checked the new fingerprint, and Cancel is the default either way.
class TrustDialog : public QDialog
{
    Q_OBJECT

public:
    explicit TrustDialog(const PeerIdentity& peer, QWidget* parent = nullptr);

    QPushButton* trustButton() const { return m_trust; }
    QPushButton* cancelButton() const { return m_cancel; }
    // Only for a changed identity; null otherwise.
    QCheckBox* confirmBox() const { return m_confirm; }

    // Shows the dialog and returns true when the user chose to trust. With an answer queued the
    // dialog is not shown: the answer is taken and the identity kept for askedPeers().
    static bool ask(QWidget* parent, const PeerIdentity& peer);

    // Test hooks, like MessageBox's: queued answers are used in order, one per question.
    static void setNextAnswer(bool trust);
    static QList<PeerIdentity> askedPeers();
    static void clear();

private:
    QPushButton* m_trust = nullptr;
    QPushButton* m_cancel = nullptr;
    QCheckBox* m_confirm = nullptr;
};
