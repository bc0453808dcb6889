/*
 * Hands out the clipboard in use: DesktopClipboard unless installClipboard put another in its
 * place.
 */
#include "platform/clipboard.h"

#include "platform/clipboard_qt.h"
#include "platform/service.h"

namespace platform {

Clipboard& clipboard()
{
    return currentService<Clipboard, DesktopClipboard>();
}

void installClipboard(std::unique_ptr<Clipboard> c)
{
    installService(std::move(c));
}

} // namespace platform
