// The floor of a start-up: a bare Qt window, shown, painted and idle.

#include "displayplatform.h"
#include "idleexit.h"

#include <QApplication>

int main(int argc, char** argv)
{
    ChooseDisplayPlatform();
    QApplication app(argc, argv);
    QWidget window;
    window.setWindowTitle(QStringLiteral("bare"));
    window.resize(640, 480);
    window.show();
    IdleExit exit(&window);
    return app.exec();
}
