#include <QAction>
#include <QApplication>
#include <QDesktopServices>
#include <QDirIterator>
#include <QPushButton>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>

#include "appinfo.h"
#include "mainwindow.h"
#include "propdlg.h"

// The shipped example project, opened from the command line and published with the shipped
// template, as a first-time user would try the program.
class TestExample : public QObject
{
    Q_OBJECT

public:
    QList<QUrl> opened;

public slots:
    void open(const QUrl& url) { opened << url; }

private slots:
    void initTestCase()
    {
        setApplicationIdentity();
        QSettings().clear();
        QDesktopServices::setUrlHandler(QStringLiteral("file"), this, "open");
    }
    void cleanupTestCase() { QDesktopServices::unsetUrlHandler(QStringLiteral("file")); }
    void openAndPublish();
};

void TestExample::openAndPublish()
{
    const QString project = QStringLiteral(TESRA_EXAMPLES "/example.qvg");
    MainWindow window({QStringLiteral("tesra"), project});
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QCOMPARE(window.currentFile(), project);
    QCOMPARE(window.windowTitle(), QStringLiteral("tesra 1.8 - example[*]"));
    const ImageListModel* model = window.gallery()->images();
    QCOMPARE(model->rowCount(), 5);
    QTRY_VERIFY_WITH_TIMEOUT(
        [model] {
            for (const auto& item : model->allItems()) {
                if (item->thumb().isNull())
                    return false;
            }
            return true;
        }(),
        20000);
    QApplication::processEvents();
    QDir().mkpath(QStringLiteral(TESRA_ARTIFACTS));
    QVERIFY(window.grab().save(QStringLiteral(TESRA_ARTIFACTS "/example.png")));

    QTemporaryDir out;
    window.gallery()->settings()->setProperty(QStringLiteral("PublishPath"), out.path());
    // "Publish" opens the properties dialog on its publishing page; its Publish button publishes.
    window.findChild<QAction*>(QStringLiteral("actPublish"))->trigger();
    PropDlg* dlg = window.propertiesDialog();
    QVERIFY(dlg && dlg->isVisible());
    QTest::mouseClick(dlg->findChild<QPushButton*>(QStringLiteral("btnPublish")), Qt::LeftButton);

    QStringList images;
    QDirIterator it(out.path(), {QStringLiteral("*.jpg")}, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext())
        images << it.next();
    QCOMPARE(images.size(), 5);
    QVERIFY(QFile::exists(out.filePath(QStringLiteral("index.html"))));
    // The example asks for a preview: the page goes to the desktop's browser.
    QCOMPARE(opened, QList<QUrl>{QUrl::fromLocalFile(out.filePath(QStringLiteral("index.html")))});
    window.gallery()->setChanged(false);
}

QTEST_MAIN(TestExample)
#include "tst_example.moc"
