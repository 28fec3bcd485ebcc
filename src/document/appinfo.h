#pragma once

#include <QString>

// The application's identity: settings store location, watermark defaults and the page's hidden link
// all derive from these values, so they live in one place.
namespace AppInfo {
inline const QString applicationName = QStringLiteral("tesra");
inline const QString organizationName = QStringLiteral("tesra.org");
inline const QString organizationDomain = organizationName.toLower();
inline const QString applicationVersion = QStringLiteral("1.8");
} // namespace AppInfo

// Sets name, organisation, domain and version on the application object, in that order.
// Call before any settings object is created.
void setApplicationIdentity();
