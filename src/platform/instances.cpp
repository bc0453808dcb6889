/*
 * Hands out the one Instances object through the program's service helpers, with LinuxInstances
 * named as the real backend.
 */
#include "platform/instances.h"

#include "platform/instances_linux.h"
#include "platform/service.h"

namespace platform {

Instances& instances()
{
    return currentService<Instances, LinuxInstances>();
}

void installInstances(std::unique_ptr<Instances> i)
{
    installService(std::move(i));
}

} // namespace platform
