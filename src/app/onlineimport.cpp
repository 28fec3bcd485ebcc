/*
 * Imports photos from online services into the gallery through one shared Add-URL dialog. Each
 * service action puts its own example address into the dialog and runs it modally. The dialog's
 * addImages signal leads to addImagesUrl2. That method picks a handler by the address and fetches
 * the items while the handler is wired to the dialog's progress bar and cancel. It then drops
 * duplicates and pushes the rest as one undo command. The dialog is made on first use and reset on
 * every later open.
 */
#include "onlineimport.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QSet>

#include "addurldlg.h"
#include "gallery.h"
#include "imageitem.h"
#include "imagelistmodel.h"
#include "messagebox.h"
#include "undocommands.h"
#include "urlhandler.h"
#include "urlhandlers.h"

OnlineImport::OnlineImport(QWidget* window, Gallery* gallery)
    : QObject(window), window(window), gallery(gallery)
{
    // Done in the constructor, so the handlers exist before addImagesUrl2 first looks an address
    // up in urlHandlerFactory.
    registerUrlHandlers();
}

void OnlineImport::addImagesFlickr()
{
    openDialog(tr("Add URL to your flickr photostream, photoset or single photo.\nFor example, %1")
                   .arg(QStringLiteral("https://www.flickr.com/photos/example")));
}

void OnlineImport::addImagesPhotobucket()
{
    openDialog(tr("Add URL to your photobucket album or single image.\nFor example, %1")
                   .arg(QStringLiteral("https://s123.photobucket.com/albums/a1/example/holiday/")));
}

void OnlineImport::addImagesPicasa()
{
    openDialog(tr("Add URL to your picasa album or single image.\nFor example, %1")
                   .arg(QStringLiteral("https://picasaweb.google.com/example/Holiday#")));
}

void OnlineImport::openDialog(const QString& hint)
{
    // The dialog is made and connected once, so a later open neither creates a second dialog nor
    // adds a second addImages connection.
    if (!dlg) {
        dlg = new AddUrlDlg(window);
        connect(dlg, &AddUrlDlg::addImages, this, &OnlineImport::addImagesUrl2);
    }
    // The following lines undo what the last import left: addImagesUrl2 disables the Add button
    // and shows the progress bar.
    dlg->lblExample->setText(hint);
    dlg->btnAdd->setEnabled(true);
    dlg->progressBar->hide();
    dlg->edUrl->clear();
    dlg->edUrl->setFocus();
    dlg->exec();
}

void OnlineImport::addImagesUrl2()
{
    if (!dlg)
        return;
    // A guarded copy, tested after getImages returns, so that a dialog destroyed in the meantime
    // is not touched.
    QPointer<AddUrlDlg> dialog = dlg;
    dialog->btnAdd->setEnabled(false);
    dialog->progressBar->show();
    const QUrl url = userInputUrl(dialog->edUrl->text());
    const int maxCount = dialog->maxPhotos();

    if (!url.isEmpty()) {
        if (UrlHandler* handler = urlHandlerFactory.getHandler(url)) {
            connect(handler, &UrlHandler::progress, dialog, &AddUrlDlg::progress);
            // Cancelling the dialog while getImages runs aborts the handler.
            connect(dialog, &QDialog::rejected, handler, &UrlHandler::abort);
            QList<QSharedPointer<ImageItem>> items;
            const bool ok = handler->getImages(url, maxCount, items);
            if (dialog) {
                // Removed again so that a repeat import does not add a second connection between
                // the same handler and dialog.
                disconnect(handler, &UrlHandler::progress, dialog, &AddUrlDlg::progress);
                disconnect(dialog, &QDialog::rejected, handler, &UrlHandler::abort);
            }
            // A cancelled import adds nothing, even when its last reply came in first.
            if (!ok || handler->isAborted()) {
                // An aborted import shows nothing; only a failure that carries an error text is
                // reported.
                if (!ok && handler->hasError())
                    MessageBox::information(window, QString(), handler->errorString(), QMessageBox::Ok);
            } else {
                QList<QSharedPointer<ImageItem>> added;
                // Holds the addresses accepted in this run; for example, items a, b, a with b
                // already in the gallery give added = [a].
                QSet<QString> urls;
                for (const auto& item : items) {
                    // A photo already in the gallery, or twice in one list, is added once.
                    if (gallery->images()->findItemByFilename(item->url()) >= 0 || urls.contains(item->url()))
                        continue;
                    urls.insert(item->url());
                    added << item;
                }
                if (!added.isEmpty()) {
                    // One command for the whole batch, so a single undo removes every photo of
                    // this import.
                    gallery->undoStack()->push(new AddImagesCommand(gallery, added));
                    emit imagesAdded(added);
                }
            }
        } else {
            // Reached for a non-empty address that no registered handler accepts.
            MessageBox::information(window, QString(), tr("Not supported URL"), QMessageBox::Ok);
        }
    }
    // Closes the dialog in every case, an empty address included, unless it was destroyed
    // meanwhile.
    if (dialog)
        dialog->accept();
}
