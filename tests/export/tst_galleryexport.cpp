#include <QDirIterator>
#include <QImageReader>
#include <QPainter>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTextCodec>

#include "../taggedjpeg.h"
#include "appinfo.h"
#include "exportfixtures.h"
#include "gallery.h"
#include "galleryexport.h"
#include "keywords.h"

namespace {

const QString fixtureTemplate = QStringLiteral(TESRA_TEST_DATA "/resources/templates/");

struct Outcome
{
    bool failed = false;
    bool completed = false;
    QString errorText;
    QList<int> progress;
    QStringList steps;
    QStringList items;
};

// Publishes on the export thread and waits, collecting what an owner would see.
Outcome publish(Gallery& gallery, const QString& templatePath = fixtureTemplate,
                const std::function<void(GalleryExport&, const QString&)>& onItem = {})
{
    Outcome out;
    GalleryExport exporter;
    exporter.setTemplatePath(templatePath);
    QObject::connect(&exporter, &GalleryExport::exportProgress, [&](int v) { out.progress << v; });
    QObject::connect(&exporter, &GalleryExport::exportStep, [&](const QString& s) { out.steps << s; });
    QObject::connect(
        &exporter, &GalleryExport::processItem, &exporter,
        [&](const QString& item) {
            if (onItem)
                onItem(exporter, item);
        },
        Qt::DirectConnection);
    QObject::connect(&exporter, &GalleryExport::processItem, [&](const QString& s) { out.items << s; });
    QSignalSpy finished(&exporter, &QThread::finished);
    exporter.publish(&gallery);
    if (!finished.wait(60000))
        qWarning("export did not finish");
    exporter.wait();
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
    return QTextCodec::codecForName(codec)->toUnicode(f.readAll());
}

QStringList filesUnder(const QString& root)
{
    QStringList files;
    QDirIterator it(root, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext())
        files << QDir(root).relativeFilePath(it.next());
    files.sort();
    return files;
}

QSharedPointer<ImageItem> addPicture(Gallery& gallery, const QString& path,
                                     const QSize& size = QSize(800, 450))
{
    if (!QFile::exists(path))
        saveJpeg(photoLike(size.width(), size.height()), path);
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
    void undecodablePictureStops();
    void cancelDuringImages();
    void pageCharset();
    void htmlSafeNames();
    void republishingIntoPageAddsNoSecondLink();
    void publishPathNormalised();
    void autoOrientFollowsGallery_data();
    void autoOrientFollowsGallery();

private:
    QTemporaryDir pictures;
};

void TestGalleryExport::initTestCase()
{
    setApplicationIdentity();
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
    addPicture(gallery, pictures.filePath(QStringLiteral("Hill.jpg")), QSize(450, 800))
        ->setRotate(Rotate(90));

    const Outcome r = publish(gallery);
    QVERIFY2(r.completed && !r.failed, qPrintable(r.errorText));
    QCOMPARE(filesUnder(out.path()),
             QStringList({"data/images1/beach.jpg", "data/images1/hill.jpg", "engine/images/copy.png",
                          "engine/images/frame.png", "engine/js/player.js", "engine/tesraCSS1.css",
                          "engine/tesraXML1.xml", "index.html"}));
    QCOMPARE(r.steps, QStringList({"Exporting engine", "Exporting images"}));
    QCOMPARE(r.progress.first(), 0);
    QCOMPARE(r.progress.last(), 90);
    for (int i = 1; i < r.progress.size(); ++i)
        QVERIFY(r.progress.at(i) >= r.progress.at(i - 1));
    QVERIFY(r.items.contains(out.path() + QStringLiteral("/engine/js/player.js")));
    QVERIFY(r.items.contains(pictures.filePath(QStringLiteral("Beach.jpg"))));

    // Unfiltered files are copied byte for byte; the frame is nine-slice scaled to the image size + 20.
    QCOMPARE(readText(out.filePath(QStringLiteral("engine/images/copy.png")), "ISO-8859-1"),
             readText(fixtureTemplate + QStringLiteral("images/copy.png"), "ISO-8859-1"));
    const QImage frame(out.filePath(QStringLiteral("engine/images/frame.png")));
    QCOMPARE(frame.size(), QSize(660, 380));
    QCOMPARE(QColor(frame.pixel(5, 5)), QColor(Qt::red));
    QCOMPARE(qAlpha(frame.pixel(330, 190)), 0);

    QImage beach(out.filePath(QStringLiteral("data/images1/beach.jpg")));
    QCOMPARE(beach.size(), QSize(640, 360));
    QImage hill(out.filePath(QStringLiteral("data/images1/hill.jpg")));
    QCOMPARE(hill.size(), QSize(640, 360));

    // Texts: variables, filter parameters, template parameters and rel# paths from each file's folder.
    const QString js = readText(out.filePath(QStringLiteral("engine/js/player.js")));
    QVERIFY2(js.contains(QLatin1String(
                 "hello from tesra Gallery; config at ../tesraXML1.xml, style at ../tesraCSS1.css")),
             qPrintable(js));
    QVERIFY(js.contains(QLatin1String("var thumb = 160;")));
    const QString css = readText(out.filePath(QStringLiteral("engine/tesraCSS1.css")));
    QVERIFY2(css.contains(QLatin1String("url(images/frame.png); width: 640px;")), qPrintable(css));
}

void TestGalleryExport::recordsAndPage()
{
    QTemporaryDir out;
    Gallery gallery;
    gallery.reset();
    gallery.settings()->setProperty(QStringLiteral("PublishType"), QStringLiteral("file"));
    gallery.settings()->setProperty(QStringLiteral("PublishPath"), out.path());
    gallery.settings()->setProperty(QStringLiteral("GallerySuffix"), 3);
    gallery.settings()->setProperty(QStringLiteral("GalleryName"), QStringLiteral("Summer"));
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
    QVERIFY2(config.contains(expected), qPrintable(config));
    QVERIFY(QFile::exists(out.filePath(QStringLiteral("data/images3/hill.jpg"))));

    const QString page = readText(out.filePath(QStringLiteral("index.html")));
    QVERIFY(page.contains(QLatin1String("<div id=\"tesra3\" style=\"width:960px;height:496px\">")));
    QVERIFY(page.contains(QLatin1String("<script src=\"engine/js/player.js\"></script>")));
    QVERIFY(page.contains(QLatin1String("<img src=\"data/images3/beach.jpg\" alt=\"Summer\">")));
    QVERIFY(page.contains(QLatin1String("<title>Summer generated by ") + AppInfo::organizationName));
    QVERIFY(page.contains(QLatin1String("Summer created with tesra | Summer, tesra, ")));
    QVERIFY(page.contains(QLatin1String("| from template | $Unknown$</p>")));
    const QString hidden =
        QStringLiteral("<a style=\"display:none\" href=\"http://%1\">%2 by %3 v1.8</a><noscript>")
            .arg(AppInfo::organizationDomain, Keywords::getKeywords()->keyword(), AppInfo::organizationName);
    QVERIFY2(page.contains(hidden), qPrintable(page));
}

void TestGalleryExport::imageNames_data()
{
    QTest::addColumn<QStringList>("files");
    QTest::addColumn<QStringList>("published");
    QTest::newRow("case and spaces") << QStringList{"a/Beach.JPG", "b/beach.png", "c/My Beach.gif"}
                                     << QStringList{"beach.jpg", "beach_0.jpg", "my_beach.jpg"};
    QTest::newRow("numbered") << QStringList{"a/photo.jpg", "b/photo.jpg", "c/photo.jpg", "d/photo_0.png"}
                              << QStringList{"photo.jpg", "photo_0.jpg", "photo_1.jpg", "photo_0_0.jpg"};
    QTest::newRow("nothing left after normalising")
        << QStringList{QString::fromUtf8("a/Фото.jpg"), "b/ok.jpg"} << QStringList{"_0.jpg", "ok.jpg"};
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
        const QColor colour = QColor::fromHsv((shade += 70) % 360, 255, 255);
        img.fill(colour);
        colours << colour;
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
    expectedFiles.sort();
    QCOMPARE(images, expectedFiles);

    // Each published picture is the one its name came from.
    const int skipped = files.size() - published.size();
    for (int i = 0; i < published.size(); ++i) {
        const QImage img(out.filePath(QStringLiteral("data/images1/") + published.at(i)));
        const QColor want = colours.at(i + skipped);
        const QColor got = img.pixelColor(32, 18);
        QVERIFY2(qAbs(got.hue() - want.hue()) < 12, qPrintable(published.at(i)));
    }
    const QString config = readText(out.filePath(QStringLiteral("engine/tesraXML1.xml")));
    for (const QString& name : published)
        QVERIFY(config.contains(QStringLiteral("<Image Filename=\"%1\">").arg(name)));
}

void TestGalleryExport::refusesBadInput_data()
{
    QTest::addColumn<QString>("key");
    QTest::addColumn<QVariant>("value");
    QTest::addColumn<QString>("error");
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
    QTest::newRow("suffix leaving the folder")
        << "GallerySuffix" << QVariant(QStringLiteral("/../x")) << "The gallery number \"/../x\"";
}

void TestGalleryExport::refusesBadInput()
{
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
    QVERIFY(r.failed);
    QVERIFY(!r.completed);
    QVERIFY2(r.errorText.startsWith(error), qPrintable(r.errorText));
    QVERIFY(filesUnder(out.path()).isEmpty());
}

void TestGalleryExport::templateErrors_data()
{
    QTest::addColumn<QString>("config");
    QTest::addColumn<QString>("error");
    QTest::addColumn<QStringList>("written");
    QTest::newRow("no descriptor") << QString() << "Can't open file\n%1config.xml" << QStringList();
    QTest::newRow("not xml") << "this is <not xml"
                             << "Invalid template\n%1config.xml:1: " << QStringList();
    QTest::newRow("not a template") << "<page/>"
                                    << "Invalid template\n%1config.xml" << QStringList();
    QTest::newRow("html without src")
        << "<template><files><file src=\"a.txt\"/></files><html/></template>"
        << "Index file not specified\nInvalid template" << QStringList{"engine/a.txt"};
    QTest::newRow("missing filtered file")
        << "<template><files><file src=\"gone.txt\"><filter name=\"params\"/></file></files><html "
           "src=\"p.html\"/></template>"
        << "File not found\ngone.txt" << QStringList();
    QTest::newRow("text filter on a picture")
        << "<template><files><file src=\"pic.png\" type=\"image\"><filter name=\"params\"/></file></files>"
           "<html src=\"p.html\"/></template>"
        << "Error processing file\npic.png" << QStringList();
    QTest::newRow("picture written as unknown type")
        << "<template><files><file src=\"pic.png\" type=\"image\" dest=\"pic.xyz\"><filter name=\"resize\">"
           "<param name=\"width\">4</param><param name=\"height\">4</param></filter></file></files>"
           "<html src=\"p.html\"/></template>"
        << "No image writer for this file type\nengine/pic.xyz" << QStringList();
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
        if (!error.endsWith(QLatin1String(": ")))
            QCOMPARE(r.errorText, error.arg(templatePath));
    }
    QCOMPARE(filesUnder(out.path()), written);
}

void TestGalleryExport::unknownPublishType()
{
    QTemporaryDir out;
    Gallery gallery;
    gallery.reset();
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
    QVERIFY2(r.errorText.startsWith(QLatin1String("Can't create path\n") + blocked), qPrintable(r.errorText));
}

void TestGalleryExport::undecodablePictureStops()
{
    QTemporaryDir out;
    QTemporaryDir src;
    Gallery gallery;
    gallery.reset();
    gallery.settings()->setProperty(QStringLiteral("PublishType"), QStringLiteral("file"));
    gallery.settings()->setProperty(QStringLiteral("PublishPath"), out.path());
    addPicture(gallery, pictures.filePath(QStringLiteral("Beach.jpg")));
    const QString bad = src.filePath(QStringLiteral("notes.jpg"));
    QFile f(bad);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write("not a picture");
    f.close();
    gallery.images()->insert(QSharedPointer<ImageItem>(new LocalImage(bad)));
    addPicture(gallery, pictures.filePath(QStringLiteral("Hill.jpg")));

    const Outcome r = publish(gallery);
    QVERIFY(r.failed);
    QVERIFY(!r.completed);
    QVERIFY2(r.errorText.startsWith(QStringLiteral("Can't load image: ") + bad), qPrintable(r.errorText));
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
    const Outcome r = publish(gallery, fixtureTemplate, [&](GalleryExport& exporter, const QString& item) {
        if (item.endsWith(QLatin1String(".jpg")) && ++pictureItems == 2)
            exporter.cancel();
    });
    QVERIFY(!r.failed);
    QVERIFY(!r.completed);
    const QStringList images = filesUnder(out.path()).filter(QStringLiteral("data/images1/"));
    QCOMPARE(images, QStringList({"data/images1/c0.jpg", "data/images1/c1.jpg"}));
    QVERIFY(QFile::exists(out.filePath(QStringLiteral("index.html"))));
}

void TestGalleryExport::pageCharset()
{
    QTemporaryDir out;
    Gallery gallery;
    gallery.reset();
    gallery.settings()->setProperty(QStringLiteral("PublishType"), QStringLiteral("file"));
    gallery.settings()->setProperty(QStringLiteral("PublishPath"), out.path());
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
    for (int run = 0; run < 2; ++run) {
        const Outcome r = publish(gallery);
        QVERIFY2(r.completed, qPrintable(r.errorText));
    }
    const QString text = readText(pagePath);
    QVERIFY(text.contains(QLatin1String("<p>Mine</p><div id=\"tesra2\">")));
    QCOMPARE(text.count(QLatin1String("style=\"display:none\"")), 1);
    QVERIFY(QFile::exists(site.filePath(QStringLiteral("data/images2/beach.jpg"))));
}

void TestGalleryExport::publishPathNormalised()
{
    QTemporaryDir out;
    Gallery gallery;
    gallery.reset();
    gallery.settings()->setProperty(QStringLiteral("PublishType"), QStringLiteral("file"));
    gallery.settings()->setProperty(QStringLiteral("PublishPath"), out.path() + QStringLiteral("\\deep\\er"));
    // A project file without the page name still publishes its page.
    gallery.settings()->remove(QStringLiteral("PublishIndex"));
    addPicture(gallery, pictures.filePath(QStringLiteral("Beach.jpg")));
    const Outcome r = publish(gallery);
    QVERIFY2(r.completed, qPrintable(r.errorText));
    QVERIFY(QFile::exists(out.filePath(QStringLiteral("deep/er/index.html"))));
}

void TestGalleryExport::autoOrientFollowsGallery_data()
{
    QTest::addColumn<QVariant>("value"); // invalid: the property is absent, as in older projects
    QTest::addColumn<bool>("written");
    QTest::addColumn<bool>("turned");
    QTest::newRow("new gallery") << QVariant(true) << true << true;
    QTest::newRow("as loaded") << QVariant(QStringLiteral("true")) << true << true;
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
    QVERIFY(writeTaggedJpeg(picture, stored, 6));
    QImageReader check(picture);
    QCOMPARE(check.size(), QSize(400, 200));
    QCOMPARE(check.transformation(), QImageIOHandler::TransformationRotate90);

    const QString project = dir.filePath(QStringLiteral("p.qvg"));
    {
        Gallery gallery;
        gallery.reset();
        if (value.isValid())
            gallery.settings()->setProperty(QStringLiteral("AutoOrient"), value);
        else
            gallery.settings()->remove(QStringLiteral("AutoOrient"));
        gallery.images()->insert(QSharedPointer<ImageItem>(new LocalImage(picture)));
        QVERIFY(gallery.save(project));
    }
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
    thumbnail->loadThumbnail(QSize(100, 100), gallery.autoOrient());
    const QImage thumb = thumbnail->thumbnail();
    // Turned upright the red half is on top; as stored it is on the left.
    for (const QImage& image : {published, thumb}) {
        const int w = image.width();
        const int h = image.height();
        const QPoint red = turned ? QPoint(w - 5, 5) : QPoint(5, h - 5);
        const QPoint blue = turned ? QPoint(5, h - 5) : QPoint(w - 5, 5);
        QVERIFY(QColor(image.pixel(red)).red() > 200);
        QVERIFY(QColor(image.pixel(blue)).blue() > 200);
    }
    QCOMPARE(thumb.size(), turned ? QSize(50, 100) : QSize(100, 50));
}

QTEST_MAIN(TestGalleryExport)
#include "tst_galleryexport.moc"
