/*
 * Holds a page's text so that it can be edited and written back changing only what was edited. The
 * constructor strips any byte order mark and picks one of three modes: Bytes for ASCII-compatible
 * sets (one character per byte), UTF-16 read unit by unit in a fixed byte order, or Decoded
 * through the codec. toBytes() reverses whichever mode was chosen and puts the mark back in front.
 * view() turns strings into the same form as the text, so searches for markup match the page's own
 * characters.
 */
#include "pagetext.h"

#include <QtEndian>
#include <QTextCodec>

namespace {

enum Mib
{
    Utf8 = 106,
    Utf16BigEndian = 1013,
    Utf16LittleEndian = 1014,
    Utf16 = 1015,
    Utf32 = 1017,
    Utf32BigEndian = 1018,
    Utf32LittleEndian = 1019,
};

bool isUtf16(int mib)
{
    return mib == Utf16LittleEndian || mib == Utf16BigEndian || mib == Utf16;
}

bool isUtf32(int mib)
{
    return mib == Utf32 || mib == Utf32BigEndian || mib == Utf32LittleEndian;
}

const QByteArray utf8Mark("\xEF\xBB\xBF");
const QByteArray utf16LittleMark("\xFF\xFE");
const QByteArray utf16BigMark("\xFE\xFF");
const QByteArray utf32LittleMark("\xFF\xFE\x00\x00", 4);
const QByteArray utf32BigMark("\x00\x00\xFE\xFF", 4);

} // namespace

// True when tab, line breaks and printable ASCII encode to themselves. Editing such a page byte
// for byte then finds its ASCII markup.
bool isAsciiCompatible(QTextCodec* codec)
{
    static const QByteArray probe = [] {
        QByteArray bytes("\t\n\r");
        for (char c = 0x20; c < 0x7f; ++c)
            bytes += c;
        return bytes;
    }();
    // Stateful sets (ISO-2022, HZ) and UTF-7 use ASCII bytes inside other characters.
    static const int stateful[] = {37, 39, 40, 104, 105, 1012, 2085};
    for (int mib : stateful) {
        if (codec->mibEnum() == mib)
            return false;
    }
    // Any codec that widens or remaps one of these characters fails here, e.g. UTF-32 with four
    // bytes per character.
    return codec->fromUnicode(QString::fromLatin1(probe)) == probe;
}

// The byte order mark wins, then the page's declared set, then fallback.
QTextCodec* PageText::detectCodec(const QByteArray& bytes, QTextCodec* fallback)
{
    if (QTextCodec* marked = QTextCodec::codecForUtfText(bytes, nullptr))
        return marked;
    QTextCodec* declared = QTextCodec::codecForHtml(bytes, nullptr);
    if (!declared)
        return fallback;
    // A page that can declare itself in ASCII is no UTF-16 or UTF-32 page; browsers read it as UTF-8.
    if (isUtf16(declared->mibEnum()) || isUtf32(declared->mibEnum()))
        return QTextCodec::codecForMib(Utf8);
    return declared;
}

PageText::PageText(const QByteArray& bytes, QTextCodec* codec)
{
    // The mark decides, as it does for a browser.
    QTextCodec* marked = QTextCodec::codecForUtfText(bytes, nullptr);
    // A mark in the bytes overrides the codec passed in.
    m_codec = marked ? marked : codec;
    const int mib = m_codec->mibEnum();
    QByteArray body = bytes;
    auto takeMark = [&](const QByteArray& mark) {
        if (body.startsWith(mark)) {
            m_byteOrderMark = mark;
            body.remove(0, mark.size());
        }
    };

    if (isUtf16(mib)) {
        takeMark(utf16LittleMark);
        takeMark(utf16BigMark);
        // Without a mark, "UTF-16" is read big-endian.
        const bool little = mib == Utf16LittleEndian || m_byteOrderMark == utf16LittleMark;
        m_mode = little ? Utf16LittleEndian : Utf16BigEndian;
        // An odd last byte is no whole unit; it is kept in m_tail and appended unchanged by
        // toBytes(). For example, 7 bytes give 3 units and a 1-byte tail.
        const qsizetype units = body.size() / 2;
        m_tail = body.mid(units * 2);
        m_text.resize(units);
        const auto* data = reinterpret_cast<const uchar*>(body.constData());
        for (qsizetype i = 0; i < units; ++i)
            m_text[i] = QChar(little ? qFromLittleEndian<quint16>(data + 2 * i)
                                     : qFromBigEndian<quint16>(data + 2 * i));
        return;
    }
    if (isUtf32(mib)) {
        takeMark(utf32LittleMark);
        takeMark(utf32BigMark);
    } else if (mib == Utf8) {
        takeMark(utf8Mark);
    }
    // After the mark is taken, UTF-32 fails this test and is decoded; UTF-8 and single-byte sets
    // are kept as bytes.
    if (isAsciiCompatible(m_codec)) {
        m_mode = Bytes;
        m_text = QString::fromLatin1(body);
    } else {
        m_mode = Decoded;
        m_text = m_codec->toUnicode(body);
    }
}

QString PageText::view(const QString& value) const
{
    if (m_mode != Bytes)
        return value;
    // IgnoreHeader keeps the codec from putting a byte order mark into the converted string.
    QTextCodec::ConverterState state(QTextCodec::IgnoreHeader);
    return QString::fromLatin1(m_codec->fromUnicode(value.constData(), value.size(), &state));
}

QVariantMap PageText::view(const QVariantMap& table) const
{
    QVariantMap viewed;
    for (auto it = table.cbegin(); it != table.cend(); ++it)
        viewed.insert(it.key(), view(it.value().toString()));
    return viewed;
}

QByteArray PageText::toBytes() const
{
    switch (m_mode) {
    case Bytes:
        return m_byteOrderMark + m_text.toLatin1();
    case Utf16LittleEndian:
    case Utf16BigEndian: {
        QByteArray bytes(m_text.size() * 2, Qt::Uninitialized);
        auto* data = reinterpret_cast<uchar*>(bytes.data());
        for (qsizetype i = 0; i < m_text.size(); ++i) {
            if (m_mode == Utf16LittleEndian)
                qToLittleEndian<quint16>(m_text.at(i).unicode(), data + 2 * i);
            else
                qToBigEndian<quint16>(m_text.at(i).unicode(), data + 2 * i);
        }
        return m_byteOrderMark + bytes + m_tail;
    }
    case Decoded:
        break;
    }
    // The page's own mark is already prepended; IgnoreHeader keeps the codec from adding a second
    // one.
    QTextCodec::ConverterState state(QTextCodec::IgnoreHeader);
    return m_byteOrderMark + m_codec->fromUnicode(m_text.constData(), m_text.size(), &state);
}
