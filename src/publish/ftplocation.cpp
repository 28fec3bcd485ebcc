#include "ftplocation.h"

#include <QSettings>

#include <algorithm>

#include "passwordstore.h"
#include "settingskeys.h"

namespace {

const QString nameKey = QStringLiteral("Name");
const QString hostKey = QStringLiteral("Host");
const QString portKey = QStringLiteral("Port");
const QString userKey = QStringLiteral("User");
const QString passwordKey = QStringLiteral("Password");
const QString passiveKey = QStringLiteral("Passive");
const QString protocolKey = QStringLiteral("Protocol");
// Older records have no Port when it was 21, whatever the protocol: an absent port is read as 21.
constexpr int absentPort = 21;

} // namespace

QString FtpLocation::schemeOf(Protocol protocol)
{
    switch (protocol) {
    case Ftpes:
        return QStringLiteral("ftpes");
    case Sftp:
        return QStringLiteral("sftp");
    case Ftp:
        break;
    }
    return QStringLiteral("ftp");
}

std::optional<FtpLocation::Protocol> FtpLocation::protocolFromScheme(const QString& scheme)
{
    const QString lower = scheme.toLower();
    if (lower.isEmpty() || lower == QLatin1String("ftp"))
        return Ftp;
    if (lower == QLatin1String("ftpes"))
        return Ftpes;
    if (lower == QLatin1String("sftp"))
        return Sftp;
    return std::nullopt;
}

QList<FtpLocation> readFtpLocations()
{
    QSettings settings;
    QList<FtpLocation> locations = readFtpLocations(settings);
    // The keyring is asked only when a record holds no password of its own.
    const bool someWithout = std::any_of(locations.cbegin(), locations.cend(), [](const FtpLocation& l) {
        return !l.url.userName().isEmpty() && l.url.password().isEmpty();
    });
    PasswordStore store;
    if (someWithout && PasswordStore::enabled(settings) && store.available())
        loadKeyringPasswords(locations, store);
    return locations;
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
        // A protocol this version does not know (written by a later one) is kept as it is, never read as
        // plain FTP: publishing refuses it instead of sending the password in clear.
        const QString protocol = settings.value(protocolKey, QString()).toString().toLower();
        location.url.setScheme(protocol.isEmpty() ? QStringLiteral("ftp") : protocol);
        location.url.setHost(settings.value(hostKey, QString()).toString());
        location.url.setPort(settings.value(portKey, absentPort).toInt());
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
    PasswordStore store;
    if (PasswordStore::enabled(settings) && store.available())
        writeFtpLocations(settings, movePasswordsToKeyring(locations, store));
    else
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
        // Plain FTP records are written as before, so that an older version reads them unchanged.
        const QString scheme = location.url.scheme().toLower();
        if (!scheme.isEmpty() && scheme != QLatin1String("ftp"))
            settings.setValue(protocolKey, scheme);
        const int port = location.url.port(FtpLocation::defaultPort(location.protocol()));
        if (port != absentPort)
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
