#pragma once

#include <QString>
#include <QStringList>
#include <QVariantMap>

// What a publishing run checks before it writes anything. Projects, templates and pictures may
// come from someone else: every value that lands in the page, its style or the player's
// configuration is checked against its type, every link against the schemes a page may follow,
// and every path the run writes against the folder it publishes into.

// The largest published picture side; larger sizes are a typing error, not a gallery.
inline constexpr int maxImageSide = 16384;

// True for an empty link and for http, https, mailto and relative links. Browsers drop tabs and
// line breaks inside a link and spaces and control characters around it, so these do not hide a
// scheme.
bool isAllowedLink(const QString& link);

// Checks the gallery's variables (project and player settings merged, template defaults included)
// against their types. On failure the error names the property.
bool checkPropertyValues(const QVariantMap& vars, QString* error);

// The path relative to the publishing root, with "/" separators and no leading "/"; empty when it
// leads outside the root or names the root itself.
QString pathInsideRoot(const QString& path);

// A regular file (after links are followed): FIFOs and devices would block a read for ever.
bool isRegularFile(const QString& path);

// The logo must decode as a picture and the sound must be audio the player plays. On failure the
// error names the file.
bool checkLogoFile(const QString& path, QString* error);
bool checkSoundFile(const QString& path, QString* error);

// The first of outputs (absolute local paths) that is one of the sources (existing local files),
// compared after resolving links; empty when none is.
QString overwrittenSource(const QStringList& outputs, const QStringList& sources);

// True when the page at path was written by this program (it holds the hidden link the export puts
// into every page). A page that does not exist counts as ours.
bool isOwnPage(const QString& path);
