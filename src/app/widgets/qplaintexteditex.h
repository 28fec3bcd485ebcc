#pragma once

#include <QPlainTextEdit>

class QLabel;

// A plain-text editor that renders a hint widget while its document is empty and it has no focus.
// A hint label without a parent belongs to the editor.
class QPlainTextEditEx : public QPlainTextEdit
{
    Q_OBJECT

public:
    using QPlainTextEdit::QPlainTextEdit;
    ~QPlainTextEditEx() override;

    void setDefaultLabel(QLabel* label);
    QLabel* defaultLabel() const { return m_defaultLabel; }
    // True while the hint is what the viewport shows.
    bool showsDefaultLabel() const;

protected:
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    QLabel* m_defaultLabel = nullptr;
};
