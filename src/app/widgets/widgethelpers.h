#pragma once

#include <QColor>
#include <QPalette>

class QWidget;

// Gives the widget a solid brush of colour for role in all colour groups. widget must not be null.
void setColor(QWidget* widget, QPalette::ColorRole role, const QColor& color);
