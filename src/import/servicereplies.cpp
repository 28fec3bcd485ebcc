/*
 * Turns raw service replies into plain records: Flickr REST XML (list pages and photo info),
 * Flickr keys scraped from HTML, Picasa Atom feeds (album ids, entries and a single photo), an
 * oEmbed title, and Photobucket media pages and slideshow scripts. The XML readers walk the tree
 * with nested readNextStartElement loops and call skipCurrentElement on whatever they do not use,
 * so the reader always ends on the closing tag. Values that later become hosts, paths or requests
 * are filtered through isUsable, isWebUrl or parseUrl, and an entry that fails is dropped instead
 * of failing the whole reply.
 */
#include "servicereplies.h"

#include <QCoreApplication>
#include <QMap>
#include <QRegularExpression>
#include <QUrl>
#include <QXmlStreamReader>

#include "photobuckethosting.h"

namespace {

bool isWord(const QString& text)
{
    // The pattern is anchored and needs at least one character of letters, digits, "_", "@" or
    // "-". For example, "12345@N01" passes, while "a.b" and an empty string fail.
    static const QRegularExpression word(QStringLiteral("^[\\w@-]+$"));
    return word.match(text).hasMatch();
}

bool isDigits(const QString& text)
{
    static const QRegularExpression digits(QStringLiteral("^\\d+$"));
    return digits.match(text).hasMatch();
}

// The parts go into host names, paths and file names: only plain words pass.
bool isUsable(const FlickrPhotoRef& photo)
{
    // A farm of "5" passes; a farm of "5a" or an empty one drops the photo.
    return isWord(photo.id) && isWord(photo.server) && isWord(photo.secret) && isDigits(photo.farm);
}

FlickrPhotoRef flickrPhoto(const QXmlStreamAttributes& attrs)
{
    FlickrPhotoRef photo;
    // A missing attribute reads as an empty string, which isUsable then refuses.
    photo.id = attrs.value(QLatin1String("id")).toString();
    photo.farm = attrs.value(QLatin1String("farm")).toString();
    photo.server = attrs.value(QLatin1String("server")).toString();
    photo.secret = attrs.value(QLatin1String("secret")).toString();
    photo.title = attrs.value(QLatin1String("title")).toString();
    return photo;
}

QString firstCapture(const QString& text, const QString& pattern)
{
    // Gives the first capture group, or an empty string when nothing matches.
    return QRegularExpression(pattern).match(text).captured(1);
}

QString flickrError(const QXmlStreamAttributes& attrs)
{
    // Code 1 with msg "Photoset not found" gives "Error 1: Photoset not found".
    return QCoreApplication::translate("FlickrPhotoset", "Error %1: %2")
        .arg(attrs.value(QLatin1String("code")).toString(), attrs.value(QLatin1String("msg")).toString());
}

// The text of the err element after a failed rsp.
QString flickrServiceError(QXmlStreamReader& reader)
{
    // Scans the children of rsp, and the first err element wins.
    while (reader.readNextStartElement()) {
        if (reader.name() == QLatin1String("err"))
            return flickrError(reader.attributes());
        reader.skipCurrentElement();
    }
    // Without an err element, the parser's own message is used if there is one, otherwise "Unknown
    // error".
    return reader.hasError() ? reader.errorString()
                             : QCoreApplication::translate("FlickrPhotoset", "Unknown error");
}

// Addresses from a feed become requests of ours: only web addresses pass.
bool isWebUrl(const QString& text)
{
    const QUrl url(text);
    return url.isValid() && !url.host().isEmpty() &&
           (url.scheme() == QLatin1String("http") || url.scheme() == QLatin1String("https"));
}

// Of the previews larger than 100 pixels, the widest (the first among equals); empty when none is.
void considerThumbnail(const QXmlStreamAttributes& attrs, int& bestWidth, QString& best)
{
    // Missing sizes read as 0. bestWidth starts at -1 in the callers, so the first qualifying
    // preview is taken. Given 72x48, 144x96 and then 288x192, the last one wins, and an equal
    // width never replaces the earlier one.
    const int width = attrs.value(QLatin1String("width")).toInt();
    const int height = attrs.value(QLatin1String("height")).toInt();
    const QString url = attrs.value(QLatin1String("url")).toString();
    if ((width > 100 || height > 100) && width > bestWidth && isWebUrl(url)) {
        bestWidth = width;
        best = url;
    }
}

// The server number: the digits of a host label from its first digit on; 0 when there are none.
int siloOf(const QString& label)
{
    // "s123" gives 123. "i45b" gives "45b", which toInt rejects, so the result is 0, and "abc"
    // also gives 0.
    const int digit = label.indexOf(QRegularExpression(QStringLiteral("\\d")));
    return digit < 0 ? 0 : label.mid(digit).toInt();
}

} // namespace

FlickrPageKeys readFlickrPageKeys(const QByteArray& page)
{
    // Every space is removed, so the patterns need not allow for any: "api_key: 'abc'" matches as
    // "api_key:'abc'". The alternatives are tried in order and the first non-empty one wins;
    // either key may remain empty.
    const QString text = QString::fromUtf8(page).remove(QLatin1Char(' '));
    FlickrPageKeys keys;
    keys.apiKey = firstCapture(text, QStringLiteral("global_magisterLudi='(\\w+)'"));
    if (keys.apiKey.isEmpty())
        keys.apiKey = firstCapture(text, QStringLiteral("api_key:'(\\w+)'"));
    if (keys.apiKey.isEmpty())
        keys.apiKey = firstCapture(text, QStringLiteral("api_key\":\"(\\w+)"));
    keys.userId = firstCapture(text, QStringLiteral("photostream_owner_nsid=\"([\\w@]+)\";"));
    if (keys.userId.isEmpty())
        keys.userId = firstCapture(text, QStringLiteral("owner_nsid\":\"([\\w@]+)\""));
    return keys;
}

bool readFlickrListPage(const QByteArray& data, const QString& listElement, int page,
                        const std::function<bool(const FlickrPhotoRef&, int total)>& onPhoto, bool* lastPage,
                        bool* stopped, bool* serviceError, QString* error)
{
    // All outputs get defined values before the first return.
    QXmlStreamReader reader(data);
    *lastPage = true;
    *stopped = false;
    *serviceError = false;
    if (!reader.readNextStartElement() || reader.name() != QLatin1String("rsp")) {
        *error = reader.hasError() ? reader.errorString()
                                   : QCoreApplication::translate("FlickrPhotoset", "Unknown error");
        return false;
    }
    // A stat other than "ok" sets serviceError, which tells a refusal by the service apart from a
    // malformed reply.
    if (reader.attributes().value(QLatin1String("stat")) != QLatin1String("ok")) {
        *serviceError = true;
        *error = flickrServiceError(reader);
        return false;
    }
    while (reader.readNextStartElement()) {
        // Only children named listElement are read; every other child is skipped.
        if (reader.name() != listElement) {
            reader.skipCurrentElement();
            continue;
        }
        // A missing attribute counts as 0.
        const int pages = reader.attributes().value(QLatin1String("pages")).toInt();
        const int total = reader.attributes().value(QLatin1String("total")).toInt();
        // A list of no pages (an empty set) has nothing further to fetch either.
        *lastPage = pages <= page;
        int onPage = 0;
        while (reader.readNextStartElement()) {
            if (reader.name() != QLatin1String("photo")) {
                reader.skipCurrentElement();
                continue;
            }
            const FlickrPhotoRef photo = flickrPhoto(reader.attributes());
            // Everything the photo element needs is in its attributes, so its content is skipped.
            reader.skipCurrentElement();
            // Unusable photos are not counted. A page holding only unusable photos therefore
            // counts as empty and ends the paging.
            if (!isUsable(photo))
                continue;
            ++onPage;
            // When the callback returns false, reading stops at once and the function still
            // returns true, with stopped set.
            if (!onPhoto(photo, total)) {
                *stopped = true;
                return true;
            }
        }
        // A service that promises more pages but sends an empty one would keep the loop going.
        if (onPage == 0)
            *lastPage = true;
    }
    // Photos already handed to onPhoto stay delivered even when a parse error is reported.
    if (reader.hasError()) {
        *error = reader.errorString();
        return false;
    }
    return true;
}

bool readFlickrPhotoInfo(const QByteArray& data, QList<FlickrPhotoRef>* photos, QString* error)
{
    QXmlStreamReader reader(data);
    // A reply whose root is not rsp returns false and leaves error untouched, as does a failed rsp
    // without an err element.
    if (!reader.readNextStartElement() || reader.name() != QLatin1String("rsp"))
        return false;
    if (reader.attributes().value(QLatin1String("stat")) != QLatin1String("ok")) {
        while (reader.readNextStartElement()) {
            if (reader.name() == QLatin1String("err")) {
                *error = flickrError(reader.attributes());
                return false;
            }
            reader.skipCurrentElement();
        }
        return false;
    }
    while (reader.readNextStartElement()) {
        if (reader.name() != QLatin1String("photo")) {
            reader.skipCurrentElement();
            continue;
        }
        FlickrPhotoRef photo = flickrPhoto(reader.attributes());
        // The attribute title is cleared because this reply carries the title as a child element.
        photo.title.clear();
        while (reader.readNextStartElement()) {
            if (reader.name() == QLatin1String("title")) {
                photo.title = reader.readElementText();
            } else if (reader.name() == QLatin1String("urls")) {
                // Only url elements with type "photopage" are taken, and the last one wins.
                while (reader.readNextStartElement()) {
                    if (reader.name() == QLatin1String("url") &&
                        reader.attributes().value(QLatin1String("type")) == QLatin1String("photopage"))
                        photo.pageUrl = reader.readElementText();
                    else
                        reader.skipCurrentElement();
                }
            } else {
                reader.skipCurrentElement();
            }
        }
        if (isUsable(photo))
            photos->append(photo);
    }
    // A parse error sets error, but the function still returns true with the photos read so far.
    if (reader.hasError())
        *error = reader.errorString();
    return true;
}

QString readPicasaAlbumId(const QByteArray& data, const QString& albumName)
{
    QXmlStreamReader reader(data);
    // Names are matched by the prefix as written ("gphoto:id"), not by namespace URI.
    if (!reader.readNextStartElement() || reader.qualifiedName() != QLatin1String("feed"))
        return QString();
    while (reader.readNextStartElement()) {
        if (reader.qualifiedName() != QLatin1String("entry")) {
            reader.skipCurrentElement();
            continue;
        }
        QString id, name;
        while (reader.readNextStartElement()) {
            if (reader.qualifiedName() == QLatin1String("gphoto:id"))
                id = reader.readElementText();
            else if (reader.qualifiedName() == QLatin1String("gphoto:name"))
                name = reader.readElementText();
            else
                reader.skipCurrentElement();
        }
        // The first entry whose name equals albumName exactly, including case, gives the id.
        if (name == albumName)
            return id;
    }
    return QString();
}

bool readPicasaEntries(const QByteArray& data, int maxCount, QList<PicasaPhoto>* photos, QString* error)
{
    QXmlStreamReader reader(data);
    int count = 0;
    if (reader.readNextStartElement() && reader.qualifiedName() == QLatin1String("feed")) {
        // count includes only appended photos, so entries skipped for a bad address do not use up
        // maxCount. A maxCount of 0 reads nothing. Once the limit is reached the rest of the feed
        // is not parsed, so a later syntax error goes unnoticed.
        while (count < maxCount && reader.readNextStartElement()) {
            if (reader.qualifiedName() != QLatin1String("entry")) {
                reader.skipCurrentElement();
                continue;
            }
            PicasaPhoto photo;
            // Reset for each entry, so every entry picks its own best preview.
            int thumbWidth = -1;
            while (reader.readNextStartElement()) {
                const auto name = reader.qualifiedName();
                if (name == QLatin1String("content")) {
                    // The src of content is the full-size address.
                    photo.url = reader.attributes().value(QLatin1String("src")).toString();
                    reader.skipCurrentElement();
                } else if (name == QLatin1String("summary")) {
                    photo.title = reader.readElementText();
                } else if (name == QLatin1String("media:group")) {
                    while (reader.readNextStartElement()) {
                        if (reader.qualifiedName() == QLatin1String("media:thumbnail"))
                            considerThumbnail(reader.attributes(), thumbWidth, photo.thumbnail);
                        reader.skipCurrentElement();
                    }
                } else {
                    reader.skipCurrentElement();
                }
            }
            if (!isWebUrl(photo.url))
                continue;
            photos->append(photo);
            ++count;
        }
    } else if (!reader.hasError()) {
        // A root other than feed with no parser error would otherwise return true with nothing
        // read; this turns it into a failure that carries a message.
        reader.raiseError(QCoreApplication::translate("PicasaHosting", "Not a photo feed"));
    }
    if (reader.hasError()) {
        *error = reader.errorString();
        return false;
    }
    return true;
}

bool readPicasaPhoto(const QByteArray& data, PicasaPhoto* photo)
{
    QXmlStreamReader reader(data);
    // Shared by all media:group elements, so their previews compete with one another and a later
    // media:content replaces an earlier url.
    int thumbWidth = -1;
    if (reader.readNextStartElement() && reader.qualifiedName() == QLatin1String("feed")) {
        while (reader.readNextStartElement()) {
            if (reader.qualifiedName() != QLatin1String("media:group")) {
                reader.skipCurrentElement();
                continue;
            }
            while (reader.readNextStartElement()) {
                const auto name = reader.qualifiedName();
                if (name == QLatin1String("media:thumbnail")) {
                    considerThumbnail(reader.attributes(), thumbWidth, photo->thumbnail);
                    reader.skipCurrentElement();
                } else if (name == QLatin1String("media:content")) {
                    photo->url = reader.attributes().value(QLatin1String("url")).toString();
                    reader.skipCurrentElement();
                } else if (name == QLatin1String("media:description")) {
                    photo->title = reader.readElementText();
                } else {
                    reader.skipCurrentElement();
                }
            }
        }
    }
    // Success depends only on the url being a web address; the title and thumbnail may be empty.
    return isWebUrl(photo->url);
}

QString readOembedTitle(const QByteArray& data)
{
    QXmlStreamReader reader(data);
    QString title;
    // The root must be oembed; if title appears more than once the last one wins, and the result
    // is empty when it is absent.
    if (reader.readNextStartElement() && reader.name() == QLatin1String("oembed")) {
        while (reader.readNextStartElement()) {
            if (reader.name() == QLatin1String("title"))
                title = reader.readElementText();
            else
                reader.skipCurrentElement();
        }
    }
    return title;
}

bool readMediaPageImage(const QByteArray& data, PhotobucketPhoto* photo)
{
    // Matches only this exact spelling and spacing of the link element; any other form gives
    // false.
    static const QRegularExpression imageSrc(QStringLiteral("<link rel=\"image_src\" href=\"([^\"]+)\" />"));
    const auto match = imageSrc.match(QString::fromUtf8(data));
    if (!match.hasMatch())
        return false;
    QString src = match.captured(1);
    const int scheme = src.indexOf(QLatin1String("://"));
    if (scheme >= 0)
        src.remove(0, scheme + 3);
    const int firstSlash = src.indexOf(QLatin1Char('/'));
    photo->silo = siloOf(src.left(firstSlash).section(QLatin1Char('.'), 0, 0));
    // Without any slash there is no path part, so path and current stay empty and the check below
    // fails.
    src = firstSlash < 0 ? QString() : src.mid(firstSlash + 1);
    const int lastSlash = src.lastIndexOf(QLatin1Char('/'));
    photo->path = lastSlash < 0 ? QString() : src.left(lastSlash);
    photo->current = src.mid(lastSlash + 1);
    // The "th_" prefix is removed so that current names the full picture rather than its
    // thumbnail.
    if (photo->current.startsWith(QLatin1String("th_")))
        photo->current.remove(0, 3);
    // All three parts are needed: a server number other than 0, a path and a name.
    return photo->silo != 0 && !photo->path.isEmpty() && !photo->current.isEmpty();
}

bool readSlideshow(const QByteArray& data, int maxCount, QList<PhotobucketPhoto>* photos)
{
    const QString text = QString::fromUtf8(data);
    const int start = text.indexOf(QLatin1String("Slideshow.data"));
    // Returns false when there is no Slideshow.data marker, meaning the page is not a slideshow.
    if (start <= 0)
        return false;
    const int open = text.indexOf(QLatin1Char('['), start);
    const int close = open < 0 ? -1 : text.indexOf(QLatin1String("];"), open);
    // A marker without a "[" or without a closing "];" gives true with no photos.
    if (close < 0)
        return true;
    // The text runs from the "[" up to the character before "];".
    const QString list = text.mid(open, close - open);

    // Each {...} group without nested braces is one object. Pairs must look like key: "value",
    // with a non-empty value in double quotes; other pairs are ignored. With repeated keys the
    // last one wins, because QMap::insert replaces the value.
    static const QRegularExpression object(QStringLiteral("\\{([^\\}]*)\\}"));
    static const QRegularExpression pair(QStringLiteral("(\\w+)\\s*\\:\\s*\\\"([^\"]+)\\\""));
    int count = 0;
    auto objects = object.globalMatch(list);
    // maxCount counts only accepted photos; objects that were passed over do not use it up.
    while (count < maxCount && objects.hasNext()) {
        QMap<QString, QString> values;
        auto pairs = pair.globalMatch(objects.next().captured(1));
        while (pairs.hasNext()) {
            const auto match = pairs.next();
            values.insert(match.captured(1), match.captured(2));
        }
        PhotobucketPhoto photo;
        // Only a single image's address makes a photo; anything else in the list is passed over.
        if (PhotobucketHosting::parseUrl(QUrl(values.value(QStringLiteral("url"))), photo.silo, photo.path,
                                         photo.current) != 1)
            continue;
        // A missing title gives an empty one.
        photo.title = values.value(QStringLiteral("title"));
        photos->append(photo);
        ++count;
    }
    return true;
}
