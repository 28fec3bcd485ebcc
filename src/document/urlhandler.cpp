/*
 * Base state shared by every importer and the global registry that picks one: getImages resets the
 * error and abort flags that setError and abort later set, and the factory searches its handlers
 * in registration order and deletes them on clear or destruction.
 */
#include "urlhandler.h"

UrlHandlerFactory urlHandlerFactory;

bool UrlHandler::getImages(const QUrl&, int, QList<QSharedPointer<ImageItem>>&)
{
    m_errorString.clear();
    m_hasError = false;
    m_aborted = false;
    return true;
}

void UrlHandler::abort()
{
    m_aborted = true;
}

void UrlHandler::setError(const QString& text)
{
    m_errorString = text;
    m_hasError = true;
}

UrlHandlerFactory::~UrlHandlerFactory()
{
    clear();
}

void UrlHandlerFactory::registerHandler(UrlHandler* handler)
{
    // Null or repeated handlers are skipped, so clear deletes each one only once.
    if (handler && !handlers.contains(handler))
        handlers.append(handler);
}

UrlHandler* UrlHandlerFactory::getHandler(const QUrl& url) const
{
    for (UrlHandler* handler : handlers) {
        if (handler->validUrl(url))
            return handler;
    }
    return nullptr;
}

UrlHandler* UrlHandlerFactory::getItemHandler(const QUrl& url) const
{
    for (UrlHandler* handler : handlers) {
        if (handler->ownsItemUrl(url))
            return handler;
    }
    return nullptr;
}

void UrlHandlerFactory::clear()
{
    qDeleteAll(handlers);
    handlers.clear();
}
