#pragma once

#include <QString>

#include <memory>

namespace platform {

// Other programs: the process list, starting one, and closing a top-level window.
class Processes {
public:
    virtual ~Processes() = default;

    // True when a running process's executable file name equals exeName without regard to case.
    // A name with a folder in it never matches.
    virtual bool isRunning(const QString& exeName) = 0;

    // Starts the command line's program (found along PATH) without waiting for it; its console
    // output is kept from this program's console, its windows come up above this program's, and
    // when it ends in error the operator is told. When it cannot be found *errorText (when given) gets the system's message.
    virtual bool start(const QString& commandLine, QString* errorText) = 0;

    // Sends a close request to the first top-level window titled exactly `title`;
    // false when there is none (or no display).
    virtual bool closeWindowByTitle(const QString& title) = 0;
};

Processes& processes();
// Takes ownership; nullptr restores the real backend.
void installProcesses(std::unique_ptr<Processes> p);

// The matching rule of isRunning(), shared by every backend.
bool sameExecutableName(const QString& runningName, const QString& exeName);

} // namespace platform
