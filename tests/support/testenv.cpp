/*
 * Swaps every platform service for an in-memory double and sends message boxes to the shared
 * recording responder. Tests then run without the real clock, sound, keyboard, process list,
 * shell, notification area, screen, session, start-up list or file associations. The test
 * program's main calls installTestServices once, after the application object exists and before
 * any test runs. host forwards to the platform's own path mapping.
 */
#include "support/testenv.h"

#include "doubles/fixedclock.h"
#include "doubles/memoryautostart.h"
#include "doubles/memoryfileassociations.h"
#include "doubles/memorynotificationarea.h"
#include "doubles/memoryprocesses.h"
#include "doubles/memoryscreen.h"
#include "doubles/memorysession.h"
#include "doubles/memoryshell.h"
#include "doubles/memorysound.h"
#include "support/recordingresponder.h"

#include "platform/autostart.h"
#include "platform/clock.h"
#include "platform/fileassociations.h"
#include "platform/keyboard.h"
#include "platform/notifyarea.h"
#include "platform/paths.h"
#include "platform/processes.h"
#include "platform/screen.h"
#include "platform/session.h"
#include "platform/shell.h"
#include "platform/sound.h"

namespace testenv {

void installTestServices()
{
    // Each message box is kept in the recorder that tests read back through Responder(), for
    // example by checking boxes.size() and boxes[0].text.
    dialogs::SetResponder(&Responder());
    platform::installClock(std::make_unique<platform::FixedClock>());
    platform::installSound(std::make_unique<platform::MemorySound>());
    platform::installKeyboard(std::make_unique<platform::MemoryKeyboard>());
    platform::installProcesses(std::make_unique<platform::MemoryProcesses>());
    platform::installShell(std::make_unique<platform::MemoryShell>());
    platform::installNotificationArea(std::make_unique<platform::MemoryNotificationArea>());
    platform::installScreenService(std::make_unique<platform::MemoryScreen>());
    // No test may end the session, add a program to the user's start-up or change their file types.
    platform::installSession(std::make_unique<platform::MemorySession>());
    platform::installAutostart(std::make_unique<platform::MemoryAutostart>());
    platform::installFileAssociations(std::make_unique<platform::MemoryFileAssociations>());
}

// This lets tests that include only this header map a "C:\..." path the same way the program does.
QString host(const QString& windowsPath)
{
    return platform::hostPath(windowsPath);
}

} // namespace testenv
