#pragma once

#include <QString>

#include <utility>
#include <vector>

// Files the program rewrites on its own, again and again (the working copy after every change, a
// history list on leaving its field): while such a write keeps failing, a box at every try would
// bury the operator in boxes and catch the keys typed meanwhile. So the first failure of a file
// is told in a box; while that file keeps failing it is told in the status bar only; once it is
// written again, its next failure is told in a box again.
class WriteFailures {
public:
    // Records a failed write of `file`; true when it is the first since the file was last written,
    // the failure to tell in a box.
    bool Failed(const QString& file, const QString& message);
    // Records a successful write of `file`.
    void Written(const QString& file);
    // The message of the latest failure that still stands; empty when there is none.
    QString Standing() const;

private:
    std::vector<std::pair<QString, QString>> standing_;   // file and message, the latest last
};
