/*
 * Builds every address of a Photobucket photo from three stored fields (server number, album path
 * and original file name) through Services::photobucketUrl, with a host prefix that selects the
 * size. imageUrl picks a smaller prefix for small requested sizes, and thumbnails always use the
 * mobile prefix. save and load keep the same three fields, plus the downloaded file name, in the
 * project XML. download fetches the full-size picture into a file whose name is derived from the
 * path hash and the cleaned base name.
 */
#include "photobucketimage.h"

#include <QXmlStreamReader>
#include <QXmlStreamWriter>

#include "services.h"

// The base gets an empty URL and m_url is filled in afterwards as the view page address. The name
// is percent-encoded so that a space or "&" in it stays inside the current= value.
PhotobucketImage::PhotobucketImage(int silo, const QString& path, const QString& originalName)
    : RemoteImage(QString()), m_silo(silo), m_path(path), m_originalName(originalName)
{
    m_url = Services::current()
                .photobucketUrl(QStringLiteral("s"), silo,
                                QStringLiteral("/%1/?action=view&current=%2")
                                    .arg(path, QString::fromLatin1(QUrl::toPercentEncoding(originalName))))
                .toString();
}

void PhotobucketImage::save(QXmlStreamWriter& writer) const
{
    ImageItem::save(writer);
    writer.writeTextElement(QStringLiteral("silo"), QString::number(m_silo));
    writer.writeTextElement(QStringLiteral("path"), m_path);
    writer.writeTextElement(QStringLiteral("originalName"), m_originalName);
    // Before a download the file name is empty, so the element is left out.
    const QString file = fileName();
    if (!file.isEmpty())
        writer.writeTextElement(QStringLiteral("fileName"), file);
}

void PhotobucketImage::load(QXmlStreamReader& reader)
{
    // Reads child elements until the item's end tag. Elements it does not know go to loadElement
    // of the base, and any the base also refuses are skipped so the reader stays in step.
    while (reader.readNextStartElement()) {
        const auto name = reader.name();
        if (name == QLatin1String("silo"))
            m_silo = reader.readElementText().trimmed().toInt();
        else if (name == QLatin1String("path"))
            m_path = reader.readElementText();
        else if (name == QLatin1String("originalName"))
            m_originalName = reader.readElementText();
        else if (name == QLatin1String("fileName"))
            setFileName(reader.readElementText());
        else if (!loadElement(reader))
            reader.skipCurrentElement();
    }
    setRotate(Rotate());
}

QString PhotobucketImage::urlWithPrefix(const QString& prefix) const
{
    // The prefix chooses the host label, and the path is "/path/name" with the name not
    // percent-encoded.
    return Services::current()
        .photobucketUrl(prefix, m_silo, QStringLiteral("/%1/%2").arg(m_path, m_originalName))
        .toString();
}

QString PhotobucketImage::imageUrl(const QSize& size) const
{
    QString prefix = QStringLiteral("i");
    // Worked cases: 60x60 gives "mobth", 200x200 gives "mob", and 300x200 gives "i" because the
    // width exceeds 240. An empty or invalid size such as QSize() also gives "i", the full
    // picture.
    if (size.width() > 0 && size.height() > 0) {
        if (size.width() <= 75 && size.height() <= 75)
            prefix = QStringLiteral("mobth");
        else if (size.width() <= 240 && size.height() <= 239)
            prefix = QStringLiteral("mob");
    }
    return urlWithPrefix(prefix);
}

void PhotobucketImage::loadThumbnail(const QSize& maxSize, bool)
{
    // Always the mobile-size address, whatever maxSize is; loadPreview does the scaling down.
    loadPreview(QUrl(urlWithPrefix(QStringLiteral("mob"))), maxSize);
}

bool PhotobucketImage::download(const QDir& dir, QString& error)
{
    // Cleared first, so a failed download leaves no earlier file name behind.
    setFileName(QString());
    // The extension is cut at the last dot: "beach.png" gives "beach", "a.b.jpg" gives "a.b", and
    // a name without a dot stays whole.
    const int dot = m_originalName.lastIndexOf(QLatin1Char('.'));
    const QString base = dot < 0 ? m_originalName : m_originalName.left(dot);
    // Gives "<dir>/pb_<hash of path>_<clean base>.jpg". The path hash keeps equal file names from
    // different albums apart. The suffix is always .jpg because fetchAndSave writes JPEG.
    const QString target = QStringLiteral("%1/pb_%2_%3.jpg")
                               .arg(dir.path(), QString::number(stableHash(m_path)), safeName(base));
    // QSize() selects the "i" prefix, the full-size picture.
    if (!fetchAndSave(QUrl(imageUrl(QSize())), target, error))
        return false;
    setFileName(target);
    return true;
}
