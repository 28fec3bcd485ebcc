/*
 * Tests the export filters that a template descriptor attaches to a file. getFilterList turns
 * filter elements into Filter objects. Each Filter::process changes a QVariant in place and
 * returns whether it accepted the value. The replace cases pin down the order in which filter
 * parameters, template variables and file paths fill $name$ placeholders. The resize cases paint a
 * nine-part frame with frameImage, scale it, and let frameDifference check that the corners keep
 * their exact size while bands and centre stretch. The refusal cases check that a rejected value
 * comes back untouched.
 */
#include <QtTest>

#include <QDomDocument>
#include <QImage>
#include <QPainter>
#include <QRectF>

#include "filter.h"
#include "template.h"

namespace {

// When the XML does not parse, only a warning is printed and the returned element is null, so a
// broken fixture shows up as failed comparisons further on.
QDomElement parse(QDomDocument& doc, const QString& xml)
{
    QString error;
    if (!doc.setContent(xml, &error))
        qWarning("fixture does not parse: %s", qPrintable(error));
    return doc.documentElement();
}

// The nine parts of a frame, row by row: corners, bands and centre in distinct colours.
const QRgb partColours[9] = {
    qRgb(255, 0, 0),   qRgb(0, 255, 0),   qRgb(0, 0, 255), qRgb(255, 255, 0), qRgb(255, 255, 255),
    qRgb(0, 255, 255), qRgb(255, 0, 255), qRgb(128, 0, 0), qRgb(0, 0, 128),
};

// Edges x0 < x1 < x2 < x3 of the three columns (and rows) of a frame with bands a and b.
QList<int> edges(int size, int a, int b)
{
    // Example: size 40 with bands 4 and 8 gives 0, 4, 32, 40, so the middle column covers pixels
    // 4..31.
    return {0, a, size - b, size};
}

QImage frameImage(const QSize& size, int left, int top, int right, int bottom)
{
    QImage image(size, QImage::Format_ARGB32);
    QPainter painter(&image);
    const QList<int> xs = edges(size.width(), left, right);
    const QList<int> ys = edges(size.height(), top, bottom);
    // Each part covers xs[col]..xs[col+1]-1 inclusive, so neighbouring parts touch without overlap
    // and every pixel of the uninitialised image gets painted.
    for (int row = 0; row < 3; ++row)
        for (int col = 0; col < 3; ++col)
            painter.fillRect(QRect(QPoint(xs[col], ys[row]), QPoint(xs[col + 1] - 1, ys[row + 1] - 1)),
                             QColor(partColours[row * 3 + col]));
    return image;
}

QString colourText(QRgb rgb)
{
    // All eight hex digits include alpha, so a transparent pixel is told apart from an opaque one
    // of the same colour in failure messages.
    return QStringLiteral("#%1").arg(rgb, 8, 16, QLatin1Char('0'));
}

// Corners keep their size exactly: their last pixel has the corner's colour, the next one outside
// does not. Bands and centre fill the rest.
QString frameDifference(const QImage& image, int left, int top, int right, int bottom)
{
    const QList<int> xs = edges(image.width(), left, right);
    const QList<int> ys = edges(image.height(), top, bottom);
    // Returns an empty string when the pixel meets the expectation. With same set to false, the
    // pixel must differ from the part's colour.
    auto check = [&](int x, int y, int part, bool same) -> QString {
        const QRgb pixel = image.pixel(x, y);
        if ((pixel == partColours[part]) != same)
            return QStringLiteral("pixel (%1, %2) is %3, %4 the colour of part %5")
                .arg(x)
                .arg(y)
                .arg(colourText(pixel), same ? QStringLiteral("expected") : QStringLiteral("unexpected"))
                .arg(part);
        return QString();
    };
    // For each corner there are three probes. Its innermost pixel must have its colour, while the
    // next pixel towards the centre along x and along y must not, which fixes its width and height
    // to the band sizes exactly.
    const QString corners[] = {
        check(xs[1] - 1, ys[1] - 1, 0, true),  check(xs[1], ys[1] - 1, 0, false),
        check(xs[1] - 1, ys[1], 0, false),     check(xs[2], ys[1] - 1, 2, true),
        check(xs[2] - 1, ys[1] - 1, 2, false), check(xs[2], ys[1], 2, false),
        check(xs[1] - 1, ys[2], 6, true),      check(xs[1], ys[2], 6, false),
        check(xs[1] - 1, ys[2] - 1, 6, false), check(xs[2], ys[2], 8, true),
        check(xs[2] - 1, ys[2], 8, false),     check(xs[2], ys[2] - 1, 8, false),
    };
    // The first failing probe is reported, so the message names one concrete pixel.
    for (const QString& corner : corners)
        if (!corner.isEmpty())
            return corner;
    // Probes the middle of every part. For a 100x80 result with bands 4, 6, 8, 10 the edges are 0,
    // 4, 92, 100 and 0, 6, 70, 80, so the centre probe is at (48, 38).
    for (int row = 0; row < 3; ++row)
        for (int col = 0; col < 3; ++col) {
            const QString middle =
                check((xs[col] + xs[col + 1]) / 2, (ys[row] + ys[row + 1]) / 2, row * 3 + col, true);
            if (!middle.isEmpty())
                return middle;
        }
    return QString();
}

} // namespace

class TestFilter : public QObject
{
    Q_OBJECT

private slots:
    void filterList();
    void replace_data();
    void replace();
    void setVarsReplacesNames();
    void refusals_data();
    void refusals();
    void resizeKeepsBands_data();
    void resizeKeepsBands();
    void resizeFromDescriptor();
    void resizeWithoutMarginsStretchesWhole();
    void resizeWithoutSizeLeavesImage_data();
    void resizeWithoutSizeLeavesImage();
};

void TestFilter::filterList()
{
    QDomDocument doc;
    const QDomElement file = parse(doc, QStringLiteral(R"(
        <file src="frame.png" type="image">
            <filter name="params"><param name="Title">Hi</param></filter>
            <filter name="resize"><param name="width">10</param></filter>
            <filter name="blur"><param name="radius">2</param></filter>
            <filter name="resize"><param name="width">10</param><param name="height">5</param></filter>
            <group><filter name="params"><param name="Deep">1</param></filter></group>
            <filter name="Params"><param name="Case">1</param></filter>
        </file>)"));

    // Six elements give three filters: the top-level params filter, one of the two resize
    // elements, and the params filter inside the group, which the checks below show carries Deep.
    // Blur and the capitalised Params produce nothing.
    const QList<QSharedPointer<Filter>> filters = getFilterList(file, QVariantMap());
    QCOMPARE(filters.size(), 3);
    QVERIFY(filters.at(0).dynamicCast<ReplaceFilter>());
    QVERIFY(filters.at(1).dynamicCast<ResizeFilter>());
    QVERIFY(filters.at(2).dynamicCast<ReplaceFilter>());

    // Each replace filter carries its own parameters only.
    const Filter::FileContext context;
    // Each replace filter knows only its own names, so the other placeholder stays as written.
    QVariant data = QStringLiteral("$Title$ $Deep$");
    QVERIFY(filters.at(0)->process(context, data));
    QCOMPARE(data.toString(), QStringLiteral("Hi $Deep$"));
    data = QStringLiteral("$Title$ $Deep$");
    QVERIFY(filters.at(2)->process(context, data));
    QCOMPARE(data.toString(), QStringLiteral("$Title$ 1"));
}

void TestFilter::replace_data()
{
    QTest::addColumn<QVariantMap>("params");
    QTest::addColumn<QVariantMap>("vars");
    QTest::addColumn<QVariantMap>("files");
    QTest::addColumn<QString>("dest");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("expected");

    const QString hi = QStringLiteral("Hi");
    const QString title = QStringLiteral("Title");
    const QString name = QStringLiteral("Name");
    const QString bg = QStringLiteral("bg");
    // files maps names to paths under the output root. dest is the path of the file being written,
    // and rel# paths are worked out from its folder.
    const QVariantMap files{{bg, QStringLiteral("engine/images/bg.png")},
                            {QStringLiteral("style"), QStringLiteral("engine/css/style1.css")}};
    const QString css = QStringLiteral("engine/css/style1.css");

    // Parameters are substituted first, then template variables fill whatever placeholders remain.
    QTest::newRow("parameters, then template variables")
        << QVariantMap{{title, hi}} << QVariantMap{{name, QStringLiteral("World")}} << files << css
        << QStringLiteral("$Title$ $Name$") << QStringLiteral("Hi World");
    // A parameter and a template variable with the same name: the parameter pass runs first, so
    // its value is used.
    QTest::newRow("parameter wins over template variable")
        << QVariantMap{{title, hi}} << QVariantMap{{title, QStringLiteral("Other")}} << files << css
        << QStringLiteral("$Title$") << hi;
    // A parameter's value is scanned again by the later template-variable pass, so Hello $Name$
    // becomes Hello World.
    QTest::newRow("parameter may use template variables")
        << QVariantMap{{title, QStringLiteral("Hello $Name$")}}
        << QVariantMap{{name, QStringLiteral("World")}} << files << css << QStringLiteral("$Title$")
        << QStringLiteral("Hello World");
    // The passes do not run in reverse: a template variable's value is never scanned for
    // parameters, so $Title$ survives as text.
    QTest::newRow("template variables cannot reach parameters")
        << QVariantMap{{title, hi}} << QVariantMap{{QStringLiteral("Greeting"), QStringLiteral("$Title$")}}
        << files << css << QStringLiteral("$Greeting$") << QStringLiteral("$Title$");
    // File names are substituted after template variables, so $style$ brought in by Sheet still
    // resolves to the file's path.
    QTest::newRow("file variables after template variables")
        << QVariantMap() << QVariantMap{{QStringLiteral("Sheet"), QStringLiteral("$style$")}} << files << css
        << QStringLiteral("$Sheet$") << QStringLiteral("engine/css/style1.css");
    // From engine/css, the path engine/images/bg.png becomes ../images/bg.png.
    QTest::newRow("rel# relative to the file's folder")
        << QVariantMap() << QVariantMap() << files << css << QStringLiteral("url($rel#bg$)")
        << QStringLiteral("url(../images/bg.png)");
    // A destination with no folder leaves every file path exactly as stored.
    QTest::newRow("rel# from the root")
        << QVariantMap() << QVariantMap() << files << QStringLiteral("tesraXML1.xml")
        << QStringLiteral("$rel#bg$ $rel#style$")
        << QStringLiteral("engine/images/bg.png engine/css/style1.css");
    // The rel# pass runs after parameters, so a placeholder that a parameter brings in is resolved
    // relative to engine/js.
    QTest::newRow("rel# brought in by a parameter")
        << QVariantMap{{QStringLiteral("Back"), QStringLiteral("url($rel#bg$)")}} << QVariantMap() << files
        << QStringLiteral("engine/js/player.js") << QStringLiteral("$Back$")
        << QStringLiteral("url(../images/bg.png)");
}

void TestFilter::replace()
{
    QFETCH(QVariantMap, params);
    QFETCH(QVariantMap, vars);
    QFETCH(QVariantMap, files);
    QFETCH(QString, dest);
    QFETCH(QString, text);
    QFETCH(QString, expected);

    // The context holds only pointers to vars and files, so both maps must outlive process; here
    // they are locals of this slot.
    ReplaceFilter filter;
    filter.setVars(params);
    Filter::FileContext context;
    context.src = QStringLiteral("source.txt");
    context.dest = dest;
    context.vars = &vars;
    context.files = &files;

    QVariant data = text;
    QVERIFY(filter.process(context, data));
    // The result must still be a QString, not just something that converts to text.
    QCOMPARE(data.typeId(), QMetaType::QString);
    QCOMPARE(data.toString(), expected);
}

void TestFilter::setVarsReplacesNames()
{
    ReplaceFilter filter;
    // The second call replaces B and adds C but keeps A from the first call, so the text becomes
    // 134.
    filter.setVars({{QStringLiteral("A"), QStringLiteral("1")}, {QStringLiteral("B"), QStringLiteral("2")}});
    filter.setVars({{QStringLiteral("B"), QStringLiteral("3")}, {QStringLiteral("C"), QStringLiteral("4")}});
    QVariant data = QStringLiteral("$A$$B$$C$");
    // A default context with no vars or files is enough when only the filter's own parameters are
    // used.
    QVERIFY(filter.process(Filter::FileContext(), data));
    QCOMPARE(data.toString(), QStringLiteral("134"));
}

void TestFilter::refusals_data()
{
    QTest::addColumn<bool>("resize");
    QTest::addColumn<QVariant>("data");

    QImage image(4, 4, QImage::Format_RGB32);
    image.fill(Qt::red);
    // A params filter accepts only text, and a resize filter accepts only an image that decodes.
    QTest::newRow("params filter refuses an image") << false << QVariant(image);
    QTest::newRow("params filter refuses nothing") << false << QVariant();
    QTest::newRow("resize filter refuses text") << true << QVariant(QStringLiteral("text"));
    QTest::newRow("resize filter refuses an undecodable picture") << true << QVariant(QImage());
}

void TestFilter::refusals()
{
    QFETCH(bool, resize);
    QFETCH(QVariant, data);

    QSharedPointer<Filter> filter;
    if (resize) {
        // An 8x8 target that the 4x4 image would otherwise reach, so a refusal cannot come from a
        // missing size.
        filter.reset(new ResizeFilter({{QStringLiteral("width"), 8}, {QStringLiteral("height"), 8}}));
    } else {
        auto replace = QSharedPointer<ReplaceFilter>::create();
        replace->setVars({{QStringLiteral("A"), QStringLiteral("x")}});
        filter = replace;
    }
    const QVariantMap vars{{QStringLiteral("B"), QStringLiteral("y")}};
    Filter::FileContext context;
    context.dest = QStringLiteral("engine/images/frame.png");
    context.vars = &vars;
    // Both pointers go to the same map, so a refusal comes from the type of the data, not from a
    // missing name.
    context.files = &vars;

    // The copy shows that a refused value comes back unchanged, not half processed.
    const QVariant before = data;
    QVERIFY(!filter->process(context, data));
    QCOMPARE(data, before);
}

void TestFilter::resizeKeepsBands_data()
{
    QTest::addColumn<QVariant>("margins");
    QTest::addColumn<int>("left");
    QTest::addColumn<int>("top");
    QTest::addColumn<int>("right");
    QTest::addColumn<int>("bottom");

    // A descriptor rect with left 4, top 6, right 8, bottom 10 arrives as (4, 6, 5, 5).
    QTest::newRow("whole-number rect") << QVariant(QRectF(4, 6, 5, 5)) << 4 << 6 << 8 << 10;
    // Rounded one by one, 3.6, 6.4, 4.6 and 4.5 give 4, 6, 5 and 5, the same as the whole-number
    // row.
    QTest::newRow("fractional rect rounds each value")
        << QVariant(QRectF(3.6, 6.4, 4.6, 4.5)) << 4 << 6 << 8 << 10;
    // An integer QRect is accepted as well as a QRectF.
    QTest::newRow("integer rect") << QVariant(QRect(4, 6, 5, 5)) << 4 << 6 << 8 << 10;
    // Uneven bands: 15 wide on both sides but 1 and 19 high, still inside the 40x40 source.
    QTest::newRow("wide bands") << QVariant(QRectF(15, 1, 1, 19)) << 15 << 1 << 15 << 19;
}

void TestFilter::resizeKeepsBands()
{
    QFETCH(QVariant, margins);
    QFETCH(int, left);
    QFETCH(int, top);
    QFETCH(int, right);
    QFETCH(int, bottom);

    const QImage source = frameImage(QSize(40, 40), left, top, right, bottom);
    // Checking the source first means a failure after scaling comes from the filter, not from
    // frameImage.
    QVERIFY(frameDifference(source, left, top, right, bottom).isEmpty());

    // Scaling 40x40 up to 100x80 may stretch only bands and centre, and the corners must keep
    // their source sizes.
    ResizeFilter filter({{QStringLiteral("width"), 100},
                         {QStringLiteral("height"), 80},
                         {QStringLiteral("margins"), margins}});
    QVariant data = source;
    QVERIFY(filter.process(Filter::FileContext(), data));
    const QImage result = data.value<QImage>();
    QCOMPARE(result.size(), QSize(100, 80));
    // An empty result means all corner and middle probes matched.
    const QString difference = frameDifference(result, left, top, right, bottom);
    QVERIFY2(difference.isEmpty(), qPrintable(difference));
}

void TestFilter::resizeFromDescriptor()
{
    QDomDocument doc;
    const QDomElement file = parse(doc, QStringLiteral(R"(
        <file src="frame.png" type="image">
            <filter name="resize">
                <param name="width" eval="true">$ImageWidth$ + 20</param>
                <param name="height" eval="true">$ImageHeight$ + 20</param>
                <param name="margins"><rect left="4" top="6" right="8" bottom="10"/></param>
            </filter>
        </file>)"));
    // ImageHeight is given as text and ImageWidth as a number, so both kinds must work in an
    // evaluated parameter.
    const QVariantMap vars{{QStringLiteral("ImageWidth"), 80},
                           {QStringLiteral("ImageHeight"), QStringLiteral("60")}};
    // The variables are substituted before the formulas are evaluated, giving width 80 + 20 = 100
    // and height 60 + 20 = 80.
    const QList<QSharedPointer<Filter>> filters = getFilterList(file, vars);
    QCOMPARE(filters.size(), 1);

    QVariant data = frameImage(QSize(40, 40), 4, 6, 8, 10);
    QVERIFY(filters.first()->process(Filter::FileContext(), data));
    const QImage result = data.value<QImage>();
    QCOMPARE(result.size(), QSize(100, 80));
    const QString difference = frameDifference(result, 4, 6, 8, 10);
    QVERIFY2(difference.isEmpty(), qPrintable(difference));
}

void TestFilter::resizeWithoutMarginsStretchesWhole()
{
    // Left half red, right half blue: stretched whole, the right and bottom edges stay opaque blue.
    QImage source(10, 10, QImage::Format_ARGB32);
    source.fill(Qt::blue);
    QPainter(&source).fillRect(0, 0, 5, 10, Qt::red);

    // No margins: the whole picture is scaled from 10x10 to 20x30 as one piece.
    ResizeFilter filter({{QStringLiteral("width"), 20}, {QStringLiteral("height"), 30}});
    QVariant data = source;
    QVERIFY(filter.process(Filter::FileContext(), data));
    const QImage result = data.value<QImage>();
    QCOMPARE(result.size(), QSize(20, 30));
    // Rows 0, 15 and 29 cover top, middle and last row. Columns 0 and 8 lie in the red half and 11
    // and 19 in the blue half, with 19 the last column.
    for (int y : {0, 15, 29}) {
        // Comparing as text includes alpha, so an edge pixel that came out partly transparent
        // fails with a readable value.
        QCOMPARE(colourText(result.pixel(0, y)), colourText(qRgb(255, 0, 0)));
        QCOMPARE(colourText(result.pixel(8, y)), colourText(qRgb(255, 0, 0)));
        QCOMPARE(colourText(result.pixel(11, y)), colourText(qRgb(0, 0, 255)));
        QCOMPARE(colourText(result.pixel(19, y)), colourText(qRgb(0, 0, 255)));
    }
}

void TestFilter::resizeWithoutSizeLeavesImage_data()
{
    QTest::addColumn<QVariant>("width");
    QTest::addColumn<QVariant>("height");

    // Each row has no usable positive whole-number size. The filter then still accepts the image
    // but returns it unchanged, even with margins given.
    QTest::newRow("width 0") << QVariant(0) << QVariant(50);
    QTest::newRow("negative height") << QVariant(50) << QVariant(-1);
    QTest::newRow("text width") << QVariant(QStringLiteral("wide")) << QVariant(50);
}

void TestFilter::resizeWithoutSizeLeavesImage()
{
    QFETCH(QVariant, width);
    QFETCH(QVariant, height);

    const QImage source = frameImage(QSize(40, 40), 4, 6, 8, 10);
    ResizeFilter filter({{QStringLiteral("width"), width},
                         {QStringLiteral("height"), height},
                         {QStringLiteral("margins"), QRectF(4, 6, 5, 5)}});
    QVariant data = source;
    // process reports success although nothing was scaled.
    QVERIFY(filter.process(Filter::FileContext(), data));
    QCOMPARE(data.value<QImage>(), source);
}

QTEST_GUILESS_MAIN(TestFilter)
#include "tst_filter.moc"
