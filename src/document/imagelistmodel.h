#pragma once

#include <QAbstractListModel>
#include <QList>
#include <QPixmap>
#include <QSharedPointer>

#include <functional>

#include "imageitem.h"

// The ordered image list of a gallery; its order is the order of display and of publishing.
// Columns are the per-image fields edited through the main window.
class ImageListModel : public QAbstractListModel
{
    Q_OBJECT

public:
    enum Column
    {
        TitleColumn = 0,
        DescriptionColumn,
        EffectColumn,
        SegmentsColumn,
        TargetColumn,
        TargetLinkColumn
    };

    explicit ImageListModel(QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role = Qt::EditRole) override;
    QStringList mimeTypes() const override;
    QMimeData* mimeData(const QModelIndexList& indexes) const override;
    bool dropMimeData(const QMimeData* data, Qt::DropAction action, int row, int column,
                      const QModelIndex& parent) override;
    Qt::DropActions supportedDropActions() const override;
    bool insertRows(int row, int count, const QModelIndex& parent = QModelIndex()) override;
    bool removeRows(int row, int count, const QModelIndex& parent = QModelIndex()) override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    void sort(int column, Qt::SortOrder order = Qt::AscendingOrder) override;

    void insert(const QSharedPointer<ImageItem>& item);
    // Appends the items as one block of rows: a view lays out once, not once for each picture.
    void insert(const QList<QSharedPointer<ImageItem>>& added);
    // Inserts before row (appends for a row past the end).
    void insert(int row, const QSharedPointer<ImageItem>& item);
    // Writes one field without passing through the edit interceptor; false for an unknown column.
    bool setField(const QModelIndex& index, const QVariant& value);
    // setData hands each edit to interceptor first; when it returns true, the interceptor made the
    // change (through setField) and setData does nothing more. The gallery records edits this way.
    void setEditInterceptor(std::function<bool(const QModelIndex&, const QVariant&)> interceptor)
    {
        editInterceptor = std::move(interceptor);
    }
    // Puts the items in the given order; order must hold exactly the model's items.
    void setOrder(const QList<QSharedPointer<ImageItem>>& order);
    int findItemByFilename(const QString& path) const;
    // After a thumbnail load or a rotation: repaints the item's card. Does not mark anything changed.
    void itemChanged(const QSharedPointer<ImageItem>& item);
    void itemChanged(const ImageItem* item);

    // Moves each listed item by delta rows; false (and nothing moved) when a block would leave the list.
    bool move(const QModelIndexList& indexes, int delta);
    // Moves the listed items before target (the end for an invalid target), in list order.
    void move(const QModelIndexList& indexes, const QModelIndex& target);
    // Moves one item before row `to` (the end for an invalid `to`).
    void move(const QModelIndex& from, const QModelIndex& to);

    QSharedPointer<ImageItem> item(int row) const { return items.value(row); }
    const QList<QSharedPointer<ImageItem>>& allItems() const { return items; }

    QPixmap placeholder() const { return m_placeholder; }
    void setPlaceholder(const QPixmap& pixmap) { m_placeholder = pixmap; }
    // Shown instead of the placeholder for a picture whose file is missing.
    QPixmap missingPicture() const { return m_missingPicture; }
    void setMissingPicture(const QPixmap& pixmap) { m_missingPicture = pixmap; }

signals:
    void itemChanged(const QModelIndex& index);

private:
    int rowOf(const ImageItem* item) const;

    QList<QSharedPointer<ImageItem>> items;
    std::function<bool(const QModelIndex&, const QVariant&)> editInterceptor;
    QPixmap m_placeholder;
    QPixmap m_missingPicture;
};
