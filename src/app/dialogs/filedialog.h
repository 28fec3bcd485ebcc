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

    // Where a dialog opens for the dir its caller gives: dir itself when it is an existing folder or
    // file, or (mayNameFile, for saving) a name with a suffix in an existing folder; otherwise the
    // nearest existing folder above it, else the home folder. A folder that does not exist, such as
    // a "Pictures" folder never made, would otherwise be offered as a file name.
    static QString startPath(const QString& dir, bool mayNameFile);

    // Test hooks. An empty list stands for a cancelled dialog.
    struct Call
    {
        QString caption;
        QString dir;
        QString filter;
        // The dir the dialog would open in (see startPath).
        QString startDir;
    };
    static void setNextFileNames(const QStringList& names);
    static int pendingAnswers();
    static Call lastCall();
    static void clear();

private:
    static bool takeAnswer(const QString& caption, const QString& dir, const QString& startDir,
                           const QString& filter, QStringList& names);
};
