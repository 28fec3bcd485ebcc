#pragma once

#include <QElapsedTimer>
#include <QString>
#include <QTimer>
#include <QWidget>

// A small live drawing of segments turning in one rotation direction, as the player turns them.
// Directions other than "up", "right", "down" and "left" (such as "random") show nothing.
class RotatePreview : public QWidget
{
    Q_OBJECT

public:
    explicit RotatePreview(QWidget* parent = nullptr);

    // Stops the running animation and starts the one for direction, if there is one.
    void setDirection(const QString& direction);
    QString direction() const { return m_direction; }
    // Runs only while shown, so that a hidden dialog does not keep drawing.
    bool isRunning() const { return m_timer.isActive(); }

    QSize sizeHint() const override { return QSize(120, 80); }

protected:
    void paintEvent(QPaintEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    QString m_direction;
    QTimer m_timer;
    QElapsedTimer m_clock;
};
