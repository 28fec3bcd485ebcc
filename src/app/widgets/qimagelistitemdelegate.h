#pragma once

#include <QItemDelegate>
#include <QSize>
#include <QTextLayout>
#include <QTextOption>

// Paints one thumbnail card of the image list; a second instance moves values between the list
// model and the main window's per-image fields, which need conversions of their own.
class QImageListItemDelegate : public QItemDelegate
{
    Q_OBJECT

public:
    // Item data of the effect list: the value an item stores ("" for the gallery's default) and
    // the direction an entry shows. Shown texts are translated, so they are never matched.
    enum EffectRole
    {
        EffectValueRole = Qt::UserRole,
        EffectDirectionRole = Qt::UserRole + 1
    };

    QImageListItemDelegate(const QSize& itemSize, QObject* parent = nullptr);

    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override;
    void setEditorData(QWidget* editor, const QModelIndex& index) const override;
    void setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const override;

    int defaultSegments() const { return m_defaultSegments; }
    void setDefaultSegments(int segments) { m_defaultSegments = segments; }

private:
    QSizeF doTextLayout(int lineWidth) const;

    QSize itemSize;
    mutable QTextOption textOption;
    mutable QTextLayout textLayout;
    int m_defaultSegments = 0;
};
