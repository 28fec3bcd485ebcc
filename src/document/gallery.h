#pragma once

#include <QObject>
#include <QSharedPointer>
#include <QString>
#include <QUndoStack>

#include "imagelistmodel.h"
#include "properties.h"

class QXmlStreamReader;

// The project being edited: its images in publishing order, the project settings and the player
// settings. One gallery lives for the whole run; New and Open reset and refill it.
class Gallery : public QObject
{
    Q_OBJECT

public:
    explicit Gallery(QObject* parent = nullptr);

    ImageListModel* images() { return &m_images; }
    const ImageListModel* images() const { return &m_images; }
    // Project settings: publishing, output quality, page options.
    QSharedPointer<Properties> settings() const { return m_settings; }
    // Player settings: everything that goes into the player's configuration.
    QSharedPointer<Properties> scriptSettings() const { return m_scriptSettings; }

    // Takes other's property sets themselves, not copies: for a gallery that publishes some of
    // other's pictures in one run.
    void shareSettings(const Gallery& other)
    {
        m_settings = other.m_settings;
        m_scriptSettings = other.m_scriptSettings;
    }

    // Unsaved changes: the undo stack away from its clean state, or a change made without a command.
    bool hasChanges() const;
    // False marks the current state as saved (the undo stack's clean state); true marks a change
    // that no command records.
    void setChanged(bool value);
    // Every edit made in the window goes through here; New and Open clear it.
    QUndoStack* undoStack() { return &m_undoStack; }
    void reset();
    void setupDefaultSettings();

    // False when the path is empty or the file cannot be opened (the gallery is then untouched).
    // A read error (malformed XML, unsupported version) still returns true: what was read stays,
    // and errorString() holds the reader's text for the window to show.
    bool load(const QString& path);
    // Writes a new file and replaces the old one only when every step succeeded, so a failed
    // save never destroys the existing project. False with errorString() on failure.
    bool save(const QString& path);
    QString errorString() const { return m_errorString; }

    // Whether pictures are turned upright by their camera's orientation tag before their own
    // rotation ("AutoOrient"); off for projects of older versions, which lack the property.
    bool autoOrient() const;
    // The pictures that should be on the local disk and are not, in gallery order.
    QList<QSharedPointer<ImageItem>> missingImages() const;

signals:
    // hasChanges() turned to the given value.
    void modificationChanged(bool modified);
    // An undo command replaced the property sets; whatever shows them must read them again.
    void settingsReplaced();

public slots:
    void changed();
    // Emits modificationChanged when hasChanges() differs from what was last said; for changes the
    // gallery does not see itself (a property set directly).
    void reportModification();

private slots:
    void rowsChanged(const QModelIndex& parent, int first, int last);
    void itemChanged(const QModelIndex& index);

private:
    friend class GalleryCommand;

    // A change to the images outside a command of the stack.
    void markModified();
    void readVersion25(QXmlStreamReader& reader);
    void readVersion20(QXmlStreamReader& reader);
    void readImages25(QXmlStreamReader& reader);
    void readImages20(QXmlStreamReader& reader);
    void loadImageItem(QXmlStreamReader& reader);
    QString resolvedPath(const QString& text) const;

    ImageListModel m_images;
    QSharedPointer<Properties> m_settings;
    QSharedPointer<Properties> m_scriptSettings;
    QUndoStack m_undoStack;
    bool modified = false;
    bool reportedModified = false;
    // Above zero while a command of the stack changes the images: the stack accounts for that change.
    int applyingCommand = 0;
    QString m_errorString;
    QString projectFolder;
};
