/*
 * Gives the main window its view of the log page grid in Form5 and writes that grid's working copy
 * with reporting. A failed write is recorded in fileFailures_ and shown in status panel 5, and it
 * raises a box only the first time. A later success clears the panel if the panel still shows that
 * failure.
 */
#include "windows/logpage/tform5.h"
#include "windows/main/tform1.h"

#include "logpage/pagefiles.h"
#include "toolkit/tapplication.h"

// Returns zero while Form5 does not exist, so PageOpen is false then.
int TForm1::LogPageRowCount() const
{
    return Form5 ? Form5->StringGrid1->RowCount() : 0;
}

int TForm1::LogPageColumnCount() const
{
    return Form5 ? Form5->StringGrid1->ColCount() : 0;
}

void TForm1::Button1Click()
{
    WriteWorkingCopyReported();
}

void TForm1::TakeCellBeingEdited()
{
    Form5->StringGrid1->SetEditorMode(false);
}

bool TForm1::WriteWorkingCopyReported()
{
    TakeCellBeingEdited();
    QString error;
    const bool written = WriteWorkingCopy(*Form5->StringGrid1, &error);
    ReportOwnAccess(QString::fromLatin1(kWorkingCopy), FileAccess::Write, written, error,
                    [](const QString& text) { Application->ShowException(text); });
    return written;
}

void TForm1::ReportOwnAccess(const QString& file, FileAccess access, bool done, const QString& error,
                             const std::function<void(const QString&)>& box)
{
    if (done) {
        // The standing text is taken before the success clears it, so the panel is changed only if
        // it still shows that old failure and not some later message.
        const QString shown = fileFailures_.Standing();
        fileFailures_.Succeeded(file, access);
        if (!shown.isEmpty() && StatusBar1->PanelText(5) == shown)
            StatusBar1->SetPanelText(5, fileFailures_.Standing());
        return;
    }
    // Recorded before the box comes up: whatever runs while it is up (the focus coming back to the
    // field, a timer) and fails the same way is not told again.
    const bool first = fileFailures_.Failed(file, access, error);
    StatusBar1->SetPanelText(5, error);
    if (first)
        box(error);
}

void TForm1::ShowLastAction(const QString& text)
{
    StatusBar1->SetPanelText(5, text.isEmpty() ? fileFailures_.Standing() : text);
}
