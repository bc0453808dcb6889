#include "toolkit/tform.h"

#include "toolkit/dialogs.h"
#include "toolkit/dispatch.h"
#include "toolkit/menus.h"
#include "toolkit/sysutils.h"
#include "toolkit/tapplication.h"
#include "toolkit/titlebar_p.h"

#include <QCloseEvent>
#include <QEventLoop>
#include <QGuiApplication>
#include <QMenuBar>
#include <QScreen>
#include <QPointer>

// The top-level window of a form: a menu bar (when the form has a menu) above the client area.
class FormWidget : public QWidget {
public:
    explicit FormWidget(TForm* form) : form_(form) { client_ = new QWidget(this); }
    QWidget* Client() const { return client_; }
    void Detach() { form_ = nullptr; }
    void SetMenuBar(QMenuBar* bar)
    {
        bar_ = bar;
        if (bar_)
            bar_->setParent(this);
        Place();
    }
    int MenuHeight() const { return bar_ ? bar_->sizeHint().height() : 0; }
    void SetTitleBar(QWidget* title)
    {
        title_ = title;
        Place();
    }
    // The menu bar across the top, the client area below it; also for a hidden window, which
    // gets no resize events.
    void Place()
    {
        const int th = form_ ? form_->TitleBarHeight() : 0;
        if (title_)
            title_->setGeometry(0, 0, width(), th);
        const int mh = MenuHeight();
        if (bar_)
            bar_->setGeometry(0, th, width(), mh);
        client_->setGeometry(0, th + mh, width(), std::max(0, height() - mh - th));
    }

protected:
    bool event(QEvent* e) override
    {
        if (form_ && e->type() == QEvent::WindowActivate && Application)
            Dispatch([&] { Application->FormActivated(form_); });
        if (form_ && form_->DrawnTitleBar() && (e->type() == QEvent::WindowActivate || e->type() == QEvent::WindowDeactivate))
            Dispatch([&] { form_->Perform(WM_NCACTIVATE, e->type() == QEvent::WindowActivate ? 1 : 0); });
        // The main window minimised from its title bar takes the application with it, and
        // brought back from the taskbar brings it back.
        if (form_ && e->type() == QEvent::WindowStateChange && Application && Application->MainForm() == form_) {
            if (isMinimized())
                Dispatch([] { Application->MainFormMinimized(); });
            else if (Application->Minimized() && isVisible())
                Dispatch([] { Application->Restore(); });
        }
        return QWidget::event(e);
    }
    void closeEvent(QCloseEvent* e) override
    {
        // The title bar's close runs the form's own close path, which decides whether it hides.
        e->ignore();
        if (form_)
            Dispatch([&] { form_->Perform(WM_CLOSE); });
    }
    void resizeEvent(QResizeEvent* e) override
    {
        QWidget::resizeEvent(e);
        Place();
        if (form_ && form_->DrawnTitleBar())
            Dispatch([&] { form_->RedrawNonClient(); });
        if (form_ && form_->OnCanResize && !(form_->ComponentState() & TComponent::csDestroying)) {
            int w = e->size().width(), h = e->size().height();
            bool allow = true;
            Dispatch([&] { form_->OnCanResize(form_, w, h, allow); });
        }
    }

private:
    TForm* form_;
    QWidget* client_;
    QPointer<QMenuBar> bar_;
    QPointer<QWidget> title_;
};

TForm::TForm(TComponent* owner) : TWinControl(owner, nullptr)
{
    SetState(ComponentState() | csLoading);
    formWidget_ = new FormWidget(this);
    AttachWidget(formWidget_->Client());
    formWidget_->Client()->setFocusPolicy(Qt::NoFocus);
    formWidget_->setAttribute(Qt::WA_QuitOnClose, false);
    formWidget_->resize(320, 240);
    SetColor(clBtnFace);
    ApplyFont();
    ApplyWindowFlags();
}

TForm::~TForm()
{
    // Hooks hear of the end while the window and its components still stand.
    Perform(WM_DESTROY);
    SetState(ComponentState() | csDestroying);
    Fire(OnDestroy, this);
    if (Application)
        Application->FormGone(this);
    while (!Components().empty())
        delete Components().back();
    if (titleBar_)
        titleBar_->Detach();
    formWidget_->Detach();
    delete formWidget_;
}

void TForm::DoCreate()
{
    LoadTree();
    Fire(OnCreate, this);
}

QString TForm::Caption() const
{
    return formWidget_->windowTitle();
}

void TForm::SetCaption(const QString& caption)
{
    formWidget_->setWindowTitle(caption);
    if (drawnTitleBar_)
        RedrawNonClient();
}

bool TForm::Visible() const
{
    return formWidget_->isVisible();
}

void TForm::SetVisible(bool visible)
{
    visible ? Show() : Hide();
}

int TForm::Left() const { return formWidget_->frameGeometry().x(); }
int TForm::Top() const { return formWidget_->frameGeometry().y(); }
int TForm::Width() const { return formWidget_->frameGeometry().width(); }
int TForm::Height() const { return formWidget_->frameGeometry().height(); }

void TForm::SetBounds(int left, int top, int width, int height)
{
    const QRect frame = formWidget_->frameGeometry();
    const QRect inner = formWidget_->geometry();
    const int extraW = frame.width() - inner.width();
    const int extraH = frame.height() - inner.height();
    formWidget_->move(left, top);
    formWidget_->resize(std::max(1, width - extraW), std::max(1, height - extraH));
    placed_ = true;
    LayOutClient();
}

void TForm::SetClientSize(int width, int height)
{
    formWidget_->resize(width, height + formWidget_->MenuHeight());
    LayOutClient();
}

void TForm::LayOutClient()
{
    formWidget_->Place();
    // A hidden window gets no resize events: its children are laid out and told here.
    SizeMaybeChanged();
    Realign();
}

void TForm::SetBorderStyle(TFormBorderStyle style)
{
    borderStyle_ = style;
    ApplyWindowFlags();
}

void TForm::SetBorderIcons(unsigned icons)
{
    borderIcons_ = icons;
    ApplyWindowFlags();
}

void TForm::SetFormStyle(TFormStyle style)
{
    formStyle_ = style;
    ApplyWindowFlags();
}

void TForm::SetDrawnTitleBar(bool drawn)
{
    if (drawn == drawnTitleBar_)
        return;
    drawnTitleBar_ = drawn;
    if (drawn && !titleBar_)
        titleBar_ = new TitleBarWidget(this, formWidget_);
    if (titleBar_)
        titleBar_->setVisible(drawn);
    formWidget_->SetTitleBar(drawn ? titleBar_ : nullptr);
    ApplyWindowFlags();
    if (drawn)
        RedrawNonClient();
}

void TForm::ApplyWindowFlags()
{
    Qt::WindowFlags flags = Qt::Window;
    switch (borderStyle_) {
    case bsNone:
        flags |= Qt::FramelessWindowHint;
        break;
    case bsDialog:
        flags = Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint;
        if (borderIcons_ & biSystemMenu)
            flags |= Qt::WindowCloseButtonHint;
        break;
    case bsToolWindow:
    case bsSizeToolWin:
        flags = Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint;
        if (borderIcons_ & biSystemMenu)
            flags |= Qt::WindowCloseButtonHint;
        break;
    default:
        flags |= Qt::CustomizeWindowHint | Qt::WindowTitleHint;
        if (borderIcons_ & biSystemMenu) {
            flags |= Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
            if (borderIcons_ & biMinimize)
                flags |= Qt::WindowMinimizeButtonHint;
            if (borderIcons_ & biMaximize)
                flags |= Qt::WindowMaximizeButtonHint;
        }
        break;
    }
    if (drawnTitleBar_)
        flags |= Qt::FramelessWindowHint;
    if (formStyle_ == fsStayOnTop)
        flags |= Qt::WindowStaysOnTopHint;
    const bool shown = formWidget_->isVisible();
    formWidget_->setWindowFlags(flags);
    if (shown)
        formWidget_->show();
}

TWindowState TForm::WindowState() const
{
    const Qt::WindowStates s = formWidget_->windowState();
    if (s & Qt::WindowMinimized)
        return wsMinimized;
    if (s & Qt::WindowMaximized)
        return wsMaximized;
    return wsNormal;
}

void TForm::SetWindowState(TWindowState state)
{
    Qt::WindowStates s = formWidget_->windowState() & ~(Qt::WindowMinimized | Qt::WindowMaximized);
    if (state == wsMaximized)
        s |= Qt::WindowMaximized;
    else if (state == wsMinimized)
        s |= Qt::WindowMinimized;
    formWidget_->setWindowState(s);
}

void TForm::SetMinimumSize(int width, int height)
{
    const QRect frame = formWidget_->frameGeometry();
    const QRect inner = formWidget_->geometry();
    formWidget_->setMinimumSize(std::max(0, width - (frame.width() - inner.width())),
                                std::max(0, height - (frame.height() - inner.height())));
}

void TForm::SetActiveControl(TWinControl* control)
{
    if (control)
        control->SetFocus();
    else
        activeControl_ = nullptr;
}

void TForm::SetMenu(TMainMenu* menu)
{
    menu_ = menu;
    formWidget_->SetMenuBar(menu ? menu->MenuBar() : nullptr);
}

bool TForm::Active() const
{
    return Application && Application->ActiveForm() == this;
}

void TForm::PlaceOnFirstShow()
{
    if (placed_)
        return;
    placed_ = true;
    QRect area;
    if (position_ == poScreenCenter || position_ == poDesktopCenter) {
        if (const QScreen* s = QGuiApplication::primaryScreen())
            area = s->geometry();
    } else if (position_ == poMainFormCenter || position_ == poOwnerFormCenter) {
        if (Application && Application->MainForm() && Application->MainForm() != this)
            area = Application->MainForm()->formWidget_->frameGeometry();
    }
    if (area.isValid()) {
        const QSize size = formWidget_->frameGeometry().size();
        formWidget_->move(area.center() - QPoint(size.width() / 2, size.height() / 2));
    }
}

void TForm::Show()
{
    if (formWidget_->isVisible()) {
        formWidget_->raise();
        formWidget_->activateWindow();
        return;
    }
    PlaceOnFirstShow();
    formWidget_->show();
    Fire(OnShow, this);
    formWidget_->activateWindow();
    if (Application)
        Application->FormActivated(this);
}

void TForm::Hide()
{
    // Hiding a modal window ends it as a cancel, so its loop never waits on an unseen window.
    if (modal_) {
        if (modalResult_ == mrNone)
            SetModalResult(mrCancel);
        return;
    }
    if (!formWidget_->isVisible())
        return;
    formWidget_->hide();
    Fire(OnHide, this);
}

void TForm::SetModalResult(TModalResult result)
{
    modalResult_ = result;
    if (modalLoop_ && result != mrNone)
        modalLoop_->quit();
}

int TForm::ShowModal()
{
    if (Visible() || modal_)
        throw Exception(QStringLiteral("Cannot make a visible window modal"));
    TForm* previous = Application ? Application->ActiveForm() : nullptr;
    modal_ = true;
    modalResult_ = mrNone;
    formWidget_->setWindowModality(Qt::ApplicationModal);
    Show();
    for (;;) {
        if (DialogResponder* responder = dialogs::Responder()) {
            responder->ModalForm(*this);
            if (modalResult_ == mrNone)
                modalResult_ = mrCancel;
            FinishModal();
            break;   // a responder's window never waits for the operator
        }
        if (modalResult_ == mrNone) {
            QEventLoop loop;
            modalLoop_ = &loop;
            loop.exec();
            modalLoop_ = nullptr;
        }
        if (Application && Application->Terminated()) {
            modalResult_ = mrCancel;
            break;
        }
        if (modalResult_ != mrNone) {
            FinishModal();
            if (modalResult_ != mrNone)
                break;
        }
    }
    formWidget_->hide();
    formWidget_->setWindowModality(Qt::NonModal);
    modal_ = false;
    Fire(OnHide, this);
    if (Application && Application->ActiveForm() == this)
        Application->FormActivated(previous);
    return modalResult_;
}

void TForm::FinishModal()
{
    if (!CloseQuery()) {
        modalResult_ = mrNone;
        return;
    }
    TCloseAction action = caHide;
    if (OnClose)
        Dispatch([&] { OnClose(this, action); });
    if (action == caNone)
        modalResult_ = mrNone;
}

bool TForm::CloseQuery()
{
    bool canClose = true;
    if (OnCloseQuery)
        Dispatch([&] { OnCloseQuery(this, canClose); });
    return canClose;
}

void TForm::Close()
{
    if (modal_) {
        SetModalResult(mrCancel);
        return;
    }
    if (closing_)
        return;
    closing_ = true;
    const bool mainForm = Application && Application->MainForm() == this;
    if (CloseQuery()) {
        TCloseAction action = mainForm ? caFree : caHide;
        if (OnClose)
            Dispatch([&] { OnClose(this, action); });
        if (action == caMinimize) {
            SetWindowState(wsMinimized);
        } else if (action != caNone) {
            Hide();
            if (mainForm)
                Application->Terminate();
        }
    }
    closing_ = false;
}

void TForm::DoActivate()
{
    Fire(OnActivate, this);
}

void TForm::DoDeactivate()
{
    Fire(OnDeactivate, this);
}
