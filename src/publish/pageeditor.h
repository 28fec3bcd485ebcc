#pragma once

#include <QByteArray>
#include <QCoreApplication>
#include <QString>
#include <QStringList>

#include <vector>

#include "htmlsnippets.h"

// One item of the page-structure tree: its text (a tag name, or the tree's gallery name followed by
// the gallery's number) and the items of its element children, in document order.
struct PageNode
{
    QString text;
    bool insertionPoint = false;
    std::vector<PageNode> children;
};

// Blanks every stretch from a match of start to the next match of end (both regular expressions,
// letter case ignored); a start without an end cuts the text from there on. Every other character
// keeps its offset.
void replReg(const QString& start, const QString& end, QString* text);
// Blanks comments and scripts, so that neither shows nor runs in the dialog's view of the page.
void prepareSource(QString* text);
// Removes a folder with everything in it; true when it is gone (or was never there).
bool removeDir(const QString& path);

// Finds the "<" of the insertion point's opening tag in text, walking the tree below item in step
// with the tags of the page. cleaned is text with comments and scripts blanked (same offsets): tags
// in there do not exist for the browser and must not be counted. pos starts at 0.
bool searchInFileWEByTW(const PageNode& item, const QString& text, const QString& cleaned, qsizetype& pos,
                        const PageStrings& strings);

// A page read from disk: its bytes and their text in the character set the page declares.
struct PageSource
{
    QByteArray bytes;
    QString text;
    QString charset;
    // The byte order mark (UTF-8, UTF-16, UTF-32) the codec drops; written back in front of the page.
    QByteArray byteOrderMark;
};

// Reads a page and detects its character set (UTF-8 when it declares none).
bool readPage(const QString& path, PageSource* page, QString* error);

// Writes a gallery and its marker comments into a page, removes deleted galleries, and keeps a
// numbered backup of the page as it was. The page is written under a temporary name and renamed over
// the old one when complete.
class PageEditor
{
    Q_DECLARE_TR_FUNCTIONS(PageEditor)

public:
    enum Error
    {
        NoError,
        OpenPageError,
        OpenBackupError,
        PlaceNotFound,
        WriteError,
    };

    explicit PageEditor(const PageStrings& strings) : strings(strings) {}

    // galleryNumber: the largest gallery number in the page; deleted: numbers of galleries to take
    // out. On success newNumber is the inserted gallery's number (when the tree has an insertion
    // point). On failure the page is as it was. A page in a character set that is not edited byte for
    // byte (UTF-16, UTF-7) must read back unchanged in it, else it is refused (OpenPageError).
    bool publish(const QString& path, const QString& charset, const PageNode& root,
                 const QString& galleryNumber, const QStringList& deleted, QString* newNumber);

    // The page's text after the changes, without writing anything; false when the place is not found.
    bool editText(QString* text, const PageNode& root, const QString& galleryNumber,
                  const QStringList& deleted, QString* newNumber) const;

    QString marker(const QString& which, const QString& section, const QString& id = QString()) const;

    // When set, publish() takes deleted galleries out of the page but leaves their files: the export
    // that follows an insertion removes them once the page is final, and a page put back from its
    // backup then still finds them.
    void setKeepDeletedFiles(bool keep) { keepDeletedFiles = keep; }

    Error error() const { return m_error; }
    // Title and message for the box the user sees.
    QString errorTitle() const { return m_errorTitle; }
    QString errorString() const { return m_errorString; }
    QString backupPath() const { return m_backupPath; }

private:
    bool fail(Error error, const QString& title, const QString& message);

    PageStrings strings;
    bool keepDeletedFiles = false;
    Error m_error = NoError;
    QString m_errorTitle;
    QString m_errorString;
    QString m_backupPath;
};

// The first free backup name: path.bak01, path.bak02, ...
QString nextBackupPath(const QString& path);
// Keeps bytes, the page at path as it is now, in its first free backup, and reads the backup back:
// only when that matches is it safe to change the page. On failure no backup is left, backupPath
// names the one tried and error says why.
bool keepBackup(const QString& path, const QByteArray& bytes, QString* backupPath, QString* error);
// Removes the pictures and configuration files of the numbered galleries beside the page.
void removeGalleryFiles(const QString& pagePath, const QStringList& numbers, const PageStrings& strings);
// Puts the page back as its backup holds it, written whole under a temporary name and then renamed.
bool restorePage(const QString& path, const QString& backupPath, QString* error);
// True for a gallery number the dialog can have written: decimal digits only. Anything else
// (an id that merely starts with the prefix, or a path) is no gallery of ours.
bool isGalleryNumber(const QString& number);
