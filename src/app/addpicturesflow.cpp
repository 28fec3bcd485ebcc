/*
 * Dialogs, folder listings and drops all end as a list of paths handed to addImages, which makes a
 * LocalImage for each new path and pushes the whole batch as one AddImagesCommand on the gallery's
 * undo stack. The name patterns read once from OSImage in the constructor serve three uses: the
 * file dialog's filter, the folder listing's name filter and the test for dropped files. lastPath
 * changes only after a dialog returned something, so a cancelled dialog opens the next time where
 * it did before.
 */
#include "addpicturesflow.h"

#include <QDir>
#include <QFileInfo>
#include <QMimeData>
#include <QSet>
#include <QUrl>
#include <QWidget>

#include "filedialog.h"
#include "gallery.h"
#include "osimage.h"
#include "undocommands.h"

namespace {

const QString projectSuffix = QStringLiteral("qvg");

} // namespace

AddPicturesFlow::AddPicturesFlow(QWidget* window, Gallery* gallery)
    : QObject(window), window(window), gallery(gallery), filters(OSImage::imageDecodersFilters())
{}

void AddPicturesFlow::chooseFiles()
{
    // With the patterns "*.jpg" and "*.png" the filter reads "Images (*.jpg *.png)".
    const QString filter = QStringLiteral("%1 (%2)").arg(tr("Images"), filters.join(QLatin1Char(' ')));
    const QStringList files =
        FileDialog::getOpenFileNames(window, tr("Select one or more images to open"), lastPath, filter);
    if (files.isEmpty())
        return;
    addImages(files);
    // The folder of the first chosen file is where the next dialog opens.
    lastPath = QFileInfo(files.first()).absolutePath();
}

void AddPicturesFlow::chooseFolder()
{
    const QString folder =
        FileDialog::getExistingDirectory(window, tr("Select folder with images"), lastPath);
    if (folder.isEmpty())
        return;
    addImagesFromPath(folder);
    lastPath = folder;
}

void AddPicturesFlow::addImages(const QStringList& paths)
{
    QList<QSharedPointer<ImageItem>> added;
    // Thousands of pictures arrive at once: one look-up set keeps the window responsive, where a search
    // of the list for each picture would stall it.
    QSet<QString> present;
    // Paths are compared as exact strings, so the same file reached through another spelling of
    // its path counts as new.
    for (const QSharedPointer<ImageItem>& item : gallery->images()->allItems())
        present.insert(item->url());
    int skipped = 0;
    for (const QString& path : paths) {
        if (present.contains(path)) {
            ++skipped;
            continue;
        }
        // Recording the path here also drops repeats within paths itself, such as a file dropped
        // twice in one go.
        present.insert(path);
        QSharedPointer<ImageItem> item(new LocalImage(path));
        item->setTitle(QFileInfo(path).completeBaseName());
        added << item;
    }
    // One command for the whole batch lets a single undo remove it; nothing is pushed when every
    // path was skipped or paths was empty.
    if (!added.isEmpty())
        gallery->undoStack()->push(new AddImagesCommand(gallery, added));
    // Said in passing: the pictures are there already, nothing went wrong.
    if (skipped > 0)
        emit note(tr("%n already in the gallery", "", skipped));
    // Emitted even when nothing was added, with an empty list.
    emit imagesAdded(added);
}

void AddPicturesFlow::addImagesFromPath(const QString& folder)
{
    QDir dir(folder);
    dir.setNameFilters(filters);
    dir.setFilter(QDir::Files);
    // Case is ignored, so "b.jpg" sorts before "C.jpg".
    dir.setSorting(QDir::Name | QDir::IgnoreCase);
    QStringList paths;
    const QStringList names = dir.entryList();
    for (const QString& name : names)
        paths << dir.path() + QLatin1Char('/') + name;
    addImages(paths);
}

QString AddPicturesFlow::drop(const QMimeData* mime)
{
    QStringList files;
    const QList<QUrl> urls = mime->urls();
    for (const QUrl& url : urls) {
        // Only local files count; other URLs in the drop are passed over.
        if (url.scheme().compare(QLatin1String("file"), Qt::CaseInsensitive) != 0)
            continue;
        const QString path = url.toLocalFile();
        const QFileInfo info(path);
        if (info.isDir()) {
            // A folder is added at once, so folders that come before a project file in the drop
            // stay added even though the files before it do not.
            addImagesFromPath(path);
            continue;
        }
        const QString suffix = info.suffix().toLower();
        if (suffix == projectSuffix)
            return path;
        // The suffix is lowered and matched as text, so "Photo.JPG" is kept when "*.jpg" is among
        // the patterns.
        if (filters.contains(QStringLiteral("*.") + suffix))
            files << path;
    }
    addImages(files);
    return QString();
}
