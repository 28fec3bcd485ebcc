#pragma once

#include "remoteimage.h"

// A photo of a Picasa web album. Its preview travels in the project file, so a reopened project
// shows it without asking the service; it cannot be rotated.
class PicasaImage : public RemoteImage
{
public:
    explicit PicasaImage(const QString& url);
    PicasaImage(const QString& url, const QString& thumbPath);

    void save(QXmlStreamWriter& writer) const override;
    void load(QXmlStreamReader& reader) override;
    void loadThumbnail(const QSize& maxSize) override;
    bool download(const QDir& dir, QString& error) override;
    QString imageUrl(const QSize& size) const override;
    void setRotate(const Rotate& angle) override;

    QString thumbPath() const { return m_thumbPath; }
    QString path() const { return m_path; }

private:
    QString m_thumbPath;
    QString m_path;
};
