// The page editor on a user's page: the first line is the page tree in the notation of the page
// editor's tests ("HEAD,BODY(DIV(P*),TESRA1)", "*" marks the insertion point), then "|" and the
// gallery numbers to delete (comma-separated), then "|" and the largest gallery number; the rest is
// the page, in whatever character set it declares. After publishing, every byte outside the
// gallery's stretches (from a start marker to its end marker) must be as it was, line breaks aside;
// a failed publish must leave the page untouched.
#include <QDir>
#include <QRegularExpression>
#include <QTextCodec>

#include <cstddef>
#include <cstdint>

#include "fuzzsupport.h"
#include "htmlsnippets.h"
#include "pageeditor.h"

namespace {

PageNode parseTree(const QString& notation)
{
    PageNode root;
    QList<PageNode*> stack{&root};
    QString name;
    auto flush = [&]() {
        if (name.isEmpty())
            return;
        PageNode node;
        node.insertionPoint = name.endsWith(QLatin1Char('*'));
        node.text = node.insertionPoint ? name.chopped(1) : name;
        stack.last()->children.push_back(node);
        name.clear();
    };
    for (const QChar c : notation) {
        if (c == QLatin1Char('(')) {
            flush();
            if (!stack.last()->children.empty())
                stack.append(&stack.last()->children.back());
        } else if (c == QLatin1Char(')')) {
            flush();
            if (stack.size() > 1)
                stack.removeLast();
        } else if (c == QLatin1Char(',')) {
            flush();
        } else {
            name += c;
        }
    }
    flush();
    return root;
}

// The page without the gallery stretches and without line breaks.
QString userPart(QString text, const PageEditor& editor)
{
    QString bodyStart = editor.marker(QStringLiteral("Start"), QStringLiteral("BODY"));
    bodyStart.truncate(bodyStart.indexOf(QLatin1String(" -->")));
    const QString headStart = editor.marker(QStringLiteral("Start"), QStringLiteral("HEAD"));
    // An end marker ends its stretch with or without the line break written after it.
    const QString bodyEnd = editor.marker(QStringLiteral("End"), QStringLiteral("BODY")).trimmed();
    const QString headEnd = editor.marker(QStringLiteral("End"), QStringLiteral("HEAD")).trimmed();
    static const QRegularExpression closingHead(QStringLiteral("<[\\s]*/[\\s]*head"),
                                                QRegularExpression::CaseInsensitiveOption);
    qsizetype pos = 0;
    for (;;) {
        const qsizetype body = text.indexOf(bodyStart, pos, Qt::CaseInsensitive);
        const qsizetype head = text.indexOf(headStart, pos, Qt::CaseInsensitive);
        if (body < 0 && head < 0)
            break;
        const bool isBody = body >= 0 && (head < 0 || body < head);
        const qsizetype start = isBody ? body : head;
        const QString& end = isBody ? bodyEnd : headEnd;
        qsizetype cut = text.indexOf(end, start, Qt::CaseInsensitive);
        const qsizetype headClose = closingHead.match(text).capturedStart();
        // An end marker after the next gallery's start belongs to that one.
        const qsizetype next = text.indexOf(bodyStart, start + 1, Qt::CaseInsensitive);
        if (isBody && next >= 0 && next < cut)
            cut = -1;
        if (cut >= 0 && (isBody || headClose < 0 || cut + end.size() <= headClose)) {
            cut += end.size();
        } else if (!isBody && headClose > start) {
            // The head code without its end marker runs to the end of the head.
            cut = headClose;
        } else {
            // A start marker without its end is left in the page; its fixed beginning is cut, so that
            // it does not pair with the end of a gallery after it. (Cutting up to its "-->" could reach
            // into the next marker when this one is damaged.)
            cut = start + (isBody ? bodyStart.size() : headStart.size());
        }
        text.remove(start, cut - start);
        pos = start;
    }
    // The code goes in with line breaks around it, and a deleted gallery leaves those behind.
    text.remove(QLatin1Char('\r'));
    text.remove(QLatin1Char('\n'));
    return text;
}

// The text the markers are searched in: the bytes themselves where the character set writes the
// markers as ASCII, else the decoded text.
QString view(QTextCodec* codec, const QByteArray& bytes, const PageEditor& editor)
{
    const QString marker = editor.marker(QStringLiteral("Start"), QStringLiteral("BODY"));
    if (codec->fromUnicode(marker) == marker.toLatin1())
        return QString::fromLatin1(bytes);
    return codec->toUnicode(bytes);
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    fuzz::startApplication();
    getHtmlStrings();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray input(reinterpret_cast<const char*>(data), qsizetype(size));
    const qsizetype lineEnd = input.indexOf('\n');
    if (lineEnd < 0)
        return 0;
    const QStringList header = QString::fromUtf8(input.left(lineEnd)).split(QLatin1Char('|'));
    const QByteArray original = input.mid(lineEnd + 1);
    const PageNode tree = parseTree(header.value(0));
    const QStringList deleted = header.value(1).split(QLatin1Char(','), Qt::SkipEmptyParts);
    const QString galleryNumber = header.value(2);

    const QString dir = fuzz::scratchDir() + QStringLiteral("/page");
    removeDir(dir);
    QDir().mkpath(dir);
    const QString path = dir + QStringLiteral("/index.html");
    if (!fuzz::writeFile(path, original))
        return 0;

    PageSource page;
    QString error;
    fuzz::check(readPage(path, &page, &error), "reading the page", error.toUtf8());
    PageEditor editor(pageStrings());
    QString number;
    const bool published = editor.publish(path, page.charset, tree, galleryNumber, deleted, &number);
    const QByteArray updated = fuzz::readFile(path);
    if (!published) {
        fuzz::check(updated == original, "a failed publish leaves the page as it was");
        return 0;
    }
    fuzz::check(fuzz::readFile(editor.backupPath()) == original, "the backup holds the page");
    QTextCodec* codec = QTextCodec::codecForName(page.charset.toLatin1());
    fuzz::check(codec, "the page's character set is known", page.charset.toLatin1());
    const QString before = userPart(view(codec, original, editor), editor);
    const QString after = userPart(view(codec, updated, editor), editor);
    fuzz::check(before == after, "the page outside the gallery stretches is unchanged",
                before.toUtf8() + "\n----\n" + after.toUtf8());
    return 0;
}
