// The FTP client's reading of EPSV and PASV answers: any reply text (the client decodes the server's
// bytes as UTF-8), and the data port it names must be a port or none.
#include <cstddef>
#include <cstdint>

#include "ftpclient.h"
#include "fuzzsupport.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QString text = QString::fromUtf8(reinterpret_cast<const char*>(data), qsizetype(size));
    const int epsv = FtpClient::epsvPort(text);
    const int pasv = FtpClient::pasvPort(text);
    fuzz::check(epsv >= 0 && epsv < 65536 && pasv >= 0 && pasv < 65536, "a port fits 16 bits", text.toUtf8());
    return 0;
}
