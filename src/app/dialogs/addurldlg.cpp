/*
 * Builds the add-from-address dialog in code: a wrapping example label, the address field, an
 * editable photo-count combo whose first item stands for all photos, Add and Cancel buttons, and a
 * progress bar hidden until a caller shows it. Add does not close the dialog; it only emits
 * addImages, leaving the import, the progress reports and the closing to whoever listens. The
 * texts come from retranslateUi, which runs once at construction and again on each language
 * change. Each time the dialog opens, the count goes back to all photos.
 */
#include "addurldlg.h"

#include <QComboBox>
#include <QEvent>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QProgressBar>
#include <QPushButton>

AddUrlDlg::AddUrlDlg(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("AddUrlDlg"));
    resize(584, 267);
    setLocale(QLocale(QLocale::English, QLocale::UnitedStates));

    lblExample = new QLabel(this);
    lblExample->setObjectName(QStringLiteral("lblExample"));
    lblExample->setTextInteractionFlags(Qt::TextSelectableByMouse);
    lblExample->setTextFormat(Qt::PlainText);
    lblExample->setWordWrap(true);
    lblUrl = new QLabel(this);
    edUrl = new QLineEdit(this);
    edUrl->setObjectName(QStringLiteral("edUrl"));
    lblNumPhotos = new QLabel(this);
    cbNumPhotos = new QComboBox(this);
    cbNumPhotos->setObjectName(QStringLiteral("cbNumPhotos"));
    cbNumPhotos->setEditable(true);
    cbNumPhotos->setMinimumWidth(48);
    // The one item gets its "All" text in retranslateUi; showEvent selects this index on each
    // opening.
    cbNumPhotos->addItem(QString());
    btnAdd = new QPushButton(this);
    btnAdd->setObjectName(QStringLiteral("btnAdd"));
    // As the default button, Add is pressed by Enter in the address field.
    btnAdd->setDefault(true);
    btnCancel = new QPushButton(this);
    btnCancel->setObjectName(QStringLiteral("btnCancel"));
    progressBar = new QProgressBar(this);
    progressBar->setObjectName(QStringLiteral("progressBar"));
    progressBar->setTextVisible(false);
    progressBar->hide();

    auto* layout = new QGridLayout(this);
    layout->setSpacing(6);
    layout->setContentsMargins(11, 11, 11, 11);
    layout->addWidget(lblExample, 0, 0, 1, 4);
    layout->addWidget(lblUrl, 1, 0);
    layout->addWidget(edUrl, 1, 1, 1, 3);
    layout->addWidget(lblNumPhotos, 2, 0);
    layout->addWidget(cbNumPhotos, 2, 1);
    layout->setColumnStretch(2, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(btnAdd);
    buttons->addWidget(btnCancel);
    layout->addLayout(buttons, 3, 0, 1, 4);
    layout->addWidget(progressBar, 4, 0, 1, 4);
    // The empty stretching row below the bar keeps the fields at the top when the dialog grows.
    layout->setRowStretch(5, 1);

    // The dialog's addImages is a signal: a click is passed on and the dialog stays open.
    connect(btnAdd, &QPushButton::clicked, this, &AddUrlDlg::addImages);
    connect(btnCancel, &QPushButton::clicked, this, &QDialog::reject);
    retranslateUi();
}

void AddUrlDlg::retranslateUi()
{
    setWindowTitle(tr("Add images from URL"));
    lblUrl->setText(tr("URL"));
    lblNumPhotos->setText(tr("Number of photos"));
    cbNumPhotos->setItemText(0, tr("All"));
    btnAdd->setText(tr("Add"));
    btnCancel->setText(tr("Cancel"));
}

int AddUrlDlg::maxPhotos() const
{
    // toInt yields 0 for text that is not a number, such as the translated "All", so that case
    // falls through to the unlimited count.
    const int count = cbNumPhotos->currentText().trimmed().toInt(nullptr, 10);
    // A negative number would stop an import before its first photo.
    return count <= 0 ? 2147483647 : count;
}

void AddUrlDlg::progress(int value, int total)
{
    // A total of 0 (a service that counts nothing while photos arrive) shows the busy bar too.
    if (total <= 0) {
        progressBar->setRange(0, 0);
        return;
    }
    progressBar->setRange(0, 100);
    // The product is taken in 64 bits, so a large value times the range of 100 cannot overflow
    // int; value 3 of total 12 gives 100 * 3 / 12 + 0 = 25.
    progressBar->setValue(int(qint64(progressBar->maximum() - progressBar->minimum()) * value / total) +
                          progressBar->minimum());
}

void AddUrlDlg::showEvent(QShowEvent* event)
{
    cbNumPhotos->setCurrentIndex(0);
    // A number typed last time is only edit text; the index alone would keep it.
    cbNumPhotos->setEditText(cbNumPhotos->itemText(0));
    QDialog::showEvent(event);
}

void AddUrlDlg::changeEvent(QEvent* event)
{
    // Every label and button text is set again in the new language.
    if (event->type() == QEvent::LanguageChange)
        retranslateUi();
    QDialog::changeEvent(event);
}
