#pragma once

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QString>
#include <QTemporaryDir>

#include <cstdio>
#include <cstdlib>

// What every fuzz target needs: an application object (fonts and codecs want one), a scratch folder
// for readers that take a path, and a way to report a broken invariant as a crash.
namespace fuzz {

inline void startApplication()
{
    static int argc = 1;
    static char name[] = "tesra-fuzz";
    static char* argv[] = {name, nullptr};
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // Reader warnings would flood the fuzzer's output.
    qputenv("QT_LOGGING_RULES", "*.debug=false;*.warning=false");
    static QGuiApplication app(argc, argv);
}

// A folder of its own for the whole run: in memory where the machine offers it.
inline QString scratchDir()
{
    static const QTemporaryDir dir(QDir(QStringLiteral("/dev/shm")).exists()
                                       ? QStringLiteral("/dev/shm/tesra-fuzz-XXXXXX")
                                       : QDir::tempPath() + QStringLiteral("/tesra-fuzz-XXXXXX"));
    return dir.path();
}

inline bool writeFile(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(bytes) == bytes.size();
}

inline QByteArray readFile(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// A wrong result: printed with what it was about, then abort() so that libFuzzer keeps the input.
[[noreturn]] inline void fail(const char* what, const QByteArray& detail = QByteArray())
{
    std::fprintf(stderr, "invariant broken: %s\n", what);
    std::fwrite(detail.constData(), 1, size_t(detail.size()), stderr);
    std::fputc('\n', stderr);
    std::abort();
}

inline void check(bool condition, const char* what, const QByteArray& detail = QByteArray())
{
    if (!condition)
        fail(what, detail);
}

} // namespace fuzz
