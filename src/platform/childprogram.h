#pragma once

#include <QString>
#include <QStringList>

#include <functional>

namespace platform {

// How a program started with startChild() ended.
struct ChildOutcome {
    bool started = true;    // false: it could not be run, errorText says why
    bool crashed = false;   // ended by a signal
    int exitCode = 0;
    QString errorText;      // why it could not run, else the last lines of its error output
    bool succeeded() const { return started && !crashed && exitCode == 0; }
};

using ChildDone = std::function<void(const ChildOutcome&)>;

// The file a program name stands for: a name with a slash when it is an executable file,
// a bare name found along PATH; empty when there is none.
QString findProgram(const QString& program);

// Runs a program for the operator without ever waiting for it and without letting it write
// to this program's console: it reads no input, its output is dropped and its error output is
// kept for the outcome; its windows come up above this program's (platform/childwindows.h).
// `done` runs on this thread once it ends; a program still running when this one ends goes on
// running. When the program is not found, the call returns false with the system's message in
// *errorText and `done` never runs.
bool startChild(const QString& program, const QStringList& arguments, ChildDone done,
                QString* errorText = nullptr);

// A `done` that tells the operator when the program `name` could not run or ended in error.
ChildDone noticeFailureOf(const QString& name);
// What noticeFailureOf() says.
QString childFailureText(const QString& name, const ChildOutcome& outcome);

} // namespace platform
