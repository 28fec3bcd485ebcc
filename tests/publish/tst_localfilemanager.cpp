/*
 * Checks that LocalFileManager::putfile leaves the destination holding either the complete new
 * content or exactly what was there before. putfile is given either bytes or the path of a source
 * file to copy. Each test builds its files in a QTemporaryDir with the small read and write
 * helpers, calls putfile, then inspects the destination folder, the file bytes, the permissions
 * and errorString(). The full-disk case runs putfile under a FileSizeLimit that is released right
 * after the call. The error tests compare the message text piece by piece.
 */
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <cerrno>
#include <cstring>

#include "../filesizelimit.h"
#include "localfilemanager.h"

namespace {

// Returns an empty array when the file cannot be opened, so a missing destination compares unequal
// to any non-empty expected content.
QByteArray readBytes(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Succeeds only when the file opens and every byte is written; a short write counts as failure.
bool writeBytes(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

// Fills the array with a repeating a-to-z run, so byte 27 is 'b'; a dropped, repeated or shifted
// chunk changes the bytes compared later.
QByteArray pattern(int size)
{
    QByteArray bytes(size, Qt::Uninitialized);
    for (int i = 0; i < size; ++i)
        bytes[i] = char('a' + i % 26);
    return bytes;
}

} // namespace

// The local publishing target: a file is either written whole or left as it was.
class TestLocalFileManager : public QObject
{
    Q_OBJECT

private slots:
    void writesWholeFiles_data();
    void writesWholeFiles();
    void fullDiskLeavesOldFile_data();
    void fullDiskLeavesOldFile();
    void failuresNameTheFile();
};

// Four rows: each putfile overload (bytes, or copy from a source path) against a destination that
// is new or already present.
void TestLocalFileManager::writesWholeFiles_data()
{
    QTest::addColumn<bool>("copy");
    QTest::addColumn<bool>("existing");
    QTest::newRow("bytes, new file") << false << false;
    QTest::newRow("bytes over an old file") << false << true;
    QTest::newRow("copy, new file") << true << false;
    QTest::newRow("copy over an old file") << true << true;
}

void TestLocalFileManager::writesWholeFiles()
{
    QFETCH(bool, copy);
    QFETCH(bool, existing);
    QTemporaryDir dir;
    const QString source = dir.filePath(QStringLiteral("source.bin"));
    // Larger than one copy chunk, so that a copy takes several reads.
    const QByteArray data = pattern(700 * 1024);
    QVERIFY(writeBytes(source, data));
    QVERIFY(QDir().mkpath(dir.filePath(QStringLiteral("out"))));
    const QString destination = dir.filePath(QStringLiteral("out/file.bin"));
    if (existing) {
        QVERIFY(writeBytes(destination, "a longer old content that the new one must not keep a tail of"));
        // Owner read/write plus read for others, so the check at the end can see whether replacing
        // the file kept the others' read bit.
        QVERIFY(QFile::setPermissions(destination, QFile::ReadOwner | QFile::WriteOwner | QFile::ReadOther));
    }
    LocalFileManager target;
    // A QByteArray second argument is the content itself; a QString names a source file to copy.
    QVERIFY(copy ? target.putfile(destination, source) : target.putfile(destination, data));
    QCOMPARE(readBytes(destination), data);
    // Listing hidden files too means no temporary or leftover file may remain next to the result.
    QCOMPARE(QDir(dir.filePath(QStringLiteral("out"))).entryList(QDir::Files | QDir::Hidden),
             QStringList{QStringLiteral("file.bin")});
    if (existing) // a page the user made readable for the web server stays readable
        QVERIFY(QFile::permissions(destination) & QFile::ReadOther);
}

void TestLocalFileManager::fullDiskLeavesOldFile_data()
{
    QTest::addColumn<bool>("copy");
    QTest::addColumn<bool>("existing");
    QTest::newRow("bytes, new file") << false << false;
    QTest::newRow("bytes over an old file") << false << true;
    QTest::newRow("copy, new file") << true << false;
    QTest::newRow("copy over an old file") << true << true;
}

void TestLocalFileManager::fullDiskLeavesOldFile()
{
    QFETCH(bool, copy);
    QFETCH(bool, existing);
    QTemporaryDir dir;
    const QString source = dir.filePath(QStringLiteral("source.bin"));
    // 400 KiB against the 100 KiB limit set below, so the write cannot finish.
    const QByteArray data = pattern(400 * 1024);
    QVERIFY(writeBytes(source, data));
    QVERIFY(QDir().mkpath(dir.filePath(QStringLiteral("out"))));
    const QString destination = dir.filePath(QStringLiteral("out/file.bin"));
    const QByteArray old("old content");
    if (existing)
        QVERIFY(writeBytes(destination, old));

    LocalFileManager target;
    FileSizeLimit limit(100 * 1024);
    // The limit must really be in force, or a passing write would prove nothing.
    QVERIFY(limit.isActive());
    const bool ok = copy ? target.putfile(destination, source) : target.putfile(destination, data);
    // Released right after putfile, so only that call runs capped and the test's own output and
    // later rows are not.
    limit.release();

    QVERIFY(!ok);
    // Nothing that looks published but is cut short: the old file as it was, or no file at all.
    QCOMPARE(QDir(dir.filePath(QStringLiteral("out"))).entryList(QDir::Files | QDir::Hidden),
             existing ? QStringList{QStringLiteral("file.bin")} : QStringList());
    if (existing)
        QCOMPARE(readBytes(destination), old);
    // The message says which file and why, in the system's words.
    const QString reason = QString::fromLocal8Bit(std::strerror(EFBIG));
    // The message starts with "Error writing to file", then the destination path on its own line,
    // and ends with the system reason.
    QVERIFY2(target.errorString().startsWith(QStringLiteral("Error writing to file\n%1\n").arg(destination)),
             qPrintable(target.errorString()));
    QVERIFY2(target.errorString().endsWith(reason), qPrintable(target.errorString()));
}

void TestLocalFileManager::failuresNameTheFile()
{
    QTemporaryDir dir;
    LocalFileManager target;
    const QString missing = dir.filePath(QStringLiteral("missing.png"));
    // A missing source fails before anything is created: the message names the source path, not
    // the destination, and no logo.png appears.
    QVERIFY(!target.putfile(dir.filePath(QStringLiteral("logo.png")), missing));
    QCOMPARE(target.errorString(), QStringLiteral("File not exists\n%1").arg(missing));
    QVERIFY(!QFileInfo::exists(dir.filePath(QStringLiteral("logo.png"))));

    // A file where the folder should be: the destination cannot be created.
    QVERIFY(writeBytes(dir.filePath(QStringLiteral("engine")), "a file"));
    // engine is a regular file, so engine/page.html has no folder to go into.
    const QString blocked = dir.filePath(QStringLiteral("engine/page.html"));
    QVERIFY(!target.putfile(blocked, QByteArray("x")));
    QVERIFY2(target.errorString().startsWith(QStringLiteral("Can't create file\n%1\n").arg(blocked)),
             qPrintable(target.errorString()));
    // The file that is in the way is left untouched.
    QCOMPARE(readBytes(dir.filePath(QStringLiteral("engine"))), QByteArray("a file"));
}

// Runs the tests without a GUI application; the moc include builds the meta-object code for the
// Q_OBJECT class declared in this .cpp file.
QTEST_GUILESS_MAIN(TestLocalFileManager)
#include "tst_localfilemanager.moc"
