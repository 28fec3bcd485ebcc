#pragma once

#include <QCoreApplication>
#include <QList>
#include <QSharedPointer>
#include <QUndoCommand>
#include <QVariant>
#include <QVariantMap>

#include <functional>

class Gallery;
class ImageItem;

// What every change to a gallery made in the window shares: the gallery it changes, and that the
// change is the stack's to account for, not an edit outside it.
class GalleryCommand : public QUndoCommand
{
    Q_DECLARE_TR_FUNCTIONS(GalleryCommand)

public:
    void redo() final;
    void undo() final;

protected:
    GalleryCommand(Gallery* gallery, const QString& text);
    virtual void apply() = 0;
    virtual void revert() = 0;

    Gallery* gallery;
};

// Pictures appended to the end of the gallery.
class AddImagesCommand : public GalleryCommand
{
public:
    AddImagesCommand(Gallery* gallery, const QList<QSharedPointer<ImageItem>>& items);

protected:
    void apply() override;
    void revert() override;

private:
    QList<QSharedPointer<ImageItem>> items;
    int firstRow = 0;
};

// Pictures taken out of the gallery; undo puts each back at its row.
class RemoveImagesCommand : public GalleryCommand
{
public:
    RemoveImagesCommand(Gallery* gallery, QList<int> rows);

protected:
    void apply() override;
    void revert() override;

private:
    QList<int> rows; // ascending
    QList<QSharedPointer<ImageItem>> items;
};

// A new order of the same pictures. Built after the change was made, from the order before it: the
// first redo finds the pictures already in place.
class ReorderCommand : public GalleryCommand
{
protected:
    ReorderCommand(Gallery* gallery, const QString& text, const QList<QSharedPointer<ImageItem>>& before);
    // The first redo runs change (a move or sort of the model) and keeps the order it made; a change
    // that moved nothing leaves the command obsolete, so the stack drops it.
    ReorderCommand(Gallery* gallery, const QString& text, std::function<void()> change);
    void apply() override;
    void revert() override;

private:
    std::function<void()> change;
    QList<QSharedPointer<ImageItem>> before;
    QList<QSharedPointer<ImageItem>> after;
};

// Pictures moved up, down, or dragged to another place.
class MoveImagesCommand : public ReorderCommand
{
public:
    MoveImagesCommand(Gallery* gallery, const QList<QSharedPointer<ImageItem>>& before);
    MoveImagesCommand(Gallery* gallery, std::function<void()> change);
};

// The pictures sorted by one key.
class SortImagesCommand : public ReorderCommand
{
public:
    SortImagesCommand(Gallery* gallery, std::function<void()> change);
};

// Pictures turned by a quarter.
class RotateImagesCommand : public GalleryCommand
{
public:
    RotateImagesCommand(Gallery* gallery, const QList<QSharedPointer<ImageItem>>& items, bool clockwise);

protected:
    void apply() override;
    void revert() override;

private:
    void turn(bool clockwise);

    QList<QSharedPointer<ImageItem>> items;
    bool clockwise;
};

// One field of one picture: headline, description, link, target, effect or segments. Edits of the
// same field of the same picture in a row merge, so that one undo takes back one stretch of typing.
class EditImageFieldCommand : public GalleryCommand
{
public:
    EditImageFieldCommand(Gallery* gallery, const QSharedPointer<ImageItem>& item, int column,
                          const QVariant& oldValue, const QVariant& newValue);

    int id() const override { return 1; }
    bool mergeWith(const QUndoCommand* other) override;

protected:
    void apply() override;
    void revert() override;

private:
    void write(const QVariant& value);

    QSharedPointer<ImageItem> item;
    int column;
    QVariant oldValue;
    QVariant newValue;
};

// The property sets as a dialog left them, against what they were when it opened.
class ChangePropertiesCommand : public GalleryCommand
{
public:
    ChangePropertiesCommand(Gallery* gallery, const QVariantMap& oldSettings, const QVariantMap& oldScript);

protected:
    void apply() override;
    void revert() override;

private:
    void write(const QVariantMap& settings, const QVariantMap& script);

    QVariantMap oldSettings;
    QVariantMap oldScript;
    QVariantMap newSettings;
    QVariantMap newScript;
};
