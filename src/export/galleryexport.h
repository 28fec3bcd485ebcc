#pragma once

#include <QDomElement>
#include <QList>
#include <QSharedPointer>
#include <QString>
#include <QStringList>
#include <QThread>
#include <QVariantMap>

#include <atomic>

#include "properties.h"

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

    // Read after the thread has finished. Without an error text, the publishing type was unknown.
    bool failed() const { return m_failed; }
    bool completed() const { return m_completed; }
    QString errorText() const { return m_errorText; }
    // What the user should know about a run that went through anyway (a missing logo, a page of
    // theirs that was kept as a backup). Read after the thread has finished.
    QStringList warnings() const { return m_warnings; }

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

    QVariantMap vars;
    QVariantMap pathVars;
    QVariantMap fileVars;
    QString templatePath;
    QString customTemplatePath;
    QString pageBackup;
    QStringList pageDeletions;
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
    bool m_failed = false;
    bool m_completed = false;
    QString suffix;
    const Gallery* gallery = nullptr;
    QSharedPointer<Properties> settings;
    QSharedPointer<Properties> scriptSettings;
};
