#pragma once

#include <QDomElement>
#include <QList>
#include <QSharedPointer>
#include <QString>
#include <QVariantMap>

class Filter;

// Variable tables of the export (name -> value, ordered by case-sensitive name) and the functions
// that read a template descriptor's parameters and substitute tables into text. A variable is
// referred to in text by its name between two dollar signs.

// The character written in place of spaces next to markup in the player's configuration.
inline constexpr char16_t hardSpaceMarker = 0x04C1;

// The whole file as text (a BOM is honoured); a null string when it cannot be read.
QString readFile(const QString& path);
// Removes every CR, then replaces every LF by newLine.
QString replaceLineEndings(const QString& text, const QString& newLine);
// In place: each entry, in key order, replaces $name$ by its value as a string.
QString& substituteVars(const QVariantMap& table, QString& text);
// In place: $rel#name$ becomes the entry's path made relative to folder; nothing for an empty folder.
QString& substitutePath(const QVariantMap& table, const QString& folder, QString& text);
// Spaces at the edges of element content and between adjacent tags become the hard-space marker.
QString fixSpaces(const QString& text);
// The "param" descendants of element as a table (nested groups, rect, font, eval formulas).
QVariantMap getParamList(const QDomElement& element, bool nested, const QVariantMap& vars);
// Merges src into dst; existing names are replaced only when overwrite is set; with recurse,
// nested tables gain the keys they lack.
void mergeVarList(QVariantMap& dst, const QVariantMap& src, bool overwrite, bool recurse);
// The filters named by the "filter" descendants of a template "file" element.
QList<QSharedPointer<Filter>> getFilterList(const QDomElement& fileElement, const QVariantMap& vars);
