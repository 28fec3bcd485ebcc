/*
 * Undo commands for a Gallery: adding and removing pictures, reordering, rotating, editing one
 * field of a picture and replacing both property maps. GalleryCommand's redo() and undo() raise
 * gallery->applyingCommand around the subclass's apply() or revert(), so the counter is above zero
 * while a command changes the gallery. Commands hold pictures by shared pointer and look rows up
 * when they run; reorders store whole before and after orders and restore them with setOrder.
 */
#include "undocommands.h"

#include <algorithm>

#include "gallery.h"
#include "imagelistmodel.h"

GalleryCommand::GalleryCommand(Gallery* gallery, const QString& text) : gallery(gallery)
{
    setText(text);
}

void GalleryCommand::redo()
{
    ++gallery->applyingCommand;
    apply();
    --gallery->applyingCommand;
}

void GalleryCommand::undo()
{
    ++gallery->applyingCommand;
    revert();
    --gallery->applyingCommand;
}

// ---- add, remove

AddImagesCommand::AddImagesCommand(Gallery* gallery, const QList<QSharedPointer<ImageItem>>& items)
    : GalleryCommand(gallery, GalleryCommand::tr("Add pictures")), items(items)
{}

void AddImagesCommand::apply()
{
    ImageListModel* model = gallery->images();
    // Taken anew on each redo: the block is appended after the last row, and revert removes
    // items.size() rows from here.
    firstRow = model->rowCount();
    // One block of rows: a view lays out once, not once for each of thousands of pictures.
    model->insert(items);
}

void AddImagesCommand::revert()
{
    gallery->images()->removeRows(firstRow, int(items.size()));
}

RemoveImagesCommand::RemoveImagesCommand(Gallery* gallery, QList<int> rowList)
    : GalleryCommand(gallery, QString())
{
    // Sorted and without duplicates so apply() can walk runs of neighbours; rows past the end give
    // no item and are dropped, e.g. {5,2,3,3} with 4 rows keeps {2,3}.
    std::sort(rowList.begin(), rowList.end());
    rowList.erase(std::unique(rowList.begin(), rowList.end()), rowList.end());
    for (int row : std::as_const(rowList)) {
        if (const QSharedPointer<ImageItem> item = gallery->images()->item(row)) {
            rows << row;
            items << item;
        }
    }
    setText(GalleryCommand::tr("Remove pictures"));
}

void RemoveImagesCommand::apply()
{
    ImageListModel* model = gallery->images();
    // From the bottom, a run of neighbours at a time, so that the rows above stay where they were.
    int i = int(rows.size()) - 1;
    // Rows {2,3,5}: first removes row 5 alone, then the run 2..3 as removeRows(2, 2).
    while (i >= 0) {
        int first = i;
        while (first > 0 && rows.at(first - 1) == rows.at(first) - 1)
            --first;
        model->removeRows(rows.at(first), i - first + 1);
        i = first - 1;
    }
}

void RemoveImagesCommand::revert()
{
    ImageListModel* model = gallery->images();
    // Ascending order puts each picture back at its recorded row: with {2,3,5}, rows 2 and 3 exist
    // again before 5 is inserted.
    for (int i = 0; i < rows.size(); ++i)
        model->insert(rows.at(i), items.at(i));
}

// ---- order

ReorderCommand::ReorderCommand(Gallery* gallery, const QString& text,
                               const QList<QSharedPointer<ImageItem>>& before)
    : GalleryCommand(gallery, text), before(before), after(gallery->images()->allItems())
{}

// The order is captured before change runs; change itself waits for the first redo.
ReorderCommand::ReorderCommand(Gallery* gallery, const QString& text, std::function<void()> change)
    : GalleryCommand(gallery, text), change(std::move(change)), before(gallery->images()->allItems())
{}

void ReorderCommand::apply()
{
    // Only the first redo runs the closure and records the resulting order; later redos replay
    // that order. A change that moved nothing marks the command obsolete, and QUndoStack then
    // discards it.
    if (change) {
        change();
        change = nullptr;
        after = gallery->images()->allItems();
        if (after == before)
            setObsolete(true);
        return;
    }
    gallery->images()->setOrder(after);
}

void ReorderCommand::revert()
{
    gallery->images()->setOrder(before);
}

MoveImagesCommand::MoveImagesCommand(Gallery* gallery, const QList<QSharedPointer<ImageItem>>& before)
    : ReorderCommand(gallery, GalleryCommand::tr("Move pictures"), before)
{}

MoveImagesCommand::MoveImagesCommand(Gallery* gallery, std::function<void()> change)
    : ReorderCommand(gallery, GalleryCommand::tr("Move pictures"), std::move(change))
{}

SortImagesCommand::SortImagesCommand(Gallery* gallery, std::function<void()> change)
    : ReorderCommand(gallery, GalleryCommand::tr("Sort pictures"), std::move(change))
{}

// ---- rotate

RotateImagesCommand::RotateImagesCommand(Gallery* gallery, const QList<QSharedPointer<ImageItem>>& items,
                                         bool clockwise)
    : GalleryCommand(gallery,
                     clockwise ? GalleryCommand::tr("Rotate right") : GalleryCommand::tr("Rotate left")),
      items(items), clockwise(clockwise)
{}

void RotateImagesCommand::apply()
{
    turn(clockwise);
}

void RotateImagesCommand::revert()
{
    turn(!clockwise);
}

void RotateImagesCommand::turn(bool cw)
{
    // Each item turns one quarter step; itemChanged repaints its card.
    for (const auto& item : std::as_const(items)) {
        Rotate angle = item->rotate();
        if (cw)
            angle.rotateCW(1);
        else
            angle.rotateCCW(1);
        item->setRotate(angle);
        gallery->images()->itemChanged(item);
    }
}

// ---- fields

namespace {

QString fieldCommandText(int column)
{
    switch (column) {
    case ImageListModel::TitleColumn:
        return GalleryCommand::tr("Edit headline");
    case ImageListModel::DescriptionColumn:
        return GalleryCommand::tr("Edit description");
    case ImageListModel::EffectColumn:
        return GalleryCommand::tr("Change effect");
    case ImageListModel::SegmentsColumn:
        return GalleryCommand::tr("Change segments");
    case ImageListModel::TargetColumn:
        return GalleryCommand::tr("Change link target");
    default:
        // TargetLinkColumn and any other column.
        return GalleryCommand::tr("Edit link");
    }
}

} // namespace

EditImageFieldCommand::EditImageFieldCommand(Gallery* gallery, const QSharedPointer<ImageItem>& item,
                                             int column, const QVariant& oldValue, const QVariant& newValue)
    : GalleryCommand(gallery, fieldCommandText(column)), item(item), column(column), oldValue(oldValue),
      newValue(newValue)
{}

bool EditImageFieldCommand::mergeWith(const QUndoCommand* other)
{
    // QUndoStack only offers merges between commands with the same id(), which this cast relies
    // on. Consecutive edits of one field keep the first old value and the latest new one: "a" to
    // "ab" then "abc" becomes one step from "a" to "abc".
    const auto* edit = static_cast<const EditImageFieldCommand*>(other);
    if (edit->item != item || edit->column != column)
        return false;
    newValue = edit->newValue;
    // Typed back to where it started: nothing left to undo.
    if (newValue == oldValue)
        setObsolete(true);
    return true;
}

void EditImageFieldCommand::apply()
{
    write(newValue);
}

void EditImageFieldCommand::revert()
{
    write(oldValue);
}

void EditImageFieldCommand::write(const QVariant& value)
{
    ImageListModel* model = gallery->images();
    // The item's row, not the row it had: pictures may have moved since.
    const int row = int(model->allItems().indexOf(item));
    // A picture no longer in the list (index -1) is left untouched.
    if (row >= 0)
        model->setField(model->index(row, column), value);
}

// ---- properties

ChangePropertiesCommand::ChangePropertiesCommand(Gallery* gallery, const QVariantMap& oldSettings,
                                                 const QVariantMap& oldScript)
    : GalleryCommand(gallery, GalleryCommand::tr("Change properties")), oldSettings(oldSettings),
      oldScript(oldScript), newSettings(gallery->settings()->values()),
      newScript(gallery->scriptSettings()->values())
{}

void ChangePropertiesCommand::apply()
{
    // The new maps were read from the gallery when the command was built, so the first redo writes
    // back what is already there.
    write(newSettings, newScript);
}

void ChangePropertiesCommand::revert()
{
    write(oldSettings, oldScript);
}

void ChangePropertiesCommand::write(const QVariantMap& settings, const QVariantMap& script)
{
    // setValues leaves the modified flags alone; one settingsReplaced follows both maps.
    gallery->settings()->setValues(settings);
    gallery->scriptSettings()->setValues(script);
    emit gallery->settingsReplaced();
}
