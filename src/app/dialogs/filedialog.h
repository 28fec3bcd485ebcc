#pragma once

#include <QString>
#include <QStringList>

class QWidget;

// Every file and folder dialog of the program goes through here, so that tests can queue the
// names the user would choose. With names queued no dialog is shown.
class FileDialog
{
public:
    static QString getOpenFileName(QWidget* parent, const QString& caption, const QString& dir,
                                   const QString& filter);
    static QStringList getOpenFileNames(QWidget* parent, const QString& caption, const QString& dir,
                                        const QString& filter);
    static QString getSaveFileName(QWidget* parent, const QString& caption, const QString& dir,
                                   const QString& filter);
    static QString getExistingDirectory(QWidget* parent, const QString& caption, const QString& dir);

    // Test hooks. An empty list stands for a cancelled dialog.
    struct Call
    {
        QString caption;
        QString dir;
        QString filter;
    };
    static void setNextFileNames(const QStringList& names);
    static int pendingAnswers();
    static Call lastCall();
    static void clear();

private:
    static bool takeAnswer(const QString& caption, const QString& dir, const QString& filter,
                           QStringList& names);
};
