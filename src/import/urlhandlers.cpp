#include "urlhandlers.h"

#include <QUrl>

#include "flickrphotoset.h"
#include "photobuckethosting.h"
#include "picasahosting.h"

void registerUrlHandlers()
{
    static bool done = false;
    if (done)
        return;
    done = true;
    urlHandlerFactory.registerHandler(new FlickrPhotoset);
    urlHandlerFactory.registerHandler(new PhotobucketHosting);
    urlHandlerFactory.registerHandler(new PicasaHosting);
}

QUrl userInputUrl(const QString& text)
{
    const QString once = QUrl::fromUserInput(text.trimmed()).toString();
    return QUrl::fromUserInput(once);
}
