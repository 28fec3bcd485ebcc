#pragma once

#include <QString>

class ImageItem;
class Properties;

// The player's per-image configuration records.

// One element per line of text under tag; anchors (<a ...>...</a>) pass through as markup, all
// other text is escaped. Characters XML does not allow are dropped.
QString makeXml(const QString& tag, const QString& text);

// The record of one published image, lines joined by CR LF, without a trailing line break.
QString imageRecord(const ImageItem& item, const QString& fileName, const Properties& settings,
                    const Properties& scriptSettings);
