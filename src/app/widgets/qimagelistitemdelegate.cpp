/*
 * Draws each thumbnail card and moves per-image values between the list model and the editor
 * widgets. paint lays out the title with the shared mutable textLayout through doTextLayout; when
 * the title does not fit, it elides each line and lays it out again. setEditorData and
 * setModelData handle the effect, segments and target columns themselves and pass any other column
 * to QItemDelegate. setModelData writes nothing when a value is unchanged or only shows a default.
 */
#include "qimagelistitemdelegate.h"

#include <QAbstractItemModel>
#include <QComboBox>
#include <QLinearGradient>
#include <QMetaProperty>
#include <QPainter>
#include <QPainterPath>
#include <QSpinBox>

#include "imagelistmodel.h"

namespace {

constexpr int cardMargin = 16;
const QChar lineSeparator(0x2028);

// A segment count is valid only if it converts to an integer from 1 to 99; an empty or
// out-of-range value makes the editor show m_defaultSegments.
bool validSegments(const QVariant& value)
{
    bool ok = false;
    const int n = value.toInt(&ok);
    return ok && n >= 1 && n <= 99;
}

// The entry that shows a stored effect: the one storing exactly that value, else the one for that
// direction (an item may name the gallery's default direction itself).
int effectEntry(const QComboBox* box, const QString& effect)
{
    // An empty effect returns the entry that stores the empty value, or -1, without a direction
    // lookup. A stored "Left" with no exact entry finds the entry whose direction is "left".
    const int stored = box->findData(effect, QImageListItemDelegate::EffectValueRole);
    if (stored >= 0 || effect.isEmpty())
        return stored;
    return box->findData(effect.toLower(), QImageListItemDelegate::EffectDirectionRole);
}

} // namespace

QImageListItemDelegate::QImageListItemDelegate(const QSize& itemSize, QObject* parent)
    : QItemDelegate(parent), itemSize(itemSize)
{}

QSize QImageListItemDelegate::sizeHint(const QStyleOptionViewItem&, const QModelIndex&) const
{
    // Every card gets the same size, whatever its content.
    return itemSize;
}

QSizeF QImageListItemDelegate::doTextLayout(int lineWidth) const
{
    qreal height = 0;
    qreal widthUsed = 0;
    textLayout.beginLayout();
    // Lines are stacked from y = 0, each at the full given width. The result is the widest line's
    // natural width and the sum of the line heights.
    for (;;) {
        QTextLine line = textLayout.createLine();
        if (!line.isValid())
            break;
        line.setLineWidth(lineWidth);
        line.setPosition(QPointF(0, height));
        height += line.height();
        widthUsed = qMax(widthUsed, line.naturalTextWidth());
    }
    textLayout.endLayout();
    return QSizeF(widthUsed, height);
}

void QImageListItemDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                                   const QModelIndex& index) const
{
    const QRect r = option.rect;
    painter->save();
    if (hasClipping())
        painter->setClipRect(r);

    QPixmap pixmap;
    const QVariant decoration = index.data(Qt::DecorationRole);
    if (decoration.userType() == QMetaType::QImage)
        pixmap = QPixmap::fromImage(decoration.value<QImage>());
    else if (decoration.userType() == QMetaType::QPixmap)
        pixmap = decoration.value<QPixmap>();

    // The picture area has the option's decoration size, centred at the top of a 16-pixel inset.
    // The title box runs from 8 pixels below the picture down to the bottom of the inset.
    const QRect inner = r.adjusted(cardMargin, cardMargin, -cardMargin, -cardMargin);
    const QRect decorationRect =
        QStyle::alignedRect(option.direction, Qt::AlignTop | Qt::AlignHCenter, option.decorationSize, inner);
    const QRect textRect(QPoint(r.left() + cardMargin, decorationRect.bottom() + 8),
                         QPoint(r.right() - cardMargin, r.bottom() - cardMargin));

    const bool hover = option.state & QStyle::State_MouseOver;
    const bool selected = option.state & QStyle::State_Selected;
    if (selected || hover) {
        QPainterPath path;
        path.addRoundedRect(QRectF(r.left() + 8, r.top() + 8, r.width() - 16, r.height() - 16), 3, 3);
        QLinearGradient gradient(r.left() + 8, r.top() + 8, r.left() + 8, r.bottom() - 8);
        // When a card is both hovered and selected, the hover colours are used.
        if (hover) {
            gradient.setColorAt(0, QColor(232, 246, 253));
            gradient.setColorAt(1, QColor(196, 232, 250));
        } else {
            gradient.setColorAt(0, QColor(246, 251, 253));
            gradient.setColorAt(1, QColor(213, 239, 250));
        }
        painter->setRenderHint(QPainter::Antialiasing, true);
        painter->setPen(QColor(182, 230, 251));
        painter->setBrush(gradient);
        painter->drawPath(path);
        // Antialiasing is used only for the rounded outline and is turned off again before the
        // picture frame is drawn.
        painter->setRenderHint(QPainter::Antialiasing, false);
    }

    if (!pixmap.isNull() && decorationRect.isValid()) {
        // Thumbnails made for a dense screen carry their pixel ratio: they take their size in points.
        QRect picture(QPoint(0, 0), pixmap.deviceIndependentSize().toSize());
        picture.moveCenter(decorationRect.center());
        painter->setPen(QColor(191, 191, 191));
        painter->drawRect(QRect(QPoint(picture.left() - 2, picture.top() - 2),
                                QPoint(picture.right() + 1, picture.bottom() + 1)));
        painter->drawPixmap(picture.topLeft(), pixmap);
    }

    const QString title = index.data(Qt::DisplayRole).toString();
    const bool wrap = option.features & QStyleOptionViewItem::WrapText;
    textOption.setWrapMode(wrap ? QTextOption::WordWrap : QTextOption::ManualWrap);
    textOption.setTextDirection(option.direction);
    textOption.setAlignment(QStyle::visualAlignment(option.direction, option.displayAlignment));
    textLayout.setTextOption(textOption);
    textLayout.setFont(option.font);
    textLayout.setText(title);
    QSizeF textSize = doTextLayout(textRect.width());

    // If the title is too wide or too tall, it is split at the Unicode line separator, each line
    // is elided to the box width on its own, and the result is laid out again.
    if (textSize.width() > textRect.width() || textSize.height() > textRect.height()) {
        const QStringList lines = title.split(lineSeparator);
        QStringList elided;
        for (const QString& line : lines)
            elided << option.fontMetrics.elidedText(line, option.textElideMode, textRect.width());
        textLayout.setText(elided.join(lineSeparator));
        textSize = doTextLayout(textRect.width());
    }

    // The text block takes the box's width and its own laid-out height, is placed inside the box
    // by the display alignment, and drawing is clipped to it.
    const QRect layoutRect = QStyle::alignedRect(option.direction, option.displayAlignment,
                                                 QSize(textRect.width(), int(textSize.height())), textRect);
    painter->setPen(Qt::black);
    painter->setClipRect(layoutRect, Qt::IntersectClip);
    textLayout.draw(painter, layoutRect.topLeft(), {}, QRectF());

    painter->restore();
}

void QImageListItemDelegate::setEditorData(QWidget* editor, const QModelIndex& index) const
{
    if (!index.isValid())
        return;
    const QVariant value = index.data(Qt::EditRole);
    switch (index.column()) {
    case ImageListModel::EffectColumn:
        if (auto* box = qobject_cast<QComboBox*>(editor)) {
            // If no entry matches, the index is -1, which leaves the box with no current entry.
            box->setCurrentIndex(effectEntry(box, value.toString()));
            return;
        }
        break;
    case ImageListModel::SegmentsColumn:
        if (auto* spin = qobject_cast<QSpinBox*>(editor)) {
            // An unset or invalid count shows the gallery default set through setDefaultSegments.
            spin->setValue(validSegments(value) ? value.toInt() : m_defaultSegments);
            return;
        }
        break;
    case ImageListModel::TargetColumn:
        if (auto* box = qobject_cast<QComboBox*>(editor)) {
            const QString target = value.toString();
            // An empty target clears the selection rather than showing some entry's text.
            if (target.isEmpty())
                box->setCurrentIndex(-1);
            else
                box->setEditText(target);
            return;
        }
        break;
    default:
        break;
    }
    // Other columns, and editors of an unexpected type, fall back to the base class, which uses
    // the editor's user property.
    QItemDelegate::setEditorData(editor, index);
}

// A field that merely shows what an empty value stands for (the default effect, the gallery's
// segment count) writes nothing back, and neither does an unchanged field: passing through the
// fields must neither pin the gallery's defaults on the item nor mark the project changed.
void QImageListItemDelegate::setModelData(QWidget* editor, QAbstractItemModel* model,
                                          const QModelIndex& index) const
{
    if (!index.isValid())
        return;
    const QVariant current = index.data(Qt::EditRole);
    QVariant value;
    switch (index.column()) {
    case ImageListModel::EffectColumn:
        if (auto* box = qobject_cast<QComboBox*>(editor)) {
            // No entry chosen, or the one that already shows the stored value: nothing to store.
            if (box->currentIndex() < 0 || box->currentIndex() == effectEntry(box, current.toString()))
                return;
            value = box->currentData(EffectValueRole);
        }
        break;
    case ImageListModel::SegmentsColumn:
        if (auto* spin = qobject_cast<QSpinBox*>(editor)) {
            // interpretText takes in digits the user is still typing, so a value that has not been
            // confirmed is not lost.
            spin->interpretText();
            // With no valid stored count, a spin box still at the default is only showing that
            // default. For example, with the stored value empty and a default of 4, a box showing
            // 4 writes nothing, while a box showing 5 stores 5.
            if (!validSegments(current) && spin->value() == m_defaultSegments)
                return;
            value = spin->value();
        }
        break;
    case ImageListModel::TargetColumn:
        if (auto* box = qobject_cast<QComboBox*>(editor))
            value = box->currentText();
        break;
    default:
        break;
    }
    // Other columns, and editors of an unexpected type, supply their user property instead.
    if (!value.isValid()) {
        const QByteArray name = editor->metaObject()->userProperty().name();
        value = editor->property(name.constData());
    }
    // Values are compared as text, so a stored integer 4 and a spin value of 4, or an integer and
    // its string form, count as equal and nothing is written.
    if (value.toString() == current.toString())
        return;
    model->setData(index, value, Qt::EditRole);
}
