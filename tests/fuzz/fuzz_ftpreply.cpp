// What the FTP client reads on its control connection, the input being the server's bytes: the
// replies cut from them must not depend on how the bytes arrive (all at once, or in small pieces as
// a slow link hands them over), a reply's code is the one its lines start with, and no reply is
// longer than the client's bound. The same bytes, read as a reply text (UTF-8, as the client decodes
// it), go to the reading of EPSV and PASV answers: the data port they name must be a port or none;
// and, as an MLSD folder listing, to the reading of file names and sizes.
#include <QList>
#include <QPair>

#include <cstddef>
#include <cstdint>

#include "ftpclient.h"
#include "ftpreplies.h"
#include "fuzzsupport.h"

namespace {

struct Outcome
{
    FtpReplyReader::Result result;
    int code;
    QString text;
    bool operator==(const Outcome& other) const
    {
        return result == other.result && code == other.code && text == other.text;
    }
};

// Every reply up to the first error (after which the client drops the connection), with the bytes
// handed over in pieces of the given sizes, in turn (0: all at once).
QList<Outcome> replies(const QByteArray& bytes, const QList<int>& pieces)
{
    FtpReplyReader reader;
    QList<Outcome> out;
    qsizetype at = 0;
    int piece = 0;
    while (at < bytes.size()) {
        const int size = pieces.isEmpty() ? int(bytes.size()) : pieces.at(piece++ % pieces.size());
        reader.addData(bytes.mid(at, size));
        at += size;
        for (;;) {
            Outcome o{FtpReplyReader::NeedMore, 0, QString()};
            o.result = reader.next(&o.code, &o.text);
            if (o.result == FtpReplyReader::NeedMore)
                break;
            out.append(o);
            if (o.result == FtpReplyReader::TooLong)
                return out;
        }
    }
    return out;
}

QByteArray describe(const QList<Outcome>& list)
{
    QByteArray text;
    for (const Outcome& o : list)
        text += QByteArray::number(int(o.result)) + ' ' + QByteArray::number(o.code) + ' ' + o.text.toUtf8() +
                '\n';
    return text;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));

    const QList<Outcome> whole = replies(bytes, {});
    for (const Outcome& o : whole) {
        if (o.result != FtpReplyReader::Reply)
            continue;
        const QStringList lines = o.text.split(QLatin1Char('\n'));
        fuzz::check(o.code >= 0 && o.code <= 999 && o.text.left(3).toInt() == o.code,
                    "a reply's code starts it", o.text.toUtf8());
        fuzz::check(lines.size() <= FtpReplyReader::maxLines + 1, "a reply keeps within the line bound");
        if (lines.size() > 1)
            fuzz::check(lines.last().left(3).toInt() == o.code && o.text.at(3) == QLatin1Char('-'),
                        "a multi-line reply opens with its code and \"-\" and ends with its code",
                        o.text.toUtf8());
    }
    const QList<Outcome> trickle = replies(bytes, {1, 2, 3, 5, 8});
    fuzz::check(trickle == whole, "replies do not depend on how the bytes arrive",
                describe(whole) + "----\n" + describe(trickle));

    const QString text = QString::fromUtf8(bytes);
    const int epsv = FtpClient::epsvPort(text);
    const int pasv = FtpClient::pasvPort(text);
    fuzz::check(epsv >= 0 && epsv < 65536 && pasv >= 0 && pasv < 65536, "a port fits 16 bits", text.toUtf8());

    // The same bytes as a folder listing, as incremental runs read it to see what the server holds.
    const QMap<QString, qint64> files = parseMlsdListing(bytes);
    for (auto it = files.cbegin(); it != files.cend(); ++it)
        fuzz::check(!it.key().isEmpty() && !it.key().contains(QLatin1Char('/')) && it.value() >= -1,
                    "a listed file is a name in the folder with a size or none", it.key().toUtf8());
    return 0;
}
