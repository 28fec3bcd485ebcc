/*
 * Performs blocking GETs by running a private event loop until the access manager reports a
 * finished reply. A stall timer and a size cap abort the reply and record a failure text.
 * EnvironmentProxyFactory, installed on the manager by the constructor, chooses a proxy for each
 * request from the environment. abort sets a flag, aborts the current reply and quits the loop;
 * get then reports aborted until reset is called.
 */
#include "networkfetch.h"

#include <QNetworkProxy>
#include <QNetworkRequest>
#include <QTimer>

#include <atomic>

namespace {

// Shared by every NetworkFetch, and atomic because instances run on different threads.
std::atomic<int> stallMs{30000};

QString envValue(const char* lower, const char* upper)
{
    // The lower-case variable wins; the upper-case one is read only when the first is empty.
    QString value = qEnvironmentVariable(lower);
    if (value.isEmpty())
        value = qEnvironmentVariable(upper);
    return value.trimmed();
}

// For no_proxy "example.com:8080,.lan,*.corp" the port is cut off, so example.com bypasses for
// example.com and a.example.com. ".lan" matches x.lan and lan itself, "*.corp" is treated as
// ".corp", and a lone "*" bypasses every host.
bool bypassed(const QString& host)
{
    const QString list = envValue("no_proxy", "NO_PROXY");
    for (QString entry : list.split(QLatin1Char(','), Qt::SkipEmptyParts)) {
        entry = entry.trimmed().toLower();
        const int colon = entry.lastIndexOf(QLatin1Char(':'));
        if (colon > 0 && !entry.contains(QLatin1Char(']')))
            entry.truncate(colon);
        if (entry == QLatin1String("*"))
            return true;
        if (entry.startsWith(QLatin1String("*.")))
            entry.remove(0, 1);
        if (entry.startsWith(QLatin1Char('.'))) {
            if (host.endsWith(entry) || host == entry.mid(1))
                return true;
        } else if (!entry.isEmpty() && (host == entry || host.endsWith(QLatin1Char('.') + entry))) {
            return true;
        }
    }
    return false;
}

} // namespace

QList<QNetworkProxy> EnvironmentProxyFactory::queryProxy(const QNetworkProxyQuery& query)
{
    const QString scheme = query.url().scheme().toLower();
    const QString host = query.peerHostName().toLower();
    QString value;
    if (scheme == QLatin1String("https"))
        value = envValue("https_proxy", "HTTPS_PROXY");
    else if (scheme == QLatin1String("http"))
        value = envValue("http_proxy", "HTTP_PROXY");
    // Schemes other than http and https never find a value, so they go direct.
    if (value.isEmpty() || bypassed(host))
        return {QNetworkProxy(QNetworkProxy::NoProxy)};
    if (!value.contains(QLatin1String("://")))
        value.prepend(QLatin1String("http://"));
    const QUrl proxyUrl(value);
    if (!proxyUrl.isValid() || proxyUrl.host().isEmpty())
        return {QNetworkProxy(QNetworkProxy::NoProxy)};
    const bool socks = proxyUrl.scheme().startsWith(QLatin1String("socks"));
    // Default ports: 1080 for any socks scheme, 443 for https, otherwise 80. Every socks scheme is
    // used as SOCKS5.
    const int port = proxyUrl.port(socks ? 1080 : (proxyUrl.scheme() == QLatin1String("https") ? 443 : 80));
    return {QNetworkProxy(socks ? QNetworkProxy::Socks5Proxy : QNetworkProxy::HttpProxy, proxyUrl.host(),
                          quint16(port), proxyUrl.userName(), proxyUrl.password())};
}

NetworkFetch::NetworkFetch(QObject* parent) : QObject(parent)
{
    manager.setProxyFactory(new EnvironmentProxyFactory);
    manager.setRedirectPolicy(QNetworkRequest::NoLessSafeRedirectPolicy);
    // Any finished reply of this manager quits the loop that get is waiting in.
    connect(&manager, &QNetworkAccessManager::finished, &loop, &QEventLoop::quit);
}

void NetworkFetch::setStallTimeout(int ms)
{
    stallMs = ms;
}

int NetworkFetch::stallTimeout()
{
    return stallMs;
}

FetchResult NetworkFetch::get(const QUrl& url, qint64 maxBytes)
{
    FetchResult result;
    if (m_aborted) {
        result.aborted = true;
        return result;
    }
    QNetworkRequest request(url);
    request.setMaximumRedirectsAllowed(10);
    QNetworkReply* reply = manager.get(request);
    current = reply;

    QString failure;
    QTimer stall;
    stall.setSingleShot(true);
    // The failure text is set before the abort, so the result reports it instead of the reply's
    // cancel error.
    connect(&stall, &QTimer::timeout, reply, [&failure, reply, &url] {
        failure = tr("No reply from %1 for %2 seconds").arg(url.host()).arg(stallMs / 1000.0);
        reply->abort();
    });
    // Checked against both the declared Content-Length and the bytes received so far; only the
    // first failure text is kept. A missing header reads as 0 and never trips it.
    auto tooLarge = [&failure, reply, maxBytes, &url](qint64 size) {
        if (size > maxBytes && failure.isEmpty()) {
            failure = tr("The reply from %1 is larger than %2 MB").arg(url.host()).arg(maxBytes >> 20);
            reply->abort();
        }
    };
    connect(reply, &QNetworkReply::metaDataChanged, reply, [reply, tooLarge] {
        tooLarge(reply->header(QNetworkRequest::ContentLengthHeader).toLongLong());
    });
    connect(reply, &QNetworkReply::downloadProgress, reply, [&stall, tooLarge](qint64 received, qint64) {
        // start() without an argument reuses the interval given below, so the stall time counts
        // from the latest progress.
        stall.start();
        tooLarge(received);
    });
    connect(reply, &QNetworkReply::uploadProgress, &stall, [&stall] { stall.start(); });
    stall.start(stallMs);

    // A reply that is already finished needs no loop.
    if (!reply->isFinished())
        loop.exec();
    current.clear();
    // The lambdas capture locals of this call by reference (failure, stall, url), and the reply
    // outlives the call through deleteLater. Later signals must not reach them.
    reply->disconnect();

    // The loop also ends through abort; an unfinished reply means that is what happened.
    if (m_aborted || !reply->isFinished()) {
        result.aborted = true;
        reply->abort();
        reply->deleteLater();
        return result;
    }
    // Status and reason are kept even on failure; data is kept only when the transfer completed
    // without any error.
    result.status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    result.reason = reply->attribute(QNetworkRequest::HttpReasonPhraseAttribute).toString();
    if (!failure.isEmpty())
        result.errorString = failure;
    else if (reply->error() != QNetworkReply::NoError)
        result.errorString = reply->errorString();
    else
        result.data = reply->readAll();
    reply->deleteLater();
    return result;
}

void NetworkFetch::abort()
{
    m_aborted = true;
    // QPointer is null once the reply is gone, so only a live reply is aborted.
    if (current)
        current->abort();
    loop.quit();
}
