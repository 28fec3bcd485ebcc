#pragma once

#include <QByteArray>
#include <QHash>
#include <QMutex>
#include <QStringList>
#include <QThread>

class QTcpServer;

// A small HTTP server on 127.0.0.1 that plays the photo services. It runs on a thread of its own,
// so tests may block (waiting for a process or a download) while it answers. Requests come through
// it as a proxy (absolute URLs) or directly (Host header); routes are keyed by host and path.
class StandInServer
{
public:
    struct Route
    {
        int status = 200;
        QByteArray reason = "OK";
        QByteArray body;
        QByteArray contentType = "text/html; charset=utf-8";
        QByteArray location;
        // Answers nothing at all, keeping the connection open.
        bool stall = false;
    };

    StandInServer();
    ~StandInServer();

    bool start();
    quint16 port() const { return m_port; }
    QString proxy() const;

    // key: "host/path?query", e.g. "www.flickr.test/photos/anna".
    void route(const QString& key, const Route& route);
    void route(const QString& key, const QByteArray& body,
               const QByteArray& type = "text/html; charset=utf-8");
    // The body of a fixture file under tests/data/import.
    void routeFile(const QString& key, const QString& fixture, const QByteArray& type = "text/xml");
    void routeStatus(const QString& key, int status, const QByteArray& reason);

    // Keys of the requests received, oldest first.
    QStringList requests() const;
    void clearRequests();

    // What the handler thread uses.
    Route lookup(const QString& key);

private:
    QThread thread;
    // Lives on the thread: the server is made and destroyed through it.
    QObject* context = nullptr;
    QTcpServer* server = nullptr;
    quint16 m_port = 0;
    mutable QMutex lock;
    QHash<QString, Route> routes;
    QStringList log;
};

// Writes a services file naming stand-in hosts, and points $TESRA_SERVICES and the proxy
// variables at it and at server. Call before the first request of the process.
void useStandInServices(const StandInServer& server, const QString& folder);

// Bytes of a JPEG picture of the given size.
QByteArray jpegBytes(int width, int height, Qt::GlobalColor color = Qt::darkCyan);

// Routes for one sample of each service, photos included: the Flickr set
// http://www.flickr.test/photos/anna/sets/72157 (3 photos), the Picasa album
// http://picasaweb.picasa.test/bob/SummerTrip (9 photos) and the Photobucket album
// http://s12.photobucket.test/albums/x1/kate/ (5 photos).
void serveSampleAlbums(StandInServer& server);
