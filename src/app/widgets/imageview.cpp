/*
 * Shows image cards in a free-moving icon grid and lets the user reorder them by dragging inside
 * the view. During a drag that started here, findInsertionPoint turns the pointer position into
 * two values: dropTarget, the row the items go before, and dropIndicatorRect, a one-pixel marker
 * at a card's edge that paintEvent draws. dropEvent moves the selection through the ImageListModel
 * and clears the marker, and leaving the view clears it too. Scrolling reports the item at the
 * viewport's top-left corner, and an empty list paints a help text instead of items.
 */
#include "imageview.h"

#include <QDragMoveEvent>
#include <QDropEvent>
#include <QPainter>
#include <QStyleOption>

#include "imagelistmodel.h"

ImageView::ImageView(QWidget* parent) : QListView(parent)
{
    setObjectName(QStringLiteral("videoListView"));
    setAcceptDrops(true);
    setDropIndicatorShown(false);
    setDragEnabled(true);
    setDragDropOverwriteMode(true);
    setDragDropMode(QAbstractItemView::InternalMove);
    setSelectionMode(QAbstractItemView::ExtendedSelection);
    setIconSize(QSize(100, 100));
    setMovement(QListView::Free);
    setResizeMode(QListView::Adjust);
    setSpacing(16);
    setGridSize(QSize(132, 156));
    setViewMode(QListView::IconMode);
    setUniformItemSizes(true);
    setWordWrap(true);
    setSelectionRectVisible(true);
    viewport()->setAttribute(Qt::WA_Hover, true);
    retranslateUi();
}

// Takes an ImageListModel rather than any model, because dropEvent can only reorder items when the
// model casts to that type.
void ImageView::setModel(ImageListModel* model)
{
    QListView::setModel(model);
}

void ImageView::retranslateUi()
{
    helpText.setHtml(tr(
        "<html><head><style type=\"text/css\">p{ white-space: pre-wrap; font-family:'Tahoma;Lucida Grande'; "
        "font-style:normal; font-weight:normal; font-size:16px; color:#999999; margin-top:0px; "
        "margin-left:0px; margin-bottom:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px; }"
        "</style></head><body><p style=\"font-size:28px;\">1) Drag&amp;drop images or folders with images "
        "HERE to get started, or click <img src=\":/toolbar/add_24.png\" /> \"Add images...\" button to find "
        "images on your computer.</p><br><p>2) Add descriptions and set gallery properties <img "
        "src=\":/toolbar/prop_24.png\" />.<br>3) Publish your photo gallery to your server or to a local "
        "drive using <img src=\":/toolbar/publish_24.png\" /> \"Publish gallery\" "
        "button.</p></body></html>"));
}

void ImageView::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange)
        retranslateUi();
    QListView::changeEvent(event);
}

void ImageView::scrollContentsBy(int dx, int dy)
{
    QListView::scrollContentsBy(dx, dy);
    // The top-left point can fall in the spacing between cards, where there is no item; that case
    // is ignored. topIndex is a persistent index, so the signal does not repeat for the same item.
    const QModelIndex index = indexAt(QPoint(0, 0));
    if (index.isValid() && index != topIndex) {
        topIndex = index;
        emit topItemChanged(index);
    }
}

void ImageView::findInsertionPoint(const QPoint& pos)
{
    QAbstractItemModel* m = model();
    const QModelIndex idx = indexAt(pos);
    QModelIndex markerItem;
    bool rightEdge = true;
    if (idx.isValid()) {
        const QRect r = visualRect(idx);
        // The right half of a card puts the drop after it. For a card from x=16 to x=131 the
        // middle is 73, so x=100 targets the next row; past the last row that index is invalid,
        // which means the end of the list.
        if (pos.x() > (r.left() + r.right()) / 2) {
            dropTarget = m->index(idx.row() + 1, 0);
            markerItem = idx;
            rightEdge = true;
        } else {
            dropTarget = idx;
            markerItem = idx;
            rightEdge = false;
        }
    } else {
        // Between cards, walk forward from the top-left item to the first card that starts below
        // the pointer, or whose row holds the pointer and whose right edge lies past it. The drop
        // goes before that card, and the marker sits on the right edge of the card before it, or
        // of the last row when the walk runs off the end.
        QModelIndex walk = indexAt(QPoint(0, 0));
        while (walk.isValid()) {
            const QRect r = visualRect(walk);
            if (pos.y() < r.top() || (pos.y() < r.bottom() && pos.x() < r.right()))
                break;
            walk = m->index(walk.row() + 1, 0);
        }
        dropTarget = walk;
        const int markerRow = walk.isValid() ? walk.row() - 1 : m->rowCount() - 1;
        markerItem = markerRow >= 0 ? m->index(markerRow, 0) : QModelIndex();
        rightEdge = true;
    }

    if (!markerItem.isValid()) {
        dropIndicatorRect = QRect();
        return;
    }
    QRect rect = visualRect(markerItem);
    // Collapsing the rect to one edge still leaves a width of one pixel, so the rect stays valid
    // and paintEvent draws it.
    if (rightEdge)
        rect.setLeft(rect.right());
    else
        rect.setRight(rect.left());
    dropIndicatorRect = rect;
}

bool ImageView::isOwnDrag(const QDropEvent* event) const
{
    return event->source() == this;
}

void ImageView::paintEvent(QPaintEvent* event)
{
    QListView::paintEvent(event);
    if (!model() || model()->rowCount() == 0) {
        QPainter painter(viewport());
        // The text takes 80% of the viewport width and is centred. Vertically it is centred but
        // never placed above the top; for example, a 1000-pixel viewport gives an 800-pixel text
        // starting at x=100.
        helpText.setTextWidth(viewport()->width() * 0.8);
        const QSizeF size = helpText.size();
        const qreal x = (viewport()->width() - size.width()) / 2;
        const int y = qMax(0, int((viewport()->height() - size.height()) / 2));
        painter.translate(x, y);
        helpText.drawContents(&painter);
    }
    if (dropIndicatorRect.isValid()) {
        QPainter painter(viewport());
        QStyleOption option;
        option.initFrom(this);
        option.rect = dropIndicatorRect;
        style()->drawPrimitive(QStyle::PE_IndicatorItemViewItemDrop, &option, &painter, this);
    }
}

void ImageView::dragEnterEvent(QDragEnterEvent* event)
{
    QAbstractItemView::dragEnterEvent(event);
}

void ImageView::dragMoveEvent(QDragMoveEvent* event)
{
    QListView::dragMoveEvent(event);
    // External drags, such as files from outside, get no marker; only reordering shows one.
    if (isOwnDrag(event)) {
        findInsertionPoint(event->position().toPoint());
        viewport()->update();
    }
}

void ImageView::dragLeaveEvent(QDragLeaveEvent* event)
{
    QListView::dragLeaveEvent(event);
    dropIndicatorRect = QRect();
    viewport()->update();
}

void ImageView::dropEvent(QDropEvent* event)
{
    if (isOwnDrag(event) &&
        (event->dropAction() == Qt::MoveAction || dragDropMode() == QAbstractItemView::InternalMove)) {
        if (auto* imageModel = qobject_cast<ImageListModel*>(model())) {
            findInsertionPoint(event->position().toPoint());
            const QModelIndexList selected = selectedIndexes();
            // The earlier order is kept so that itemsMoved fires only when the order really
            // changed (not, for example, when an item is dropped back in its own place) and
            // carries that earlier order.
            const QList<QSharedPointer<ImageItem>> before = imageModel->allItems();
            if (selected.size() > 1)
                imageModel->move(selected, dropTarget);
            else if (selected.size() == 1)
                imageModel->move(selected.first(), dropTarget);
            if (imageModel->allItems() != before)
                emit itemsMoved(before);
        }
        event->accept();
        // The model has already reordered the items, so reporting a copy rather than a move keeps
        // the drag's source from removing the originals afterwards.
        event->setDropAction(Qt::CopyAction);
    }
    QAbstractItemView::dropEvent(event);
    // Every drop, whether it started here or not, clears the marker.
    dropIndicatorRect = QRect();
    viewport()->update();
}

void ImageView::startDrag(Qt::DropActions supportedActions)
{
    QListView::startDrag(supportedActions);
}

void ImageView::scrollTo(const QModelIndex& index, ScrollHint hint)
{
    QListView::scrollTo(index, hint);
}
