/*
 * Gives access to the window-frame service, with X11WindowFrames named as its type, and installs a
 * replacement for it.
 */
#include "platform/windowframes.h"

#include "platform/service.h"
#include "platform/windowframes_x11.h"

namespace platform {

WindowFrames& windowFrames()
{
    return currentService<WindowFrames, X11WindowFrames>();
}

void installWindowFrames(std::unique_ptr<WindowFrames> frames)
{
    installService(std::move(frames));
}

} // namespace platform
