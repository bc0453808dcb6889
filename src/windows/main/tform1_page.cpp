#include "windows/logpage/tform5.h"
#include "windows/main/tform1.h"

#include "logpage/pagefiles.h"
#include "toolkit/tapplication.h"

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
    ReportOwnWrite(QString::fromLatin1(kWorkingCopy), written, error,
                   [](const QString& text) { Application->ShowException(text); });
    return written;
}

void TForm1::ReportOwnWrite(const QString& file, bool written, const QString& error,
                            const std::function<void(const QString&)>& box)
{
    if (written) {
        const QString shown = writeFailures_.Standing();
        writeFailures_.Written(file);
        if (!shown.isEmpty() && StatusBar1->PanelText(5) == shown)
            StatusBar1->SetPanelText(5, writeFailures_.Standing());
        return;
    }
    const bool first = writeFailures_.Failed(file, error);
    StatusBar1->SetPanelText(5, error);
    if (first)
        box(error);
}

void TForm1::ShowLastAction(const QString& text)
{
    StatusBar1->SetPanelText(5, text.isEmpty() ? writeFailures_.Standing() : text);
}
