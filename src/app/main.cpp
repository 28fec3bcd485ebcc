#include <QApplication>

#include "appinfo.h"
#include "mainwindow.h"

int main(int argc, char** argv)
{
    // The page dialog's web view shares its GL context with the rest of the program.
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    QApplication app(argc, argv);
    setApplicationIdentity();
    MainWindow window(app.arguments());
    // File-open events reach the application object, not a window.
    app.installEventFilter(&window);
    window.show();
    return app.exec();
}
