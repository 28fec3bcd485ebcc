#pragma once

#include <QLineEdit>

// A line edit that shows a grey hint while it is empty and not focused.
class QLineEditEx : public QLineEdit
{
    Q_OBJECT

public:
    using QLineEdit::QLineEdit;

    void setDefaultText(const QString& text);
    QString defaultText() const { return m_defaultText; }
    // Wide enough for the hint as well as for the line edit's own needs.
    QSize minimumSizeHint() const override;

protected:
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    QString m_defaultText;
};
