#pragma once

#include "toolkit/forminstance.h"
#include "toolkit/hintwindow.h"
#include "toolkit/messages.h"
#include "toolkit/tcomponent.h"
#include "toolkit/types.h"

#include <QImage>
#include <QString>
#include <functional>
#include <memory>
#include <vector>

class TForm;
class HintTimer;

// The application object: title, the forms in creation order, the main form, the message loop
// and the default exception handler.
class TApplication : public TComponent {
public:
    TApplication();
    ~TApplication() override;

    void Initialize();
    const QString& Title() const { return title_; }
    void SetTitle(const QString& title);

    // Creates a form owned by the application and runs its creation handler; the first
    // form created this way becomes the main form.
    template <class T>
    void CreateForm(T*& reference)
    {
        reference = new T(this);
        Register(reference);
        reference->DoCreate();
    }
    template <class T>
    void CreateForm(FormInstance<T>& instance)
    {
        instance = new T(this);
        Register(instance);
        instance->DoCreate();
    }
    TForm* MainForm() const { return mainForm_; }
    const std::vector<TForm*>& Forms() const { return forms_; }

    // Shows the main form and runs the message loop until the main form closes.
    void Run();
    void Terminate();
    bool Terminated() const { return terminated_; }
    void ProcessMessages();

    int MessageBox(const QString& text, const QString& caption, int flags);
    // Shows the current exception as the default handler does: a toolkit exception's message,
    // the program's words for any other, a full stop added, in an error box titled with the
    // application title.
    void HandleException(const std::exception& e);
    void ShowException(const QString& message);

    TForm* ActiveForm() const { return activeForm_; }
    // The form the operator works in changed; fires OnDeactivate/OnActivate once per change.
    void FormActivated(TForm* form);
    void FormGone(TForm* form);

    int HintPause() const { return hintPause_; }
    int HintHidePause() const { return hintHidePause_; }
    int HintShortPause() const { return hintShortPause_; }
    void SetHintPause(int ms);
    void SetHintHidePause(int ms);
    void SetHintShortPause(int ms);
    // The class of the window hints are shown in; a change replaces the window at the next hint.
    const THintWindowClass& HintWindowClass() const { return hintWindowClass_; }
    void SetHintWindowClass(const THintWindowClass& cls);
    // Hides the hint shown now and stops the one waiting to be shown.
    void CancelHint();
    // Shows the hint of `control` at once, as after the hint pause, with the cursor at `cursor`.
    void ActivateHint(class TControl* control, TPoint cursor);
    HintTimer& Hints();
    THintWindow* HintWindow() const;

    // The program's icon (its taskbar and notification-area picture).
    const QImage& Icon() const { return icon_; }

    // Minimising takes every visible window off the screen; restoring brings them back.
    void Minimize();
    void Restore();
    bool Minimized() const { return minimized_; }
    // While minimised the main window can leave the taskbar; restoring brings it back.
    void SetTaskbarEntryVisible(bool visible);
    bool TaskbarEntryVisible() const { return taskbarEntryVisible_; }
    // The main window was minimised from its title bar.
    void MainFormMinimized();
    TNotifyEvent OnMinimize;
    TNotifyEvent OnRestore;
    // Hooks on the application window's procedure, for components that share the application:
    // minimising and restoring reach them first as WM_SYSCOMMAND (SC_MINIMIZE, SC_RESTORE), the
    // newest hook first. A hook that answers true has handled the message, and the application
    // then does nothing more with it (OnMinimize and OnRestore do not fire).
    using TWindowHook = std::function<bool(TMessage& message)>;
    int HookMainWindow(TWindowHook hook);
    void UnhookMainWindow(int id);

    bool ShowMainForm() const { return showMainForm_; }
    void SetShowMainForm(bool show) { showMainForm_ = show; }

private:
    void Register(TForm* form);

    QString title_;
    std::vector<TForm*> forms_;
    TForm* mainForm_ = nullptr;
    TForm* activeForm_ = nullptr;
    bool terminated_ = false;
    bool showMainForm_ = true;
    int hintPause_ = 500;
    int hintHidePause_ = 2500;
    int hintShortPause_ = 50;
    THintWindowClass hintWindowClass_ = HintWindowClassOf<THintWindow>();
    std::unique_ptr<HintTimer> hints_;
    QImage icon_;
    bool minimized_ = false;
    bool taskbarEntryVisible_ = true;
    std::vector<TForm*> minimizedForms_;
    bool HookedMessage(unsigned msg, std::intptr_t wParam);
    std::vector<std::pair<int, TWindowHook>> mainWindowHooks_;
    int nextMainWindowHook_ = 1;
};

// The screen the program runs on: the primary monitor of the screen service.
class TScreen {
public:
    int Width() const;
    int Height() const;
    int PixelsPerInch() const;
};

// The program's own icon, 32 pixels square, and the same drawn at another size (the desktop's
// icon theme takes several).
const QImage& ApplicationIconImage();
QImage ApplicationIconImage(int size);

extern TApplication* Application;
extern TScreen* Screen;
