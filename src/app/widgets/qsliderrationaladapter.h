#pragma once

#include <QObject>

class QSlider;

// Lets an integer slider edit a floating-point value in [minimum, maximum] in steps of `step`.
class QSliderRationalAdapter : public QObject
{
    Q_OBJECT

public:
    explicit QSliderRationalAdapter(QSlider* slider);

    void setRange(double minimum, double maximum);
    void setSingleStep(double step);
    void setValue(double value);
    double value() const;

    double minimum() const { return m_minimum; }
    double maximum() const { return m_maximum; }
    double singleStep() const { return m_step; }

signals:
    void valueChanged(double value);

private slots:
    void delegateValueChanged(int position);

private:
    void tuneSlider();
    QSlider* slider() const;

    double m_minimum = 0.0;
    double m_maximum = 0.0;
    double m_step = 1.0;
};
