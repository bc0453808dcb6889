#pragma once

#include <memory>

namespace platform {

// One replaceable instance per service: the real backend is made on first use, and a test may
// install another (nullptr brings the real one back at the next use).
template <class Service>
std::unique_ptr<Service>& serviceSlot()
{
    static std::unique_ptr<Service> instance;
    return instance;
}

template <class Service, class RealBackend>
Service& currentService()
{
    auto& slot = serviceSlot<Service>();
    if (!slot)
        slot = std::make_unique<RealBackend>();
    return *slot;
}

template <class Service>
void installService(std::unique_ptr<Service> service)
{
    serviceSlot<Service>() = std::move(service);
}

} // namespace platform
