#include "platform.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QUrl>

namespace {

QString computeResourcesPath()
{
    const QString fromEnv = qEnvironmentVariable("TESRA_RESOURCES");
    if (!fromEnv.isEmpty())
        return QDir::cleanPath(fromEnv);
    // applicationDirPath needs an application object; without one only the environment and the
    // source bundle are tried.
    if (QCoreApplication::instance()) {
        const QString installed = QCoreApplication::applicationDirPath() + QStringLiteral("/../share/tesra");
        if (QFileInfo(installed).isDir())
            return QDir::cleanPath(installed);
    }
    return QDir::cleanPath(QStringLiteral(TESRA_SOURCE_BUNDLE));
}

bool isPlainAscii(const QString& text)
{
    for (const QChar c : text) {
        if (c.unicode() > 127)
            return false;
    }
    return true;
}

// Older projects hold file URLs with literal spaces and other unescaped characters; a strict
// parse would reject them and the picture would be lost, so both forms are read tolerantly.
QUrl fileUrlFromText(const QString& text)
{
    // fromEncoded reads the bytes as already encoded, so only pure ASCII goes that way; other text
    // goes through the QString constructor, which takes the characters as they are.
    if (isPlainAscii(text))
        return QUrl::fromEncoded(text.toLatin1(), QUrl::TolerantMode);
    return QUrl(text, QUrl::TolerantMode);
}

} // namespace

QString getResourcesPath()
{
    // Set on the first call; a later change to the environment variable is not seen.
    static const QString path = computeResourcesPath();
    return path;
}

void openFile(const QString& path)
{
    QDesktopServices::openUrl(QUrl::fromLocalFile(QDir::toNativeSeparators(path)));
}

void openUrl(const QString& text)
{
    QDesktopServices::openUrl(QUrl(text));
}

bool isLocalFile(const QString& text)
{
    if (!text.startsWith(QLatin1String("file://")))
        return QFile::exists(text);
    const QUrl url = fileUrlFromText(text);
    return url.isValid() && QFile::exists(url.toLocalFile());
}

QString localPathOf(const QString& text)
{
    if (!text.startsWith(QLatin1String("file://")))
        return text;
    return fileUrlFromText(text).toLocalFile();
}

QString RGBToHexString(const QColor& color)
{
    // The mask drops alpha: orange (255,128,0) gives "0xff8000".
    return QStringLiteral("0x") + QString::number(color.rgb() & 0xffffffu, 16);
}

QColor HexStringToRGB(const QString& text)
{
    bool ok = false;
    // Base 0 picks the base from the prefix: "0x00ff00" is 65280, green; the mask keeps only the
    // low 24 bits.
    const qlonglong value = text.trimmed().toLongLong(&ok, 0);
    if (!ok)
        return QColor(Qt::black);
    return QColor(QRgb(value & 0xffffff));
}

QString normalizeString(const QString& text)
{
    static const QString allowed = QStringLiteral("abcdefghijklmnopqrstuvwxyz0123456789!_+=,.");
    // Example: "My Photo%201.JPG" becomes "my_photo_1.jpg"; accented letters and any other '%' are
    // dropped, so "café" gives "caf".
    QString s = text.toLower();
    s.replace(QLatin1Char(' '), QLatin1Char('_'));
    s.replace(QLatin1String("%20"), QLatin1String("_"), Qt::CaseInsensitive);
    QString result;
    result.reserve(s.size());
    for (const QChar c : std::as_const(s)) {
        if (allowed.contains(c))
            result.append(c);
    }
    return result;
}

bool writeFileAtomically(const QString& path, const QByteArray& data, QString* error)
{
    QSaveFile file(path);
    // Unbuffered, so that a short write (disk full) shows in the result of write() itself;
    // a buffered save file may report success with a truncated file.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) {
        if (error)
            *error = file.errorString();
        return false;
    }
    if (file.write(data) != data.size()) {
        if (error)
            *error = file.errorString();
        // Discards the partial temporary file; the file at path is left as it was.
        file.cancelWriting();
        return false;
    }
    if (!file.commit()) {
        if (error)
            *error = file.errorString();
        return false;
    }
    return true;
}
