#pragma once

#include <QList>
#include <QObject>
#include <QSharedPointer>
#include <QString>
#include <QStringList>

class Gallery;
class ImageItem;
class QWidget;

// The paths of the items, one a line; a long list is cut short so that its box fits the screen.
QString pathList(const QList<QSharedPointer<ImageItem>>& items);

// The window's project file: New, Open, Save, Save as, the recent files and the question before
// unsaved changes go. It tells the window when the gallery is replaced or saved, so that the window
// refreshes what it shows. GUI thread only.
class ProjectFlow : public QObject
{
    Q_OBJECT

public:
    // window is the dialogs' parent.
    ProjectFlow(QWidget* window, Gallery* gallery);

    QString currentFile() const { return m_currentFile; }
    QStringList recentFiles() const { return m_recentFiles; }
    void setRecentFiles(const QStringList& files) { m_recentFiles = files; }
    QString lastProjectPath() const { return m_lastProjectPath; }
    void setLastProjectPath(const QString& path) { m_lastProjectPath = path; }
    // The project's file name without folder and suffix, or "New gallery".
    QString projectName() const;
    static QString strippedName(const QString& path);

    // True when the gallery may go: nothing unsaved, or the user saved it or chose to discard it.
    bool closeQuery();
    // Asks first; false when the user kept the gallery.
    void newGallery();
    // The file dialog, the question, then load().
    void open();
    void load(const QString& path);
    // Saves to currentFile, or through "Save as" when there is none; false when nothing was saved.
    bool save();
    bool saveAs();

signals:
    // The window's open editors hand their entries to the gallery now.
    void aboutToSave();
    // The gallery's pictures are about to go: work on them stops.
    void aboutToReplace();
    // A new or loaded gallery is in place (loaded false: an empty one).
    void replaced(bool loaded);
    void saved();
    // "Save as" gave the gallery the file's name.
    void galleryNamed();
    void currentFileChanged();
    void recentFilesChanged();

private:
    // Puts the file first in the recent files.
    void addRecentFile(const QString& path);

    QWidget* window;
    Gallery* gallery;
    QString m_currentFile;
    QStringList m_recentFiles;
    QString m_lastProjectPath;
};
