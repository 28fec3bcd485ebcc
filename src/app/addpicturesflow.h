#pragma once

#include <QList>
#include <QObject>
#include <QSharedPointer>
#include <QString>
#include <QStringList>

#include "imageitem.h"

class Gallery;
class QMimeData;
class QWidget;

// The window's adding of pictures from the disk: the file and folder dialogs, dropped files and
// folders, and the skipping of pictures the gallery already holds. Each addition is one command of
// the gallery's undo stack. GUI thread only.
class AddPicturesFlow : public QObject
{
    Q_OBJECT

public:
    // window is the dialogs' parent.
    AddPicturesFlow(QWidget* window, Gallery* gallery);

    // The file name patterns of the pictures that can be read ("*.jpg", ...).
    QStringList imageFilters() const { return filters; }
    // Where the next file or folder dialog opens.
    QString lastImagesPath() const { return lastPath; }
    void setLastImagesPath(const QString& path) { lastPath = path; }

    // Appends the pictures that are not in the gallery yet, in the given order.
    void addImages(const QStringList& paths);
    // Appends the pictures of one folder, by name.
    void addImagesFromPath(const QString& folder);
    // Adds what was dropped: folders and pictures. A project file among them stops the drop and is
    // returned for the window to open instead; pictures before it are then not added.
    QString drop(const QMimeData* mime);

public slots:
    void chooseFiles();
    void chooseFolder();

signals:
    // Pictures appended to the gallery; their thumbnails are still to be made.
    void imagesAdded(const QList<QSharedPointer<ImageItem>>& items);
    // A short note for the status bar.
    void note(const QString& text);

private:
    QWidget* window;
    Gallery* gallery;
    QStringList filters;
    QString lastPath;
};
