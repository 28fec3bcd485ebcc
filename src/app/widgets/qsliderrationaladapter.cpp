/*
 * Maps a double range onto slider positions 0 to n, where n = round((maximum − minimum) / step).
 * Position p stands for minimum + p × step, except that the top position returns maximum exactly.
 * For example, 0 to 1 in steps of 0.3 gives positions 0 to 3, meaning 0, 0.3 and 0.6, with
 * position 3 returning 1.0 rather than 0.9.
 */
#include "qsliderrationaladapter.h"

#include <QSlider>

#include <algorithm>

QSliderRationalAdapter::QSliderRationalAdapter(QSlider* slider) : QObject(slider)
{
    connect(slider, &QSlider::valueChanged, this, &QSliderRationalAdapter::delegateValueChanged);
}

QSlider* QSliderRationalAdapter::slider() const
{
    return static_cast<QSlider*>(parent());
}

void QSliderRationalAdapter::tuneSlider()
{
    slider()->setRange(0, int((m_maximum - m_minimum) / m_step + 0.5));
    slider()->setSingleStep(1);
}

void QSliderRationalAdapter::setRange(double minimum, double maximum)
{
    // A reversed range collapses to the single value minimum.
    const double newMaximum = std::max(minimum, maximum);
    if (minimum == m_minimum && newMaximum == m_maximum)
        return;
    m_minimum = minimum;
    m_maximum = newMaximum;
    tuneSlider();
}

void QSliderRationalAdapter::setSingleStep(double step)
{
    if (step <= 0 || step == m_step)
        return;
    m_step = step;
    tuneSlider();
}

void QSliderRationalAdapter::setValue(double value)
{
    // An empty range is ignored, which also avoids dividing by zero below.
    if (m_minimum == m_maximum)
        return;
    value = std::clamp(value, m_minimum, m_maximum);
    QSlider* s = slider();
    const double span = s->maximum() - s->minimum();
    // The value is mapped proportionally onto the positions and truncated. For example, 0.5 in the
    // range 0 to 1 with three positions gives 1.5, which becomes position 1 and reads back as 0.3.
    s->setValue(int(s->minimum() + span * (value - m_minimum) / (m_maximum - m_minimum)));
}

double QSliderRationalAdapter::value() const
{
    const QSlider* s = slider();
    if (s->value() == s->maximum())
        return m_maximum;
    return (s->value() - s->minimum()) * m_step + m_minimum;
}

void QSliderRationalAdapter::delegateValueChanged(int)
{
    emit valueChanged(value());
}
