/*
 * Gives out the current Printing backend, QtPrinting by default, and installs a replacement.
 */
#include "platform/printing.h"

#include "platform/printing_qt.h"
#include "platform/service.h"

namespace platform {

Printing& printing()
{
    return currentService<Printing, QtPrinting>();
}

void installPrinting(std::unique_ptr<Printing> p)
{
    installService(std::move(p));
}

} // namespace platform
