/*
 * Animates a preview of a rotating-strip transition: four strips turn one after another, like
 * prisms, from one colour face to the other in the chosen direction. Each frame is computed from
 * the time on m_clock alone. A 40 ms timer repaints only while the widget is visible and the
 * direction is up, right, down or left; any other direction leaves the widget blank.
 */
#include "rotatepreview.h"

#include <QPainter>

#include <algorithm>
#include <cmath>

#include "easing.h"

namespace {

constexpr int segmentCount = 4;
constexpr double turnSeconds = 1.0;
constexpr double segmentDelay = 0.15;
constexpr double pauseSeconds = 0.8;
constexpr double halfPi = 1.57079632679489661923;

const QColor faceColors[] = {QColor(0x3a, 0x7b, 0xc8), QColor(0xe0, 0x8a, 0x2c)};

void drawFace(QPainter& painter, const QRectF& rect, const QColor& color, double shade)
{
    if (rect.width() < 0.5 || rect.height() < 0.5)
        return;
    // Shade 0 keeps the colour (darker(100)) and shade 1 gives darker(180), so a face turning away
    // grows darker.
    painter.fillRect(rect, color.darker(int(100 + 80 * shade)));
}

} // namespace

RotatePreview::RotatePreview(QWidget* parent) : QWidget(parent)
{
    m_timer.setInterval(40);
    connect(&m_timer, &QTimer::timeout, this, qOverload<>(&QWidget::update));
}

void RotatePreview::setDirection(const QString& direction)
{
    m_timer.stop();
    const bool known = direction == QLatin1String("up") || direction == QLatin1String("right") ||
                       direction == QLatin1String("down") || direction == QLatin1String("left");
    m_direction = known ? direction : QString();
    if (known) {
        // Restarting the clock begins the animation at its first round each time a direction is
        // set.
        m_clock.start();
        if (isVisible())
            m_timer.start();
    }
    update();
}

void RotatePreview::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    if (!m_direction.isEmpty())
        m_timer.start();
}

void RotatePreview::hideEvent(QHideEvent* event)
{
    m_timer.stop();
    QWidget::hideEvent(event);
}

void RotatePreview::paintEvent(QPaintEvent*)
{
    if (m_direction.isEmpty())
        return;
    QPainter painter(this);
    const QRectF area = QRectF(rect()).adjusted(6, 6, -6, -6);
    const bool vertical = m_direction == QLatin1String("up") || m_direction == QLatin1String("down");
    // down and right bring the next picture in from the top or the left.
    const bool fromStart = m_direction == QLatin1String("down") || m_direction == QLatin1String("right");

    // A cycle lasts 1 + 0.15 × 3 + 0.8 = 2.25 s: the last strip starts 0.45 s in, finishes its
    // turn at 1.45 s, and then all strips rest.
    const double cycle = turnSeconds + segmentDelay * (segmentCount - 1) + pauseSeconds;
    const double elapsed = m_clock.elapsed() / 1000.0;
    const int round = int(elapsed / cycle);
    const double inCycle = elapsed - round * cycle;
    // The colours alternate each round, so the face that came in becomes the outgoing face of the
    // next round.
    const QColor& current = faceColors[round % 2];
    const QColor& next = faceColors[(round + 1) % 2];

    for (int i = 0; i < segmentCount; ++i) {
        // Segments lie across the direction of turning.
        QRectF segment;
        if (vertical)
            segment = QRectF(area.left() + area.width() * i / segmentCount, area.top(),
                             area.width() / segmentCount - 1, area.height());
        else
            segment = QRectF(area.left(), area.top() + area.height() * i / segmentCount, area.width(),
                             area.height() / segmentCount - 1);

        // Each strip starts segmentDelay later than the one before it; t is 0 before its start and
        // 1 after its turn.
        const double t = std::clamp((inCycle - i * segmentDelay) / turnSeconds, 0.0, 1.0);
        double progress = t;
        Easing::value(QStringLiteral("easeInOutQuad"), t, &progress);
        const double angle = progress * halfPi;
        const double newPart = std::sin(angle);
        const double oldPart = std::cos(angle);
        const double length = vertical ? segment.height() : segment.width();
        // Two faces of a prism seen from the front: the new one grows as the old one turns away.
        const double total = newPart + oldPart;
        // The visible lengths follow sin and cos of the angle, scaled to fill the strip. Their sum
        // is at least 1 on a quarter turn, so total is never zero. At t = 0.5 the angle is 45° and
        // each face takes half the strip.
        const double newLength = length * newPart / total;
        QRectF newFace = segment, oldFace = segment;
        if (vertical) {
            // With fromStart the new face sits at the top or left and the old face after it;
            // otherwise the new face fills the far end.
            if (fromStart) {
                newFace.setHeight(newLength);
                oldFace.setTop(segment.top() + newLength);
            } else {
                oldFace.setHeight(length - newLength);
                newFace.setTop(segment.top() + length - newLength);
            }
        } else {
            if (fromStart) {
                newFace.setWidth(newLength);
                oldFace.setLeft(segment.left() + newLength);
            } else {
                oldFace.setWidth(length - newLength);
                newFace.setLeft(segment.left() + length - newLength);
            }
        }
        drawFace(painter, oldFace, current, 1 - oldPart);
        drawFace(painter, newFace, next, 1 - newPart);
    }
}
