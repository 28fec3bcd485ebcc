/*
 * Validation run before a publish writes anything. checkPropertyValues walks fixed tables of
 * property names and tests each gallery variable against the pattern for its kind; it stops at the
 * first failure and fills *error with the name and a shortened copy of the value. Links, publish
 * paths, logo and sound files, outputs that would land on a source, and pages about to be replaced
 * each have their own free function. They share no state beyond compiled static patterns, so they
 * may be called in any order.
 */
#include "exportchecks.h"

#include <QColor>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <QRegularExpression>
#include <QSet>
#include <QTextCodec>

#include "appinfo.h"

namespace {

// The GalleryExport context matches the QT_TRANSLATE_NOOP markers below, so refuse finds their
// translations.
QString translated(const char* text)
{
    return QCoreApplication::translate("GalleryExport", text);
}

// Values are shown in messages; a long hostile one is cut so the message stays readable.
QString shown(const QString& value)
{
    // Example: a 100-character value becomes its first 57 characters plus "...", 60 in all; a
    // value of 60 characters or fewer is shown whole.
    return value.size() > 60 ? value.left(57) + QStringLiteral("...") : value;
}

QString textOf(const QVariantMap& vars, const char* name)
{
    const QVariant value = vars.value(QLatin1String(name));
    // A colour variant becomes its #rrggbb name, so the colour check sees the same text a string
    // value would give; any other value is trimmed.
    if (value.typeId() == QMetaType::QColor)
        return value.value<QColor>().name();
    return value.toString().trimmed();
}

// Numbers the engine and the player read; a text in one of them would publish a broken gallery.
const char* const integerProperties[] = {"ImageWidth",   "ImageHeight",   "Segments",   "ZDistance",
                                         "Expand",       "AutoPlayDelay", "DescHeight", "HeadFontSize",
                                         "ParaFontSize", "NoLogo",        "AutoLoop",   "ImageQuality",
                                         "DescWidth",    "DescOffset",    "NoShadow"};
const char* const doubleProperties[] = {"TweenTime", "TweenDelay"};
// Colours land in the page's style block, the gallery's style sheet and the configuration.
const char* const colourProperties[] = {"BackgroundColor", "InnerColor",     "TextBackground",
                                        "StartBackground", "HeadColor",      "ParaColor",
                                        "LinkColor",       "LinkHoverColor", "ImageBgColor"};
const char* const flagProperties[] = {"ShowControls", "DescEnabled",    "PlaySound", "ImageAspectRatio",
                                      "ShowDots",     "ShowFullscreen", "DragFollow"};
// Single CSS keywords or player names ("bold", "underline", "easeInOutBack", "upDown").
const char* const keywordProperties[] = {"TweenType",      "RDirection",    "DescType",
                                         "HeadFontWeight", "HeadFontStyle", "HeadTextDecor",
                                         "ParaFontWeight", "ParaFontStyle", "ParaTextDecor"};
// Font family names go between quotes in the gallery's style sheet.
const char* const fontProperties[] = {"HeadFontFamily", "ParaFontFamily"};
// Both are checked with isAllowedLink, so an empty value passes.
const char* const linkProperties[] = {"LogoLink", "DefaultTargetLink"};
// Published file names of the logo and the sound; the player loads them as given.
const char* const fileProperties[] = {"LogoFile", "SoundFile"};

bool isColour(const QString& text)
{
    // Accepts #rgb, #rrggbb, eight hex digits after "#", and 0x followed by one to six hex digits:
    // #f80 and 0xff8800 pass, #ff88 does not.
    static const QRegularExpression hex(
        QStringLiteral("^(#([0-9A-Fa-f]{3}|[0-9A-Fa-f]{6}|[0-9A-Fa-f]{8})|0[xX][0-9A-Fa-f]{1,6})$"));
    // A name must be 1 to 30 letters before QColor is asked about it, so text such as "red;x"
    // already fails at the pattern.
    static const QRegularExpression name(QStringLiteral("^[A-Za-z]{1,30}$"));
    return hex.match(text).hasMatch() || (name.match(text).hasMatch() && QColor::isValidColorName(text));
}

} // namespace

bool isAllowedLink(const QString& link)
{
    QString text = link;
    // Tabs and line breaks are removed everywhere, so "java<tab>script:" is read as the scheme
    // javascript and refused.
    text.remove(QRegularExpression(QStringLiteral("[\\t\\n\\r]")));
    qsizetype start = 0;
    // Leading characters up to U+0020 (spaces and control characters) are skipped; trailing ones
    // are kept because they cannot change the scheme.
    while (start < text.size() && text.at(start).unicode() <= 0x20)
        ++start;
    text = text.mid(start);
    static const QRegularExpression scheme(QStringLiteral("^([A-Za-z][A-Za-z0-9+.-]*):"));
    const QRegularExpressionMatch match = scheme.match(text);
    if (!match.hasMatch())
        return true; // relative: a path, a query or a fragment of the page's own site
    const QString name = match.captured(1).toLower();
    return name == QLatin1String("http") || name == QLatin1String("https") || name == QLatin1String("mailto");
}

bool checkPropertyValues(const QVariantMap& vars, QString* error)
{
    // Empty or absent values are fine: readers fall back to 0 or to their defaults.
    const auto refuse = [&](const char* message, const char* name) {
        *error = translated(message).arg(QLatin1String(name), shown(textOf(vars, name)));
        return false;
    };
    // The tables are checked in this fixed order, and the first bad value returns, so the error
    // names exactly one property.
    for (const char* name : integerProperties) {
        const QString text = textOf(vars, name);
        bool ok = true;
        // An empty value leaves ok true, so only text that toInt rejects fails: "12px" is refused
        // and "" passes.
        if (!text.isEmpty())
            text.toInt(&ok);
        if (!ok)
            return refuse(QT_TRANSLATE_NOOP("GalleryExport",
                                            "The gallery property %1 must be a whole number, not \"%2\"."),
                          name);
    }
    for (const char* name : doubleProperties) {
        const QString text = textOf(vars, name);
        bool ok = true;
        if (!text.isEmpty())
            text.toDouble(&ok);
        if (!ok)
            return refuse(
                QT_TRANSLATE_NOOP("GalleryExport", "The gallery property %1 must be a number, not \"%2\"."),
                name);
    }
    // The integer check above has already passed, but the size is still required: an absent or
    // empty width converts to 0 and is refused here. For example, 800 x 0 fails and 800 x 600
    // passes.
    const int width = vars.value(QStringLiteral("ImageWidth")).toInt();
    const int height = vars.value(QStringLiteral("ImageHeight")).toInt();
    if (width < 1 || height < 1 || width > maxImageSide || height > maxImageSide) {
        *error = QCoreApplication::translate(
                     "GalleryExport",
                     "The image size %1 x %2 is not valid: width and height must be between 1 and %3 pixels.")
                     .arg(width)
                     .arg(height)
                     .arg(maxImageSide);
        return false;
    }
    for (const char* name : colourProperties) {
        const QString text = textOf(vars, name);
        if (!text.isEmpty() && !isColour(text))
            return refuse(
                QT_TRANSLATE_NOOP("GalleryExport",
                                  "The gallery property %1 must be a colour such as #ff8800, not \"%2\"."),
                name);
    }
    // A flag is empty, true or false in any letter case, or a run of digits; "yes" fails.
    static const QRegularExpression flag(QStringLiteral("^(true|false|[0-9]+)?$"),
                                         QRegularExpression::CaseInsensitiveOption);
    for (const char* name : flagProperties) {
        if (!flag.match(textOf(vars, name)).hasMatch())
            return refuse(QT_TRANSLATE_NOOP("GalleryExport",
                                            "The gallery property %1 must be true or false, not \"%2\"."),
                          name);
    }
    // Allows up to 40 letters, digits, spaces and hyphens, so no quote, semicolon or brace can
    // appear in a keyword.
    static const QRegularExpression keyword(QStringLiteral("^[A-Za-z0-9 -]{0,40}$"));
    for (const char* name : keywordProperties) {
        if (!keyword.match(textOf(vars, name)).hasMatch())
            return refuse(
                QT_TRANSLATE_NOOP(
                    "GalleryExport",
                    "The gallery property %1 may hold only letters, digits, spaces and \"-\", not \"%2\"."),
                name);
    }
    // Up to 100 characters, none of them quotes, backslash, angle brackets, braces, semicolon or
    // control characters, so a name cannot leave its quotes or end its style rule.
    static const QRegularExpression fontName(QStringLiteral("^[^\"'\\\\<>{};\\x00-\\x1f]{0,100}$"));
    for (const char* name : fontProperties) {
        if (!fontName.match(textOf(vars, name)).hasMatch())
            return refuse(
                QT_TRANSLATE_NOOP("GalleryExport", "The gallery property %1 is not a font name: \"%2\"."),
                name);
    }
    for (const char* name : linkProperties) {
        if (!isAllowedLink(textOf(vars, name)))
            return refuse(
                QT_TRANSLATE_NOOP("GalleryExport",
                                  "The gallery property %1 must be an http, https, mailto or relative "
                                  "link, not \"%2\"."),
                name);
    }
    // Excluding the colon also rules out a scheme or a drive letter; "/" is allowed, so
    // "media/logo.png" passes.
    static const QRegularExpression fileName(QStringLiteral("^[^\"'<>&:\\\\\\x00-\\x1f]{0,200}$"));
    for (const char* name : fileProperties) {
        if (!fileName.match(textOf(vars, name)).hasMatch())
            return refuse(
                QT_TRANSLATE_NOOP("GalleryExport", "The gallery property %1 is not a file name: \"%2\"."),
                name);
    }
    // The character set is written into the page's meta element and the configuration's header.
    static const QRegularExpression charsetName(QStringLiteral("^[A-Za-z0-9._:-]{1,40}$"));
    // An empty charset is tested as UTF-8. The pattern is checked before QTextCodec is asked, and
    // both must accept the name.
    QString charset = textOf(vars, "HtmlCharset");
    if (charset.isEmpty())
        charset = QStringLiteral("UTF-8");
    if (!charsetName.match(charset).hasMatch() || !QTextCodec::codecForName(charset.toLatin1())) {
        *error = QCoreApplication::translate("GalleryExport", "The character set \"%1\" is not known.")
                     .arg(shown(charset));
        return false;
    }
    return true;
}

QString pathInsideRoot(const QString& path)
{
    QString text = path;
    // Backslashes become slashes and leading slashes are dropped, so "\img\a.jpg" and "/img/a.jpg"
    // are both read relative to the root.
    text.replace(QLatin1Char('\\'), QLatin1Char('/'));
    while (text.startsWith(QLatin1Char('/')))
        text.remove(0, 1);
    if (text.isEmpty() || text.contains(QChar(0)))
        return QString();
    // Examples: "/img//x.jpg" becomes "img/x.jpg"; "a/../../b" cleans to "../b" and is refused;
    // "a/.." cleans to "." and is refused as the root itself.
    const QString clean = QDir::cleanPath(text);
    if (clean == QLatin1String(".") || clean == QLatin1String("..") ||
        clean.startsWith(QLatin1String("../")) || clean.startsWith(QLatin1Char('/')))
        return QString();
    return clean;
}

// exists and isFile both follow symbolic links, so a link to a regular file passes and a dangling
// link fails.
bool isRegularFile(const QString& path)
{
    const QFileInfo info(path);
    return info.exists() && info.isFile();
}

bool checkLogoFile(const QString& path, QString* error)
{
    QImageReader reader;
    QFile file(path);
    // A path that is not a regular file, or cannot be opened, falls through to the error.
    if (isRegularFile(path) && file.open(QIODevice::ReadOnly)) {
        reader.setDevice(&file);
        // A loading picture is small; a huge one is not decoded just to be checked.
        const QSize size = reader.size();
        // The size comes from the header alone. Only a picture with both sides within maxImageSide
        // is fully decoded, so a 20000 x 10 header is refused without decoding, and a decode that
        // yields a null image also fails.
        if (size.isValid() && size.width() <= maxImageSide && size.height() <= maxImageSide &&
            !reader.read().isNull())
            return true;
    }
    *error = QCoreApplication::translate("GalleryExport",
                                         "The logo %1 is not a picture; choose a JPEG, PNG or GIF file.")
                 .arg(path);
    return false;
}

bool checkSoundFile(const QString& path, QString* error)
{
    QFile file(path);
    // Only the first 12 bytes are read. A file that cannot be opened leaves head empty, so every
    // test below fails and the error is set.
    QByteArray head;
    if (isRegularFile(path) && file.open(QIODevice::ReadOnly))
        head = file.read(12);
    // at gives 0 past the end of a short header. A lone 0xFF byte therefore fails the frame test,
    // while FF FB passes because FB & E0 is E0.
    const auto at = [&head](int i) { return i < head.size() ? quint8(head.at(i)) : 0; };
    const bool audio = head.startsWith("ID3")                                   // MP3 with tags
                       || (at(0) == 0xFF && (at(1) & 0xE0) == 0xE0)             // MP3 or AAC frame
                       || head.startsWith("OggS")                               // Ogg Vorbis or Opus
                       || head.startsWith("fLaC")                               // FLAC
                       || (head.startsWith("RIFF") && head.mid(8, 4) == "WAVE") // WAV
                       || head.mid(4, 4) == "ftyp"                              // M4A
                       || head.startsWith("\x1A\x45\xDF\xA3");                  // WebM
    if (audio)
        return true;
    *error = QCoreApplication::translate(
                 "GalleryExport",
                 "The sound %1 is not an audio file the player can play; choose an MP3, OGG, WAV, M4A, "
                 "FLAC or WebM file.")
                 .arg(path);
    return false;
}

QString overwrittenSource(const QStringList& outputs, const QStringList& sources)
{
    QSet<QString> canonical;
    for (const QString& source : sources) {
        // canonicalFilePath is empty for a missing file, so missing sources are skipped and
        // outputs not yet written never match.
        const QString path = QFileInfo(source).canonicalFilePath();
        if (!path.isEmpty())
            canonical.insert(path);
    }
    for (const QString& output : outputs) {
        const QString path = QFileInfo(output).canonicalFilePath();
        // The output is returned as the caller gave it, not in its canonical form.
        if (!path.isEmpty() && canonical.contains(path))
            return output;
    }
    return QString();
}

bool isOwnPage(const QString& path)
{
    QFile file(path);
    // With no file at the path there is nothing to replace, so the page counts as ours.
    if (!file.exists())
        return true;
    // An existing path that is not a regular file, or cannot be read, is not treated as ours.
    if (!isRegularFile(path) || !file.open(QIODevice::ReadOnly))
        return false;
    // The marker is the opening tag of the hidden link, built from the organisation domain and
    // encoded as Latin-1 to compare with raw bytes.
    const QByteArray marker = QStringLiteral("<a style=\"display:none\" href=\"http://%1\">")
                                  .arg(AppInfo::organizationDomain)
                                  .toLatin1();
    // Pages are read in pieces that overlap by the marker's length, so a large page costs no more
    // memory than a small one.
    QByteArray tail;
    while (!file.atEnd()) {
        // Each piece is 1 MiB read from the file, prefixed with the last marker-length bytes
        // already seen. A marker that starts less than its own length before the end of one read
        // therefore lies wholly within the next piece.
        const QByteArray chunk = tail + file.read(1 << 20);
        if (chunk.contains(marker))
            return true;
        tail = chunk.right(marker.size());
    }
    return false;
}
