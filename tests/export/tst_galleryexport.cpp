/*
 * Runs whole gallery exports against a fixture template and checks what reaches the disk. Each
 * test builds a Gallery, sets its publishing properties, adds pictures through addPicture and
 * calls publish. publish starts the GalleryExport thread, collects progress, steps and items
 * through signal connections, waits for QThread::finished and returns an Outcome. The tests then
 * check the files under the output folder, the texts written and the error or warning messages.
 * The cases cover publishing a folder or into an existing page, refusing bad settings before
 * anything is written, stopping on undecodable pictures or a cancel, and putting an edited page
 * back when a run does not finish.
 */
#include <QBuffer>
#include <QDirIterator>
#include <QImageReader>
#include <QPainter>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTextCodec>

#include <cerrno>
#include <cstring>
#include <sys/stat.h>

#include "../filesizelimit.h"
#include "../taggedjpeg.h"
#include "appinfo.h"
#include "exportfixtures.h"
#include "gallery.h"
#include "galleryexport.h"
#include "keywords.h"
#include "pageeditor.h"

namespace {

// Ends in a slash, since tests append names such as images/copy.png directly.
const QString fixtureTemplate = QStringLiteral(TESRA_TEST_DATA "/resources/templates/");

// What one run left: failed and completed are read from the exporter after its thread stops, and
// the lists fill in the order the signals arrived.
struct Outcome
{
    // A cancelled run has both flags false, as cancelDuringImages checks.
    bool failed = false;
    bool completed = false;
    QString errorText;
    QList<int> progress;
    QStringList steps;
    QStringList items;
};

// Publishes on the export thread and waits, collecting what an owner would see.
Outcome publish(Gallery& gallery, const QString& templatePath = fixtureTemplate,
                const std::function<void(GalleryExport&, const QString&)>& onItem = {},
                const QString& pageBackup = QString(), const QStringList& pageDeletions = {})
{
    Outcome out;
    GalleryExport exporter;
    exporter.setTemplatePath(templatePath);
    // Empty defaults mean no page backup and no galleries to delete.
    exporter.setPageBackup(pageBackup, pageDeletions);
    // These connections have no explicit type. Signals emitted on the export thread reach this
    // thread through its event loop, which finished.wait and processEvents below run.
    QObject::connect(&exporter, &GalleryExport::exportProgress, [&](int v) { out.progress << v; });
    QObject::connect(&exporter, &GalleryExport::exportStep, [&](const QString& s) { out.steps << s; });
    // DirectConnection runs onItem on the emitting thread the moment an item is announced, so a
    // test can cancel or edit a file while that item is still being handled.
    QObject::connect(
        &exporter, &GalleryExport::processItem, &exporter,
        [&](const QString& item) {
            if (onItem)
                onItem(exporter, item);
        },
        Qt::DirectConnection);
    QObject::connect(&exporter, &GalleryExport::processItem, [&](const QString& s) { out.items << s; });
    // QThread::finished is emitted once the export thread's run ends.
    QSignalSpy finished(&exporter, &QThread::finished);
    exporter.publish(&gallery);
    // After sixty seconds only a warning is printed, and the outcome is read anyway.
    if (!finished.wait(60000))
        qWarning("export did not finish");
    // wait() blocks until the thread has really ended, so its flags and error text are final.
    exporter.wait();
    // Delivers signals still queued for this thread, so progress, steps and items are complete
    // before they are returned.
    QCoreApplication::processEvents();
    out.failed = exporter.failed();
    out.completed = exporter.completed();
    out.errorText = exporter.errorText();
    return out;
}

QString readText(const QString& path, const char* codec = "UTF-8")
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return QString();
    // A codec that maps each byte to one character, such as ISO-8859-1, lets two binary files be
    // compared as text byte for byte.
    return QTextCodec::codecForName(codec)->toUnicode(f.readAll());
}

QByteArray readBytes(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

bool writeBytes(const QString& path, const QByteArray& bytes)
{
    QFile f(path);
    // Returns true only when every byte was written, so a short write counts as a failure.
    return f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size();
}

// Settings as the properties dialog leaves them for publishing into the page at pagePath.
void publishIntoPage(Gallery& gallery, const QString& pagePath)
{
    const QFileInfo page(pagePath);
    // PublishPath is the page's folder, PublishIndex its file name and PublishFileName the full
    // path, and GallerySuffix sets gallery number 1.
    gallery.settings()->setProperty(QStringLiteral("PublishType"), QStringLiteral("page"));
    gallery.settings()->setProperty(QStringLiteral("PublishPath"), page.absolutePath());
    gallery.settings()->setProperty(QStringLiteral("PublishIndex"), page.fileName());
    gallery.settings()->setProperty(QStringLiteral("PublishFileName"), pagePath);
    gallery.settings()->setProperty(QStringLiteral("GallerySuffix"), 1);
}

QStringList filesUnder(const QString& root)
{
    QStringList files;
    // Paths relative to root and sorted, so the list compares to a fixed expected list whatever
    // order the directory is read in.
    QDirIterator it(root, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext())
        files << QDir(root).relativeFilePath(it.next());
    files.sort();
    return files;
}

QSharedPointer<ImageItem> addPicture(Gallery& gallery, const QString& path,
                                     const QSize& size = QSize(800, 450))
{
    // The picture is created only when the path does not exist yet, so a shared source file is
    // made once and later calls just add it to a gallery.
    if (!QFile::exists(path))
        saveJpeg(photoLike(size.width(), size.height()), path);
    // Returned to the caller as well, so a test can still set title, link, segments or rotation
    // after adding it.
    auto item = QSharedPointer<ImageItem>(new LocalImage(path));
    gallery.images()->insert(item);
    return item;
}

} // namespace

class TestGalleryExport : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void publishesFolder();
    void recordsAndPage();
    void imageNames_data();
    void imageNames();
    void refusesBadInput_data();
    void refusesBadInput();
    void templateErrors_data();
    void templateErrors();
    void unknownPublishType();
    void outputFolderNotWritable();
    void undecodablePictureStops_data();
    void undecodablePictureStops();
    void cancelDuringImages();
    void refusedBeforeWriting_data();
    void refusedBeforeWriting();
    void warnings_data();
    void warnings();
    void missingCharsetIsUtf8();
    void configTextsCannotAddSettings();
    void pageCharset();
    void htmlSafeNames();
    void republishingIntoPageAddsNoSecondLink();
    void pageBytesKept_data();
    void pageBytesKept();
    void publishPathNormalised();
    void pageWriteFailsWhole();
    void pageChangedMeanwhileIsLeftAlone();
    void unfinishedRunRestoresEditedPage_data();
    void unfinishedRunRestoresEditedPage();
    void autoOrientFollowsGallery_data();
    void autoOrientFollowsGallery();

private:
    // One folder for the whole test object, so pictures made by one slot are reused by later
    // slots.
    QTemporaryDir pictures;
};

void TestGalleryExport::initTestCase()
{
    setApplicationIdentity();
    // Every slot relies on this folder for its source pictures.
    QVERIFY(pictures.isValid());
}

void TestGalleryExport::publishesFolder()
{
    QTemporaryDir out;
    Gallery gallery;
    gallery.reset();
    gallery.settings()->setProperty(QStringLiteral("PublishType"), QStringLiteral("file"));
    gallery.settings()->setProperty(QStringLiteral("PublishPath"), out.path());
    addPicture(gallery, pictures.filePath(QStringLiteral("Beach.jpg")));
    // Asked for as a 450x800 portrait and turned by 90 degrees before publishing.
    addPicture(gallery, pictures.filePath(QStringLiteral("Hill.jpg")), QSize(450, 800))
        ->setRotate(Rotate(90));

    const Outcome r = publish(gallery);
    QVERIFY2(r.completed && !r.failed, qPrintable(r.errorText));
    // Pictures go to data/images1 with lower-case names. Template files go under engine, with the
    // config and style sheet names carrying gallery number 1, and the page is index.html at the
    // root.
    QCOMPARE(filesUnder(out.path()),
             QStringList({"data/images1/beach.jpg", "data/images1/hill.jpg", "engine/images/copy.png",
                          "engine/images/frame.png", "engine/js/player.js", "engine/publish1.json",
                          "engine/tesraCSS1.css", "engine/tesraXML1.xml", "index.html"}));
    // Exactly two steps, the engine before the images.
    QCOMPARE(r.steps, QStringList({"Exporting engine", "Exporting images"}));
    // Progress starts at 0 and never goes back; this run ends at 90.
    QCOMPARE(r.progress.first(), 0);
    QCOMPARE(r.progress.last(), 90);
    for (int i = 1; i < r.progress.size(); ++i)
        QVERIFY(r.progress.at(i) >= r.progress.at(i - 1));
    // processItem reports output paths of template files and source paths of pictures alike.
    QVERIFY(r.items.contains(out.path() + QStringLiteral("/engine/js/player.js")));
    QVERIFY(r.items.contains(pictures.filePath(QStringLiteral("Beach.jpg"))));

    // Unfiltered files are copied byte for byte; the frame is nine-slice scaled to the image size + 20.
    QCOMPARE(readText(out.filePath(QStringLiteral("engine/images/copy.png")), "ISO-8859-1"),
             readText(fixtureTemplate + QStringLiteral("images/copy.png"), "ISO-8859-1"));
    const QImage frame(out.filePath(QStringLiteral("engine/images/frame.png")));
    QCOMPARE(frame.size(), QSize(660, 380));
    // (5, 5) lies in the red top-left corner, and the centre (330, 190) of the stretched middle
    // stays transparent.
    QCOMPARE(QColor(frame.pixel(5, 5)), QColor(Qt::red));
    QCOMPARE(qAlpha(frame.pixel(330, 190)), 0);

    QImage beach(out.filePath(QStringLiteral("data/images1/beach.jpg")));
    // Both pictures come out 640x360, the portrait one included, because it was turned before
    // publishing.
    QCOMPARE(beach.size(), QSize(640, 360));
    QImage hill(out.filePath(QStringLiteral("data/images1/hill.jpg")));
    QCOMPARE(hill.size(), QSize(640, 360));

    // Texts: variables, filter parameters, template parameters and rel# paths from each file's folder.
    const QString js = readText(out.filePath(QStringLiteral("engine/js/player.js")));
    // Variables, filter parameters and rel# paths are all resolved from engine/js, hence the ../
    // prefixes.
    QVERIFY2(js.contains(QLatin1String(
                 "hello from tesra Gallery; config at ../tesraXML1.xml, style at ../tesraCSS1.css")),
             qPrintable(js));
    // 160 is a quarter of the 640-pixel image width.
    QVERIFY(js.contains(QLatin1String("var thumb = 160;")));
    const QString css = readText(out.filePath(QStringLiteral("engine/tesraCSS1.css")));
    // Seen from engine/tesraCSS1.css the frame is at images/frame.png, and the width is the image
    // width.
    QVERIFY2(css.contains(QLatin1String("url(images/frame.png); width: 640px;")), qPrintable(css));
}

void TestGalleryExport::recordsAndPage()
{
    QTemporaryDir out;
    Gallery gallery;
    gallery.reset();
    gallery.settings()->setProperty(QStringLiteral("PublishType"), QStringLiteral("file"));
    gallery.settings()->setProperty(QStringLiteral("PublishPath"), out.path());
    // Gallery number 3 appears in the config file name, the image folder and the div id.
    gallery.settings()->setProperty(QStringLiteral("GallerySuffix"), 3);
    gallery.settings()->setProperty(QStringLiteral("GalleryName"), QStringLiteral("Summer"));
    // The & in this link must reach the XML escaped as &amp;.
    gallery.settings()->setProperty(QStringLiteral("DefaultTargetLink"),
                                    QStringLiteral("http://example.org/?a=1&b=2"));
    auto first = addPicture(gallery, pictures.filePath(QStringLiteral("Beach.jpg")));
    first->setTitle(QStringLiteral("Sea & sand"));
    first->setDescription(QStringLiteral("two\nlines"));
    first->setTarget(QStringLiteral("_blank"));
    first->setSegments(7);
    auto second = addPicture(gallery, pictures.filePath(QStringLiteral("Hill.jpg")));
    second->setEffect(QStringLiteral("left"));
    second->setSegments(120);
    second->setTarget(QStringLiteral("_self"));
    second->setTargetLink(QStringLiteral("page.html"));

    const Outcome r = publish(gallery);
    QVERIFY2(r.completed, qPrintable(r.errorText));
    const QString config = readText(out.filePath(QStringLiteral("engine/tesraXML3.xml")));
    // Records end lines with CRLF. The first picture has its own target, default direction down
    // and a two-line description split into two paragraphs. The second picture's own link replaces
    // the default and is written without a target attribute, its 120 segments come out as 5, and
    // its missing title and description give empty elements.
    const QString expected =
        QStringLiteral("<Image Filename=\"beach.jpg\">\r\n<Settings>\r\n"
                       "<goLink target=\"_blank\">http://example.org/?a=1&amp;b=2</goLink>\r\n"
                       "<rDirection>down</rDirection>\r\n<segments>7</segments>\r\n</Settings>\r\n<Text>\r\n"
                       "<headline>Sea &amp; "
                       "sand</headline>\r\n<paragraph>two</paragraph>\r\n<paragraph>lines</paragraph>\r\n"
                       "</Text>\r\n</Image>\r\n"
                       "<Image Filename=\"hill.jpg\">\r\n<Settings>\r\n<goLink>page.html</goLink>\r\n"
                       "<rDirection>left</rDirection>\r\n<segments>5</segments>\r\n</Settings>\r\n<Text>\r\n"
                       "<headline></headline>\r\n<paragraph></paragraph>\r\n</Text>\r\n</Image>");
    // Contains, not equality, since the file holds more than the image records.
    QVERIFY2(config.contains(expected), qPrintable(config));
    QVERIFY(QFile::exists(out.filePath(QStringLiteral("data/images3/hill.jpg"))));

    const QString page = readText(out.filePath(QStringLiteral("index.html")));
    QVERIFY(page.contains(QLatin1String("<div id=\"tesra3\" style=\"width:960px;height:496px\">")));
    QVERIFY(page.contains(QLatin1String("<script src=\"engine/js/player.js\"></script>")));
    QVERIFY(page.contains(QLatin1String("<img src=\"data/images3/beach.jpg\" alt=\"Summer\">")));
    QVERIFY(page.contains(QLatin1String("<title>Summer generated by ") + AppInfo::organizationName));
    QVERIFY(page.contains(QLatin1String("Summer created with tesra | Summer, tesra, ")));
    // A placeholder with no known name is left as written.
    QVERIFY(page.contains(QLatin1String("| from template | $Unknown$</p>")));
    // Built from the same AppInfo and Keywords values the exporter reads, so the check follows
    // them instead of fixing them.
    const QString hidden =
        QStringLiteral("<a style=\"display:none\" href=\"http://%1\">%2 by %3 v1.8</a><noscript>")
            .arg(AppInfo::organizationDomain, Keywords::getKeywords()->keyword(), AppInfo::organizationName);
    QVERIFY2(page.contains(hidden), qPrintable(page));
}

void TestGalleryExport::imageNames_data()
{
    QTest::addColumn<QStringList>("files");
    QTest::addColumn<QStringList>("published");
    // Names are lower-cased, spaces become underscores and every picture is written as .jpg. A
    // name already taken gets _0, then _1.
    QTest::newRow("case and spaces") << QStringList{"a/Beach.JPG", "b/beach.png", "c/My Beach.gif"}
                                     << QStringList{"beach.jpg", "beach_0.jpg", "my_beach.jpg"};
    // d/photo_0.png clashes with the name already given to the second photo, so it gets another
    // _0.
    QTest::newRow("numbered") << QStringList{"a/photo.jpg", "b/photo.jpg", "c/photo.jpg", "d/photo_0.png"}
                              << QStringList{"photo.jpg", "photo_0.jpg", "photo_1.jpg", "photo_0_0.jpg"};
    // The non-Latin name is reduced to nothing, and that empty name is numbered like a repeat,
    // giving _0.jpg.
    QTest::newRow("nothing left after normalising")
        << QStringList{QString::fromUtf8("a/Фото.jpg"), "b/ok.jpg"} << QStringList{"_0.jpg", "ok.jpg"};
    // A file with no base name is left out, and the others keep their order.
    QTest::newRow("no base name keeps the others in step")
        << QStringList{"a/.jpg", "b/one.jpg", "c/two.jpg"} << QStringList{"one.jpg", "two.jpg"};
}

void TestGalleryExport::imageNames()
{
    QFETCH(QStringList, files);
    QFETCH(QStringList, published);
    QTemporaryDir src;
    QTemporaryDir out;
    Gallery gallery;
    gallery.reset();
    gallery.settings()->setProperty(QStringLiteral("PublishType"), QStringLiteral("file"));
    gallery.settings()->setProperty(QStringLiteral("PublishPath"), out.path());
    int shade = 0;
    QList<QColor> colours;
    for (const QString& f : files) {
        const QString path = src.filePath(f);
        QDir().mkpath(QFileInfo(path).path());
        QImage img(64, 36, QImage::Format_RGB32);
        // Hues step by 70 degrees (70, 140, 210, ...), so each published picture can be matched to
        // its source after JPEG compression.
        const QColor colour = QColor::fromHsv((shade += 70) % 360, 255, 255);
        img.fill(colour);
        colours << colour;
        // A path without a suffix is saved as JPG; otherwise the suffix picks the format, with PNG
        // tried when that fails.
        QVERIFY(img.save(path, QFileInfo(path).suffix().isEmpty() ? "JPG" : nullptr) ||
                img.save(path, "PNG"));
        gallery.images()->insert(QSharedPointer<ImageItem>(new LocalImage(path)));
    }
    const Outcome r = publish(gallery);
    QVERIFY2(r.completed, qPrintable(r.errorText));
    QStringList expectedFiles;
    for (const QString& name : published)
        expectedFiles << QStringLiteral("data/images1/") + name;
    QStringList images = filesUnder(out.path()).filter(QStringLiteral("data/images1/"));
    // filesUnder already sorts, so only the expected list needs sorting.
    expectedFiles.sort();
    QCOMPARE(images, expectedFiles);

    // Each published picture is the one its name came from.
    const int skipped = files.size() - published.size();
    for (int i = 0; i < published.size(); ++i) {
        const QImage img(out.filePath(QStringLiteral("data/images1/") + published.at(i)));
        const QColor want = colours.at(i + skipped);
        const QColor got = img.pixelColor(32, 18);
        // A hue tolerance of 12 absorbs compression drift while steps of 70 stay well apart.
        QVERIFY2(qAbs(got.hue() - want.hue()) < 12, qPrintable(published.at(i)));
    }
    const QString config = readText(out.filePath(QStringLiteral("engine/tesraXML1.xml")));
    // Each published name also appears as an Image record in the configuration.
    for (const QString& name : published)
        QVERIFY(config.contains(QStringLiteral("<Image Filename=\"%1\">").arg(name)));
}

void TestGalleryExport::refusesBadInput_data()
{
    QTest::addColumn<QString>("key");
    QTest::addColumn<QVariant>("value");
    QTest::addColumn<QString>("error");
    // Expected texts are prefixes, and the full message may go on after them.
    QTest::newRow("width 0") << "ImageWidth" << QVariant(0) << "The image size 0 x 360 is not valid";
    QTest::newRow("negative height") << "ImageHeight" << QVariant(-5)
                                     << "The image size 640 x -5 is not valid";
    QTest::newRow("text in a number")
        << "ImageWidth" << QVariant(QStringLiteral("wide"))
        << "The gallery property ImageWidth must be a whole number, not \"wide\"";
    QTest::newRow("text in a double") << "TweenTime" << QVariant(QStringLiteral("slow"))
                                      << "The gallery property TweenTime must be a number";
    QTest::newRow("unknown charset") << "HtmlCharset" << QVariant(QStringLiteral("no-such-set"))
                                     << "The character set \"no-such-set\" is not known";
    // A gallery number that would lead outside the image folder is refused.
    QTest::newRow("suffix leaving the folder")
        << "GallerySuffix" << QVariant(QStringLiteral("/../x")) << "The gallery number \"/../x\"";
    // Values that land in the page, its style sheet or the player's configuration.
    QTest::newRow("script in a colour")
        << "BackgroundColor" << QVariant(QStringLiteral("#fff;}</style><script>alert(1)</script><style>"))
        << "The gallery property BackgroundColor must be a colour";
    QTest::newRow("rule in a font name")
        << "HeadFontFamily" << QVariant(QStringLiteral("Tahoma\"; } body { x: y"))
        << "The gallery property HeadFontFamily is not a font name";
    QTest::newRow("rule in a keyword") << "HeadFontWeight" << QVariant(QStringLiteral("bold; color: red"))
                                       << "The gallery property HeadFontWeight may hold only";
    QTest::newRow("markup in a flag") << "ShowControls" << QVariant(QStringLiteral("</ShowControls><x>"))
                                      << "The gallery property ShowControls must be true or false";
    // A script scheme is refused for links; only the listed schemes pass.
    QTest::newRow("script logo link") << "LogoLink" << QVariant(QStringLiteral("javascript:alert(1)"))
                                      << "The gallery property LogoLink must be an http, https, mailto";
    // A leading space and a tab inside the scheme must not hide it.
    QTest::newRow("scheme hidden by a tab")
        << "LogoLink" << QVariant(QStringLiteral(" java\tscript:alert(1)"))
        << "The gallery property LogoLink must be an http";
    QTest::newRow("data default link")
        << "DefaultTargetLink" << QVariant(QStringLiteral("data:text/html,<script>alert(1)</script>"))
        << "The gallery property DefaultTargetLink must be an http";
    QTest::newRow("vbscript default link")
        << "DefaultTargetLink" << QVariant(QStringLiteral("VBScript:msgbox(1)"))
        << "The gallery property DefaultTargetLink must be an http";
    QTest::newRow("markup in a file name")
        << "LogoFile" << QVariant(QStringLiteral("engine/</LogoFile><LogoLink>x</LogoLink>.png"))
        << "The gallery property LogoFile is not a file name";
    QTest::newRow("markup in the character set")
        << "HtmlCharset" << QVariant(QStringLiteral("UTF-8\"><script>")) << "The character set";
    // A crop of sizes like these once never ended; nobody publishes them on purpose.
    QTest::newRow("largest int width")
        << "ImageWidth" << QVariant(2147483647) << "The image size 2147483647 x 360 is not valid";
    // One pixel above 16384 is enough to be refused.
    QTest::newRow("height above 16384")
        << "ImageHeight" << QVariant(16385) << "The image size 640 x 16385 is not valid";
}

void TestGalleryExport::refusesBadInput()
{
    // key is set on whichever of the two property sets already holds it, so one table covers
    // script and project properties.
    QFETCH(QString, key);
    QFETCH(QVariant, value);
    QFETCH(QString, error);
    QTemporaryDir out;
    Gallery gallery;
    gallery.reset();
    gallery.settings()->setProperty(QStringLiteral("PublishType"), QStringLiteral("file"));
    gallery.settings()->setProperty(QStringLiteral("PublishPath"), out.path());
    (gallery.scriptSettings()->contains(key) ? gallery.scriptSettings() : gallery.settings())
        ->setProperty(key, value);
    addPicture(gallery, pictures.filePath(QStringLiteral("Beach.jpg")));
    const Outcome r = publish(gallery);
    // The run must fail and not complete.
    QVERIFY(r.failed);
    QVERIFY(!r.completed);
    QVERIFY2(r.errorText.startsWith(error), qPrintable(r.errorText));
    // Refused before any writing: the output folder stays empty.
    QVERIFY(filesUnder(out.path()).isEmpty());
}

void TestGalleryExport::templateErrors_data()
{
    QTest::addColumn<QString>("config");
    QTest::addColumn<QString>("error");
    QTest::addColumn<QStringList>("written");
    // %1 stands for the template folder. A null config means no descriptor file is written at all.
    QTest::newRow("no descriptor") << QString() << "Can't open file\n%1config.xml" << QStringList();
    // The parser's line number follows the colon, so this row is checked only as a prefix.
    QTest::newRow("not xml") << "this is <not xml"
                             << "Invalid template\n%1config.xml:1: " << QStringList();
    QTest::newRow("not a template") << "<page/>"
                                    << "Invalid template\n%1config.xml" << QStringList();
    // Files are copied before the missing page source is noticed, so engine/a.txt is already
    // written.
    QTest::newRow("html without src")
        << "<template><files><file src=\"a.txt\"/></files><html/></template>"
        << "Index file not specified\nInvalid template" << QStringList{"engine/a.txt"};
    // A filtered file that does not exist stops the run before anything is written.
    QTest::newRow("missing filtered file")
        << "<template><files><file src=\"gone.txt\"><filter name=\"params\"/></file></files><html "
           "src=\"p.html\"/></template>"
        << "File not found\ngone.txt" << QStringList();
    // A params filter refuses a picture, as the filter tests show, and the run reports the source
    // file.
    QTest::newRow("text filter on a picture")
        << "<template><files><file src=\"pic.png\" type=\"image\"><filter name=\"params\"/></file></files>"
           "<html src=\"p.html\"/></template>"
        << "Error processing file\npic.png" << QStringList();
    // No image writer exists for .xyz, and the message names the output path under engine.
    QTest::newRow("picture written as unknown type")
        << "<template><files><file src=\"pic.png\" type=\"image\" dest=\"pic.xyz\"><filter name=\"resize\">"
           "<param name=\"width\">4</param><param name=\"height\">4</param></filter></file></files>"
           "<html src=\"p.html\"/></template>"
        << "No image writer for this file type\nengine/pic.xyz" << QStringList();
    // A leading slash in src is still resolved inside the template folder.
    QTest::newRow("missing page") << "<template><files/><html src=\"/nopage.html\"/></template>"
                                  << "File not found\n%1nopage.html" << QStringList();
}

void TestGalleryExport::templateErrors()
{
    QFETCH(QString, config);
    QFETCH(QString, error);
    QFETCH(QStringList, written);
    QTemporaryDir tmpl;
    QTemporaryDir out;
    const QString templatePath = tmpl.path() + QLatin1Char('/');
    if (!config.isNull()) {
        QFile f(templatePath + QStringLiteral("config.xml"));
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(config.toUtf8());
    }
    // The same sources are written for every row, so only the descriptor decides what fails.
    QFile text(templatePath + QStringLiteral("a.txt"));
    QVERIFY(text.open(QIODevice::WriteOnly));
    text.write("plain");
    text.close();
    QImage(8, 8, QImage::Format_RGB32).save(templatePath + QStringLiteral("pic.png"));
    QFile page(templatePath + QStringLiteral("p.html"));
    QVERIFY(page.open(QIODevice::WriteOnly));
    page.write("<html></html>");
    page.close();

    Gallery gallery;
    gallery.reset();
    gallery.settings()->setProperty(QStringLiteral("PublishType"), QStringLiteral("file"));
    gallery.settings()->setProperty(QStringLiteral("PublishPath"), out.path());
    addPicture(gallery, pictures.filePath(QStringLiteral("Beach.jpg")));
    const Outcome r = publish(gallery, templatePath);
    if (error.isEmpty()) {
        QVERIFY2(r.completed, qPrintable(r.errorText));
    } else {
        QVERIFY(r.failed);
        QVERIFY2(r.errorText.startsWith(error.arg(templatePath)), qPrintable(r.errorText));
        // Messages ending in ": " carry parser details after them and are checked only as a
        // prefix; all others must match exactly.
        if (!error.endsWith(QLatin1String(": ")))
            QCOMPARE(r.errorText, error.arg(templatePath));
    }
    // Files written before the failure stay, and the expected list says which.
    QCOMPARE(filesUnder(out.path()), written);
}

void TestGalleryExport::unknownPublishType()
{
    QTemporaryDir out;
    Gallery gallery;
    gallery.reset();
    // No PublishType: the run fails with no message and before any progress is reported.
    gallery.settings()->setProperty(QStringLiteral("PublishPath"), out.path());
    addPicture(gallery, pictures.filePath(QStringLiteral("Beach.jpg")));
    const Outcome r = publish(gallery);
    QVERIFY(r.failed);
    QVERIFY(r.errorText.isEmpty());
    QVERIFY(r.progress.isEmpty());
    QVERIFY(filesUnder(out.path()).isEmpty());
}

void TestGalleryExport::outputFolderNotWritable()
{
    QTemporaryDir out;
    const QString blocked = out.filePath(QStringLiteral("blocked"));
    QFile file(blocked);
    QVERIFY(file.open(QIODevice::WriteOnly)); // a file where the folder should be
    file.close();
    Gallery gallery;
    gallery.reset();
    gallery.settings()->setProperty(QStringLiteral("PublishType"), QStringLiteral("file"));
    gallery.settings()->setProperty(QStringLiteral("PublishPath"), blocked);
    addPicture(gallery, pictures.filePath(QStringLiteral("Beach.jpg")));
    const Outcome r = publish(gallery);
    QVERIFY(r.failed);
    // The message names the file that stands where the folder should be made.
    QVERIFY2(r.errorText.startsWith(QLatin1String("Can't create path\n") + blocked), qPrintable(r.errorText));
}

void TestGalleryExport::undecodablePictureStops_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<QString>("reason");
    QTest::newRow("text") << QByteArray("not a picture") << QString();
    QByteArray jpeg;
    QBuffer buffer(&jpeg);
    buffer.open(QIODevice::WriteOnly);
    photoLike(400, 300).save(&buffer, "JPG");
    // Two thirds of a valid JPEG; the decoder's own reason is appended to the message.
    QTest::newRow("jpeg cut short") << jpeg.left(jpeg.size() * 2 / 3) << "\nCorrupt JPEG data: premature end";
    // Empty content marks the FIFO row. Opening a FIFO for reading waits for a writer, so the
    // export must refuse it as not a regular file.
    QTest::newRow("fifo") << QByteArray() << "\nNot a regular file";
}

void TestGalleryExport::undecodablePictureStops()
{
    QFETCH(QByteArray, content);
    QFETCH(QString, reason);
    QTemporaryDir out;
    QTemporaryDir src;
    Gallery gallery;
    gallery.reset();
    gallery.settings()->setProperty(QStringLiteral("PublishType"), QStringLiteral("file"));
    gallery.settings()->setProperty(QStringLiteral("PublishPath"), out.path());
    addPicture(gallery, pictures.filePath(QStringLiteral("Beach.jpg")));
    const QString bad = src.filePath(QStringLiteral("notes.jpg"));
    if (content.isEmpty()) {
        // mkfifo is POSIX, so this row needs a Unix-like system.
        QCOMPARE(mkfifo(QFile::encodeName(bad).constData(), 0600), 0);
    } else {
        QFile f(bad);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(content);
        f.close();
    }
    // The order is Beach, the bad file, then Hill, and this order decides what is already written
    // when the run stops.
    gallery.images()->insert(QSharedPointer<ImageItem>(new LocalImage(bad)));
    addPicture(gallery, pictures.filePath(QStringLiteral("Hill.jpg")));

    const Outcome r = publish(gallery);
    QVERIFY(r.failed);
    QVERIFY(!r.completed);
    QVERIFY2(r.errorText.startsWith(QStringLiteral("Can't load image: ") + bad + reason),
             qPrintable(r.errorText));
    // The picture before the bad one is kept, and none after it is written.
    QVERIFY(QFile::exists(out.filePath(QStringLiteral("data/images1/beach.jpg"))));
    QVERIFY(!QFile::exists(out.filePath(QStringLiteral("data/images1/hill.jpg"))));
}

void TestGalleryExport::cancelDuringImages()
{
    QTemporaryDir out;
    Gallery gallery;
    gallery.reset();
    gallery.settings()->setProperty(QStringLiteral("PublishType"), QStringLiteral("file"));
    gallery.settings()->setProperty(QStringLiteral("PublishPath"), out.path());
    for (int i = 0; i < 6; ++i)
        addPicture(gallery, pictures.filePath(QStringLiteral("c%1.jpg").arg(i)));
    int pictureItems = 0;
    // Runs on the export thread through the direct connection and cancels when the second picture
    // is announced.
    const Outcome r = publish(gallery, fixtureTemplate, [&](GalleryExport& exporter, const QString& item) {
        if (item.endsWith(QLatin1String(".jpg")) && ++pictureItems == 2)
            exporter.cancel();
    });
    // A cancel is neither a failure nor a completion.
    QVERIFY(!r.failed);
    QVERIFY(!r.completed);
    // The cancel came while the second picture was in hand: it is not written after all.
    const QStringList images = filesUnder(out.path()).filter(QStringLiteral("data/images1/"));
    QCOMPARE(images, QStringList({"data/images1/c0.jpg"}));
    // The page is still there after the cancel.
    QVERIFY(QFile::exists(out.filePath(QStringLiteral("index.html"))));
}

void TestGalleryExport::refusedBeforeWriting_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("error");
    // $SRC and $OUT are replaced by the real folders before comparing.
    QTest::newRow("script link on a picture") << "itemlink"
                                              << "The link of the picture $SRC/Beach.jpg must be";
    QTest::newRow("page above the folder")
        << "index"
        << "The file \"../../x.html\" would be written outside the publishing folder $OUT/";
    QTest::newRow("logo above the folder") << "logopath"
                                           << "The file \"engine/../../logo.png\" would be written";
    QTest::newRow("sound above the folder") << "soundpath"
                                            << "The file \"../s.mp3\" would be written";
    QTest::newRow("template file above the folder") << "dest"
                                                    << "The file \"engine/../../evil.txt\" would be";
    QTest::newRow("template file that is a FIFO") << "fifo"
                                                  << "$SRC/tmpl/a.txt is not a regular file";
    QTest::newRow("logo is not a picture") << "logotext"
                                           << "The logo $SRC/secret.txt is not a picture";
    QTest::newRow("sound is not audio") << "soundtext"
                                        << "The sound $SRC/secret.txt is not an audio file";
    // A source picture sitting where its published copy belongs would be overwritten by that copy.
    QTest::newRow("picture in the output folder")
        << "source"
        << "Publishing would overwrite $OUT/data/images1/beach.jpg, a picture of this gallery";
}

void TestGalleryExport::refusedBeforeWriting()
{
    QFETCH(QString, kind);
    QFETCH(QString, error);
    QTemporaryDir root;
    QTemporaryDir src;
    // The output is two levels below the temporary root, so paths with ../../ still land inside
    // the root, where the snapshot below would catch them.
    const QString out = root.filePath(QStringLiteral("a/out"));
    QVERIFY(QDir().mkpath(out));
    // A text file offered as logo or sound in some rows; the export must refuse it and not copy
    // it.
    const QString secret = src.filePath(QStringLiteral("secret.txt"));
    QFile f(secret);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write("root:$6$hash:19000:0:99999:7:::\n");
    f.close();
    const QString logo = src.filePath(QStringLiteral("logo.png"));
    // A real PNG, so in the logopath row only the destination path is at fault.
    QVERIFY(QImage(QStringLiteral(TESRA_TEST_DATA "/resources/templates/images/copy.png")).save(logo));

    Gallery gallery;
    gallery.reset();
    gallery.settings()->setProperty(QStringLiteral("PublishType"), QStringLiteral("file"));
    gallery.settings()->setProperty(QStringLiteral("PublishPath"), out);
    QString templatePath = fixtureTemplate;
    QString picture = src.filePath(QStringLiteral("Beach.jpg"));
    // The source picture is put exactly where data/images1/beach.jpg would be published.
    if (kind == QLatin1String("source")) {
        QVERIFY(QDir().mkpath(out + QStringLiteral("/data/images1")));
        picture = out + QStringLiteral("/data/images1/beach.jpg");
    }
    auto item = addPicture(gallery, picture);
    Properties& script = *gallery.scriptSettings();
    Properties& project = *gallery.settings();
    if (kind == QLatin1String("itemlink")) {
        item->setTargetLink(QStringLiteral("javascript:alert(document.cookie)"));
    } else if (kind == QLatin1String("index")) {
        project.setProperty(QStringLiteral("PublishIndex"), QStringLiteral("../../x.html"));
    } else if (kind == QLatin1String("logopath")) {
        script.setProperty(QStringLiteral("LogoFile"), QStringLiteral("engine/../../logo.png"));
        project.setProperty(QStringLiteral("LogoFilePath"), logo);
    } else if (kind == QLatin1String("soundpath")) {
        script.setProperty(QStringLiteral("SoundFile"), QStringLiteral("../s.mp3"));
        project.setProperty(QStringLiteral("SoundFilePath"), secret);
    } else if (kind == QLatin1String("logotext")) {
        script.setProperty(QStringLiteral("LogoFile"), QStringLiteral("engine/logo.png"));
        project.setProperty(QStringLiteral("LogoFilePath"), secret);
    } else if (kind == QLatin1String("soundtext")) {
        script.setProperty(QStringLiteral("SoundFile"), QStringLiteral("engine/s.mp3"));
        project.setProperty(QStringLiteral("SoundFilePath"), secret);
    } else if (kind == QLatin1String("dest") || kind == QLatin1String("fifo")) {
        templatePath = src.filePath(QStringLiteral("tmpl/"));
        QVERIFY(QDir().mkpath(templatePath));
        QFile config(templatePath + QStringLiteral("config.xml"));
        QVERIFY(config.open(QIODevice::WriteOnly));
        // The dest row copies a.txt twice, the second time to a destination outside the folder.
        // The fifo row has one plain entry whose source is a FIFO.
        config.write(
            kind == QLatin1String("dest")
                ? "<template><files><file src=\"a.txt\"/><file src=\"a.txt\" dest=\"../../evil.txt\"/>"
                  "</files><html src=\"p.html\"/></template>"
                : "<template><files><file src=\"a.txt\"/></files><html src=\"p.html\"/></template>");
        config.close();
        const QString a = templatePath + QStringLiteral("a.txt");
        if (kind == QLatin1String("fifo")) {
            QCOMPARE(mkfifo(QFile::encodeName(a).constData(), 0600), 0);
        } else {
            QFile text(a);
            QVERIFY(text.open(QIODevice::WriteOnly));
            text.write("plain");
        }
        QFile page(templatePath + QStringLiteral("p.html"));
        QVERIFY(page.open(QIODevice::WriteOnly));
        page.write("<html></html>");
        page.close();
    }
    // A snapshot of everything under the root, so a file written even outside the output folder
    // shows as a difference.
    const QStringList before = filesUnder(root.path());
    const Outcome r = publish(gallery, templatePath);
    QVERIFY(r.failed);
    QVERIFY(!r.completed);
    error.replace(QLatin1String("$SRC"), src.path()).replace(QLatin1String("$OUT"), out);
    QVERIFY2(r.errorText.startsWith(error), qPrintable(r.errorText));
    QCOMPARE(filesUnder(root.path()), before);
}

void TestGalleryExport::warnings_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("warning");
    // Backups are numbered, so with .bak01 already present the next one is .bak02.
    QTest::newRow("page of the user's") << "page"
                                        << "The page $OUT/index.html was not made by tesra; it was kept as "
                                           "$OUT/index.html.bak02 before it was replaced.";
    // A logo or sound that is missing does not stop the run; it gives a warning and is left out.
    QTest::newRow("missing logo")
        << "logo"
        << "The logo $OUT/gone.png was not found; the gallery is published without it.";
    QTest::newRow("missing sound")
        << "sound"
        << "The sound $OUT/gone.mp3 was not found; the gallery is published without it.";
}

void TestGalleryExport::warnings()
{
    QFETCH(QString, kind);
    QFETCH(QString, warning);
    QTemporaryDir out;
    warning.replace(QLatin1String("$OUT"), out.path());
    const QString page = out.filePath(QStringLiteral("index.html"));
    const QByteArray mine("<html><body><p>My own page</p></body></html>");
    if (kind == QLatin1String("page")) {
        // index.html and an older .bak01 both hold the user's own page.
        for (const QString& path : {page, page + QStringLiteral(".bak01")}) {
            QFile f(path);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write(mine);
        }
    }
    Gallery gallery;
    gallery.reset();
    gallery.settings()->setProperty(QStringLiteral("PublishType"), QStringLiteral("file"));
    gallery.settings()->setProperty(QStringLiteral("PublishPath"), out.path());
    if (kind == QLatin1String("logo")) {
        gallery.scriptSettings()->setProperty(QStringLiteral("LogoFile"), QStringLiteral("engine/gone.png"));
        gallery.settings()->setProperty(QStringLiteral("LogoFilePath"),
                                        out.filePath(QStringLiteral("gone.png")));
    } else if (kind == QLatin1String("sound")) {
        gallery.scriptSettings()->setProperty(QStringLiteral("SoundFile"), QStringLiteral("engine/gone.mp3"));
        gallery.settings()->setProperty(QStringLiteral("SoundFilePath"),
                                        out.filePath(QStringLiteral("gone.mp3")));
    }
    addPicture(gallery, pictures.filePath(QStringLiteral("Beach.jpg")));
    // Built here rather than through publish() because warnings() and a second run on the same
    // object are needed.
    GalleryExport exporter;
    exporter.setTemplatePath(fixtureTemplate);
    QSignalSpy finished(&exporter, &QThread::finished);
    exporter.publish(&gallery);
    QVERIFY(finished.wait(60000));
    exporter.wait();
    QVERIFY2(exporter.completed(), qPrintable(exporter.errorText()));
    QCOMPARE(exporter.warnings(), QStringList{warning});
    if (kind == QLatin1String("page")) {
        QFile backup(page + QStringLiteral(".bak02"));
        QVERIFY(backup.open(QIODevice::ReadOnly));
        QCOMPARE(backup.readAll(), mine);
        // The page is ours now: publishing again replaces it without another backup.
        exporter.publish(&gallery);
        // The same spy catches the second finished signal.
        QVERIFY(finished.wait(60000));
        exporter.wait();
        QVERIFY(exporter.completed());
        QVERIFY(exporter.warnings().isEmpty());
        // Its own page is replaced without a further backup.
        QVERIFY(!QFile::exists(page + QStringLiteral(".bak03")));
    }
}

void TestGalleryExport::missingCharsetIsUtf8()
{
    QTemporaryDir out;
    Gallery gallery;
    gallery.reset();
    gallery.settings()->setProperty(QStringLiteral("PublishType"), QStringLiteral("file"));
    gallery.settings()->setProperty(QStringLiteral("PublishPath"), out.path());
    // With HtmlCharset removed, the page declares UTF-8.
    gallery.settings()->remove(QStringLiteral("HtmlCharset"));
    addPicture(gallery, pictures.filePath(QStringLiteral("Beach.jpg")));
    const Outcome r = publish(gallery);
    QVERIFY2(r.completed, qPrintable(r.errorText));
    QVERIFY(readText(out.filePath(QStringLiteral("index.html")))
                .contains(QLatin1String("<meta charset=\"UTF-8\">")));
}

void TestGalleryExport::configTextsCannotAddSettings()
{
    // Published with the shipped template: a name or watermark that looks like markup stays text
    // in the configuration file and in the copy the page carries.
    QTemporaryDir out;
    Gallery gallery;
    gallery.reset();
    gallery.settings()->setProperty(QStringLiteral("PublishType"), QStringLiteral("file"));
    gallery.settings()->setProperty(QStringLiteral("PublishPath"), out.path());
    const QString injected =
        QStringLiteral("x</GalleryName><LogoLink>javascript:alert(1)</LogoLink><GalleryName>");
    gallery.settings()->setProperty(QStringLiteral("GalleryName"), injected);
    gallery.scriptSettings()->setProperty(QStringLiteral("LogoText"),
                                          QStringLiteral("</LogoText><NoLogo>1</NoLogo>"));
    addPicture(gallery, pictures.filePath(QStringLiteral("Beach.jpg")));
    // The bundled template, reached from the test data folder.
    const Outcome r = publish(gallery, QStringLiteral(TESRA_TEST_DATA "/../../bundle/templates/"));
    QVERIFY2(r.completed, qPrintable(r.errorText));
    for (const QString& file : {QStringLiteral("engine/tesraXML1.xml"), QStringLiteral("index.html")}) {
        const QString text = readText(out.filePath(file));
        // The text of the gallery name and logo text adds no elements, so each tag still appears
        // exactly once.
        QCOMPARE(text.count(QLatin1String("<LogoLink>")), 1);
        QCOMPARE(text.count(QLatin1String("<NoLogo>")), 1);
        // The name appears between its tags in its escaped form.
        QVERIFY2(text.contains(QStringLiteral("<GalleryName>") + injected.toHtmlEscaped() +
                               QStringLiteral("</GalleryName>")),
                 qPrintable(file));
    }
}

void TestGalleryExport::pageCharset()
{
    QTemporaryDir out;
    Gallery gallery;
    gallery.reset();
    gallery.settings()->setProperty(QStringLiteral("PublishType"), QStringLiteral("file"));
    gallery.settings()->setProperty(QStringLiteral("PublishPath"), out.path());
    // The page must be written in windows-1251, not UTF-8.
    gallery.settings()->setProperty(QStringLiteral("HtmlCharset"), QStringLiteral("windows-1251"));
    gallery.settings()->setProperty(QStringLiteral("GalleryName"), QString::fromUtf8("Летний отдых"));
    addPicture(gallery, pictures.filePath(QStringLiteral("Beach.jpg")));
    const Outcome r = publish(gallery);
    QVERIFY2(r.completed, qPrintable(r.errorText));
    QFile page(out.filePath(QStringLiteral("index.html")));
    QVERIFY(page.open(QIODevice::ReadOnly));
    const QByteArray bytes = page.readAll();
    QVERIFY(bytes.contains(QByteArray::fromHex("cbe5f2ede8e920eef2e4fbf5"))); // "Летний отдых" in cp1251
    QVERIFY(bytes.contains("<meta charset=\"windows-1251\">"));
}

void TestGalleryExport::htmlSafeNames()
{
    QTemporaryDir out;
    Gallery gallery;
    gallery.reset();
    gallery.settings()->setProperty(QStringLiteral("PublishType"), QStringLiteral("file"));
    gallery.settings()->setProperty(QStringLiteral("PublishPath"), out.path());
    gallery.settings()->setProperty(QStringLiteral("GalleryName"), QStringLiteral("Tom & \"Jerry\" <3"));
    gallery.scriptSettings()->setProperty(QStringLiteral("LogoText"), QStringLiteral("a </script> b"));
    addPicture(gallery, pictures.filePath(QStringLiteral("Beach.jpg")));
    const Outcome r = publish(gallery);
    QVERIFY2(r.completed, qPrintable(r.errorText));
    const QString page = readText(out.filePath(QStringLiteral("index.html")));
    // The logo text ends up as the author and the gallery name in the description, with <, >, &
    // and quotes escaped.
    QVERIFY(page.contains(QLatin1String("<meta name=\"author\" content=\"a &lt;/script&gt; b\">")));
    QVERIFY2(
        page.contains(QLatin1String("<meta name=\"description\" content=\"Tom &amp; &quot;Jerry&quot; &lt;3 "
                                    "created with tesra\">")),
        qPrintable(page));
}

void TestGalleryExport::republishingIntoPageAddsNoSecondLink()
{
    QTemporaryDir site;
    const QString pagePath = site.filePath(QStringLiteral("home.html"));
    QFile page(pagePath);
    QVERIFY(page.open(QIODevice::WriteOnly));
    // The page already holds the placeholder div, and $KRT_SUFFIX$ becomes gallery number 2.
    page.write(
        "<html><body><p>Mine</p><div id=\"tesra$KRT_SUFFIX$\"></div><noscript>x</noscript></body></html>");
    page.close();
    Gallery gallery;
    gallery.reset();
    gallery.settings()->setProperty(QStringLiteral("PublishType"), QStringLiteral("page"));
    gallery.settings()->setProperty(QStringLiteral("PublishPath"), site.path());
    gallery.settings()->setProperty(QStringLiteral("PublishIndex"), QStringLiteral("home.html"));
    gallery.settings()->setProperty(QStringLiteral("PublishFileName"), pagePath);
    gallery.settings()->setProperty(QStringLiteral("GallerySuffix"), 2);
    addPicture(gallery, pictures.filePath(QStringLiteral("Beach.jpg")));
    // Two runs into the same page must not pile up.
    for (int run = 0; run < 2; ++run) {
        const Outcome r = publish(gallery);
        QVERIFY2(r.completed, qPrintable(r.errorText));
    }
    const QString text = readText(pagePath);
    QVERIFY(text.contains(QLatin1String("<p>Mine</p><div id=\"tesra2\">")));
    // Only one hidden link after two runs.
    QCOMPARE(text.count(QLatin1String("style=\"display:none\"")), 1);
    // The pictures go into the page's folder under gallery number 2.
    QVERIFY(QFile::exists(site.filePath(QStringLiteral("data/images2/beach.jpg"))));
}

void TestGalleryExport::pageBytesKept_data()
{
    QTest::addColumn<QByteArray>("byteOrderMark");
    QTest::addColumn<QByteArray>("before");
    QTest::addColumn<QByteArray>("after");
    QTest::addColumn<QString>("charset"); // the page's, as the page dialog hands it over
    QTest::addColumn<QString>("name");

    // IgnoreHeader suppresses the byte order mark, which the byteOrderMark column adds on its own.
    auto in = [](const char* codec, const QString& text) {
        QTextCodec::ConverterState state(QTextCodec::IgnoreHeader);
        return QTextCodec::codecForName(codec)->fromUnicode(text.constData(), text.size(), &state);
    };
    // The page declares UTF-8 but holds Latin-1 bytes that are not valid UTF-8, and they must come
    // back untouched.
    QTest::newRow("Latin-1 bytes in a page that declares UTF-8")
        << QByteArray()
        << QByteArray("<html><head><meta charset=\"utf-8\"></head><body><p>caf\xE9 \xFC\xDF \x80</p>")
        << QByteArray("<p>Stra\xDF"
                      "e</p></body></html>\n")
        << "UTF-8" << QString::fromUtf8("Größe € 1");
    // A page without a charset declaration is still kept byte for byte.
    QTest::newRow("no declaration") << QByteArray() << QByteArray("<html><body><p>na\xEFve</p>")
                                    << QByteArray("</body></html>") << "UTF-8" << QString::fromUtf8("Größe");
    QTest::newRow("UTF-8 with byte order mark")
        << QByteArray("\xEF\xBB\xBF")
        << in("UTF-8", QString::fromUtf8("<html><head><meta charset=\"utf-8\"></head><body><p>Ärger</p>"))
        << in("UTF-8", QStringLiteral("</body></html>")) << "UTF-8" << QString::fromUtf8("Größe");
    // A lone surrogate is no character, but the page's bytes all the same.
    QTest::newRow("UTF-16LE with byte order mark")
        << QByteArray("\xFF\xFE")
        << in("UTF-16LE", QString::fromUtf8("<html><body><p>Ärger €</p>")) + QByteArray("\x00\xD8", 2)
        << in("UTF-16LE", QStringLiteral("</body></html>\n")) << "UTF-16LE" << QString::fromUtf8("Größe 夏");
    // Same as the little-endian row, with the bytes in big-endian order.
    QTest::newRow("UTF-16BE with byte order mark")
        << QByteArray("\xFE\xFF")
        << in("UTF-16BE", QString::fromUtf8("<html><body><p>Ärger €</p>")) + QByteArray("\xD8\x00", 2)
        << in("UTF-16BE", QStringLiteral("</body></html>\n")) << "UTF-16BE" << QString::fromUtf8("Größe 夏");
    // An extra byte after the encoded text must also come back untouched.
    QTest::newRow("windows-1251")
        << QByteArray()
        << in("windows-1251",
              QString::fromUtf8("<html><head><meta charset=\"windows-1251\"></head><body><p>Привет</p>")) +
               "\x98"
        << in("windows-1251", QStringLiteral("</body></html>")) << "windows-1251"
        << QString::fromUtf8("Летний отдых");
}

void TestGalleryExport::pageBytesKept()
{
    QFETCH(QByteArray, byteOrderMark);
    QFETCH(QByteArray, before);
    QFETCH(QByteArray, after);
    QFETCH(QString, charset);
    QFETCH(QString, name);

    // The gallery's stretch as the page dialog leaves it, with placeholders for the export to fill.
    QTextCodec* codec = QTextCodec::codecForName(charset.toLatin1());
    // Encodes the stretch without a byte order mark, since the mark is already at the start of
    // head.
    QTextCodec::ConverterState state(QTextCodec::IgnoreHeader);
    const QString stretch = QStringLiteral("<div id=\"tesra$KRT_SUFFIX$\" style=\"width:$TESRA_WIDTH$px\">"
                                           "$GalleryNameHtml$</div><noscript></noscript>");
    const QByteArray head = byteOrderMark + before;
    // Only the stretch between head and after belongs to the export.
    const QByteArray original =
        head + codec->fromUnicode(stretch.constData(), stretch.size(), &state) + after;

    QTemporaryDir site;
    const QString pagePath = site.filePath(QStringLiteral("home.html"));
    QFile page(pagePath);
    QVERIFY(page.open(QIODevice::WriteOnly));
    QCOMPARE(page.write(original), original.size());
    page.close();
    Gallery gallery;
    gallery.reset();
    gallery.settings()->setProperty(QStringLiteral("PublishType"), QStringLiteral("page"));
    gallery.settings()->setProperty(QStringLiteral("PublishPath"), site.path());
    gallery.settings()->setProperty(QStringLiteral("PublishIndex"), QStringLiteral("home.html"));
    gallery.settings()->setProperty(QStringLiteral("PublishFileName"), pagePath);
    gallery.settings()->setProperty(QStringLiteral("GallerySuffix"), 2);
    gallery.settings()->setProperty(QStringLiteral("HtmlCharset"), charset);
    gallery.settings()->setProperty(QStringLiteral("GalleryName"), name);
    addPicture(gallery, pictures.filePath(QStringLiteral("Beach.jpg")));
    const Outcome r = publish(gallery);
    QVERIFY2(r.completed, qPrintable(r.errorText));

    QVERIFY(page.open(QIODevice::ReadOnly));
    const QByteArray published = page.readAll();
    page.close();
    // Every byte outside the gallery's stretch as it was; the stretch filled in, in the page's set.
    QVERIFY2(published.startsWith(head), published.left(head.size() + 20).toHex(' ').constData());
    QVERIFY2(published.endsWith(after), published.right(after.size() + 20).toHex(' ').constData());
    // The middle is decoded with the page's own codec and must read as the filled div followed by
    // the hidden link and the noscript.
    const QString filled =
        codec->toUnicode(published.mid(head.size(), published.size() - head.size() - after.size()));
    QVERIFY2(filled.startsWith(QStringLiteral("<div id=\"tesra2\" style=\"width:960px\">%1</div>"
                                              "<a style=\"display:none\" href=\"http://")
                                   .arg(name)),
             qPrintable(filled));
    QVERIFY2(filled.endsWith(QLatin1String("</a><noscript></noscript>")), qPrintable(filled));
}

void TestGalleryExport::publishPathNormalised()
{
    QTemporaryDir out;
    Gallery gallery;
    gallery.reset();
    gallery.settings()->setProperty(QStringLiteral("PublishType"), QStringLiteral("file"));
    // Backslashes in the path are turned into folders, giving deep/er under the output.
    gallery.settings()->setProperty(QStringLiteral("PublishPath"), out.path() + QStringLiteral("\\deep\\er"));
    // A project file without the page name still publishes its page.
    gallery.settings()->remove(QStringLiteral("PublishIndex"));
    addPicture(gallery, pictures.filePath(QStringLiteral("Beach.jpg")));
    const Outcome r = publish(gallery);
    QVERIFY2(r.completed, qPrintable(r.errorText));
    QVERIFY(QFile::exists(out.filePath(QStringLiteral("deep/er/index.html"))));
}

void TestGalleryExport::pageWriteFailsWhole()
{
    QTemporaryDir site;
    const QString pagePath = site.filePath(QStringLiteral("home.html"));
    // A page larger than any other file of the run, so that only its new version meets the full disk.
    const QByteArray original = "<html><body><p>" + QByteArray(200 * 1024, 'w') +
                                "</p><div id=\"tesra$KRT_SUFFIX$\"></div><noscript></noscript></body></html>";
    // The page holds the placeholder div the export fills in.
    QVERIFY(writeBytes(pagePath, original));
    Gallery gallery;
    gallery.reset();
    publishIntoPage(gallery, pagePath);
    addPicture(gallery, pictures.filePath(QStringLiteral("Beach.jpg")));

    // The file size limit is just above the original page, so the backup of the same size fits,
    // while the new, longer page fails with EFBIG.
    FileSizeLimit limit(original.size() + 20);
    QVERIFY(limit.isActive());
    const Outcome r = publish(gallery);
    // Lifted right after the run, so the checks and later tests are not limited.
    limit.release();

    QVERIFY(r.failed);
    // The page as it was, whole; its backup checked; the system's reason and the backup in the message.
    QCOMPARE(readBytes(pagePath), original);
    // The first backup of this page is .bak01.
    const QString backup = pagePath + QStringLiteral(".bak01");
    QCOMPARE(readBytes(backup), original);
    QVERIFY2(r.errorText.startsWith(QStringLiteral("Error writing to file\n%1\n%2\n")
                                        .arg(pagePath, QString::fromLocal8Bit(std::strerror(EFBIG)))),
             qPrintable(r.errorText));
    // The message ends by naming the backup.
    QVERIFY2(r.errorText.endsWith(QStringLiteral("The page as it was is kept in %1.").arg(backup)),
             qPrintable(r.errorText));
    // The pictures were published before the page write failed.
    QVERIFY(QFile::exists(site.filePath(QStringLiteral("data/images1/beach.jpg"))));
    // QDir::Hidden includes hidden files, so a temporary file left next to the page would also
    // show; only the page and its backup remain.
    QCOMPARE(QDir(site.path()).entryList(QDir::Files | QDir::Hidden),
             QStringList({QStringLiteral("home.html"), QStringLiteral("home.html.bak01")}));
}

void TestGalleryExport::pageChangedMeanwhileIsLeftAlone()
{
    QTemporaryDir site;
    const QString pagePath = site.filePath(QStringLiteral("home.html"));
    QVERIFY(writeBytes(pagePath, "<html><body><div id=\"tesra$KRT_SUFFIX$\"></div></body></html>"));
    Gallery gallery;
    gallery.reset();
    publishIntoPage(gallery, pagePath);
    addPicture(gallery, pictures.filePath(QStringLiteral("Beach.jpg")));
    // The user saves the page from an editor while the pictures are published.
    const QByteArray edited("<html><body><p>new text</p><div id=\"tesra$KRT_SUFFIX$\"></div></body></html>");
    // Runs on the export thread while Beach.jpg is handled, after publishing has started and
    // before the page is written.
    const Outcome r = publish(gallery, fixtureTemplate, [&](GalleryExport&, const QString& item) {
        if (item.endsWith(QLatin1String("Beach.jpg")))
            writeBytes(pagePath, edited);
    });
    QVERIFY(r.failed);
    QCOMPARE(r.errorText,
             QStringLiteral("The page %1 was changed while the gallery was published; it was left as it is. "
                            "Publish again.")
                 .arg(pagePath));
    // The user's version is kept.
    QCOMPARE(readBytes(pagePath), edited);
    // No backup exists, because the page was never touched.
    QVERIFY(!QFileInfo::exists(pagePath + QStringLiteral(".bak01")));
}

void TestGalleryExport::unfinishedRunRestoresEditedPage_data()
{
    QTest::addColumn<QString>("fault");
    QTest::addColumn<bool>("failed");
    // failed says whether the run must report a failure; a cancel does not.
    QTest::newRow("a picture that does not decode") << "picture" << true;
    QTest::newRow("cancelled during the pictures") << "cancel" << false;
    QTest::newRow("a size refused before the target is made") << "size" << true;
    QTest::newRow("no fault: the run completes") << "none" << false;
}

void TestGalleryExport::unfinishedRunRestoresEditedPage()
{
    QFETCH(QString, fault);
    QFETCH(bool, failed);
    QTemporaryDir site;
    // The site folder also holds gallery 4's pictures.
    const QString pagePath = site.filePath(QStringLiteral("home.html"));
    // Gallery 4 is taken out in the same dialog session as the new one goes in.
    const QByteArray original("<html><head><title>Mine</title></head><body><p>mine</p>\n"
                              "<!-- Start tesra.org BODY section id=tesra4 -->\n<div id=\"tesra4\"></div>\n"
                              "<!-- End tesra.org BODY section -->\n</body></html>\n");
    QVERIFY(writeBytes(pagePath, original));
    // Gallery 4's picture folder, which must survive any unfinished run.
    QVERIFY(QDir().mkpath(site.filePath(QStringLiteral("data/images4"))));
    QVERIFY(writeBytes(site.filePath(QStringLiteral("data/images4/old.jpg")), "jpeg"));

    // The page dialog's part: the gallery's code, placeholders and all, goes into the page.
    PageStrings strings;
    // What the page dialog would insert: a head link and a body div with placeholders for the
    // export to fill.
    strings.strCodeHeadSection = QStringLiteral("<link rel=\"stylesheet\" href=\"engine/css/tesra.css\">\n");
    strings.strCodeBodySection = QStringLiteral(
        "<div id=\"tesra$KRT_SUFFIX$\" style=\"width:$TESRA_WIDTH$px\">$GalleryNameHtml$</div>\n");
    // The tree puts a paragraph and the gallery 4 node in the body and an empty HEAD before it.
    PageNode paragraph{QStringLiteral("P"), true, {}};
    PageNode body{QStringLiteral("BODY"), false, {paragraph, PageNode{QStringLiteral("TESRA4"), false, {}}}};
    PageNode root{QString(), false, {PageNode{QStringLiteral("HEAD"), false, {}}, body}};
    PageEditor editor(strings);
    // Leaves gallery 4's files on disk, so the export decides their fate through pageDeletions
    // below.
    editor.setKeepDeletedFiles(true);
    QString number;
    // number receives the gallery number the export must use.
    QVERIFY2(editor.publish(pagePath, QStringLiteral("UTF-8"), root, QStringLiteral("4"),
                            {QStringLiteral("4")}, &number),
             qPrintable(editor.errorString()));
    QCOMPARE(number, QStringLiteral("5"));
    QVERIFY(readBytes(pagePath).contains("$KRT_SUFFIX$"));
    QVERIFY(!readBytes(pagePath).contains("tesra4"));

    Gallery gallery;
    gallery.reset();
    publishIntoPage(gallery, pagePath);
    // The export publishes under the number the editor handed back.
    gallery.settings()->setProperty(QStringLiteral("GallerySuffix"), number);
    addPicture(gallery, pictures.filePath(QStringLiteral("Beach.jpg")));
    if (fault == QLatin1String("picture")) {
        const QString bad = site.filePath(QStringLiteral("notes.jpg"));
        QVERIFY(writeBytes(bad, "not a picture"));
        gallery.images()->insert(QSharedPointer<ImageItem>(new LocalImage(bad)));
    } else if (fault == QLatin1String("size")) {
        // Width 0 is refused before the target is written.
        gallery.scriptSettings()->setProperty(QStringLiteral("ImageWidth"), 0);
    }
    addPicture(gallery, pictures.filePath(QStringLiteral("Hill.jpg")));
    const Outcome r =
        publish(gallery, fixtureTemplate,
                [&](GalleryExport& exporter, const QString& item) {
                    if (fault == QLatin1String("cancel") && item.endsWith(QLatin1String("Beach.jpg")))
                        exporter.cancel();
                },
                editor.backupPath(), {QStringLiteral("4")});

    QCOMPARE(r.failed, failed);
    // The backup always keeps the original, whatever the outcome.
    QCOMPARE(readBytes(editor.backupPath()), original);
    if (fault == QLatin1String("none")) {
        QVERIFY2(r.completed, qPrintable(r.errorText));
        const QByteArray page = readBytes(pagePath);
        // The placeholders are filled: gallery number 5, width 960 and the default gallery name.
        QVERIFY2(page.contains("<div id=\"tesra5\" style=\"width:960px\">tesra Gallery</div>"),
                 page.constData());
        QVERIFY(!page.contains("tesra4"));
        // Gone with the page that no longer refers to it, and only then.
        QVERIFY(!QFileInfo::exists(site.filePath(QStringLiteral("data/images4"))));
        return;
    }
    QVERIFY(!r.completed);
    // Never left half-done: the page as it was before the dialog wrote into it, with all it refers to.
    QCOMPARE(readBytes(pagePath), original);
    QVERIFY(QFileInfo::exists(site.filePath(QStringLiteral("data/images4/old.jpg"))));
    // Only a failed run mentions the restore in its message; a cancel reports nothing.
    if (failed)
        QVERIFY2(
            r.errorText.endsWith(QStringLiteral("The page %1 was put back as it was, from its backup %2.")
                                     .arg(pagePath, editor.backupPath())),
            qPrintable(r.errorText));
}

void TestGalleryExport::autoOrientFollowsGallery_data()
{
    QTest::addColumn<QVariant>("value"); // invalid: the property is absent, as in older projects
    QTest::addColumn<bool>("written");
    QTest::addColumn<bool>("turned");
    QTest::newRow("new gallery") << QVariant(true) << true << true;
    // The text true, as a loaded project holds it, counts as true.
    QTest::newRow("as loaded") << QVariant(QStringLiteral("true")) << true << true;
    // An absent property is not written and means no turning.
    QTest::newRow("older project") << QVariant() << false << false;
    QTest::newRow("switched off") << QVariant(false) << false << false;
}

// Thumbnail and published picture are turned by the camera's orientation tag exactly when the
// gallery says so, and a project keeps that choice through saving and loading.
void TestGalleryExport::autoOrientFollowsGallery()
{
    QFETCH(QVariant, value);
    QFETCH(bool, written);
    QFETCH(bool, turned);
    QTemporaryDir dir;
    // Stored landscape, left half red, with the tag a phone writes for a portrait photo.
    QImage stored(400, 200, QImage::Format_RGB32);
    stored.fill(Qt::blue);
    QPainter(&stored).fillRect(0, 0, 200, 200, Qt::red);
    const QString picture = dir.filePath(QStringLiteral("phone.jpg"));
    // Writes the orientation tag next to unturned pixels; the checks below show the reader reports
    // it as a 90-degree turn of a 400x200 picture.
    QVERIFY(writeTaggedJpeg(picture, stored, 6));
    QImageReader check(picture);
    QCOMPARE(check.size(), QSize(400, 200));
    QCOMPARE(check.transformation(), QImageIOHandler::TransformationRotate90);

    const QString project = dir.filePath(QStringLiteral("p.qvg"));
    {
        // Saved and destroyed inside this block, so the gallery below is built only from the saved
        // file.
        Gallery gallery;
        gallery.reset();
        if (value.isValid())
            gallery.settings()->setProperty(QStringLiteral("AutoOrient"), value);
        else
            gallery.settings()->remove(QStringLiteral("AutoOrient"));
        gallery.images()->insert(QSharedPointer<ImageItem>(new LocalImage(picture)));
        QVERIFY(gallery.save(project));
    }
    // When written, the property is stored as true; when not, its name does not appear at all.
    QCOMPARE(readText(project).contains(QLatin1String("<AutoOrient>true</AutoOrient>")), written);
    QCOMPARE(readText(project).contains(QLatin1String("AutoOrient")), written);

    Gallery gallery;
    QVERIFY(gallery.load(project));
    QCOMPARE(gallery.autoOrient(), turned);
    const QString out = dir.filePath(QStringLiteral("site"));
    gallery.settings()->setProperty(QStringLiteral("PublishType"), QStringLiteral("file"));
    gallery.settings()->setProperty(QStringLiteral("PublishPath"), out);
    gallery.settings()->setProperty(QStringLiteral("ImageAspectRatio"), false);
    const Outcome r = publish(gallery);
    QVERIFY2(r.completed, qPrintable(r.errorText));

    const QImage published(out + QStringLiteral("/data/images1/phone.jpg"));
    QVERIFY(!published.isNull());
    auto thumbnail = gallery.images()->item(0);
    // The thumbnail is loaded with the loaded gallery's choice, just as the export uses it.
    thumbnail->loadThumbnail(QSize(100, 100), gallery.autoOrient());
    const QImage thumb = thumbnail->thumbnail();
    // Turned upright the red half is on top; as stored it is on the left.
    for (const QImage& image : {published, thumb}) {
        const int w = image.width();
        const int h = image.height();
        // Turned 90 degrees clockwise, the stored left half moves to the top, so red is checked at
        // top right and blue at bottom left. Unturned, red is at bottom left and blue at top
        // right.
        const QPoint red = turned ? QPoint(w - 5, 5) : QPoint(5, h - 5);
        const QPoint blue = turned ? QPoint(5, h - 5) : QPoint(w - 5, 5);
        QVERIFY(QColor(image.pixel(red)).red() > 200);
        QVERIFY(QColor(image.pixel(blue)).blue() > 200);
    }
    // A 400x200 picture fits 100x100 as 100x50, or as 50x100 once turned.
    QCOMPARE(thumb.size(), turned ? QSize(50, 100) : QSize(100, 50));
}

QTEST_MAIN(TestGalleryExport)
#include "tst_galleryexport.moc"
