#pragma once

#include <QByteArray>
#include <QString>
#include <QVariantMap>

class QTextCodec;

// A page's bytes seen as text in which every character stands for the same bytes of the page
// whatever is changed around it: one byte per character for character sets in which ASCII stands for
// itself (UTF-8, the ISO-8859 and Windows sets, Shift_JIS, ...), one UTF-16 unit per character for
// UTF-16 pages. Text edited in this view and written back with toBytes() keeps every byte outside the
// edited stretches, bytes the character set would not read back the same (Latin-1 in a page that
// declares UTF-8) and the byte order mark included. Only stateful sets (ISO-2022, UTF-7) and UTF-32
// are decoded and encoded again.
class PageText
{
public:
    // codec: the page's character set; a byte order mark at the start of the bytes overrides it.
    PageText(const QByteArray& bytes, QTextCodec* codec);

    // The character set a browser reads the page in: its byte order mark, else the set its head
    // declares, else fallback.
    static QTextCodec* detectCodec(const QByteArray& bytes, QTextCodec* fallback);

    QString& text() { return m_text; }
    const QString& text() const { return m_text; }
    // A text as it stands in this view: encoded in the page's set (characters the set lacks become
    // what the codec makes of them).
    QString view(const QString& value) const;
    // Every value of the table as its text in this view; values without a text become empty.
    QVariantMap view(const QVariantMap& table) const;
    // The page's bytes with the edited text.
    QByteArray toBytes() const;
    QTextCodec* codec() const { return m_codec; }

private:
    enum Mode
    {
        Bytes,
        Utf16LittleEndian,
        Utf16BigEndian,
        Decoded
    };

    QTextCodec* m_codec;
    Mode m_mode = Bytes;
    QByteArray m_byteOrderMark;
    QByteArray m_tail; // an odd last byte of a UTF-16 page
    QString m_text;
};

// True when text in this set can be edited byte for byte: ASCII comes out as itself and no byte of
// an ASCII character can be part of another character.
bool isAsciiCompatible(QTextCodec* codec);
