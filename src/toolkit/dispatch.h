#pragma once

#include <utility>

// Every call from Qt's event loop into program code goes through Dispatch, so an exception
// never crosses the loop: it reaches the application's default handler, which shows it.
void HandleCurrentException();

template <class F>
void Dispatch(F&& f)
{
    try {
        std::forward<F>(f)();
    } catch (...) {
        HandleCurrentException();
    }
}

// Fires an event member when it is set.
template <class Event, class... Args>
void Fire(const Event& event, Args&&... args)
{
    if (event)
        Dispatch([&] { event(std::forward<Args>(args)...); });
}
