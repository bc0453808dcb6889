// The station log's start-up as the program's own main runs it, in a process of its own that
// carries nothing of the benchmark harness: ends once the main window is painted and idle. The
// splash's designed half second passes at once under a fixed clock.

#include "displayplatform.h"
#include "idleexit.h"

#include "doubles/fixedclock.h"

#include "windows/main/createforms.h"
#include "platform/clock.h"
#include "platform/fontconfigload.h"
#include "toolkit/tapplication.h"
#include "toolkit/tform.h"
#include "xcs/xcsunits.h"

#include <QApplication>

int main(int argc, char** argv)
{
    ChooseDisplayPlatform();
    platform::FontConfigurationLoad fonts;
    QApplication qtApp(argc, argv);
    fonts.wait();
    platform::installClock(std::make_unique<platform::FixedClock>());
    TApplication application;
    Application->Initialize();
    Application->SetTitle(QStringLiteral("Аппаратный журнал TRV..."));
    xcsStartUnits(QCoreApplication::applicationFilePath());
    CreateAllForms();
    IdleExit exit(Application->MainForm()->Widget());
    Application->Run();
    return 0;
}
