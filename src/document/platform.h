#pragma once

#include <QColor>
#include <QString>

// Small platform helpers shared by every subsystem.

// The folder of read-only data shipped beside the program (templates, translations, help link).
// Computed once: $TESRA_RESOURCES, else ../share/tesra beside the executable's folder, else the
// source tree's bundle/ so that a build folder runs as it is.
QString getResourcesPath();

// Open a local file or a web address with the desktop's default handler; failures are silent.
void openFile(const QString& path);
void openUrl(const QString& text);

// True when text names an existing local file, given as a path or as a file:// URL.
bool isLocalFile(const QString& text);
// The local path that text names: the path itself, or the file:// URL's local file.
QString localPathOf(const QString& text);

// "0x" and the 24-bit RGB value in lower-case hexadecimal without leading zeros ("0xff" for blue).
QString RGBToHexString(const QColor& color);
// Integer with automatic base ("0x" hex, leading 0 octal, else decimal) as an opaque RGB colour;
// text that does not convert gives black.
QColor HexStringToRGB(const QString& text);

// A file name safe on any web server: lower case, spaces and %20 as "_", only [a-z0-9!_+=,.] kept.
QString normalizeString(const QString& text);

// Writes data to a new file beside path and moves it over path only when every byte was written:
// a full disk or a crash never leaves a half-written file in place of the old one.
bool writeFileAtomically(const QString& path, const QByteArray& data, QString* error);
