#include "pageeditor.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QTextCodec>

#include "localfilemanager.h"
#include "pagetext.h"

namespace {

QRegularExpression caseless(const QString& pattern)
{
    return QRegularExpression(pattern, QRegularExpression::CaseInsensitiveOption);
}

// An opening tag of the given name; the name must end there, so that "p" does not find "<pre".
QRegularExpression openingTag(const QString& tag)
{
    return caseless(QStringLiteral("<(\\s)*%1(?![\\w:-])").arg(QRegularExpression::escape(tag.toLower())));
}

QTextCodec* codecFor(const QString& charset)
{
    QTextCodec* codec = QTextCodec::codecForName(charset.toLatin1());
    return codec ? codec : QTextCodec::codecForName("UTF-8");
}

// Text in the byte view: one character per byte of its encoding.
QString byteView(QTextCodec* codec, const QString& text)
{
    return QString::fromLatin1(codec->fromUnicode(text));
}

PageNode byteView(QTextCodec* codec, const PageNode& node)
{
    PageNode copy;
    copy.text = byteView(codec, node.text);
    copy.insertionPoint = node.insertionPoint;
    for (const PageNode& child : node.children)
        copy.children.push_back(byteView(codec, child));
    return copy;
}

void collectGalleries(const PageNode& node, const QString& treeIdName, QStringList* numbers)
{
    for (const PageNode& child : node.children) {
        if (child.text.startsWith(treeIdName))
            numbers->append(child.text.mid(treeIdName.size()));
        collectGalleries(child, treeIdName, numbers);
    }
}

// The end of a marker stretch with the line breaks written after it (the marker's own and one
// more), as far as they are still there; any other character there is the user's.
qsizetype withLineBreaks(const QString& text, qsizetype end)
{
    for (int i = 0; i < 2 && end < text.size() && text.at(end) == QLatin1Char('\n'); ++i)
        ++end;
    return end;
}

bool hasInsertionPoint(const PageNode& node)
{
    for (const PageNode& child : node.children) {
        if (child.insertionPoint || hasInsertionPoint(child))
            return true;
    }
    return false;
}

struct SearchState
{
    const QString& text;
    const QString& cleaned;
    const PageStrings& strings;
    qsizetype& pos;
};

// Walks the children of item; insertion points inside forms and galleries are not accepted, but
// their tags are still walked so that the siblings after them are found at their own tags.
bool searchChildren(const PageNode& item, SearchState& s, bool accept, bool* stop)
{
    for (const PageNode& child : item.children) {
        const bool gallery = child.text.startsWith(s.strings.strTreeIDName);
        const QString tag = gallery ? s.strings.strStartTag : child.text;
        const bool implicitOk = tag == QLatin1String("HEAD") || tag == QLatin1String("BODY");
        if (!(tag == QLatin1String("TBODY") && !child.insertionPoint)) {
            qsizetype from = s.pos;
            if (tag != QLatin1String("HEAD"))
                from += 1;
            const QRegularExpressionMatch match = openingTag(tag).match(s.cleaned, from);
            if (match.hasMatch()) {
                s.pos = match.capturedStart();
            } else if (implicitOk) {
                // A browser makes head and body without tags in the source: the next tag may then
                // be the very next one.
                s.pos = from - 1;
            } else {
                *stop = true;
                return false;
            }
        }
        if (gallery) {
            // Our gallery code holds further tags (the fallback picture); continue after its end marker.
            const PageEditor editor(s.strings);
            // Without its line break, as deleting finds it: an end marker that lost it still ends
            // this gallery, and the new one does not land inside it.
            const QString end = editor.marker(QStringLiteral("End"), QStringLiteral("BODY")).trimmed();
            // What every gallery's start marker begins with, whatever its id.
            QString start = editor.marker(QStringLiteral("Start"), QStringLiteral("BODY"));
            start.truncate(start.indexOf(QLatin1String(" -->")));
            const qsizetype e = s.text.indexOf(end, s.pos, Qt::CaseInsensitive);
            const qsizetype nextStart = s.text.indexOf(start, s.pos, Qt::CaseInsensitive);
            // Without its own markers (edited by hand) the gallery is passed at its opening tag only.
            if (e >= 0 && (nextStart < 0 || nextStart > e))
                s.pos = e;
        }
        if (child.insertionPoint) {
            if (accept)
                return true;
            *stop = true;
            return false;
        }
        const bool closed = child.text == QLatin1String("HEAD") || child.text == QLatin1String("FORM") ||
                            child.text == QLatin1String("INPUT") || gallery;
        if (searchChildren(child, s, accept && !closed, stop))
            return true;
        if (*stop)
            return false;
    }
    return false;
}

} // namespace

void replReg(const QString& start, const QString& end, QString* text)
{
    const QRegularExpression startRe = caseless(start);
    const QRegularExpression endRe = caseless(end);
    QRegularExpressionMatch m = startRe.match(*text);
    while (m.hasMatch()) {
        const qsizetype p = m.capturedStart();
        const QRegularExpressionMatch e = endRe.match(*text, p + 2);
        if (!e.hasMatch()) {
            text->truncate(p);
            return;
        }
        const qsizetype len = e.capturedEnd() - p;
        const QString found = text->mid(p, len);
        text->replace(found, QString(len, QLatin1Char(' ')));
        m = startRe.match(*text, p);
    }
}

void prepareSource(QString* text)
{
    replReg(QStringLiteral("<!--"), QStringLiteral("-->"), text);
    replReg(QStringLiteral("<(\\s)*script"), QStringLiteral("<(\\s)*/(\\s)*script(\\s)*>"), text);
}

bool removeDir(const QString& path)
{
    QDir dir(path);
    if (!dir.exists())
        return true;
    const QFileInfoList entries = dir.entryInfoList(
        QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::DirsFirst);
    for (const QFileInfo& entry : entries) {
        // A link to a folder is removed as a link: what it points to is not ours.
        if (entry.isDir() && !entry.isSymLink()) {
            if (!removeDir(entry.absoluteFilePath()))
                return false;
        } else if (!QFile::remove(entry.absoluteFilePath())) {
            return false;
        }
    }
    return dir.rmdir(dir.absolutePath());
}

bool searchInFileWEByTW(const PageNode& item, const QString& text, const QString& cleaned, qsizetype& pos,
                        const PageStrings& strings)
{
    SearchState state{text, cleaned, strings, pos};
    bool stop = false;
    return searchChildren(item, state, true, &stop);
}

bool readPage(const QString& path, PageSource* page, QString* error)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        *error = file.errorString();
        return false;
    }
    page->bytes = file.readAll();
    QTextCodec* codec = QTextCodec::codecForHtml(page->bytes, QTextCodec::codecForName("UTF-8"));
    page->charset = QString::fromLatin1(codec->name());
    page->byteOrderMark.clear();
    // The mark that chose the codec; the codec drops it, the copies of the page need it back.
    if (QTextCodec::codecForUtfText(page->bytes, nullptr) == codec) {
        const int mib = codec->mibEnum();
        page->byteOrderMark = page->bytes.left(mib == 106 ? 3 : (mib >= 1017 && mib <= 1019) ? 4 : 2);
    }
    page->text = codec->toUnicode(page->bytes.mid(page->byteOrderMark.size()));
    return true;
}

bool keepBackup(const QString& path, const QByteArray& bytes, QString* backupPath, QString* error)
{
    *backupPath = nextBackupPath(path);
    QFile backup(*backupPath);
    if (!backup.open(QIODevice::WriteOnly | QIODevice::NewOnly | QIODevice::Unbuffered)) {
        *error = backup.errorString();
        return false;
    }
    // A full disk takes part of a write and refuses the next: write on until all is taken or refused.
    qint64 done = 0;
    while (done < bytes.size()) {
        const qint64 written = backup.write(bytes.constData() + done, bytes.size() - done);
        if (written <= 0)
            break;
        done += written;
    }
    const bool written = done == bytes.size();
    *error = backup.errorString();
    backup.close();
    QByteArray check;
    if (written && backup.open(QIODevice::ReadOnly))
        check = backup.readAll();
    backup.close();
    if (written && check == bytes)
        return true;
    QFile::remove(*backupPath);
    if (written)
        *error = QCoreApplication::translate("PageEditor", "The backup does not match the page.");
    return false;
}

void removeGalleryFiles(const QString& pagePath, const QStringList& numbers, const PageStrings& strings)
{
    const QString folder = QFileInfo(pagePath).absolutePath() + QLatin1Char('/');
    for (const QString& n : numbers) {
        if (!isGalleryNumber(n))
            continue;
        for (const QString& dir : strings.strDeleteGalDirs.split(QLatin1Char(';'), Qt::SkipEmptyParts))
            removeDir(folder + dir.arg(n));
        for (const QString& file : strings.strDeleteGalFiles.split(QLatin1Char(';'), Qt::SkipEmptyParts))
            QFile::remove(folder + file.arg(n));
    }
}

bool restorePage(const QString& path, const QString& backupPath, QString* error)
{
    QFile backup(backupPath);
    if (!backup.open(QIODevice::ReadOnly)) {
        *error =
            fileError(QCoreApplication::translate("PageEditor", "Unable to open file \"%1\"").arg(backupPath),
                      backup.errorString());
        return false;
    }
    const QByteArray bytes = backup.readAll();
    if (backup.error() != QFileDevice::NoError) {
        *error =
            fileError(QCoreApplication::translate("PageEditor", "Unable to open file \"%1\"").arg(backupPath),
                      backup.errorString());
        return false;
    }
    return writeFileWhole(path, bytes, error);
}

QString nextBackupPath(const QString& path)
{
    for (int n = 1;; ++n) {
        const QString candidate = QStringLiteral("%1.bak%2").arg(path).arg(n, 2, 10, QLatin1Char('0'));
        if (!QFileInfo::exists(candidate) && !QFileInfo(candidate).isSymLink())
            return candidate;
    }
}

bool isGalleryNumber(const QString& number)
{
    static const QRegularExpression digits(QStringLiteral("^[0-9]+$"));
    return digits.match(number).hasMatch();
}

QString PageEditor::marker(const QString& which, const QString& section, const QString& id) const
{
    return strings.strHTMLCommment.arg(which, section, id);
}

bool PageEditor::fail(Error error, const QString& title, const QString& message)
{
    m_error = error;
    m_errorTitle = title;
    m_errorString = message;
    return false;
}

bool PageEditor::editText(QString* text, const PageNode& root, const QString& galleryNumber,
                          const QStringList& deleted, QString* newNumber) const
{
    const bool inserting = hasInsertionPoint(root);
    if (inserting) {
        QString cleaned = *text;
        prepareSource(&cleaned);
        // An unclosed comment cuts the cleaned text short; the cut part cannot hold the place.
        cleaned += QString(text->size() - cleaned.size(), QLatin1Char(' '));
        qsizetype pos = 0;
        if (!searchInFileWEByTW(root, *text, cleaned, pos, strings))
            return false;
        // In a page whose tags are out of step with the tree (edited by hand) the walk may end inside
        // a gallery's own code; a new gallery there would split the old one.
        QString anyStart = marker(QStringLiteral("Start"), QStringLiteral("BODY"));
        anyStart.truncate(anyStart.indexOf(QLatin1String(" -->")));
        const qsizetype lastStart = text->lastIndexOf(anyStart, pos, Qt::CaseInsensitive);
        if (lastStart >= 0 && text->indexOf(marker(QStringLiteral("End"), QStringLiteral("BODY")).trimmed(),
                                            lastStart, Qt::CaseInsensitive) >= pos)
            return false;
        const QString number = QString::number(galleryNumber.toInt() + 1);
        const QString code = QStringLiteral("\n\n") +
                             marker(QStringLiteral("Start"), QStringLiteral("BODY"),
                                    QStringLiteral(" id=") + strings.strClassIDPrefix + number) +
                             strings.strCodeBodySection +
                             marker(QStringLiteral("End"), QStringLiteral("BODY")) + QStringLiteral("\n");
        text->insert(pos, code);
        *newNumber = number;
    }

    // What every gallery's start marker begins with, whatever its id.
    QString anyStart = marker(QStringLiteral("Start"), QStringLiteral("BODY"));
    anyStart.truncate(anyStart.indexOf(QLatin1String(" -->")));
    for (const QString& n : deleted) {
        if (!isGalleryNumber(n))
            continue;
        const QString start = marker(QStringLiteral("Start"), QStringLiteral("BODY"),
                                     QStringLiteral(" id=") + strings.strClassIDPrefix + n);
        // Found without its line break, so that an end marker that lost it still ends its own
        // gallery rather than the next one's.
        const QString end = marker(QStringLiteral("End"), QStringLiteral("BODY")).trimmed();
        const qsizetype s = text->indexOf(start, 0, Qt::CaseInsensitive);
        if (s <= 0)
            continue;
        const qsizetype e = text->indexOf(end, s, Qt::CaseInsensitive);
        if (e < 0)
            continue;
        // An end marker after the next gallery's start is that gallery's: this one lost its own, and
        // deleting on to there would take the user's text and the other gallery with it.
        const qsizetype next = text->indexOf(anyStart, s + 1, Qt::CaseInsensitive);
        if (next >= 0 && next < e)
            continue;
        // Likewise a start marker before this one that lost its end: with this gallery gone it would
        // reach to the next end marker, over the user's text in between.
        const qsizetype previous = s > 0 ? text->lastIndexOf(anyStart, s - 1, Qt::CaseInsensitive) : -1;
        if (previous >= 0 && text->indexOf(end, previous, Qt::CaseInsensitive) == e)
            continue;
        text->remove(s, withLineBreaks(*text, e + end.size()) - s);
    }

    static const QRegularExpression closingHead = caseless(QStringLiteral("<[\\s]*/[\\s]*head"));
    const qsizetype h = closingHead.match(*text).capturedStart();
    if (h < 0)
        return true;
    QStringList left;
    collectGalleries(root, strings.strTreeIDName, &left);
    for (const QString& n : deleted)
        left.removeAll(n);
    const QString headStart = marker(QStringLiteral("Start"), QStringLiteral("HEAD"));
    const qsizetype m = text->indexOf(headStart, 0, Qt::CaseInsensitive);
    const bool oldHead = m > 0 && m < h;
    // The old head code runs to its end marker; without one (edited by hand), to the end of the head.
    // What the user put between the end marker and the end of the head is theirs.
    qsizetype oldEnd = h;
    if (oldHead) {
        const QString headEnd = marker(QStringLiteral("End"), QStringLiteral("HEAD")).trimmed();
        const qsizetype e = text->indexOf(headEnd, m, Qt::CaseInsensitive);
        if (e >= 0 && e + headEnd.size() <= h)
            oldEnd = qMin(withLineBreaks(*text, e + headEnd.size()), h);
        // Markers moved by hand can put a gallery's code inside that stretch; removing it would take
        // the gallery with it, so such a page is left as it is.
        const QString anyEnd = marker(QStringLiteral("End"), QStringLiteral("BODY")).trimmed();
        for (const QString& bodyMarker : {anyStart, anyEnd}) {
            const qsizetype b = text->indexOf(bodyMarker, m, Qt::CaseInsensitive);
            if (b >= 0 && b < oldEnd)
                return false;
        }
    }
    if (inserting) {
        qsizetype at = h;
        if (oldHead) {
            text->remove(m, oldEnd - m);
            at = m;
        }
        text->insert(at, QStringLiteral("\n\n") + headStart + strings.strCodeHeadSection +
                             marker(QStringLiteral("End"), QStringLiteral("HEAD")) + QStringLiteral("\n"));
    } else if (left.isEmpty() && oldHead) {
        text->remove(m, oldEnd - m);
    }
    return true;
}

bool PageEditor::publish(const QString& path, const QString& charset, const PageNode& root,
                         const QString& galleryNumber, const QStringList& deleted, QString* newNumber)
{
    m_error = NoError;
    m_errorTitle.clear();
    m_errorString.clear();
    m_backupPath.clear();

    QFile page(path);
    // Opened for writing too: a page that cannot be written is reported before anything is done.
    if (!page.open(QIODevice::ReadWrite))
        return fail(OpenPageError, tr("Unable to open file \"%1\"").arg(path), page.errorString());
    const QByteArray original = page.readAll();
    if (page.error() != QFileDevice::NoError)
        return fail(OpenPageError, tr("Unable to open file \"%1\"").arg(path), page.errorString());
    page.close();

    QTextCodec* codec = codecFor(charset);
    QString number;
    QByteArray updated;
    // Everything is worked out before the page is touched: a place that cannot be found changes nothing.
    if (isAsciiCompatible(codec)) {
        PageStrings view = strings;
        for (QString* s : {&view.strClassIDPrefix, &view.strTreeIDName, &view.strStartTag,
                           &view.strCodeHeadSection, &view.strCodeBodySection, &view.strHTMLCommment})
            *s = byteView(codec, *s);
        QString text = QString::fromLatin1(original);
        if (!PageEditor(view).editText(&text, byteView(codec, root), galleryNumber, deleted, &number))
            return fail(PlaceNotFound, tr("Error"), tr("Tesra publishing error"));
        updated = text.toLatin1();
    } else {
        // UTF-16 unit by unit, its byte order mark kept; stateful sets decoded and encoded again.
        PageText page(original, codec);
        // A page that does not come back as it was even unedited (bytes a stateful set cannot give
        // back) would change far from the gallery's code. Such a page is left as it is.
        if (page.toBytes() != original)
            return fail(
                OpenPageError, tr("Unable to open file \"%1\"").arg(path),
                tr("The page is not valid %1 throughout; it would change in other places too.").arg(charset));
        if (!editText(&page.text(), root, galleryNumber, deleted, &number))
            return fail(PlaceNotFound, tr("Error"), tr("Tesra publishing error"));
        updated = page.toBytes();
    }

    QString error;
    if (!keepBackup(path, original, &m_backupPath, &error))
        return fail(OpenBackupError, tr("Unable to open file\"%1\"").arg(m_backupPath), error);
    if (!writeFileWhole(path, updated, &error))
        return fail(WriteError, tr("Error writing to file \"%1\"").arg(path),
                    error + QLatin1Char('\n') +
                        tr("The page is unchanged; its backup is \"%1\".").arg(m_backupPath));

    // Only once the page no longer refers to them are a deleted gallery's files removed.
    if (!keepDeletedFiles)
        removeGalleryFiles(path, deleted, strings);
    if (!number.isEmpty())
        *newNumber = number;
    return true;
}
