// The readers of the photo services' replies. The first byte says which reply the rest is:
//   'k' a Flickr web page (its API key and owner id), 'l' a page of a Flickr photo list,
//   'i' a Flickr photo info, 'u' a Picasa user's album feed, 'e' a Picasa album or tag feed,
//   'p' a Picasa single-photo feed, 'o' a Photobucket oEmbed reply, 'm' a Photobucket media page,
//   's' a Photobucket album's slideshow page.
// What the readers pass on becomes requests, host names and file names of ours, so each kind's
// checks are asserted: Flickr's parts are plain words and digits, Picasa's addresses are web
// addresses, Photobucket's photos name a server, and no list passes its limit.
// One target for the three services rather than three: their readers are small and alike, and one
// target keeps CI's fuzzing time and the seeds in one place; the selector lets the fuzzer mix them.
#include <QRegularExpression>
#include <QUrl>

#include <cstddef>
#include <cstdint>

#include "fuzzsupport.h"
#include "servicereplies.h"

namespace {

constexpr int limit = 20;

bool matches(const char* pattern, const QString& text)
{
    return QRegularExpression(QString::fromLatin1(pattern)).match(text).hasMatch();
}

void checkFlickr(const FlickrPhotoRef& photo)
{
    const bool words = matches("^[\\w@-]+$", photo.id) && matches("^[\\w@-]+$", photo.server) &&
                       matches("^[\\w@-]+$", photo.secret) && matches("^\\d+$", photo.farm);
    fuzz::check(words, "a Flickr photo's parts are plain words and digits",
                (photo.id + QLatin1Char('|') + photo.server + QLatin1Char('|') + photo.secret +
                 QLatin1Char('|') + photo.farm)
                    .toUtf8());
}

void checkWebUrl(const QString& text, bool emptyOk)
{
    if (emptyOk && text.isEmpty())
        return;
    const QUrl url(text);
    fuzz::check(url.isValid() && !url.host().isEmpty() &&
                    (url.scheme() == QLatin1String("http") || url.scheme() == QLatin1String("https")),
                "a Picasa address is a web address", text.toUtf8());
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    // The seeds name the services' real hosts, which are what the readers know without a services file.
    qunsetenv("TESRA_SERVICES");
    fuzz::startApplication();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size == 0)
        return 0;
    const QByteArray reply(reinterpret_cast<const char*>(data) + 1, qsizetype(size - 1));
    switch (data[0]) {
    case 'k': {
        const FlickrPageKeys keys = readFlickrPageKeys(reply);
        fuzz::check(matches("^\\w*$", keys.apiKey) && matches("^[\\w@]*$", keys.userId),
                    "Flickr's keys are plain words", (keys.apiKey + QLatin1Char('|') + keys.userId).toUtf8());
        break;
    }
    case 'l':
        for (const QString& list : {QStringLiteral("photoset"), QStringLiteral("photos")}) {
            int count = 0;
            bool lastPage = false, stopped = false, serviceError = false;
            QString error;
            const bool read = readFlickrListPage(
                reply, list, 1,
                [&](const FlickrPhotoRef& photo, int) {
                    checkFlickr(photo);
                    return ++count < limit;
                },
                &lastPage, &stopped, &serviceError, &error);
            fuzz::check(read || !error.isEmpty(), "a Flickr list that is not read says why");
            fuzz::check(count <= limit && stopped == (count == limit), "a Flickr list stops at its limit");
        }
        break;
    case 'i': {
        QList<FlickrPhotoRef> photos;
        QString error;
        readFlickrPhotoInfo(reply, &photos, &error);
        for (const FlickrPhotoRef& photo : photos)
            checkFlickr(photo);
        break;
    }
    case 'u':
        readPicasaAlbumId(reply, QStringLiteral("Holiday"));
        break;
    case 'e': {
        QList<PicasaPhoto> photos;
        QString error;
        const bool read = readPicasaEntries(reply, limit, &photos, &error);
        fuzz::check(read || !error.isEmpty(), "a Picasa feed that is not read says why");
        fuzz::check(photos.size() <= limit, "a Picasa feed stops at its limit");
        for (const PicasaPhoto& photo : photos) {
            checkWebUrl(photo.url, false);
            checkWebUrl(photo.thumbnail, true);
        }
        break;
    }
    case 'p': {
        PicasaPhoto photo;
        if (readPicasaPhoto(reply, &photo)) {
            checkWebUrl(photo.url, false);
            checkWebUrl(photo.thumbnail, true);
        }
        break;
    }
    case 'o':
        readOembedTitle(reply);
        break;
    case 'm': {
        PhotobucketPhoto photo;
        if (readMediaPageImage(reply, &photo))
            fuzz::check(photo.silo > 0 && !photo.path.isEmpty() && !photo.current.isEmpty(),
                        "a Photobucket media page names a server, an album and a file");
        break;
    }
    case 's': {
        QList<PhotobucketPhoto> photos;
        readSlideshow(reply, limit, &photos);
        fuzz::check(photos.size() <= limit, "a Photobucket slideshow stops at its limit");
        for (const PhotobucketPhoto& photo : photos)
            fuzz::check(photo.silo > 0 && !photo.current.isEmpty(),
                        "a Photobucket photo names a server and a file",
                        (photo.path + QLatin1Char('|') + photo.current).toUtf8());
        break;
    }
    default:
        break;
    }
    return 0;
}
