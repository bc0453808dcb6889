#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <map>

// A desktop of the test's own for the real xdg-utils scripts: private home, config and data
// folders, no desktop environment named (so they take their generic path), no session bus and
// no browser to fall back on. Everything is put back when it goes.
class PrivateDesktop {
public:
    PrivateDesktop();
    ~PrivateDesktop();
    PrivateDesktop(const PrivateDesktop&) = delete;
    PrivateDesktop& operator=(const PrivateDesktop&) = delete;

    void SetEnv(const char* name, const QByteArray& value);   // restored afterwards
    void UnsetEnv(const char* name);

    // Writes an executable shell script into the desktop's own program folder, which leads PATH.
    QString WriteProgram(const QString& name, const QByteArray& body);
    // Registers a stand-in program as the desktop's handler of the URL scheme: it writes its
    // arguments, one a line, to ArgumentsFile(name) and then runs `then` (shell code).
    void InstallSchemeHandler(const QString& scheme, const QString& name, const QByteArray& then = "exit 0");
    // Takes every handler away again.
    void RemoveHandlers();
    QString ArgumentsFile(const QString& name) const;
    QStringList ReceivedArguments(const QString& name) const;   // empty when it never ran

    QString Path(const QString& relative) const { return dir_.filePath(relative); }

private:
    QTemporaryDir dir_;
    std::map<QByteArray, QByteArray> saved_;   // a null value: the variable was unset
};
