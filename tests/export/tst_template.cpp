/*
 * Checks the template helpers that turn a template's parameter XML and text files into output.
 * They replace line endings, substitute $NAME$ and $rel#NAME$ placeholders, mark spaces next to
 * tags, decode files by their byte-order mark, read params into a QVariantMap with evaluated
 * formulas, rectangles and fonts, and merge two such maps. In the anonymous namespace, parse
 * builds a DOM from a fixture, tableDifference reports the first mismatch between two maps along a
 * dotted key path, and rectText formats rectangles for failure messages.
 */
#include <QtTest>

#include <QDomDocument>
#include <QFont>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QRectF>
#include <QStringEncoder>
#include <QTemporaryDir>

#include "template.h"

namespace {

// Returns the document element, which is null when the fixture is not well-formed; the
// getParamList slot verifies it is not null, so a broken fixture fails there instead of comparing
// an empty table.
QDomElement parse(QDomDocument& doc, const QString& xml)
{
    QString error;
    if (!doc.setContent(xml, &error))
        qWarning("fixture does not parse: %s", qPrintable(error));
    return doc.documentElement();
}

// First difference between two tables, types included (a variant comparison alone would let the
// string "160" pass for the integer 160); empty when they are the same.
QString tableDifference(const QVariantMap& actual, const QVariantMap& expected,
                        const QString& path = QString())
{
    // QVariantMap keys come back sorted, so one missing or extra key reports both lists, e.g.
    // actual {A,B} against expected {A} gives "keys A,B, expected A".
    if (actual.keys() != expected.keys())
        return QStringLiteral("%1keys %2, expected %3")
            .arg(path, actual.keys().join(QLatin1Char(',')), expected.keys().join(QLatin1Char(',')));
    for (auto it = expected.constBegin(); it != expected.constEnd(); ++it) {
        const QVariant value = actual.value(it.key());
        const QString where = path + it.key();
        // For example, actual {W: "160"} against expected {W: 160} returns "W: type QString,
        // expected int" before any value is compared.
        if (value.typeId() != it.value().typeId())
            return QStringLiteral("%1: type %2, expected %3")
                .arg(where, QString::fromLatin1(value.typeName()),
                     QString::fromLatin1(it.value().typeName()));
        // Nested maps are compared member by member, with the key prefixed to the path, so a
        // failure reads like "Group.W: 321, expected 320".
        if (value.typeId() == QMetaType::QVariantMap) {
            const QString inner =
                tableDifference(value.toMap(), it.value().toMap(), where + QLatin1Char('.'));
            if (!inner.isEmpty())
                return inner;
        } else if (value != it.value()) {
            return QStringLiteral("%1: %2, expected %3")
                .arg(where, QVariant(value).toString(), it.value().toString());
        }
    }
    return QString();
}

// Prints all four numbers for rectParam, whose exact check goes through QVERIFY2 and prints
// nothing of its own.
QString rectText(const QRectF& r)
{
    return QStringLiteral("(%1, %2, %3, %4)").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
}

} // namespace

class TestTemplate : public QObject
{
    Q_OBJECT

private slots:
    void replaceLineEndings_data();
    void replaceLineEndings();
    void substituteVars_data();
    void substituteVars();
    void substitutePath_data();
    void substitutePath();
    void fixSpaces_data();
    void fixSpaces();
    void readFile_data();
    void readFile();
    void readFileUnreadable();
    void getParamList_data();
    void getParamList();
    void rectParam_data();
    void rectParam();
    void fontParam_data();
    void fontParam();
    void mergeVarList_data();
    void mergeVarList();
};

void TestTemplate::replaceLineEndings_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("newLine");
    QTest::addColumn<QString>("expected");

    // Both CRLF and LF are normalised to the requested ending.
    QTest::newRow("mixed to CRLF") << QStringLiteral("a\r\nb\nc") << QStringLiteral("\r\n")
                                   << QStringLiteral("a\r\nb\r\nc");
    QTest::newRow("mixed to LF") << QStringLiteral("a\r\nb\nc") << QStringLiteral("\n")
                                 << QStringLiteral("a\nb\nc");
    // A lone CR is not a line ending and is removed, while the trailing LF is still converted.
    QTest::newRow("lone CR is dropped")
        << QStringLiteral("a\rb\n") << QStringLiteral("\r\n") << QStringLiteral("ab\r\n");
    // A null replacement removes the breaks and joins the lines.
    QTest::newRow("empty new line joins") << QStringLiteral("a\nb") << QString() << QStringLiteral("ab");
}

void TestTemplate::replaceLineEndings()
{
    QFETCH(QString, text);
    QFETCH(QString, newLine);
    QFETCH(QString, expected);
    // The global qualifier reaches the free function rather than this slot of the same name.
    QCOMPARE(::replaceLineEndings(text, newLine), expected);
}

void TestTemplate::substituteVars_data()
{
    QTest::addColumn<QVariantMap>("table");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("expected");

    // "$A$$A$" is two placeholders: the closing dollar of one is not reused as the opening of the
    // next.
    QTest::newRow("names are case-sensitive") << QVariantMap{{QStringLiteral("A"), QStringLiteral("x")}}
                                              << QStringLiteral("$A$$A$ $a$") << QStringLiteral("xx $a$");
    // Unknown names and an unclosed "$A" are left as they are.
    QTest::newRow("unknown names stay") << QVariantMap{{QStringLiteral("A"), QStringLiteral("x")}}
                                        << QStringLiteral("$B$ $A") << QStringLiteral("$B$ $A");
    // Non-string values are written in their text form: the int 160 and the bool true.
    QTest::newRow("values as text") << QVariantMap{{QStringLiteral("W"), 160}, {QStringLiteral("On"), true}}
                                    << QStringLiteral("$W$px $On$") << QStringLiteral("160px true");
    // Names are replaced one after another in the map's sorted key order, so "$B$" brought in by
    // A's value is still replaced when B's turn comes.
    QTest::newRow("reference to a later name resolves")
        << QVariantMap{{QStringLiteral("A"), QStringLiteral("[$B$]")},
                       {QStringLiteral("B"), QStringLiteral("y")}}
        << QStringLiteral("$A$") << QStringLiteral("[y]");
    // By the time B's value brings in "$A$", A has already been replaced, so it stays.
    QTest::newRow("reference to an earlier name stays")
        << QVariantMap{{QStringLiteral("A"), QStringLiteral("x")},
                       {QStringLiteral("B"), QStringLiteral("[$A$]")}}
        << QStringLiteral("$B$") << QStringLiteral("[$A$]");
    // The empty key would turn "$$" into a placeholder; it is skipped instead.
    QTest::newRow("empty name is no placeholder")
        << QVariantMap{{QString(), QStringLiteral("x")}, {QStringLiteral("A"), QStringLiteral("y")}}
        << QStringLiteral("$$ $A$") << QStringLiteral("$$ y");
    // Dollars that do not enclose a known name, such as script text, are left alone.
    QTest::newRow("lone dollars untouched")
        << QVariantMap{{QStringLiteral("A"), QStringLiteral("x")}} << QStringLiteral("$('#g') $$ $A$")
        << QStringLiteral("$('#g') $$ x");
}

void TestTemplate::substituteVars()
{
    QFETCH(QVariantMap, table);
    QFETCH(QString, text);
    QFETCH(QString, expected);

    QString& result = ::substituteVars(table, text);
    // The function returns a reference to the same string it was given, which it changes in place.
    QCOMPARE(&result, &text);
    QCOMPARE(text, expected);
}

void TestTemplate::substitutePath_data()
{
    QTest::addColumn<QString>("folder");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("expected");

    // Only the $rel#name$ form is replaced; the plain $bg$ stays even though bg is a file key.
    const QString text = QStringLiteral("url($rel#bg$) $bg$");
    // From /engine/css the path climbs one level and goes down into images: ../images/bg.png.
    QTest::newRow("sibling folder") << QStringLiteral("/engine/css") << text
                                    << QStringLiteral("url(../images/bg.png) $bg$");
    // From the root the stored path is written unchanged.
    QTest::newRow("root") << QStringLiteral("/") << text << QStringLiteral("url(engine/images/bg.png) $bg$");
    QTest::newRow("same folder") << QStringLiteral("/engine/images") << text
                                 << QStringLiteral("url(bg.png) $bg$");
    // With no folder nothing is replaced, not even the rel placeholder.
    QTest::newRow("empty folder") << QString() << text << text;
    // A file that lies above the folder only needs the climb: ../tesraXML1.xml.
    QTest::newRow("deeper file") << QStringLiteral("/engine/css") << QStringLiteral("$rel#xml$")
                                 << QStringLiteral("../tesraXML1.xml");
}

void TestTemplate::substitutePath()
{
    QFETCH(QString, folder);
    QFETCH(QString, text);
    QFETCH(QString, expected);

    // File paths are stored relative to the root without a leading slash, while folders are given
    // with one.
    const QVariantMap files{{QStringLiteral("bg"), QStringLiteral("engine/images/bg.png")},
                            {QStringLiteral("xml"), QStringLiteral("engine/tesraXML1.xml")}};
    QString& result = ::substitutePath(files, folder, text);
    QCOMPARE(&result, &text);
    QCOMPARE(text, expected);
}

void TestTemplate::fixSpaces_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("expected");

    // Holds the marker character that expected outputs use for each replaced space.
    const QString m{QChar(hardSpaceMarker)};
    // Spaces right after an opening tag, before a closing tag and after a closing tag are each
    // replaced.
    QTest::newRow("edges of content and after tags")
        << QStringLiteral("<b> x </b> y") << QStringLiteral("<b>%1x%1</b>%1y").arg(m);
    QTest::newRow("inner spaces untouched") << QStringLiteral("<i>a b</i>") << QStringLiteral("<i>a b</i>");
    // Every space in a run between two tags is replaced, not just the first.
    QTest::newRow("between tags") << QStringLiteral("<a>  <b>") << QStringLiteral("<a>%1%1<b>").arg(m);
    // Trailing spaces before a closing tag are marked one by one.
    QTest::newRow("trailing text spaces")
        << QStringLiteral("<p>a  </p>b") << QStringLiteral("<p>a%1%1</p>b").arg(m);
    // A space just before a tag is marked even when text comes before it.
    QTest::newRow("before an earlier tag")
        << QStringLiteral("x <b>y</b>") << QStringLiteral("x%1<b>y</b>").arg(m);
    // The first character is never replaced, even when it is a space before a tag.
    QTest::newRow("first character kept") << QStringLiteral(" <b>") << QStringLiteral(" <b>");
    // Without tags nothing changes, even spaces at the edges.
    QTest::newRow("no tags") << QStringLiteral(" a b ") << QStringLiteral(" a b ");
    QTest::newRow("empty") << QString() << QString();
}

void TestTemplate::fixSpaces()
{
    QFETCH(QString, text);
    QFETCH(QString, expected);
    QCOMPARE(::fixSpaces(text), expected);
}

void TestTemplate::readFile_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("expected");

    // The umlaut, ß and € encode differently in UTF-8 and UTF-16, so a wrong decoding shows; the
    // CRLF is kept unchanged.
    const QString text = QStringLiteral(u"Grüße\r\n€");
    QStringEncoder utf16le(QStringEncoder::Utf16LE);
    QStringEncoder utf16be(QStringEncoder::Utf16BE);
    QTest::newRow("UTF-8") << text.toUtf8() << text;
    // The byte-order mark is removed, not decoded into the text.
    QTest::newRow("UTF-8 with BOM") << QByteArray("\xEF\xBB\xBF") + text.toUtf8() << text;
    // FF FE marks little-endian UTF-16 and FE FF marks big-endian; each is followed by the text in
    // that encoding.
    QTest::newRow("UTF-16LE with BOM") << QByteArray("\xFF\xFE") + QByteArray(utf16le(text)) << text;
    QTest::newRow("UTF-16BE with BOM") << QByteArray("\xFE\xFF") + QByteArray(utf16be(text)) << text;
    // An empty file gives an empty string, and the check below requires it not to be null.
    QTest::newRow("empty") << QByteArray() << QString();
}

void TestTemplate::readFile()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, expected);

    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString path = dir.filePath(QStringLiteral("file.txt"));
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    // All bytes must be written, or the fixture would be incomplete and the decoding result
    // meaningless.
    QCOMPARE(file.write(bytes), bytes.size());
    file.close();

    const QString text = ::readFile(path);
    QCOMPARE(text, expected);
    // A file that was read is never mistaken for one that could not be.
    QVERIFY(!text.isNull());
}

void TestTemplate::readFileUnreadable()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    // A missing file and a folder path both give a null QString, which callers can tell apart from
    // an empty file.
    QVERIFY(::readFile(dir.filePath(QStringLiteral("missing.txt"))).isNull());
    QVERIFY(::readFile(dir.path()).isNull());
}

void TestTemplate::getParamList_data()
{
    QTest::addColumn<QString>("xml");
    QTest::addColumn<bool>("nested");
    QTest::addColumn<QVariantMap>("expected");

    // The element's text becomes the value of the param with that name.
    QTest::newRow("text") << QStringLiteral("<params><param name='Title'>Hi there</param></params>") << true
                          << QVariantMap{{QStringLiteral("Title"), QStringLiteral("Hi there")}};
    // Params with no name, an empty name or no content are all skipped, leaving an empty table.
    QTest::newRow("nameless and empty skipped")
        << QStringLiteral("<params><param>x</param><param name=''>y</param><param name='E'/>"
                          "<param name='F'></param></params>")
        << true << QVariantMap();
    // When a name repeats, the later param replaces the earlier one.
    QTest::newRow("later replaces earlier")
        << QStringLiteral("<params><param name='A'>1</param><param name='A'>2</param></params>") << true
        << QVariantMap{{QStringLiteral("A"), QStringLiteral("2")}};
    // Params inside other elements are still collected; the other elements themselves add nothing.
    QTest::newRow("other elements ignored")
        << QStringLiteral("<params><note>n</note><group><param name='A'>1</param></group></params>") << true
        << QVariantMap{{QStringLiteral("A"), QStringLiteral("1")}};

    // With eval, placeholders are filled from the variables and the result is computed as an
    // integer: 640 / 4 = 160, stored as an int, which tableDifference checks.
    QTest::newRow("eval") << QStringLiteral(
                                 "<params><param name='ThumbWidth' eval='true'>$ImageWidth$ / 4</param>"
                                 "</params>")
                          << true << QVariantMap{{QStringLiteral("ThumbWidth"), 160}};
    QTest::newRow("eval compared lower-cased")
        << QStringLiteral("<params><param name='H' eval='TRUE'>$ImageHeight$/4</param></params>") << true
        << QVariantMap{{QStringLiteral("H"), 120}};
    // A conditional is evaluated: 480 is nonzero, so H is 480.
    QTest::newRow("eval conditional")
        << QStringLiteral(
               "<params><param name='H' eval='True'>$ImageHeight$?$ImageHeight$:1</param></params>")
        << true << QVariantMap{{QStringLiteral("H"), 480}};
    // Evaluation stops where the formula ends and keeps what it read, 2.
    QTest::newRow("eval keeps partial value")
        << QStringLiteral("<params><param name='P' eval='true'>2 apples</param></params>") << true
        << QVariantMap{{QStringLiteral("P"), 2}};
    // Only "true" in any case triggers evaluation; "yes" leaves the raw text with its placeholders
    // unreplaced.
    QTest::newRow("other eval is text")
        << QStringLiteral("<params><param name='S' eval='yes'>$ImageWidth$/4</param></params>") << true
        << QVariantMap{{QStringLiteral("S"), QStringLiteral("$ImageWidth$/4")}};

    const QString group = QStringLiteral(R"(
        <params>
            <param name="Group">
                <param name="A">1</param>
                <param name="W" eval="true">$ImageWidth$/2</param>
            </param>
            <param name="C">3</param>
        </params>)");
    // With nesting, Group becomes a map of its members, and the members also appear at the top
    // level, W evaluated to 640 / 2 = 320 in both places.
    QTest::newRow("group with nesting")
        << group << true
        << QVariantMap{{QStringLiteral("Group"),
                        QVariantMap{{QStringLiteral("A"), QStringLiteral("1")}, {QStringLiteral("W"), 320}}},
                       {QStringLiteral("A"), QStringLiteral("1")},
                       {QStringLiteral("W"), 320},
                       {QStringLiteral("C"), QStringLiteral("3")}};
    // Without nesting, Group's value is the raw text of its members joined together, "1" plus
    // "$ImageWidth$/2", left unevaluated.
    QTest::newRow("group without nesting")
        << group << false
        << QVariantMap{{QStringLiteral("Group"), QStringLiteral("1$ImageWidth$/2")},
                       {QStringLiteral("A"), QStringLiteral("1")},
                       {QStringLiteral("W"), 320},
                       {QStringLiteral("C"), QStringLiteral("3")}};
    // A param whose only element is a rect becomes a QRectF, with width 3 - 1 + 1 = 3 and height 4
    // - 2 + 1 = 3, and the whitespace around it is ignored; T has text first, so it stays the text
    // "x".
    QTest::newRow("rect and font are values, not groups")
        << QStringLiteral(
               "<params><param name='R'>\n  <rect left='1' top='2' right='3' bottom='4'/>\n</param>"
               "<param name='T'>x<rect left='1'/></param></params>")
        << true
        << QVariantMap{{QStringLiteral("R"), QRectF(1, 2, 3, 3)}, {QStringLiteral("T"), QStringLiteral("x")}};
}

void TestTemplate::getParamList()
{
    QFETCH(QString, xml);
    QFETCH(bool, nested);
    QFETCH(QVariantMap, expected);

    QDomDocument doc;
    const QDomElement params = parse(doc, xml);
    QVERIFY(!params.isNull());
    // These variables feed the eval rows: 640 / 4 = 160 and 480 / 4 = 120.
    const QVariantMap vars{{QStringLiteral("ImageWidth"), 640}, {QStringLiteral("ImageHeight"), 480}};
    // tableDifference is used instead of QCOMPARE so that a type mismatch is caught and the
    // failing key is named.
    const QString difference = tableDifference(::getParamList(params, nested, vars), expected);
    QVERIFY2(difference.isEmpty(), qPrintable(difference));
}

void TestTemplate::rectParam_data()
{
    QTest::addColumn<QString>("attributes");
    QTest::addColumn<QRectF>("expected");

    // When all edges are whole numbers, both ends count: width 110 - 10 + 1 = 101 and height 70 -
    // 20 + 1 = 51.
    QTest::newRow("whole numbers are inclusive edges")
        << QStringLiteral("left='10' top='20' right='110' bottom='70'") << QRectF(10, 20, 101, 51);
    // One fractional edge drops the +1 on both axes, so the height is 50 even though top and
    // bottom are whole.
    QTest::newRow("fraction kept") << QStringLiteral("left='10' top='20' right='110.5' bottom='70'")
                                   << QRectF(10, 20, 100.5, 50);
    // A difference of 1e-13 still counts as whole, while 1e-6 does not.
    QTest::newRow("within tolerance")
        << QStringLiteral("left='10' top='20' right='110.0000000000001' bottom='70'")
        << QRectF(10, 20, 101, 51);
    QTest::newRow("outside tolerance") << QStringLiteral("left='10' top='20' right='110.000001' bottom='70'")
                                       << QRectF(10, 20, 100.000001, 50);
    // Two half edges are not whole either, so no +1 is added: width 10.5 - 0.5 = 10.
    QTest::newRow("half is not whole")
        << QStringLiteral("left='0.5' top='0' right='10.5' bottom='10'") << QRectF(0.5, 0, 10, 10);
    // Absent edges read as 0: width 5 - 0 + 1 = 6 and height 0 - 0 + 1 = 1.
    QTest::newRow("missing attributes are 0") << QStringLiteral("right='5'") << QRectF(0, 0, 6, 1);
    // Equal whole edges still give a 1 by 1 rectangle.
    QTest::newRow("zero bands") << QStringLiteral("left='0' top='0' right='0' bottom='0'")
                                << QRectF(0, 0, 1, 1);
    // The rule holds for negative edges: -1 - (-3) + 1 = 3 and 0 - (-2) + 1 = 3.
    QTest::newRow("negative") << QStringLiteral("left='-3' top='-2' right='-1' bottom='0'")
                              << QRectF(-3, -2, 3, 3);
}

void TestTemplate::rectParam()
{
    QFETCH(QString, attributes);
    QFETCH(QRectF, expected);

    QDomDocument doc;
    const QDomElement params =
        parse(doc, QStringLiteral("<params><param name='r'><rect %1/></param></params>").arg(attributes));
    // No variables are needed, since a rect takes none.
    const QVariant value = ::getParamList(params, true, QVariantMap()).value(QStringLiteral("r"));
    // The type is checked first so that a non-rect value fails here, not as an empty rectangle.
    QCOMPARE(value.typeId(), QMetaType::QRectF);
    const QRectF rect = value.toRectF();
    // Exact: a tolerance here would hide the rounding under test.
    QVERIFY2(rect.x() == expected.x() && rect.y() == expected.y() && rect.width() == expected.width() &&
                 rect.height() == expected.height(),
             qPrintable(rectText(rect) + QStringLiteral(", expected ") + rectText(expected)));
}

void TestTemplate::fontParam_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("family");
    QTest::addColumn<qreal>("pointSize");

    // The rows depend on installed fonts; skipping inside the data function skips every row of
    // fontParam.
    const QStringList families = QFontDatabase::families();
    const QString sans = QStringLiteral("DejaVu Sans");
    const QString serif = QStringLiteral("DejaVu Serif");
    if (!families.contains(sans) || !families.contains(serif))
        QSKIP("the DejaVu fonts are not installed");

    // A family named without a size gets the font system's default size.
    const qreal size = QFont(serif).pointSizeF();
    // The first family in the list that is installed is chosen.
    QTest::newRow("first family") << QStringLiteral("DejaVu Serif,DejaVu Sans") << serif << size;
    // Names are trimmed, so " DejaVu Sans " matches, and it wins over the later DejaVu Serif by
    // its position.
    QTest::newRow("first exact match")
        << QStringLiteral("No Such Family, DejaVu Sans ,DejaVu Serif") << sans << size;
    // When no family is installed, the first name is kept as the family.
    QTest::newRow("no match keeps the first")
        << QStringLiteral("No Such Family,Nor This") << QStringLiteral("No Such Family") << size;
    // A list of blanks names no family, so the application font's family and point size are used.
    QTest::newRow("no family gives the application font")
        << QStringLiteral(" , ,") << QGuiApplication::font().family() << QGuiApplication::font().pointSizeF();
}

void TestTemplate::fontParam()
{
    QFETCH(QString, name);
    QFETCH(QString, family);
    QFETCH(qreal, pointSize);

    QDomDocument doc;
    // "big" sets every attribute, while "plain" sets only the name and italic, so that the
    // defaults are tested.
    const QDomElement params =
        parse(doc, QStringLiteral("<params>"
                                  "<param name='big'><font name='%1' height='24' bold='1' "
                                  "italic='0' underline='2'/></param>"
                                  "<param name='plain'><font name='%1' italic='1'/></param>"
                                  "</params>")
                       .arg(name));
    const QVariantMap table = ::getParamList(params, true, QVariantMap());
    QCOMPARE(table.value(QStringLiteral("big")).typeId(), QMetaType::QFont);
    QCOMPARE(table.value(QStringLiteral("plain")).typeId(), QMetaType::QFont);

    const QFont big = table.value(QStringLiteral("big")).value<QFont>();
    QCOMPARE(big.family(), family);
    // height is taken as a pixel size, not points.
    QCOMPARE(big.pixelSize(), 24);
    // bold='1' gives QFont::Bold.
    QCOMPARE(big.weight(), QFont::Bold);
    QVERIFY(!big.italic());
    // Any nonzero underline value, here 2, turns underlining on.
    QVERIFY(big.underline());
    QCOMPARE(big.styleStrategy(), QFont::PreferAntialias);

    const QFont plain = table.value(QStringLiteral("plain")).value<QFont>();
    QCOMPARE(plain.family(), family);
    // No height keeps the default size, which is given in points.
    QCOMPARE(plain.pixelSize(), -1);
    QCOMPARE(plain.pointSizeF(), pointSize);
    // Without a bold attribute the weight is Normal.
    QCOMPARE(plain.weight(), QFont::Normal);
    QVERIFY(plain.italic());
    QVERIFY(!plain.underline());
}

void TestTemplate::mergeVarList_data()
{
    QTest::addColumn<QVariantMap>("dst");
    QTest::addColumn<QVariantMap>("src");
    QTest::addColumn<bool>("overwrite");
    QTest::addColumn<bool>("recurse");
    QTest::addColumn<QVariantMap>("expected");

    const QString w = QStringLiteral("ImageWidth");
    const QString t = QStringLiteral("ThumbSize");
    const QString g = QStringLiteral("Group");
    const QString a = QStringLiteral("a");
    const QString b = QStringLiteral("b");

    // With overwrite off, dst's 640 is kept and src's new ThumbSize is added.
    QTest::newRow("gallery value wins, new names added")
        << QVariantMap{{w, 640}} << QVariantMap{{w, 500}, {t, 80}} << false << true
        << QVariantMap{{w, 640}, {t, 80}};
    // With overwrite on, src's value replaces dst's.
    QTest::newRow("overwrite replaces")
        << QVariantMap{{w, 640}} << QVariantMap{{w, 500}} << true << false << QVariantMap{{w, 500}};
    // Recursion merges the members of a group: a stays 1 and b is added.
    QTest::newRow("group gains missing keys")
        << QVariantMap{{g, QVariantMap{{a, 1}}}} << QVariantMap{{g, QVariantMap{{a, 2}, {b, 3}}}} << false
        << true << QVariantMap{{g, QVariantMap{{a, 1}, {b, 3}}}};
    // With overwrite on, members of a group are replaced as well.
    QTest::newRow("group members overwritten")
        << QVariantMap{{g, QVariantMap{{a, 1}}}} << QVariantMap{{g, QVariantMap{{a, 2}, {b, 3}}}} << true
        << true << QVariantMap{{g, QVariantMap{{a, 2}, {b, 3}}}};
    // Without recursion, a group already in dst is kept whole, so b is not added.
    QTest::newRow("without recursion a group is one value")
        << QVariantMap{{g, QVariantMap{{a, 1}}}} << QVariantMap{{g, QVariantMap{{b, 3}}}} << false << false
        << QVariantMap{{g, QVariantMap{{a, 1}}}};
    // A group in src replaces a plain value in dst even with overwrite off.
    QTest::newRow("group replaces a plain value")
        << QVariantMap{{g, QStringLiteral("text")}} << QVariantMap{{g, QVariantMap{{b, 3}}}} << false << true
        << QVariantMap{{g, QVariantMap{{b, 3}}}};
    // Only the first level is merged; the deeper map under a is kept whole, so b does not arrive.
    QTest::newRow("recursion is one level deep")
        << QVariantMap{{g, QVariantMap{{a, QVariantMap{{a, 1}}}}}}
        << QVariantMap{{g, QVariantMap{{a, QVariantMap{{b, 2}}}}}} << false << true
        << QVariantMap{{g, QVariantMap{{a, QVariantMap{{a, 1}}}}}};
}

void TestTemplate::mergeVarList()
{
    QFETCH(QVariantMap, dst);
    QFETCH(QVariantMap, src);
    QFETCH(bool, overwrite);
    QFETCH(bool, recurse);
    QFETCH(QVariantMap, expected);

    ::mergeVarList(dst, src, overwrite, recurse);
    // dst is changed in place, so it is compared after the call.
    const QString difference = tableDifference(dst, expected);
    QVERIFY2(difference.isEmpty(), qPrintable(difference));
}

QTEST_MAIN(TestTemplate)
#include "tst_template.moc"
