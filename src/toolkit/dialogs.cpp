#include "toolkit/dialogs.h"

#include "toolkit/tapplication.h"
#include "toolkit/types.h"

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>

namespace dialogs {
namespace {

DialogResponder* g_responder = nullptr;

// Several texts of the program separate their lines by LF CR; a Qt box shows them as one break.
QString DisplayText(QString text)
{
    text.replace(QLatin1String("\n\r"), QLatin1String("\n"));
    text.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    text.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return text;
}

int RealMessageBox(const MessageBoxRequest& request)
{
    QMessageBox box(QApplication::activeWindow());
    box.setWindowTitle(request.caption);
    box.setText(DisplayText(request.text));
    switch (request.Icon()) {
    case MB_ICONERROR: box.setIcon(QMessageBox::Critical); break;
    case MB_ICONQUESTION: box.setIcon(QMessageBox::Question); break;
    case MB_ICONWARNING: box.setIcon(QMessageBox::Warning); break;
    case MB_ICONINFORMATION: box.setIcon(QMessageBox::Information); break;
    default: box.setIcon(QMessageBox::NoIcon); break;
    }
    struct Choice { QMessageBox::StandardButton button; int id; };
    std::vector<Choice> choices;
    switch (request.Buttons()) {
    case MB_OKCANCEL: choices = {{QMessageBox::Ok, IDOK}, {QMessageBox::Cancel, IDCANCEL}}; break;
    case MB_ABORTRETRYIGNORE: choices = {{QMessageBox::Abort, IDABORT}, {QMessageBox::Retry, IDRETRY}, {QMessageBox::Ignore, IDIGNORE}}; break;
    case MB_YESNOCANCEL: choices = {{QMessageBox::Yes, IDYES}, {QMessageBox::No, IDNO}, {QMessageBox::Cancel, IDCANCEL}}; break;
    case MB_YESNO: choices = {{QMessageBox::Yes, IDYES}, {QMessageBox::No, IDNO}}; break;
    case MB_RETRYCANCEL: choices = {{QMessageBox::Retry, IDRETRY}, {QMessageBox::Cancel, IDCANCEL}}; break;
    default: choices = {{QMessageBox::Ok, IDOK}}; break;
    }
    QMessageBox::StandardButtons buttons;
    for (const Choice& c : choices)
        buttons |= c.button;
    box.setStandardButtons(buttons);
    const int clicked = box.exec();
    for (const Choice& c : choices)
        if (c.button == clicked)
            return c.id;
    // Closed by its title bar: the box's cancel answer, or its only answer.
    return choices.size() == 1 ? choices.front().id : IDCANCEL;
}

} // namespace

void SetResponder(DialogResponder* responder)
{
    g_responder = responder;
}

DialogResponder* Responder()
{
    return g_responder;
}

int MessageBox(const QString& text, const QString& caption, int flags)
{
    const MessageBoxRequest request{text, caption, flags, false};
    if (g_responder)
        return g_responder->MessageBox(request);
    return RealMessageBox(request);
}

void ShowMessage(const QString& text)
{
    const MessageBoxRequest request{text, Application ? Application->Title() : QString(), MB_OK, true};
    if (g_responder) {
        g_responder->MessageBox(request);
        return;
    }
    RealMessageBox(request);
}

} // namespace dialogs
