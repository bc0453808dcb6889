#include "support/testenv.h"

#include "support/recordingresponder.h"

#include "platform/clock.h"
#include "platform/keyboard.h"
#include "platform/notifyarea.h"
#include "platform/paths.h"
#include "platform/processes.h"
#include "platform/screen.h"
#include "platform/shell.h"
#include "platform/sound.h"

namespace testenv {

void installTestServices()
{
    dialogs::SetResponder(&Responder());
    platform::installClock(std::make_unique<platform::FixedClock>());
    platform::installSound(std::make_unique<platform::MemorySound>());
    platform::installKeyboard(std::make_unique<platform::MemoryKeyboard>());
    platform::installProcesses(std::make_unique<platform::MemoryProcesses>());
    platform::installShell(std::make_unique<platform::MemoryShell>());
    platform::installNotificationArea(std::make_unique<platform::MemoryNotificationArea>());
    platform::installScreenService(std::make_unique<platform::MemoryScreen>());
}

QString host(const QString& windowsPath)
{
    return platform::hostPath(windowsPath);
}

} // namespace testenv
