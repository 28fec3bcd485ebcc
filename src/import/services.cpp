/*
 * Builds the addresses the importers use: a fixed set of defaults, any of which an INI file may
 * replace key by key when the value passes a shape check. current() picks that file once, on first
 * call, from an environment variable or else the resources folder, and keeps the result for the
 * rest of the run. join and photobucketUrl then compose request addresses from those values.
 */
#include "services.h"

#include <QFileInfo>
#include <QSettings>

#include "platform.h"

Services Services::defaults()
{
    Services s;
    s.flickrWeb = QUrl(QStringLiteral("https://www.flickr.com"));
    s.flickrApi = QUrl(QStringLiteral("https://api.flickr.com"));
    s.flickrStatic = QStringLiteral("https://farm%1.staticflickr.com");
    s.picasaWeb = QUrl(QStringLiteral("https://picasaweb.google.com"));
    s.picasaApi = QUrl(QStringLiteral("https://picasaweb.google.com"));
    s.picasaPhotoHosts = QStringList{QStringLiteral("googleusercontent.com"), QStringLiteral("ggpht.com")};
    s.photobucketDomain = QStringLiteral("photobucket.com");
    s.photobucketScheme = QStringLiteral("https");
    return s;
}

Services Services::fromFile(const QString& path)
{
    Services s = defaults();
    // A missing file, or a folder at that path, leaves every default as it is.
    if (!QFileInfo(path).isFile())
        return s;
    const QSettings ini(path, QSettings::IniFormat);
    // A key replaces its default only when its value parses as a URL with a host and an http or
    // https scheme; an absent key reads as empty text and so keeps the default.
    auto url = [&ini](const char* key, QUrl& target) {
        const QUrl value(ini.value(QLatin1String(key)).toString().trimmed());
        if (value.isValid() && !value.host().isEmpty() &&
            (value.scheme() == QLatin1String("http") || value.scheme() == QLatin1String("https")))
            target = value;
    };
    url("Flickr/Web", s.flickrWeb);
    url("Flickr/Api", s.flickrApi);
    // The static host is a pattern with "%1" rather than a URL, so only its scheme prefix is
    // checked; whether it holds "%1" is not.
    const QString farm = ini.value(QStringLiteral("Flickr/Static")).toString().trimmed();
    if (farm.startsWith(QLatin1String("http://")) || farm.startsWith(QLatin1String("https://")))
        s.flickrStatic = farm;
    url("Picasa/Web", s.picasaWeb);
    url("Picasa/Api", s.picasaApi);
    QStringList photoHosts;
    // QSettings splits a value at its commas; spaces separate names as well.
    for (const QString& part : ini.value(QStringLiteral("Picasa/Photos")).toStringList())
        photoHosts += part.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    if (!photoHosts.isEmpty())
        s.picasaPhotoHosts = photoHosts;
    // Any non-empty text is taken as the domain; photobucketUrl puts it after the silo number.
    const QString domain = ini.value(QStringLiteral("Photobucket/Domain")).toString().trimmed();
    if (!domain.isEmpty())
        s.photobucketDomain = domain;
    const QString scheme = ini.value(QStringLiteral("Photobucket/Scheme")).toString().trimmed();
    if (scheme == QLatin1String("http") || scheme == QLatin1String("https"))
        s.photobucketScheme = scheme;
    return s;
}

const Services& Services::current()
{
    // The lambda runs once, under C++ static initialisation, so later changes to the environment
    // or the file have no effect.
    static const Services services = [] {
        const QString named = qEnvironmentVariable("TESRA_SERVICES");
        return fromFile(named.isEmpty() ? getResourcesPath() + QStringLiteral("/services.ini") : named);
    }();
    return services;
}

QUrl Services::join(const QUrl& base, const QString& pathAndQuery)
{
    QUrl root = base;
    root.setPath(QString());
    root.setQuery(QString());
    root.setFragment(QString());
    return QUrl(root.toString(QUrl::RemoveUserInfo) + pathAndQuery);
}

QUrl Services::photobucketUrl(const QString& prefix, int silo, const QString& pathAndQuery) const
{
    return QUrl(QStringLiteral("%1://%2%3.%4%5")
                    .arg(photobucketScheme, prefix, QString::number(silo), photobucketDomain, pathAndQuery));
}
