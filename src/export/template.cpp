/*
 * Turns a template's XML into values and text: it reads files, substitutes $name$ placeholders and
 * relative paths, marks spaces next to tags, and collects param elements into variant maps.
 * getFilterList is the entry point for a file element. It calls getParamList for each filter, and
 * getParamList reads rect and font children through readRect and readFont, evaluates params marked
 * eval after substituting vars, and otherwise keeps their text. mergeVarList combines such maps,
 * one level deep when recursing.
 */
#include "template.h"

#include <QDir>
#include <QDomNodeList>
#include <QFile>
#include <QFont>
#include <QRectF>
#include <QTextStream>

#include <algorithm>
#include <cmath>

#include "filter.h"
#include "formula.h"

namespace {

// Whole within a relative tolerance of the smaller magnitude, so that values such as 110.00000000001
// coming out of a computation still count as pixel edges.
bool isWhole(double value)
{
    const double rounded = std::round(value);
    // For 110.00000000001 the difference times 1e12 is 10, which is at most 110, so the value is
    // whole. For 0.5, which rounds to 1, 0.5e12 exceeds 0.5, so it is not whole. Zero counts as
    // whole.
    return std::abs(value - rounded) * 1e12 <= std::min(std::abs(value), std::abs(rounded));
}

QRectF readRect(const QDomElement& rect)
{
    const double left = rect.attribute(QStringLiteral("left")).toDouble();
    const double top = rect.attribute(QStringLiteral("top")).toDouble();
    const double width = rect.attribute(QStringLiteral("right")).toDouble() - left;
    const double height = rect.attribute(QStringLiteral("bottom")).toDouble() - top;
    // Whole numbers are pixel edges with right and bottom inclusive.
    if (isWhole(left) && isWhole(top) && isWhole(width) && isWhole(height))
        return QRectF(std::round(left), std::round(top), std::round(width) + 1, std::round(height) + 1);
    // Fractional edges are kept as given, with right and bottom exclusive.
    return QRectF(left, top, width, height);
}

QFont readFont(const QDomElement& element)
{
    QStringList families;
    const QStringList parts = element.attribute(QStringLiteral("name")).split(QLatin1Char(','));
    for (const QString& part : parts) {
        const QString family = part.trimmed();
        if (!family.isEmpty())
            families << family;
    }

    // Without a family name the application's default font carries the other attributes.
    QFont font;
    if (!families.isEmpty()) {
        font = QFont(families.first(), -1, -1, false);
        // When the first family has no exact match, the first later family that has one replaces
        // it. If none does, the first family stays.
        if (!font.exactMatch()) {
            for (qsizetype i = 1; i < families.size(); ++i) {
                const QFont candidate(families.at(i), -1, -1, false);
                if (candidate.exactMatch()) {
                    font = candidate;
                    break;
                }
            }
        }
    }

    const int height = element.attribute(QStringLiteral("height")).toInt();
    // A missing or zero height keeps the font's default size.
    if (height > 0)
        font.setPixelSize(height);
    // Any nonzero integer switches a style on, so a value such as "true" parses as 0 and leaves it
    // off.
    font.setWeight(element.attribute(QStringLiteral("bold")).toInt() != 0 ? QFont::Bold : QFont::Normal);
    font.setItalic(element.attribute(QStringLiteral("italic")).toInt() != 0);
    font.setUnderline(element.attribute(QStringLiteral("underline")).toInt() != 0);
    font.setStyleStrategy(QFont::PreferAntialias);
    return font;
}

} // namespace

QString readFile(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return QString();
    QTextStream stream(&file);
    QString text = stream.readAll();
    // An empty file that could be read is not the same as one that could not.
    if (text.isNull())
        text = QStringLiteral("");
    return text;
}

QString replaceLineEndings(const QString& text, const QString& newLine)
{
    QString result = text;
    // Removing every CR first turns CR LF into one LF, so each Windows line break gives one
    // newLine. A lone CR disappears instead of breaking the line.
    result.remove(QLatin1Char('\r'));
    result.replace(QLatin1Char('\n'), newLine);
    return result;
}

QString& substituteVars(const QVariantMap& table, QString& text)
{
    for (auto it = table.constBegin(); it != table.constEnd(); ++it) {
        // "$$" is not a placeholder; scripts use the dollar sign on its own.
        if (it.key().isEmpty())
            continue;
        const QString placeholder = QLatin1Char('$') + it.key() + QLatin1Char('$');
        // Keys are visited in map order, so text inserted for one key can still match a later
        // key's placeholder.
        if (text.contains(placeholder))
            text.replace(placeholder, it.value().toString());
    }
    return text;
}

QString& substitutePath(const QVariantMap& table, const QString& folder, QString& text)
{
    // Without a folder the text is returned unchanged.
    if (folder.isEmpty())
        return text;
    const QDir dir(folder);
    QVariantMap paths;
    for (auto it = table.constBegin(); it != table.constEnd(); ++it)
        paths.insert(QStringLiteral("rel#") + it.key(),
                     dir.relativeFilePath(QLatin1Char('/') + it.value().toString()));
    return substituteVars(paths, text);
}

QString fixSpaces(const QString& text)
{
    QString result = text;
    const QChar marker(hardSpaceMarker);
    // Replacing spaces one for one keeps the length, so the size read once stays valid.
    const qsizetype size = result.size();

    // Spaces right after a tag: leading spaces of element content and spaces between tags.
    qsizetype pos = 0;
    // In "<b>  x" both spaces after ">" become markers.
    while ((pos = result.indexOf(QLatin1Char('>'), pos)) != -1) {
        ++pos;
        while (pos < size && result.at(pos) == QLatin1Char(' ')) {
            result[pos] = marker;
            ++pos;
        }
    }

    // Spaces right before a tag: trailing spaces of element content.
    pos = result.lastIndexOf(QLatin1Char('<'));
    if (pos == -1)
        return result;
    --pos;
    // Walks left from the last tag, marking spaces until a non-space ends the run. It then jumps
    // to the previous "<", so "x  </b>" gets both spaces marked.
    while (pos >= 1) {
        if (result.at(pos) == QLatin1Char(' ')) {
            result[pos] = marker;
            --pos;
        } else {
            pos = result.lastIndexOf(QLatin1Char('<'), pos);
            if (pos == -1)
                break;
            --pos;
        }
    }
    return result;
}

QVariantMap getParamList(const QDomElement& element, bool nested, const QVariantMap& vars)
{
    QVariantMap result;
    const QString paramTag = QStringLiteral("param");
    const QDomNodeList params = element.elementsByTagName(paramTag);
    for (int i = 0; i < params.size(); ++i) {
        const QDomElement param = params.at(i).toElement();
        const QString name = param.attribute(QStringLiteral("name"));
        if (name.isEmpty())
            continue;

        // A group's members are visited again by this loop and so also land at the top level.
        if (nested && !param.firstChildElement(paramTag).isNull()) {
            // Recursing with nested off stores a group's members as a flat map under the group's
            // name.
            result.insert(name, getParamList(param, false, vars));
            continue;
        }

        const QDomElement first = param.firstChild().toElement();
        if (!first.isNull() && first.tagName() == QLatin1String("rect")) {
            result.insert(name, readRect(first));
        } else if (!first.isNull() && first.tagName() == QLatin1String("font")) {
            result.insert(name, readFont(first));
        } else {
            QString text = param.text();
            // A param without text adds no key, rather than an empty value.
            if (text.isEmpty())
                continue;
            // The eval flag is compared case-insensitively. Vars are substituted into the text
            // before it is evaluated as an integer formula.
            if (param.attribute(QStringLiteral("eval")).toLower() == QLatin1String("true")) {
                substituteVars(vars, text);
                result.insert(name, Formula<int>::eval(text, nullptr));
            } else {
                result.insert(name, text);
            }
        }
    }
    return result;
}

void mergeVarList(QVariantMap& dst, const QVariantMap& src, bool overwrite, bool recurse)
{
    for (auto it = src.constBegin(); it != src.constEnd(); ++it) {
        const auto existing = dst.find(it.key());
        // A key missing from dst is always added, whatever overwrite says.
        if (existing == dst.end()) {
            dst.insert(it.key(), it.value());
        } else if (recurse && it.value().typeId() == QMetaType::QVariantMap) {
            // An existing value that is not a map is discarded even without overwrite. With dst
            // {a: 1} and src {a: {x: 2}}, a becomes {x: 2}.
            QVariantMap table = existing.value().typeId() == QMetaType::QVariantMap ? existing.value().toMap()
                                                                                    : QVariantMap();
            mergeVarList(table, it.value().toMap(), overwrite, false);
            // table is a copy, so the merged map has to be written back.
            existing.value() = table;
        } else if (overwrite) {
            existing.value() = it.value();
        }
    }
}

QList<QSharedPointer<Filter>> getFilterList(const QDomElement& fileElement, const QVariantMap& vars)
{
    QList<QSharedPointer<Filter>> filters;
    const QDomNodeList elements = fileElement.elementsByTagName(QStringLiteral("filter"));
    for (int i = 0; i < elements.size(); ++i) {
        const QDomElement element = elements.at(i).toElement();
        const QString name = element.attribute(QStringLiteral("name"));
        // Only the params and resize filters are built; other filter names are skipped.
        if (name == QLatin1String("params")) {
            auto filter = QSharedPointer<ReplaceFilter>::create();
            filter->setVars(getParamList(element, true, vars));
            filters << filter;
        } else if (name == QLatin1String("resize")) {
            const QVariantMap params = getParamList(element, true, vars);
            // A resize filter lacking width or height is left out silently.
            if (params.contains(QStringLiteral("width")) && params.contains(QStringLiteral("height")))
                filters << QSharedPointer<ResizeFilter>::create(params);
        }
    }
    return filters;
}
