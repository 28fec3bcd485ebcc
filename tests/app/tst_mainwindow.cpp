/*
 * Drives the whole main window as a user would: start-up and stored settings, adding pictures,
 * projects, editing the list and its fields, undo, thumbnails and publishing. File dialogs,
 * message boxes and the trust dialog take answers that a test queues before acting, and cleanup
 * checks that every queued file-dialog and message-box answer was used. QDesktopServices hands
 * file URLs to an OpenedUrls object instead of the desktop, so a test can see what the window
 * would have opened. Each test gets an empty settings store and a fresh temporary folder from
 * init, builds its window with makeWindow, and works through helpers that click, drop and read the
 * gallery's model through the window's own widgets.
 */
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDesktopServices>
#include <QDirIterator>
#include <QFileOpenEvent>
#include <QGroupBox>
#include <QImageWriter>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QSettings>
#include <QSignalSpy>
#include <QSpinBox>
#include <QSslCertificate>
#include <QStackedWidget>
#include <QStandardPaths>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <memory>

#include "../taggedjpeg.h"
#include "appinfo.h"
#include "crypt.h"
#include "filedialog.h"
#include "fixtures.h"
#include "ftplocation.h"
#include "ftptestserver.h"
#include "imageview.h"
#include "mainwindow.h"
#include "messagebox.h"
#include "pageeditor.h"
#include "platform.h"
#include "progressdlg.h"
#include "propdlg.h"
#include "qimagelistitemdelegate.h"
#include "qlineeditex.h"
#include "qplaintexteditex.h"
#include "trustdialog.h"
#include "truststore.h"

// Catches what the window hands to the desktop to open (the published page, a picture, help).
class OpenedUrls : public QObject
{
    Q_OBJECT

public:
    // Every URL the window asked the desktop to open, in order; init empties it before each test.
    QList<QUrl> urls;

public slots:
    // Must stay a slot: setUrlHandler calls it by name with the URL to open.
    void open(const QUrl& url) { urls << url; }
};

// Notes the step text of every progress window as it opens, and its item text as it closes.
class ProgressWatcher : public QObject
{
public:
    // Step texts in the order the progress windows appeared, so its size is the number of windows
    // shown during the watched run.
    QStringList opened;
    QStringList lastItems;

    // Installed on the application, the filter sees the Show and Hide events of every object and
    // keeps only those of progress windows; returning false lets each event still reach its
    // target.
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Show) {
            if (auto* dlg = qobject_cast<ProgressDlg*>(watched))
                opened << dlg->stepLabel()->text();
        } else if (event->type() == QEvent::Hide) {
            if (auto* dlg = qobject_cast<ProgressDlg*>(watched))
                lastItems << dlg->itemLabel()->text();
        }
        return false;
    }
};

class TestMainWindow : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void cleanup();

    void firstStart();
    void maximisedWindow();
    void recentFilesFromSettings();
    void commandLine_data();
    void commandLine();
    void fileOpenEvent();

    void sameFileTwice();
    void addFolder();
    void dropFolder();
    void dropProjectWithPictures_data();
    void dropProjectWithPictures();

    void saveQuestion_data();
    void saveQuestion();
    void saveAsNaming_data();
    void saveAsNaming();
    void failedSave();
    void unreadableProjects();
    void recentFiles();
    void recentFilesAreAbsolute();

    void moveEnabling_data();
    void moveEnabling();
    void deleteRuns();
    void rotateAndSort();
    void statusTexts();
    void fileSize_data();
    void fileSize();
    void editFields();
    void passingThroughFieldsChangesNothing();

    void undoRedo_data();
    void undoRedo();
    void undoShortcuts();
    void typingMergesIntoOneStep();
    void deleteKey();
    void modifiedMarker();
    void duplicatesSkippedWithNote();
    void tabSelectsHeadline();

    void thumbnailsVisibleFirst();
    void thumbnailsFollowAutoOrient();
    void screenshot();

    void publishToFolder();
    void publishCancel();
    void publishToFtpSaysWhere();
    void publishError();
    void publishOverFtpsAsksTrustOnce_data();
    void publishOverFtpsAsksTrustOnce();
    void publishKeepsUsersPage_data();
    void publishKeepsUsersPage();
    void publishWithMissingFile_data();
    void publishWithMissingFile();
    void missingPictureKeptWithTexts();
    void propertiesDialog();
    void pageOnlyResult();
    void failedPublishPutsPageBack();
    void openDialogEntriesCount();

private:
    // The default argument list holds only the program name, as a plain start would.
    std::unique_ptr<MainWindow> makeWindow(const QStringList& arguments = {QStringLiteral("tesra")});
    QStringList pictures(int count, const QString& folder = QString());
    QAction* action(const char* name) const;
    // "Publish Gallery" opens the properties dialog on its publishing page; its Publish button publishes.
    void publishFromDialog();
    void select(const QList<int>& rows);
    void dropUrls(const QList<QUrl>& urls);
    QStringList titles() const;
    QString writeProject(const QString& name, const QStringList& images);
    void waitForThumbnails();
    // Everything undo must restore: the order, each picture's fields and rotation, and a property of
    // each set.
    QString galleryState() const;
    // Makes one change of the given kind through the window, as the user would.
    void changeGallery(const QString& kind);

    // Recreated by init for every test, so each one writes its pictures and projects into a folder
    // of its own.
    std::unique_ptr<QTemporaryDir> dir;
    std::unique_ptr<MainWindow> window;
    // Lives as long as the test object because initTestCase registers it as the handler for file
    // URLs.
    OpenedUrls opened;
};

void TestMainWindow::initTestCase()
{
    setApplicationIdentity();
    // From here on, opening any file URL calls opened.open instead of launching a program.
    QDesktopServices::setUrlHandler(QStringLiteral("file"), &opened, "open");
}

void TestMainWindow::cleanupTestCase()
{
    // The handler is removed before opened goes away with the test object.
    QDesktopServices::unsetUrlHandler(QStringLiteral("file"));
}

void TestMainWindow::init()
{
    QSettings().clear();
    // Queued answers and recorded texts of the previous test are dropped.
    MessageBox::clear();
    FileDialog::clear();
    opened.urls.clear();
    // Resetting the pointer deletes the previous temporary folder and its files before the new one
    // is made.
    dir.reset(new QTemporaryDir);
    QVERIFY(dir->isValid());
}

void TestMainWindow::cleanup()
{
    // A test may end with unsaved work; clearing the flag first lets the window go without unsaved
    // changes, whatever the test left behind.
    if (window)
        window->gallery()->setChanged(false);
    window.reset();
    // Every answer a test queued was asked for.
    QCOMPARE(MessageBox::pendingAnswers(), 0);
    QCOMPARE(FileDialog::pendingAnswers(), 0);
}

std::unique_ptr<MainWindow> TestMainWindow::makeWindow(const QStringList& arguments)
{
    auto w = std::make_unique<MainWindow>(arguments);
    w->show();
    // QVERIFY cannot be used in a function that returns a value, so a window that is not exposed
    // is only logged here.
    if (!QTest::qWaitForWindowExposed(w.get()))
        qWarning("window not exposed");
    return w;
}

QStringList TestMainWindow::pictures(int count, const QString& folder)
{
    static const QColor colours[] = {Qt::red,     Qt::darkGreen, Qt::blue,   Qt::darkYellow,
                                     Qt::magenta, Qt::darkCyan,  Qt::gray,   Qt::darkRed,
                                     Qt::green,   Qt::darkBlue,  Qt::yellow, Qt::darkMagenta};
    QStringList paths;
    // An empty folder argument means the test's own temporary folder.
    const QString base = folder.isEmpty() ? dir->path() : folder;
    for (int i = 0; i < count; ++i) {
        // Two-digit numbers keep name order equal to index order up to 99: picture00, picture01
        // and so on.
        const QString path = QStringLiteral("%1/picture%2.png").arg(base).arg(i, 2, 10, QLatin1Char('0'));
        // An existing file is reused, so pictures(4) after pictures(3) writes only picture03 yet
        // returns all four paths; later tests take the new one with mid(3) or at(3).
        if (!QFile::exists(path))
            writePicture(path, QSize(160 + 8 * i, 120), colours[i % 12]);
        paths << path;
    }
    return paths;
}

QAction* TestMainWindow::action(const char* name) const
{
    return window->findChild<QAction*>(QLatin1String(name));
}

void TestMainWindow::publishFromDialog()
{
    action("actPublish")->trigger();
    PropDlg* dlg = window->propertiesDialog();
    QVERIFY(dlg && dlg->isVisible());
    QCOMPARE(dlg->windowTitle(), QStringLiteral("Publish gallery"));
    QCOMPARE(dlg->findChild<QStackedWidget*>(QStringLiteral("pages"))->currentIndex(), int(PropDlg::Publish));
    auto* publish = dlg->findChild<QPushButton*>(QStringLiteral("btnPublish"));
    QVERIFY(publish->isVisible() && publish->isEnabled());
    // The checks after each call read results right after the click, so the run is expected to be
    // over, and the dialog closed, when the click returns.
    QTest::mouseClick(publish, Qt::LeftButton);
    QVERIFY(!dlg->isVisible());
}

void TestMainWindow::select(const QList<int>& rows)
{
    ImageView* view = window->imageView();
    // Clearing first makes the given rows the whole selection; with an empty list nothing stays
    // selected.
    view->clearSelection();
    for (int i = 0; i < rows.size(); ++i) {
        const QRect rect = view->visualRect(window->gallery()->images()->index(rows.at(i), 0));
        // The first click replaces the selection and later ones add to it with Ctrl, as a user
        // picks several cards.
        QTest::mouseClick(view->viewport(), Qt::LeftButton, i == 0 ? Qt::NoModifier : Qt::ControlModifier,
                          rect.center());
    }
}

void TestMainWindow::dropUrls(const QList<QUrl>& urls)
{
    QMimeData mime;
    mime.setUrls(urls);
    QWidget* target = window->imageView()->viewport();
    const QPoint pos = target->rect().center();
    // Files from outside pass over the image list on their way to the window.
    QDragEnterEvent enter(pos, Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(target, &enter);
    // A drag that is not accepted on entry would never be dropped in a real session, so acceptance
    // is checked before the move and drop are sent.
    QVERIFY(enter.isAccepted());
    QDragMoveEvent move(pos, Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(target, &move);
    QDropEvent drop(pos, Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(target, &drop);
}

QStringList TestMainWindow::titles() const
{
    QStringList list;
    // Titles in model order, the usual way the tests read both content and order of the gallery.
    for (const auto& item : window->gallery()->images()->allItems())
        list << item->title();
    return list;
}

QString TestMainWindow::writeProject(const QString& name, const QStringList& images)
{
    // The project is built with a separate Gallery, so the window under test plays no part in
    // writing it.
    Gallery gallery;
    gallery.reset();
    for (const QString& path : images) {
        QSharedPointer<ImageItem> item(new LocalImage(path));
        // The title is the file name without its last suffix, as completeBaseName gives it:
        // a.b.jpg becomes a.b.
        item->setTitle(QFileInfo(path).completeBaseName());
        gallery.images()->insert(item);
    }
    const QString path = dir->filePath(name);
    // An empty result marks a failed save.
    return gallery.save(path) ? path : QString();
}

void TestMainWindow::waitForThumbnails()
{
    QTRY_VERIFY_WITH_TIMEOUT(
        [this] {
            for (const auto& item : window->gallery()->images()->allItems()) {
                if (item->thumb().isNull())
                    return false;
            }
            return true;
        }(),
        30000);
    // One more pass of the event loop lets the views catch up with the last thumbnail.
    QApplication::processEvents();
}

// ---- start-up and settings

void TestMainWindow::firstStart()
{
    window = makeWindow();
    // 765 by 515 is the size without stored settings; it is written back on exit and checked at
    // the end.
    QCOMPARE(window->size(), QSize(765, 515));
    QVERIFY(!window->isMaximized());
    QVERIFY(window->recentFiles().isEmpty());
    // The start folders for pictures and projects are the platform's standard picture and document
    // locations.
    QCOMPARE(window->lastImagesPath(), QStandardPaths::writableLocation(QStandardPaths::PicturesLocation));
    QCOMPARE(window->lastProjectPath(), QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation));
    QCOMPARE(window->language(), QStringLiteral("english.ts"));
    QCOMPARE(window->windowTitle(), QStringLiteral("tesra 1.8 - New gallery[*]"));
    // The recent-files submenu stays hidden while the list is empty.
    QVERIFY(!window->findChild<QMenu*>(QStringLiteral("menuRecent"))->menuAction()->isVisible());
    QVERIFY(!action("actPublish")->isEnabled());
    QVERIFY(!action("actDeleteImages")->isEnabled());
    QCOMPARE(window->findChild<QLabel*>(QStringLiteral("statusCount"))->text(), QStringLiteral("0 items"));
    QVERIFY(!window->findChild<QGroupBox*>(QStringLiteral("itemInfoPanel"))->isVisible());
    QDir().mkpath(QStringLiteral(TESRA_ARTIFACTS));
    QVERIFY(window->grab().save(QStringLiteral(TESRA_ARTIFACTS "/emptywindow.png")));

    // The actions' texts, shortcuts and tool-tips as the menus show them.
    QCOMPARE(action("actNewGallery")->shortcut(), QKeySequence(QStringLiteral("Ctrl+N")));
    QCOMPARE(action("actHelp")->shortcut(), QKeySequence(Qt::Key_F1));
    QCOMPARE(action("actPublish")->toolTip(), QStringLiteral("Publish Gallery"));
    QCOMPARE(action("actMoveUp")->toolTip(), QStringLiteral("Move up selected images"));
    QVERIFY(!action("actNewGallery")->icon().isNull());

    action("actHelp")->trigger();
    // Help opens a file from the resources folder, caught by the handler registered in
    // initTestCase.
    QCOMPARE(opened.urls, QList<QUrl>{QUrl::fromLocalFile(getResourcesPath() + QStringLiteral("/help.url"))});

    QString about;
    // The about box is modal, so trigger() blocks until it closes; the zero-delay timer fires
    // inside the box's own event loop, reads its text and accepts it.
    QTimer::singleShot(0, this, [&about] {
        if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
            about = box->text();
            box->accept();
        }
    });
    action("actAbout")->trigger();
    // The about text must name the program and the libraries with their licences.
    for (const char* part : {"tesra 1.8", "3-D", "Qt", "GNU Lesser General Public License version 3",
                             "Crypto++", "Boost Software License 1.0"})
        QVERIFY2(about.contains(QLatin1String(part)), part);

    // Destroying the window writes its geometry and language to the settings read below.
    window.reset();
    QSettings settings;
    QCOMPARE(settings.value(QStringLiteral("MainWindow.Width")).toInt(), 765);
    QCOMPARE(settings.value(QStringLiteral("MainWindow.Height")).toInt(), 515);
    // Maximised is stored as 0 or 1.
    QCOMPARE(settings.value(QStringLiteral("MainWindow.Maximized")).toInt(), 0);
    QVERIFY(settings.contains(QStringLiteral("MainWindow.Splitter")));
    QCOMPARE(settings.value(QStringLiteral("Language")).toString(), QStringLiteral("english.ts"));
}

void TestMainWindow::maximisedWindow()
{
    window = makeWindow();
    // The normal size is set before maximising so that the settings keep it rather than the
    // maximised geometry.
    window->resize(700, 480);
    QApplication::processEvents();
    window->showMaximized();
    QTRY_VERIFY(window->isMaximized());
    window.reset();

    {
        QSettings settings;
        // Even while maximised, width and height hold the normal size of 700 by 480.
        QCOMPARE(settings.value(QStringLiteral("MainWindow.Width")).toInt(), 700);
        QCOMPARE(settings.value(QStringLiteral("MainWindow.Height")).toInt(), 480);
        QCOMPARE(settings.value(QStringLiteral("MainWindow.Maximized")).toInt(), 1);
    }

    window = makeWindow();
    QVERIFY(window->windowState() & Qt::WindowMaximized);
    window->showNormal();
    // Leaving the maximised state returns to the stored normal size; QTRY waits for the resize to
    // arrive.
    QTRY_COMPARE(window->size(), QSize(700, 480));
}

void TestMainWindow::recentFilesFromSettings()
{
    {
        QSettings settings;
        settings.beginGroup(QStringLiteral("RecentFiles"));
        // Keys 0, 2, 3 and 5 are set, leaving gaps at 1 and 4.
        settings.setValue(QStringLiteral("0"), QStringLiteral("/projects/zero.qvg"));
        settings.setValue(QStringLiteral("2"), QStringLiteral("/projects/two.qvg"));
        settings.setValue(QStringLiteral("3"), QStringLiteral("/projects/three.qvg"));
        settings.setValue(QStringLiteral("5"), QStringLiteral("/projects/beyond.qvg"));
    }
    window = makeWindow();
    // The gap is closed up and key 5, past the five entries the list keeps, is left out.
    QCOMPARE(window->recentFiles(),
             QStringList({QStringLiteral("/projects/zero.qvg"), QStringLiteral("/projects/two.qvg"),
                          QStringLiteral("/projects/three.qvg")}));
    QMenu* recent = window->findChild<QMenu*>(QStringLiteral("menuRecent"));
    QVERIFY(recent->menuAction()->isVisible());
    QStringList shown;
    for (QAction* a : recent->actions()) {
        if (a->isVisible())
            shown << a->text();
    }
    // Entries are numbered by position, not by key: two.qvg sits under key 2 but shows as &2, the
    // ampersand giving its mnemonic.
    QCOMPARE(shown, QStringList({QStringLiteral("&1 zero.qvg"), QStringLiteral("&2 two.qvg"),
                                 QStringLiteral("&3 three.qvg")}));
}

void TestMainWindow::commandLine_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("loaded");
    QTest::newRow("project") << "trip.qvg" << true;
    // The command line compares the suffix exactly.
    QTest::newRow("upper-case suffix") << "trip.QVG" << false;
    QTest::newRow("missing file") << "" << false;
}

void TestMainWindow::commandLine()
{
    QFETCH(QString, name);
    QFETCH(bool, loaded);
    // The missing row points at a file that is never written.
    const QString path =
        name.isEmpty() ? dir->filePath(QStringLiteral("none.qvg")) : writeProject(name, pictures(2));
    window = makeWindow({QStringLiteral("tesra"), path});
    QCOMPARE(window->gallery()->images()->rowCount(), loaded ? 2 : 0);
    // A project that was not loaded leaves no current file.
    QCOMPARE(window->currentFile(), loaded ? path : QString());
}

void TestMainWindow::fileOpenEvent()
{
    window = makeWindow();
    const QString path = writeProject(QStringLiteral("Gallery.QVG"), pictures(3));
    // The window is installed as the application's event filter so it receives the QFileOpenEvent
    // sent to qApp, the way the platform delivers it.
    qApp->installEventFilter(window.get());
    QFileOpenEvent event(path);
    // A true return means the event was taken.
    QVERIFY(QCoreApplication::sendEvent(qApp, &event));
    QCOMPARE(window->gallery()->images()->rowCount(), 3);
    QCOMPARE(window->currentFile(), path);
    // The upper-case suffix is accepted here, unlike on the command line, and the title uses the
    // file name without its suffix.
    QCOMPARE(window->windowTitle(), QStringLiteral("tesra 1.8 - Gallery[*]"));

    // A picture in an open event loads no project and leaves the current file as it was.
    QFileOpenEvent other(pictures(1).first());
    QCoreApplication::sendEvent(qApp, &other);
    QCOMPARE(window->currentFile(), path);
}

// ---- adding pictures

void TestMainWindow::sameFileTwice()
{
    window = makeWindow();
    const QStringList files = pictures(1);
    const QString dotted = dir->filePath(QStringLiteral("a.b.jpg"));
    writePicture(dotted);
    // The dialog answers with the same file twice and a name with two dots; the duplicate goes in
    // only once.
    FileDialog::setNextFileNames({files.first(), files.first(), dotted});
    action("actAddImages")->trigger();
    QCOMPARE(FileDialog::lastCall().caption, QStringLiteral("Select one or more images to open"));
    QVERIFY(FileDialog::lastCall().filter.startsWith(QLatin1String("Images (")));
    QVERIFY(FileDialog::lastCall().filter.contains(QLatin1String("*.jpg")));
    // a.b.jpg gets the title a.b, its name without the last suffix.
    QCOMPARE(titles(), QStringList({QStringLiteral("picture00"), QStringLiteral("a.b")}));
    // The folder of the chosen files becomes the start folder of the next dialog.
    QCOMPARE(window->lastImagesPath(), dir->path());

    // Adding a picture already in the gallery changes nothing: there are still two rows.
    FileDialog::setNextFileNames({files.first()});
    action("actAddImages")->trigger();
    QCOMPARE(window->gallery()->images()->rowCount(), 2);
    QCOMPARE(window->findChild<QLabel*>(QStringLiteral("statusCount"))->text(), QStringLiteral("2 items"));
    QVERIFY(action("actPublish")->isEnabled());
    QVERIFY(window->gallery()->hasChanges());
}

void TestMainWindow::addFolder()
{
    window = makeWindow();
    const QString folder = dir->filePath(QStringLiteral("holiday"));
    pictures(3, folder);
    FileDialog::setNextFileNames({folder});
    action("actAddImagesFolder")->trigger();
    QCOMPARE(FileDialog::lastCall().caption, QStringLiteral("Select folder with images"));
    QCOMPARE(window->gallery()->images()->rowCount(), 3);
    QCOMPARE(window->lastImagesPath(), folder);

    // A cancelled dialog adds nothing and keeps the folder.
    FileDialog::setNextFileNames({});
    action("actAddImagesFolder")->trigger();
    QCOMPARE(window->gallery()->images()->rowCount(), 3);
}

void TestMainWindow::dropFolder()
{
    window = makeWindow();
    const QString folder = dir->filePath(QStringLiteral("drop"));
    writePicture(folder + QStringLiteral("/b.jpg"));
    writePicture(folder + QStringLiteral("/A.PNG"));
    // Inside a dropped folder, hidden files, subfolders and files that are not pictures are
    // skipped.
    writePicture(folder + QStringLiteral("/.hidden.jpg"));
    writePicture(folder + QStringLiteral("/sub/c.jpg"));
    QFile notes(folder + QStringLiteral("/notes.txt"));
    QVERIFY(notes.open(QIODevice::WriteOnly));
    notes.write("not a picture");
    notes.close();
    const QString loose = writePicture(dir->filePath(QStringLiteral("loose.jpg")));

    dropUrls({QUrl::fromLocalFile(folder), QUrl(QStringLiteral("https://example.org/x.jpg")),
              QUrl::fromLocalFile(notes.fileName()), QUrl::fromLocalFile(loose)});
    // Only A, b and loose come through: the hidden file, the subfolder, both text files and the
    // remote address are skipped, and the loose picture follows the folder's, as in the drop.
    QCOMPARE(titles(), QStringList({QStringLiteral("A"), QStringLiteral("b"), QStringLiteral("loose")}));
}

void TestMainWindow::dropProjectWithPictures_data()
{
    QTest::addColumn<int>("answer");
    QTest::addColumn<bool>("loaded");
    QTest::newRow("discard") << int(QMessageBox::Discard) << true;
    QTest::newRow("cancel") << int(QMessageBox::Cancel) << false;
}

void TestMainWindow::dropProjectWithPictures()
{
    QFETCH(int, answer);
    QFETCH(bool, loaded);
    window = makeWindow();
    const QStringList files = pictures(4);
    const QString project = writeProject(QStringLiteral("trip.qvg"), {files.at(0), files.at(1)});
    // One picture added directly makes the new gallery unsaved, which is what raises the save
    // question.
    window->addImages({files.at(3)});

    MessageBox::setNextAnswer(static_cast<QMessageBox::StandardButton>(answer));
    // A project dropped among pictures replaces the gallery, and the loose pictures of the same
    // drop are not added in either branch.
    dropUrls(
        {QUrl::fromLocalFile(files.at(2)), QUrl::fromLocalFile(project), QUrl::fromLocalFile(files.at(0))});
    // The unsaved gallery is called New gallery in the question.
    QCOMPARE(MessageBox::answeredTexts(),
             QStringList({QStringLiteral("Save changes to New gallery before closing?")}));
    if (loaded) {
        QCOMPARE(titles(), QStringList({QStringLiteral("picture00"), QStringLiteral("picture01")}));
        QCOMPARE(window->currentFile(), project);
        // A freshly loaded project has nothing to save.
        QVERIFY(!window->gallery()->hasChanges());
    } else {
        // Cancel keeps the gallery as it was, with none of the dropped files.
        QCOMPARE(titles(), QStringList({QStringLiteral("picture03")}));
        QVERIFY(window->currentFile().isEmpty());
    }
}

// ---- projects

void TestMainWindow::saveQuestion_data()
{
    QTest::addColumn<QString>("how");
    QTest::addColumn<int>("answer");
    // saveAs is empty when no file dialog is expected, and holds one empty string when the dialog
    // is abandoned.
    QTest::addColumn<QStringList>("saveAs");
    // goesOn means the window closed or a new gallery replaced the old one.
    QTest::addColumn<bool>("goesOn");
    QTest::addColumn<bool>("saved");

    for (const char* how : {"close", "new"}) {
        QTest::addRow("%s cancel", how)
            << QString::fromLatin1(how) << int(QMessageBox::Cancel) << QStringList() << false << false;
        QTest::addRow("%s discard", how)
            << QString::fromLatin1(how) << int(QMessageBox::Discard) << QStringList() << true << false;
        QTest::addRow("%s save", how) << QString::fromLatin1(how) << int(QMessageBox::Save)
                                      << QStringList{QStringLiteral("kept")} << true << true;
        // Abandoning the save dialog must not let the unsaved project go.
        QTest::addRow("%s save, save abandoned", how)
            << QString::fromLatin1(how) << int(QMessageBox::Save) << QStringList{QString()} << false << false;
    }
}

void TestMainWindow::saveQuestion()
{
    QFETCH(QString, how);
    QFETCH(int, answer);
    QFETCH(QStringList, saveAs);
    QFETCH(bool, goesOn);
    QFETCH(bool, saved);

    window = makeWindow();
    window->addImages(pictures(2));
    MessageBox::setNextAnswer(static_cast<QMessageBox::StandardButton>(answer));
    const QString target = dir->filePath(QStringLiteral("kept.qvg"));
    // An abandoned dialog is answered with an empty name; a chosen one becomes a path in the test
    // folder.
    if (!saveAs.isEmpty())
        FileDialog::setNextFileNames({saveAs.first().isEmpty() ? QString() : dir->filePath(saveAs.first())});

    if (how == QLatin1String("close")) {
        // close() returns false when the close was refused, and the window then stays visible.
        QCOMPARE(window->close(), goesOn);
        QCOMPARE(window->isVisible(), !goesOn);
    } else {
        action("actNewGallery")->trigger();
        QCOMPARE(window->gallery()->images()->rowCount(), goesOn ? 0 : 2);
    }
    // Exactly one question is asked, whatever the answer.
    QCOMPARE(MessageBox::answeredTexts().size(), 1);
    QCOMPARE(QFile::exists(target), saved);
    // When nothing went on, the unsaved changes are still there.
    if (!goesOn)
        QVERIFY(window->gallery()->hasChanges());
    if (saved) {
        Gallery reread;
        // The file is read back with a separate Gallery to show both pictures reached the disk.
        QVERIFY(reread.load(target));
        QCOMPARE(reread.images()->rowCount(), 2);
    }
}

void TestMainWindow::saveAsNaming_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("nameBefore");
    QTest::addColumn<QString>("nameAfter");
    QTest::newRow("plain") << "trip"
                           << "trip.qvg"
                           << ""
                           << "trip";
    // A suffix in any case is kept as typed and not doubled.
    QTest::newRow("upper-case suffix kept") << "trip.QVG"
                                            << "trip.QVG"
                                            << ""
                                            << "trip";
    // my.trip gets .qvg added; the gallery name is cut at the first dot to my, while the window
    // title uses the name without the last suffix, my.trip.
    QTest::newRow("dotted") << "my.trip"
                            << "my.trip.qvg"
                            << ""
                            << "my";
    // A gallery that already has a name keeps it.
    QTest::newRow("named gallery") << "trip"
                                   << "trip.qvg"
                                   << "Summer"
                                   << "Summer";
}

void TestMainWindow::saveAsNaming()
{
    QFETCH(QString, typed);
    QFETCH(QString, file);
    QFETCH(QString, nameBefore);
    QFETCH(QString, nameAfter);
    window = makeWindow();
    window->addImages(pictures(1));
    if (!nameBefore.isEmpty())
        window->gallery()->settings()->setProperty(QStringLiteral("GalleryName"), nameBefore);

    FileDialog::setNextFileNames({dir->filePath(typed)});
    action("actSaveAsGallery")->trigger();
    QCOMPARE(FileDialog::lastCall().caption, QStringLiteral("Save Gallery as..."));
    // The first Save as starts in the platform's documents folder.
    QCOMPARE(FileDialog::lastCall().dir, QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation));
    QCOMPARE(FileDialog::lastCall().filter, QStringLiteral("Image gallery (*.qvg)"));

    const QString path = dir->filePath(file);
    QVERIFY(QFile::exists(path));
    // Exactly one file with trip in its name exists, so the suffix was not added twice.
    QCOMPARE(QDir(dir->path()).entryList(QDir::Files).filter(QStringLiteral("trip")).size(), 1);
    QCOMPARE(window->currentFile(), path);
    QCOMPARE(window->gallery()->settings()->value(QStringLiteral("GalleryName")).toString(), nameAfter);
    QCOMPARE(window->windowTitle(),
             QStringLiteral("tesra 1.8 - %1[*]").arg(QFileInfo(path).completeBaseName()));
    QCOMPARE(window->lastProjectPath(), dir->path());
    // The saved file goes to the front of the recent list, and saving clears the changed flag.
    QCOMPARE(window->recentFiles().value(0), path);
    QVERIFY(!window->gallery()->hasChanges());

    // The next "Save as" starts at the current file.
    FileDialog::setNextFileNames({QString()});
    action("actSaveAsGallery")->trigger();
    QCOMPARE(FileDialog::lastCall().dir, path);
}

void TestMainWindow::failedSave()
{
    window = makeWindow();
    window->addImages(pictures(1));
    // The folder missing is never created, so writing into it fails.
    const QString path = dir->filePath(QStringLiteral("missing/trip.qvg"));
    FileDialog::setNextFileNames({path});
    MessageBox::setNextAnswer(QMessageBox::Ok);
    action("actSaveAsGallery")->trigger();

    QCOMPARE(MessageBox::answeredTexts().size(), 1);
    const QString text = MessageBox::answeredTexts().first();
    QVERIFY2(text.contains(QDir::toNativeSeparators(path)), qPrintable(text));
    // Text after the first line break must hold a reason longer than three characters.
    QVERIFY2(text.section(QLatin1Char('\n'), 1).size() > 3, qPrintable(text)); // the reason
    QVERIFY(!QFile::exists(path));
    // A failed save changes nothing: the gallery stays unsaved, unnamed and out of the recent
    // list.
    QVERIFY(window->gallery()->hasChanges());
    QVERIFY(window->recentFiles().isEmpty());
    QVERIFY(window->currentFile().isEmpty());
    QCOMPARE(window->windowTitle(), QStringLiteral("tesra 1.8 - New gallery[*]"));
}

void TestMainWindow::unreadableProjects()
{
    window = makeWindow();
    const QStringList files = pictures(3);
    const QString good = writeProject(QStringLiteral("good.qvg"), files);
    QFile file(good);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray xml = file.readAll();
    file.close();

    // Cut off in the middle of the third picture: the first two stay, and the user is told.
    const QString cut = dir->filePath(QStringLiteral("cut.qvg"));
    QFile broken(cut);
    QVERIFY(broken.open(QIODevice::WriteOnly));
    // lastIndexOf finds the third picture's opening tag; 12 more characters keep the 7 of that tag
    // and 5 of what follows, so the third entry is cut short.
    broken.write(xml.left(xml.lastIndexOf("<Image>") + 12));
    broken.close();
    MessageBox::setNextAnswer(QMessageBox::Ok);
    // Loading keeps what was read before the break and reports the file by its native path.
    window->loadGallery(cut);
    QCOMPARE(MessageBox::answeredTexts().size(), 1);
    QVERIFY(MessageBox::answeredTexts().first().contains(QDir::toNativeSeparators(cut)));
    QCOMPARE(titles(), QStringList({QStringLiteral("picture00"), QStringLiteral("picture01")}));
    // The cut file still becomes the current file.
    QCOMPARE(window->currentFile(), cut);

    // A recent file that has gone away: told, and a new gallery.
    QVERIFY(QFile::remove(good));
    MessageBox::setNextAnswer(QMessageBox::Ok);
    // Loading a file that no longer exists reports it and leaves an empty new gallery.
    window->loadGallery(good);
    QCOMPARE(MessageBox::answeredTexts().size(), 2);
    QVERIFY(MessageBox::answeredTexts().last().contains(QDir::toNativeSeparators(good)));
    QCOMPARE(window->gallery()->images()->rowCount(), 0);
    QVERIFY(window->currentFile().isEmpty());
}

void TestMainWindow::recentFiles()
{
    window = makeWindow();
    window->addImages(pictures(1));
    // Six saves under new names fill the list, newest first.
    for (int i = 1; i <= 6; ++i) {
        FileDialog::setNextFileNames({dir->filePath(QStringLiteral("p%1.qvg").arg(i))});
        action("actSaveAsGallery")->trigger();
    }
    QStringList expected;
    // Only five are kept: p6 down to p2, with p1 dropped.
    for (int i = 6; i >= 2; --i)
        expected << dir->filePath(QStringLiteral("p%1.qvg").arg(i));
    QCOMPARE(window->recentFiles(), expected);

    // Opening an entry already in the list moves it to the front.
    QAction* third = window->findChild<QAction*>(QStringLiteral("actRecentFile2"));
    // actRecentFile2 is the third entry, numbered &3 by its position.
    QCOMPARE(third->text(), QStringLiteral("&3 p4.qvg"));
    third->trigger();
    QCOMPARE(window->currentFile(), dir->filePath(QStringLiteral("p4.qvg")));
    QCOMPARE(window->recentFiles().first(), dir->filePath(QStringLiteral("p4.qvg")));
    // Moving p4 to the front keeps five entries: p4, p6, p5, p3, p2.
    QCOMPARE(window->recentFiles().size(), 5);
    QCOMPARE(window->findChild<QAction*>(QStringLiteral("actRecentFile0"))->text(),
             QStringLiteral("&1 p4.qvg"));

    // Open... goes through the project dialog and enters the file as well.
    FileDialog::setNextFileNames({dir->filePath(QStringLiteral("p2.qvg"))});
    action("actLoadGallery")->trigger();
    QCOMPARE(FileDialog::lastCall().caption, QStringLiteral("Open Gallery"));
    // Opening p2 puts it in front, giving p2, p4, p6, p5, p3, so the settings below hold p2 under
    // key 0 and p3 under key 4.
    QCOMPARE(window->recentFiles().first(), dir->filePath(QStringLiteral("p2.qvg")));

    window.reset();
    QSettings settings;
    QCOMPARE(settings.value(QStringLiteral("RecentFiles/0")).toString(),
             dir->filePath(QStringLiteral("p2.qvg")));
    QCOMPARE(settings.value(QStringLiteral("RecentFiles/4")).toString(),
             dir->filePath(QStringLiteral("p3.qvg")));
}

// ---- editing the list

void TestMainWindow::recentFilesAreAbsolute()
{
    // The project is written before the working folder changes, so its path is already absolute.
    const QString project = writeProject(QStringLiteral("trip.qvg"), pictures(1));
    const QString previous = QDir::currentPath();
    QVERIFY(QDir::setCurrent(dir->path()));
    // The command line names the project relative to the working folder, which is set back right
    // after the window is made.
    window = makeWindow({QStringLiteral("tesra"), QStringLiteral("trip.qvg")});
    QVERIFY(QDir::setCurrent(previous));
    QCOMPARE(window->gallery()->images()->rowCount(), 1);
    // The recent list holds the absolute path, not the relative name given.
    QCOMPARE(window->recentFiles(), QStringList{project});
    window.reset();
    // Opened again from elsewhere, the recent entry still finds the project.
    window = makeWindow();
    QCOMPARE(window->recentFiles(), QStringList{project});
    action("actRecentFile0")->trigger();
    QCOMPARE(window->gallery()->images()->rowCount(), 1);
}

void TestMainWindow::moveEnabling_data()
{
    QTest::addColumn<QList<int>>("rows");
    QTest::addColumn<bool>("up");
    QTest::addColumn<bool>("down");
    QTest::addColumn<QString>("afterUp");
    // The selected rows move together, so a selected first row blocks Up and a selected last row
    // blocks Down.
    QTest::newRow("first and last") << QList<int>{0, 3} << false << false << "";
    // Moving row 3 up swaps it with row 2.
    QTest::newRow("last only") << QList<int>{3} << true << false << "picture00 picture01 picture03 picture02";
    QTest::newRow("first only") << QList<int>{0} << false << true << "";
    // Rows 1 and 2 move up together past row 0, which ends up third.
    QTest::newRow("middle pair") << QList<int>{1, 2} << true << true
                                 << "picture01 picture02 picture00 picture03";
    // An empty afterUp marks rows where Up is disabled and no move is made.
    QTest::newRow("nothing") << QList<int>{} << false << false << "";
}

void TestMainWindow::moveEnabling()
{
    QFETCH(QList<int>, rows);
    QFETCH(bool, up);
    QFETCH(bool, down);
    QFETCH(QString, afterUp);
    window = makeWindow();
    window->addImages(pictures(4));
    // The added rows need a pass of the event loop before their cards have positions to click.
    QApplication::processEvents();
    select(rows);
    QCOMPARE(action("actMoveUp")->isEnabled(), up);
    QCOMPARE(action("actMoveDown")->isEnabled(), down);
    QCOMPARE(action("actDeleteImages")->isEnabled(), !rows.isEmpty());
    if (!up)
        return;
    // The flag is cleared so that hasChanges below reflects the move alone.
    window->gallery()->setChanged(false);
    action("actMoveUp")->trigger();
    QCOMPARE(titles().join(QLatin1Char(' ')), afterUp);
    QVERIFY(window->gallery()->hasChanges());
    // The selection moved with the items.
    QCOMPARE(window->imageView()->selectionModel()->selectedIndexes().size(), rows.size());
}

void TestMainWindow::deleteRuns()
{
    window = makeWindow();
    window->addImages(pictures(5));
    QApplication::processEvents();
    // Rows 0, 1 and 3 form two runs, 0 to 1 and 3, removed in one action, leaving picture02 and
    // picture04.
    select({0, 1, 3});
    window->gallery()->setChanged(false);
    action("actDeleteImages")->trigger();
    QCOMPARE(titles(), QStringList({QStringLiteral("picture02"), QStringLiteral("picture04")}));
    QVERIFY(window->gallery()->hasChanges());
    // With the selection gone, Delete is disabled again.
    QVERIFY(!action("actDeleteImages")->isEnabled());
    QCOMPARE(window->findChild<QLabel*>(QStringLiteral("statusCount"))->text(), QStringLiteral("2 items"));
}

void TestMainWindow::rotateAndSort()
{
    window = makeWindow();
    const QStringList files = pictures(3);
    // The pictures go in out of order, 01, 00, 02, so sorting has something to do.
    window->addImages({files.at(1), files.at(0), files.at(2)});
    waitForThumbnails();
    select({0});
    // A quarter turn must swap the thumbnail's width and height, measured here once the thumbnails
    // are ready.
    const QSize upright = window->gallery()->images()->item(0)->thumb().size();
    window->gallery()->setChanged(false);
    action("actRotateCW")->trigger();
    QCOMPARE(window->gallery()->images()->item(0)->rotate().degrees(), 90);
    QCOMPARE(window->gallery()->images()->item(0)->thumb().size(), upright.transposed());
    QVERIFY(window->gallery()->hasChanges());
    action("actRotateCCW")->trigger();
    action("actRotateCCW")->trigger();
    // A right turn and two left turns add up to -90, kept as 270.
    QCOMPARE(window->gallery()->images()->item(0)->rotate().degrees(), 270);

    action("actSortByCaption")->trigger();
    QCOMPARE(titles(), QStringList({QStringLiteral("picture00"), QStringLiteral("picture01"),
                                    QStringLiteral("picture02")}));
    action("actSortDesc")->trigger();
    // Ascending and descending are exclusive choices.
    QVERIFY(!action("actSortAsc")->isChecked());
    // The direction chosen before applies to the next sort, so sorting by file name gives the
    // reverse order.
    action("actSortByFilename")->trigger();
    QCOMPARE(titles(), QStringList({QStringLiteral("picture02"), QStringLiteral("picture01"),
                                    QStringLiteral("picture00")}));
}

void TestMainWindow::statusTexts()
{
    window = makeWindow();
    const QStringList files = pictures(3);
    window->addImages(files);
    waitForThumbnails();
    auto* count = window->findChild<QLabel*>(QStringLiteral("statusCount"));
    auto* details = window->findChild<QLabel*>(QStringLiteral("statusDetails"));
    auto* panel = window->findChild<QGroupBox*>(QStringLiteral("itemInfoPanel"));
    QCOMPARE(count->text(), QStringLiteral("3 items"));

    select({1});
    QCOMPARE(count->text(), QStringLiteral("1 of 3 items selected"));
    const QFileInfo info(files.at(1));
    // The details read path, size and date, joined by a comma and a space.
    const QStringList parts = details->text().split(QStringLiteral(", "));
    QCOMPARE(parts.value(0), files.at(1));
    QCOMPARE(parts.value(1), MainWindow::fileSize(info.size()));
    // The date uses the system locale's short format.
    QCOMPARE(parts.value(2), QLocale::system().toString(info.lastModified(), QLocale::ShortFormat));
    QVERIFY(panel->isVisible());
    const QPixmap thumb = window->findChild<QLabel*>(QStringLiteral("lblThumb"))->pixmap();
    QVERIFY(!thumb.isNull());
    // The panel's thumbnail fits within 48 by 48.
    QVERIFY(thumb.width() <= 48 && thumb.height() <= 48);

    // A double click opens the picture with the desktop.
    const QRect card = window->imageView()->visualRect(window->gallery()->images()->index(1, 0));
    QTest::mouseDClick(window->imageView()->viewport(), Qt::LeftButton, Qt::NoModifier, card.center());
    QCOMPARE(opened.urls, QList<QUrl>{QUrl::fromLocalFile(files.at(1))});

    select({0, 2});
    QCOMPARE(count->text(), QStringLiteral("2 of 3 items selected"));
    // Several selected pictures show no details and hide the panel.
    QVERIFY(details->text().isEmpty());
    QVERIFY(!panel->isVisible());
}

void TestMainWindow::fileSize_data()
{
    QTest::addColumn<qint64>("bytes");
    QTest::addColumn<QString>("text");
    // Up to 1023 the size stays in bytes; from 1024 on, each unit is 1024 of the one before, shown
    // with two decimals.
    QTest::newRow("bytes") << qint64(1023) << "1023 bytes";
    // Negative sizes stay in bytes.
    QTest::newRow("negative") << qint64(-5) << "-5 bytes";
    // 1536 / 1024 = 1.5.
    QTest::newRow("KB") << qint64(1536) << "1.50 KB";
    QTest::newRow("MB") << qint64(1048576) << "1.00 MB";
    // 1024 * 1024 * 1024 * 3 / 2 = 1610612736 bytes; the qint64 cast keeps the product, 3221225472
    // before halving, from overflowing int.
    QTest::newRow("GB") << qint64(1024) * 1024 * 1024 * 3 / 2 << "1.50 GB";
}

void TestMainWindow::fileSize()
{
    QFETCH(qint64, bytes);
    QFETCH(QString, text);
    QCOMPARE(MainWindow::fileSize(bytes), text);
}

void TestMainWindow::editFields()
{
    window = makeWindow();
    window->addImages(pictures(2));
    QApplication::processEvents();
    window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(window.get()));
    select({0});
    auto* title = window->findChild<QPlainTextEditEx*>(QStringLiteral("pteTitle"));
    auto* link = window->findChild<QLineEdit*>(QStringLiteral("edLink"));
    auto* effects = window->findChild<QComboBox*>(QStringLiteral("cbEffects"));
    auto* segments = window->findChild<QSpinBox*>(QStringLiteral("seSegments"));
    auto* target = window->findChild<QComboBox*>(QStringLiteral("cbTarget"));
    // A new picture's headline is its file name without suffix, and the fields show defaults:
    // effect down from the gallery, 5 segments, no target chosen (index -1) and no link hint.
    QCOMPARE(title->toPlainText(), QStringLiteral("picture00"));
    QCOMPARE(effects->currentText(), QStringLiteral("Down (default)"));
    QCOMPARE(segments->value(), 5);
    QCOMPARE(target->currentIndex(), -1);
    QCOMPARE(link->placeholderText(), QString());

    title->setFocus();
    // Ctrl+A selects the headline so that the typed text replaces it.
    QTest::keyClick(title, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(title, QStringLiteral("Harbour"));
    link->setFocus(); // leaving the field commits it
    QCOMPARE(window->gallery()->images()->item(0)->title(), QStringLiteral("Harbour"));

    // Quotes, commas and white space cannot be typed into the link.
    QTest::keyClicks(link, QStringLiteral("http://x.org/a b'c,\"d"));
    QCOMPARE(link->text(), QStringLiteral("http://x.org/abcd"));
    segments->setFocus();
    // The link reaches the item only when the field loses focus.
    QCOMPARE(window->gallery()->images()->item(0)->targetLink(), QStringLiteral("http://x.org/abcd"));

    effects->setFocus();
    QTest::keyClick(effects, Qt::Key_Down);
    // One step down from Down (default) is Left, stored in lower case as left.
    QCOMPARE(effects->currentText(), QStringLiteral("Left"));
    QCOMPARE(window->gallery()->images()->item(0)->effect(), QStringLiteral("left"));

    segments->setFocus();
    // selectAll lets 12 replace the value instead of being added to it.
    segments->selectAll();
    QTest::keyClicks(segments, QStringLiteral("12"));
    title->setFocus();
    // Moving the focus away commits the spin box too.
    QCOMPARE(window->gallery()->images()->item(0)->segments(), 12);

    // The other item shows its own values, and the edited one keeps them.
    select({1});
    QCOMPARE(title->toPlainText(), QStringLiteral("picture01"));
    QCOMPARE(effects->currentText(), QStringLiteral("Down (default)"));
    // The other item shows 5 but stores 0: an item without its own number of segments shows the
    // default in the field.
    QCOMPARE(segments->value(), 5);
    QCOMPARE(window->gallery()->images()->item(1)->segments(), 0);
    QCOMPARE(window->gallery()->images()->item(0)->title(), QStringLiteral("Harbour"));
    // The view's model shows the new headline as the item's display text.
    QCOMPARE(window->imageView()->model()->index(0, 0).data().toString(), QStringLiteral("Harbour"));
}

void TestMainWindow::passingThroughFieldsChangesNothing()
{
    window = makeWindow();
    window->addImages(pictures(1));
    QApplication::processEvents();
    window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(window.get()));
    select({0});
    window->gallery()->setChanged(false);
    // Focus passes through every field in turn without typing; none may write a value on leaving.
    for (const char* name : {"pteTitle", "pteDescription", "edLink", "cbTarget", "cbEffects", "seSegments"})
        window->findChild<QWidget*>(QLatin1String(name))->setFocus();
    window->imageView()->setFocus();
    QVERIFY(!window->gallery()->hasChanges());
    const auto item = window->gallery()->images()->item(0);
    // Defaults shown in the fields must not be copied into the item: effect and target stay empty
    // and segments stay 0.
    QVERIFY(item->effect().isEmpty());
    QCOMPARE(item->segments(), 0);
    QVERIFY(item->target().isEmpty());
}

// ---- thumbnails

// ---- undo

QString TestMainWindow::galleryState() const
{
    QStringList lines;
    // One line per item with every field undo must restore, joined by a bar, so a single string
    // comparison covers both order and content.
    for (const auto& item : window->gallery()->images()->allItems())
        lines << QStringList{item->url(),
                             item->title(),
                             item->description(),
                             item->targetLink(),
                             item->target(),
                             item->effect(),
                             QString::number(item->segments()),
                             QString::number(item->rotate().degrees())}
                     .join(QLatin1Char('|'));
    // Two more lines hold one property from each settings set.
    lines << window->gallery()->settings()->value(QStringLiteral("GalleryName")).toString()
          << window->gallery()->scriptSettings()->value(QStringLiteral("RDirection")).toString();
    return lines.join(QLatin1Char('\n'));
}

void TestMainWindow::changeGallery(const QString& kind)
{
    // Selecting all with Ctrl+A before typing makes the text replace the field's content.
    auto type = [this](const char* field, const QString& text) {
        auto* editor = window->findChild<QWidget*>(QLatin1String(field));
        editor->setFocus();
        QTest::keyClick(editor, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(editor, text);
        // Leaving the field commits it.
        window->imageView()->setFocus();
    };
    if (kind == QLatin1String("add")) {
        // pictures(4) writes only the fourth picture, which the project does not hold, and drops
        // it on the view.
        dropUrls({QUrl::fromLocalFile(pictures(4).at(3))});
    } else if (kind == QLatin1String("remove")) {
        select({0, 2});
        window->imageView()->setFocus();
        // The Delete key on the view removes the selected pictures 0 and 2.
        QTest::keyClick(window->imageView(), Qt::Key_Delete);
    } else if (kind == QLatin1String("move")) {
        select({0});
        action("actMoveDown")->trigger();
    } else if (kind == QLatin1String("sort")) {
        // Descending first, then by file name, reverses the three pictures.
        action("actSortDesc")->trigger();
        action("actSortByFilename")->trigger();
    } else if (kind == QLatin1String("rotate")) {
        select({1});
        action("actRotateCCW")->trigger();
    } else if (kind == QLatin1String("headline")) {
        select({1});
        type("pteTitle", QStringLiteral("Harbour"));
    } else if (kind == QLatin1String("description")) {
        select({1});
        type("pteDescription", QStringLiteral("At dawn"));
    } else if (kind == QLatin1String("link")) {
        select({1});
        type("edLink", QStringLiteral("http://example.org/"));
    } else if (kind == QLatin1String("target")) {
        select({1});
        auto* target = window->findChild<QComboBox*>(QStringLiteral("cbTarget"));
        target->setFocus();
        // A step down in the target list picks an entry, since none is chosen at first.
        QTest::keyClick(target, Qt::Key_Down);
    } else if (kind == QLatin1String("effect")) {
        select({1});
        auto* effects = window->findChild<QComboBox*>(QStringLiteral("cbEffects"));
        effects->setFocus();
        QTest::keyClick(effects, Qt::Key_Down);
    } else if (kind == QLatin1String("segments")) {
        select({1});
        type("seSegments", QStringLiteral("9"));
    } else if (kind == QLatin1String("properties")) {
        action("actProp")->trigger();
        PropDlg* dlg = window->propertiesDialog();
        // The properties change is two edits in the dialog, expected to form a single undo step
        // when it closes.
        dlg->findChild<QLineEdit*>(QStringLiteral("edGalleryName"))->setText(QStringLiteral("Trip"));
        auto* direction = dlg->findChild<QComboBox*>(QStringLiteral("cbRotateDirection"));
        direction->setCurrentIndex(direction->findData(QStringLiteral("left")));
        // A true return means the dialog allowed the close.
        QVERIFY(dlg->close());
    } else {
        // An unknown kind fails the test rather than silently making no change.
        QFAIL(qPrintable(QStringLiteral("unknown change ") + kind));
    }
}

void TestMainWindow::undoRedo_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("name");
    // The names are the texts the undo and redo actions show after their prefix.
    QTest::newRow("add") << "add"
                         << "Add pictures";
    QTest::newRow("remove (Delete key)") << "remove"
                                         << "Remove pictures";
    QTest::newRow("move") << "move"
                          << "Move pictures";
    QTest::newRow("sort") << "sort"
                          << "Sort pictures";
    QTest::newRow("rotate") << "rotate"
                            << "Rotate left";
    QTest::newRow("headline") << "headline"
                              << "Edit headline";
    QTest::newRow("description") << "description"
                                 << "Edit description";
    QTest::newRow("link") << "link"
                          << "Edit link";
    QTest::newRow("target") << "target"
                            << "Change link target";
    QTest::newRow("effect") << "effect"
                            << "Change effect";
    QTest::newRow("segments") << "segments"
                              << "Change segments";
    QTest::newRow("properties") << "properties"
                                << "Change properties";
}

void TestMainWindow::undoRedo()
{
    QFETCH(QString, kind);
    QFETCH(QString, name);
    // Loading from the command line makes the loaded project the saved state that undo returns to.
    const QString project = writeProject(QStringLiteral("trip.qvg"), pictures(3));
    window = makeWindow({QStringLiteral("tesra"), project});
    waitForThumbnails();
    window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(window.get()));
    QAction* undo = action("actUndo");
    QAction* redo = action("actRedo");
    // Nothing is undoable right after loading.
    QVERIFY(!undo->isEnabled());
    const QString before = galleryState();

    changeGallery(kind);
    const QString after = galleryState();
    // The state string is printed if the change left it as it was.
    QVERIFY2(after != before, qPrintable(after));
    // Each change, even a dialog edit or a drop, must be exactly one undo step.
    QCOMPARE(window->gallery()->undoStack()->count(), 1);
    QCOMPARE(undo->text(), QStringLiteral("&Undo ") + name);
    QVERIFY(window->gallery()->hasChanges());

    undo->trigger();
    QCOMPARE(galleryState(), before);
    // Back where it was saved: nothing to save.
    QVERIFY(!window->gallery()->hasChanges());
    QCOMPARE(redo->text(), QStringLiteral("&Redo ") + name);

    redo->trigger();
    QCOMPARE(galleryState(), after);
    QVERIFY(window->gallery()->hasChanges());
    // The grid and the panel show the restored pictures, not stale rows.
    QCOMPARE(window->imageView()->model()->rowCount(), window->gallery()->images()->rowCount());
}

void TestMainWindow::undoShortcuts()
{
    window = makeWindow({QStringLiteral("tesra"), writeProject(QStringLiteral("trip.qvg"), pictures(3))});
    window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(window.get()));
    select({0});
    // Ctrl+R turns picture00 to 90 degrees, then Ctrl+Down moves it to row 1.
    QTest::keyClick(window->imageView(), Qt::Key_R, Qt::ControlModifier);
    QTest::keyClick(window->imageView(), Qt::Key_Down, Qt::ControlModifier);
    QCOMPARE(titles().first(), QStringLiteral("picture01"));
    QCOMPARE(window->gallery()->images()->item(1)->rotate().degrees(), 90);

    // Ctrl+Z undoes the move first, then the rotation; Ctrl+Y and Ctrl+Shift+Z both redo.
    QTest::keyClick(window->imageView(), Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(titles().first(), QStringLiteral("picture00"));
    QTest::keyClick(window->imageView(), Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(window->gallery()->images()->item(0)->rotate().degrees(), 0);
    QTest::keyClick(window->imageView(), Qt::Key_Y, Qt::ControlModifier);
    QCOMPARE(window->gallery()->images()->item(0)->rotate().degrees(), 90);
    QTest::keyClick(window->imageView(), Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
    QCOMPARE(titles().first(), QStringLiteral("picture01"));
    // Both steps are applied again, so the stack index is 2.
    QCOMPARE(window->gallery()->undoStack()->index(), 2);
}

void TestMainWindow::typingMergesIntoOneStep()
{
    window = makeWindow({QStringLiteral("tesra"), writeProject(QStringLiteral("trip.qvg"), pictures(2))});
    window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(window.get()));
    select({0});
    auto* title = window->findChild<QPlainTextEditEx*>(QStringLiteral("pteTitle"));
    auto* description = window->findChild<QPlainTextEditEx*>(QStringLiteral("pteDescription"));
    // The headline is typed in two goes; the description in between makes a step of its own.
    for (const QString& text : {QStringLiteral(" one"), QStringLiteral(" two")}) {
        title->setFocus();
        // The cursor is moved to the end so each piece is appended.
        title->moveCursor(QTextCursor::End);
        QTest::keyClicks(title, text);
        window->imageView()->setFocus();
    }
    QCOMPARE(window->gallery()->images()->item(0)->title(), QStringLiteral("picture00 one two"));
    // Two goes at the same headline merge into one step.
    QCOMPARE(window->gallery()->undoStack()->count(), 1);
    description->setFocus();
    QTest::keyClicks(description, QStringLiteral("text"));
    title->setFocus();
    title->moveCursor(QTextCursor::End);
    QTest::keyClicks(title, QStringLiteral(" three"));
    window->imageView()->setFocus();
    // The description edit comes in between, so the headline's third piece makes a new step: three
    // in all.
    QCOMPARE(window->gallery()->undoStack()->count(), 3);

    // The first undo takes back only the third piece.
    action("actUndo")->trigger();
    QCOMPARE(window->gallery()->images()->item(0)->title(), QStringLiteral("picture00 one two"));
    action("actUndo")->trigger();
    // The next two undo the description and the merged headline, back to the loaded state.
    action("actUndo")->trigger();
    QCOMPARE(window->gallery()->images()->item(0)->title(), QStringLiteral("picture00"));
    QCOMPARE(title->toPlainText(), QStringLiteral("picture00"));
    QVERIFY(!window->gallery()->hasChanges());
}

void TestMainWindow::deleteKey()
{
    window = makeWindow();
    window->addImages(pictures(3));
    window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(window.get()));
    select({1});
    // Delete in a text field deletes a character, not the picture.
    auto* title = window->findChild<QPlainTextEditEx*>(QStringLiteral("pteTitle"));
    title->setFocus();
    // With the cursor at the start, Delete removes the first character.
    title->moveCursor(QTextCursor::Start);
    QTest::keyClick(title, Qt::Key_Delete);
    QCOMPARE(title->toPlainText(), QStringLiteral("icture01"));
    // The picture count is unchanged: the key went to the field.
    QCOMPARE(window->gallery()->images()->rowCount(), 3);

    // Moving the focus to the view commits the edited headline before the picture is removed.
    window->imageView()->setFocus();
    QTest::keyClick(window->imageView(), Qt::Key_Delete);
    // No question: Undo is the way back.
    QCOMPARE(MessageBox::answeredTexts(), QStringList());
    QCOMPARE(titles(), QStringList({QStringLiteral("picture00"), QStringLiteral("picture02")}));
    action("actUndo")->trigger();
    // Undo brings the picture back with its edited headline, since only the removal is undone.
    QCOMPARE(titles(), QStringList({QStringLiteral("picture00"), QStringLiteral("icture01"),
                                    QStringLiteral("picture02")}));
}

void TestMainWindow::modifiedMarker()
{
    window = makeWindow();
    // The [*] placeholder in the title is where Qt shows the modified marker.
    QVERIFY(window->windowTitle().endsWith(QLatin1String("[*]")));
    QVERIFY(!window->isWindowModified());
    window->addImages(pictures(2));
    // Adding pictures marks the window modified, and undoing them clears the mark again.
    QVERIFY(window->isWindowModified());
    action("actUndo")->trigger();
    QVERIFY(!window->isWindowModified());
    action("actRedo")->trigger();
    QVERIFY(window->isWindowModified());

    const QString project = dir->filePath(QStringLiteral("Trip.qvg"));
    FileDialog::setNextFileNames({project});
    action("actSaveAsGallery")->trigger();
    QCOMPARE(window->currentFile(), project);
    // Saving makes the current state the clean one.
    QVERIFY(!window->isWindowModified());
    // Undo past the saved state is a change again; redo back to it is not.
    action("actUndo")->trigger();
    QVERIFY(window->isWindowModified());
    action("actRedo")->trigger();
    QVERIFY(!window->isWindowModified());

    select({0});
    action("actRotateCW")->trigger();
    QVERIFY(window->isWindowModified());
    // Cancel refuses the close, and the question names the saved file, Trip.
    MessageBox::setNextAnswer(QMessageBox::Cancel);
    QVERIFY(!window->close());
    QCOMPARE(MessageBox::answeredTexts(),
             QStringList{QStringLiteral("Save changes to Trip before closing?")});
    MessageBox::setNextAnswer(QMessageBox::Discard);
    // Discard lets the window close without saving the rotation.
    QVERIFY(window->close());

    // Opening a project starts with nothing to undo.
    window = makeWindow({QStringLiteral("tesra"), project});
    QVERIFY(!window->isWindowModified());
    QVERIFY(!action("actUndo")->isEnabled());
    // The discarded rotation was never saved, so the reopened picture is at 0 degrees.
    QCOMPARE(window->gallery()->images()->item(0)->rotate().degrees(), 0);
}

void TestMainWindow::duplicatesSkippedWithNote()
{
    window = makeWindow();
    const QStringList files = pictures(4);
    QList<QUrl> urls;
    for (const QString& file : files.mid(0, 3))
        urls << QUrl::fromLocalFile(file);
    dropUrls(urls);
    QCOMPARE(window->gallery()->images()->rowCount(), 3);
    // A drop with no duplicates leaves no status message.
    QVERIFY(window->statusBar()->currentMessage().isEmpty());

    // The same three again, one new, and the new one twice in the same drop.
    urls << QUrl::fromLocalFile(files.at(3)) << QUrl::fromLocalFile(files.at(3));
    dropUrls(urls);
    QCOMPARE(window->gallery()->images()->rowCount(), 4);
    // Four were skipped: the three already present and the second copy of the new one.
    QCOMPARE(window->statusBar()->currentMessage(), QStringLiteral("4 already in the gallery"));
    // One drop, one step back.
    action("actUndo")->trigger();
    // Undo removes only the one picture the second drop added.
    QCOMPARE(window->gallery()->images()->rowCount(), 3);
}

void TestMainWindow::tabSelectsHeadline()
{
    window = makeWindow();
    window->addImages(pictures(1));
    window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(window.get()));
    select({0});
    auto* title = window->findChild<QPlainTextEditEx*>(QStringLiteral("pteTitle"));
    // Focus by Tab selects the whole headline.
    title->setFocus(Qt::TabFocusReason);
    QCOMPARE(title->textCursor().selectedText(), QStringLiteral("picture00"));
    // Typing replaces the whole headline.
    QTest::keyClicks(title, QStringLiteral("Bay"));
    QCOMPARE(title->toPlainText(), QStringLiteral("Bay"));
    // A click into it keeps the cursor where it lands.
    window->imageView()->setFocus();
    title->setFocus(Qt::MouseFocusReason);
    // Focus by mouse leaves nothing selected.
    QVERIFY(title->textCursor().selectedText().isEmpty());
}

void TestMainWindow::thumbnailsVisibleFirst()
{
    // Pictures large enough that loading all of them takes a while.
    const QString first = dir->filePath(QStringLiteral("big000.jpg"));
    // A 4000 by 3000 gradient with a pattern, saved as JPEG at quality 90, so that each decode
    // takes real time.
    QImage big(4000, 3000, QImage::Format_RGB32);
    for (int y = 0; y < big.height(); ++y) {
        QRgb* line = reinterpret_cast<QRgb*>(big.scanLine(y));
        for (int x = 0; x < big.width(); ++x)
            line[x] = qRgb(x * 255 / big.width(), y * 255 / big.height(), (x ^ y) & 0xff);
    }
    QVERIFY(big.save(first, "JPG", 90));
    QStringList files{first};
    // The other 199 are copies of the first, named big001 to big199.
    for (int i = 1; i < 200; ++i) {
        files << dir->filePath(QStringLiteral("big%1.jpg").arg(i, 3, 10, QLatin1Char('0')));
        QVERIFY(QFile::copy(first, files.last()));
    }

    window = makeWindow();
    // Wide and low: many cards per line, few lines, so that counting what is visible must not
    // mix up the two directions.
    window->resize(1500, 330);
    QApplication::processEvents();
    ImageListModel* model = window->gallery()->images();
    QList<int> order;
    // The context object ends the connection when the test returns.
    QObject context;
    // Each row is noted once, the first time its thumbnail is there; the connection is made before
    // the pictures are added so no early thumbnail is missed.
    connect(model, &QAbstractItemModel::dataChanged, &context, [&](const QModelIndex& index) {
        if (!order.contains(index.row()) && !model->item(index.row())->thumb().isNull())
            order << index.row();
    });
    window->addImages(files);
    QApplication::processEvents();
    // The user scrolls to the end at once.
    QScrollBar* bar = window->imageView()->verticalScrollBar();
    // Jumping straight to the end puts the last rows on screen while most thumbnails are still to
    // come.
    bar->setValue(bar->maximum());
    QList<int> visible;
    const QRect viewport = window->imageView()->viewport()->rect();
    for (int row = 0; row < model->rowCount(); ++row) {
        // Rows whose card meets the viewport are the ones the user can see.
        if (window->imageView()->visualRect(model->index(row, 0)).intersects(viewport))
            visible << row;
    }
    QVERIFY(visible.size() >= 3);
    // The visible rows must lie near the end, so the check below is about order rather than luck.
    QVERIFY(visible.first() > 150);

    // Waits up to two minutes for all 200.
    QTRY_COMPARE_WITH_TIMEOUT(order.size(), 200, 120000);
    // Each visible row must have loaded before row 100, the middle of the list.
    const int middle = order.indexOf(100);
    for (int row : std::as_const(visible)) {
        QVERIFY2(order.indexOf(row) < middle,
                 qPrintable(QStringLiteral("visible row %1 loaded as %2nd, the middle row as %3nd")
                                .arg(row)
                                .arg(order.indexOf(row))
                                .arg(middle)));
    }
}

void TestMainWindow::thumbnailsFollowAutoOrient()
{
    // A phone's portrait photo: stored landscape with an orientation tag.
    const QString photo = dir->filePath(QStringLiteral("phone.jpg"));
    // 400 by 200: landscape as stored.
    QImage stored(400, 200, QImage::Format_RGB32);
    stored.fill(Qt::darkGreen);
    QVERIFY(writeTaggedJpeg(photo, stored, 6));
    const QString project = dir->filePath(QStringLiteral("old.qvg"));
    {
        Gallery older;
        older.reset();
        // Removing the setting leaves the project without any auto-orient value of its own.
        older.settings()->remove(QStringLiteral("AutoOrient"));
        older.images()->insert(QSharedPointer<ImageItem>(new LocalImage(photo)));
        QVERIFY(older.save(project));
    }
    window = makeWindow({QStringLiteral("tesra"), project});
    const auto item = window->gallery()->images()->item(0);
    waitForThumbnails();
    QVERIFY2(item->thumb().width() > item->thumb().height(), "an older project keeps pictures as stored");

    action("actProp")->trigger();
    // Turning the option on in the dialog takes effect when the dialog closes.
    window->propertiesDialog()->findChild<QCheckBox*>(QStringLiteral("cbAutoOrient"))->setChecked(true);
    QVERIFY(window->propertiesDialog()->close());
    QVERIFY(window->gallery()->autoOrient());
    // QTRY waits for the thumbnail to be made again, now portrait.
    QTRY_VERIFY(!item->thumb().isNull() && item->thumb().height() > item->thumb().width());

    // A new gallery turns pictures upright from the start.
    window->gallery()->setChanged(false);
    action("actNewGallery")->trigger();
    window->addImages({photo});
    waitForThumbnails();
    const auto added = window->gallery()->images()->item(0);
    QVERIFY(added->thumb().height() > added->thumb().width());
}

void TestMainWindow::screenshot()
{
    window = makeWindow();
    // Twelve pictures in a 900 by 600 window fill the view for the screenshot kept among the
    // artifacts.
    window->resize(900, 600);
    window->addImages(pictures(12));
    waitForThumbnails();
    select({4});
    QApplication::processEvents();
    const QString folder = QStringLiteral(TESRA_ARTIFACTS);
    QVERIFY(QDir().mkpath(folder));
    const QImage shot = window->grab().toImage();
    QVERIFY(shot.save(folder + QStringLiteral("/mainwindow.png")));
    // A selected card is painted with its blue gradient.
    const QRect card = window->imageView()->visualRect(window->gallery()->images()->index(4, 0));
    // A point 12 right and 40 down from the card's corner, mapped into the coordinates of the
    // grabbed window picture.
    const QPoint inCard =
        window->imageView()->viewport()->mapTo(window.get(), card.topLeft() + QPoint(12, 40));
    QVERIFY(qBlue(shot.pixel(inCard)) > qRed(shot.pixel(inCard)));
    // The empty paragraph field shows its grey hint.
    QWidget* paragraph = window->findChild<QPlainTextEditEx*>(QStringLiteral("pteDescription"))->viewport();
    const QRect area(paragraph->mapTo(window.get(), QPoint(0, 0)), paragraph->size());
    int inked = 0;
    // Pixels darker than grey 200 count as ink.
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x)
            inked += qGray(shot.pixel(x, y)) < 200 ? 1 : 0;
    }
    // More than 20 inked pixels show that something is painted in the empty field.
    QVERIFY(inked > 20);
}

// ---- publishing

namespace {

QStringList filesUnder(const QString& root)
{
    QStringList files;
    // Walks every file below the root and returns paths relative to it, sorted so comparisons do
    // not depend on the walk's order.
    QDirIterator it(root, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext())
        files << QDir(root).relativeFilePath(it.next());
    files.sort();
    return files;
}

} // namespace

void TestMainWindow::publishToFolder()
{
    window = makeWindow();
    window->addImages(pictures(3));
    const QString out = dir->filePath(QStringLiteral("site"));
    QSharedPointer<Properties> settings = window->gallery()->settings();
    settings->setProperty(QStringLiteral("PublishType"), QStringLiteral("file"));
    settings->setProperty(QStringLiteral("PublishPath"), out);

    QStringList steps;
    QTimer watcher;
    // The timer polls the modal progress window every millisecond and notes each new, non-empty
    // step text.
    connect(&watcher, &QTimer::timeout, this, [&] {
        if (auto* dlg = qobject_cast<ProgressDlg*>(QApplication::activeModalWidget())) {
            if (!steps.contains(dlg->stepLabel()->text()) && !dlg->stepLabel()->text().isEmpty())
                steps << dlg->stepLabel()->text();
        }
    });
    watcher.start(1);
    ProgressWatcher progress;
    // The filter is installed only around the publish, so it counts that run's progress windows
    // alone.
    qApp->installEventFilter(&progress);
    publishFromDialog();
    qApp->removeEventFilter(&progress);
    watcher.stop();

    const QStringList files = filesUnder(out);
    QVERIFY2(files.contains(QStringLiteral("index.html")), qPrintable(files.join(QLatin1Char(' '))));
    // Each of the three pictures is exported as a JPEG under data/images1.
    QCOMPARE(files.filter(QRegularExpression(QStringLiteral("^data/images1/.*\\.jpg$"))).size(), 3);
    // The published page is opened once publishing ends.
    QCOMPARE(opened.urls, QList<QUrl>{QUrl::fromLocalFile(out + QStringLiteral("/index.html"))});
    QVERIFY(MessageBox::answeredTexts().isEmpty());
    QVERIFY(!steps.isEmpty());
    // Every picture has its file: no download step, only the export's progress window.
    QCOMPARE(progress.opened.size(), 1);
    // It named the last picture by its place and its file.
    const QString last = window->gallery()->images()->item(2)->url();
    QCOMPARE(progress.lastItems, QStringList{QStringLiteral("picture 3 of 3\n") + last});
    // The workers were started again: a picture added now gets its thumbnail.
    window->addImages(pictures(4).mid(3));
    // waitForThumbnails fails after 30 seconds if the new picture never gets its thumbnail.
    waitForThumbnails();
}

void TestMainWindow::publishOverFtpsAsksTrustOnce_data()
{
    QTest::addColumn<bool>("trusted");
    QTest::newRow("trusted") << true;
    QTest::newRow("declined") << false;
}

void TestMainWindow::publishOverFtpsAsksTrustOnce()
{
    QFETCH(bool, trusted);
    FtpTestServer server;
    // The server uses explicit TLS, with a certificate file the test reads to compare
    // fingerprints.
    QVERIFY2(server.start(FtpTestServer::ExplicitTls), qPrintable(server.errorString()));
    const QList<QSslCertificate> certificate = QSslCertificate::fromPath(server.certificatePath());
    QCOMPARE(certificate.size(), 1);
    FtpLocation location;
    location.name = QStringLiteral("Secure");
    location.url = server.url();
    // The password is stored enciphered inside the address; DecodedMode sets it without
    // percent-decoding.
    location.url.setPassword(encrypt(FtpTestServer::password()), QUrl::DecodedMode);
    location.setProtocol(FtpLocation::Ftpes);
    // The location list written here is picked by index through FtpIndex 0 below.
    writeFtpLocations({location});

    window = makeWindow();
    window->addImages(pictures(2));
    QSharedPointer<Properties> settings = window->gallery()->settings();
    settings->setProperty(QStringLiteral("PublishType"), QStringLiteral("ftp"));
    settings->setProperty(QStringLiteral("PublishPath"), QStringLiteral("gallery"));
    settings->setProperty(QStringLiteral("FtpIndex"), 0);
    // Earlier questions are cleared and the next answer is queued.
    TrustDialog::clear();
    TrustDialog::setNextAnswer(trusted);
    // A finished run over FTP says where it went.
    if (trusted)
        MessageBox::setNextAnswer(QMessageBox::Ok);
    publishFromDialog();

    // One question for one unknown peer.
    QCOMPARE(TrustDialog::askedPeers().size(), 1);
    const PeerIdentity peer = TrustDialog::askedPeers().first();
    // The fingerprint asked about is the SHA-256 of the server's certificate, on the server's
    // port, and the peer is flagged as new rather than changed.
    QCOMPARE(peer.sha256, certificate.first().digest(QCryptographicHash::Sha256));
    QCOMPARE(peer.port, server.port());
    QVERIFY(!peer.changed);
    // Declining is an answer already: no message box on top of it.
    QCOMPARE(MessageBox::answeredTexts().size(), trusted ? 1 : 0);
    // A trusted peer is stored under its host and port; a declined one leaves nothing.
    const QByteArray stored = TrustStore().trustedFingerprint(PeerIdentity::Kind::Certificate,
                                                              QStringLiteral("127.0.0.1"), server.port());
    QCOMPARE(stored, trusted ? peer.sha256 : QByteArray());
    QCOMPARE(QFile::exists(server.root() + QStringLiteral("/gallery/index.html")), trusted);
    if (trusted) {
        // Asked once: the next publish goes through without a question.
        QFile::remove(server.root() + QStringLiteral("/gallery/index.html"));
        MessageBox::setNextAnswer(QMessageBox::Ok);
        publishFromDialog();
        QCOMPARE(TrustDialog::askedPeers().size(), 1);
        QVERIFY(QFile::exists(server.root() + QStringLiteral("/gallery/index.html")));
        // The stored trust is forgotten so later rows and runs start unasked.
        TrustStore().forget(PeerIdentity::Kind::Certificate, QStringLiteral("127.0.0.1"), server.port());
    }
    // An empty list removes the stored locations again.
    writeFtpLocations({});
    TrustDialog::clear();
}

void TestMainWindow::publishToFtpSaysWhere()
{
    FtpTestServer server;
    QVERIFY2(server.start(), qPrintable(server.errorString()));
    // A stored location, as the FTP manager keeps it: the password enciphered inside the address.
    FtpLocation location;
    location.name = QStringLiteral("test server");
    location.url = server.url();
    location.url.setPassword(encrypt(FtpTestServer::password()));
    writeFtpLocations({location});
    window = makeWindow();
    window->addImages(pictures(2));
    QSharedPointer<Properties> settings = window->gallery()->settings();
    settings->setProperty(QStringLiteral("PublishType"), QStringLiteral("ftp"));
    settings->setProperty(QStringLiteral("FtpIndex"), 0);
    settings->setProperty(QStringLiteral("PublishPath"), QStringLiteral("gallery"));

    MessageBox::setNextAnswer(QMessageBox::Ok);
    publishFromDialog();
    QVERIFY(QFile::exists(server.root() + QStringLiteral("/gallery/index.html")));
    // The message names the address and the path the gallery went to.
    QCOMPARE(MessageBox::answeredTexts(),
             QStringList{QStringLiteral("The gallery was published to ftp://127.0.0.1/~/gallery.")});
}

void TestMainWindow::publishCancel()
{
    window = makeWindow();
    QStringList files;
    // Forty large pictures give the publish enough work for the cancel to land mid-way.
    for (int i = 0; i < 40; ++i) {
        files << dir->filePath(QStringLiteral("photo%1.png").arg(i));
        // Hues step by 9 degrees, from 0 to 351, so each picture differs.
        writePicture(files.last(), QSize(1600, 1200), QColor::fromHsv(i * 9, 200, 200));
    }
    window->addImages(files);
    const QString out = dir->filePath(QStringLiteral("site"));
    QSharedPointer<Properties> settings = window->gallery()->settings();
    settings->setProperty(QStringLiteral("PublishType"), QStringLiteral("file"));
    settings->setProperty(QStringLiteral("PublishPath"), out);

    bool clicked = false;
    QTimer watcher;
    connect(&watcher, &QTimer::timeout, this, [&] {
        auto* dlg = qobject_cast<ProgressDlg*>(QApplication::activeModalWidget());
        // One click only: the flag stops later ticks from clicking again.
        if (!dlg || clicked)
            return;
        // The click waits until the step text mentions images, so the cancel hits the picture
        // export.
        if (dlg->stepLabel()->text().contains(QLatin1String("images"))) {
            clicked = true;
            QTest::mouseClick(dlg->cancelButton(), Qt::LeftButton);
        }
    });
    watcher.start(1);
    MessageBox::setNextAnswer(QMessageBox::Ok);
    publishFromDialog();
    watcher.stop();

    QVERIFY(clicked);
    const int written = filesUnder(out).filter(QRegularExpression(QStringLiteral("\\.jpg$"))).size();
    // Fewer than all forty files written shows the run stopped.
    QVERIFY2(written < 40, qPrintable(QString::number(written)));
    // A cancelled run opens nothing.
    QVERIFY(opened.urls.isEmpty());
    // The half-written folder is named, not left without a word.
    QCOMPARE(MessageBox::answeredTexts().size(), 1);
    QVERIFY(MessageBox::answeredTexts().first().startsWith(QStringLiteral("Publishing was cancelled.")));
    QVERIFY(MessageBox::answeredTexts().first().contains(QDir::toNativeSeparators(out)));
}

void TestMainWindow::publishError()
{
    window = makeWindow();
    window->addImages(pictures(1));
    // A file where the publishing folder should be.
    const QString blocked = dir->filePath(QStringLiteral("blocked"));
    QFile file(blocked);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.close();
    QSharedPointer<Properties> settings = window->gallery()->settings();
    settings->setProperty(QStringLiteral("PublishType"), QStringLiteral("file"));
    // A folder cannot be made inside a file, so the run fails.
    settings->setProperty(QStringLiteral("PublishPath"), blocked + QStringLiteral("/site"));
    MessageBox::setNextAnswer(QMessageBox::Ok);
    publishFromDialog();
    // One message reports the failure, and no page is opened.
    QCOMPARE(MessageBox::answeredTexts().size(), 1);
    QVERIFY(!MessageBox::answeredTexts().first().isEmpty());
    QVERIFY(opened.urls.isEmpty());
}

void TestMainWindow::publishKeepsUsersPage_data()
{
    QTest::addColumn<bool>("brokenPicture");
    QTest::newRow("published") << false;
    // The page was replaced before the run failed: the backup is worth knowing about all the more.
    QTest::newRow("run fails afterwards") << true;
}

void TestMainWindow::publishKeepsUsersPage()
{
    QFETCH(bool, brokenPicture);
    window = makeWindow();
    QStringList files = pictures(1);
    if (brokenPicture) {
        files << dir->filePath(QStringLiteral("broken.jpg"));
        QFile broken(files.last());
        QVERIFY(broken.open(QIODevice::WriteOnly));
        // A file with a picture suffix but no picture data makes the run fail after the page was
        // replaced.
        broken.write("not a picture");
    }
    window->addImages(files);
    const QString out = dir->filePath(QStringLiteral("site"));
    QVERIFY(QDir().mkpath(out));
    const QString page = out + QStringLiteral("/index.html");
    QFile file(page);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("<html><body>My own page</body></html>");
    file.close();
    QSharedPointer<Properties> settings = window->gallery()->settings();
    settings->setProperty(QStringLiteral("PublishType"), QStringLiteral("file"));
    settings->setProperty(QStringLiteral("PublishPath"), out);
    MessageBox::setNextAnswer(QMessageBox::Ok);
    publishFromDialog();
    // One message, with the backup's name: before the published page opens, or with the error.
    QCOMPARE(MessageBox::answeredTexts().size(), 1);
    const QString text = MessageBox::answeredTexts().first();
    // The page is backed up next to itself with .bak01 appended, and the message names that file.
    QVERIFY2(text.contains(page + QStringLiteral(".bak01")), qPrintable(text));
    QCOMPARE(text.contains(QLatin1String("Can't load image")), brokenPicture);
    QFile backup(page + QStringLiteral(".bak01"));
    QVERIFY(backup.open(QIODevice::ReadOnly));
    // The backup holds the user's page byte for byte.
    QCOMPARE(backup.readAll(), QByteArray("<html><body>My own page</body></html>"));
    // The published page is opened only when the run succeeded.
    QCOMPARE(opened.urls.isEmpty(), brokenPicture);
}

void TestMainWindow::publishWithMissingFile_data()
{
    QTest::addColumn<int>("answer");
    QTest::newRow("stop") << int(QMessageBox::No);
    QTest::newRow("publish without it") << int(QMessageBox::Yes);
}

void TestMainWindow::publishWithMissingFile()
{
    QFETCH(int, answer);
    window = makeWindow();
    const QStringList files = pictures(2);
    window->addImages(files);
    waitForThumbnails();
    // The file goes after its thumbnail exists, so the gallery still shows it as present.
    QVERIFY(QFile::remove(files.at(1)));
    QSharedPointer<Properties> settings = window->gallery()->settings();
    const QString site = dir->filePath(QStringLiteral("site"));
    settings->setProperty(QStringLiteral("PublishType"), QStringLiteral("file"));
    settings->setProperty(QStringLiteral("PublishPath"), site);
    settings->setProperty(QStringLiteral("PublishPreview"), false);
    window->gallery()->setChanged(false);

    // A picture deleted after it was added is named before anything is written; the user may
    // publish the others this time.
    ProgressWatcher progress;
    qApp->installEventFilter(&progress);
    MessageBox::setNextAnswer(QMessageBox::StandardButton(answer));
    publishFromDialog();
    qApp->removeEventFilter(&progress);
    QCOMPARE(MessageBox::answeredTexts().size(), 1);
    // The message names the missing picture and not the present one.
    QVERIFY(MessageBox::answeredTexts().first().contains(QDir::toNativeSeparators(files.at(1))));
    QVERIFY(!MessageBox::answeredTexts().first().contains(QDir::toNativeSeparators(files.at(0))));
    if (answer == QMessageBox::Yes) {
        // Publishing without it exports only picture00.
        QCOMPARE(filesUnder(site).filter(QStringLiteral("data/images1/")),
                 QStringList{QStringLiteral("data/images1/picture00.jpg")});
        QVERIFY(QFile::exists(site + QStringLiteral("/index.html")));
    } else {
        // Stopping writes nothing: no progress window opened and no site folder.
        QVERIFY(progress.opened.isEmpty());
        QVERIFY(!QFileInfo::exists(site));
    }
    QVERIFY(opened.urls.isEmpty());
    // Either way the missing picture stays in the gallery.
    QCOMPARE(window->gallery()->images()->rowCount(), 2);
}

void TestMainWindow::missingPictureKeptWithTexts()
{
    const QStringList files = pictures(3);
    const QString project = dir->filePath(QStringLiteral("trip.qvg"));
    {
        Gallery gallery;
        gallery.reset();
        for (const QString& path : files) {
            QSharedPointer<ImageItem> item(new LocalImage(path));
            item->setTitle(QFileInfo(path).completeBaseName());
            // Each picture gets a description and the second also an effect, so the saved missing
            // entry can be checked for every kind of text.
            item->setDescription(QStringLiteral("About ") + item->title());
            gallery.images()->insert(item);
        }
        gallery.images()->item(1)->setEffect(QStringLiteral("up"));
        QVERIFY(gallery.save(project));
    }
    // The second picture's file is removed after the project was saved.
    QVERIFY(QFile::remove(files.at(1)));

    // Opening names the missing picture and keeps it in its place.
    MessageBox::setNextAnswer(QMessageBox::Ok);
    window = makeWindow({QStringLiteral("tesra"), project});
    QCOMPARE(MessageBox::answeredTexts().size(), 1);
    QVERIFY(MessageBox::answeredTexts().first().contains(QDir::toNativeSeparators(files.at(1))));
    QVERIFY(!MessageBox::answeredTexts().first().contains(QDir::toNativeSeparators(files.at(0))));
    QCOMPARE(titles(), (QStringList{QStringLiteral("picture00"), QStringLiteral("picture01"),
                                    QStringLiteral("picture02")}));
    // Keeping the missing picture is not a change.
    QVERIFY(!window->gallery()->hasChanges());
    ImageListModel* model = window->gallery()->images();
    // The present pictures' thumbnails must load first.
    QTRY_VERIFY(!model->item(0)->thumb().isNull() && !model->item(2)->thumb().isNull());
    const QPixmap missing = model->missingPicture();
    QVERIFY(!missing.isNull());
    // The missing picture's card shows the model's missing-picture pixmap, which must differ from
    // placeholder().
    QCOMPARE(model->index(1, 0).data(Qt::DecorationRole).value<QPixmap>().toImage(), missing.toImage());
    QVERIFY(model->placeholder().toImage() != missing.toImage());
    // The loaded ones are held as QImage values, not pixmaps.
    QCOMPARE(model->index(0, 0).data(Qt::DecorationRole).typeId(), int(QMetaType::QImage));

    // Saving keeps it with its texts.
    model->item(0)->setTitle(QStringLiteral("Harbour"));
    // The title is set on the model directly, so the flag is set by hand for Save to write the
    // file.
    window->gallery()->setChanged(true);
    action("actSaveGallery")->trigger();
    QVERIFY(!window->gallery()->hasChanges());
    Gallery saved;
    QVERIFY(saved.load(project));
    QCOMPARE(saved.images()->rowCount(), 3);
    const auto kept = saved.images()->item(1);
    // getName keeps the missing file's path.
    QCOMPARE(kept->getName(), files.at(1));
    QCOMPARE(kept->title(), QStringLiteral("picture01"));
    QCOMPARE(kept->description(), QStringLiteral("About picture01"));
    QCOMPARE(kept->effect(), QStringLiteral("up"));
    QCOMPARE(saved.images()->item(0)->title(), QStringLiteral("Harbour"));
}

void TestMainWindow::propertiesDialog()
{
    window = makeWindow();
    window->addImages(pictures(2));
    QVERIFY(action("actProp")->isEnabled());
    action("actProp")->trigger();
    PropDlg* dlg = window->propertiesDialog();
    QVERIFY(dlg && dlg->isVisible());
    QCOMPARE(dlg->windowTitle(), QStringLiteral("Gallery properties"));
    // Properties opens on the general page with the Publish button hidden.
    QCOMPARE(dlg->findChild<QStackedWidget*>(QStringLiteral("pages"))->currentIndex(), int(PropDlg::General));
    QVERIFY(dlg->findChild<QPushButton*>(QStringLiteral("btnPublish"))->isHidden());

    auto* direction = dlg->findChild<QComboBox*>(QStringLiteral("cbRotateDirection"));
    direction->setCurrentIndex(direction->findData(QStringLiteral("left")));
    dlg->findChild<QLineEdit*>(QStringLiteral("edDefTargetLink"))
        ->setText(QStringLiteral("http://example.org/"));
    QVERIFY(dlg->close());
    // Closing commits the dialog's values to the gallery.
    QCOMPARE(window->gallery()->scriptSettings()->value(QStringLiteral("RDirection")).toString(),
             QStringLiteral("left"));
    // Closing the dialog refreshes what the window derives from the gallery's defaults.
    auto* effects = window->findChild<QComboBox*>(QStringLiteral("cbEffects"));
    QCOMPARE(effects->itemText(
                 effects->findData(QStringLiteral("left"), QImageListItemDelegate::EffectDirectionRole)),
             QStringLiteral("Left (default)"));
    QCOMPARE(window->findChild<QLineEditEx*>(QStringLiteral("edLink"))->defaultText(),
             QStringLiteral("http://example.org/ (default)"));

    // One dialog for the run.
    action("actPublish")->trigger();
    // Publish reuses the open dialog and switches it to the publishing page.
    QCOMPARE(window->propertiesDialog(), dlg);
    QCOMPARE(dlg->windowTitle(), QStringLiteral("Publish gallery"));
    // A new gallery refreshes the open dialog; images added while it is open make publishing possible.
    dlg->findChild<QAction*>(QStringLiteral("actPublish"))->trigger(); // the dialog's own page action
    window->gallery()->setChanged(false);
    action("actNewGallery")->trigger();
    // The new gallery's default direction, down, shows in the open dialog.
    QCOMPARE(direction->currentData().toString(), QStringLiteral("down"));
    auto* publish = dlg->findChild<QPushButton*>(QStringLiteral("btnPublish"));
    // Without pictures there is nothing to publish.
    QVERIFY(!publish->isEnabled());
    window->addImages(pictures(1));
    QVERIFY(publish->isEnabled());
}

void TestMainWindow::pageOnlyResult()
{
    window = makeWindow();
    window->addImages(pictures(1));
    const QString page = dir->filePath(QStringLiteral("site/page.html"));
    QVERIFY(QDir().mkpath(dir->filePath(QStringLiteral("site"))));
    action("actPublish")->trigger();
    PropDlg* dlg = window->propertiesDialog();
    // The page editor is replaced by a function that returns its result without touching the page.
    dlg->setPageEditor([](QWidget*, const QString&) {
        PropDlg::PageEdit edit;
        edit.result = 2; // only galleries removed from the page
        return edit;
    });
    dlg->findChild<QRadioButton*>(QStringLiteral("rbPublishToPage"))->setChecked(true);
    dlg->findChild<QCheckBox*>(QStringLiteral("cbOpenAfterPublish"))->setChecked(true);
    // The file dialog picks the page the run would edit.
    FileDialog::setNextFileNames({page});
    ProgressWatcher progress;
    qApp->installEventFilter(&progress);
    QTest::mouseClick(dlg->findChild<QPushButton*>(QStringLiteral("btnHtmlOpen")), Qt::LeftButton);
    qApp->removeEventFilter(&progress);
    // The dialog closes even though nothing is published.
    QVERIFY(!dlg->isVisible());
    // The page is opened, nothing is published.
    QCOMPARE(opened.urls, QList<QUrl>{QUrl::fromLocalFile(page)});
    QVERIFY(progress.opened.isEmpty());
    // The site folder is still empty: the page was never written and no gallery files were
    // exported.
    QCOMPARE(QDir(dir->filePath(QStringLiteral("site"))).entryList(QDir::NoDotAndDotDot | QDir::AllEntries),
             QStringList());
}

void TestMainWindow::failedPublishPutsPageBack()
{
    window = makeWindow();
    const QStringList files = pictures(2);
    window->addImages(files);
    waitForThumbnails();
    // A picture that no longer decodes makes the export fail after the page dialog's part is done.
    QFile broken(files.at(1));
    QVERIFY(broken.open(QIODevice::WriteOnly | QIODevice::Truncate));
    broken.write("not a picture");
    broken.close();
    QVERIFY(QDir().mkpath(dir->filePath(QStringLiteral("site"))));
    const QString page = dir->filePath(QStringLiteral("site/page.html"));
    const QByteArray original("<html><head></head><body><p>mine</p></body></html>\n");
    QFile file(page);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(original);
    file.close();

    action("actPublish")->trigger();
    PropDlg* dlg = window->propertiesDialog();
    // The page dialog's work without its web view: the gallery's code, placeholders and all, goes in.
    dlg->setPageEditor([](QWidget*, const QString& path) {
        PageStrings strings;
        // The body code carries a placeholder for the run to fill in.
        strings.strCodeBodySection = QStringLiteral("<div id=\"tesra$KRT_SUFFIX$\"></div>\n");
        PageEditor editor(strings);
        // A minimal tree: a root holding HEAD and a BODY with one P.
        const PageNode body{QStringLiteral("BODY"), false, {PageNode{QStringLiteral("P"), true, {}}}};
        const PageNode root{QString(), false, {PageNode{QStringLiteral("HEAD"), false, {}}, body}};
        QString number;
        PropDlg::PageEdit edit;
        // On success the result 1 goes back with the number, the encoding and the backup path; a
        // failure returns a default PageEdit.
        if (editor.publish(path, QStringLiteral("UTF-8"), root, QStringLiteral("0"), {}, &number))
            edit = PropDlg::PageEdit{1, number.toInt(), QStringLiteral("UTF-8"), editor.backupPath(), {}};
        return edit;
    });
    dlg->findChild<QRadioButton*>(QStringLiteral("rbPublishToPage"))->setChecked(true);
    FileDialog::setNextFileNames({page});
    MessageBox::setNextAnswer(QMessageBox::Ok);
    QTest::mouseClick(dlg->findChild<QPushButton*>(QStringLiteral("btnHtmlOpen")), Qt::LeftButton);

    QCOMPARE(MessageBox::answeredTexts().size(), 1);
    // The message ends by saying the page was restored from its .bak01 backup.
    QVERIFY2(MessageBox::answeredTexts().first().endsWith(
                 QStringLiteral("The page %1 was put back as it was, from its backup %1.bak01.").arg(page)),
             qPrintable(MessageBox::answeredTexts().first()));
    QFile published(page);
    QVERIFY(published.open(QIODevice::ReadOnly));
    // The page holds the original bytes again.
    QCOMPARE(published.readAll(), original);
    QVERIFY(opened.urls.isEmpty());
}

void TestMainWindow::openDialogEntriesCount()
{
    window = makeWindow();
    action("actProp")->trigger();
    auto* title = window->propertiesDialog()->findChild<QLineEdit*>(QStringLiteral("edGalleryName"));
    // A new gallery has no name.
    QVERIFY(title->text().isEmpty());
    // The first "Save as" names the gallery after the file, also while the dialog's field is empty.
    const QString project = dir->filePath(QStringLiteral("trip.qvg"));
    FileDialog::setNextFileNames({project});
    // Save on an unsaved gallery goes through the Save as dialog.
    action("actSaveGallery")->trigger();
    QCOMPARE(window->currentFile(), project);
    // The field in the open dialog follows the new name.
    QCOMPARE(title->text(), QStringLiteral("trip"));
    QCOMPARE(window->gallery()->settings()->value(QStringLiteral("GalleryName")).toString(),
             QStringLiteral("trip"));
    QVERIFY(!window->gallery()->hasChanges());

    // The open dialog's entries count as the project's: saving writes them, leaving asks first.
    title->setText(QStringLiteral("Summer trip"));
    action("actSaveGallery")->trigger();
    Gallery saved;
    saved.reset();
    // Read back into a separate Gallery to show the name reached the file.
    QVERIFY(saved.load(project));
    QCOMPARE(saved.settings()->value(QStringLiteral("GalleryName")).toString(),
             QStringLiteral("Summer trip"));

    title->setText(QStringLiteral("Autumn trip"));
    MessageBox::setNextAnswer(QMessageBox::Cancel);
    // An unsaved entry in the dialog makes New ask first, and Cancel keeps that entry.
    action("actNewGallery")->trigger();
    QCOMPARE(MessageBox::answeredTexts(),
             QStringList{QStringLiteral("Save changes to trip before closing?")});
    QCOMPARE(window->gallery()->settings()->value(QStringLiteral("GalleryName")).toString(),
             QStringLiteral("Autumn trip"));
}

int main(int argc, char** argv)
{
    // The publishing tests use the small template of the test data.
    qputenv("TESRA_RESOURCES", TESRA_TEST_DATA "/resources");
    // The variable is set before the application exists, which is why this test has its own main
    // instead of QTEST_MAIN.
    QApplication app(argc, argv);
    TestMainWindow test;
    // qExec runs every private slot in declaration order and takes the usual QTest command-line
    // options.
    return QTest::qExec(&test, argc, argv);
}

#include "tst_mainwindow.moc"
