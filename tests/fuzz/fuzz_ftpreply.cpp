// The FTP client's reply parsing: a server's bytes split into replies (multi-line ones included),
// and the data port of EPSV and PASV answers. The first byte gives the size of the pieces the bytes
// arrive in; how a stream is cut must not change the replies it holds.
#include <QList>
#include <QPair>

#include <cstddef>
#include <cstdint>

#include "ftpclient.h"
#include "fuzzsupport.h"

namespace {

using Replies = QList<QPair<int, QString>>;

Replies parse(const QByteArray& stream, qsizetype piece)
{
    Replies replies;
    QByteArray buffer;
    QStringList lines;
    int pendingCode = 0;
    for (qsizetype at = 0; at < stream.size(); at += piece) {
        buffer += stream.mid(at, piece);
        int code = 0;
        QString text;
        while (FtpClient::takeReply(buffer, lines, pendingCode, &code, &text))
            replies.append({code, text});
    }
    return replies;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size < 1)
        return 0;
    const qsizetype piece = data[0] % 16 + 1;
    const QByteArray stream(reinterpret_cast<const char*>(data + 1), qsizetype(size - 1));
    const Replies whole = parse(stream, stream.size() + 1);
    fuzz::check(parse(stream, piece) == whole, "replies do not depend on how the bytes arrive");
    for (const auto& [code, text] : whole) {
        fuzz::check(code >= 0 && code <= 999, "a reply code has three digits", QByteArray::number(code));
        const int epsv = FtpClient::epsvPort(text);
        const int pasv = FtpClient::pasvPort(text);
        fuzz::check(epsv >= 0 && epsv < 65536 && pasv >= 0 && pasv < 65536, "a port fits 16 bits",
                    text.toUtf8());
    }
    return 0;
}
