/*
 * Wraps QFileDialog's static getters so that tests can queue answers. Every getter first works out
 * the start folder with startPath, then asks takeAnswer, which records the call and hands out the
 * oldest queued list if there is one; only with an empty queue does the real dialog open. The
 * queue and the last call are function-local statics shared by all getters, so queued answers are
 * used in order across all dialog kinds, and clear resets both.
 */
#include "filedialog.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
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

QString FileDialog::startPath(const QString& dir, bool mayNameFile)
{
    if (dir.isEmpty())
        return dir;
    const QFileInfo info(dir);
    if (info.isDir() || info.isFile())
        return dir;
    // Saving to "/home/u/album.qvg" inside an existing "/home/u" keeps the whole name, so the
    // dialog can offer it as the file name.
    if (mayNameFile && !info.suffix().isEmpty() && QFileInfo(info.absolutePath()).isDir())
        return dir;
    QString path = info.absolutePath();
    // Walks up one level at a time: for "/home/u/Pictures/trip" with neither of its last two
    // folders existing, "/home/u/Pictures" fails and "/home/u" is returned.
    while (!QFileInfo(path).isDir()) {
        const QString parent = QFileInfo(path).absolutePath();
        // At the root absolutePath returns the path itself, so no existing folder was found on the
        // way up.
        if (parent == path)
            return QDir::homePath();
        path = parent;
    }
    return path;
}

bool FileDialog::takeAnswer(const QString& caption, const QString& dir, const QString& startDir,
                            const QString& filter, QStringList& names)
{
    // The call is recorded even when no answer is queued and the real dialog follows, so a test
    // can check caption, filter and start folder either way.
    last() = Call{caption, dir, filter, startDir};
    if (answers().isEmpty())
        return false;
    names = answers().takeFirst();
    return true;
}

QString FileDialog::getOpenFileName(QWidget* parent, const QString& caption, const QString& dir,
                                    const QString& filter)
{
    QStringList names;
    const QString start = startPath(dir, false);
    if (takeAnswer(caption, dir, start, filter, names))
        return names.value(0);
    return QFileDialog::getOpenFileName(parent, caption, start, filter);
}

QStringList FileDialog::getOpenFileNames(QWidget* parent, const QString& caption, const QString& dir,
                                         const QString& filter)
{
    QStringList names;
    const QString start = startPath(dir, false);
    if (takeAnswer(caption, dir, start, filter, names))
        return names;
    return QFileDialog::getOpenFileNames(parent, caption, start, filter);
}

QString FileDialog::getSaveFileName(QWidget* parent, const QString& caption, const QString& dir,
                                    const QString& filter)
{
    QStringList names;
    const QString start = startPath(dir, true);
    if (takeAnswer(caption, dir, start, filter, names))
        return names.value(0);
    return QFileDialog::getSaveFileName(parent, caption, start, filter);
}

QString FileDialog::getExistingDirectory(QWidget* parent, const QString& caption, const QString& dir)
{
    QStringList names;
    const QString start = startPath(dir, false);
    // Folder dialogs take no filter, so the recorded call has an empty one.
    if (takeAnswer(caption, dir, start, QString(), names))
        return names.value(0);
    return QFileDialog::getExistingDirectory(parent, caption, start);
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
