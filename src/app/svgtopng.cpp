// Build tool: renders one of our SVG drawings to a PNG of the given size.
// Usage: tesra_svgtopng input.svg output.png width [height]

#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>

#include <cstdio>

int main(int argc, char** argv)
{
    // Set before the QGuiApplication exists, so the tool runs without a display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() < 4) {
        std::fprintf(stderr, "usage: tesra_svgtopng input.svg output.png width [height]\n");
        // Exit code 2 means wrong usage; 1 means a file could not be read or written.
        return 2;
    }
    QSvgRenderer renderer(args.at(1));
    if (!renderer.isValid()) {
        std::fprintf(stderr, "cannot read %s\n", qPrintable(args.at(1)));
        return 1;
    }
    const int width = args.at(3).toInt();
    const QSize natural = renderer.defaultSize();
    // Without a height the drawing keeps its proportions: a 200 by 100 drawing at width 64 gives
    // height 32.
    const int height = args.size() > 4 ? args.at(4).toInt() : width * natural.height() / natural.width();
    QImage image(width, height, QImage::Format_ARGB32_Premultiplied);
    // Pixels the drawing leaves untouched stay transparent.
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    // render() scales the drawing to fill the whole image.
    renderer.render(&painter);
    painter.end();
    if (!image.save(args.at(2), "PNG")) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(args.at(2)));
        return 1;
    }
    return 0;
}
