/*
 * A local HTTP server on its own thread that answers each request from a table of routes keyed by
 * lowercase host plus path and query, and logs every key it looks up. The constructor starts the
 * thread, and start() creates the QTcpServer there and listens on localhost. The mutex guards the
 * routes and the log, because tests write routes while the server thread reads them.
 * useStandInServices points the program's service hosts and proxy settings at this server, and
 * serveSampleAlbums fills routes for sample albums of the three services.
 */
#include "standinserver.h"

#include <QBuffer>
#include <QFile>
#include <QImage>
#include <QMetaObject>
#include <QTcpServer>
#include <QTcpSocket>
#include <QUrl>

namespace {

void answer(QTcpSocket* socket, StandInServer* owner)
{
    // The buffer was attached in start() and is freed by the socket's disconnected handler.
    QByteArray& buffer = *static_cast<QByteArray*>(socket->property("buffer").value<void*>());
    buffer += socket->readAll();
    const int end = buffer.indexOf("\r\n\r\n");
    if (end < 0)
        return;
    const QList<QByteArray> lines = buffer.left(end).split('\n');
    const QList<QByteArray> request = lines.value(0).trimmed().split(' ');
    QByteArray target = request.value(1);
    QString key;
    if (target.startsWith("http://")) {
        const QUrl url(QString::fromLatin1(target));
        key = url.host().toLower() +
              QString::fromLatin1(url.toEncoded(QUrl::RemoveScheme | QUrl::RemoveAuthority));
    } else {
        QString host;
        for (const QByteArray& line : lines) {
            if (line.toLower().startsWith("host:"))
                host = QString::fromLatin1(line.mid(5).trimmed()).section(QLatin1Char(':'), 0, 0).toLower();
        }
        key = host + QString::fromLatin1(target);
    }
    buffer.clear();
    const StandInServer::Route route = owner->lookup(key);
    // A stalled route gets no answer and its connection stays open, but the key was already logged
    // by lookup.
    if (route.stall)
        return;
    QByteArray reply = "HTTP/1.1 " + QByteArray::number(route.status) + ' ' + route.reason + "\r\n";
    reply += "Content-Type: " + route.contentType + "\r\n";
    reply += "Content-Length: " + QByteArray::number(route.body.size()) + "\r\n";
    if (!route.location.isEmpty())
        reply += "Location: " + route.location + "\r\n";
    // Each reply closes the connection, so a client opens a new one for every request.
    reply += "Connection: close\r\n\r\n" + route.body;
    socket->write(reply);
    socket->disconnectFromHost();
}

} // namespace

// The context object lives on the worker thread, so lambdas invoked on it run there, alongside the
// server and its sockets.
StandInServer::StandInServer()
{
    context = new QObject;
    context->moveToThread(&thread);
    thread.start();
}

// The server and context are deleted on their own thread, and the call blocks until that is done;
// only then is the thread stopped. A blocking queued call must not come from the worker thread
// itself.
StandInServer::~StandInServer()
{
    QMetaObject::invokeMethod(
        context,
        [this] {
            delete server;
            delete context;
        },
        Qt::BlockingQueuedConnection);
    thread.quit();
    thread.wait();
}

// The setup runs on the worker thread while the caller waits. m_port is set only when listen
// succeeds, so zero means failure.
bool StandInServer::start()
{
    QMetaObject::invokeMethod(
        context,
        [this] {
            server = new QTcpServer;
            // All pending connections are drained. Each socket gets its own heap buffer, freed
            // together with the socket when it disconnects.
            QObject::connect(server, &QTcpServer::newConnection, server, [this] {
                while (QTcpSocket* socket = server->nextPendingConnection()) {
                    auto* buffer = new QByteArray;
                    socket->setProperty("buffer", QVariant::fromValue(static_cast<void*>(buffer)));
                    QObject::connect(socket, &QTcpSocket::readyRead, socket,
                                     [socket, this] { answer(socket, this); });
                    QObject::connect(socket, &QTcpSocket::disconnected, socket, [socket, buffer] {
                        delete buffer;
                        socket->deleteLater();
                    });
                }
            });
            // The port is chosen by the system, and proxy() reaches it through 127.0.0.1.
            if (server->listen(QHostAddress::LocalHost))
                m_port = server->serverPort();
        },
        Qt::BlockingQueuedConnection);
    return m_port != 0;
}

QString StandInServer::proxy() const
{
    return QStringLiteral("http://127.0.0.1:%1").arg(m_port);
}

// A second route for the same key replaces the first.
void StandInServer::route(const QString& key, const Route& value)
{
    QMutexLocker locker(&lock);
    routes.insert(key, value);
}

void StandInServer::route(const QString& key, const QByteArray& body, const QByteArray& type)
{
    Route value;
    value.body = body;
    value.contentType = type;
    route(key, value);
}

// A fixture that cannot be opened stops the test run through qFatal.
void StandInServer::routeFile(const QString& key, const QString& fixture, const QByteArray& type)
{
    QFile file(QStringLiteral(TESRA_TEST_DATA "/import/") + fixture);
    if (!file.open(QIODevice::ReadOnly))
        qFatal("missing fixture %s", qPrintable(fixture));
    route(key, file.readAll(), type);
}

// The body repeats the reason text.
void StandInServer::routeStatus(const QString& key, int status, const QByteArray& reason)
{
    Route value;
    value.status = status;
    value.reason = reason;
    value.body = reason;
    route(key, value);
}

QStringList StandInServer::requests() const
{
    QMutexLocker locker(&lock);
    return log;
}

void StandInServer::clearRequests()
{
    QMutexLocker locker(&lock);
    log.clear();
}

// Every lookup is logged, including misses and stalls. An unknown key gets 404 "Not Found".
StandInServer::Route StandInServer::lookup(const QString& key)
{
    QMutexLocker locker(&lock);
    log << key;
    if (routes.contains(key))
        return routes.value(key);
    Route missing;
    missing.status = 404;
    missing.reason = "Not Found";
    missing.body = "Not Found";
    return missing;
}

// Writes a services file that names the .test hosts and routes HTTP and HTTPS through this server.
// The uppercase variants and no_proxy are cleared so that no other setting overrides the proxy or
// bypasses it.
void useStandInServices(const StandInServer& server, const QString& folder)
{
    const QString path = folder + QStringLiteral("/services.ini");
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        qFatal("cannot write %s", qPrintable(path));
    file.write("[Flickr]\n"
               "Web=http://www.flickr.test\n"
               "Api=http://api.flickr.test\n"
               "Static=http://farm%1.static.flickr.test\n"
               "[Picasa]\n"
               "Web=http://picasaweb.picasa.test\n"
               "Api=http://api.picasa.test\n"
               "Photos=photos.picasa.test\n"
               "[Photobucket]\n"
               "Domain=photobucket.test\n"
               "Scheme=http\n");
    file.close();
    qputenv("TESRA_SERVICES", path.toUtf8());
    qputenv("http_proxy", server.proxy().toUtf8());
    qputenv("https_proxy", server.proxy().toUtf8());
    qunsetenv("HTTP_PROXY");
    qunsetenv("HTTPS_PROXY");
    qunsetenv("no_proxy");
    qunsetenv("NO_PROXY");
}

// Encodes a solid-colour picture of the given size as JPEG in memory.
QByteArray jpegBytes(int width, int height, Qt::GlobalColor color)
{
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(color);
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "JPG");
    return buffer.data();
}

// Flickr gets a set page, two list pages and three photos in two sizes each. Picasa gets a user
// feed and album 222 with ten photos at full size and t288. The Photobucket slideshow gets five
// pictures on both the i12 and mob12 hosts.
void serveSampleAlbums(StandInServer& server)
{
    const QString rest =
        QStringLiteral("api.flickr.test/services/rest/?method=flickr.photosets.getPhotos&"
                       "api_key=abcdef0123&photoset_id=72157&media=photos&extras=url_o&page=%1");
    server.routeFile(QStringLiteral("www.flickr.test/photos/anna/sets/72157"),
                     QStringLiteral("flickr_set.html"), "text/html");
    server.routeFile(rest.arg(1), QStringLiteral("flickr_set_page1.xml"));
    server.routeFile(rest.arg(2), QStringLiteral("flickr_set_page2.xml"));
    // Each row fills the base address in column order; the first row gives
    // "farm8.static.flickr.test/7001/1001_aaa111".
    const char* flickr[][4] = {
        {"8", "7001", "1001", "aaa111"}, {"8", "7002", "1002", "bbb222"}, {"9", "7003", "1003", "ccc333"}};
    for (const auto& photo : flickr) {
        const QString base = QStringLiteral("farm%1.static.flickr.test/%2/%3_%4")
                                 .arg(QLatin1String(photo[0]), QLatin1String(photo[1]),
                                      QLatin1String(photo[2]), QLatin1String(photo[3]));
        server.route(base + QStringLiteral(".jpg"), jpegBytes(500, 375), "image/jpeg");
        server.route(base + QStringLiteral("_z.jpg"), jpegBytes(640, 480), "image/jpeg");
    }

    server.routeFile(QStringLiteral("api.picasa.test/data/feed/api/user/bob"),
                     QStringLiteral("picasa_user.xml"));
    server.routeFile(QStringLiteral("api.picasa.test/data/feed/api/user/bob/albumid/222"),
                     QStringLiteral("picasa_album.xml"));
    for (int i = 1; i <= 10; ++i) {
        server.route(QStringLiteral("photos.picasa.test/full/p%1.jpg").arg(i), jpegBytes(800, 600),
                     "image/jpeg");
        server.route(QStringLiteral("photos.picasa.test/t288/p%1.jpg").arg(i), jpegBytes(288, 192),
                     "image/jpeg");
    }

    server.routeFile(QStringLiteral("s12.photobucket.test/albums/x1/kate/?albumview=slideshow"),
                     QStringLiteral("photobucket_slideshow.html"), "text/html");
    for (int i = 1; i <= 5; ++i) {
        server.route(QStringLiteral("i12.photobucket.test/albums/x1/kate/pic%1.jpg").arg(i),
                     jpegBytes(640, 480), "image/jpeg");
        server.route(QStringLiteral("mob12.photobucket.test/albums/x1/kate/pic%1.jpg").arg(i),
                     jpegBytes(240, 180), "image/jpeg");
    }
}
