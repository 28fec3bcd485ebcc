/*
 * Routes the program's message boxes through one function. That function either shows a real
 * QMessageBox or, when test answers are queued, takes the oldest queued answer and records the
 * box's text without showing anything. The answer queue and the text log are function-local
 * statics shared by every call: setNextAnswer appends, show consumes from the front, and clear
 * empties both. Real boxes get an icon drawn at the style's icon size and the screen's pixel
 * ratio, plain-text content and the requested default button.
 */
#include "messagebox.h"

#include <QPainter>
#include <QStyle>

namespace {

// The queue is created on first use and lives until the program ends; all callers share it.
QList<MessageBox::Button>& answers()
{
    static QList<MessageBox::Button> list;
    return list;
}

// Holds the text of each box answered from the queue, in the order the boxes were asked.
QStringList& texts()
{
    static QStringList list;
    return list;
}

// The box's icon drawn at the size the style gives message-box icons and at the screen's pixel
// ratio. The style's own icons are one small picture, which a box and a dense screen blow up.
QPixmap drawnIcon(QMessageBox::Icon icon, const QMessageBox& box)
{
    QColor colour;
    QString glyph;
    switch (icon) {
    case QMessageBox::Information:
        colour = QColor(0x2d, 0x6c, 0xc0);
        glyph = QStringLiteral("i");
        break;
    case QMessageBox::Question:
        colour = QColor(0x2d, 0x6c, 0xc0);
        glyph = QStringLiteral("?");
        break;
    case QMessageBox::Warning:
        colour = QColor(0xe0, 0x9a, 0x10);
        glyph = QStringLiteral("!");
        break;
    case QMessageBox::Critical:
        colour = QColor(0xc8, 0x28, 0x28);
        glyph = QStringLiteral("\u00d7");
        break;
    // NoIcon and any other value give an empty pixmap instead of a drawn icon.
    default:
        return QPixmap();
    }
    const int side = box.style()->pixelMetric(QStyle::PM_MessageBoxIconSize, nullptr, &box);
    const qreal ratio = box.devicePixelRatioF();
    // The pixmap is sized in device pixels and tagged with the ratio. For example, a side of 32 at
    // ratio 2 gives a 64×64 pixmap that paints as 32×32.
    QPixmap pixmap(QSize(side, side) * ratio);
    pixmap.setDevicePixelRatio(ratio);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    // The shape is inset by one pixel on each side so its antialiased edge is not clipped at the
    // pixmap border.
    const QRectF area(1, 1, side - 2, side - 2);
    painter.setPen(Qt::NoPen);
    painter.setBrush(colour);
    // The warning triangle has its apex at the top centre and its base along the bottom. The other
    // icons are circles.
    if (icon == QMessageBox::Warning) {
        const QPointF corners[] = {{area.center().x(), area.top()}, area.bottomRight(), area.bottomLeft()};
        painter.drawPolygon(corners, 3);
    } else {
        painter.drawEllipse(area);
    }
    QFont font = box.font();
    font.setBold(true);
    // For side 32, the warning glyph is 16 pixels and the others qRound(19.84) = 20.
    font.setPixelSize(qRound(side * (icon == QMessageBox::Warning ? 0.5 : 0.62)));
    painter.setFont(font);
    painter.setPen(Qt::white);
    QRectF text = area;
    // The triangle's area sits low, so the glyph box starts 20% of the side further down (6.4
    // pixels for side 32) to centre the mark in it.
    if (icon == QMessageBox::Warning)
        text.setTop(area.top() + side * 0.2);
    painter.drawText(text, Qt::AlignCenter, glyph);
    return pixmap;
}

} // namespace

MessageBox::Button MessageBox::question(QWidget* parent, const QString& title, const QString& text,
                                        Buttons buttons, Button defaultButton)
{
    return show(QMessageBox::Question, parent, title, text, buttons, defaultButton);
}

MessageBox::Button MessageBox::information(QWidget* parent, const QString& title, const QString& text,
                                           Buttons buttons, Button defaultButton)
{
    return show(QMessageBox::Information, parent, title, text, buttons, defaultButton);
}

MessageBox::Button MessageBox::show(QMessageBox::Icon icon, QWidget* parent, const QString& title,
                                    const QString& text, Buttons buttons, Button defaultButton)
{
    // With an answer queued, no box is built; the title is not recorded, only the text.
    if (!answers().isEmpty()) {
        texts() << text;
        return answers().takeFirst();
    }
    QMessageBox box(icon, title, text, buttons, parent);
    box.setIconPixmap(drawnIcon(icon, box));
    // Texts may carry a file name or a photo service's message: never markup.
    box.setTextFormat(Qt::PlainText);
    box.setDefaultButton(defaultButton);
    // exec returns the clicked standard button's value.
    const int result = box.exec();
    // Closing the box with Escape or the title bar gives its escape button, or nothing at all.
    return result == -1 ? QMessageBox::Cancel : static_cast<Button>(result);
}

// Each queued answer is used by exactly one later box, in the order queued.
void MessageBox::setNextAnswer(Button button)
{
    answers() << button;
}

// A count above zero after a test means fewer boxes were shown than answers were queued.
int MessageBox::pendingAnswers()
{
    return answers().size();
}

QStringList MessageBox::answeredTexts()
{
    return texts();
}

// Empties both the queue and the log, so one test's leftovers do not answer the next test's boxes.
void MessageBox::clear()
{
    answers().clear();
    texts().clear();
}
