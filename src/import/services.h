#pragma once

#include <QString>
#include <QStringList>
#include <QUrl>

// The addresses of the photo services, read once from "services.ini" in the resources folder, or
// from the file that $TESRA_SERVICES names. Keys missing from the file keep the real hosts.
struct Services
{
    QUrl flickrWeb;
    QUrl flickrApi;
    // "%1" stands for the farm number.
    QString flickrStatic;
    QUrl picasaWeb;
    QUrl picasaApi;
    // Host names (or their last labels) that serve Picasa's photo files: the addresses of the items.
    QStringList picasaPhotoHosts;
    QString photobucketDomain;
    QString photobucketScheme;

    static Services defaults();
    static Services fromFile(const QString& path);
    // The values in use: computed on first call.
    static const Services& current();

    // Scheme and host of base with path and query appended; path starts with "/".
    static QUrl join(const QUrl& base, const QString& pathAndQuery);
    // A Photobucket host: prefix, the silo number, ".", the domain.
    QUrl photobucketUrl(const QString& prefix, int silo, const QString& pathAndQuery) const;
};
