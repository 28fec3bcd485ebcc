// Build tool: enciphers a text file (lines joined by CR LF) into the form the program decrypts.
#include <QCoreApplication>
#include <QFile>
#include <QTextStream>

#include "crypt.h"

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    // Exactly two arguments follow the program name; usage errors exit with 2, and read or write
    // failures with 1.
    if (args.size() != 3) {
        QTextStream(stderr) << "usage: tesra-encipher INPUT OUTPUT\n";
        return 2;
    }
    QFile in(args.at(1));
    if (!in.open(QIODevice::ReadOnly | QIODevice::Text)) {
        QTextStream(stderr) << "cannot read " << args.at(1) << "\n";
        return 1;
    }
    // Text mode turns line ends into '\n' before the split, and SkipEmptyParts drops blank lines
    // before the rest are joined with CR LF.
    const QStringList lines = QString::fromUtf8(in.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    QFile out(args.at(2));
    if (!out.open(QIODevice::WriteOnly) ||
        out.write(encrypt(lines.join(QStringLiteral("\r\n"))).toLatin1()) < 0) {
        QTextStream(stderr) << "cannot write " << args.at(2) << "\n";
        return 1;
    }
    return 0;
}
