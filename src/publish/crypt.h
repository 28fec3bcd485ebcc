#pragma once

#include <QString>

// Stored FTP passwords and the keyword resource are kept enciphered (AES-128 ECB under a fixed key,
// with a check marker and random padding), Base64 encoded. Both functions are thread-safe.

QString encrypt(const QString& text);
// The clear text, or a null string when text is not a valid enciphered form.
QString decrypt(const QString& text);
