/*
 * Small helpers for widget windows: a palette colour setter, bounding of a stored window size, and
 * fitting a shown top-level window inside its screen's available area. ScreenFitter, installed as
 * an event filter, runs fitToScreen on each Show of a top-level plain window, dialog or sheet,
 * when the frame size is known. FittingScrollArea asks for its whole widget plus a vertical scroll
 * bar, so a dialog opens at full size and fitToScreen then trims it to the screen.
 */
#include "widgethelpers.h"

#include <QEvent>
#include <QScreen>
#include <QScrollBar>
#include <QWidget>

void setColor(QWidget* widget, QPalette::ColorRole role, const QColor& color)
{
    Q_ASSERT(widget);
    QPalette palette = widget->palette();
    // QPalette::All sets the brush for the active, inactive and disabled groups at once, so the
    // colour holds when the window loses focus or the widget is disabled.
    palette.setBrush(QPalette::All, role, QBrush(color));
    widget->setPalette(palette);
}

QSize boundedWindowSize(const QSize& stored, const QSize& minimum, const QSize& available)
{
    // Example: stored width 0 with minimum 300 and screen 1000 gives 300; stored 1500 gives 1000;
    // a minimum of 1200 gives 1200, wider than the screen.
    const auto side = [](int value, int least, int most) {
        if (value <= 0)
            value = least;
        // The minimum wins over a screen too small for it: the window cannot be laid out smaller.
        return qMax(least, qMin(value, most));
    };
    return QSize(side(stored.width(), minimum.width(), available.width()),
                 side(stored.height(), minimum.height(), available.height()));
}

void fitToScreen(QWidget* window)
{
    Q_ASSERT(window);
    QScreen* screen = window->screen();
    if (!screen)
        return;
    const QRect available = screen->availableGeometry();
    // The frame is known only once the window is shown; before that it counts as none.
    const QRect frame = window->frameGeometry();
    // Frame size minus client size is the title bar and borders; the client may grow only to the
    // available area less these.
    const QSize margins = frame.size() - window->size();
    const QSize room = available.size() - margins;
    const QSize size = window->size().boundedTo(room);
    if (size != window->size())
        window->resize(size);
    QRect placed(window->frameGeometry().topLeft(), window->frameGeometry().size());
    // Right and bottom are pulled in first and left and top last, so a frame still larger than the
    // screen keeps its top-left corner, and with it the title bar, on screen.
    if (placed.right() > available.right())
        placed.moveRight(available.right());
    if (placed.bottom() > available.bottom())
        placed.moveBottom(available.bottom());
    if (placed.left() < available.left())
        placed.moveLeft(available.left());
    if (placed.top() < available.top())
        placed.moveTop(available.top());
    if (placed.topLeft() != window->frameGeometry().topLeft())
        window->move(placed.topLeft());
}

bool ScreenFitter::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::Show && watched->isWidgetType()) {
        auto* widget = static_cast<QWidget*>(watched);
        const Qt::WindowType type = widget->windowType();
        if (widget->isWindow() && (type == Qt::Window || type == Qt::Dialog || type == Qt::Sheet))
            fitToScreen(widget);
    }
    // The event is never consumed: the base filter returns false, so the window still receives its
    // Show.
    return QObject::eventFilter(watched, event);
}

FittingScrollArea::FittingScrollArea(QWidget* parent) : QScrollArea(parent)
{
    setFrameShape(QFrame::NoFrame);
    setWidgetResizable(true);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
}

QSize FittingScrollArea::minimumSizeHint() const
{
    const QSize own = QScrollArea::minimumSizeHint();
    if (!widget())
        return own;
    // The scroll bar width is added so that the contents' minimum width still fits when the
    // vertical bar appears; resizable contents follow the area's width.
    const int width =
        widget()->minimumSizeHint().width() + 2 * frameWidth() + verticalScrollBar()->sizeHint().width();
    return QSize(qMax(own.width(), width), own.height());
}

QSize FittingScrollArea::sizeHint() const
{
    if (!widget())
        return QScrollArea::sizeHint();
    const int frame = 2 * frameWidth();
    // Room for a vertical scroll bar keeps the contents from being cut at the side when it shows.
    return widget()->sizeHint() + QSize(frame + verticalScrollBar()->sizeHint().width(), frame);
}
