#pragma once

#include <QList>
#include <QString>
#include <QUrl>

class QSettings;

// One stored FTP location, kept in the application settings. The password part of url holds the text made by
// encrypt(), never the clear password; decrypt() it only where a connection is made. The path part is not
// used.
struct FtpLocation
{
    QString name;
    QUrl url;
    bool passive = false;

    friend bool operator==(const FtpLocation& a, const FtpLocation& b)
    {
        return a.name == b.name && a.url == b.url && a.passive == b.passive;
    }
    friend bool operator!=(const FtpLocation& a, const FtpLocation& b) { return !(a == b); }
};

// The "FtpList" array of the application settings, in list order. The overloads without a settings
// object use a default-constructed QSettings (the application's organisation and name must be set).
QList<FtpLocation> readFtpLocations();
QList<FtpLocation> readFtpLocations(QSettings& settings);
// Rewrites the whole array, its size being the list's size.
void writeFtpLocations(const QList<FtpLocation>& locations);
void writeFtpLocations(QSettings& settings, const QList<FtpLocation>& locations);
