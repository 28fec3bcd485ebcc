#pragma once

#include <QColor>
#include <QObject>
#include <QPalette>
#include <QScrollArea>
#include <QSize>

class QWidget;

// Gives the widget a solid brush of colour for role in all colour groups. widget must not be null.
void setColor(QWidget* widget, QPalette::ColorRole role, const QColor& color);

// The size a top-level window opens at from a stored one: within the available screen area and
// not below the window's minimum. A stored size that is not valid stands for the minimum.
QSize boundedWindowSize(const QSize& stored, const QSize& minimum, const QSize& available);

// Shrinks a top-level window to the available area of its screen and moves it inside, so that a
// dialog never opens taller or wider than the screen. window must not be null.
void fitToScreen(QWidget* window);

// Keeps every window, dialog and message box of the application within its screen as it is shown
// (see fitToScreen). Installed on the application object by the main window.
class ScreenFitter : public QObject
{
    Q_OBJECT

public:
    using QObject::QObject;
    bool eventFilter(QObject* watched, QEvent* event) override;
};

// A scroll area that asks for the whole of its widget: a dialog opens as large as its contents need
// and scrolls only where the screen is smaller than that. It scrolls up and down only: its minimum
// width is its widget's, so that no text is cut at the side.
class FittingScrollArea : public QScrollArea
{
    Q_OBJECT

public:
    explicit FittingScrollArea(QWidget* parent = nullptr);
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;
};
