#pragma once

#include <QColor>
#include <QWidget>

class QLabel;
class QLabelEx;
class QLineEdit;

// "ff8000", "#ff8000" and colour names such as "red" all give a colour; unknown text an invalid one.
QColor colorFromString(const QString& text);

// A colour chooser for web colours: a clickable swatch, a caption and a hexadecimal text field.
// The swatch's background is the picker's colour.
class QWebColorPicker : public QWidget
{
    Q_OBJECT

public:
    QWebColorPicker(QWidget* parent, const QColor& color, const QString& text);

    QColor color() const;
    void setColor(const QColor& color);
    void setLabelColor(const QColor& color);
    void setTextColor(const QColor& color);

    QLabelEx* swatch() const { return m_swatch; }
    QLineEdit* textField() const { return m_edit; }

public slots:
    void selectColor();
    void textEdited(const QString& text);

private:
    QLabelEx* m_swatch;
    QLabel* m_caption;
    QLineEdit* m_edit;
};
