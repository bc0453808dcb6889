#pragma once

#include <QString>

#include <vector>

// Files the program reads or rewrites on its own, again and again (a history list each time its
// field is entered or left, the working copy after every change): while such a read or write
// keeps failing, a box at every try would bury the operator in boxes and catch the keys typed
// meanwhile. So the first failure of a file is told in a box; while that file keeps failing the
// same way it is told in the status bar only; once it is read or written again, its next failure
// is told in a box again. A read and a write of one file fail apart: each is told once.
enum class FileAccess { Read, Write };

class FileFailures {
public:
    // Records a failed read or write of `file`; true when it is the first since the file was last
    // read or written that way, the failure to tell in a box.
    bool Failed(const QString& file, FileAccess access, const QString& message);
    // Records a successful read or write of `file`.
    void Succeeded(const QString& file, FileAccess access);
    // The message of the latest failure that still stands; empty when there is none.
    QString Standing() const;

private:
    struct Failure {
        QString file;
        FileAccess access;
        QString message;
    };
    std::vector<Failure> standing_;   // the latest last
};
