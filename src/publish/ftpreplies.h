#pragma once

#include <QByteArray>
#include <QMap>
#include <QString>
#include <QStringList>

// Cuts the bytes of an FTP control connection into replies: a line with a three-digit code and a
// space (or nothing) after it is a reply; a code with "-" starts a multi-line reply that runs to a line
// with the same code and a space. Lines outside a reply that carry no code are passed over. Line ends
// may be CRLF or LF; text is read as UTF-8. A reply longer than maxLines lines or maxBytes bytes is an
// error, since a server that sends one is not speaking FTP and would only grow memory.
class FtpReplyReader
{
public:
    // The longest reply taken (FEAT of a well-stocked server has a few dozen lines).
    static constexpr int maxLines = 1000;
    static constexpr qsizetype maxBytes = 64 * 1024;

    enum Result
    {
        NeedMore, // no complete reply in what has come so far
        Reply,    // *code and *text hold the next reply (the lines of a multi-line one joined by "\n")
        TooLong,  // the reply in progress passed maxLines or maxBytes
    };

    void addData(const QByteArray& bytes) { m_buffer += bytes; }
    // More than maxBytes without any line break: no reply line is that long.
    bool endlessLine() const
    {
        return m_buffer.size() - m_pos > maxBytes && m_buffer.indexOf('\n', m_pos) < 0;
    }
    // A multi-line reply has begun and not yet ended.
    bool inReply() const { return !m_lines.isEmpty(); }
    Result next(int* code, QString* text);
    void clear();

private:
    QByteArray m_buffer;
    qsizetype m_pos = 0; // where the lines not yet taken begin
    QStringList m_lines;
    qsizetype m_bytes = 0; // the bytes of m_lines, bounded like their number
    int m_code = 0;
};

// The plain files of an MLSD listing (RFC 3659: "fact=value;...; name" a line) with their sizes, -1
// where the server gives none or no plain number. Names are taken as the server sends them, except that
// a name that is empty or holds "/" is passed over: it cannot be a file of the listed folder.
QMap<QString, qint64> parseMlsdListing(const QByteArray& listing);
