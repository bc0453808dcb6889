/*
 * Stands in for every dialog of the program: each request is recorded first, then answered from
 * the queued answers while any remain, otherwise with a default. Responder hands out one shared
 * instance; Clear empties all recordings, queues and handlers.
 */
#include "support/recordingresponder.h"

#include "toolkit/types.h"

int RecordingResponder::MessageBox(const MessageBoxRequest& request)
{
    boxes.push_back(request);
    // onBox runs before the answer is chosen, while the box counts as open.
    if (onBox)
        onBox(request);
    if (!answers.empty()) {
        const int answer = answers.front();
        answers.pop_front();
        return answer;
    }
    // Defaults: Yes for Yes/No and Yes/No/Cancel, Retry for Retry/Cancel, Abort for
    // Abort/Retry/Ignore, OK otherwise.
    switch (request.Buttons()) {
    case MB_YESNO:
    case MB_YESNOCANCEL:
        return IDYES;
    case MB_RETRYCANCEL:
        return IDRETRY;
    case MB_ABORTRETRYIGNORE:
        return IDABORT;
    default:
        return IDOK;
    }
}

void RecordingResponder::ModalForm(TForm& form)
{
    modalForms.push_back(form.Name());
    // A form without a handler is only recorded.
    if (auto it = onModal.find(form.Name()); it != onModal.end())
        it->second(form);
}

QString RecordingResponder::FileDialog(const FileDialogRequest& request)
{
    fileDialogs.push_back(request);
    // An empty string stands for a cancelled dialog.
    if (files.empty())
        return {};
    const QString file = files.front();
    files.pop_front();
    return file;
}

void RecordingResponder::Clear()
{
    fileDialogs.clear();
    files.clear();
    boxes.clear();
    answers.clear();
    modalForms.clear();
    onModal.clear();
    onBox = nullptr;
}

int RecordingResponder::ModalCount(const QString& formName) const
{
    return int(std::count(modalForms.begin(), modalForms.end(), formName));
}

RecordingResponder& Responder()
{
    // A function-local static, built at the first call and shared by every later one.
    static RecordingResponder responder;
    return responder;
}
