#pragma once

#include <QString>
#include <QVariant>
#include <QVariantMap>

class QXmlStreamReader;
class QXmlStreamWriter;

// Encoding of property maps in project files: one child element per key, in key order; a nested
// map carries type="map". Shared by the project reader and writer.

inline constexpr const char* projectSuffix = "qvg";

// The text form of a stored value: decimal numbers, shortest doubles, "true"/"false", colours
// as "#rrggbb" in lower case, strings as they are. Null for values without a text form.
QString variantText(const QVariant& value);
void writePropertyMap(QXmlStreamWriter& writer, const QVariantMap& map);
// Reads the children of the current element up to its end tag. Empty texts and empty maps are
// left out, so an empty element leaves its key absent. Projects nest one map (the player
// settings); maps nested deeper than maxPropertyDepth raise an error on the reader instead of
// exhausting the stack.
inline constexpr int maxPropertyDepth = 8;
QVariantMap readPropertyMap(QXmlStreamReader& reader, int depth = 0);
