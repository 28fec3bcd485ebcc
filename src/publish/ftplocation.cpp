#include "ftplocation.h"

#include <QSettings>

#include "settingskeys.h"

namespace {

const QString nameKey = QStringLiteral("Name");
const QString hostKey = QStringLiteral("Host");
const QString portKey = QStringLiteral("Port");
const QString userKey = QStringLiteral("User");
const QString passwordKey = QStringLiteral("Password");
const QString passiveKey = QStringLiteral("Passive");
constexpr int defaultPort = 21;

} // namespace

QList<FtpLocation> readFtpLocations()
{
    QSettings settings;
    return readFtpLocations(settings);
}

QList<FtpLocation> readFtpLocations(QSettings& settings)
{
    QList<FtpLocation> locations;
    const int size = settings.beginReadArray(SettingsKey::FtpList);
    locations.reserve(size);
    for (int i = 0; i < size; ++i) {
        settings.setArrayIndex(i);
        FtpLocation location;
        location.name = settings.value(nameKey, QString()).toString();
        location.url.setScheme(QStringLiteral("ftp"));
        location.url.setHost(settings.value(hostKey, QString()).toString());
        location.url.setPort(settings.value(portKey, defaultPort).toInt());
        location.url.setUserName(settings.value(userKey, QString()).toString(), QUrl::DecodedMode);
        // The enciphered text goes in unchanged: Base64's "+", "/" and "=" must not be read as URL syntax.
        location.url.setPassword(settings.value(passwordKey, QString()).toString(), QUrl::DecodedMode);
        location.passive = settings.value(passiveKey, false).toBool();
        locations.append(location);
    }
    settings.endArray();
    return locations;
}

void writeFtpLocations(const QList<FtpLocation>& locations)
{
    QSettings settings;
    writeFtpLocations(settings, locations);
}

void writeFtpLocations(QSettings& settings, const QList<FtpLocation>& locations)
{
    // Remove the old array first: beginWriteArray alone leaves the keys of elements past the new size.
    settings.remove(SettingsKey::FtpList);
    settings.beginWriteArray(SettingsKey::FtpList, int(locations.size()));
    for (int i = 0; i < locations.size(); ++i) {
        const FtpLocation& location = locations.at(i);
        settings.setArrayIndex(i);
        settings.setValue(nameKey, location.name);
        settings.setValue(hostKey, location.url.host());
        const int port = location.url.port(defaultPort);
        if (port != defaultPort)
            settings.setValue(portKey, port);
        const QString user = location.url.userName(QUrl::FullyDecoded);
        if (!user.isEmpty()) {
            settings.setValue(userKey, user);
            settings.setValue(passwordKey, location.url.password(QUrl::FullyDecoded));
        }
        settings.setValue(passiveKey, location.passive ? 1 : 0);
    }
    settings.endArray();
}
