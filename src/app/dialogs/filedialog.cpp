#include "filedialog.h"

#include <QFileDialog>
#include <QList>

namespace {

QList<QStringList>& answers()
{
    static QList<QStringList> list;
    return list;
}

FileDialog::Call& last()
{
    static FileDialog::Call call;
    return call;
}

} // namespace

bool FileDialog::takeAnswer(const QString& caption, const QString& dir, const QString& filter,
                            QStringList& names)
{
    last() = Call{caption, dir, filter};
    if (answers().isEmpty())
        return false;
    names = answers().takeFirst();
    return true;
}

QString FileDialog::getOpenFileName(QWidget* parent, const QString& caption, const QString& dir,
                                    const QString& filter)
{
    QStringList names;
    if (takeAnswer(caption, dir, filter, names))
        return names.value(0);
    return QFileDialog::getOpenFileName(parent, caption, dir, filter);
}

QStringList FileDialog::getOpenFileNames(QWidget* parent, const QString& caption, const QString& dir,
                                         const QString& filter)
{
    QStringList names;
    if (takeAnswer(caption, dir, filter, names))
        return names;
    return QFileDialog::getOpenFileNames(parent, caption, dir, filter);
}

QString FileDialog::getSaveFileName(QWidget* parent, const QString& caption, const QString& dir,
                                    const QString& filter)
{
    QStringList names;
    if (takeAnswer(caption, dir, filter, names))
        return names.value(0);
    return QFileDialog::getSaveFileName(parent, caption, dir, filter);
}

QString FileDialog::getExistingDirectory(QWidget* parent, const QString& caption, const QString& dir)
{
    QStringList names;
    if (takeAnswer(caption, dir, QString(), names))
        return names.value(0);
    return QFileDialog::getExistingDirectory(parent, caption, dir);
}

void FileDialog::setNextFileNames(const QStringList& names)
{
    answers() << names;
}

int FileDialog::pendingAnswers()
{
    return answers().size();
}

FileDialog::Call FileDialog::lastCall()
{
    return last();
}

void FileDialog::clear()
{
    answers().clear();
    last() = Call();
}
