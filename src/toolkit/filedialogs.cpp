/*
 * Runs the shared file dialog with these fields; an empty result counts as cancel.
 */
#include "toolkit/filedialogs.h"

bool TOpenDialog::Execute()
{
    const FileDialogRequest request{IsSave(), Title, InitialDir, Filter, FilterIndex, FileName, DefaultExt};
    const QString chosen = dialogs::FileDialog(request);
    if (chosen.isEmpty())
        return false;
    FileName = chosen;
    return true;
}
