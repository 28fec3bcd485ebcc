/*
 * Enciphers text as its UTF-8 bytes, then a marker, then 1 to 16 random padding bytes, AES-ECB
 * encrypted and Base64 encoded; decrypt accepts only input that deciphers back to that layout.
 */
#include "crypt.h"

#include <QByteArray>
#include <QRandomGenerator>

#include <cryptopp/aes.h>
#include <cryptopp/modes.h>

namespace {

const QByteArray key = QByteArray::fromHex("0a14d85d4db4654a5c48a3d5c0160e71");
const QByteArray marker = QByteArray::fromHex("5e0c3a71d94b");

// ECB works on whole 16-byte blocks, so the input must be a multiple of 16: encrypt pads to one,
// and decrypt rejects any other size.
QByteArray transform(const QByteArray& input, bool encrypting)
{
    QByteArray output(input.size(), '\0');
    const auto* keyBytes = reinterpret_cast<const CryptoPP::byte*>(key.constData());
    const auto* in = reinterpret_cast<const CryptoPP::byte*>(input.constData());
    auto* out = reinterpret_cast<CryptoPP::byte*>(output.data());
    if (encrypting) {
        CryptoPP::ECB_Mode<CryptoPP::AES>::Encryption cipher(keyBytes, key.size());
        cipher.ProcessData(out, in, input.size());
    } else {
        CryptoPP::ECB_Mode<CryptoPP::AES>::Decryption cipher(keyBytes, key.size());
        cipher.ProcessData(out, in, input.size());
    }
    return output;
}

} // namespace

QString encrypt(const QString& text)
{
    QByteArray buffer = text.toUtf8() + marker;
    // This is always 1 to 16 bytes: a 20-byte buffer gets 12 and a 32-byte one a full 16.
    const int padding = 16 - buffer.size() % 16;
    for (int i = 0; i < padding; ++i)
        buffer.append(char(QRandomGenerator::global()->bounded(255)));
    return QString::fromLatin1(transform(buffer, true).toBase64());
}

QString decrypt(const QString& text)
{
    const QByteArray cipher = QByteArray::fromBase64(text.toLatin1());
    if (cipher.size() % 16 != 0)
        return QString();
    const QByteArray plain = transform(cipher, false);
    const int at = plain.lastIndexOf(marker);
    // Padding is at most 16 bytes, so more than that after the marker means a wrong key or damaged
    // data; the at < 1 check also turns an empty clear text into a null string.
    if (at < 1 || plain.size() - at - marker.size() > 16)
        return QString();
    QByteArray clear = plain.left(at);
    const int zero = clear.indexOf('\0');
    if (zero >= 0)
        clear.truncate(zero);
    return QString::fromUtf8(clear);
}
