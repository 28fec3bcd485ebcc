/*
 * Keeps FTP and SFTP passwords in the desktop keyring through QtKeychain, and moves them between
 * the keyring and the enciphered form that locations and projects carry. Each keyring call builds
 * a QtKeychain job and hands it to runJob, which waits for it in a local event loop bounded by
 * m_timeout and sorts the result into done, not found or failed. Entries are filed under one fixed
 * service name and the key keyFor builds, so every function here finds an account's password
 * whichever address reached it. Whether the keyring is used at all comes from a setting and from a
 * one-time probe whose answer is kept in m_available.
 */
#include "passwordstore.h"

#include <QEventLoop>
#include <QSettings>
#include <QTimer>

#include <qt6keychain/keychain.h>

#include "crypt.h"
#include "ftplocation.h"
#include "settingskeys.h"

namespace {

// The keyring's name for our entries; fixed, so that a renamed program still finds them.
const QString service = QStringLiteral("tesra");
// The key the availability probe reads: an answer of "not found" still proves that a keyring
// responds.
const QString probeKey = QStringLiteral("tesra keyring probe");

} // namespace

PasswordStore::PasswordStore(QObject* parent) : QObject(parent) {}

QString PasswordStore::keyFor(const QUrl& url)
{
    const int defaultPort = url.scheme().compare(QLatin1String("sftp"), Qt::CaseInsensitive) == 0 ? 22 : 21;
    return QStringLiteral("%1@%2:%3")
        .arg(url.userName(QUrl::FullyDecoded), url.host().toLower())
        .arg(url.port(defaultPort));
}

bool PasswordStore::enabled()
{
    QSettings settings;
    return enabled(settings);
}

bool PasswordStore::enabled(QSettings& settings)
{
    return settings.value(SettingsKey::FtpPasswordsInKeyring, true).toBool();
}

void PasswordStore::setEnabled(bool on)
{
    QSettings settings;
    setEnabled(settings, on);
}

void PasswordStore::setEnabled(QSettings& settings, bool on)
{
    settings.setValue(SettingsKey::FtpPasswordsInKeyring, on);
}

template <typename Job> PasswordStore::Outcome PasswordStore::runJob(Job* job)
{
    m_errorString.clear();
    // Without auto-delete the job outlives its finished signal, so its error can still be read
    // below, and it is deleted here.
    job->setAutoDelete(false);
    QEventLoop loop;
    bool finished = false;
    // The flag tells a job that finished during start() from one still running, so exec() is
    // skipped when there is nothing to wait for.
    connect(job, &QKeychain::Job::finished, &loop, [&finished, &loop] {
        finished = true;
        loop.quit();
    });
    // The timer is parented to the loop, so it dies with this call and cannot quit a later loop.
    QTimer::singleShot(m_timeout, &loop, &QEventLoop::quit);
    job->start();
    if (!finished)
        loop.exec();
    if (!finished) {
        // Left to end on its own; it deletes itself when it does, and tells nobody here.
        disconnect(job, nullptr, nullptr, nullptr);
        job->setAutoDelete(true);
        // The seconds are rounded up, e.g. 10000 ms gives 10 and 1500 ms gives 2.
        m_errorString = tr("The keyring did not answer within %1 seconds").arg((m_timeout + 999) / 1000);
        return Outcome::Failed;
    }
    const QKeychain::Error error = job->error();
    const QString text = job->errorString();
    // The job is deleted on both paths below, so read() must take its text from the finished
    // signal.
    delete job;
    if (error == QKeychain::NoError)
        return Outcome::Done;
    if (error == QKeychain::EntryNotFound)
        return Outcome::NotFound;
    m_errorString = tr("The keyring failed: %1").arg(text);
    return Outcome::Failed;
}

bool PasswordStore::available()
{
    if (m_available < 0) {
        auto* job = new QKeychain::ReadPasswordJob(service);
        job->setKey(probeKey);
        // Only a failure marks the keyring unavailable; a missing probe entry counts as a keyring
        // that answers.
        m_available = runJob(job) == Outcome::Failed ? 0 : 1;
    }
    return m_available == 1;
}

bool PasswordStore::read(const QString& key, QString* password)
{
    auto* job = new QKeychain::ReadPasswordJob(service);
    job->setKey(key);
    // The job is gone once runJob returns; the text is taken as it finishes.
    QString text;
    // This connection is made before runJob's own, so the text is copied before the loop quits and
    // the job is deleted.
    connect(job, &QKeychain::Job::finished, this, [&text, job] { text = job->textData(); });
    const Outcome outcome = runJob(job);
    if (outcome != Outcome::Done)
        return false;
    *password = text;
    return true;
}

bool PasswordStore::write(const QString& key, const QString& password)
{
    auto* job = new QKeychain::WritePasswordJob(service);
    job->setKey(key);
    job->setTextData(password);
    return runJob(job) == Outcome::Done;
}

bool PasswordStore::remove(const QString& key)
{
    auto* job = new QKeychain::DeletePasswordJob(service);
    job->setKey(key);
    // A key that held nothing counts as removed, as the header promises.
    return runJob(job) != Outcome::Failed;
}

QString findPublishPassword(const QUrl& url, PasswordStore& store)
{
    QString password;
    // When the keyring is not in use, or has nothing under the key, the search goes on to the
    // environment.
    if (store.inUse() && store.read(PasswordStore::keyFor(url), &password))
        return password;
    // An empty value is taken for an unset one: a script's blank variable is more likely than an empty
    // password.
    if (!qEnvironmentVariableIsEmpty("TESRA_FTP_PASSWORD"))
        return qEnvironmentVariable("TESRA_FTP_PASSWORD");
    const QString stored = url.password(QUrl::FullyDecoded);
    // No enciphered password gives a null string rather than whatever decrypt makes of an empty
    // one.
    return stored.isEmpty() ? QString() : decrypt(stored);
}

void loadKeyringPasswords(QList<FtpLocation>& locations, PasswordStore& store)
{
    for (FtpLocation& location : locations) {
        // Only locations with a user name and no password of their own are filled in; a failed
        // read leaves the location as it was.
        if (location.url.userName().isEmpty() || !location.url.password().isEmpty())
            continue;
        QString password;
        if (store.read(PasswordStore::keyFor(location.url), &password))
            location.url.setPassword(encrypt(password), QUrl::DecodedMode);
    }
}

QUrl projectServerAddress(const FtpLocation& location, PasswordStore& store)
{
    QUrl url = location.url;
    const QString enciphered = url.password(QUrl::FullyDecoded);
    // Without a user, without a password, or with the keyring off, the address is stored
    // unchanged.
    if (url.userName().isEmpty() || enciphered.isEmpty() || !store.inUse())
        return url;
    const QString password = decrypt(enciphered);
    QString kept;
    // The password is dropped only when the keyring holds exactly the same text, so a project
    // never loses a password the keyring lacks or holds differently; a password that does not
    // decrypt (null) is always kept.
    if (!password.isNull() && store.read(PasswordStore::keyFor(url), &kept) && kept == password)
        url.setPassword(QString());
    return url;
}

QList<FtpLocation> movePasswordsToKeyring(const QList<FtpLocation>& locations, PasswordStore& store)
{
    // Works on a copy, so the caller's list keeps every password whatever the keyring does.
    QList<FtpLocation> stored = locations;
    for (FtpLocation& location : stored) {
        const QString enciphered = location.url.password(QUrl::FullyDecoded);
        if (location.url.userName().isEmpty() || enciphered.isEmpty())
            continue;
        const QString password = decrypt(enciphered);
        // The password leaves the record only after the keyring took it.
        if (!password.isNull() && store.write(PasswordStore::keyFor(location.url), password))
            location.url.setPassword(QString());
    }
    return stored;
}
