#pragma once

#include <QDialog>

class QLabel;
class QProgressBar;
class QPushButton;

// The small modal window that follows a publication: what step runs, which item, how far.
class ProgressDlg : public QDialog
{
    Q_OBJECT

public:
    explicit ProgressDlg(QWidget* parent = nullptr);

    QLabel* stepLabel() const { return lblStep; }
    QLabel* itemLabel() const { return lblItem; }
    QProgressBar* progressBar() const { return pbrProgress; }
    QPushButton* cancelButton() const { return btnCancel; }

private:
    QLabel* lblStep;
    QLabel* lblItem;
    QProgressBar* pbrProgress;
    QPushButton* btnCancel;
};
