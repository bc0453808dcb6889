#pragma once

#include "xcs/xcscomponent.h"

#include <QStringList>
#include <functional>

enum TxcsFileOperationType { fotCopy, fotDelete, fotMove, fotRename };
enum TxcsFileOperationOption : unsigned {
    fofAllowUndo = 0x1, fofFilesOnly = 0x2, fofNoConfirmation = 0x4, fofNoConfirmMkDir = 0x8,
    fofNoErrorUI = 0x10, fofRenameCollision = 0x20, fofSilent = 0x40, fofSimpleProgress = 0x80
};
using TxcsFileOperationOptions = unsigned;

using TxcsFileOperationErrorEvent = std::function<void(TComponent* Sender, const QString& Message)>;

// Copies, moves, renames or deletes the files of FileList. An entry "source=destination" names
// its own destination (relative to DestFolder, "*" and "?" taken from the source name); other
// entries go into DestFolder under their own names. Sources may hold "*" and "?".
class TxcsFileOperation : public TxcsComponent {
public:
    explicit TxcsFileOperation(TComponent* owner) : TxcsComponent(owner) {}

    QStringList FileList;
    QString DestFolder;
    QString ProgressTitle;   // no progress window is shown on this system
    TxcsFileOperationType Operation = fotCopy;
    TxcsFileOperationOptions Options = fofAllowUndo | fofFilesOnly | fofRenameCollision;
    TxcsFileOperationErrorEvent OnError;

    // True when every entry was done; a declined confirmation skips its entry.
    bool Execute();

    struct Pair {
        QString source;
        QString destination;   // empty for a delete
    };
    // The sources and their destinations as the operation will treat them (host paths).
    QList<Pair> Pairs() const;

private:
    enum class Answer { Yes, No, Cancel };
    Answer Confirm(const QString& text, const QString& caption, bool withCancel) const;
    bool Run(const Pair& pair, bool* cancelled);
    bool Fail(const QString& message);
};
