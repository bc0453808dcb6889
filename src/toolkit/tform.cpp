#include "toolkit/tform.h"

#include "toolkit/dialogs.h"
#include "toolkit/dispatch.h"
#include "toolkit/menus.h"
#include "toolkit/modalscope.h"
#include "toolkit/sysutils.h"
#include "toolkit/tapplication.h"
#include "toolkit/titlebar_p.h"

#include "platform/x11windows.h"

#include <QApplication>
#include <QCloseEvent>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QGuiApplication>
#include <QMenuBar>
#include <QMoveEvent>
#include <QScreen>
#include <QPointer>
#include <QWindow>

#include <exception>
#include <optional>
#include <utility>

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
        // Shown, before it is mapped: a title bar left out of date while hidden is drawn now.
        if (form_ && e->type() == QEvent::Show)
            Dispatch([&] { form_->BringNonClientUpToDate(); });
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
    void moveEvent(QMoveEvent* e) override
    {
        QWidget::moveEvent(e);
        // The server has placed the window: what Qt knows of its place comes from there again.
        if (form_ && e->spontaneous())
            form_->placeAsked_ = false;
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
    for (FormInstanceBase* instance : std::exchange(instances_, {}))
        instance->form_ = nullptr;
    while (!Components().empty())
        delete Components().back();
    if (titleBar_)
        titleBar_->Detach();
    formWidget_->Detach();
    delete formWidget_;
}

void FormInstanceBase::Name(TForm* form)
{
    if (form_ == form)
        return;
    if (form_)
        std::erase(form_->instances_, this);
    form_ = form;
    if (form_)
        form_->instances_.push_back(this);
}

void TForm::BuildControlsOnShow(std::function<void()> build)
{
    controlsOnShow_.Set([this, build = std::move(build)] {
        SetState(ComponentState() | csLoading);
        build();
        LoadTree();
    });
}

void TForm::DoCreate()
{
    LoadTree();
    // Components that hook the window when loaded hear of its creation.
    Perform(WM_CREATE);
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
    return showing_ || formWidget_->isVisible();
}

void TForm::SetVisible(bool visible)
{
    visible ? Show() : Hide();
}

unsigned long TForm::NativeWindow() const
{
    // The widget keeps the id its window was first made with, but the display plugin may make the
    // window again when it shows (a stay-on-top change does that on X11); the window handle
    // always knows the one on the screen.
    const WId made = formWidget_->winId();
    const QWindow* handle = formWidget_->windowHandle();
    return handle ? handle->winId() : made;
}

platform::FrameExtents TForm::CurrentExtents() const
{
    // A shown window's frame is read back, since the window manager may change it (a maximised
    // window loses its border); a hidden one keeps what was learnt last.
    if (formWidget_->isVisible() && formWidget_->testAttribute(Qt::WA_WState_Created))
        extents_ = platform::windowFrames().extents(NativeWindow());
    return extents_;
}

// Left, Top, Width and Height are the frame's outer rectangle, as on the classic platform;
// Qt's own frame geometry is only known after the window manager has framed the window.
QRect TForm::FrameRect() const
{
    KeepTrueFramelessPlace();
    const platform::FrameExtents e = CurrentExtents();
    return formWidget_->geometry().adjusted(-e.left, -e.top, e.right, e.bottom);
}

void TForm::KeepTrueFramelessPlace() const
{
    // Once a window manager adopts a frameless window, Qt may take the corner of the manager's
    // holder window for the window's own place (openbox: 0,0), and every screen position worked
    // out from it (the title bar's hit tests, remembered places, menus) would be off. The
    // display's own answer, asked when the place is needed, puts it right; moving the window to
    // where it stands changes nothing on the screen.
    // A place the program has just asked for is not on the server until the window manager has
    // carried it out: reading the server then would put the window back where it stood.
    if (placeAsked_ || !formWidget_->isVisible() || !(formWidget_->windowFlags() & Qt::FramelessWindowHint)
        || !formWidget_->testAttribute(Qt::WA_WState_Created))
        return;
    if (const auto real = platform::windowFrames().position(NativeWindow()); real && *real != formWidget_->geometry().topLeft())
        formWidget_->move(*real);
}

void TForm::SetFrameRect(const QRect& frame)
{
    const platform::FrameExtents e = CurrentExtents();
    const QRect client = frame.adjusted(e.left, e.top, -e.right, -e.bottom);
    placeAsked_ = true;
    formWidget_->setGeometry(client.x(), client.y(), std::max(1, client.width()), std::max(1, client.height()));
}

int TForm::Left() const { return FrameRect().x(); }
int TForm::Top() const { return FrameRect().y(); }
int TForm::Width() const { return FrameRect().width(); }
int TForm::Height() const { return FrameRect().height(); }

void TForm::SetBounds(int left, int top, int width, int height)
{
    SetFrameRect(QRect(left, top, width, height));
    sizedByClient_ = false;
    placed_ = true;
    LayOutClient();
}

void TForm::SetClientSize(int width, int height)
{
    formWidget_->resize(width, height + formWidget_->MenuHeight());
    sizedByClient_ = true;
    LayOutClient();
}

void TForm::LayOutClient()
{
    formWidget_->Place();
    // A hidden window gets no resize events: its children are laid out and told here.
    SizeMaybeChanged();
    Realign();
}

bool TForm::DefersNonClientPaint() const
{
    // Hidden until show() begins: the resize that show() delivers first already paints.
    return formWidget_->isHidden() && !bringingNonClientUpToDate_;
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
    const Qt::WindowFlags flags = BorderHintsFor(borderStyle_, borderIcons_, drawnTitleBar_, formStyle_ == fsStayOnTop).flags;
    const bool shown = formWidget_->isVisible();
    if (shown)
        platform::windowFrames().awaitManaged(NativeWindow(), true);
    formWidget_->setWindowFlags(flags);
    stoodAside_ = false;
    WriteMotifHints();
    if (!shown)
        return;
    // Unmapped by the change of flags: shown again once the window manager has let it go.
    platform::windowFrames().awaitManaged(NativeWindow(), false);
    MapWindow();
}

void TForm::WriteMotifHints() const
{
    // Qt writes its own on making the native window and on each change of flags; ours follow.
    if (!formWidget_->testAttribute(Qt::WA_WState_Created) || !formWidget_->windowHandle())
        return;
    const MotifHints m = BorderHintsFor(borderStyle_, borderIcons_, drawnTitleBar_, formStyle_ == fsStayOnTop).motif;
    platform::x11SetMotifHints(NativeWindow(), m.flags, m.functions, m.decorations);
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
    const platform::FrameExtents e = CurrentExtents();
    formWidget_->setMinimumSize(std::max(0, width - e.left - e.right), std::max(0, height - e.top - e.bottom));
}

bool TForm::ReallyMaximized() const
{
    return WindowState() == wsMaximized && formWidget_->testAttribute(Qt::WA_WState_Created)
        && platform::windowFrames().maximized(NativeWindow());
}

void TForm::StandAsideForModal(bool aside)
{
    // Only a window on the screen stands aside; a hidden one does if it shows while the box is
    // up. Each change of the hint makes the display plugin make the native window again at its
    // next showing, which the window manager takes for a new window.
    if (!aside) {
        if (stoodAside_)
            SetStoodAside(false);
        return;
    }
    if (!stoodAside_ && formStyle_ == fsStayOnTop && !modal_ && formWidget_->isVisible())
        SetStoodAside(true);
}

void TForm::SetOnTopHint(bool onTop)
{
    QWindow* handle = formWidget_->windowHandle();
    if (!handle)
        return;
    // The window manager is told through the window's state, so the window is not remapped.
    handle->setFlag(Qt::WindowStaysOnTopHint, onTop);
    WriteMotifHints();
}

void TForm::SetStoodAside(bool aside)
{
    if (!formWidget_->windowHandle())
        return;
    SetOnTopHint(!aside);
    stoodAside_ = aside;
    // Standing aside it stays above the program's other windows, only the modal one covers it.
    if (formWidget_->isVisible())
        formWidget_->raise();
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

void TForm::PlaceForShowing()
{
    // The window manager tells the frame it will give before the window is mapped, so the
    // frame's outer corner lands where Left and Top say from the very first showing.
    const QRect frame = FrameRect();
    // The frame depends on the hints (a window the operator cannot size has no resize handle):
    // the window manager reads ours before it answers.
    formWidget_->winId();
    WriteMotifHints();
    extents_ = platform::windowFrames().extentsOnMapping(NativeWindow());
    placeAsked_ = true;
    if (sizedByClient_)
        formWidget_->setGeometry(QRect(frame.topLeft() + QPoint(extents_.left, extents_.top), formWidget_->size()));
    else
        SetFrameRect(frame);
    if (placed_)
        return;
    placed_ = true;
    QRect area;
    if (position_ == poScreenCenter || position_ == poDesktopCenter) {
        if (const QScreen* s = QGuiApplication::primaryScreen())
            area = s->geometry();
    } else if (position_ == poMainFormCenter || position_ == poOwnerFormCenter) {
        if (Application && Application->MainForm() && Application->MainForm() != this)
            area = Application->MainForm()->FrameRect();
    }
    if (area.isValid()) {
        const QSize size = FrameRect().size();
        const QPoint corner = area.center() - QPoint(size.width() / 2, size.height() / 2);
        formWidget_->setGeometry(QRect(corner + QPoint(extents_.left, extents_.top), formWidget_->size()));
    }
}

void TForm::Show()
{
    if (formWidget_->isVisible()) {
        // Called up again from a modal window, it stands above that window too.
        BelongToModalWindow();
        formWidget_->raise();
        formWidget_->activateWindow();
        return;
    }
    if (showing_)
        return;
    // Withdrawn a moment ago, the window is placed and framed anew only once the window manager
    // has let it go.
    platform::windowFrames().awaitManaged(NativeWindow(), false);
    opener_ = QApplication::activeWindow() != formWidget_ ? QApplication::activeWindow() : nullptr;
    controlsOnShow_.Run();
    PlaceForShowing();
    // OnShow runs before the window is mapped, so what it places and sizes is what the operator
    // first sees; the window already counts as visible. Its failure is reported once the window
    // stands: the box's event loop would let the window's first configuration from the X server
    // undo the place and size that OnShow gave the still unmapped window.
    showing_ = true;
    std::exception_ptr failure;
    if (OnShow) {
        try {
            OnShow(this);
        } catch (...) {
            failure = std::current_exception();
        }
    }
    showing_ = false;
    MapWindow();
    formWidget_->activateWindow();
    if (Application)
        Application->FormActivated(this);
    if (failure)
        Dispatch([&] { std::rethrow_exception(failure); });
}

void TForm::MapWindow()
{
    formWidget_->winId();
    BelongToModalWindow();
    // A stay-on-top window shown while a scope is up with no modal window on the screen yet
    // stands aside at once; its native window must stand to be told so.
    if (ModalScope::Active() && !modalOwner_ && formStyle_ == fsStayOnTop && !modal_ && !stoodAside_)
        SetStoodAside(true);
    WriteMotifHints();
    MarkAsProgramsOwn();
    formWidget_->show();
    // The display plugin may have made the window again while showing it, with its own hints; the
    // window manager reads them again when they change.
    WriteMotifHints();
}

void TForm::BelongToModalWindow()
{
    // Qt lets only a modal window's own windows take input while it is up, and the window manager
    // keeps a window that belongs to it above it.
    QWidget* modal = QApplication::activeModalWidget();
    if (modal_ || !modal || modal == formWidget_ || (formWidget_->parentWidget() && formWidget_->parentWidget()->window() == modal))
        return;
    QWindow* handle = formWidget_->windowHandle();
    if (!handle || !modal->windowHandle())
        return;
    modalOwner_ = modal;
    if (stoodAside_)
        SetStoodAside(false);
    handle->setTransientParent(modal->windowHandle());
    // Above a modal window that stays on top only from the same layer.
    onTopForOwner_ = formStyle_ != fsStayOnTop && ModalScope::StaysOnTop(*modal);
    if (onTopForOwner_)
        SetOnTopHint(true);
}

void TForm::LeaveModalWindow()
{
    if (!modalOwner_ && !onTopForOwner_)
        return;
    modalOwner_ = nullptr;
    // A window made another's own for good (the award page) stays so.
    const QWidget* parent = formWidget_->parentWidget();
    if (QWindow* handle = formWidget_->windowHandle())
        handle->setTransientParent(parent ? parent->window()->windowHandle() : nullptr);
    if (onTopForOwner_)
        SetOnTopHint(false);
    onTopForOwner_ = false;
}

void TForm::MarkAsProgramsOwn()
{
    if (Application && Application->MainForm() == this)
        return;
    platform::x11AddInitialStates(NativeWindow(), {"_NET_WM_STATE_SKIP_TASKBAR", "_NET_WM_STATE_SKIP_PAGER"});
    if (formWidget_->windowTitle().isEmpty() && Application && formWidget_->windowHandle())
        formWidget_->windowHandle()->setTitle(Application->Title());
}

void TForm::Withdraw()
{
    // Shown a moment ago, the window is withdrawn only once the window manager has taken it in:
    // openbox, still framing it, takes the withdrawal for one of the next showing and leaves the
    // window off the screen.
    platform::windowFrames().awaitManaged(NativeWindow(), true);
    formWidget_->hide();
}

void TForm::WaitUntilOnScreen()
{
    constexpr int kLongestWait = 1000;   // ms
    QWindow* window = formWidget_->windowHandle();
    if (!window || !formWidget_->isVisible())
        return;
    QElapsedTimer waited;
    waited.start();
    while (!window->isExposed() && waited.elapsed() < kLongestWait)
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents, 10);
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
    // Closed while the operator works in it, it hands the focus back to the window it was opened
    // from; left to itself, the window manager would pick one (openbox: the main window).
    const bool active = QApplication::activeWindow() == formWidget_;
    Withdraw();
    LeaveModalWindow();
    if (active)
        ModalScope::HandBackTo(opener_);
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
    // Its opener's own only from its closing on (below); shown, it stands as before.
    if (QWindow* handle = formWidget_->windowHandle(); handle && !formWidget_->parentWidget())
        handle->setTransientParent(nullptr);
    std::optional<ModalScope> scope(std::in_place);
    // Opened from a window that stays on top, the window stays on top while it is up, or it would
    // stand beneath the window that opened it.
    const bool onTopOfOpener = formStyle_ != fsStayOnTop && ModalScope::OnTopOpener();
    if (onTopOfOpener) {
        formWidget_->winId();
        SetOnTopHint(true);
    }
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
    Withdraw();
    // Closed over another modal window, it becomes its opener's own, as a box is, until it shows
    // again. It loses the focus a moment later, and the display plugin sends the focus of a window
    // that loses it on to the modal window that blocks it: the awards window would take it from
    // the award page the notice came from, and the page, activated again, would open the notice
    // again. A window its opener owns is not blocked by what does not block the opener.
    if (QWidget* opener = scope->Opener(); opener && opener != formWidget_ && opener->windowHandle()
        && formWidget_->windowHandle() && QApplication::activeModalWidget())
        formWidget_->windowHandle()->setTransientParent(opener->windowHandle());
    if (onTopOfOpener)
        SetOnTopHint(false);
    formWidget_->setWindowModality(Qt::NonModal);
    scope.reset();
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
