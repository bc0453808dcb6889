#pragma once

#include <functional>
#include <utility>
#include <vector>

// A window's controls that nobody needs before the window first shows or is first used: made
// then, once, instead of at start-up, so that starting the program pays only for what it shows.
class DeferredBuild {
public:
    // What builds the controls; nothing runs yet.
    void Set(std::function<void()> build) { build_ = std::move(build); }
    // Work on the controls: at once when they are built, else right after they are.
    void Add(std::function<void()> step)
    {
        if (done_)
            step();
        else
            pending_.push_back(std::move(step));
    }
    // Builds now unless built already (or building: the build may use its own controls).
    void Run()
    {
        if (done_ || running_ || !build_)
            return;
        running_ = true;
        build_();
        done_ = true;
        running_ = false;
        for (auto& step : std::exchange(pending_, {}))
            step();
    }
    bool Done() const { return done_; }

private:
    std::function<void()> build_;
    std::vector<std::function<void()>> pending_;
    bool done_ = false;
    bool running_ = false;
};

// A pointer to a control of a deferred build: reaching through it builds the controls first,
// so every caller, inside the window or outside, finds them made.
template <class T>
class BuiltOnUse {
public:
    explicit BuiltOnUse(DeferredBuild& build) : build_(&build) {}
    BuiltOnUse& operator=(T* control)
    {
        control_ = control;
        return *this;
    }
    T* get() const
    {
        build_->Run();
        return control_;
    }
    T* operator->() const { return get(); }
    T& operator*() const { return *get(); }
    operator T*() const { return get(); }

private:
    DeferredBuild* build_;
    T* control_ = nullptr;
};
