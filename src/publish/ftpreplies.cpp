/*
 * Turns the control connection's bytes into replies, and an MLSD listing into file sizes. next()
 * reads lines from m_pos onward. A line alone is returned as a single-line reply, or opens a
 * multi-line reply that m_lines collects until its closing line. Once no complete line is left,
 * the used-up prefix is cut off. clear() resets the buffer and the reply in progress together.
 * parseMlsdListing keeps no state.
 */
#include "ftpreplies.h"

FtpReplyReader::Result FtpReplyReader::next(int* code, QString* text)
{
    qsizetype end;
    while ((end = m_buffer.indexOf('\n', m_pos)) >= 0) {
        QByteArray raw = m_buffer.mid(m_pos, end - m_pos);
        // Taken lines are cut from the buffer once it is used up, not one by one: a server sending
        // thousands of empty lines at once would otherwise cost time quadratic in their number.
        m_pos = end + 1;
        if (raw.endsWith('\r'))
            raw.chop(1);
        const QString line = QString::fromUtf8(raw);
        const bool hasCode =
            line.size() >= 3 && line.at(0).isDigit() && line.at(1).isDigit() && line.at(2).isDigit();
        // With no reply open, a line without a code is skipped. A line such as "211-Features"
        // opens a reply, and m_bytes starts from that line's size.
        if (m_lines.isEmpty()) {
            if (!hasCode)
                continue;
            const int lineCode = line.left(3).toInt();
            if (line.size() > 3 && line.at(3) == QLatin1Char('-')) {
                m_code = lineCode;
                m_lines.append(line);
                m_bytes = raw.size();
                continue;
            }
            *code = lineCode;
            *text = line;
            return Reply;
        }
        m_lines.append(line);
        m_bytes += raw.size();
        // Checked after the line is added, so the 1001st line of a reply is the one that gives
        // TooLong.
        if (m_lines.size() > maxLines || m_bytes > maxBytes)
            return TooLong;
        // Only the same code followed by a space or nothing closes the reply. "211-x" or "230 y"
        // inside a 211 reply is plain content. For "211-Features", " MLSD", "211 End", the result
        // is 211 with the three lines joined.
        if (hasCode && line.left(3).toInt() == m_code &&
            (line.size() == 3 || line.at(3) == QLatin1Char(' '))) {
            *code = m_code;
            *text = m_lines.join(QLatin1Char('\n'));
            m_lines.clear();
            m_bytes = 0;
            return Reply;
        }
    }
    // The buffer is compacted only here. After a Reply, m_pos still points past the taken lines,
    // so the next call goes on from there.
    m_buffer.remove(0, m_pos);
    m_pos = 0;
    return NeedMore;
}

void FtpReplyReader::clear()
{
    m_buffer.clear();
    m_pos = 0;
    m_lines.clear();
    m_bytes = 0;
    m_code = 0;
}

QMap<QString, qint64> parseMlsdListing(const QByteArray& listing)
{
    QMap<QString, qint64> sizes;
    for (const QByteArray& raw : listing.split('\n')) {
        const QString line = QString::fromUtf8(raw).remove(QLatin1Char('\r'));
        const qsizetype space = line.indexOf(QLatin1Char(' '));
        // A line with no space, or one that starts with a space, has no facts before its name and
        // is skipped.
        if (space <= 0)
            continue;
        const QString name = line.mid(space + 1);
        bool isFile = false;
        qint64 size = -1;
        // Keys are compared case-insensitively. "type=file;size=42; a.txt" gives a.txt with 42.
        // "size=abc" or "size=-5" gives -1.
        for (const QString& fact : line.left(space).split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
            const qsizetype eq = fact.indexOf(QLatin1Char('='));
            if (eq <= 0)
                continue;
            const QString key = fact.left(eq).toLower();
            const QString value = fact.mid(eq + 1);
            if (key == QLatin1String("type")) {
                isFile = value.compare(QLatin1String("file"), Qt::CaseInsensitive) == 0;
            } else if (key == QLatin1String("size")) {
                bool ok = false;
                const qint64 number = value.toLongLong(&ok);
                size = ok && number >= 0 ? number : -1;
            }
        }
        // A name listed twice keeps the size from its later line.
        if (isFile && !name.isEmpty() && !name.contains(QLatin1Char('/')))
            sizes.insert(name, size);
    }
    return sizes;
}
