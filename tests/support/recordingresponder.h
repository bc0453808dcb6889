#pragma once

#include "toolkit/dialogs.h"
#include "toolkit/tform.h"

#include <QString>
#include <deque>
#include <functional>
#include <map>
#include <vector>

// Answers every message box and modal window of a test and records them.
class RecordingResponder : public DialogResponder {
public:
    std::vector<MessageBoxRequest> boxes;
    std::deque<int> answers;                 // next message box answers; IDOK (or the first button) when empty
    // Runs while a message box is up, before it is answered: what the program does meanwhile.
    std::function<void(const MessageBoxRequest&)> onBox;
    std::vector<QString> modalForms;         // names of the forms shown modally, in order
    std::map<QString, std::function<void(TForm&)>> onModal;   // by form name; default: cancel
    std::vector<FileDialogRequest> fileDialogs;
    std::deque<QString> files;               // next file dialog answers; cancelled when empty

    int MessageBox(const MessageBoxRequest& request) override;
    void ModalForm(TForm& form) override;
    QString FileDialog(const FileDialogRequest& request) override;
    void Clear();
    int ModalCount(const QString& formName) const;
};

// The responder every test starts with.
RecordingResponder& Responder();
