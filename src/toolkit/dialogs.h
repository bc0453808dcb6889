#pragma once

#include <QString>
#include <QStringList>

class TForm;

// Every message box and modal window of the program goes through here, so that tests can
// answer them without a loop ever blocking.
struct MessageBoxRequest {
    QString text;
    QString caption;
    int flags = 0;          // MB_ buttons | MB_ICON...
    bool plain = false;     // the toolkit's plain message window (ShowMessage) rather than a system box

    int Icon() const { return flags & 0xF0; }
    int Buttons() const { return flags & 0x0F; }
};

// An open or save dialog as the program asks for it: paths in the program's "C:\..." form.
struct FileDialogRequest {
    bool save = false;
    QString title;
    QString initialDir;
    QString filter;        // "Описание|*.trv|Все|*.*"
    int filterIndex = 1;   // 1-based, as the classic dialogs count
    QString fileName;
    QString defaultExt;
};

class DialogResponder {
public:
    virtual ~DialogResponder() = default;
    // Returns the answer (IDOK, IDYES ...).
    virtual int MessageBox(const MessageBoxRequest& request) = 0;
    // Runs the modal window: the responder acts on it and sets its ModalResult.
    // The window is shown and its OnShow/OnActivate have run.
    virtual void ModalForm(TForm& form) = 0;
    // The chosen file in "C:\..." form, or an empty text for a cancelled dialog.
    virtual QString FileDialog(const FileDialogRequest& request) = 0;
};

namespace dialogs {

void SetResponder(DialogResponder* responder);   // nullptr: real boxes and nested loops
DialogResponder* Responder();

int MessageBox(const QString& text, const QString& caption, int flags);
void ShowMessage(const QString& text);
// How many message boxes have been put up so far, answered by the operator or by a responder.
// A box takes the release of the key or button held when it came up: a handler that leaves part
// of its work to that release sees by a change of this count that the release will not come.
int BoxesShown();
QString FileDialog(const FileDialogRequest& request);

// The ending a file dialog adds to a bare name: the first three characters of the default
// extension, as the classic dialogs take them ("trv|txt" gives "trv").
QString DefaultSuffix(const QString& defaultExt);

// The program's filter ("Описание|*.trv|Все|*.*") as Qt's list of name filters.
QStringList QtFilters(const QString& filter);

} // namespace dialogs

// The classic free function: a plain message window titled with the application title.
inline void ShowMessage(const QString& text) { dialogs::ShowMessage(text); }
