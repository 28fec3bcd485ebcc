#pragma once

#include "remoteimage.h"

// A photo on Photobucket; every address of it derives from its server number, album path and
// file name.
class PhotobucketImage : public RemoteImage
{
public:
    explicit PhotobucketImage(const QString& url) : RemoteImage(url) {}
    PhotobucketImage(int silo, const QString& path, const QString& originalName);

    void save(QXmlStreamWriter& writer) const override;
    void load(QXmlStreamReader& reader) override;
    // The services serve their previews already upright, so the camera tag is not consulted.
    void loadThumbnail(const QSize& maxSize, bool autoOrient = true) override;
    bool download(const QDir& dir, QString& error) override;
    QString imageUrl(const QSize& size) const override;

    int silo() const { return m_silo; }
    QString path() const { return m_path; }
    QString originalName() const { return m_originalName; }

private:
    QString urlWithPrefix(const QString& prefix) const;

    int m_silo = 0;
    QString m_path;
    QString m_originalName;
};
