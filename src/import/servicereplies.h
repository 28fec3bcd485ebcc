#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

#include <functional>

// The readers of what the photo services send back, apart from the fetching: the importers fetch and
// hand the bytes over. Replies are untrusted; what these pass on goes into host names, paths and
// requests of ours only after the checks named below.

// A Flickr photo as a list or an info reply names it. id, server and secret are plain words and farm
// is digits (they become host names, paths and file names); photos with other values are passed over.
struct FlickrPhotoRef
{
    QString id;
    QString farm;
    QString server;
    QString secret;
    QString title;
    // The photo's page as an info reply gives it (unchecked); empty in lists.
    QString pageUrl;
};

// The API key and the owner's id a Flickr web page carries in its scripts; empty where not found.
struct FlickrPageKeys
{
    QString apiKey;
    QString userId;
};
FlickrPageKeys readFlickrPageKeys(const QByteArray& page);

// One page of a Flickr photo list (page counts from 1); listElement names the list ("photoset",
// "photos"). onPhoto gets each usable photo and the list's total (0 when not given); when it returns
// false, reading stops there and *stopped is set. False when the reply is no list: *serviceError
// then tells whether the service said so itself (rather than sending something unreadable), and
// *error holds its text.
bool readFlickrListPage(const QByteArray& data, const QString& listElement, int page,
                        const std::function<bool(const FlickrPhotoRef&, int total)>& onPhoto, bool* lastPage,
                        bool* stopped, bool* serviceError, QString* error);

// The photos of a flickr.photos.getInfo reply. False when the reply is no successful one, with *error
// the service's error text when it gave one. True otherwise, with *error set when the XML broke off
// after the photos read so far.
bool readFlickrPhotoInfo(const QByteArray& data, QList<FlickrPhotoRef>* photos, QString* error);

// A photo of a Picasa feed: url is an http or https address, thumbnail one or empty.
struct PicasaPhoto
{
    QString url;
    QString thumbnail;
    QString title;
};

// The id of the album named albumName in a user's album feed; empty when it is not there.
QString readPicasaAlbumId(const QByteArray& data, const QString& albumName);
// The photos of an album or tag feed, at most maxCount. False with *error when the reply is no
// feed or its XML breaks off (the photos read before that are kept).
bool readPicasaEntries(const QByteArray& data, int maxCount, QList<PicasaPhoto>* photos, QString* error);
// The photo of a single-photo feed; false when it names no web address for it.
bool readPicasaPhoto(const QByteArray& data, PicasaPhoto* photo);

// A Photobucket photo: the server number (above 0), the album path and the file name.
struct PhotobucketPhoto
{
    int silo = 0;
    QString path;
    QString current;
    QString title;
};

// The title of an oEmbed reply; empty when it has none.
QString readOembedTitle(const QByteArray& data);
// The photo a media page shows (its "image_src" link, the full size rather than the thumbnail);
// false when the page names none.
bool readMediaPageImage(const QByteArray& data, PhotobucketPhoto* photo);
// The single-image entries of an album's slideshow page, at most maxCount; false when the page has
// no slideshow data at all.
bool readSlideshow(const QByteArray& data, int maxCount, QList<PhotobucketPhoto>* photos);
