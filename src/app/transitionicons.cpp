// Build tool: draws one small plot per transition curve and writes the transition list, both from the
// curves the player uses.
// Usage: tesra_transitionicons output-folder size
// Writes output-folder/transitions.txt (one name a line, CR LF, no line end after the last name) and
// output-folder/transitions/<name>.png.

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QPainterPath>

#include <cstdio>

#include "easing.h"

namespace {

// Draws a square plot of the named curve on a white rounded frame. Dashed lines mark the values 0
// and 1, and the curve is sampled from t = 0 to 1 across the width.
QImage drawCurve(const QString& name, int size)
{
    QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);

    // The half-pixel offset puts the 1-pixel frame exactly on pixel rows and columns.
    const QRectF frame(0.5, 0.5, size - 1, size - 1);
    painter.setPen(QPen(QColor(0x99, 0x99, 0x99), 1));
    painter.setBrush(Qt::white);
    painter.drawRoundedRect(frame, 3, 3);

    // Back and Elastic overshoot: leave room above 1 and below 0.
    const double low = -0.45, high = 1.45;
    const double margin = size * 0.12;
    const double width = size - 2 * margin;
    // Maps a value to y with high at the top. At size 64 the margin is 7.68 and the plot height is
    // 48.64, so toY(1) is 19.2 and toY(0) is 44.8.
    const auto toY = [&](double v) { return margin + (high - v) / (high - low) * (size - 2 * margin); };

    painter.setPen(QPen(QColor(0xcc, 0xcc, 0xcc), 1, Qt::DashLine));
    painter.drawLine(QPointF(margin, toY(0)), QPointF(size - margin, toY(0)));
    painter.drawLine(QPointF(margin, toY(1)), QPointF(size - margin, toY(1)));

    QPainterPath path;
    // Two samples per pixel keep the line smooth; size 64 gives 129 points.
    const int steps = size * 2;
    for (int i = 0; i <= steps; ++i) {
        const double t = double(i) / steps;
        double v = 0;
        Easing::value(name, t, &v);
        const QPointF point(margin + t * width, toY(v));
        if (i == 0)
            path.moveTo(point);
        else
            path.lineTo(point);
    }
    // The pen grows with the icon and is never thinner than 1.5; size 48 gives 2.
    painter.setPen(QPen(QColor(0x1f, 0x5f, 0xb0), std::max(1.5, size / 24.0), Qt::SolidLine, Qt::RoundCap,
                        Qt::RoundJoin));
    painter.setBrush(Qt::NoBrush);
    painter.drawPath(path);
    return image;
}

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() < 3) {
        std::fprintf(stderr, "usage: tesra_transitionicons output-folder size\n");
        return 2;
    }
    const QDir out(args.at(1));
    const int size = args.at(2).toInt();
    // mkpath also creates the output folder itself; sizes under 8 are refused.
    if (size < 8 || !out.mkpath(QStringLiteral("transitions"))) {
        std::fprintf(stderr, "cannot use %s with size %d\n", qPrintable(args.at(1)), size);
        return 1;
    }

    // The same list gives both the file names and the text list, in the same order.
    const QStringList names = Easing::names();
    for (const QString& name : names) {
        const QString path = out.filePath(QStringLiteral("transitions/%1.png").arg(name));
        if (!drawCurve(name, size).save(path, "PNG")) {
            std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
            return 1;
        }
    }

    QFile list(out.filePath(QStringLiteral("transitions.txt")));
    // Joined with CR LF, so the last name gets no line end, and written as Latin-1.
    if (!list.open(QIODevice::WriteOnly) || list.write(names.join(QLatin1String("\r\n")).toLatin1()) < 0) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(list.fileName()));
        return 1;
    }
    return 0;
}
