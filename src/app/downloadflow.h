#pragma once

#include <QFutureWatcher>
#include <QObject>
#include <QSharedPointer>

class Gallery;
class ImageItem;
class QWidget;

// The download step of publishing from the window: the full pictures of online photos that have
// no local file yet, fetched in parallel under a progress dialog, with a question per failure.
// GUI thread, except that downloadError is reached from the workers by a blocking queued signal.
class DownloadFlow : public QObject
{
    Q_OBJECT

public:
    explicit DownloadFlow(QWidget* window);

    // False when the user cancelled; the gallery is then not to be published. After a run that was
    // not cancelled the gallery is marked changed: its photos now name their files.
    bool run(Gallery& gallery);

private slots:
    void downloadError(const QString& url, const QString& errorText);

private:
    QWidget* window;
    QFutureWatcher<void> downloadWatcher;
    bool skipAllErrors = false;
};
