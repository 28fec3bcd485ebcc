/*
 * Builds a colour field from a square clickable swatch, a caption and a hexadecimal line edit. The
 * colour lives in the swatch's palette Window brush. Typing updates only the swatch and leaves the
 * text as typed, while setColor, including a choice in the colour dialog, sets the swatch and
 * rewrites the text as lowercase #rrggbb.
 */
#include "qwebcolorpicker.h"

#include <QColorDialog>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QStyle>
#include <QStyleOptionFrame>

#include "qlabelex.h"

QColor colorFromString(const QString& text)
{
    // Bare hexadecimal text is tried first, so "ff8000" becomes #ff8000 and "abc" becomes #aabbcc.
    // Text such as "red" fails as "#red" and falls through to a colour name.
    if (!text.startsWith(QLatin1Char('#'))) {
        const QColor hex(QLatin1Char('#') + text);
        if (hex.isValid())
            return hex;
    }
    return QColor(text);
}

QWebColorPicker::QWebColorPicker(QWidget* parent, const QColor& color, const QString& text)
    : QWidget(parent), m_swatch(new QLabelEx(this)), m_caption(new QLabel(text, this)),
      m_edit(new QLineEdit(this))
{
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_swatch);
    layout->addWidget(m_caption);
    layout->addWidget(m_edit);

    // Room for "#" and six of the widest hexadecimal digits, plus the line edit's own inner margins
    // and cursor (a few pixels the style does not count), as the style sizes a line edit.
    const QFontMetrics metrics = m_edit->fontMetrics();
    const QMargins margins = m_edit->textMargins();
    int digits = 0;
    for (const QChar c : QStringLiteral("0123456789abcdefABCDEF"))
        digits = qMax(digits, metrics.horizontalAdvance(c));
    const int innerMargins = 6;
    QSize contents(metrics.horizontalAdvance(QLatin1Char('#')) + 6 * digits + innerMargins + margins.left() +
                       margins.right(),
                   metrics.height() + margins.top() + margins.bottom());
    QStyleOptionFrame option;
    option.initFrom(m_edit);
    // The frame width goes into the option so that the style adds the frame around the contents.
    option.lineWidth = m_edit->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, m_edit);
    // Qt 6 has no global strut any more; the style's size is the floor.
    m_edit->setFixedSize(m_edit->style()->sizeFromContents(QStyle::CT_LineEdit, &option, contents, m_edit));

    m_swatch->setFrameShape(QFrame::StyledPanel);
    m_swatch->setAutoFillBackground(true);
    m_swatch->setCursor(Qt::PointingHandCursor);
    // The swatch is a square as tall as the text field.
    m_swatch->setFixedSize(m_edit->height(), m_edit->height());

    connect(m_swatch, &QLabelEx::clicked, this, &QWebColorPicker::selectColor);
    connect(m_edit, &QLineEdit::textEdited, this, &QWebColorPicker::textEdited);
    setColor(color);
}

QColor QWebColorPicker::color() const
{
    return m_swatch->palette().brush(QPalette::Window).color();
}

void QWebColorPicker::setColor(const QColor& color)
{
    setLabelColor(color);
    setTextColor(color);
}

void QWebColorPicker::setLabelColor(const QColor& color)
{
    QPalette palette = m_swatch->palette();
    palette.setBrush(QPalette::All, QPalette::Window, QBrush(color));
    m_swatch->setPalette(palette);
}

void QWebColorPicker::setTextColor(const QColor& color)
{
    m_edit->setText(color.name(QColor::HexRgb).toLower());
}

void QWebColorPicker::selectColor()
{
    const QColor current = color();
    const QColor chosen = QColorDialog::getColor(current, this);
    // A cancelled dialog returns an invalid colour, which changes nothing.
    if (chosen.isValid() && chosen != current)
        setColor(chosen);
}

void QWebColorPicker::textEdited(const QString& text)
{
    setLabelColor(colorFromString(text));
}
