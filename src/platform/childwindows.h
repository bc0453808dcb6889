#pragma once

class QProcess;

namespace platform {

// A program started for the operator must be seen at once, even when one of this program's
// windows stays on top (a modal, maximised map): for a while after the start, every new
// top-level window of the process or of a process it started (or, from a client that does not
// tell its process, whose class names the program) is activated, and asked of the window manager
// to stay above the other windows while one of this program's windows stays on top. Call before
// the process starts. The watch never waits: a timer reads the window manager's client list until
// the time is up. Nothing happens without an X11 display or a window manager there.
void raiseWindowsOf(QProcess* process);

} // namespace platform
