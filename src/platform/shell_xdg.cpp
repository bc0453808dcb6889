/*
 * Opens links through xdg-open and runs the settings panel commands as child programs, turning
 * every failure into an operator notice. A program that cannot be started is reported at once and
 * the call returns false. A program that starts but then ends badly is reported later, from the
 * completion callback, after the call has already returned true.
 */
#include "platform/shell_xdg.h"

#include "platform/childprogram.h"
#include "platform/notices.h"

#include <QProcess>

namespace platform {
namespace {

// xdg-open's exit status when nothing on the desktop can open the link.
constexpr int kXdgNoMethod = 3;

// Exit status 3 from a started, uncrashed xdg-open means no desktop handler; a mailto link then
// gets the missing mail program text. Every other failure gets the generic text, plus the child's
// error text when it has one.
QString linkFailureText(const QString& url, const ChildOutcome& outcome)
{
    if (outcome.started && !outcome.crashed && outcome.exitCode == kXdgNoMethod) {
        if (url.startsWith(QLatin1String("mailto:"), Qt::CaseInsensitive))
            return noMailProgramText();
        return QStringLiteral("Не найдена программа, чтобы открыть ссылку «%1». "
                              "Назначьте браузер по умолчанию в настройках рабочего стола.").arg(url);
    }
    QString text = QStringLiteral("Не удалось открыть ссылку «%1».").arg(url);
    if (!outcome.errorText.isEmpty())
        text += QLatin1Char('\n') + outcome.errorText;
    return text;
}

} // namespace

bool DesktopShell::openUrl(const QString& url)
{
    if (url.isEmpty())
        return false;
    const QString opener = QStringLiteral("xdg-open");
    // The callback captures the link by value because it runs after openUrl has returned.
    auto done = [url](const ChildOutcome& outcome) {
        if (!outcome.succeeded())
            noticeOperator(linkFailureText(url, outcome));
    };
    if (startChild(opener, {url}, done))
        return true;
    noticeOperator(QStringLiteral("Не удалось открыть ссылку «%1»: не найдена программа %2.").arg(url, opener));
    return false;
}

bool DesktopShell::runCommand(const QString& commandLine)
{
    const QString command = controlPanelCommand(commandLine);
    // Only a recognised control panel line gets a notice here; for any other line the missing text
    // is empty and the call just returns false.
    if (command.isEmpty()) {
        const QString missing = missingControlPanelText(commandLine);
        if (!missing.isEmpty())
            noticeOperator(missing);
        return false;
    }
    // splitCommand keeps a quoted path with spaces as one argument; a command of blanks only
    // splits into nothing.
    QStringList args = QProcess::splitCommand(command);
    if (args.isEmpty())
        return false;
    const QString program = args.takeFirst();
    if (startChild(program, args, noticeFailureOf(program)))
        return true;
    noticeOperator(QStringLiteral("Не найдена программа «%1».").arg(program));
    return false;
}

} // namespace platform
