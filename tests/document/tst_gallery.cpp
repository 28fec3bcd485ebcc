/*
 * Tests the Gallery document on its own: reset and its defaults, change tracking, the XML that
 * save writes, and how load handles older versions, unknown or empty values, missing pictures,
 * remote addresses, malformed files and FIFOs. Helpers write small pictures and raw project text
 * into temporary folders. StubHandler stands in for a remote importer, to show load routing
 * non-local addresses through the global handler factory. The stub is registered for a single load
 * and cleared right after. saveFailureKeepsOldFile lowers the file size limit of the whole test
 * process and restores it before checking anything.
 */
#include <QColor>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

#include <csignal>
#include <sys/resource.h>
#include <sys/stat.h>

#include "appinfo.h"
#include "gallery.h"
#include "platform.h"
#include "urlhandler.h"

namespace {

QByteArray readAll(const QString& path)
{
    QFile f(path);
    // Returns empty bytes for an unreadable file, so a comparison with the expected text fails
    // instead of aborting.
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

bool writeText(const QString& path, const QByteArray& text)
{
    QFile f(path);
    return f.open(QIODevice::WriteOnly) && f.write(text) == text.size();
}

QString makePicture(const QTemporaryDir& dir, const QString& name)
{
    const QString path = dir.filePath(name);
    // An 8 by 8 picture whose format follows the file suffix. An empty path is returned if saving
    // failed.
    QImage img(8, 8, QImage::Format_RGB32);
    img.fill(Qt::darkCyan);
    return img.save(path) ? path : QString();
}

// Stands in for a photo-service importer: accepts http://photos.test/ addresses.
class StubHandler : public UrlHandler
{
public:
    // Only the host photos.test counts as valid, so of the two remote items in
    // loadReadsRemoteItemsThroughHandlers only one is accepted.
    bool validUrl(const QUrl& url) override { return url.host() == QLatin1String("photos.test"); }
    // The item is a LocalImage holding the URL text, which is enough for load to keep its url and
    // title.
    ImageItem* createItem(const QUrl& url) override { return new LocalImage(url.toString()); }
};

} // namespace

class TestGallery : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void setPropertyComparesConverted_data();
    void setPropertyComparesConverted();
    void resetDefaults();
    void changeFlags();
    void saveNewGallery();
    void itemFieldsWrittenWhenSet_data();
    void itemFieldsWrittenWhenSet();
    void roundTripIsStable();
    void loadDropsEmptyValuesKeepsMissingFiles();
    void missingPicturesKept_data();
    void missingPicturesKept();
    void loadReadsRemoteItemsThroughHandlers();
    void loadVersion20();
    void loadErrors_data();
    void loadErrors();
    void loadRefusesFifo();
    void saveFailureKeepsOldFile();
};

void TestGallery::initTestCase()
{
    // initTestCase runs once, before the first test function.
    setApplicationIdentity();
}

void TestGallery::setPropertyComparesConverted_data()
{
    QTest::addColumn<QVariant>("value");
    QTest::addColumn<bool>("modified");
    // These rows rely on the default Segments being 5. Setting 5, or the string "5" that a load
    // would deliver, must not count as a change.
    QTest::newRow("same int") << QVariant(5) << false;
    QTest::newRow("loaded string equals int") << QVariant(QStringLiteral("5")) << false;
    QTest::newRow("other int") << QVariant(6) << true;
    QTest::newRow("other string") << QVariant(QStringLiteral("6")) << true;
}

void TestGallery::setPropertyComparesConverted()
{
    QFETCH(QVariant, value);
    QFETCH(bool, modified);
    Gallery gallery;
    gallery.reset();
    // hasChanges shows whether this setProperty altered the value after conversion.
    gallery.scriptSettings()->setProperty(QStringLiteral("Segments"), value);
    QCOMPARE(gallery.hasChanges(), modified);
}

void TestGallery::resetDefaults()
{
    Gallery gallery;
    gallery.reset();
    Properties& script = *gallery.scriptSettings();
    // reset fills the script settings with 28 defaults.
    QCOMPARE(script.values().size(), 28);
    QCOMPARE(script.value(QStringLiteral("InnerColor")).toString(), QStringLiteral("0x111111"));
    QCOMPARE(script.value(QStringLiteral("StartBackground")).toString(), QStringLiteral("0xcccccc"));
    // Colour defaults come in two forms: two as 0x-prefixed strings, and ParaColor as a value
    // convertible to QColor.
    QCOMPARE(script.value(QStringLiteral("ParaColor")).value<QColor>(), QColor(0xff, 0xff, 0x77));
    QCOMPARE(script.value(QStringLiteral("TweenTime")).toDouble(), 1.2);
    QCOMPARE(script.value(QStringLiteral("LogoLink")).toString(),
             QStringLiteral("http://") + AppInfo::organizationDomain);

    // An extra script key and a changed publish type are set, to see which of them reset keeps.
    script.setProperty(QStringLiteral("NoShadow"), 1);
    gallery.settings()->setProperty(QStringLiteral("PublishType"), QStringLiteral("ftp"));
    const QString uuid = gallery.settings()->value(QStringLiteral("GalleryUuid")).toString();
    // The UUID is expected to be 36 lowercase hex-and-dash characters wrapped in braces.
    QVERIFY(QRegularExpression(QStringLiteral("^\\{[0-9a-f-]{36}\\}$")).match(uuid).hasMatch());

    // A second reset drops the extra script key and restores the 28 defaults. It keeps the publish
    // type, draws a new UUID and leaves no pending changes.
    gallery.reset();
    QVERIFY(!gallery.scriptSettings()->contains(QStringLiteral("NoShadow")));
    QCOMPARE(gallery.scriptSettings()->values().size(), 28);
    QCOMPARE(gallery.settings()->value(QStringLiteral("PublishType")).toString(), QStringLiteral("ftp"));
    QVERIFY(gallery.settings()->value(QStringLiteral("GalleryUuid")).toString() != uuid);
    QVERIFY(!gallery.hasChanges());
}

void TestGallery::changeFlags()
{
    Gallery gallery;
    gallery.reset();
    // A property change alone is enough to set hasChanges.
    gallery.settings()->setProperty(QStringLiteral("ImageQuality"), 50);
    QVERIFY(gallery.hasChanges());
    gallery.setChanged(true);
    // setChanged(false) clears the flag even though the property still differs from its default.
    gallery.setChanged(false);
    QVERIFY(!gallery.hasChanges());
}

void TestGallery::saveNewGallery()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("new.qvg"));
    Gallery gallery;
    gallery.reset();
    // A freshly reset gallery saves without any pictures.
    QVERIFY(gallery.save(path));
    const QString text = QString::fromUtf8(readAll(path));
    QVERIFY(text.startsWith(QLatin1String("<?xml version=\"1.0\" encoding=\"UTF-8\"?>")));
    QVERIFY(text.contains(QLatin1String("<Gallery version=\"2.5\">")));
    QVERIFY(text.contains(QLatin1String("<Images/>")));
    // Key-sorted: "Script" falls between "PublishPreview" and "ShowControls".
    const qsizetype preview = text.indexOf(QLatin1String("<PublishPreview>"));
    const qsizetype script = text.indexOf(QLatin1String("<Script type=\"map\">"));
    const qsizetype controls = text.indexOf(QLatin1String("<ShowControls>"));
    QVERIFY(preview > 0 && preview < script && script < controls);
    // Colours are written as #rrggbb, doubles in short form and booleans as true.
    QVERIFY(text.contains(QLatin1String("<BackgroundColor>#ffffff</BackgroundColor>")));
    QVERIFY(text.contains(QLatin1String("<TweenTime>1.2</TweenTime>")));
    QVERIFY(text.contains(QLatin1String("<DescEnabled>true</DescEnabled>")));
    // An empty value may be written either as an empty pair of tags or as a self-closing element.
    QVERIFY(text.contains(QLatin1String("<DefaultTargetLink></DefaultTargetLink>")) ||
            text.contains(QLatin1String("<DefaultTargetLink/>")));
    // Lines indented by 16 spaces are the entries inside the Script map, one level below the
    // settings. There are as many of them as the 28 script defaults.
    QCOMPARE(text.count(QRegularExpression(QStringLiteral("\n {16}<[A-Za-z]"))), 28);
    QVERIFY(!gallery.hasChanges());
}

void TestGallery::itemFieldsWrittenWhenSet_data()
{
    QTest::addColumn<int>("segments");
    QTest::addColumn<int>("rotate");
    QTest::addColumn<bool>("segmentsWritten");
    QTest::addColumn<bool>("rotateWritten");
    // Segments 0 and 100 are left out of the file, while 1 to 99 are written. A rotation of 0 is
    // left out, and any other turn is written in degrees.
    QTest::newRow("segments 0, no turn") << 0 << 0 << false << false;
    QTest::newRow("segments 100") << 100 << 90 << false << true;
    QTest::newRow("segments 99") << 99 << 270 << true << true;
    QTest::newRow("segments 1") << 1 << 180 << true << true;
}

void TestGallery::itemFieldsWrittenWhenSet()
{
    QFETCH(int, segments);
    QFETCH(int, rotate);
    QFETCH(bool, segmentsWritten);
    QFETCH(bool, rotateWritten);
    QTemporaryDir dir;
    Gallery gallery;
    gallery.reset();
    // A real picture on disk, so the loaded item is not marked missing.
    auto item = QSharedPointer<ImageItem>(new LocalImage(makePicture(dir, QStringLiteral("a.png"))));
    item->setSegments(segments);
    item->setRotate(Rotate(rotate));
    gallery.images()->insert(item);
    const QString path = dir.filePath(QStringLiteral("p.qvg"));
    QVERIFY(gallery.save(path));
    const QString text = QString::fromUtf8(readAll(path));
    QCOMPARE(text.contains(QLatin1String("<segments>")), segmentsWritten);
    QCOMPARE(text.contains(QStringLiteral("<rotate>%1</rotate>").arg(rotate)), rotateWritten);
    // A title that was never set is never written.
    QVERIFY(!text.contains(QLatin1String("<title>")));

    // Loaded without a reset, so only the file's content counts.
    Gallery loaded;
    QVERIFY(loaded.load(path));
    QCOMPARE(loaded.images()->rowCount(), 1);
    QCOMPARE(loaded.images()->item(0)->rotate().degrees(), rotate);
    // A segment count left out of the file reads back as 0, so 100 comes back as 0.
    QCOMPARE(loaded.images()->item(0)->segments(), segmentsWritten ? segments : 0);
}

void TestGallery::roundTripIsStable()
{
    QTemporaryDir dir;
    Gallery gallery;
    gallery.reset();
    // Characters that XML must escape, and an ampersand inside a URL, must survive the round trip.
    gallery.settings()->setProperty(QStringLiteral("GalleryName"), QStringLiteral("Sommer & <Sonne>"));
    gallery.settings()->setProperty(QStringLiteral("DefaultTargetLink"),
                                    QStringLiteral("http://example.org/?a=1&b=2"));
    gallery.scriptSettings()->setProperty(QStringLiteral("DescWidth"), 320);
    // Two pictures get the same texts, with b.png inserted first.
    for (const char* name : {"b.png", "a.png"}) {
        auto item = QSharedPointer<ImageItem>(new LocalImage(makePicture(dir, QString::fromLatin1(name))));
        // Non-ASCII text, quotes and a newline exercise text escaping.
        item->setTitle(QString::fromUtf8("Überschrift mit \"Anführung\""));
        item->setDescription(QStringLiteral("two\nlines"));
        item->setEffect(QStringLiteral("left"));
        item->setTargetLink(QStringLiteral("http://example.org/"));
        item->setTarget(QStringLiteral("_blank"));
        item->setSegments(7);
        item->setRotate(Rotate(180));
        gallery.images()->insert(item);
    }
    const QString first = dir.filePath(QStringLiteral("1.qvg"));
    const QString second = dir.filePath(QStringLiteral("2.qvg"));
    const QString third = dir.filePath(QStringLiteral("3.qvg"));
    QVERIFY(gallery.save(first));

    Gallery loaded;
    QVERIFY(loaded.load(first));
    QVERIFY(loaded.errorString().isEmpty());
    // A fresh load counts as unmodified.
    QVERIFY(!loaded.settings()->isModified());
    QCOMPARE(loaded.images()->rowCount(), 2);
    const auto item = loaded.images()->item(0);
    QCOMPARE(item->title(), QString::fromUtf8("Überschrift mit \"Anführung\""));
    QCOMPARE(item->description(), QStringLiteral("two\nlines"));
    QCOMPARE(item->target(), QStringLiteral("_blank"));
    QCOMPARE(loaded.settings()->value(QStringLiteral("GalleryName")).toString(),
             QStringLiteral("Sommer & <Sonne>"));
    QCOMPARE(loaded.scriptSettings()->value(QStringLiteral("DescWidth")).toInt(), 320);
    // The loaded copy is saved again, to check that save and load settle on a fixed point.
    QVERIFY(loaded.save(second));

    Gallery again;
    QVERIFY(again.load(second));
    QVERIFY(again.save(third));
    // The second and third saves are equal byte for byte.
    QCOMPARE(readAll(third), readAll(second));
    // Only the empty values of the fresh gallery differ from the first save.
    QVERIFY(readAll(first).contains("<LogoFile"));
    // The first save still held the empty LogoFile default. Load drops empty values, so later
    // saves leave it out.
    QVERIFY(!readAll(second).contains("<LogoFile"));
}

void TestGallery::loadDropsEmptyValuesKeepsMissingFiles()
{
    QTemporaryDir dir;
    const QString one = makePicture(dir, QStringLiteral("one.png"));
    const QString three = makePicture(dir, QStringLiteral("three.png"));
    // Covers settings under an unrelated element, an empty value and an unknown key. It also
    // covers extra script keys, a title before the url, a deleted picture, a file URL with an
    // invalid rotation, segment count and unknown element, and an image without a url.
    const QByteArray text = QStringLiteral(R"(<?xml version="1.0" encoding="UTF-8"?>
<LumenFrame>
  <Gallery version="2.5">
    <Extra><Settings><GalleryName>ignored</GalleryName></Settings></Extra>
    <Settings>
      <DefaultTargetLink></DefaultTargetLink>
      <GalleryName>Trip</GalleryName>
      <Unknown>kept</Unknown>
      <Script type="map"><Segments>9</Segments><NewKey>x</NewKey></Script>
    </Settings>
    <Images>
      <Image><title>lost headline</title><url>%1</url><description>kept</description></Image>
      <Image><url>%2</url><title>gone</title></Image>
      <Image><url>%3</url><rotate>45</rotate><segments>abc</segments><whatever/></Image>
      <Image><title>no url</title></Image>
    </Images>
  </Gallery>
</LumenFrame>
)")
                                .arg(one, dir.filePath(QStringLiteral("deleted.png")),
                                     QString::fromLatin1(QUrl::fromLocalFile(three).toEncoded()))
                                .toUtf8();
    const QString path = dir.filePath(QStringLiteral("p.qvg"));
    QVERIFY(writeText(path, text));

    Gallery gallery;
    gallery.reset();
    // A PublishType set before the load must not survive it: load replaces the settings rather
    // than merging them.
    gallery.settings()->setProperty(QStringLiteral("PublishType"), QStringLiteral("ftp"));
    QVERIFY(gallery.load(path));
    QVERIFY(gallery.errorString().isEmpty());
    // The image without a url is dropped, and the other three are kept.
    QCOMPARE(gallery.images()->rowCount(), 3);
    // The title stood before the url and is lost, while the description after the url is kept.
    QCOMPARE(gallery.images()->item(0)->title(), QString());
    QCOMPARE(gallery.images()->item(0)->description(), QStringLiteral("kept"));
    // The deleted picture stays with its texts, marked missing.
    QCOMPARE(gallery.images()->item(1)->getName(), dir.filePath(QStringLiteral("deleted.png")));
    QCOMPARE(gallery.images()->item(1)->title(), QStringLiteral("gone"));
    QCOMPARE(gallery.missingImages(), QList{gallery.images()->item(1)});
    // The encoded file URL is turned into a plain local path.
    QCOMPARE(gallery.images()->item(2)->getName(), three);
    // A rotation of 45 is not accepted and reads as 0. The non-numeric segment count also reads as
    // 0.
    QCOMPARE(gallery.images()->item(2)->rotate().degrees(), 0);
    QCOMPARE(gallery.images()->item(2)->segments(), 0);

    const Properties& settings = *gallery.settings();
    // The empty DefaultTargetLink is dropped, and the Script map goes to scriptSettings instead of
    // settings.
    QVERIFY(!settings.contains(QStringLiteral("DefaultTargetLink")));
    QVERIFY(!settings.contains(QStringLiteral("Script")));
    QVERIFY(!settings.contains(QStringLiteral("PublishType")));
    QVERIFY(!settings.contains(QStringLiteral("ImageQuality"))); // no project defaults after a load
    QCOMPARE(settings.value(QStringLiteral("GalleryName")).toString(), QStringLiteral("Trip"));
    // Unknown keys are kept in both maps.
    QCOMPARE(settings.value(QStringLiteral("Unknown")).toString(), QStringLiteral("kept"));
    // Loaded values keep their text form, so Segments reads as the string 9.
    QCOMPARE(gallery.scriptSettings()->value(QStringLiteral("Segments")).toString(), QStringLiteral("9"));
    QCOMPARE(gallery.scriptSettings()->value(QStringLiteral("NewKey")).toString(), QStringLiteral("x"));
    // Script defaults missing from the file are filled in, unlike the project defaults.
    QCOMPARE(gallery.scriptSettings()->value(QStringLiteral("ImageWidth")).toInt(), 640);
}

void TestGallery::missingPicturesKept_data()
{
    QTest::addColumn<QString>("url"); // %1 stands for the project's folder
    QTest::addColumn<QString>("path");
    QTest::addColumn<bool>("exists");
    QTest::newRow("path") << "%1/gone.jpg"
                          << "gone.jpg" << false;
    // The %20 survives url.arg, which replaces only the lowest-numbered marker, %1. Load then
    // decodes it to a space.
    QTest::newRow("encoded file URL") << "file://%1/gone%20away.jpg"
                                      << "gone away.jpg" << false;
    // An unencoded space in a file URL is accepted too.
    QTest::newRow("file URL with a literal space") << "file://%1/gone away.jpg"
                                                   << "gone away.jpg" << false;
    // A picture that is present must not be marked missing.
    QTest::newRow("present, literal space") << "file://%1/here now.png"
                                            << "here now.png" << true;
}

// A project with a picture moved away opens, saves and reopens with that picture's texts intact.
void TestGallery::missingPicturesKept()
{
    QFETCH(QString, url);
    QFETCH(QString, path);
    QFETCH(bool, exists);
    QTemporaryDir dir;
    // Only the present row creates the picture. The missing rows leave the named file absent.
    if (exists)
        QVERIFY(!makePicture(dir, path).isEmpty());
    const QString first = makePicture(dir, QStringLiteral("first.png"));
    const QString project = dir.filePath(QStringLiteral("p.qvg"));
    QString text = QStringLiteral(R"(<?xml version="1.0"?>
<LumenFrame><Gallery version="2.5"><Settings/><Images>
<Image><url>%1</url></Image>
<Image><url>%2</url><title>Harbour &amp; boats</title><description>At dawn</description>
<effect>left</effect><segments>7</segments><targetlink>http://x.test/</targetlink><target>_blank</target>
<rotate>90</rotate></Image>
</Images></Gallery></LumenFrame>)");
    // The multi-argument arg inserts the first picture and the expanded url without scanning them
    // again, so the url's %20 reaches the file as written.
    text = text.arg(first, url.arg(dir.path()));
    QVERIFY(writeText(project, text.toUtf8()));

    // The second round reads the file the first round saved. This proves the missing picture's
    // fields are written back, not just read.
    for (int round = 0; round < 2; ++round) {
        Gallery gallery;
        QVERIFY(gallery.load(project));
        QCOMPARE(gallery.images()->rowCount(), 2);
        const auto item = gallery.images()->item(1);
        // Both URL forms resolve to the same local path inside the folder.
        QCOMPARE(item->getName(), dir.filePath(path));
        QCOMPARE(item->isMissing(), !exists);
        QCOMPARE(gallery.missingImages().size(), exists ? 0 : 1);
        QCOMPARE(item->title(), QStringLiteral("Harbour & boats"));
        QCOMPARE(item->description(), QStringLiteral("At dawn"));
        QCOMPARE(item->effect(), QStringLiteral("left"));
        QCOMPARE(item->segments(), 7);
        QCOMPARE(item->targetLink(), QStringLiteral("http://x.test/"));
        QCOMPARE(item->target(), QStringLiteral("_blank"));
        QCOMPARE(item->rotate().degrees(), 90);
        QVERIFY(gallery.save(project));
    }
}

void TestGallery::loadReadsRemoteItemsThroughHandlers()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("p.qvg"));
    QVERIFY(writeText(path, R"(<?xml version="1.0"?>
<LumenFrame><Gallery version="2.5"><Settings/><Images>
<Image><url>http://photos.test/123</url><title>remote</title></Image>
<Image><url>http://unknown.test/9</url></Image>
</Images></Gallery></LumenFrame>)"));

    Gallery gallery;
    // Without a registered handler, both remote items are dropped.
    QVERIFY(gallery.load(path));
    QCOMPARE(gallery.images()->rowCount(), 0);

    // The factory is global, so clearing it right after the load keeps the stub out of other
    // tests.
    urlHandlerFactory.registerHandler(new StubHandler);
    // The second load on the same gallery replaces its content, and only the photos.test item is
    // accepted.
    QVERIFY(gallery.load(path));
    urlHandlerFactory.clear();
    QCOMPARE(gallery.images()->rowCount(), 1);
    QCOMPARE(gallery.images()->item(0)->url(), QStringLiteral("http://photos.test/123"));
    QCOMPARE(gallery.images()->item(0)->title(), QStringLiteral("remote"));
}

void TestGallery::loadVersion20()
{
    Gallery gallery;
    // A fixture in the older 2.0 format.
    QVERIFY(gallery.load(QStringLiteral(TESRA_TEST_DATA "/projects/version20.qvg")));
    QVERIFY(gallery.errorString().isEmpty());
    QCOMPARE(gallery.images()->rowCount(), 2);
    const auto first = gallery.images()->item(0);
    QCOMPARE(first->url(), QStringLiteral("/photos/one.jpg"));
    QCOMPARE(first->title(), QStringLiteral("First"));
    QCOMPARE(first->rotate().degrees(), 90);
    QCOMPARE(gallery.images()->item(1)->rotate().degrees(), 0);
    // Settings from the old file read back as strings.
    QCOMPARE(gallery.settings()->value(QStringLiteral("ImageQuality")).toString(), QStringLiteral("75"));
    // Missing script settings are filled with defaults here too.
    QCOMPARE(gallery.scriptSettings()->values().size(), 28);
}

void TestGallery::loadErrors_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<QString>("error");
    QTest::addColumn<int>("images");
    QTest::addColumn<QString>("galleryName");
    QTest::newRow("unsupported version") << TESRA_TEST_DATA "/projects/version30.qvg" << QByteArray()
                                         << "Unsupported project version: 3.0" << 0 << QString();
    QTest::newRow("other root element") << TESRA_TEST_DATA "/projects/otherroot.qvg" << QByteArray()
                                        << "This file is not a tesra project." << 0 << QString();
    // A correct root element without a Gallery child reports the same error as a foreign root.
    QTest::newRow("no gallery") << QString() << QByteArray("<LumenFrame><Other/></LumenFrame>")
                                << "This file is not a tesra project." << 0 << QString();
    // Only one nested map is ever written; a deep one would exhaust the stack.
    const int depth = 50000;
    QTest::newRow("settings nested 50000 deep")
        << QString()
        << QByteArray("<LumenFrame><Gallery version=\"2.5\"><Settings>") +
               QByteArray("<m type=\"map\">").repeated(depth) + QByteArray("</m>").repeated(depth) +
               QByteArray("</Settings></Gallery></LumenFrame>")
        << "The settings are nested more than 8 levels deep; this is not a tesra project." << 0 << QString();
    // The broken closing tag stops parsing after both images' paths were read. The settings and
    // images read so far stay, and * stands for any non-empty error.
    QTest::newRow("malformed keeps what was read")
        << QString()
        << QByteArray("<?xml version=\"1.0\"?><LumenFrame><Gallery version=\"2.0\"><Settings>"
                      "<GalleryName>Half</GalleryName></Settings><Images><Image><Path>/a.jpg</Path>"
                      "</Image><Image><Path>/b.jpg</Path></Imag></Images></Gallery></LumenFrame>")
        << "*" << 2 << "Half";
}

void TestGallery::loadErrors()
{
    QFETCH(QString, file);
    QFETCH(QByteArray, content);
    QFETCH(QString, error);
    QFETCH(int, images);
    QFETCH(QString, galleryName);
    QTemporaryDir dir;
    if (file.isEmpty()) {
        file = dir.filePath(QStringLiteral("bad.qvg"));
        QVERIFY(writeText(file, content));
    }
    Gallery gallery;
    // load returns true even when errorString reports a problem. Only the gallery's content shows
    // how much was read.
    QVERIFY(gallery.load(file));
    if (error == QLatin1String("*"))
        QVERIFY(!gallery.errorString().isEmpty());
    else
        QCOMPARE(gallery.errorString(), error);
    QCOMPARE(gallery.images()->rowCount(), images);
    QCOMPARE(gallery.settings()->value(QStringLiteral("GalleryName")).toString(), galleryName);
    // The script defaults are present whatever the error.
    QCOMPARE(gallery.scriptSettings()->values().size(), 28);

    // An empty path or a missing file makes load fail outright.
    QVERIFY(!gallery.load(QString()));
    QVERIFY(!gallery.load(dir.filePath(QStringLiteral("missing.qvg"))));
}

void TestGallery::loadRefusesFifo()
{
    // Reading a FIFO would wait for a writer for ever.
    QTemporaryDir dir;
    const QString fifo = dir.filePath(QStringLiteral("fifo.qvg"));
    // Creates a named pipe that only its owner may read and write.
    QCOMPARE(mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    Gallery gallery;
    // load refuses the FIFO without waiting for a writer and reports the not-a-project error.
    QVERIFY(!gallery.load(fifo));
    QCOMPARE(gallery.errorString(), QStringLiteral("This file is not a tesra project."));
}

void TestGallery::saveFailureKeepsOldFile()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("keep.qvg"));
    QVERIFY(writeText(path, "old content"));
    Gallery gallery;
    gallery.reset();
    gallery.settings()->setProperty(QStringLiteral("GalleryName"), QStringLiteral("new"));

    // A disk that fills up while the new file is written: the save fails and the old project
    // stays as it was. The file size limit stands in for the full disk (it also binds root).
    struct rlimit old;
    // The current limit is kept so it can be restored.
    QCOMPARE(getrlimit(RLIMIT_FSIZE, &old), 0);
    struct rlimit small = old;
    // 200 bytes is far smaller than a saved project, so the write cannot complete.
    small.rlim_cur = 200;
    // Exceeding the limit raises SIGXFSZ, which would otherwise end the test process. With the
    // signal ignored, the write just fails.
    std::signal(SIGXFSZ, SIG_IGN);
    QCOMPARE(setrlimit(RLIMIT_FSIZE, &small), 0);
    const bool saved = gallery.save(path);
    // The limit is restored before any check, since a failing check returns early and would leave
    // the limit in place.
    setrlimit(RLIMIT_FSIZE, &old);
    QVERIFY(!saved);
    QVERIFY(!gallery.errorString().isEmpty());
    QCOMPARE(readAll(path), QByteArray("old content"));
    // The failed save leaves the unsaved change pending.
    QVERIFY(gallery.hasChanges());

    // An empty path fails, and so does a folder standing in the file's place.
    QVERIFY(!gallery.save(QString()));
    QVERIFY(!gallery.save(dir.path())); // a folder in the file's place
    // With the limit lifted, the same save succeeds and replaces the old content.
    QVERIFY(gallery.save(path));
    QVERIFY(readAll(path).contains("<GalleryName>new</GalleryName>"));
}

QTEST_GUILESS_MAIN(TestGallery)
#include "tst_gallery.moc"
