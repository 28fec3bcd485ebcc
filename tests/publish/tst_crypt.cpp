#include <QTest>

#include "crypt.h"

class TestCrypt : public QObject
{
    Q_OBJECT

private slots:
    void roundTrip_data();
    void roundTrip();
    void randomPadding();
    void rejectsInvalid_data();
    void rejectsInvalid();
};

void TestCrypt::roundTrip_data()
{
    QTest::addColumn<QString>("password");
    QTest::addColumn<int>("cipherBytes");
    QTest::newRow("9 bytes: one padding byte") << "123456789" << 16;
    QTest::newRow("10 bytes: a whole block of padding") << "1234567890" << 32;
    QTest::newRow("non-ASCII counts UTF-8 bytes") << QString::fromUtf8("пароль") << 32;
    QTest::newRow("long") << QString(100, QLatin1Char('x')) << 112;
}

void TestCrypt::roundTrip()
{
    QFETCH(QString, password);
    QFETCH(int, cipherBytes);
    const QString enciphered = encrypt(password);
    QCOMPARE(QByteArray::fromBase64(enciphered.toLatin1()).size(), cipherBytes);
    QCOMPARE(enciphered.size(), (cipherBytes + 2) / 3 * 4);
    QVERIFY(!enciphered.contains(password));
    QCOMPARE(decrypt(enciphered), password);
}

void TestCrypt::randomPadding()
{
    // Same password, different padding: the texts differ and both decipher.
    QSet<QString> texts;
    for (int i = 0; i < 8; ++i)
        texts.insert(encrypt(QStringLiteral("secret")));
    QVERIFY(texts.size() > 1);
    for (const QString& t : std::as_const(texts))
        QCOMPARE(decrypt(t), QStringLiteral("secret"));
}

void TestCrypt::rejectsInvalid_data()
{
    QTest::addColumn<QString>("text");
    QTest::newRow("length not a multiple of 16") << QString::fromLatin1(QByteArray(15, 'a').toBase64());
    QTest::newRow("no marker") << QString::fromLatin1(QByteArray(32, 'a').toBase64());
    QTest::newRow("empty password: marker at 0") << encrypt(QString());
    QTest::newRow("garbage") << "not base64 at all!";
}

void TestCrypt::rejectsInvalid()
{
    QFETCH(QString, text);
    QVERIFY(decrypt(text).isNull());
}

QTEST_GUILESS_MAIN(TestCrypt)
#include "tst_crypt.moc"
