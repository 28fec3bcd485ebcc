/*
 * Emits clicked on every mouse release and dblclicked on every double click, whatever the button
 * or position.
 */
#include "qlabelex.h"

void QLabelEx::mouseReleaseEvent(QMouseEvent*)
{
    emit clicked();
}

void QLabelEx::mouseDoubleClickEvent(QMouseEvent*)
{
    emit dblclicked();
}
