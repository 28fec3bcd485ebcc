#include "widgethelpers.h"

#include <QWidget>

void setColor(QWidget* widget, QPalette::ColorRole role, const QColor& color)
{
    Q_ASSERT(widget);
    QPalette palette = widget->palette();
    palette.setBrush(QPalette::All, role, QBrush(color));
    widget->setPalette(palette);
}
