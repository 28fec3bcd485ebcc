/*
 * Presents the gallery's shared items as a list model: rows are items, columns are their text
 * fields, and the decoration is the rotated thumbnail or a fallback picture. Edits from views go
 * through setData. setData may hand the text columns to editInterceptor, which can take the edit
 * over. Otherwise it falls to setField, which writes the item and emits both dataChanged and the
 * index-based itemChanged signal. Reordering (sort, setOrder and the three move overloads)
 * rearranges the list between layoutAboutToBeChanged and layoutChanged and remaps persistent
 * indexes, so selections follow the moved items. insert and removeRows use the row insertion and
 * removal notifications instead.
 */
#include "imagelistmodel.h"

#include <QMimeData>

#include <algorithm>
#include <vector>

ImageListModel::ImageListModel(QObject* parent) : QAbstractListModel(parent) {}

int ImageListModel::rowCount(const QModelIndex&) const
{
    return items.size();
}

int ImageListModel::columnCount(const QModelIndex&) const
{
    return 6;
}

QVariant ImageListModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.row() < 0 || index.row() >= items.size())
        return QVariant();
    const QSharedPointer<ImageItem>& item = items.at(index.row());
    if (role == Qt::DecorationRole) {
        // The thumbnail is null until it has been loaded. isMissing is asked only then, and only
        // when a missing picture has been set; otherwise the placeholder shows.
        const QImage thumb = item->thumb();
        if (!thumb.isNull())
            return thumb;
        if (!m_missingPicture.isNull() && item->isMissing())
            return m_missingPicture;
        return m_placeholder;
    }
    // Display and edit roles give the same value, so an editor opens on the stored text.
    if (role != Qt::DisplayRole && role != Qt::EditRole)
        return QVariant();
    switch (index.column()) {
    case TitleColumn:
        return item->title();
    case DescriptionColumn:
        return item->description();
    case EffectColumn:
        return item->effect();
    case SegmentsColumn:
        return item->segments();
    case TargetColumn:
        return item->target();
    case TargetLinkColumn:
        return item->targetLink();
    default:
        return QVariant();
    }
}

bool ImageListModel::setData(const QModelIndex& index, const QVariant& value, int role)
{
    if (!index.isValid() || role != Qt::EditRole || index.row() >= items.size())
        return false;
    // Only columns TitleColumn..TargetLinkColumn go to the interceptor. Returning true means it
    // handled the edit: setField is skipped and the item is not written here. Returning false
    // falls through to setField.
    if (editInterceptor && index.column() >= TitleColumn && index.column() <= TargetLinkColumn &&
        editInterceptor(index, value))
        return true;
    return setField(index, value);
}

bool ImageListModel::setField(const QModelIndex& index, const QVariant& value)
{
    if (!index.isValid() || index.row() < 0 || index.row() >= items.size())
        return false;
    const QSharedPointer<ImageItem>& item = items.at(index.row());
    switch (index.column()) {
    case TitleColumn:
        item->setTitle(value.toString());
        break;
    case DescriptionColumn:
        item->setDescription(value.toString());
        break;
    case EffectColumn:
        item->setEffect(value.toString());
        break;
    case SegmentsColumn:
        // Non-numeric input becomes 0.
        item->setSegments(value.toInt());
        break;
    case TargetColumn:
        item->setTarget(value.toString());
        break;
    case TargetLinkColumn:
        item->setTargetLink(value.toString());
        break;
    default:
        return false;
    }
    emit dataChanged(index, index);
    // This signal carries the edited index for listeners of edits. The item-based itemChanged
    // methods below emit only dataChanged, not this.
    emit itemChanged(index);
    return true;
}

QStringList ImageListModel::mimeTypes() const
{
    return QAbstractListModel::mimeTypes();
}

QMimeData* ImageListModel::mimeData(const QModelIndexList& indexes) const
{
    return QAbstractListModel::mimeData(indexes);
}

bool ImageListModel::dropMimeData(const QMimeData* data, Qt::DropAction action, int row, int column,
                                  const QModelIndex& parent)
{
    return QAbstractListModel::dropMimeData(data, action, row, column, parent);
}

Qt::DropActions ImageListModel::supportedDropActions() const
{
    return Qt::CopyAction | Qt::MoveAction;
}

bool ImageListModel::insertRows(int row, int count, const QModelIndex& parent)
{
    return QAbstractListModel::insertRows(row, count, parent);
}

bool ImageListModel::removeRows(int row, int count, const QModelIndex& parent)
{
    // A count of zero or less is a no-op that still reports success.
    if (count < 1)
        return true;
    beginRemoveRows(parent, row, row + count - 1);
    // Removing at the same row count times takes consecutive items, because the rest shift up: row
    // 2 with count 3 removes the items at rows 2, 3 and 4.
    for (int i = 0; i < count; ++i) {
        if (row >= 0 && row < items.size())
            items.removeAt(row);
    }
    endRemoveRows();
    return true;
}

Qt::ItemFlags ImageListModel::flags(const QModelIndex& index) const
{
    if (!index.isValid())
        return Qt::NoItemFlags;
    // Every valid row can be selected, dragged and dropped on; no editable flag is set here.
    return Qt::ItemIsSelectable | Qt::ItemIsDragEnabled | Qt::ItemIsDropEnabled | Qt::ItemIsEnabled;
}

void ImageListModel::sort(int column, Qt::SortOrder order)
{
    const ItemComparator less = itemComparator(column, order);
    // An unknown key returns before any layout signal, leaving the order untouched.
    if (!less)
        return;
    emit layoutAboutToBeChanged();
    // Each pair keeps its row from before sorting, so the item from row pairs[i].second can be
    // mapped to row i. std::sort is not stable, and the comparators have no tie-break, so items
    // with equal keys may change their relative order.
    std::vector<ItemRow> pairs;
    pairs.reserve(items.size());
    for (int row = 0; row < items.size(); ++row)
        pairs.emplace_back(items.at(row), row);
    std::sort(pairs.begin(), pairs.end(), less);

    items.clear();
    QModelIndexList from;
    QModelIndexList to;
    for (int i = 0; i < int(pairs.size()); ++i) {
        items.append(pairs[i].first);
        // Only column 0 persistent indexes are remapped here.
        from << index(pairs[i].second, 0);
        to << index(i, 0);
    }
    changePersistentIndexList(from, to);
    emit layoutChanged();
}

void ImageListModel::insert(const QSharedPointer<ImageItem>& item)
{
    const int row = items.size();
    beginInsertRows(QModelIndex(), row, row);
    items.append(item);
    endInsertRows();
}

void ImageListModel::insert(const QList<QSharedPointer<ImageItem>>& added)
{
    if (added.isEmpty())
        return;
    const int row = items.size();
    beginInsertRows(QModelIndex(), row, row + int(added.size()) - 1);
    items.append(added);
    endInsertRows();
}

void ImageListModel::insert(int row, const QSharedPointer<ImageItem>& item)
{
    const int at = (row < 0 || row > items.size()) ? int(items.size()) : row;
    beginInsertRows(QModelIndex(), at, at);
    items.insert(at, item);
    endInsertRows();
}

void ImageListModel::setOrder(const QList<QSharedPointer<ImageItem>>& order)
{
    // A list of a different length, or the same order, changes nothing.
    if (order.size() != items.size() || order == items)
        return;
    QList<int> newRows;
    for (const auto& item : std::as_const(items)) {
        const int newRow = int(order.indexOf(item));
        // Any current item absent from order aborts before any layout signal. For example, items
        // [A,B,C] with order [C,A,B] give newRows [1,2,0].
        if (newRow < 0)
            return;
        newRows << newRow;
    }
    emit layoutAboutToBeChanged();
    QModelIndexList from;
    QModelIndexList to;
    for (int row = 0; row < items.size(); ++row) {
        // Unlike sort, every column's persistent index is remapped.
        for (int column = 0; column < columnCount(); ++column) {
            from << index(row, column);
            to << index(newRows.at(row), column);
        }
    }
    items = order;
    changePersistentIndexList(from, to);
    emit layoutChanged();
}

int ImageListModel::findItemByFilename(const QString& path) const
{
    for (int row = 0; row < items.size(); ++row) {
        // Exact string match on the url; the first match wins, and -1 means none.
        if (items.at(row)->url() == path)
            return row;
    }
    return -1;
}

int ImageListModel::rowOf(const ImageItem* item) const
{
    for (int row = 0; row < items.size(); ++row) {
        // Matches by pointer identity, so two items with the same url stay distinct.
        if (items.at(row).data() == item)
            return row;
    }
    return -1;
}

void ImageListModel::itemChanged(const QSharedPointer<ImageItem>& item)
{
    itemChanged(item.data());
}

void ImageListModel::itemChanged(const ImageItem* item)
{
    const int row = rowOf(item);
    // An item not in this model is ignored; only its column 0 is refreshed.
    if (row < 0)
        return;
    const QModelIndex idx = index(row, 0);
    emit dataChanged(idx, idx);
}

bool ImageListModel::move(const QModelIndexList& indexes, int delta)
{
    if (indexes.isEmpty() || delta == 0)
        return false;
    QModelIndexList ordered = indexes;
    // Moving down handles the highest row first, and moving up the lowest, so no step overwrites a
    // row still to move. Rows {1,2} with delta +1 go 2→3, then 1→2.
    std::sort(ordered.begin(), ordered.end(), [delta](const QModelIndex& a, const QModelIndex& b) {
        return delta > 0 ? a.row() > b.row() : a.row() < b.row();
    });
    const int first = ordered.first().row() + delta;
    // The first entry is the one nearest the edge being approached, so checking its destination
    // bounds the whole block; failure returns false before any layout signal.
    if (first < 0 || first > items.size() - 1)
        return false;

    emit layoutAboutToBeChanged();
    QModelIndexList moved;
    for (const QModelIndex& idx : std::as_const(ordered)) {
        const int row = idx.row();
        items.move(row, row + delta);
        moved << index(row + delta, 0);
    }
    QModelIndexList from;
    // from is rebuilt in the same order as moved, so the two lists pair up element by element.
    for (const QModelIndex& idx : std::as_const(ordered))
        from << index(idx.row(), 0);
    changePersistentIndexList(from, moved);
    emit layoutChanged();
    return true;
}

void ImageListModel::move(const QModelIndexList& indexes, const QModelIndex& target)
{
    if (indexes.isEmpty())
        return;
    // Dropping onto one of the dragged rows does nothing.
    for (const QModelIndex& idx : indexes) {
        if (target.isValid() && idx.row() == target.row())
            return;
    }

    emit layoutAboutToBeChanged();
    QList<QSharedPointer<ImageItem>> collected;
    for (const QModelIndex& idx : indexes) {
        if (idx.row() >= 0 && idx.row() < items.size())
            collected << items.at(idx.row());
    }
    // Without a valid target the items go to the end.
    int destination = target.isValid() ? target.row() : items.size();

    QList<int> rows;
    for (const QModelIndex& idx : indexes)
        rows << idx.row();
    // Rows are removed from the highest down, so lower rows keep their places. Each removed row
    // above the destination pulls it up one. For example, with six items, rows {1,3} and target
    // row 5, the destination becomes 3. The dragged items then land, in the order given, just
    // before the target item.
    std::sort(rows.begin(), rows.end(), std::greater<int>());
    for (int row : std::as_const(rows)) {
        if (row < destination)
            --destination;
        if (row >= 0 && row < items.size())
            items.removeAt(row);
    }
    for (int k = 0; k < collected.size(); ++k)
        items.insert(destination + k, collected.at(k));

    QModelIndexList from;
    QModelIndexList to;
    for (int k = 0; k < indexes.size(); ++k) {
        from << index(indexes.at(k).row(), 0);
        to << index(destination + k, 0);
    }
    changePersistentIndexList(from, to);
    emit layoutChanged();
}

void ImageListModel::move(const QModelIndex& from, const QModelIndex& to)
{
    if (!from.isValid() || from == to)
        return;
    emit layoutAboutToBeChanged();
    const int row = from.row();
    int newRow;
    // An invalid target moves the item to the end.
    if (!to.isValid()) {
        newRow = items.size() - 1;
        items.append(items.takeAt(row));
    } else if (to.row() < row) {
        newRow = to.row();
        items.move(row, newRow);
    } else {
        // Moving down stops one row short of the target, so the item lands just above it: row 1
        // dropped on row 4 ends at row 3.
        newRow = to.row() - 1;
        items.move(row, newRow);
    }
    // Only the moved item's column 0 persistent index is remapped.
    changePersistentIndex(index(row, 0), index(newRow, 0));
    emit layoutChanged();
}
