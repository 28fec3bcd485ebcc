/*
 * Builds the publishing progress window: a step label, a plain-text item label, a 0 to 100
 * progress bar and a right-aligned Cancel button, stacked vertically. The dialog only builds and
 * exposes them; the code that drives it sets the texts and value and connects Cancel.
 */
#include "progressdlg.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>

ProgressDlg::ProgressDlg(QWidget* parent)
    : QDialog(parent), lblStep(new QLabel(this)), lblItem(new QLabel(this)),
      pbrProgress(new QProgressBar(this)), btnCancel(new QPushButton(tr("Cancel"), this))
{
    setObjectName(QStringLiteral("ProgressDlg"));
    setWindowTitle(tr("Progress"));
    setModal(true);
    lblStep->setObjectName(QStringLiteral("lblStep"));
    lblItem->setObjectName(QStringLiteral("lblItem"));
    pbrProgress->setObjectName(QStringLiteral("pbrProgress"));
    btnCancel->setObjectName(QStringLiteral("btnCancel"));
    pbrProgress->setRange(0, 100);
    pbrProgress->setValue(0);
    // Item names are shown as plain text, so a name containing markup characters is never rendered
    // as rich text.
    lblItem->setTextFormat(Qt::PlainText);
    lblItem->setMinimumWidth(360);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(btnCancel);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(lblStep);
    layout->addWidget(lblItem);
    layout->addWidget(pbrProgress);
    layout->addLayout(buttons);
}
