#pragma once

#include <QLabel>

// A label that reports clicks, used as a clickable colour swatch.
class QLabelEx : public QLabel
{
    Q_OBJECT

public:
    using QLabel::QLabel;

signals:
    void clicked();
    void dblclicked();

protected:
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
};
