#include "qlineeditex.h"

#include <QPainter>

void QLineEditEx::setDefaultText(const QString& text)
{
    m_defaultText = text;
    if (this->text().isEmpty())
        update();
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
        painter.drawText(QPoint(4, 15), m_defaultText);
    }
}
