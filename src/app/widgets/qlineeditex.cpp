/*
 * Paints a grey hint over the line edit while it is empty and unfocused. It repaints on focus
 * changes and when the hint changes, because focus decides whether the hint shows.
 */
#include "qlineeditex.h"

#include <QPainter>

void QLineEditEx::setDefaultText(const QString& text)
{
    m_defaultText = text;
    // The minimum width depends on the hint text, so the layout must query it again.
    updateGeometry();
    if (this->text().isEmpty())
        update();
}

QSize QLineEditEx::minimumSizeHint() const
{
    QSize size = QLineEdit::minimumSizeHint();
    // The hint is drawn from x = 4, with as much again on the right.
    size.setWidth(qMax(size.width(), fontMetrics().horizontalAdvance(m_defaultText) + 8));
    return size;
}

void QLineEditEx::focusInEvent(QFocusEvent* event)
{
    if (text().isEmpty())
        update();
    QLineEdit::focusInEvent(event);
}

void QLineEditEx::focusOutEvent(QFocusEvent* event)
{
    if (text().isEmpty())
        update();
    QLineEdit::focusOutEvent(event);
}

void QLineEditEx::paintEvent(QPaintEvent* event)
{
    QLineEdit::paintEvent(event);
    if (text().isEmpty() && !hasFocus()) {
        QPainter painter(this);
        painter.setPen(Qt::gray);
        // The hint is drawn at a fixed point, 4 pixels in and with its baseline 15 pixels down,
        // whatever the font or widget height.
        painter.drawText(QPoint(4, 15), m_defaultText);
    }
}
