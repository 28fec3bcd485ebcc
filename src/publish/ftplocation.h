#pragma once

#include <QList>
#include <QString>
#include <QUrl>

#include <optional>

class QSettings;

// One stored FTP location, kept in the application settings. The password part of url holds the text made by
// encrypt(), never the clear password; decrypt() it only where a connection is made. The path part is not
// used. The scheme of url is the protocol ("ftp", "ftpes" or "sftp"), so that the address the project
// keeps says how to reach the server while host, port and user stay where older readers look for them.
struct FtpLocation
{
    enum Protocol
    {
        Ftp,
        Ftpes, // explicit TLS on the control and every data connection
        Sftp
    };

    QString name;
    QUrl url;
    bool passive = false;

    // Ftp for an address without a scheme or with one that names no protocol of ours; whoever connects
    // must refuse the latter (protocolFromScheme tells them apart).
    Protocol protocol() const { return protocolFromScheme(url.scheme()).value_or(Ftp); }
    // Sets the scheme of url; the port stays as it is.
    void setProtocol(Protocol protocol) { url.setScheme(schemeOf(protocol)); }

    static QString schemeOf(Protocol protocol);
    // Case-insensitive; an empty scheme is Ftp, one that names no protocol of ours is nullopt.
    static std::optional<Protocol> protocolFromScheme(const QString& scheme);
    static int defaultPort(Protocol protocol) { return protocol == Sftp ? 22 : 21; }

    friend bool operator==(const FtpLocation& a, const FtpLocation& b)
    {
        return a.name == b.name && a.url == b.url && a.passive == b.passive;
    }
    friend bool operator!=(const FtpLocation& a, const FtpLocation& b) { return !(a == b); }
};

// The "FtpList" array of the application settings, in list order. The overloads without a settings
// object use a default-constructed QSettings (the application's organisation and name must be set), and
// the system keyring when the user keeps passwords there (see PasswordStore; GUI thread only): reading
// fills in the passwords the keyring holds, writing moves every password into it and stores none.
// A record without "Protocol" is plain FTP.
QList<FtpLocation> readFtpLocations();
QList<FtpLocation> readFtpLocations(QSettings& settings);
// Rewrites the whole array, its size being the list's size.
void writeFtpLocations(const QList<FtpLocation>& locations);
void writeFtpLocations(QSettings& settings, const QList<FtpLocation>& locations);
