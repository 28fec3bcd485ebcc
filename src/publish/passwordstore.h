#pragma once

#include <QList>
#include <QObject>
#include <QString>
#include <QUrl>

class QSettings;
struct FtpLocation;

// Passwords of FTP locations in the desktop's Secret Service keyring (QtKeychain), by location key.
// The keyring answers asynchronously: each call waits for it in a local event loop, bounded by timeout(),
// so it belongs on a thread with a GLib-integrated event dispatcher, in practice the main thread.
class PasswordStore : public QObject
{
    Q_OBJECT

public:
    explicit PasswordStore(QObject* parent = nullptr);

    // "user@host:port" of an ftp://, ftpes:// or sftp:// address, the port written out: the password of one
    // account, whatever way it is reached.
    static QString keyFor(const QUrl& url);

    // The user's choice in the settings (on unless turned off): passwords go to the keyring when one is
    // available. The overloads without a settings object use a default-constructed QSettings.
    static bool enabled();
    static bool enabled(QSettings& settings);
    static void setEnabled(bool on);
    static void setEnabled(QSettings& settings, bool on);

    // Whether a keyring answers here; asked once, then remembered for this object.
    bool available();
    // Enabled and available: passwords live in the keyring.
    bool inUse() { return enabled() && available(); }

    // False with errorString() empty when the keyring has no password under key; false with a text when
    // the keyring failed.
    bool read(const QString& key, QString* password);
    bool write(const QString& key, const QString& password);
    // True when the key holds no password afterwards (also when it held none before).
    bool remove(const QString& key);
    QString errorString() const { return m_errorString; }

    // Milliseconds one keyring call may take (default 10000): a locked keyring waiting for a prompt
    // nobody sees must not hold the program.
    void setTimeout(int msec) { m_timeout = msec; }
    int timeout() const { return m_timeout; }

private:
    enum class Outcome
    {
        Done,
        NotFound,
        Failed
    };
    template <typename Job> Outcome runJob(Job* job);

    QString m_errorString;
    int m_timeout = 10000;
    int m_available = -1;
};

// The clear password for publishing to url, looked for in this order: the keyring (when in use), the
// environment variable TESRA_FTP_PASSWORD, then the enciphered one url carries (as projects store it).
QString findPublishPassword(const QUrl& url, PasswordStore& store);

// The location's address as a project stores it: without the password when the keyring holds that very
// password (a project file travels; the keyring stays), else with the enciphered one as before.
QUrl projectServerAddress(const FtpLocation& location, PasswordStore& store);

// For locations whose record holds no password: the keyring's, enciphered as FtpLocation keeps it.
void loadKeyringPasswords(QList<FtpLocation>& locations, PasswordStore& store);
// The locations as they are to be stored: each password the keyring took is left out. A password the
// keyring refused stays, so that none is lost.
QList<FtpLocation> movePasswordsToKeyring(const QList<FtpLocation>& locations, PasswordStore& store);
