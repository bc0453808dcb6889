#include "windows/main/createforms.h"
#include "platform/fontconfigload.h"
#include "toolkit/tapplication.h"
#include "xcs/xcsunits.h"

#include <QApplication>

int main(int argc, char** argv)
{
    // Window placement, stay-on-top, the keyboard layouts and closing a window by its title
    // all need X11.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "xcb");
    platform::FontConfigurationLoad fonts;   // read while the display connection is made
    QApplication qtApp(argc, argv);
    // The desktop entry installed with the program, which names its icon and menu place.
    QGuiApplication::setDesktopFileName(QStringLiteral("trv"));
    fonts.wait();
    TApplication application;
    Application->Initialize();
    Application->SetTitle(QStringLiteral("Аппаратный журнал TRV..."));
    xcsStartUnits(QCoreApplication::applicationFilePath());
    CreateAllForms();
    Application->Run();
    xcsEndUnits();
    return 0;
}
