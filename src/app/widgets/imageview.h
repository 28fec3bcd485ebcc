#pragma once

#include <QListView>
#include <QPersistentModelIndex>
#include <QRect>
#include <QSharedPointer>
#include <QTextDocument>

class ImageItem;

class ImageListModel;

// The grid of thumbnail cards. Reorders by dragging inside the view with its own insertion
// marker, draws a help text while the list is empty, and reports the item at its top-left corner
// so that the thumbnail loader can serve what is visible first.
class ImageView : public QListView
{
    Q_OBJECT

public:
    explicit ImageView(QWidget* parent = nullptr);

    void setModel(ImageListModel* model);
    void retranslateUi();

    // Where the insertion marker is drawn; not valid when there is none.
    QRect dropIndicator() const { return dropIndicatorRect; }
    // The item before which dragged items go; invalid for the end of the list.
    QModelIndex dropTargetIndex() const { return dropTarget; }
    const QTextDocument& helpDocument() const { return helpText; }

signals:
    void topItemChanged(const QModelIndex& index);
    // Pictures were dragged to another place; before is the order the drag started from.
    void itemsMoved(const QList<QSharedPointer<ImageItem>>& before);

protected:
    void findInsertionPoint(const QPoint& pos);
    // True when the drag under the pointer started in this view.
    virtual bool isOwnDrag(const QDropEvent* event) const;

    void paintEvent(QPaintEvent* event) override;
    void scrollContentsBy(int dx, int dy) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dragLeaveEvent(QDragLeaveEvent* event) override;
    void dropEvent(QDropEvent* event) override;
    void startDrag(Qt::DropActions supportedActions) override;
    void scrollTo(const QModelIndex& index, ScrollHint hint = EnsureVisible) override;
    void changeEvent(QEvent* event) override;

private:
    QPersistentModelIndex topIndex;
    QPersistentModelIndex dropTarget;
    QRect dropIndicatorRect;
    QTextDocument helpText;
};
