#include "messagebox.h"

namespace {

QList<MessageBox::Button>& answers()
{
    static QList<MessageBox::Button> list;
    return list;
}

QStringList& texts()
{
    static QStringList list;
    return list;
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
    if (!answers().isEmpty()) {
        texts() << text;
        return answers().takeFirst();
    }
    QMessageBox box(icon, title, text, buttons, parent);
    // Texts may carry a file name or a photo service's message: never markup.
    box.setTextFormat(Qt::PlainText);
    box.setDefaultButton(defaultButton);
    const int result = box.exec();
    // Closing the box with Escape or the title bar gives its escape button, or nothing at all.
    return result == -1 ? QMessageBox::Cancel : static_cast<Button>(result);
}

void MessageBox::setNextAnswer(Button button)
{
    answers() << button;
}

int MessageBox::pendingAnswers()
{
    return answers().size();
}

QStringList MessageBox::answeredTexts()
{
    return texts();
}

void MessageBox::clear()
{
    answers().clear();
    texts().clear();
}
