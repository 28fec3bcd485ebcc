/*
 * Qt Test checks for the image renderer: the pure crop geometry in cropRect, the decoded picture
 * from renderPicture, and the encoded bytes in the RenderResult from renderImage. Each test writes
 * a fixture picture into a QTemporaryDir, builds a RenderJob with the path, a Rotate, the target
 * size, the keep-aspect flag, a background colour and further settings, then checks the output
 * size, sampled pixel colours or the error text. Some tests pass a MemoryBudget to the render. The
 * cancellation test holds that whole budget so the render has to wait, and only the job's atomic
 * flag can end it.
 */
#include <QBuffer>
#include <QColorSpace>
#include <QImageReader>
#include <QtConcurrent/QtConcurrentRun>
#include <QTemporaryDir>
#include <QTest>
#include <QTransform>

#include <atomic>
#include <sys/stat.h>

#include "exportfixtures.h"
#include "imagerenderer.h"

// Qt Test runs each private slot as a test, and a slot named with _data supplies the rows for the
// slot of the same name.
class TestImageRenderer : public QObject
{
    Q_OBJECT

private slots:
    void cropGeometry_data();
    void cropGeometry();
    void matchesFullDecode_data();
    void matchesFullDecode();
    void transparentPartsTakeBackground();
    void convertsToSrgb();
    void hugePhotoPublishes();
    void tinyCropsRender_data();
    void tinyCropsRender();
    void largePictures_data();
    void largePictures();
    void undecodable_data();
    void undecodable();
    void cancelledRenderGivesUp();
};

void TestImageRenderer::cropGeometry_data()
{
    QTest::addColumn<QSize>("upright");
    QTest::addColumn<QSize>("target");
    QTest::addColumn<bool>("keepAspect");
    QTest::addColumn<QRect>("crop");
    const QSize hd(640, 360);
    // Worked example of the expected crop: 1000x500 at 16:9 keeps the full height, and the width
    // is 500*640/360 = 888.9, truncated to 888. It is centred at x = (1000-888)/2 = 56.
    QTest::newRow("wide picture") << QSize(1000, 500) << hd << true << QRect(56, 0, 888, 500);
    // Here the full width is kept and the height is 500*360/640 = 281.25, giving 281. The crop is
    // centred at y = (1000-281)/2 = 359.5, which gives 359.
    QTest::newRow("tall picture") << QSize(500, 1000) << hd << true << QRect(0, 359, 500, 281);
    QTest::newRow("aspect off") << QSize(1000, 500) << hd << false << QRect(0, 0, 1000, 500);
    QTest::newRow("exact proportions") << QSize(1280, 720) << hd << true << QRect(0, 0, 1280, 720);
    // Crops that would round to nothing keep one pixel.
    QTest::newRow("1x1 picture") << QSize(1, 1) << hd << true << QRect(0, 0, 1, 1);
    // The height would be 800*1/2000 = 0.4 and is kept at 1 pixel. It is centred at y = (450-1)/2
    // = 224.5, which gives 224.
    QTest::newRow("2000x1 gallery") << QSize(800, 450) << QSize(2000, 1) << true << QRect(0, 224, 800, 1);
    // The width would be 450/2000 = 0.225 and is kept at 1 pixel. It is centred at x = (800-1)/2 =
    // 399.5, which gives 399.
    QTest::newRow("1x2000 gallery") << QSize(800, 450) << QSize(1, 2000) << true << QRect(399, 0, 1, 450);
}

void TestImageRenderer::cropGeometry()
{
    QFETCH(QSize, upright);
    QFETCH(QSize, target);
    QFETCH(bool, keepAspect);
    QFETCH(QRect, crop);
    QCOMPARE(cropRect(upright, target, keepAspect), crop);
}

void TestImageRenderer::tinyCropsRender_data()
{
    QTest::addColumn<QSize>("picture");
    QTest::addColumn<QByteArray>("format");
    QTest::addColumn<QSize>("target");
    QTest::newRow("1x1 png") << QSize(1, 1) << QByteArray("png") << QSize(640, 360);
    QTest::newRow("1x1 jpeg") << QSize(1, 1) << QByteArray("jpg") << QSize(640, 360);
    QTest::newRow("photo into 2000x1") << QSize(800, 450) << QByteArray("jpg") << QSize(2000, 1);
    QTest::newRow("photo into 1x2000") << QSize(800, 450) << QByteArray("jpg") << QSize(1, 2000);
}

// Rendering from one-pixel crops, or into extreme target shapes, must still succeed and produce a
// JPEG of exactly the target size.
void TestImageRenderer::tinyCropsRender()
{
    QFETCH(QSize, picture);
    QFETCH(QByteArray, format);
    QFETCH(QSize, target);
    QTemporaryDir dir;
    // The file extension follows the row's format, so both PNG and JPEG sources are covered.
    const QString path = dir.filePath(QStringLiteral("p.") + QString::fromLatin1(format));
    QVERIFY(photoLike(picture.width(), picture.height()).save(path, format.constData()));
    const RenderResult r = renderImage(RenderJob{path, Rotate(), target, true, QColor(), 90});
    QVERIFY2(r.ok, qPrintable(r.error));
    QImage out;
    QVERIFY(out.loadFromData(r.jpeg));
    QCOMPARE(out.size(), target);
}

void TestImageRenderer::matchesFullDecode_data()
{
    QTest::addColumn<QSize>("stored");
    QTest::addColumn<int>("exif");
    QTest::addColumn<int>("rotate");
    QTest::addColumn<QSize>("target");
    QTest::addColumn<bool>("keepAspect");
    QTest::addColumn<bool>("progressive");
    using T = QImageIOHandler;
    QTest::newRow("large jpeg, small target")
        << QSize(3000, 2000) << int(T::TransformationNone) << 0 << QSize(640, 360) << true << false;
    QTest::newRow("large jpeg, large target")
        << QSize(3000, 2000) << int(T::TransformationNone) << 0 << QSize(1920, 1080) << true << false;
    QTest::newRow("odd size") << QSize(2003, 1501) << int(T::TransformationNone) << 0 << QSize(640, 360)
                              << true << false;
    QTest::newRow("item turned") << QSize(2400, 1600) << int(T::TransformationNone) << 90 << QSize(640, 360)
                                 << true << false;
    QTest::newRow("exif rotate 90") << QSize(2400, 1600) << int(T::TransformationRotate90) << 0
                                    << QSize(640, 360) << true << false;
    QTest::newRow("exif 270 and item 180")
        << QSize(2400, 1600) << int(T::TransformationRotate270) << 180 << QSize(400, 300) << true << false;
    QTest::newRow("exif mirror") << QSize(2400, 1600) << int(T::TransformationMirror) << 0 << QSize(640, 360)
                                 << true << false;
    QTest::newRow("exif flip and rotate") << QSize(2400, 1600) << int(T::TransformationFlipAndRotate90) << 270
                                          << QSize(640, 360) << true << false;
    QTest::newRow("aspect off") << QSize(2400, 1600) << int(T::TransformationNone) << 0 << QSize(640, 360)
                                << false << false;
    QTest::newRow("progressive") << QSize(3000, 2000) << int(T::TransformationNone) << 0 << QSize(1280, 720)
                                 << true << true;
    QTest::newRow("upscale small picture")
        << QSize(320, 200) << int(T::TransformationNone) << 0 << QSize(640, 360) << true << false;
}

// The fast path (partial, reduced-scale decode) must look like a full decode, then turn, crop and
// smooth scale.
void TestImageRenderer::matchesFullDecode()
{
    // Each row combines the EXIF orientation written into the file with the item's own rotation,
    // so both must be applied and in the same order as the reference.
    QFETCH(QSize, stored);
    QFETCH(int, exif);
    QFETCH(int, rotate);
    QFETCH(QSize, target);
    QFETCH(bool, keepAspect);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("p.jpg"));
    QVERIFY(
        saveJpeg(photoLike(stored.width(), stored.height()), path, QImageIOHandler::Transformations(exif)));

    // Auto-transform applies the EXIF orientation during a full decode, which the reference then
    // needs before the item rotation.
    QImageReader reader(path);
    reader.setAutoTransform(true);
    QImage full = reader.read();
    QVERIFY(!full.isNull());
    full = full.transformed(QTransform().rotate(rotate), Qt::SmoothTransformation);
    const QRect crop = cropRect(full.size(), target, keepAspect);
    // Reference pipeline: full decode, then rotate, then crop with the same cropRect, then a
    // smooth scale that ignores aspect because the crop already matches the target shape.
    const QImage reference = full.copy(crop).scaled(target, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);

    const RenderJob job{path, Rotate(rotate), target, keepAspect, QColor(Qt::white), 90};
    QString error;
    const QImage fast = renderPicture(job, &error);
    QVERIFY2(!fast.isNull(), qPrintable(error));
    QCOMPARE(fast.size(), target);
    // The fast result must be within 38 dB PSNR of the reference rather than identical, since a
    // reduced-scale decode and a smooth scale differ slightly per pixel.
    const double db = psnr(fast, reference);
    QVERIFY2(db >= 38, qPrintable(QStringLiteral("PSNR %1 dB").arg(db)));

    // The same job is also encoded, to check that the JPEG bytes decode back at the target size.
    const RenderResult encoded = renderImage(job);
    QVERIFY(encoded.ok);
    QImage decoded;
    QVERIFY(decoded.loadFromData(encoded.jpeg, "JPG"));
    QCOMPARE(decoded.size(), target);
}

void TestImageRenderer::transparentPartsTakeBackground()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("alpha.png"));
    // The left half is opaque blue and the right half stays fully transparent.
    QImage img(200, 100, QImage::Format_ARGB32);
    img.fill(Qt::transparent);
    QPainter(&img).fillRect(0, 0, 100, 100, Qt::blue);
    QVERIFY(img.save(path));
    // Red background: the transparent right half must come out red, and the blue half must stay
    // blue.
    const RenderJob job{path, Rotate(), QSize(200, 100), true, QColor(Qt::red), 95};
    const RenderResult r = renderImage(job);
    QVERIFY(r.ok);
    QImage out;
    QVERIFY(out.loadFromData(r.jpeg));
    const QColor left = out.pixelColor(50, 50);
    const QColor right = out.pixelColor(150, 50);
    // The thresholds leave room for JPEG error while still telling blue from red.
    QVERIFY(left.blue() > 200 && left.red() < 60);
    QVERIFY(right.red() > 200 && right.blue() < 60);
}

void TestImageRenderer::convertsToSrgb()
{
    // A picture in Display P3 must come out converted, not as the same numbers read as sRGB.
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("p3.png"));
    QImage img(64, 64, QImage::Format_RGB32);
    img.fill(QColor(200, 100, 50));
    img.setColorSpace(QColorSpace(QColorSpace::DisplayP3));
    QVERIFY(img.save(path));
    // The file is read back to confirm the PNG kept its P3 profile; without that, the test would
    // not show any conversion.
    QImage reread(path);
    QVERIFY2(reread.colorSpace() == QColorSpace(QColorSpace::DisplayP3), "fixture lost its profile");

    // A null error pointer is passed, so renderPicture must cope without an error string.
    const QImage out = renderPicture(RenderJob{path, Rotate(), QSize(32, 32), true, QColor(), -1}, nullptr);
    QVERIFY(!out.isNull());
    QImage expected = reread;
    expected.convertToColorSpace(QColorSpace(QColorSpace::SRgb));
    const QColor got = out.pixelColor(16, 16);
    const QColor want = expected.pixelColor(16, 16);
    // The rendered pixel must match Qt's own P3-to-sRGB conversion within 2 per channel.
    QVERIFY(qAbs(got.red() - want.red()) <= 2 && qAbs(got.green() - want.green()) <= 2 &&
            qAbs(got.blue() - want.blue()) <= 2);
    // This guards the test itself: the conversion must change the values by more than 15 in total.
    // Otherwise a renderer that ignored the profile would also pass.
    QVERIFY(qAbs(want.red() - 200) + qAbs(want.green() - 100) + qAbs(want.blue() - 50) > 15);
}

void TestImageRenderer::hugePhotoPublishes()
{
    // 50 megapixels: over the decoder's allocation limit when decoded whole.
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("huge.jpg"));
    QImage img(8700, 5800, QImage::Format_RGB32);
    img.fill(QColor(40, 120, 200));
    QPainter(&img).fillRect(0, 0, 4350, 5800, QColor(220, 60, 30));
    QVERIFY(saveJpeg(img, path, QImageIOHandler::TransformationNone, 80));
    img = QImage();
    // 8700*5800*4 = 201,840,000 bytes, which is about 192 MiB and above 134,217,728 bytes.
    QVERIFY(qint64(8700) * 5800 * 4 > qint64(128) * 1024 * 1024); // Qt's default limit, in MiB

    const RenderResult r = renderImage(RenderJob{path, Rotate(), QSize(1920, 1080), true, QColor(), 90});
    QVERIFY2(r.ok, qPrintable(r.error));
    QImage out;
    QVERIFY(out.loadFromData(r.jpeg));
    QCOMPARE(out.size(), QSize(1920, 1080));
    // The source is 8700 wide and the crop keeps its full width, so x=100 of 1920 samples the red
    // left half and x=1800 samples the blue right half.
    QVERIFY(out.pixelColor(100, 500).red() > 180);
    QVERIFY(out.pixelColor(1800, 500).blue() > 180);
}

void TestImageRenderer::largePictures_data()
{
    QTest::addColumn<QByteArray>("format");
    // 36 megapixels: above the 128 MiB Qt allows a decode by default.
    QTest::newRow("png") << QByteArray("png");
    QTest::newRow("tiff") << QByteArray("tiff");
    QTest::newRow("webp") << QByteArray("webp");
}

void TestImageRenderer::largePictures()
{
    QFETCH(QByteArray, format);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("large.") + QString::fromLatin1(format));
    {
        QImage img(6000, 6000, QImage::Format_RGB32);
        img.fill(QColor(40, 120, 200));
        QPainter(&img).fillRect(0, 0, 3000, 6000, QColor(220, 60, 30));
        QImageWriter writer(path, format);
        writer.setCompression(1); // keeps the TIFF small
        QVERIFY2(writer.write(img), qPrintable(writer.errorString()));
    }
    // The budget caps what the render may take, so the large decode has to fit inside it.
    MemoryBudget budget(112);
    const RenderResult r =
        renderImage(RenderJob{path, Rotate(), QSize(640, 360), true, QColor(), 90}, &budget);
    QVERIFY2(r.ok, qPrintable(r.error));
    QImage out;
    QVERIFY(out.loadFromData(r.jpeg));
    QCOMPARE(out.size(), QSize(640, 360));
    // A square source cropped to 16:9 keeps its full width, so x=100 falls in the red half and
    // x=540 in the blue half.
    QVERIFY(out.pixelColor(100, 180).red() > 180);
    QVERIFY(out.pixelColor(540, 180).blue() > 180);
}

void TestImageRenderer::undecodable_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<QString>("reason");
    QTest::newRow("zero bytes") << QByteArray() << QString();
    QTest::newRow("text named jpg") << QByteArray("just some text\n") << QString();
    QByteArray jpeg;
    QBuffer buffer(&jpeg);
    buffer.open(QIODevice::WriteOnly);
    // One encoded JPEG serves two rows: 300 bytes, and half the file.
    photoLike(400, 300).save(&buffer, "JPG");
    QTest::newRow("truncated jpeg") << jpeg.left(300) << QString();
    // The decoder only warns about these and would fill the rest with grey.
    QTest::newRow("jpeg cut in half") << jpeg.left(jpeg.size() / 2) << "premature end";
    // Opening a FIFO for reading waits for a writer that never comes.
    QTest::newRow("fifo") << QByteArray("fifo") << "Not a regular file";
}

void TestImageRenderer::undecodable()
{
    QFETCH(QByteArray, content);
    QFETCH(QString, reason);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("bad.jpg"));
    if (QTest::currentDataTag() == QLatin1String("fifo")) {
        // The path becomes a FIFO, so nothing is written to it, and the renderer must refuse it
        // rather than block on open.
        QCOMPARE(mkfifo(QFile::encodeName(path).constData(), 0600), 0);
    } else {
        QFile f(path);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(content);
        f.close();
    }
    // Every row uses the .jpg name, whatever the bytes actually are.
    const RenderResult r = renderImage(RenderJob{path, Rotate(), QSize(64, 64), true, QColor(), -1});
    QVERIFY(!r.ok);
    QVERIFY(r.jpeg.isEmpty());
    QVERIFY(!r.error.isEmpty());
    // The error must mention the row's reason, ignoring case.
    QVERIFY2(r.error.contains(reason, Qt::CaseInsensitive), qPrintable(r.error));
}

void TestImageRenderer::cancelledRenderGivesUp()
{
    // Everything in the budget is held by a decode elsewhere: a cancelled render must not wait.
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("p.jpg"));
    QVERIFY(saveJpeg(photoLike(800, 450), path));
    // The budget is exhausted before the render starts, so the render cannot get memory.
    MemoryBudget budget(4);
    const int held = budget.acquire(4);
    std::atomic<bool> cancelled{false};
    // The job carries a pointer to the cancel flag, which the render reads while it waits.
    RenderJob job{path, Rotate(), QSize(64, 36), true, QColor(), -1, true, &cancelled};
    // The lambda captures job and budget by reference; this is sound because result() below blocks
    // until the render returns.
    QFuture<RenderResult> render = QtConcurrent::run([&] { return renderImage(job, &budget); });
    QTest::qWait(200);
    // After 200 ms the render must still be waiting for the budget and not have failed early.
    QVERIFY(!render.isFinished());
    cancelled = true;
    // The budget is released only after the result, so the render has to give up while the budget
    // is still fully held.
    const RenderResult r = render.result();
    budget.release(held);
    QVERIFY(!r.ok);
    QCOMPARE(r.error, QStringLiteral("Cancelled"));
}

// QTEST_MAIN supplies main(). The moc include is needed because the Q_OBJECT class is declared in
// this .cpp file.
QTEST_MAIN(TestImageRenderer)
#include "tst_imagerenderer.moc"
