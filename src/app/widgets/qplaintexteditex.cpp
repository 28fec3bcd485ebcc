/*
 * Paints the hint label's rendering at the document margin while the document is empty and the
 * editor has no focus. Focus changes and setDefaultLabel repaint the viewport, because these
 * decide whether the hint shows.
 */
#include "qplaintexteditex.h"

#include <QLabel>
#include <QPainter>
#include <QTextDocument>

QPlainTextEditEx::~QPlainTextEditEx()
{
    // A label with a parent is deleted by that parent; only a label without a parent is deleted
    // here.
    if (m_defaultLabel && !m_defaultLabel->parent())
        delete m_defaultLabel;
}

void QPlainTextEditEx::setDefaultLabel(QLabel* label)
{
    m_defaultLabel = label;
    if (m_defaultLabel && document()->isEmpty())
        viewport()->update();
}

bool QPlainTextEditEx::showsDefaultLabel() const
{
    return m_defaultLabel && document()->isEmpty() && !hasFocus();
}

void QPlainTextEditEx::focusInEvent(QFocusEvent* event)
{
    if (m_defaultLabel && document()->isEmpty())
        viewport()->update();
    QPlainTextEdit::focusInEvent(event);
}

void QPlainTextEditEx::focusOutEvent(QFocusEvent* event)
{
    if (m_defaultLabel && document()->isEmpty())
        viewport()->update();
    QPlainTextEdit::focusOutEvent(event);
}

void QPlainTextEditEx::paintEvent(QPaintEvent* event)
{
    // While the hint shows, the editor's own painting is skipped altogether.
    if (!showsDefaultLabel()) {
        QPlainTextEdit::paintEvent(event);
        return;
    }
    const int margin = int(document()->documentMargin());
    // Rendered into a picture first: rendering a widget straight onto another one while that is
    // itself being rendered (a grab of the window) loses the drawing.
    QPixmap hint(m_defaultLabel->size() * devicePixelRatioF());
    hint.setDevicePixelRatio(devicePixelRatioF());
    hint.fill(Qt::transparent);
    m_defaultLabel->render(&hint, QPoint(), QRegion(), QWidget::DrawWindowBackground | QWidget::DrawChildren);
    QPainter painter(viewport());
    painter.drawPixmap(margin, margin, hint);
}
