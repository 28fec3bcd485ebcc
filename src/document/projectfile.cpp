/*
 * Turns property maps into XML child elements and back, with variantText fixing the text form of
 * each stored value. The writer emits one level of nesting and drops deeper maps; the reader
 * recurses through type="map" elements up to maxPropertyDepth and keeps only non-empty texts and
 * maps, all as strings.
 */
#include "projectfile.h"

#include <QColor>
#include <QCoreApplication>
#include <QLocale>
#include <QXmlStreamReader>
#include <QXmlStreamWriter>

QString variantText(const QVariant& value)
{
    switch (value.typeId()) {
    case QMetaType::QColor:
        return value.value<QColor>().name(QColor::HexRgb).toLower();
    case QMetaType::Bool:
        return value.toBool() ? QStringLiteral("true") : QStringLiteral("false");
    case QMetaType::Double:
        // Shortest form that reads back as the same number, so 1.0/3 keeps all its digits rather
        // than six.
        return QString::number(value.toDouble(), 'g', QLocale::FloatingPointShortest);
    case QMetaType::Float:
        return QString::number(value.toFloat(), 'g', QLocale::FloatingPointShortest);
    default:
        break;
    }
    if (!value.canConvert<QString>())
        return QString();
    const QString text = value.toString();
    // A convertible but empty value returns an empty non-null string, keeping null for values with
    // no text form.
    return text.isNull() ? QStringLiteral("") : text;
}

void writePropertyMap(QXmlStreamWriter& writer, const QVariantMap& map)
{
    for (auto it = map.cbegin(); it != map.cend(); ++it) {
        if (it.value().typeId() == QMetaType::QVariantMap) {
            writer.writeStartElement(it.key());
            writer.writeAttribute(QStringLiteral("type"), QStringLiteral("map"));
            const QVariantMap inner = it.value().toMap();
            for (auto in = inner.cbegin(); in != inner.cend(); ++in) {
                // Inside a nested map, maps and values without a text form are skipped; at the top
                // level every value gets an element, possibly empty.
                if (in.value().typeId() == QMetaType::QVariantMap || !in.value().canConvert<QString>())
                    continue;
                writer.writeTextElement(in.key(), variantText(in.value()));
            }
            writer.writeEndElement();
        } else {
            writer.writeTextElement(it.key(), variantText(it.value()));
        }
    }
}

QVariantMap readPropertyMap(QXmlStreamReader& reader, int depth)
{
    QVariantMap map;
    while (reader.readNextStartElement()) {
        const QString name = reader.name().toString();
        if (reader.attributes().value(QLatin1String("type")) == QLatin1String("map")) {
            // Example: the top-level call has depth 0 and the player settings map is read at depth
            // 1; a map met at depth 8 stops reading.
            if (depth >= maxPropertyDepth) {
                reader.raiseError(QCoreApplication::translate("Gallery",
                                                              "The settings are nested more than %1 "
                                                              "levels deep; this is not a tesra project.")
                                      .arg(maxPropertyDepth));
                // After raiseError, readNextStartElement returns false, so every enclosing call
                // stops too.
                return map;
            }
            const QVariantMap inner = readPropertyMap(reader, depth + 1);
            if (!inner.isEmpty())
                map.insert(name, inner);
        } else {
            const QString text = reader.readElementText(QXmlStreamReader::SkipChildElements);
            if (!text.isEmpty())
                map.insert(name, text);
        }
    }
    return map;
}
