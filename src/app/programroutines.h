#pragma once

#include <QString>

// Small routines the windows share.

// True when a running process's executable file name equals `name` without regard to case.
bool IsProcessRunning(const QString& name);

// True only when both files can be read and have the same size and the same bytes; a file that
// cannot be read makes them different, so a caller never takes an unreadable page for saved.
bool FilesAreEqual(const QString& a, const QString& b);

// Creates a folder ("C:\TRV\" or a host path) and, first, its missing parents; true when the
// folder exists at the end.
bool ForceFolder(const QString& path);

// The folder the program's own files stand in (the RDA lookup files, the pictures): the
// installed files' folder (share/trv beside the program's bin/) when there is one, else the
// executable's folder; $TRV_PROGRAM_DIR when it is set. A host path without a final slash.
QString ProgramFolder();
