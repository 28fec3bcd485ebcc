#include "urlhandlers.h"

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
