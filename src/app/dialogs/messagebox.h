#pragma once

#include <QList>
#include <QMessageBox>
#include <QString>
#include <QStringList>

// Every message box of the program goes through here, so that tests can queue the user's answers.
// With an answer queued the box is not shown: the answer is taken and the text is logged.
class MessageBox
{
public:
    using Button = QMessageBox::StandardButton;
    using Buttons = QMessageBox::StandardButtons;

    static Button question(QWidget* parent, const QString& title, const QString& text, Buttons buttons,
                           Button defaultButton = QMessageBox::NoButton);
    static Button information(QWidget* parent, const QString& title, const QString& text,
                              Buttons buttons = QMessageBox::Ok,
                              Button defaultButton = QMessageBox::NoButton);

    // Test hooks: queued answers are used in order, one per box.
    static void setNextAnswer(Button button);
    static int pendingAnswers();
    // The texts of the boxes answered from the queue, oldest first.
    static QStringList answeredTexts();
    static void clear();

private:
    static Button show(QMessageBox::Icon icon, QWidget* parent, const QString& title, const QString& text,
                       Buttons buttons, Button defaultButton);
};
