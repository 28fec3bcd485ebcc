#include <QApplication>

#include "appinfo.h"
#include "mainwindow.h"

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    setApplicationIdentity();
    MainWindow window(app.arguments());
    // File-open events reach the application object, not a window.
    app.installEventFilter(&window);
    window.show();
    return app.exec();
}
