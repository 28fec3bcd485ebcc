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
    // The services serve their previews already upright, so the camera tag is not consulted.
    void loadThumbnail(const QSize& maxSize, bool autoOrient = true) override;
    bool download(const QDir& dir, QString& error) override;
    QString imageUrl(const QSize& size) const override;
    void setRotate(const Rotate& angle) override;
    // The downloaded file; empty before, although the item keeps the photo's bare name on the
    // service until then (a name of no local file, which the export must not try to read).
    QString getName() const override;

    QString thumbPath() const { return m_thumbPath; }
    QString path() const { return m_path; }
    // The stored file name: the photo's name on the service until a download succeeded.
    QString bareName() const;

private:
    QString m_thumbPath;
    QString m_path;
};
