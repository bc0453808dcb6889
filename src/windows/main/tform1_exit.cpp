#include "windows/logpage/tform5.h"
#include "windows/logpage/tform6.h"
#include "app/programroutines.h"
#include "windows/main/tform1.h"

#include "logpage/pagefiles.h"
#include "platform/files.h"
#include "platform/keyboard.h"
#include "platform/paths.h"
#include "platform/processes.h"
#include "platform/shell.h"
#include "toolkit/dialogs.h"
#include "toolkit/tapplication.h"

#include <QDir>
#include <QFile>

namespace {

const QString kNoticeCaption = QStringLiteral("<TRV> ВНИМАНИЕ !");

// The backup target must be named and must not lie inside the data folder, or the copy would
// copy itself.
QString BackupProblem(const QString& target)
{
    if (target.trimmed().isEmpty())
        return QStringLiteral("Резервная копия базы TRV не создана: не указана папка для копирования.");
    const QString source = QDir::cleanPath(platform::hostPath(QString::fromLatin1(TForm1::kDataFolder)));
    const QString into = QDir::cleanPath(platform::hostPath(target.trimmed()));
    if (into == source || into.startsWith(source + QLatin1Char('/')))
        return QStringLiteral("Резервная копия базы TRV не создана: папка для копирования находится внутри C:\\TRV.");
    return {};
}

} // namespace

void TForm1::FormCloseQuery(bool& canClose)
{
    canClose = RunExit();
}

void TForm1::FormClose(TCloseAction&)
{
}

bool TForm1::RunExit()
{
    StopAwardBlink(false);
    ToolButton5->SetEnabled(true);

    settings_.setLine(SettingsLine::GmtStatusText, StatusBar1->PanelText(3));
    if (N93->Checked())
        StoreWindowRectangles();
    settings_.setLine(SettingsLine::ShowCorrespondentWindow, N110->Checked() ? QStringLiteral("1") : QStringLiteral("0"));
    settings_.setLine(SettingsLine::ShowMapWindow, N210->Checked() ? QStringLiteral("1") : QStringLiteral("0"));
    QString error;
    // Reported as the toolkit reports a file that cannot be created: under the program's title.
    if (!settings_.save(platform::hostPath(QString::fromLatin1(kSettingsFile)), &error))
        Application->ShowException(error);

    if (!OfferToSaveOpenPage())
        return false;

    platform::processes().closeWindowByTitle(platform::magnifierWindowTitle());
    if (platform::keyboard().capsLock())
        platform::keyboard().setCapsLock(false);
    QFile::remove(platform::hostPath(QString::fromLatin1(kWorkingCopy)));
    QFile::remove(platform::hostPath(QString::fromLatin1(kPrintCopy)));

    if (N94->Checked())
        BackUpDataFolder();
    return true;
}

bool TForm1::OfferToSaveOpenPage()
{
    if (LogPageRowCount() < 3)
        return true;   // no page: nothing to compare
    // A late edit reaches the working copy before the comparison, so it is never lost unasked.
    const bool copied = WriteWorkingCopyReported();
    const QString workingCopy = QString::fromLatin1(kWorkingCopy);
    const bool neverSaved = Label0->Caption() == workingCopy;
    if (neverSaved) {
        Form6->ShowModal();
        // The prompt closed by its close box leaves the page open: the operator keeps working.
        if (LogPageRowCount() >= 3 && Label0->Caption() == workingCopy)
            return false;
    }
    // A never-saved page compares its working copy with itself. A working copy that could not be
    // written (a full or read-only disk) differs from the page file: the contacts since the last
    // save are only in the grid, and the prompt is their last chance.
    if (neverSaved || (copied && FilesAreEqual(workingCopy, Label0->Caption()))) {
        Form5->Close();
    } else {
        Form6->ShowModal();
        if (LogPageRowCount() >= 3)
            return false;
    }
    return true;
}

void TForm1::BackUpDataFolder()
{
    const QString target = settings_.line(SettingsLine::BackupFolder);
    if (const QString problem = BackupProblem(target); !problem.isEmpty()) {
        Application->MessageBox(problem, kNoticeCaption, MB_OK | MB_ICONWARNING);
        return;
    }
    const QString into = QDir(platform::hostPath(target.trimmed())).filePath(QStringLiteral("TRV"));
    QString error;
    if (!platform::copyFolder(platform::hostPath(QString::fromLatin1(kDataFolder)), into, &error))
        Application->MessageBox(error, kNoticeCaption, MB_OK | MB_ICONERROR);
}
