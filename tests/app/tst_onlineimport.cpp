/*
 * Drives MainWindow's three "Add from" actions through the AddUrlDlg against a StandInServer. It
 * checks the dialog's defaults, its photo count and progress handling, which titles reach the
 * gallery, and what happens when a photo download fails while the gallery is later published. The
 * server and the temporary home are set up once in initTestCase and shared by every test; init
 * builds a fresh window and clears MessageBox's queued answers and the server's request log. Each
 * import goes through runImport, which queues its dialog steps before triggering the action,
 * because trigger() returns only after the dialog has closed. Tests that re-route server files put
 * the routes back and delete the downloaded files at their end, so later tests see the sample
 * albums unchanged.
 */
#include <QAction>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include "addurldlg.h"
#include "gallery.h"
#include "imagelistmodel.h"
#include "mainwindow.h"
#include "messagebox.h"
#include "onlineimport.h"
#include "propdlg.h"
#include "standinserver.h"

// The window's three "Add from" actions against the stand-in services.
class TestOnlineImport : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void dialogOnOpening_data();
    void dialogOnOpening();
    void maxPhotos_data();
    void maxPhotos();
    void progress();
    void import_data();
    void import();
    void sameAlbumTwiceAddsNothing();
    void cancelDuringImportAddsNothing();
    void downloadStep_data();
    void downloadStep();
    void skippedPicasaPhotoIsLeftOut();

private:
    // Looks the action up by object name among the window's children, so the name must match the
    // action's objectName exactly; an unknown name yields null.
    QAction* action(const char* name) const { return window->findChild<QAction*>(QLatin1String(name)); }
    // Opens the dialog with the action and, once it is up, types url and count and clicks Add
    // (or, with cancelWhenAsked, clicks Cancel as soon as the service was asked).
    void runImport(const char* actionName, const QString& url, const QString& count = QString(),
                   bool cancelWhenAsked = false);
    // Titles of all gallery items in the order allItems() gives them, which the import tests
    // compare as whole lists.
    QStringList titles() const;

    // One server for the whole run: a route a test changes stays changed for the tests after it
    // unless that test restores it.
    StandInServer server;
    QTemporaryDir home;
    // Recreated by init and destroyed by cleanup, so each test starts with a window whose gallery
    // holds no images.
    std::unique_ptr<MainWindow> window;
};

void TestOnlineImport::initTestCase()
{
    // Every later test depends on the server, so a failed start ends the test case here.
    QVERIFY(server.start());
    useStandInServices(server, home.path());
    serveSampleAlbums(server);
    // Extra page for the import row that expects the service's "API key not found" message to be
    // shown unchanged.
    server.routeFile(QStringLiteral("www.flickr.test/photos/nokey/sets/1"),
                     QStringLiteral("flickr_nokey.html"), "text/html");
}

void TestOnlineImport::init()
{
    // Drops the answers and recorded texts left by the previous test, so answeredTexts() lists
    // only this test's messages.
    MessageBox::clear();
    // Tests that check server.requests() rely on starting from an empty log.
    server.clearRequests();
    window = std::make_unique<MainWindow>(QStringList{QStringLiteral("tesra")});
    window->show();
}

void TestOnlineImport::cleanup()
{
    // Clears the changed flag before the window goes, so the window is destroyed as an unchanged
    // gallery whatever the test did.
    window->gallery()->setChanged(false);
    window.reset();
    // Every answer a test queued with setNextAnswer must have been used by a message box; a
    // leftover answer means an expected message never appeared.
    QCOMPARE(MessageBox::pendingAnswers(), 0);
}

void TestOnlineImport::runImport(const char* actionName, const QString& url, const QString& count,
                                 bool cancelWhenAsked)
{
    // trigger() below returns only after the dialog has closed, so these steps are queued with a
    // zero timer and run inside the dialog's own event loop once it is shown.
    QTimer::singleShot(0, this, [=] {
        AddUrlDlg* dlg = window->onlineImportFlow()->dialog();
        QVERIFY(dlg && dlg->isVisible());
        QTest::keyClicks(dlg->edUrl, url);
        // An empty count leaves the combo as the dialog opened it.
        if (!count.isEmpty())
            dlg->cbNumPhotos->setEditText(count);
        if (cancelWhenAsked) {
            // The poll timer is a child of the dialog and stops itself after its one click on
            // Cancel.
            auto* poll = new QTimer(dlg);
            connect(poll, &QTimer::timeout, dlg, [this, dlg, poll] {
                // Waits until the service has been asked at least once, so Cancel hits a running
                // import rather than an idle dialog.
                if (server.requests().isEmpty())
                    return;
                poll->stop();
                QTest::mouseClick(dlg->btnCancel, Qt::LeftButton);
            });
            poll->start(5);
        }
        QTest::mouseClick(dlg->btnAdd, Qt::LeftButton);
    });
    action(actionName)->trigger();
    // By the time trigger() returns, the import has finished or been cancelled and the dialog is
    // hidden.
    QVERIFY(!window->onlineImportFlow()->dialog()->isVisible());
}

QStringList TestOnlineImport::titles() const
{
    QStringList list;
    for (const auto& item : window->gallery()->images()->allItems())
        list << item->title();
    return list;
}

void TestOnlineImport::dialogOnOpening_data()
{
    QTest::addColumn<QString>("action");
    QTest::addColumn<QString>("firstLine");
    QTest::newRow("flickr") << "actAddImagesFlickr"
                            << "Add URL to your flickr photostream, photoset or single photo.";
    QTest::newRow("photobucket") << "actAddImagesPhotobucket"
                                 << "Add URL to your photobucket album or single image.";
    QTest::newRow("picasa") << "actAddImagesPicasa"
                            << "Add URL to your picasa album or single image.";
}

void TestOnlineImport::dialogOnOpening()
{
    QFETCH(QString, action);
    QFETCH(QString, firstLine);
    // QFETCH's local variable hides the member function action(), hence this->action.
    QVERIFY(this->action(action.toLatin1().constData())->isEnabled());
    QString hint;
    bool barHidden = false;
    QString count;
    // Captures by reference: the lambda runs inside trigger() below, while these locals are still
    // alive.
    QTimer::singleShot(0, this, [&] {
        AddUrlDlg* dlg = window->onlineImportFlow()->dialog();
        hint = dlg->lblExample->text();
        barHidden = dlg->progressBar->isHidden();
        count = dlg->cbNumPhotos->currentText();
        QVERIFY(dlg->edUrl->text().isEmpty());
        QVERIFY(dlg->btnAdd->isEnabled());
        // Leaves values in the fields before cancelling, to check that the next opening clears
        // them.
        dlg->edUrl->setText(QStringLiteral("left behind"));
        dlg->cbNumPhotos->setEditText(QStringLiteral("7"));
        QTest::mouseClick(dlg->btnCancel, Qt::LeftButton);
    });
    this->action(action.toLatin1().constData())->trigger();
    // The hint has two lines: the service-specific sentence, then an example address.
    QCOMPARE(hint.section(QLatin1Char('\n'), 0, 0), firstLine);
    QVERIFY(hint.section(QLatin1Char('\n'), 1).startsWith(QLatin1String("For example, https://")));
    QVERIFY(barHidden);
    QCOMPARE(count, QStringLiteral("All"));
    // The same dialog next time, cleared, the count back to "All".
    AddUrlDlg* first = window->onlineImportFlow()->dialog();
    QTimer::singleShot(0, this, [&] {
        QCOMPARE(window->onlineImportFlow()->dialog(), first);
        QVERIFY(first->edUrl->text().isEmpty());
        QCOMPARE(first->cbNumPhotos->currentText(), QStringLiteral("All"));
        first->reject();
    });
    // Opened through the Flickr action whatever the row's action was, showing the leftover values
    // are cleared for any service.
    this->action("actAddImagesFlickr")->trigger();
    // Cancelling before Add sent no request to any service.
    QVERIFY(server.requests().isEmpty());
}

void TestOnlineImport::maxPhotos_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("count");
    // Any text that is not a positive number means no limit, given as the largest int; only "25"
    // sets a limit.
    QTest::newRow("All") << "All" << 2147483647;
    QTest::newRow("empty") << "" << 2147483647;
    QTest::newRow("zero") << "0" << 2147483647;
    QTest::newRow("not a number") << "some" << 2147483647;
    QTest::newRow("negative") << "-3" << 2147483647;
    QTest::newRow("number") << "25" << 25;
}

void TestOnlineImport::maxPhotos()
{
    QFETCH(QString, text);
    AddUrlDlg dlg;
    dlg.cbNumPhotos->setEditText(text);
    QTEST(dlg.maxPhotos(), "count");
}

void TestOnlineImport::progress()
{
    AddUrlDlg dlg;
    // A negative total gives a busy bar with maximum 0.
    dlg.progress(0, -1);
    QCOMPARE(dlg.progressBar->maximum(), 0);
    // One of four photos done reads as 25 on a bar running from 0 to 100.
    dlg.progress(1, 4);
    QCOMPARE(dlg.progressBar->maximum(), 100);
    QCOMPARE(dlg.progressBar->value(), 25);
    // A service that reports no total while photos arrive: busy, no division by zero.
    dlg.progress(3, 0);
    QCOMPARE(dlg.progressBar->maximum(), 0);
}

void TestOnlineImport::import_data()
{
    QTest::addColumn<QString>("action");
    QTest::addColumn<QString>("url");
    QTest::addColumn<QString>("count");
    QTest::addColumn<QString>("message");
    QTest::addColumn<QStringList>("titles");
    // Only blanks: the address counts as empty, so no message appears and the server gets no
    // request, which import checks.
    QTest::newRow("empty url") << "actAddImagesFlickr"
                               << "   "
                               << ""
                               << "" << QStringList();
    QTest::newRow("not supported") << "actAddImagesFlickr"
                                   << "http://www.example.test/album"
                                   << ""
                                   << "Not supported URL" << QStringList();
    // Opened with the Picasa action but pointing at the Flickr page that yields "API key not
    // found"; that text is the message shown.
    QTest::newRow("service message shown as it is") << "actAddImagesPicasa"
                                                    << "http://www.flickr.test/photos/nokey/sets/1"
                                                    << ""
                                                    << "API key not found" << QStringList();
    // Without a scheme the address is taken as http; the action does not choose the service.
    QTest::newRow("flickr set, no scheme") << "actAddImagesPicasa"
                                           << "www.flickr.test/photos/anna/sets/72157"
                                           << ""
                                           << "" << QStringList({"Beach & sun", "<b>Dunes</b>", "Harbour"});
    // Count 3 of the Picasa album gives the first three titles the album serves.
    QTest::newRow("picasa album, three") << "actAddImagesPicasa"
                                         << "http://picasaweb.picasa.test/bob/SummerTrip"
                                         << "3"
                                         << "" << QStringList({"Photo 1", "Photo 3", "Photo 4"});
    QTest::newRow("photobucket album, two") << "actAddImagesPhotobucket"
                                            << "http://s12.photobucket.test/albums/x1/kate/"
                                            << "2"
                                            << "" << QStringList({"Pic 1", "Pic 2"});
}

void TestOnlineImport::import()
{
    QFETCH(QString, action);
    QFETCH(QString, url);
    QFETCH(QString, count);
    QFETCH(QString, message);
    if (!message.isEmpty())
        MessageBox::setNextAnswer(QMessageBox::Ok);
    runImport(action.toLatin1().constData(), url, count);
    QCOMPARE(MessageBox::answeredTexts(), message.isEmpty() ? QStringList() : QStringList({message}));
    QTEST(titles(), "titles");
    // A blank address must not reach any service.
    if (url.trimmed().isEmpty())
        QVERIFY(server.requests().isEmpty());
    // The new photos get their previews in the background.
    for (const auto& item : window->gallery()->images()->allItems())
        QTRY_VERIFY(!item->thumbnail().isNull());
    // The gallery counts as changed exactly when the import added something.
    QCOMPARE(window->gallery()->hasChanges(), !titles().isEmpty());
}

void TestOnlineImport::sameAlbumTwiceAddsNothing()
{
    const QString album = QStringLiteral("http://s12.photobucket.test/albums/x1/kate/");
    runImport("actAddImagesPhotobucket", album, QStringLiteral("2"));
    QCOMPARE(titles().size(), 2);
    // No count now means all five: the two already present are not added again, only the other
    // three.
    runImport("actAddImagesPhotobucket", album);
    QCOMPARE(titles(), QStringList({"Pic 1", "Pic 2", "Pic 3", "Pic 4", "Pic 5"}));
    // A third run over the same album adds nothing and shows no message.
    runImport("actAddImagesPhotobucket", album);
    QCOMPARE(titles().size(), 5);
    QVERIFY(MessageBox::answeredTexts().isEmpty());
}

void TestOnlineImport::cancelDuringImportAddsNothing()
{
    // The stalled route keeps the request open, so the import is still waiting when Cancel is
    // clicked.
    StandInServer::Route stall;
    stall.stall = true;
    server.route(QStringLiteral("www.flickr.test/photos/slow/sets/1"), stall);
    runImport("actAddImagesFlickr", QStringLiteral("http://www.flickr.test/photos/slow/sets/1"), QString(),
              true);
    // Nothing from the cancelled import reaches the gallery, and no error is shown for it.
    QVERIFY(titles().isEmpty());
    QVERIFY(MessageBox::answeredTexts().isEmpty());
    // The dialog works again afterwards.
    runImport("actAddImagesFlickr", QStringLiteral("http://www.flickr.test/photos/anna/sets/72157"),
              QStringLiteral("1"));
    QCOMPARE(titles(), QStringList({"Beach & sun"}));
}

void TestOnlineImport::downloadStep_data()
{
    QTest::addColumn<QList<int>>("answers");
    QTest::addColumn<int>("questions");
    QTest::addColumn<bool>("published");
    // Two of the five photos fail; the questions come one at a time.
    QTest::newRow("skip each") << QList<int>({QMessageBox::Yes, QMessageBox::Yes}) << 2 << true;
    QTest::newRow("yes to all asks once") << QList<int>({QMessageBox::YesToAll}) << 1 << true;
    QTest::newRow("cancel stops publishing") << QList<int>({QMessageBox::Cancel}) << 1 << false;
}

void TestOnlineImport::downloadStep()
{
    QFETCH(QList<int>, answers);
    QFETCH(int, questions);
    QFETCH(bool, published);
    runImport("actAddImagesPhotobucket", QStringLiteral("http://s12.photobucket.test/albums/x1/kate/"));
    QCOMPARE(titles().size(), 5);
    // pic2.jpg and pic4.jpg are re-routed to the two bytes "no", served as image/jpeg, which the
    // download cannot read as an image.
    for (int broken : {2, 4})
        server.route(QStringLiteral("i12.photobucket.test/albums/x1/kate/pic%1.jpg").arg(broken),
                     QByteArray("no"), "image/jpeg");
    QTemporaryDir dir;
    const QString site = dir.filePath(QStringLiteral("site"));
    QSharedPointer<Properties> settings = window->gallery()->settings();
    // Publishes to a folder under a temporary directory, and opens no preview afterwards.
    settings->setProperty(QStringLiteral("PublishType"), QStringLiteral("file"));
    settings->setProperty(QStringLiteral("PublishPath"), site);
    settings->setProperty(QStringLiteral("PublishPreview"), false);
    // Cleared so the later hasChanges() check shows that publishing itself marked the gallery
    // changed.
    window->gallery()->setChanged(false);
    for (int answer : answers)
        MessageBox::setNextAnswer(MessageBox::Button(answer));

    // The publish action opens the properties dialog, and its Publish button runs the export.
    action("actPublish")->trigger();
    PropDlg* dlg = window->propertiesDialog();
    QVERIFY(dlg && dlg->isVisible());
    QTest::mouseClick(dlg->findChild<QPushButton*>(QStringLiteral("btnPublish")), Qt::LeftButton);

    const QStringList asked = MessageBox::answeredTexts();
    // The count shows the questions come one failure at a time and stop after YesToAll or Cancel.
    QCOMPARE(asked.size(), questions);
    for (const QString& text : asked) {
        const QStringList lines = text.split(QLatin1Char('\n'));
        QCOMPARE(lines.size(), 3);
        QVERIFY2(lines.at(0).startsWith(QLatin1String("Can't download image http://s12.photobucket.test/")),
                 qPrintable(text));
        QCOMPARE(lines.at(1), QStringLiteral("Invalid data or unsupported image format"));
        QCOMPARE(lines.at(2), QStringLiteral("Skip this image?"));
    }
    // index.html exists only when publishing was not cancelled.
    QCOMPARE(QFile::exists(site + QStringLiteral("/index.html")), published);
    if (published) {
        // The photos that came are published; the failed ones stay in the gallery without a file.
        QCOMPARE(QDir(site + QStringLiteral("/data/images1")).entryList(QDir::Files).size(), 3);
        QCOMPARE(titles().size(), 5);
        int withFile = 0;
        for (const auto& item : window->gallery()->images()->allItems())
            withFile += QFile::exists(item->getName()) ? 1 : 0;
        QCOMPARE(withFile, 3);
        QVERIFY(window->gallery()->hasChanges());
    }
    // Restores readable JPEG data for pic2 and pic4, since the server outlives this test.
    for (int broken : {2, 4})
        server.route(QStringLiteral("i12.photobucket.test/albums/x1/kate/pic%1.jpg").arg(broken),
                     jpegBytes(64, 48), "image/jpeg");
    // Later runs start with no downloads of their own.
    for (const auto& item : window->gallery()->images()->allItems())
        QFile::remove(item->getName());
}

void TestOnlineImport::skippedPicasaPhotoIsLeftOut()
{
    // Two Picasa photos: Photo 1 and Photo 3.
    runImport("actAddImagesPicasa", QStringLiteral("http://picasaweb.picasa.test/bob/SummerTrip"),
              QStringLiteral("2"));
    QCOMPARE(titles(), QStringList({"Photo 1", "Photo 3"}));
    // Photo 3's full image now answers 404, so its download fails while publishing.
    server.routeStatus(QStringLiteral("photos.picasa.test/full/p3.jpg"), 404, "Not Found");
    QTemporaryDir dir;
    const QString site = dir.filePath(QStringLiteral("site"));
    QSharedPointer<Properties> settings = window->gallery()->settings();
    settings->setProperty(QStringLiteral("PublishType"), QStringLiteral("file"));
    settings->setProperty(QStringLiteral("PublishPath"), site);
    settings->setProperty(QStringLiteral("PublishPreview"), false);
    MessageBox::setNextAnswer(QMessageBox::Yes);

    action("actPublish")->trigger();
    QTest::mouseClick(window->propertiesDialog()->findChild<QPushButton*>(QStringLiteral("btnPublish")),
                      Qt::LeftButton);
    // Skipping the photo publishes the gallery without it; the export does not stumble over it.
    QCOMPARE(MessageBox::answeredTexts().size(), 1);
    // The question's first line names the full address of the image that failed.
    QVERIFY(MessageBox::answeredTexts().first().startsWith(
        QLatin1String("Can't download image http://photos.picasa.test/full/p3.jpg\n")));
    QVERIFY(QFile::exists(site + QStringLiteral("/index.html")));
    // One exported image file: the photo that downloaded.
    QCOMPARE(QDir(site + QStringLiteral("/data/images1")).entryList(QDir::Files).size(), 1);
    // Restores the route for later tests.
    server.route(QStringLiteral("photos.picasa.test/full/p3.jpg"), jpegBytes(800, 600), "image/jpeg");
    for (const auto& item : window->gallery()->images()->allItems())
        QFile::remove(item->getName());
}

QTEST_MAIN(TestOnlineImport)
#include "tst_onlineimport.moc"
