#pragma once

#include <QString>

#include <thread>

namespace platform {

// Reads the system's font configuration (its files and the font caches) on a worker thread.
// The first text a program measures would otherwise read it then, on the user-interface thread;
// started before the display connection is made, the reading goes on while the program waits
// for the display. The toolkit's font lookups use the configuration read here.
class FontConfigurationLoad {
public:
    FontConfigurationLoad();
    ~FontConfigurationLoad();
    FontConfigurationLoad(const FontConfigurationLoad&) = delete;
    FontConfigurationLoad& operator=(const FontConfigurationLoad&) = delete;

    // Returns once the configuration is read. Called before the first text is measured, it
    // leaves no thread of its own running while the program goes on.
    void wait();

private:
    std::thread worker_;
};

// The installed family the font configuration chooses for `family` (a generic name such as
// "Sans Serif" included); empty when it chooses none.
QString configuredFamily(const QString& family);

} // namespace platform
