/*
 * Unit tests for image items: quarter-turn arithmetic in `Rotate`, thumbnails and file details of
 * `LocalImage`, loading, turning and cropping in `OSImage`, nine-slice scaling through the free
 * `scaled` function, the column comparators, and the decoder filter list. The helpers build a
 * picture whose left half is red, so each check can tell orientation from the colour of one pixel.
 * `writeJpeg` can also store an orientation tag, which lets the EXIF test check that loading turns
 * the pixels. Each data-driven slot reads its rows from the matching `_data` slot, and every slot
 * builds its own objects and temporary files.
 */
#include <QBuffer>
#include <QDateTime>
#include <QImageReader>
#include <QImageWriter>
#include <QPainter>
#include <QTemporaryDir>
#include <QTest>

#include <sys/stat.h>

#include "imageitem.h"
#include "osimage.h"
#include "rotate.h"

namespace {

// A picture whose left half is red and right half blue, so orientation is visible.
QImage twoColour(int w, int h)
{
    // RGB32 has no alpha, so the exact colour comparisons below do not depend on blending; for an
    // odd width the red half is the smaller one, because w / 2 rounds down.
    QImage img(w, h, QImage::Format_RGB32);
    img.fill(Qt::blue);
    QPainter p(&img);
    p.fillRect(0, 0, w / 2, h, Qt::red);
    return img;
}

// Returns the path on success and an empty string on failure, so the caller can simply check
// `isEmpty()`.
QString writeJpeg(const QString& path, const QImage& img,
                  QImageIOHandler::Transformations t = QImageIOHandler::TransformationNone)
{
    QImageWriter writer(path, "jpg");
    // Asks the writer to record the turn as orientation metadata, so the stored pixels stay as
    // given and only a reader that honours the tag shows them turned.
    writer.setTransformation(t);
    // High quality keeps the red and blue areas close to pure, so the "> 200" channel checks hold
    // despite JPEG loss.
    writer.setQuality(95);
    return writer.write(img) ? path : QString();
}

} // namespace

class TestImageItem : public QObject
{
    Q_OBJECT

private slots:
    void rotateSteps_data();
    void rotateSteps();
    void fromAngle_data();
    void fromAngle();
    void thumbTurnsWithItem();
    void thumbnailSize_data();
    void thumbnailSize();
    void thumbnailOfUndecodableFile_data();
    void thumbnailOfUndecodableFile();
    void exifOrientationApplied();
    void osImageLoadFailures();
    void osImageRotateAndCrop();
    void nineSlice();
    void nineSliceIdentityAndPlainStretch();
    void comparators();
    void decodersFilters();
};

// `step` counts quarter turns, and results wrap into 0..270; for example 180 clockwise by 3 gives
// 180 + 270 = 450, which wraps to 90, and 90 counter-clockwise by 2 gives -90, which wraps to 270.
// A step outside the known counts is expected to leave the angle as it was.
void TestImageItem::rotateSteps_data()
{
    QTest::addColumn<int>("start");
    QTest::addColumn<bool>("clockwise");
    QTest::addColumn<int>("step");
    QTest::addColumn<int>("expected");
    QTest::newRow("cw 270 wraps to 0") << 270 << true << 1 << 0;
    QTest::newRow("cw 0 by 90") << 0 << true << 1 << 90;
    QTest::newRow("cw 180 by 270") << 180 << true << 3 << 90;
    QTest::newRow("ccw 0 gives 270") << 0 << false << 1 << 270;
    QTest::newRow("ccw 90 gives 0") << 90 << false << 1 << 0;
    QTest::newRow("ccw 90 by 180") << 90 << false << 2 << 270;
    QTest::newRow("unknown step is no turn") << 90 << true << 7 << 90;
}

void TestImageItem::rotateSteps()
{
    QFETCH(int, start);
    QFETCH(bool, clockwise);
    QFETCH(int, step);
    QFETCH(int, expected);
    Rotate r(start);
    if (clockwise)
        r.rotateCW(step);
    else
        r.rotateCCW(step);
    QCOMPARE(r.degrees(), expected);
}

// Only the four right angles survive normalisation; anything else, including -90 and 360, is
// expected to become 0 rather than be reduced modulo 360.
void TestImageItem::fromAngle_data()
{
    QTest::addColumn<int>("degrees");
    QTest::addColumn<int>("normalized");
    QTest::newRow("90") << 90 << 90;
    QTest::newRow("180") << 180 << 180;
    QTest::newRow("270") << 270 << 270;
    QTest::newRow("-90") << -90 << 0;
    QTest::newRow("45") << 45 << 0;
    QTest::newRow("360") << 360 << 0;
}

void TestImageItem::fromAngle()
{
    QFETCH(int, degrees);
    QFETCH(int, normalized);
    QCOMPARE(Rotate::normalized(degrees).degrees(), normalized);
}

// `thumb()` is expected to give the thumbnail turned by the item's rotation, while `thumbnail()`
// keeps the stored image unturned, so a 120x80 picture reads as 80x120 after a 90-degree turn. The
// path does not exist, which shows that setting a thumbnail needs no file.
void TestImageItem::thumbTurnsWithItem()
{
    LocalImage item(QStringLiteral("/nowhere.jpg"));
    QVERIFY(item.thumb().isNull());
    item.setThumbnail(twoColour(120, 80));
    item.setRotate(Rotate(90));
    QCOMPARE(item.thumb().size(), QSize(80, 120));
    QCOMPARE(item.thumbnail().size(), QSize(120, 80));
    // Clockwise: the red left half ends up at the top.
    QCOMPARE(QColor(item.thumb().pixel(40, 10)), QColor(Qt::red));
}

// The thumbnail is fitted inside the requested box with its aspect ratio kept and is never
// enlarged: 400x200 scales by 1/4 to 100x50, 300x1200 by 1/12 to 25x100, and 50x40 stays as it is.
void TestImageItem::thumbnailSize_data()
{
    QTest::addColumn<QSize>("picture");
    QTest::addColumn<QString>("format");
    QTest::addColumn<QSize>("thumb");
    QTest::newRow("small stays") << QSize(50, 40) << "png" << QSize(50, 40);
    QTest::newRow("wide png fits") << QSize(400, 200) << "png" << QSize(100, 50);
    QTest::newRow("wide jpeg fits") << QSize(400, 200) << "jpg" << QSize(100, 50);
    QTest::newRow("tall jpeg fits") << QSize(300, 1200) << "jpg" << QSize(25, 100);
}

void TestImageItem::thumbnailSize()
{
    QFETCH(QSize, picture);
    QFETCH(QString, format);
    QFETCH(QSize, thumb);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("p.") + format);
    QVERIFY(twoColour(picture.width(), picture.height()).save(path));
    LocalImage item(path);
    item.loadThumbnail(QSize(100, 100));
    QCOMPARE(item.thumbnail().size(), thumb);
    // Loading a thumbnail is also expected to fill in the byte size and modification time from the
    // file.
    QCOMPARE(item.size(), QFileInfo(path).size());
    QCOMPARE(item.date(), QFileInfo(path).lastModified());
}

// Each row names a file that cannot give a thumbnail; `exists` says whether a file is created at
// all, and the expected size is the byte count of `content`.
void TestImageItem::thumbnailOfUndecodableFile_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<bool>("exists");
    QTest::newRow("missing") << QByteArray() << false;
    QTest::newRow("zero bytes") << QByteArray() << true;
    QTest::newRow("text named jpg") << QByteArray("hello, not a picture\n") << true;
    // A real JPEG is encoded in memory and only its first 40 bytes are kept, so the header starts
    // correctly but the image data is cut off.
    QImage img = twoColour(64, 64);
    QByteArray jpeg;
    QBuffer buffer(&jpeg);
    buffer.open(QIODevice::WriteOnly);
    img.save(&buffer, "jpg");
    QTest::newRow("truncated jpeg") << jpeg.left(40) << true;
    // Reading a FIFO would wait for a writer for ever.
    QTest::newRow("fifo") << QByteArray() << true;
}

void TestImageItem::thumbnailOfUndecodableFile()
{
    QFETCH(QByteArray, content);
    QFETCH(bool, exists);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("broken.jpg"));
    // The FIFO row is checked first because it also has `exists` set, and it must become a named
    // pipe rather than a regular file.
    if (QTest::currentDataTag() == QLatin1String("fifo")) {
        QCOMPARE(mkfifo(QFile::encodeName(path).constData(), 0600), 0);
    } else if (exists) {
        QFile f(path);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(content);
    }
    LocalImage item(path);
    item.loadThumbnail(QSize(100, 100));
    QVERIFY(item.thumbnail().isNull());
    // The missing file and the FIFO both have empty content, so the expected size of each is 0;
    // only rows that created something should report a valid date.
    QCOMPARE(item.size(), qint64(content.size()));
    QCOMPARE(item.date().isValid(), exists);

    // The same failures must also make a direct `OSImage` load return false and leave the image
    // null.
    OSImage image;
    QVERIFY(!image.load(path));
    QVERIFY(image.isNull());
}

void TestImageItem::exifOrientationApplied()
{
    // Stored landscape with "rotate 90" in EXIF, as a phone writes a portrait photo.
    QTemporaryDir dir;
    const QString path = writeJpeg(dir.filePath(QStringLiteral("phone.jpg")), twoColour(400, 200),
                                   QImageIOHandler::TransformationRotate90);
    QVERIFY(!path.isEmpty());

    OSImage image;
    QVERIFY(image.load(path));
    // The 400x200 pixels tagged with a 90-degree turn must come out as 200x400, and the red left
    // half must now be at the top (pixel 100,20).
    QCOMPARE(QSize(image.width(), image.height()), QSize(200, 400));
    QCOMPARE(QColor(image.toImage().pixel(100, 20)).red() > 200, true);

    LocalImage item(path);
    item.loadThumbnail(QSize(100, 100));
    // The turned 200x400 picture scaled into 100x100 gives 1/4, so 50x100, with red at the top and
    // blue at the bottom.
    QCOMPARE(item.thumbnail().size(), QSize(50, 100));
    QVERIFY(QColor(item.thumbnail().pixel(25, 5)).red() > 200);
    QVERIFY(QColor(item.thumbnail().pixel(25, 95)).blue() > 200);
}

void TestImageItem::osImageLoadFailures()
{
    // Over the decoder's allocation limit: a clean failure, not a crash.
    const int oldLimit = QImageReader::allocationLimit();
    // The limit is in megabytes, so 1 is far below the roughly 4 MB that a 1024x1024 32-bit image
    // needs.
    QImageReader::setAllocationLimit(1);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("big.png"));
    QVERIFY(twoColour(1024, 1024).save(path));
    OSImage image;
    const bool loaded = image.load(path);
    // The global limit is restored before any QVERIFY, because a failing check returns early and
    // would otherwise leave the limit in place for later tests.
    QImageReader::setAllocationLimit(oldLimit);
    QVERIFY(!loaded);
    QVERIFY(image.isNull());
}

void TestImageItem::osImageRotateAndCrop()
{
    OSImage image;
    image.setImage(twoColour(200, 100));
    // 270 degrees is a counter-clockwise quarter turn, so 200x100 becomes 100x200.
    image.rotate(Rotate(270));
    QCOMPARE(QSize(image.width(), image.height()), QSize(100, 200));
    // Counter-clockwise quarter turn: the red left half goes to the bottom.
    QCOMPARE(QColor(image.toImage().pixel(50, 190)), QColor(Qt::red));
    // Crops the bottom square (y 100..199, now all red) and scales it to 10x10, so the crop is
    // expected to be taken from the turned image.
    const QImage part =
        image.scaled(QRect(0, 100, 100, 100), QSize(10, 10), Qt::IgnoreAspectRatio, OSImage::Smooth);
    QCOMPARE(part.size(), QSize(10, 10));
    QCOMPARE(QColor(part.pixel(5, 5)), QColor(Qt::red));
}

void TestImageItem::nineSlice()
{
    // Bands T=10, L=20, B=30, R=40 on a 100x100 source whose centre is green and border grey.
    QImage source(100, 100, QImage::Format_ARGB32);
    source.fill(Qt::gray);
    QPainter p(&source);
    p.fillRect(QRect(20, 10, 100 - 20 - 40, 100 - 10 - 30), Qt::green);
    p.fillRect(QRect(0, 0, 20, 10), Qt::red); // top-left corner
    p.end();

    // The rectangle is used only to carry four band widths, not as a real rectangle: top 10, left
    // 20, bottom 30 and right 40 pixels.
    QRect bands;
    bands.setTop(10);
    bands.setLeft(20);
    bands.setBottom(30);
    bands.setRight(40);
    // The corners keep their size and the bands stretch along one axis only; the centre is
    // expected to fill the rest, 300 - 20 - 40 = 240 wide and 200 - 10 - 30 = 160 high.
    const QImage out = scaled(source, QSize(300, 200), bands);
    QCOMPARE(out.size(), QSize(300, 200));
    // The centre covers x 20..259 and y 10..169.
    QCOMPARE(QColor(out.pixel(20, 10)), QColor(Qt::green));
    QCOMPARE(QColor(out.pixel(259, 169)), QColor(Qt::green));
    // x 260 is the first column of the 40-pixel right band and y 170 the first row of the 30-pixel
    // bottom band, so both are grey.
    QCOMPARE(QColor(out.pixel(260, 100)), QColor(Qt::gray));
    QCOMPARE(QColor(out.pixel(150, 170)), QColor(Qt::gray));
    QCOMPARE(QColor(out.pixel(19, 100)), QColor(Qt::gray));
    // The corner keeps its own size.
    QCOMPARE(QColor(out.pixel(19, 9)), QColor(Qt::red));
    // The red corner is 20x10 and is not stretched, so x 21 already lies in the top band, which is
    // grey.
    QCOMPARE(QColor(out.pixel(21, 9)), QColor(Qt::gray));
}

void TestImageItem::nineSliceIdentityAndPlainStretch()
{
    // Every pixel gets a distinct colour, red growing 6 per column and green 12 per row, so any
    // shift or resampling would show up in the exact comparison.
    QImage source(40, 20, QImage::Format_ARGB32);
    for (int y = 0; y < 20; ++y)
        for (int x = 0; x < 40; ++x)
            source.setPixel(x, y, qRgba(x * 6, y * 12, 100, 255));
    QRect bands;
    bands.setTop(4);
    bands.setLeft(5);
    bands.setBottom(6);
    bands.setRight(7);
    // Scaling to the source's own size with any bands is expected to return exactly the source.
    QCOMPARE(scaled(source, source.size(), bands), source);

    QRect noBands;
    noBands.setCoords(0, 0, 0, 0); // left, top, right and bottom bands all 0
    const QImage stretched = scaled(source, QSize(80, 40), noBands);
    QCOMPARE(stretched.size(), QSize(80, 40));
    // With no bands the whole picture is stretched; the corner pixel may differ from the source by
    // less than 12, about two columns' worth of the red gradient, to allow for smoothing.
    QVERIFY(qAbs(qRed(stretched.pixel(79, 0)) - qRed(source.pixel(39, 0))) < 12);

    // A palette picture (GIF, 8-bit PNG) is scaled too, not refused by the painter.
    const QImage indexed = source.convertToFormat(QImage::Format_Indexed8);
    QCOMPARE(scaled(indexed, QSize(60, 30), bands).size(), QSize(60, 30));
}

void TestImageItem::comparators()
{
    // b's path "/a/b.jpg" sorts before a's "/b/a.jpg", while by file name alone a.jpg would come
    // first, so column 1 is expected to compare whole paths.
    auto a = QSharedPointer<ImageItem>(new LocalImage(QStringLiteral("/b/a.jpg")));
    auto b = QSharedPointer<ImageItem>(new LocalImage(QStringLiteral("/a/b.jpg")));
    a->setTitle(QStringLiteral("beta"));
    b->setTitle(QStringLiteral("Zed")); // upper case sorts first
    a->setFileInfo(QDateTime(), 10);
    b->setFileInfo(QDateTime::currentDateTime(), 5);
    const ItemRow ra(a, 0), rb(b, 1);

    // Each comparator is a strict less-than on rows: column 0 compares titles case-sensitively
    // ("Zed" before "beta"), column 2 compares sizes (5 before 10) and column 3 compares dates
    // with the null date lowest.
    QVERIFY(itemComparator(0, Qt::AscendingOrder)(rb, ra));
    QVERIFY(itemComparator(1, Qt::AscendingOrder)(rb, ra));
    QVERIFY(itemComparator(2, Qt::AscendingOrder)(rb, ra));
    QVERIFY(itemComparator(3, Qt::AscendingOrder)(ra, rb)); // null date first
    QVERIFY(itemComparator(3, Qt::DescendingOrder)(rb, ra));
    // A row is never less than itself, which sorting needs from the comparator.
    QVERIFY(!itemComparator(3, Qt::AscendingOrder)(ra, ra));
    // An unknown column yields no comparator, so callers must check for null before sorting.
    QVERIFY(itemComparator(4, Qt::AscendingOrder) == nullptr);
}

void TestImageItem::decodersFilters()
{
    // Every pattern is expected to be lower case, so matching against it should not depend on the
    // case of the file extension.
    const QStringList filters = OSImage::imageDecodersFilters();
    QVERIFY(filters.contains(QStringLiteral("*.jpg")));
    QVERIFY(filters.contains(QStringLiteral("*.png")));
    for (const QString& f : filters)
        QCOMPARE(f, f.toLower());
}

QTEST_GUILESS_MAIN(TestImageItem)
#include "tst_imageitem.moc"
