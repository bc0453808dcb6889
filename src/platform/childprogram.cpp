/*
 * Starts programs for the operator without waiting for them. startChild resolves the name, runs it
 * with no input, its output dropped and its error output going to a temporary file, and records it
 * in a set of running children. Whichever signal ends the child calls finish, which takes it out
 * of the set, reads the tail of its error output, frees it and then calls its done callback.
 * childFailureText and noticeFailureOf turn the outcome into a message for the operator.
 */
#include "platform/childprogram.h"

#include "platform/childwindows.h"
#include "platform/files.h"
#include "platform/notices.h"

#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QSet>
#include <QStandardPaths>
#include <QTemporaryFile>

#include <cerrno>
#include <cstring>
#include <memory>

namespace platform {
namespace {

// Only the end of a long error output is worth showing.
constexpr qint64 kKeptErrorBytes = 4096;
// Of that tail, only the last six non-blank lines are kept.
constexpr int kKeptErrorLines = 6;

// The error output goes to an unlinked file rather than a pipe: a program that outlives this
// one (a mail client, a settings tool) must not die writing to a pipe nobody reads.
struct Child {
    QProcess* process = nullptr;
    QTemporaryFile errors;
    ChildDone done;
};

// The children still running. Never freed, so that a child outliving the program keeps its
// process object (whose destructor would kill it).
QSet<Child*>& running()
{
    static auto* children = new QSet<Child*>;
    return *children;
}

QString lastLines(QFile& file)
{
    const qint64 size = file.size();
    // An empty or unreadable file gives no text. For a 10000-byte file, reading starts at byte
    // 5904.
    if (size <= 0 || !file.seek(std::max<qint64>(0, size - kKeptErrorBytes)))
        return {};
    QStringList lines;
    const QStringList all = QString::fromLocal8Bit(file.readAll()).split(QLatin1Char('\n'));
    for (qsizetype i = size > kKeptErrorBytes ? 1 : 0; i < all.size(); ++i)   // the first may be cut
        if (!all[i].trimmed().isEmpty())
            lines.append(all[i].trimmed());
    // For example, from nine kept lines mid(3) returns the last six.
    return lines.mid(std::max<qsizetype>(0, lines.size() - kKeptErrorLines)).join(QLatin1Char('\n'));
}

void finish(Child* child, ChildOutcome outcome)
{
    // A child that is no longer in the set has already been finished, so done never runs twice.
    if (!running().remove(child))
        return;
    // Only a started child has error output; a failed start already carries the system's message.
    if (outcome.started)
        outcome.errorText = lastLines(child->errors);
    // The callback is moved out first because the child is deleted before it runs.
    ChildDone done = std::move(child->done);
    // The process is disconnected so no later signal reaches lambdas holding the freed child.
    // deleteLater is used because this may run inside one of the process's own signals.
    QObject::disconnect(child->process, nullptr, nullptr, nullptr);
    child->process->deleteLater();
    delete child;
    if (done)
        done(outcome);
}

} // namespace

QString findProgram(const QString& program)
{
    if (program.isEmpty())
        return {};
    // A name with a slash is taken as a path and is accepted only when it is an executable regular
    // file.
    if (program.contains(QLatin1Char('/'))) {
        const QFileInfo info(program);
        return info.isFile() && info.isExecutable() ? info.absoluteFilePath() : QString();
    }
    return QStandardPaths::findExecutable(program);
}

bool startChild(const QString& program, const QStringList& arguments, ChildDone done, QString* errorText)
{
    const QString path = findProgram(program);
    if (path.isEmpty()) {
        // When the program is not found, nothing is allocated and done is never called.
        if (errorText)
            *errorText = fileErrorReason(ENOENT);
        return false;
    }
    auto* child = new Child;
    child->done = std::move(done);
    child->process = new QProcess;
    QProcess* process = child->process;
    process->setProgram(path);
    process->setArguments(arguments);
    process->setStandardInputFile(QProcess::nullDevice());
    process->setStandardOutputFile(QProcess::nullDevice());
    // If the temporary file cannot be opened, the error output is discarded instead.
    if (child->errors.open())
        process->setStandardErrorFile(child->errors.fileName());
    else
        process->setStandardErrorFile(QProcess::nullDevice());
    // The child is inserted before start so that finish finds it.
    running().insert(child);

    const QString errorsName = child->errors.fileName();
    // Once the child holds the file open, its name is removed, so nothing stays on disk. The open
    // temporary file can still read the output back.
    QObject::connect(process, &QProcess::started, process, [errorsName] { QFile::remove(errorsName); });
    QObject::connect(process, &QProcess::finished, process, [child](int exitCode, QProcess::ExitStatus status) {
        ChildOutcome outcome;
        outcome.crashed = status == QProcess::CrashExit;
        outcome.exitCode = outcome.crashed ? -1 : exitCode;
        finish(child, outcome);
    });
    QObject::connect(process, &QProcess::errorOccurred, process, [child](QProcess::ProcessError error) {
        // Only a failed start ends the child without a finished signal; other errors are left to
        // finished.
        if (error != QProcess::FailedToStart)
            return;
        ChildOutcome outcome;
        outcome.started = false;
        outcome.exitCode = -1;
        outcome.errorText = QStringLiteral("Системная ошибка: ") + child->process->errorString();
        finish(child, outcome);
    });
    // This must come before start, as childwindows.h requires.
    raiseWindowsOf(process);
    process->start();
    // True only means the start was attempted; a failure to run arrives through done.
    return true;
}

QString childFailureText(const QString& name, const ChildOutcome& outcome)
{
    QString text;
    // Exit code 2 gives "…завершилась с ошибкой (код 2)." followed by any error lines.
    if (!outcome.started)
        text = QStringLiteral("Не удалось запустить программу «%1».").arg(name);
    else if (outcome.crashed)
        text = QStringLiteral("Программа «%1» завершилась аварийно.").arg(name);
    else
        text = QStringLiteral("Программа «%1» завершилась с ошибкой (код %2).").arg(name).arg(outcome.exitCode);
    if (!outcome.errorText.isEmpty())
        text += QLatin1Char('\n') + outcome.errorText;
    return text;
}

ChildDone noticeFailureOf(const QString& name)
{
    // A successful outcome says nothing.
    return [name](const ChildOutcome& outcome) {
        if (!outcome.succeeded())
            noticeOperator(childFailureText(name, outcome));
    };
}

} // namespace platform
