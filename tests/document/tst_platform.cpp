/*
 * Tests for the platform helpers: colours written as "0x" hex text and read back, file names
 * reduced to a safe lower-case form, recognising local files given as paths or file URLs, and
 * finding the resources folder. `initTestCase` sets the environment variable before any test runs,
 * because the resources path is worked out once and then reused, so it must see the variable on
 * its first call.
 */
#include <QColor>
#include <QTemporaryDir>
#include <QTest>
#include <QUrl>

#include "appinfo.h"
#include "platform.h"

class TestPlatform : public QObject
{
    Q_OBJECT

private slots:
    void rgbToHex_data();
    void rgbToHex();
    void hexToRgb_data();
    void hexToRgb();
    void normalize_data();
    void normalize();
    void initTestCase();
    void localFile();
    void fileUrls_data();
    void fileUrls();
    void resourcesPathFromEnvironment();

private:
    QTemporaryDir resources;
};

void TestPlatform::initTestCase()
{
    // The resources folder is computed once, from this variable when it is set; set it here so the
    // test runs the same from CTest and on its own.
    QVERIFY(resources.isValid());
    // The path runs through "bundle/../bundle", so the later check also proves the result is
    // cleaned to ".../bundle".
    qputenv("TESRA_RESOURCES", QString(resources.path() + QStringLiteral("/bundle/../bundle")).toLocal8Bit());
}

// Output is lower-case hex with "0x", no leading zeros and no alpha, so (0, 0x12, 0x34) gives
// "0x1234" and black gives "0x0".
void TestPlatform::rgbToHex_data()
{
    QTest::addColumn<QColor>("color");
    QTest::addColumn<QString>("text");
    QTest::newRow("white") << QColor(Qt::white) << "0xffffff";
    QTest::newRow("blue") << QColor(0, 0, 255) << "0xff";
    QTest::newRow("black") << QColor(Qt::black) << "0x0";
    QTest::newRow("no leading zeros") << QColor(0, 0x12, 0x34) << "0x1234";
    QTest::newRow("alpha dropped") << QColor(17, 17, 17, 10) << "0x111111";
}

void TestPlatform::rgbToHex()
{
    QFETCH(QColor, color);
    QFETCH(QString, text);
    QCOMPARE(RGBToHexString(color), text);
}

// Input may be hex with "0x", decimal, or octal with a leading 0 ("010" is 8); text that is not a
// number, or empty text, gives black, and only the low 24 bits count, so 0x1ffffff gives white.
// Alpha is always 255.
void TestPlatform::hexToRgb_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QColor>("color");
    QTest::newRow("hex") << "0x1234" << QColor(0, 0x12, 0x34);
    QTest::newRow("decimal") << "255" << QColor(0, 0, 255);
    QTest::newRow("octal") << "010" << QColor(0, 0, 8);
    QTest::newRow("not a number") << "blue" << QColor(Qt::black);
    QTest::newRow("empty") << "" << QColor(Qt::black);
    QTest::newRow("over 24 bits masked") << "0x1ffffff" << QColor(Qt::white);
}

void TestPlatform::hexToRgb()
{
    QFETCH(QString, text);
    QFETCH(QColor, color);
    const QColor result = HexStringToRGB(text);
    QCOMPARE(result, color);
    QCOMPARE(result.alpha(), 255);
}

// Letters are lower-cased and spaces, including "%20", become underscores, but other escapes only
// lose their percent sign ("%2f" becomes "2f"). Accented and non-Latin letters are dropped rather
// than transliterated, so "Été" gives "t" and Cyrillic gives an empty string. Slashes and brackets
// go, while ! _ + = , . stay.
void TestPlatform::normalize_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("expected");
    QTest::newRow("escaped spaces") << "%20Summer%20Trip"
                                    << "_summer_trip";
    QTest::newRow("escape case") << "a%20b%2fc"
                                 << "a_b2fc";
    QTest::newRow("accents dropped") << QString::fromUtf8("Été") << "t";
    QTest::newRow("punctuation") << "My Photo (1).JPG"
                                 << "my_photo_1.jpg";
    QTest::newRow("kept symbols") << "a!b_c+d=e,f.g"
                                  << "a!b_c+d=e,f.g";
    QTest::newRow("path separators") << "../etc/passwd"
                                     << "..etcpasswd";
    QTest::newRow("may be empty") << QString::fromUtf8("Фото") << "";
}

void TestPlatform::normalize()
{
    QFETCH(QString, text);
    QFETCH(QString, expected);
    QCOMPARE(normalizeString(text), expected);
}

void TestPlatform::localFile()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString path = dir.filePath(QString::fromUtf8("Frühling 1.jpg"));
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.close();

    // A plain path must name an existing file, and an encoded file URL must be accepted and map
    // back to the same path.
    QVERIFY(isLocalFile(path));
    QVERIFY(!isLocalFile(dir.filePath("missing.jpg")));
    const QString encoded = QString::fromLatin1(QUrl::fromLocalFile(path).toEncoded());
    QVERIFY(isLocalFile(encoded));
    QCOMPARE(localPathOf(encoded), path);
    // A hand-typed URL with non-ASCII letters and a raw space is read tolerantly.
    QVERIFY(isLocalFile(QStringLiteral("file://") + path));
    QVERIFY(!isLocalFile(QStringLiteral("FILE://") + path));
    QVERIFY(!isLocalFile(QStringLiteral("http://example.org/a.jpg")));
}

void TestPlatform::fileUrls_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("url");
    // %1 stands for the folder's path.
    QTest::newRow("literal space") << "Summer 1.jpg"
                                   << "file://%1/Summer 1.jpg";
    QTest::newRow("encoded space") << "Summer 1.jpg"
                                   << "file://%1/Summer%201.jpg";
    QTest::newRow("literal space and hash") << "a b#c.jpg"
                                            << "file://%1/a b%23c.jpg";
    QTest::newRow("literal non-ASCII and space")
        << QString::fromUtf8("Été 2.jpg") << QString::fromUtf8("file://%1/Été 2.jpg");
    QTest::newRow("stray percent") << "100%.jpg"
                                   << "file://%1/100%.jpg";
}

void TestPlatform::fileUrls()
{
    QFETCH(QString, name);
    QFETCH(QString, url);
    QTemporaryDir dir;
    const QString path = dir.filePath(name);
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.close();
    // `arg` replaces only the lowest-numbered marker, which is %1, so escapes such as %20 and %23
    // in the URL are left alone.
    const QString text = url.arg(dir.path());
    QVERIFY2(isLocalFile(text), qPrintable(text));
    QCOMPARE(localPathOf(text), path);
}

void TestPlatform::resourcesPathFromEnvironment()
{
    // The variable's path is expected back with "/bundle/../bundle" reduced, and repeated calls
    // must agree.
    QCOMPARE(getResourcesPath(), resources.path() + QStringLiteral("/bundle"));
    QCOMPARE(getResourcesPath(), getResourcesPath());
}

QTEST_GUILESS_MAIN(TestPlatform)
#include "tst_platform.moc"
