#pragma once

#include <QDialog>

class QComboBox;
class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;

// The dialog in which the user types the address of a photo-service album, set or photo.
class AddUrlDlg : public QDialog
{
    Q_OBJECT

public:
    explicit AddUrlDlg(QWidget* parent = nullptr);

    // The number typed or chosen; 2147483647 for "All" or anything that is not a positive number.
    int maxPhotos() const;

    QLabel* lblExample = nullptr;
    QLabel* lblUrl = nullptr;
    QLineEdit* edUrl = nullptr;
    QLabel* lblNumPhotos = nullptr;
    QComboBox* cbNumPhotos = nullptr;
    QPushButton* btnAdd = nullptr;
    QPushButton* btnCancel = nullptr;
    QProgressBar* progressBar = nullptr;

public slots:
    // total -1: busy, amount not known yet.
    void progress(int value, int total);

signals:
    void addImages();

protected:
    void showEvent(QShowEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void retranslateUi();
};
