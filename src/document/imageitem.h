#pragma once

#include <QDateTime>
#include <QDir>
#include <QImage>
#include <QMutex>
#include <QPair>
#include <QSharedPointer>
#include <QSize>
#include <QString>

#include "rotate.h"

class QXmlStreamReader;
class QXmlStreamWriter;

// One picture of a gallery with its texts, link, transition settings, rotation and a cached
// thumbnail. Shared between the list model, the thumbnail workers, the downloader and the export.
//
// Threads: the thumbnail, date and size are written by a thumbnail worker and read by the window,
// so they are guarded by the item's own lock; every other field is touched only by the GUI thread
// (and read by the export while the window does not edit the gallery).
class ImageItem
{
public:
    explicit ImageItem(const QString& url);
    virtual ~ImageItem();

    ImageItem(const ImageItem&) = delete;
    ImageItem& operator=(const ImageItem&) = delete;

    // Writes and reads the children of one <Image> element of a project file.
    virtual void save(QXmlStreamWriter& writer) const;
    virtual void load(QXmlStreamReader& reader);
    // Any thread. Fills the thumbnail (scaled to fit maxSize) and the file's date and size;
    // autoOrient turns it upright by the camera's orientation tag, as the export then does.
    virtual void loadThumbnail(const QSize& maxSize, bool autoOrient = true) = 0;
    // Worker thread. Fetches the full picture into dir when it is not local yet.
    virtual bool download(const QDir& dir, QString& error) = 0;
    virtual QString imageUrl(const QSize& size) const;
    // The local file to publish; empty when there is none.
    virtual QString getName() const = 0;
    // True when the picture should be on the local disk and is not (moved or deleted). Such an
    // item keeps its texts and settings but cannot be published.
    virtual bool isMissing() const { return false; }
    virtual void setRotate(const Rotate& angle);

    // Reads one child element of <Image> into the common fields; false for any other name.
    bool loadElement(QXmlStreamReader& reader);

    QString url() const { return m_url; }
    QString title() const { return m_title; }
    QDateTime date() const;
    qint64 size() const;

    QImage thumbnail() const;
    // The thumbnail turned by the item's rotation; the stored thumbnail itself never turns.
    QImage thumb() const;
    void setThumbnail(const QImage& image);
    void setFileInfo(const QDateTime& date, qint64 size);

    void setTitle(const QString& title) { m_title = title; }
    QString description() const { return m_description; }
    void setDescription(const QString& text) { m_description = text; }
    QString effect() const { return m_effect; }
    void setEffect(const QString& effect) { m_effect = effect; }
    QString targetLink() const { return m_targetLink; }
    void setTargetLink(const QString& link) { m_targetLink = link; }
    QString target() const { return m_target; }
    void setTarget(const QString& target) { m_target = target; }
    int segments() const { return m_segments; }
    void setSegments(int segments) { m_segments = segments; }
    Rotate rotate() const { return m_rotate; }

protected:
    QString m_url;

private:
    mutable QMutex m_lock;
    QImage m_thumbnail;
    QString m_title;
    QString m_description;
    QDateTime m_date;
    Rotate m_rotate;
    qint64 m_size = 0;
    QString m_effect;
    QString m_targetLink;
    QString m_target;
    int m_segments = 0;
};

// An image file on the local disk.
class LocalImage : public ImageItem
{
public:
    explicit LocalImage(const QString& path) : ImageItem(path) {}

    void loadThumbnail(const QSize& maxSize, bool autoOrient = true) override;
    bool download(const QDir& dir, QString& error) override;
    QString getName() const override { return m_url; }
    bool isMissing() const override;
};

// Sort comparators over (item, row before sorting) pairs, by one key, without tie-break.
using ItemRow = QPair<QSharedPointer<ImageItem>, int>;
using ItemComparator = bool (*)(const ItemRow&, const ItemRow&);

enum class SortKey
{
    Title = 0,
    Url = 1,
    Size = 2,
    Date = 3
};
// Ascending uses key(a) < key(b), descending key(b) < key(a); null for an unknown key.
ItemComparator itemComparator(int key, Qt::SortOrder order);
