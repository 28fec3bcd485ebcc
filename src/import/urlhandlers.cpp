/*
 * Registers the photo-service importers with the shared handler factory once, clears them at
 * application shutdown so a later call can register again, and normalises typed addresses.
 */
#include "urlhandlers.h"

#include <QCoreApplication>
#include <QUrl>

#include "flickrphotoset.h"
#include "photobuckethosting.h"
#include "picasahosting.h"

namespace {

bool registered = false;

// The handlers' network objects must go while the application object still exists.
void unregisterUrlHandlers()
{
    urlHandlerFactory.clear();
    registered = false;
}

} // namespace

void registerUrlHandlers()
{
    if (registered)
        return;
    registered = true;
    urlHandlerFactory.registerHandler(new FlickrPhotoset);
    urlHandlerFactory.registerHandler(new PhotobucketHosting);
    urlHandlerFactory.registerHandler(new PicasaHosting);
    // With no application object, no post routine is added and the handlers stay registered.
    if (QCoreApplication::instance())
        qAddPostRoutine(unregisterUrlHandlers);
}

QUrl userInputUrl(const QString& text)
{
    const QString once = QUrl::fromUserInput(text.trimmed()).toString();
    return QUrl::fromUserInput(once);
}
