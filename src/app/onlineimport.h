#pragma once

#include <QList>
#include <QObject>
#include <QPointer>
#include <QSharedPointer>

#include "addurldlg.h"

class ImageItem;
class Gallery;
class QWidget;

// The window's import from photo services: the Add-URL dialog, the choice of the importer by the
// address, and the new photos' entry into the gallery. GUI thread only.
class OnlineImport : public QObject
{
    Q_OBJECT

public:
    // Registers the importers; window is the dialogs' parent. New photos enter gallery as one
    // command of its undo stack.
    OnlineImport(QWidget* window, Gallery* gallery);

    // Null until the first of the three actions opened it.
    AddUrlDlg* dialog() const { return dlg; }

public slots:
    void addImagesFlickr();
    void addImagesPhotobucket();
    void addImagesPicasa();
    // Runs the import of the address in the dialog.
    void addImagesUrl2();

signals:
    // Photos appended to the model; their thumbnails are still to be made.
    void imagesAdded(const QList<QSharedPointer<ImageItem>>& items);

private:
    void openDialog(const QString& hint);

    QWidget* window;
    Gallery* gallery;
    QPointer<AddUrlDlg> dlg;
};
