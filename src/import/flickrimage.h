#pragma once

#include "remoteimage.h"

// A photo on Flickr, addressed by the four parts of its static URL.
class FlickrImage : public RemoteImage
{
public:
    enum ImageType
    {
        SmallSquare = 0,
        Thumbnail = 1,
        Small = 2,
        Medium = 3,
        Medium640 = 4,
        FullSize = 5
    };

    explicit FlickrImage(const QString& url) : RemoteImage(url) {}
    FlickrImage(const QString& url, const QString& farmId, const QString& serverId, const QString& photoId,
                const QString& secret);

    void save(QXmlStreamWriter& writer) const override;
    void load(QXmlStreamReader& reader) override;
    // The services serve their previews already upright, so the camera tag is not consulted.
    void loadThumbnail(const QSize& maxSize, bool autoOrient = true) override;
    bool download(const QDir& dir, QString& error) override;
    QString imageUrl(const QSize& size) const override;
    QString imageUrl(ImageType type) const;

    QString farmId() const { return m_farmId; }
    QString serverId() const { return m_serverId; }
    QString photoId() const { return m_photoId; }
    QString secret() const { return m_secret; }

private:
    QString m_farmId;
    QString m_serverId;
    QString m_photoId;
    QString m_secret;
};
