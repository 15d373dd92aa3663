#include <QApplication>
#include <QMainWindow>

#include "resourceinit.h"

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    initZpResources();
    QMainWindow window;
    window.setWindowTitle(QStringLiteral("ZP32-Mixer"));
    window.resize(1280, 800);
    window.show();
    return app.exec();
}
