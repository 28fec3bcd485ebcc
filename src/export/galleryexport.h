#pragma once

#include <QDomElement>
#include <QHash>
#include <QJsonObject>
#include <QList>
#include <QSet>
#include <QSharedPointer>
#include <QString>
#include <QStringList>
#include <QThread>
#include <QVariantMap>

#include <atomic>
#include <optional>

#include "peeridentity.h"
#include "properties.h"
#include "publishmanifest.h"

class FileManager;
class Filter;
class Gallery;

// Publishes one gallery on its own thread: the template's engine files, the page, logo and sound,
// and every image, through one publishing target; a page of the user's is written last, once the
// pictures are there. The owner starts it with publish(), may cancel(), and reads failed(),
// completed() and errorText() after the thread finished.
class GalleryExport : public QThread
{
    Q_OBJECT

public:
    enum FileType
    {
        ImageFile = 0,
        TextFile = 1
    };

    explicit GalleryExport(QObject* parent = nullptr);
    ~GalleryExport() override;

    // GUI thread. Does nothing for a null gallery.
    void publish(const Gallery* gallery);
    // The template folder (ending in "/"); by default the templates folder of the resources.
    void setTemplatePath(const QString& path) { customTemplatePath = path; }
    // GUI thread, before publish(). The page dialog has written the gallery's code into the user's
    // page for this run and kept the page as it was in backupPath: that backup serves the run, and
    // the page is put back from it unless the run completes. The files of the galleries it took out
    // of the page (deletedGalleries) are removed once the run completes. Applies to the next run only.
    void setPageBackup(const QString& backupPath, const QStringList& deletedGalleries = QStringList())
    {
        pageBackup = backupPath;
        pageDeletions = deletedGalleries;
    }

    // GUI thread, before publish(). The clear password of the FTP or SFTP server when it was found outside
    // the project (in the keyring, in the environment); it stands in for the one the project carries.
    void setFtpPassword(const QString& password) { ftpPassword = password; }
    // GUI thread, before publish(): a server certificate or host key with this SHA-256 is trusted for
    // the runs from now on besides those the trust store holds (tesra-publish --trust).
    void setTrustedFingerprint(const QByteArray& sha256) { runFingerprint = sha256; }
    // GUI thread, before publish(); kept for later runs. A run normally writes only the files whose
    // inputs changed since the last run recorded in the target's manifest, or whose output is gone or
    // differs; a full run writes everything again.
    void setFullRun(bool full) { fullRun = full; }
    // Also delete the pictures the last run published and this one does not (a picture taken out of
    // the gallery). Without it they stay, and the manifest keeps naming them for a later run.
    void setPruneRemoved(bool prune) { pruneRemoved = prune; }
    // Files the last run wrote or left unchanged; read after the thread has finished.
    int filesWritten() const { return m_filesWritten; }
    int filesUnchanged() const { return m_filesUnchanged; }
    int picturesWritten() const { return m_picturesWritten; }
    int filesRemoved() const { return m_filesRemoved; }

    // Read after the thread has finished. Without an error text, the publishing type was unknown.
    bool failed() const { return m_failed; }
    bool completed() const { return m_completed; }
    QString errorText() const { return m_errorText; }
    // What the user should know about a run that went through anyway (a missing logo, a page of
    // theirs that was kept as a backup). Read after the thread has finished.
    QStringList warnings() const { return m_warnings; }
    // Read after the thread has finished: set when the run failed because the server's certificate or
    // host key is not trusted yet.
    std::optional<PeerIdentity> untrustedPeer() const { return m_untrustedPeer; }

public slots:
    // Any thread: the run stops before its next file, and a picture in hand stops decoding.
    void cancel();

signals:
    void exportProgress(int value);
    void exportStep(const QString& step);
    void processItem(const QString& item);
    // While the pictures render: which one of how many, and its file.
    void processPicture(int number, int count, const QString& file);

protected:
    void run() override;

private:
    void settleDestinations(QDomElement& filesElement);
    bool checkOutputs(const QDomElement& filesElement);
    bool checkOptionalFile(const QString& file, const QString& pathKey, bool logo);
    bool processFiles(QDomElement& filesElement, double share);
    bool processFile(const QList<QSharedPointer<Filter>>& filters, FileType type, const QString& src,
                     const QString& dest);
    void createImageList();
    bool processImages(double share);
    bool processHtml(const QString& src);
    bool createTarget();
    bool validateProperties();
    bool checkPictures();
    void addHtmlVariants();
    void runWithTarget();
    void copyOptionalFile(const QString& fileKey, const QString& pathKey);
    bool writeUserPage();
    void restoreEditedPage();
    void advance(double step);
    bool isFtp() const;
    void loadManifest();
    void planPictures(const QDomElement& filesElement);
    QString pictureOutput(int index) const;
    bool outputIntact(const ManifestEntry& entry) const;
    // Writes bytes (or a copy of localSource) to the root-relative path unless the last run wrote
    // exactly these bytes there and they are still in place; records the file in the manifest.
    bool putOutput(ManifestEntry entry, const QByteArray* bytes, const QString& localSource = QString());
    bool beforeWrite();
    void pruneLeftovers();
    void writeManifest();

    QVariantMap vars;
    QVariantMap pathVars;
    QVariantMap fileVars;
    QString templatePath;
    QString customTemplatePath;
    QString pageBackup;
    QStringList pageDeletions;
    QString ftpPassword;
    // The user's page, filled in, and where it goes once the pictures are published.
    QString pendingPagePath;
    QByteArray pendingPage;
    QByteArray pendingPageSource; // the page as read, to see that nobody changed it meanwhile
    QString publishPath;
    QStringList imageNames;
    FileManager* fileManager = nullptr;
    std::atomic<bool> cancelled{false};
    double progress = 0;
    int lastProgress = -1;
    QString m_errorText;
    QStringList m_warnings;
    std::optional<PeerIdentity> m_untrustedPeer;
    QByteArray runFingerprint;
    bool m_failed = false;
    bool m_completed = false;
    QString suffix;
    const Gallery* gallery = nullptr;

    // Incremental publishing: what the last run recorded, what this one has written so far, and
    // which pictures it leaves as they are (by index in the gallery).
    bool fullRun = false;
    bool pruneRemoved = false;
    PublishManifest oldManifest;
    QByteArray oldManifestBytes;
    PublishManifest newManifest;
    QSet<QString> outputs;        // every root-relative file this run produces
    QList<bool> pictureUnchanged; // in step with the gallery's items
    QList<ManifestEntry> pictureEntries;
    QJsonObject renderInputs;
    bool interimWritten = false;
    // Listings of the target's folders (by root-relative folder) where reading files back is dear.
    mutable QHash<QString, std::optional<QMap<QString, qint64>>> listings;
    int m_filesWritten = 0;
    int m_filesUnchanged = 0;
    int m_picturesWritten = 0;
    int m_filesRemoved = 0;
    QSharedPointer<Properties> settings;
    QSharedPointer<Properties> scriptSettings;
};
