#include "records.h"

#include <QRegularExpression>
#include <QStringList>
#include <QXmlStreamReader>

#include "exportchecks.h"
#include "imageitem.h"
#include "properties.h"
#include "template.h"

namespace {
const QString crlf = QStringLiteral("\r\n");

// Characters XML 1.0 does not allow (control characters, lone surrogates, U+FFFE and U+FFFF) would
// make the whole configuration unreadable for the player; they are dropped.
QString xmlCharacters(const QString& text)
{
    QString result;
    result.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char16_t c = text.at(i).unicode();
        if (QChar::isHighSurrogate(c) && i + 1 < text.size() && text.at(i + 1).isLowSurrogate()) {
            result += text.at(i);
            result += text.at(++i);
        } else if ((c >= 0x20 && !QChar::isSurrogate(c) && c != 0xFFFE && c != 0xFFFF) || c == u'\t' ||
                   c == u'\n' || c == u'\r') {
            result += QChar(c);
        }
    }
    return result;
}

// An opening tag the pattern lets through may still break the XML: an attribute named twice, or a
// namespace prefix nobody declared. Such an anchor is text.
bool isWellFormedAnchor(const QString& openingTag)
{
    QXmlStreamReader reader(openingTag + QStringLiteral("</a>"));
    while (!reader.atEnd())
        reader.readNext();
    return !reader.hasError();
}

// The first anchor start from pos on whose opening tag is well-formed.
QRegularExpressionMatch nextAnchor(const QRegularExpression& anchorStart, const QString& text, qsizetype pos)
{
    QRegularExpressionMatch match = anchorStart.match(text, pos);
    while (match.hasMatch() && !isWellFormedAnchor(match.captured()))
        match = anchorStart.match(text, match.capturedStart() + 1);
    return match;
}

QString escapedLines(const QString& text, const QString& open, const QString& close)
{
    return replaceLineEndings(text.toHtmlEscaped(), close + crlf + open);
}

// False when the anchor start tag links to anything but http, https, mailto or a relative link.
bool hasAllowedHref(const QString& startTag)
{
    static const QRegularExpression attribute(
        QStringLiteral(R"(([:A-Z_a-z][:A-Z_a-z\-.]*)\s*=\s*("[^<&"]*"|'[^<&']*'))"));
    auto it = attribute.globalMatch(startTag);
    while (it.hasNext()) {
        const QRegularExpressionMatch m = it.next();
        if (m.captured(1).compare(QLatin1String("href"), Qt::CaseInsensitive) != 0)
            continue;
        const QString quoted = m.captured(2);
        if (!isAllowedLink(quoted.mid(1, quoted.size() - 2)))
            return false;
    }
    return true;
}
} // namespace

QString makeXml(const QString& tag, const QString& source)
{
    const QString text = xmlCharacters(source);
    static const QRegularExpression anchorStart(
        QStringLiteral(R"(<a(\s+[:A-Z_a-z][:A-Z_a-z\-.]*(\s+)?=(\s+)?("[^<&"]*"|'[^<&']*'))*(\s+)?>)"));
    const QString open = QStringLiteral("<%1>").arg(tag);
    const QString close = QStringLiteral("</%1>").arg(tag);
    const QString anchorEnd = QStringLiteral("</a>");

    QString result = open;
    qsizetype pos = 0;
    for (;;) {
        const QRegularExpressionMatch match = nextAnchor(anchorStart, text, pos);
        if (!match.hasMatch())
            break;
        const qsizetype end = text.indexOf(anchorEnd, match.capturedEnd());
        if (end < 0)
            break;
        result += escapedLines(text.mid(pos, match.capturedStart() - pos), open, close);
        const QString content = text.mid(match.capturedEnd(), end - match.capturedEnd()).toHtmlEscaped();
        // A script or data link would run in the visitor's browser: its text stays, without the link.
        if (hasAllowedHref(match.captured()))
            result += match.captured() + content + anchorEnd;
        else
            result += content;
        pos = end + anchorEnd.size();
    }
    result += escapedLines(text.mid(pos), open, close);
    result += close;
    return result;
}

QString imageRecord(const ImageItem& item, const QString& fileName, const Properties& settings,
                    const Properties& scriptSettings)
{
    QString link = item.targetLink();
    if (link.isEmpty())
        link = settings.value(QStringLiteral("DefaultTargetLink")).toString();
    // Escaped, unlike the texts' anchors: a link with "&" or a quote would otherwise make the whole
    // configuration unreadable for the player.
    link = xmlCharacters(link).toHtmlEscaped();
    QString targetAttribute;
    if (!item.target().isEmpty() && item.target() != QLatin1String("_self"))
        targetAttribute = QStringLiteral(" target=\"%1\"").arg(xmlCharacters(item.target()).toHtmlEscaped());
    QString direction = item.effect();
    if (direction.isEmpty())
        direction = scriptSettings.value(QStringLiteral("RDirection")).toString();
    int segments = item.segments();
    if (segments < 1 || segments > 99)
        segments = scriptSettings.value(QStringLiteral("Segments")).toInt();
    QStringList lines;
    lines << QStringLiteral("<Image Filename=\"%1\">").arg(fileName) << QStringLiteral("<Settings>")
          << fixSpaces(QStringLiteral("<goLink%1>%2</goLink>").arg(targetAttribute, link))
          << fixSpaces(makeXml(QStringLiteral("rDirection"), direction))
          << fixSpaces(makeXml(QStringLiteral("segments"), QString::number(segments)))
          << QStringLiteral("</Settings>");
    // Written with captions off too: the player takes the picture's alternative text from them.
    lines << QStringLiteral("<Text>") << fixSpaces(makeXml(QStringLiteral("headline"), item.title()))
          << fixSpaces(makeXml(QStringLiteral("paragraph"), item.description())) << QStringLiteral("</Text>")
          << QStringLiteral("</Image>");
    return lines.join(crlf);
}
