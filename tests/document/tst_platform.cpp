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
    void localFile();
    void resourcesPathFromEnvironment();
};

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

void TestPlatform::resourcesPathFromEnvironment()
{
    // The test environment points the resources folder at the source tree's bundle.
    QCOMPARE(getResourcesPath(), QDir::cleanPath(qEnvironmentVariable("TESRA_RESOURCES")));
    QCOMPARE(getResourcesPath(), getResourcesPath());
}

QTEST_GUILESS_MAIN(TestPlatform)
#include "tst_platform.moc"
