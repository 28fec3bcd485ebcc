/*
 * Publishes to an SFTP server through libssh. Every operation first calls connectIfNeeded, which
 * reuses one Connection while it is usable and otherwise opens a new one with openSession. Every
 * libssh call then runs on a fresh worker thread inside runJob, while the calling thread wakes
 * every pollMsec to check for a cancel request or a stall. A stall is measured from the
 * Connection's lastProgress, which the jobs refresh with touch() as data moves. A cancel or a
 * stall shuts the socket down so that the worker's blocked call returns, after which the
 * connection is dropped. An untrusted host key or a refused login sets refused, and from then on
 * connectIfNeeded fails without connecting again.
 */
#include "sftpfilemanager.h"

#include <QFile>

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <thread>

#include <fcntl.h>
#include <libssh/libssh.h>
#include <libssh/sftp.h>
#include <netdb.h>
#include <poll.h>
#include <pthread.h>
#include <signal.h>
#include <sys/socket.h>
#include <unistd.h>

namespace {

// Used both to connect and by hostText, which leaves the port out only when it is this one.
constexpr int defaultPort = 22;
// Every server must take packets of this size; larger writes are not portable.
constexpr qint64 writeChunk = 32 * 1024;
// How often runJob checks for a cancel or a stall, and how long each poll in connectTcp waits, so
// an abort is noticed within about this time.
constexpr int pollMsec = 100;
// A listing longer than this is no gallery folder of ours; reading on would only let a server keep us.
constexpr int maxListing = 100000;
// How long a polite goodbye may take before the connection is simply cut.
constexpr int closeGraceMsec = 2000;

// The steady clock, so a change of the wall clock neither fakes nor hides a stall.
qint64 nowMsec()
{
    return std::chrono::duration_cast<std::chrono::milliseconds>(
               std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

// A send on a connection the server or our abort has closed raises SIGPIPE, which would end the whole
// program; the worker threads block it, and the error comes back from the call instead.
void blockSigpipe()
{
    sigset_t set;
    sigemptyset(&set);
    sigaddset(&set, SIGPIPE);
    pthread_sigmask(SIG_BLOCK, &set, nullptr);
}

// ssh_init runs once per process, however many managers are made and on whichever thread the first
// is.
void initLibssh()
{
    static std::once_flag once;
    std::call_once(once, [] { ssh_init(); });
}

// The SFTP status picks a short text for the few causes a user can act on; every other status
// falls through to libssh's session error, and to a generic text when that is empty.
QString sftpErrorText(sftp_session sftp, ssh_session session)
{
    switch (sftp_get_error(sftp)) {
    case SSH_FX_NO_SUCH_FILE:
    case SSH_FX_NO_SUCH_PATH:
        return SftpFileManager::tr("no such file or directory");
    case SSH_FX_PERMISSION_DENIED:
        return SftpFileManager::tr("permission denied");
    case SSH_FX_FILE_ALREADY_EXISTS:
        return SftpFileManager::tr("a file of that name exists");
    case SSH_FX_WRITE_PROTECT:
        return SftpFileManager::tr("the file system is read-only");
    case SSH_FX_OK:
    case SSH_FX_EOF:
    case SSH_FX_FAILURE:
    case SSH_FX_BAD_MESSAGE:
    case SSH_FX_NO_CONNECTION:
    case SSH_FX_CONNECTION_LOST:
    case SSH_FX_OP_UNSUPPORTED:
    case SSH_FX_INVALID_HANDLE:
    default:
        break;
    }
    const QString text = QString::fromUtf8(ssh_get_error(session));
    return text.isEmpty() ? SftpFileManager::tr("the server refused") : text;
}

} // namespace

// One SSH connection with its SFTP channel. libssh's calls run on the worker threads only, one at a time;
// the export thread reaches in only through abort() (and touch() through the idle time).
struct SftpFileManager::Connection
{
    // Owned here and freed in close(), after the channel that belongs to it.
    ssh_session session = nullptr;
    sftp_session sftp = nullptr;
    // Once set, usable() is false and close() sends no disconnect message.
    std::atomic<bool> aborted{false};
    // Steady-clock milliseconds of the last progress: written by the worker, read by the thread
    // waiting in runJob.
    std::atomic<qint64> lastProgress{0};

    // After dropConnection has closed it on a worker, this finds everything already reset and does
    // nothing more.
    ~Connection() { close(); }

    void touch() { lastProgress.store(nowMsec()); }
    qint64 idleMsec() const { return nowMsec() - lastProgress.load(); }

    // Cuts the connection from another thread: a blocked read or write returns at once. Called again while
    // the worker runs, in case the socket came into being after the first call.
    void abort()
    {
        // The flag is set before the shutdown, so a worker whose call returns because of it
        // already sees aborted.
        aborted.store(true);
        // The lock keeps close() from closing or reusing the number between the test and the
        // shutdown.
        std::lock_guard<std::mutex> lock(fdMutex);
        if (fd >= 0)
            ::shutdown(fd, SHUT_RDWR);
    }

    void setSocket(int socket)
    {
        std::lock_guard<std::mutex> lock(fdMutex);
        fd = socket;
    }

    // ssh_is_connected also catches a connection that libssh has itself seen die.
    bool usable() const { return session && sftp && !aborted.load() && ssh_is_connected(session); }

    // Worker thread only.
    void close()
    {
        if (sftp) {
            sftp_free(sftp);
            sftp = nullptr;
        }
        if (session) {
            // After an abort the socket is already shut down, so no goodbye could go out.
            if (!aborted.load())
                ssh_disconnect(session);
            {
                // libssh closes the socket with the session; nobody may shut a reused number down after.
                std::lock_guard<std::mutex> lock(fdMutex);
                fd = -1;
            }
            ssh_free(session);
            session = nullptr;
        } else {
            // Without a session, the socket from connectTcp belongs to this object alone and is
            // closed here.
            std::lock_guard<std::mutex> lock(fdMutex);
            if (fd >= 0)
                ::close(fd);
            fd = -1;
        }
    }

    // A TCP connection to host and port, made without blocking so that abort() and the stall time-out
    // reach it; the socket is handed to libssh afterwards. Worker thread only.
    bool connectTcp(const QString& host, int port, QString* error)
    {
        addrinfo hints{};
        hints.ai_family = AF_UNSPEC;
        hints.ai_socktype = SOCK_STREAM;
        addrinfo* found = nullptr;
        const int rc =
            getaddrinfo(host.toUtf8().constData(), QByteArray::number(port).constData(), &hints, &found);
        // Every resolver failure is reported as an unknown host.
        if (rc != 0) {
            *error = SftpFileManager::tr("Host %1 not found").arg(host);
            return false;
        }
        // Time spent resolving does not count toward the stall limit.
        touch();
        // Kept as the reason when there is no address to try, or when an abort stops the loop
        // before any socket is made.
        int lastErrno = ECONNREFUSED;
        // Each resolved address is tried in turn until one connects, the list ends, or an abort
        // comes.
        for (addrinfo* a = found; a && !aborted.load(); a = a->ai_next) {
            const int s =
                ::socket(a->ai_family, a->ai_socktype | SOCK_CLOEXEC | SOCK_NONBLOCK, a->ai_protocol);
            if (s < 0) {
                lastErrno = errno;
                continue;
            }
            // Registered before connect(), so that abort() can shut down a connect still pending.
            setSocket(s);
            int result = ::connect(s, a->ai_addr, a->ai_addrlen);
            // A non-blocking connect answers EINPROGRESS; the loop polls for writability in
            // pollMsec steps so that the abort flag is checked between them. A host that never
            // answers is ended by runJob's stall check, which calls abort().
            if (result != 0 && errno == EINPROGRESS) {
                pollfd p{s, POLLOUT, 0};
                while (!aborted.load()) {
                    const int ready = ::poll(&p, 1, pollMsec);
                    if (ready > 0) {
                        int soError = 0;
                        socklen_t len = sizeof soError;
                        // SO_ERROR holds the outcome of the pending connect; it is copied into
                        // errno so that lastErrno picks it up below.
                        getsockopt(s, SOL_SOCKET, SO_ERROR, &soError, &len);
                        result = soError == 0 ? 0 : -1;
                        errno = soError;
                        break;
                    }
                    // A poll timeout (0) or an interrupted poll just goes round again; any other
                    // poll error ends this address.
                    if (ready < 0 && errno != EINTR) {
                        result = -1;
                        break;
                    }
                }
            }
            if (result == 0 && !aborted.load()) {
                // libssh gets the socket back in blocking mode.
                fcntl(s, F_SETFL, fcntl(s, F_GETFL) & ~O_NONBLOCK);
                freeaddrinfo(found);
                touch();
                return true;
            }
            // The socket is closed and forgotten under the lock, so abort() never shuts down a
            // number that the system may already have handed out again.
            lastErrno = errno;
            std::lock_guard<std::mutex> lock(fdMutex);
            ::close(s);
            fd = -1;
        }
        freeaddrinfo(found);
        *error = lastErrno == ECONNREFUSED ? SftpFileManager::tr("Connection refused to host %1").arg(host)
                                           : SftpFileManager::tr("Connection to %1 failed: %2")
                                                 .arg(host, QString::fromLocal8Bit(strerror(lastErrno)));
        return false;
    }

    int socket() const
    {
        std::lock_guard<std::mutex> lock(fdMutex);
        return fd;
    }

private:
    mutable std::mutex fdMutex;
    int fd = -1;
};

// Only sets up; nothing connects until the first operation.
SftpFileManager::SftpFileManager(const QUrl& serverUrl, QObject* parent) : FileManager(parent), url(serverUrl)
{
    initLibssh();
}

SftpFileManager::~SftpFileManager()
{
    dropConnection();
}

// SHA-256 is 32 bytes, which base64 writes as 44 characters ending in one '='; without it, 43
// characters follow "SHA256:", the form in which ssh prints fingerprints.
QString SftpFileManager::fingerprintText(const QByteArray& sha256)
{
    return QStringLiteral("SHA256:") +
           QString::fromLatin1(sha256.toBase64(QByteArray::Base64Encoding | QByteArray::OmitTrailingEquals));
}

// E.g. port 22 gives "example.org", port 2222 gives "example.org:2222".
QString SftpFileManager::hostText() const
{
    const int port = url.port(defaultPort);
    return port == defaultPort ? url.host() : QStringLiteral("%1:%2").arg(url.host()).arg(port);
}

QString SftpFileManager::errorString() const
{
    // A cancelled run reads as "Cancelled", whatever text an earlier failure left.
    return cancelled ? tr("Cancelled") : m_errorString;
}

bool SftpFileManager::fail(const QString& text)
{
    m_errorString = text;
    return false;
}

// Relative paths are taken from the login directory that openSession found; e.g. home "/home/u/"
// and "www/a.html" give "/home/u/www/a.html". Before a login home is empty and the same path gives
// "/www/a.html", which is why getFile, listFiles and removeFile resolve their paths inside the
// job.
QString SftpFileManager::absolutePath(const QString& path) const
{
    if (path.startsWith(QLatin1Char('/')))
        return path;
    QString base = home;
    while (base.endsWith(QLatin1Char('/')))
        base.chop(1);
    return base + QLatin1Char('/') + path;
}

bool SftpFileManager::runJob(const std::function<bool(QString*)>& job)
{
    // A connection must exist: every caller goes through connectIfNeeded first.
    Connection& c = *connection;
    std::mutex mutex;
    std::condition_variable finished;
    bool done = false;
    bool ok = false;
    QString error;

    // Idle time counts from the start of this job, not from the end of the previous one.
    c.touch();
    // The worker uses this frame's locals by reference; the join below keeps them alive until it
    // is done.
    std::thread worker([&] {
        blockSigpipe();
        QString text;
        const bool result = job(&text);
        std::lock_guard<std::mutex> lock(mutex);
        ok = result;
        error = text;
        done = true;
        finished.notify_all();
    });

    bool wasCancelled = false;
    bool timedOut = false;
    {
        std::unique_lock<std::mutex> lock(mutex);
        while (!done) {
            finished.wait_for(lock, std::chrono::milliseconds(pollMsec));
            if (done)
                break;
            // Once aborted, the abort is repeated on every tick, catching a socket that connectTcp
            // opened after the first one.
            if (wasCancelled || timedOut) {
                c.abort();
            } else if (cancelRequested()) {
                wasCancelled = true;
                c.abort();
            } else if (c.idleMsec() > timeoutMsec) {
                timedOut = true;
                c.abort();
            }
        }
    }
    worker.join();

    // A cancel outranks any result the worker brought back; errorString() then reads "Cancelled".
    if (wasCancelled) {
        cancelled = true;
        dropConnection();
        return false;
    }
    if (timedOut) {
        // Rounded up, e.g. 1500 ms is reported as 2 seconds.
        const int seconds = (timeoutMsec + 999) / 1000;
        const QString span = seconds == 1 ? tr("1 second") : tr("%1 seconds").arg(seconds);
        m_errorString = tr("The SFTP server %1 stopped answering: no progress for %2").arg(hostText(), span);
        dropConnection();
        return false;
    }
    if (!ok) {
        m_errorString = error;
        // A connection libssh gave up on is not reused; the next operation connects again.
        if (!c.usable())
            dropConnection();
    }
    return ok;
}

// Closing happens on its own thread, because a polite disconnect can block; after closeGraceMsec
// abort() cuts the socket so that close() returns, and the join waits for it.
void SftpFileManager::dropConnection()
{
    if (!connection)
        return;
    // Moved out first, so the manager has no connection from here on; c's destructor runs once the
    // worker has joined and finds nothing left to close.
    std::unique_ptr<Connection> c = std::move(connection);
    Connection* raw = c.get();
    std::mutex mutex;
    std::condition_variable finished;
    bool done = false;
    std::thread worker([&] {
        blockSigpipe();
        raw->close();
        std::lock_guard<std::mutex> lock(mutex);
        done = true;
        finished.notify_all();
    });
    {
        std::unique_lock<std::mutex> lock(mutex);
        if (!finished.wait_for(lock, std::chrono::milliseconds(closeGraceMsec), [&] { return done; }))
            raw->abort();
    }
    worker.join();
}

// Runs on runJob's worker: TCP connect, SSH handshake, host-key check, password login, SFTP
// channel, then the login directory. Any failure leaves c half built, for the caller to drop.
bool SftpFileManager::openSession(Connection& c, QString* error, std::optional<PeerIdentity>* peer)
{
    const QString host = url.host();
    const int port = url.port(defaultPort);
    if (!c.connectTcp(host, port, error))
        return false;

    c.session = ssh_new();
    if (!c.session) {
        *error = tr("Connecting to %1 failed: out of memory").arg(hostText());
        return false;
    }
    int fd = c.socket();
    // With config processing off, the user's ssh configuration cannot change the host, port or
    // user given here.
    bool processConfig = false;
    // libssh's own limit only backs ours up: the stall time-out above ends a silent server first.
    long backstopSeconds = timeoutMsec / 1000 + 30;
    const QByteArray hostBytes = host.toUtf8();
    const QByteArray userBytes = url.userName(QUrl::FullyDecoded).toUtf8();
    ssh_options_set(c.session, SSH_OPTIONS_HOST, hostBytes.constData());
    ssh_options_set(c.session, SSH_OPTIONS_PORT, &port);
    ssh_options_set(c.session, SSH_OPTIONS_USER, userBytes.constData());
    ssh_options_set(c.session, SSH_OPTIONS_PROCESS_CONFIG, &processConfig);
    ssh_options_set(c.session, SSH_OPTIONS_TIMEOUT, &backstopSeconds);
    // libssh uses the socket connected above instead of connecting on its own, which it would do
    // without abort() or the stall check reaching it.
    ssh_options_set(c.session, SSH_OPTIONS_FD, &fd);

    if (ssh_connect(c.session) != SSH_OK) {
        *error =
            tr("Connecting to %1 failed: %2").arg(hostText(), QString::fromUtf8(ssh_get_error(c.session)));
        return false;
    }
    c.touch();

    ssh_key key = nullptr;
    if (ssh_get_server_publickey(c.session, &key) != SSH_OK) {
        *error = tr("Connecting to %1 failed: the server showed no host key").arg(hostText());
        return false;
    }
    unsigned char* hash = nullptr;
    size_t hashLength = 0;
    const int hashed = ssh_get_publickey_hash(key, SSH_PUBLICKEY_HASH_SHA256, &hash, &hashLength);
    const QString keyType = QString::fromLatin1(ssh_key_type_to_char(ssh_key_type(key)));
    // The key type is read before the key is freed; the hash, if made, is separate memory, freed
    // below.
    ssh_key_free(key);
    if (hashed != 0) {
        *error = tr("Connecting to %1 failed: the server's host key could not be read").arg(hostText());
        return false;
    }
    const QByteArray fingerprint(reinterpret_cast<const char*>(hash), int(hashLength));
    ssh_clean_pubkey_hash(&hash);
    // Either the stored fingerprint or the one trusted for this run lets the connection go on; an
    // empty one never matches.
    const bool trusted = (!trustedFingerprint.isEmpty() && fingerprint == trustedFingerprint) ||
                         (!runFingerprint.isEmpty() && fingerprint == runFingerprint);
    if (!trusted) {
        PeerIdentity identity;
        identity.kind = PeerIdentity::Kind::HostKey;
        identity.host = host;
        identity.port = quint16(port);
        identity.keyType = keyType;
        identity.sha256 = fingerprint;
        // A mismatch counts as a change only against a stored fingerprint; a run fingerprint alone
        // makes the question a first-time one.
        identity.changed = !trustedFingerprint.isEmpty();
        *peer = identity;
        *error =
            identity.changed
                ? tr("WARNING: the host key of the SFTP server %1 has changed!\nIt is now %2 %3. Someone may "
                     "be listening in between; publishing stopped.")
                      .arg(hostText(), keyType, fingerprintText(fingerprint))
                : tr("The host key of the SFTP server %1 is not trusted yet:\n%2 %3")
                      .arg(hostText(), keyType, fingerprintText(fingerprint));
        return false;
    }

    const QByteArray password = url.password(QUrl::FullyDecoded).toUtf8();
    int auth = ssh_userauth_password(c.session, nullptr, password.constData());
    // Servers that take passwords through PAM often offer only the interactive method; its prompts are
    // answered with the same password.
    if (auth == SSH_AUTH_DENIED && (ssh_userauth_list(c.session, nullptr) & SSH_AUTH_METHOD_INTERACTIVE)) {
        auth = ssh_userauth_kbdint(c.session, nullptr, nullptr);
        // Up to five keyboard-interactive exchanges in all: the first call and four rounds.
        // Prompts that echo get an empty answer, hidden ones get the password.
        for (int round = 0; auth == SSH_AUTH_INFO && round < 4; ++round) {
            const int prompts = ssh_userauth_kbdint_getnprompts(c.session);
            for (int i = 0; i < prompts; ++i) {
                char echo = 1;
                ssh_userauth_kbdint_getprompt(c.session, unsigned(i), &echo);
                ssh_userauth_kbdint_setanswer(c.session, unsigned(i), echo ? "" : password.constData());
            }
            auth = ssh_userauth_kbdint(c.session, nullptr, nullptr);
        }
    }
    c.touch();
    if (auth != SSH_AUTH_SUCCESS) {
        *error =
            auth == SSH_AUTH_ERROR
                ? tr("Login to %1 failed: %2").arg(hostText(), QString::fromUtf8(ssh_get_error(c.session)))
                : tr("Login to %1 failed: the server refused the user name or password").arg(hostText());
        // Only a denial sets refused: a wrong password is not sent again, while a libssh error
        // such as a lost connection may be retried by a later operation.
        refused = auth != SSH_AUTH_ERROR;
        return false;
    }

    c.sftp = sftp_new(c.session);
    if (!c.sftp || sftp_init(c.sftp) != SSH_OK) {
        *error = tr("The server %1 offers no SFTP: %2")
                     .arg(hostText(), QString::fromUtf8(ssh_get_error(c.session)));
        return false;
    }
    c.touch();
    // Canonicalizing "." asks the server for the directory in which the login lands.
    char* landing = sftp_canonicalize_path(c.sftp, ".");
    if (!landing) {
        *error = tr("The SFTP server %1 did not say where the login lands: %2")
                     .arg(hostText(), sftpErrorText(c.sftp, c.session));
        return false;
    }
    home = QString::fromUtf8(landing);
    ssh_string_free_char(landing);
    // A leading slash guarantees that absolutePath builds absolute paths even if the server
    // answers with a relative one.
    if (!home.startsWith(QLatin1Char('/')))
        home.prepend(QLatin1Char('/'));
    c.touch();
    return true;
}

bool SftpFileManager::connectIfNeeded()
{
    // A pending cancel is honoured before any network work, and drops a connection that may still
    // be open.
    if (cancelRequested()) {
        cancelled = true;
        dropConnection();
        return false;
    }
    // Cleared here, so that errorString() shows this operation's failure rather than an old
    // "Cancelled".
    cancelled = false;
    if (refused)
        return false;
    // A live connection is reused; one that died or was aborted is dropped and replaced.
    if (connection && connection->usable())
        return true;
    dropConnection();
    if (url.userName().isEmpty())
        return fail(tr("The SFTP location %1 has no user name").arg(hostText()));
    connection = std::make_unique<Connection>();
    // Cleared, so that untrustedPeer describes only the most recent attempt.
    m_untrustedPeer.reset();
    std::optional<PeerIdentity> peer;
    const bool ok = runJob([&](QString* error) { return openSession(*connection, error, &peer); });
    if (peer) {
        m_untrustedPeer = peer;
        // Stopping here keeps later operations from reconnecting to the same untrusted server and
        // asking again.
        refused = true;
    }
    if (!ok)
        dropConnection();
    return ok;
}

bool SftpFileManager::mkpath(const QString& path)
{
    if (!connectIfNeeded())
        return false;
    QString target = absolutePath(path);
    // Trailing slashes are removed so that lastIndexOf finds the parent; "/" itself stays as it
    // is.
    while (target.size() > 1 && target.endsWith(QLatin1Char('/')))
        target.chop(1);
    Connection& c = *connection;
    return runJob([&](QString* error) {
        // Existence is reported apart from the result, so a file in the way is told apart from
        // nothing there.
        auto isDirectory = [&](const QString& p, bool* exists) {
            sftp_attributes attributes = sftp_stat(c.sftp, p.toUtf8().constData());
            c.touch();
            *exists = attributes != nullptr;
            const bool directory = attributes && attributes->type == SSH_FILEXFER_TYPE_DIRECTORY;
            sftp_attributes_free(attributes);
            return directory;
        };
        bool exists = false;
        if (isDirectory(target, &exists))
            return true;
        // Walk up to the deepest folder that exists, then create the missing ones below it one by one.
        QStringList missing;
        QString existing = target;
        // E.g. "/a/b/c" with only "/a" present: the walk stops at "/a" with missing ["b", "c"].
        // With nothing present it reaches slash 0, missing becomes ["a", "b", "c"] and existing
        // becomes empty, so creation starts at "/a".
        while (!exists) {
            const int slash = existing.lastIndexOf(QLatin1Char('/'));
            missing.prepend(existing.mid(slash + 1));
            existing = slash <= 0 ? QString() : existing.left(slash);
            if (existing.isEmpty())
                break;
            if (isDirectory(existing, &exists))
                break;
        }
        // Reached when the target itself exists but is not a folder: the walk never ran, so
        // missing is empty.
        if (exists && !existing.isEmpty() && missing.isEmpty()) {
            *error = fileError(tr("Can't create path"), target) + QLatin1Char('\n') +
                     tr("a file of that name exists");
            return false;
        }
        for (const QString& name : std::as_const(missing)) {
            existing += QLatin1Char('/') + name;
            // An intermediate path that is a file ends the walk with exists set; its mkdir then
            // fails and is reported below.
            if (sftp_mkdir(c.sftp, existing.toUtf8().constData(), 0755) != 0) {
                const QString reason = sftpErrorText(c.sftp, c.session);
                bool there = false;
                // Someone else may have made it in the meantime.
                if (!isDirectory(existing, &there)) {
                    *error = tr("Creating directory \"%1\" failed: %2").arg(existing, reason);
                    return false;
                }
            }
            c.touch();
        }
        return true;
    });
}

bool SftpFileManager::putfile(const QString& destination, const QByteArray& data)
{
    if (!connectIfNeeded())
        return false;
    const QString target = absolutePath(destination);
    Connection& c = *connection;
    return runJob([&](QString* error) {
        // O_TRUNC replaces an existing file of that name.
        sftp_file file = sftp_open(c.sftp, target.toUtf8().constData(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        c.touch();
        if (!file) {
            *error = tr("Uploading file \"%1\" failed: %2").arg(target, sftpErrorText(c.sftp, c.session));
            return false;
        }
        for (qint64 done = 0; done < data.size();) {
            // E.g. 100000 bytes go out as 32768, 32768, 32768 and 1696.
            const qint64 length = std::min<qint64>(writeChunk, data.size() - done);
            const ssize_t written = sftp_write(file, data.constData() + done, size_t(length));
            // A write of 0 is treated as failure too, since the loop could not advance otherwise.
            if (written <= 0) {
                *error = tr("Uploading file \"%1\" failed: %2").arg(target, sftpErrorText(c.sftp, c.session));
                sftp_close(file);
                return false;
            }
            done += written;
            c.touch();
        }
        // Close can report an error that earlier writes did not, so the upload counts only when
        // close succeeds.
        if (sftp_close(file) != SSH_NO_ERROR) {
            *error = tr("Uploading file \"%1\" failed: %2").arg(target, sftpErrorText(c.sftp, c.session));
            return false;
        }
        return true;
    });
}

bool SftpFileManager::putfile(const QString& destination, const QString& localSource)
{
    QFile source(localSource);
    // The local file is opened before connecting, so a missing source fails without touching the
    // network.
    if (!source.open(QIODevice::ReadOnly))
        return fail(fileError(tr("Can't open file"), localSource) + QLatin1Char('\n') + source.errorString());
    if (!connectIfNeeded())
        return false;
    const QString target = absolutePath(destination);
    Connection& c = *connection;
    // The file is read on the worker while this thread only waits: one thread at a time uses it.
    return runJob([&](QString* error) {
        sftp_file file = sftp_open(c.sftp, target.toUtf8().constData(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        c.touch();
        if (!file) {
            *error = tr("Uploading file \"%1\" failed: %2").arg(target, sftpErrorText(c.sftp, c.session));
            return false;
        }
        QByteArray chunk;
        while (!source.atEnd()) {
            chunk = source.read(writeChunk);
            // An empty read before atEnd() means a read error; an empty source never enters this
            // loop and uploads an empty file.
            if (chunk.isEmpty()) {
                *error =
                    fileError(tr("Can't read file"), localSource) + QLatin1Char('\n') + source.errorString();
                sftp_close(file);
                return false;
            }
            // sftp_write may take less than it was given, so the rest of the chunk is written
            // until none is left.
            for (qint64 done = 0; done < chunk.size();) {
                const ssize_t written =
                    sftp_write(file, chunk.constData() + done, size_t(chunk.size() - done));
                if (written <= 0) {
                    *error =
                        tr("Uploading file \"%1\" failed: %2").arg(target, sftpErrorText(c.sftp, c.session));
                    sftp_close(file);
                    return false;
                }
                done += written;
                c.touch();
            }
        }
        if (sftp_close(file) != SSH_NO_ERROR) {
            *error = tr("Uploading file \"%1\" failed: %2").arg(target, sftpErrorText(c.sftp, c.session));
            return false;
        }
        return true;
    });
}

bool SftpFileManager::runReporting(const std::function<bool(QString*)>& job, QString* error)
{
    // The error is taken from errorString(), so a cancel reads "Cancelled" and a stall reads as a
    // stall.
    const bool ok = connectIfNeeded() && runJob(job);
    if (!ok)
        *error = errorString();
    return ok;
}

bool SftpFileManager::getFile(const QString& source, QByteArray* data, qint64 maxBytes, QString* error)
{
    // Cleared first, so that a failure leaves no partial data behind.
    data->clear();
    return runReporting(
        [&](QString* text) {
            // Only now is it known where the login lands.
            const QString target = absolutePath(source);
            Connection& c = *connection;
            const QByteArray name = target.toUtf8();
            sftp_attributes attributes = sftp_stat(c.sftp, name.constData());
            c.touch();
            const bool regular = attributes && attributes->type == SSH_FILEXFER_TYPE_REGULAR;
            const quint64 size = attributes ? attributes->size : 0;
            sftp_attributes_free(attributes);
            // A missing path or a folder reads as "Can't open file"; a regular file over maxBytes
            // is refused before any byte is read.
            if (!regular || size > quint64(maxBytes)) {
                *text = fileError(regular ? tr("The file is too large") : tr("Can't open file"), target);
                return false;
            }
            sftp_file file = sftp_open(c.sftp, name.constData(), O_RDONLY, 0);
            if (!file) {
                *text = fileError(tr("Can't open file"), target) + QLatin1Char('\n') +
                        sftpErrorText(c.sftp, c.session);
                return false;
            }
            QByteArray bytes;
            QByteArray chunk(int(writeChunk), Qt::Uninitialized);
            for (;;) {
                const ssize_t got = sftp_read(file, chunk.data(), size_t(chunk.size()));
                c.touch();
                // sftp_read returns 0 at the end of the file.
                if (got == 0)
                    break;
                // The size may have grown since it was asked: the limit holds for what is read.
                if (got < 0 || bytes.size() + got > maxBytes) {
                    *text = fileError(got < 0 ? tr("Can't read file") : tr("The file is too large"), target);
                    sftp_close(file);
                    return false;
                }
                bytes.append(chunk.constData(), got);
            }
            sftp_close(file);
            *data = bytes;
            return true;
        },
        error);
}

bool SftpFileManager::listFiles(const QString& folder, QMap<QString, qint64>* sizes, QString* error)
{
    // Cleared first, so that a failure leaves an empty map.
    sizes->clear();
    return runReporting(
        [&](QString* text) {
            // Only now is it known where the login lands.
            const QString target = absolutePath(folder);
            Connection& c = *connection;
            sftp_dir dir = sftp_opendir(c.sftp, target.toUtf8().constData());
            c.touch();
            if (!dir) {
                *text = fileError(tr("Can't list folder"), target) + QLatin1Char('\n') +
                        sftpErrorText(c.sftp, c.session);
                return false;
            }
            QMap<QString, qint64> found;
            int entries = 0;
            while (sftp_attributes attributes = sftp_readdir(c.sftp, dir)) {
                c.touch();
                // Only regular files are listed, with their sizes; folders, links and entries
                // without a name are skipped.
                if (attributes->type == SSH_FILEXFER_TYPE_REGULAR && attributes->name)
                    found.insert(QString::fromUtf8(attributes->name), qint64(attributes->size));
                sftp_attributes_free(attributes);
                // Every entry counts toward maxListing, the skipped ones included.
                if (++entries > maxListing) {
                    *text = fileError(tr("Can't list folder"), target);
                    sftp_closedir(dir);
                    return false;
                }
            }
            // sftp_readdir returns null both at the end and on an error; sftp_dir_eof tells the
            // two apart.
            const bool complete = sftp_dir_eof(dir);
            sftp_closedir(dir);
            if (!complete) {
                *text = fileError(tr("Can't list folder"), target) + QLatin1Char('\n') +
                        sftpErrorText(c.sftp, c.session);
                return false;
            }
            *sizes = found;
            return true;
        },
        error);
}

bool SftpFileManager::removeFile(const QString& path, QString* error)
{
    return runReporting(
        [&](QString* text) {
            // Only now is it known where the login lands.
            const QString target = absolutePath(path);
            Connection& c = *connection;
            // A file that is already gone counts as removed, so removing twice succeeds.
            if (sftp_unlink(c.sftp, target.toUtf8().constData()) == 0 ||
                sftp_get_error(c.sftp) == SSH_FX_NO_SUCH_FILE)
                return true;
            *text = fileError(tr("Can't remove file"), target) + QLatin1Char('\n') +
                    sftpErrorText(c.sftp, c.session);
            return false;
        },
        error);
}
