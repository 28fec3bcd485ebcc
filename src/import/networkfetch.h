#pragma once

#include <QByteArray>
#include <QEventLoop>
#include <QNetworkAccessManager>
#include <QNetworkProxyFactory>
#include <QNetworkReply>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QUrl>

// Proxies from the usual environment: http_proxy, https_proxy and no_proxy (or upper case).
class EnvironmentProxyFactory : public QNetworkProxyFactory
{
public:
    QList<QNetworkProxy> queryProxy(const QNetworkProxyQuery& query) override;
};

// The outcome of one GET.
struct FetchResult
{
    QByteArray data;
    int status = 0;
    QString reason;
    // Empty when the transfer completed (whatever the HTTP status).
    QString errorString;
    bool aborted = false;

    bool ok() const { return errorString.isEmpty() && !aborted; }
};

// Synchronous GETs over a nested event loop, as the importers and the download workers use them.
// Replies are untrusted: a reply larger than its cap, or one that makes no progress for the stall
// time, fails with a clear text; redirects never go from https to http.
//
// Threads: lives on and is used by the thread that created it; abort() may be called from that
// thread's event loop (a dialog's Cancel during get()).
class NetworkFetch : public QObject
{
    Q_OBJECT

public:
    static constexpr qint64 pageLimit = 16 * 1024 * 1024;
    static constexpr qint64 photoLimit = 64 * 1024 * 1024;

    explicit NetworkFetch(QObject* parent = nullptr);

    FetchResult get(const QUrl& url, qint64 maxBytes = pageLimit);
    bool isAborted() const { return m_aborted; }
    void reset() { m_aborted = false; }

    // Milliseconds without any progress before a request fails; 30 seconds unless a test shortens it.
    static void setStallTimeout(int ms);
    static int stallTimeout();

public slots:
    void abort();

private:
    QNetworkAccessManager manager;
    QEventLoop loop;
    QPointer<QNetworkReply> current;
    bool m_aborted = false;
};
