/*
 * Reports the log page grid's row and column counts and writes the page's working copy, showing a
 * write error to the user.
 */
#include "app/forms.h"
#include "app/tform1.h"

#include "logpage/pagefiles.h"
#include "toolkit/tapplication.h"

int TForm1::LogPageRowCount() const
{
    // Zero while Form5 is null.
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

bool TForm1::WriteWorkingCopyReported()
{
    QString error;
    if (WriteWorkingCopy(*Form5->StringGrid1, &error))
        return true;
    // The failure is shown through the application and returned as false, so a caller can stop
    // whatever depended on the copy.
    Application->ShowException(error);
    return false;
}
