/*
 * Runs the project file's life cycle: new, open, load, save, save as and the recent files list.
 * closeQuery guards newGallery and open before anything is replaced. Both newGallery and a failed
 * load emit aboutToReplace before gallery->reset and replaced after it. save falls back to saveAs
 * when there is no current file, and saveAs calls save once it has set one. m_currentFile,
 * m_recentFiles and m_lastProjectPath carry the state shared between these steps.
 */
#include "projectflow.h"

#include <QDir>
#include <QFileInfo>
#include <QWidget>

#include "filedialog.h"
#include "gallery.h"
#include "messagebox.h"
#include "settingskeys.h"

namespace {

const QString projectSuffix = QStringLiteral("qvg");

} // namespace

QString pathList(const QList<QSharedPointer<ImageItem>>& items)
{
    // With 13 items the text holds 10 paths and then "... and 3 more".
    constexpr int shown = 10;
    QStringList lines;
    for (int i = 0; i < items.size() && i < shown; ++i)
        lines << QDir::toNativeSeparators(items.at(i)->getName());
    if (items.size() > shown)
        lines << ProjectFlow::tr("... and %n more", "", int(items.size() - shown));
    return lines.join(QLatin1Char('\n'));
}

ProjectFlow::ProjectFlow(QWidget* window, Gallery* gallery)
    : QObject(window), window(window), gallery(gallery)
{}

QString ProjectFlow::projectName() const
{
    return m_currentFile.isEmpty() ? tr("New gallery") : QFileInfo(m_currentFile).completeBaseName();
}

QString ProjectFlow::strippedName(const QString& path)
{
    return QFileInfo(path).fileName();
}

bool ProjectFlow::closeQuery()
{
    // Editors hand over their entries first, so that hasChanges also sees edits not yet committed.
    emit aboutToSave();
    if (!gallery->hasChanges())
        return true;
    switch (MessageBox::question(
        window, QString(), tr("Save changes to %1 before closing?").arg(projectName()),
        QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel, QMessageBox::Save)) {
    case QMessageBox::Save:
        // A save that failed or was abandoned must not let the unsaved project go.
        return save();
    case QMessageBox::Discard:
        return true;
    // Cancel, or closing the box, keeps the gallery.
    default:
        return false;
    }
}

void ProjectFlow::newGallery()
{
    if (!closeQuery())
        return;
    // Listeners stop their work on the pictures before reset removes them.
    emit aboutToReplace();
    gallery->reset();
    m_currentFile.clear();
    emit currentFileChanged();
    emit replaced(false);
}

void ProjectFlow::open()
{
    const QString path = FileDialog::getOpenFileName(window, tr("Open Gallery"), m_lastProjectPath,
                                                     tr("Image gallery (*.%1)").arg(projectSuffix));
    // The file is chosen before the unsaved-changes question, so cancelling the file dialog asks
    // nothing.
    if (path.isEmpty() || !closeQuery())
        return;
    load(path);
}

void ProjectFlow::load(const QString& path)
{
    if (path.isEmpty())
        return;
    if (!gallery->load(path)) {
        MessageBox::information(
            window, QString(),
            tr("Can't open the gallery %1\n%2").arg(QDir::toNativeSeparators(path), gallery->errorString()));
        // Marked unchanged before the reset, so the partly read gallery is not treated as unsaved
        // work.
        gallery->setChanged(false);
        emit aboutToReplace();
        gallery->reset();
        m_currentFile.clear();
        emit currentFileChanged();
        emit replaced(false);
        return;
    }
    // What could be read stays; the user learns that the rest is missing.
    if (!gallery->errorString().isEmpty())
        MessageBox::information(window, QString(),
                                tr("The gallery %1 could not be read completely\n%2")
                                    .arg(QDir::toNativeSeparators(path), gallery->errorString()));
    const QList<QSharedPointer<ImageItem>> missing = gallery->missingImages();
    if (!missing.isEmpty())
        MessageBox::information(window, QString(),
                                tr("These pictures of the gallery are missing on disk. They stay in the list "
                                   "with their texts, but the gallery cannot be published until they are "
                                   "found again or removed:\n%1")
                                    .arg(pathList(missing)));
    // Only a load that got this far becomes the current file and a recent entry.
    m_currentFile = path;
    addRecentFile(path);
    gallery->setChanged(false);
    m_lastProjectPath = QFileInfo(path).absolutePath();
    emit currentFileChanged();
    emit replaced(true);
}

bool ProjectFlow::save()
{
    // With no file yet, saveAs asks for one and then calls back here.
    if (m_currentFile.isEmpty())
        return saveAs();
    emit aboutToSave();
    if (!gallery->save(m_currentFile)) {
        MessageBox::information(window, QString(),
                                tr("Can't save the gallery to %1\n%2")
                                    .arg(QDir::toNativeSeparators(m_currentFile), gallery->errorString()));
        return false;
    }
    // The changed flag drops only after a successful write, so a failed save is still asked about
    // at close.
    gallery->setChanged(false);
    emit saved();
    addRecentFile(m_currentFile);
    return true;
}

bool ProjectFlow::saveAs()
{
    // The dialog starts at the current file, or at the folder last used when the project has none.
    const QString start = m_currentFile.isEmpty() ? m_lastProjectPath : m_currentFile;
    QString path = FileDialog::getSaveFileName(window, tr("Save Gallery as..."), start,
                                               tr("Image gallery (*.%1)").arg(projectSuffix));
    if (path.isEmpty())
        return false;
    // For example "trip" becomes "trip.qvg", while "Trip.QVG" is left as typed.
    if (!path.endsWith(projectSuffix, Qt::CaseInsensitive))
        path += QLatin1Char('.') + projectSuffix;
    const QString previousFile = m_currentFile;
    // Set before save(), which would otherwise go back to saveAs.
    m_currentFile = path;
    // The open properties dialog first, so that the name given below is not overwritten by its empty field.
    emit aboutToSave();
    QSharedPointer<Properties> settings = gallery->settings();
    // Only an empty gallery name is filled. baseName stops at the first dot, so "my.trip.qvg"
    // gives "my".
    if (settings->value(QStringLiteral("GalleryName")).toString().isEmpty()) {
        settings->setProperty(QStringLiteral("GalleryName"), QFileInfo(path).baseName());
        emit galleryNamed();
    }
    const bool saved = save();
    // A name that could not be written does not become the project's file.
    if (!saved)
        m_currentFile = previousFile;
    emit currentFileChanged();
    // The folder is remembered even when the save failed, so the next dialog starts there.
    m_lastProjectPath = QFileInfo(path).absolutePath();
    return saved;
}

void ProjectFlow::addRecentFile(const QString& given)
{
    // A path as typed on the command line would not open from another working folder.
    const QString path = QFileInfo(given).absoluteFilePath();
    // An entry opened again moves to the top instead of appearing twice; the oldest entries drop
    // once the list exceeds SettingsKey::RecentFilesMax.
    m_recentFiles.removeAll(path);
    m_recentFiles.prepend(path);
    while (m_recentFiles.size() > SettingsKey::RecentFilesMax)
        m_recentFiles.removeLast();
    emit recentFilesChanged();
}
