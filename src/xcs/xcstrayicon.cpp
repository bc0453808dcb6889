/*
 * Puts the component's picture and tip into the platform notification area and turns what the tray
 * reports into the component's events. Tray activations, balloon clicks and a tray reappearing are
 * dispatched back and replayed through Perform as callback messages, so WndProc is where mouse,
 * click, popup and balloon events fire. Visibility always goes through ApplyVisible, which
 * compares the wanted state with shown_; a restarted tray clears shown_ so the icon is inserted
 * again. The inherited timer, set to 200 ms, drives icon cycling, and a hook on the application's
 * main window turns a minimise of the owner form into hiding it.
 */
#include "xcs/xcstrayicon.h"

#include "platform/screen.h"
#include "toolkit/dispatch.h"
#include "toolkit/registeredmessages.h"
#include "toolkit/tapplication.h"
#include "toolkit/tform.h"

#include <QGuiApplication>
#include <algorithm>

namespace {

// The tip is cut to this many characters: a 300-character hint shows its first 127.
constexpr int kTipLength = 127;

// Registered on the first call and kept in a function-local static, so every comparison in WndProc
// uses the same message number.
unsigned TaskbarCreated()
{
    static const unsigned message = RegisterWindowMessage(QStringLiteral("TaskbarCreated"));
    return message;
}

// Any value not listed falls through to no balloon icon.
platform::BalloonIcon BalloonIconOf(TxcsTrayInfoType type)
{
    switch (type) {
    case tiiInfo: return platform::BalloonIcon::Info;
    case tiiWarning: return platform::BalloonIcon::Warning;
    case tiiError: return platform::BalloonIcon::Error;
    case tiiNone: break;
    }
    return platform::BalloonIcon::None;
}

} // namespace

// The picture is taken at once so an icon inserted early has one; the application is remembered so
// the destructor unhooks only from the same one it hooked.
TxcsTrayIcon::TxcsTrayIcon(TComponent* owner) : TxcsCustomTimer(owner)
{
    SetInterval(200);
    TakePicture();
    platform::notificationArea().listen(this);
    if (Application) {
        hookedApplication_ = Application;
        applicationHook_ = Application->HookMainWindow([this](TMessage& m) { return ApplicationMessage(m); });
    }
}

// Forgotten first, so no tray report reaches the component while its icon is being removed.
TxcsTrayIcon::~TxcsTrayIcon()
{
    platform::notificationArea().forget(this);
    if (shown_)
        platform::notificationArea().remove(Key());
    // The application must not call a component that is gone.
    if (applicationHook_ && Application && Application == hookedApplication_)
        Application->UnhookMainWindow(applicationHook_);
}

// Walks the owner chain upward and returns the first form found, so a component owned by something
// owned by a form still finds it; null when there is none.
TForm* TxcsTrayIcon::OwnerForm() const
{
    for (TComponent* c = Owner(); c; c = c->Owner())
        if (auto* form = dynamic_cast<TForm*>(c))
            return form;
    return nullptr;
}

// ---------------------------------------------------------------- the icon in the tray

void TxcsTrayIcon::SetVisible(bool visible)
{
    visible_ = visible;
    // While loading, the flag is only stored; Loaded applies it.
    if (!Loading())
        ApplyVisible();
}

void TxcsTrayIcon::SetVisibleOnDesigning(bool value)
{
    visibleOnDesigning_ = value;
    if (!Loading())
        ApplyVisible();
}

void TxcsTrayIcon::Loaded()
{
    TxcsCustomTimer::Loaded();
    // A tray that refuses the icon is reported; the window it belongs to is built all the same.
    Dispatch([this] { ApplyVisible(); });
    TForm* form = OwnerForm();
    if (!minimizeOnStart_ || Designing() || !shown_ || !form)
        return;
    // Started in the tray: the owner form stays hidden, also when it is the main form.
    if (Application && (!Application->MainForm() || Application->MainForm() == form))
        Application->SetShowMainForm(false);
    form->Hide();
}

void TxcsTrayIcon::ApplyVisible()
{
    // Example: Visible true while designing with VisibleOnDesigning false is not wanted, so a
    // shown icon is removed.
    const bool wanted = visible_ && (!Designing() || visibleOnDesigning_);
    if (wanted && !shown_)
        InsertToTray();
    else if (!wanted && shown_)
        DeleteFromTray();
}

void TxcsTrayIcon::InsertToTray()
{
    platform::NotificationArea& area = platform::notificationArea();
    // Without a tray there is nothing to refuse: the icon goes in when one appears.
    if (!area.trayPresent())
        return;
    TakePicture();
    // On failure shown_ stays false, so a later ApplyVisible tries again.
    if (!area.add(Key(), picture_, Tip(), this))
        throw ExcsTrayIcon(QStringLiteral("TxcsTrayIcon.InsertToTray failed"));
    shown_ = true;
    Fire(OnShow, this);
}

void TxcsTrayIcon::DeleteFromTray()
{
    platform::NotificationArea& area = platform::notificationArea();
    // A tray that went away took the icon with it.
    if (area.trayPresent() && !area.remove(Key()))
        throw ExcsTrayIcon(QStringLiteral("TxcsTrayIcon.DeleteFromTray failed"));
    shown_ = false;
    // A balloon timer left running would report a timeout for an icon that is gone.
    KillWindowTimer(kBalloonTimerId);
    Fire(OnHide, this);
}

QString TxcsTrayIcon::Tip() const
{
    return showHint_ ? hint_.left(kTipLength) : QString();
}

void TxcsTrayIcon::TakePicture()
{
    // Order: the list's image at imageIndex_; if the list gives a null image, the previous picture
    // is kept when there is one; otherwise the icon, then the application's icon.
    if (imageList_) {
        const QImage listed = imageList_->GetImage(imageIndex_);
        if (!listed.isNull()) {
            picture_ = listed;
            return;
        }
        if (!picture_.isNull())
            return;
    }
    if (!icon_.isNull())
        picture_ = icon_;
    else if (Application)
        picture_ = Application->Icon();
}

void TxcsTrayIcon::UpdateIcon()
{
    TakePicture();
    if (shown_)
        platform::notificationArea().modify(Key(), picture_, Tip());
}

void TxcsTrayIcon::SetHint(const QString& hint)
{
    hint_ = hint;
    UpdateIcon();
}

void TxcsTrayIcon::SetShowHint(bool show)
{
    showHint_ = show;
    UpdateIcon();
}

void TxcsTrayIcon::SetIcon(const QImage& icon)
{
    icon_ = icon;
    // Without a list the icon is the picture; with one, it stands in only while none is taken.
    if (!imageList_)
        picture_ = QImage();
    UpdateIcon();
}

template <class T>
void TxcsTrayIcon::Refer(T*& slot, T* component)
{
    // Told when the component is freed, so the slot never holds a freed one.
    if (slot)
        RemoveFreeNotification(slot);
    slot = component;
    if (component)
        FreeNotification(component);
}

void TxcsTrayIcon::SetImageList(TImageList* list)
{
    Refer(imageList_, list);
    UpdateIcon();
}

void TxcsTrayIcon::SetImageIndex(int index)
{
    imageIndex_ = index;
    UpdateIcon();
}

void TxcsTrayIcon::SetPopupMenu(TPopupMenu* menu)
{
    Refer(popupMenu_, menu);
}

void TxcsTrayIcon::Notification(TComponent* component, TOperation operation)
{
    // Clearing the slots on opRemove keeps the menu and list from being used after they are freed.
    TxcsCustomTimer::Notification(component, operation);
    if (operation != opRemove)
        return;
    if (component == popupMenu_)
        popupMenu_ = nullptr;
    if (component == imageList_)
        imageList_ = nullptr;
}

// ---------------------------------------------------------------- cycling

void TxcsTrayIcon::SetCycleIcons(bool cycle)
{
    cycleIcons_ = cycle;
    // Cycling takes over the inherited timer's handler; switching it off sets an empty handler.
    SetOnTimer(cycle ? TNotifyEvent([this](TComponent*) { Cycle(); }) : TNotifyEvent());
}

void TxcsTrayIcon::Cycle()
{
    if (!imageList_ || imageList_->Count() == 0)
        return;
    // Wraps to 0: at index 2 of a 3-image list, 3 becomes 0; a negative index whose successor is
    // still negative also becomes 0.
    const int next = imageIndex_ + 1;
    SetImageIndex(next >= 0 && next < imageList_->Count() ? next : 0);
    Fire(OnCycleIcons, this);
}

// ---------------------------------------------------------------- balloon

void TxcsTrayIcon::SetInfoText(const QString& text)
{
    infoText_ = text;
    if (shown_ && !text.isEmpty() && !Designing())
        ShowBalloon();
}

void TxcsTrayIcon::ShowBalloon()
{
    // The unsigned timeout is clamped to the largest int before it is passed on; when the tray
    // refuses the balloon no timer or event follows.
    if (!platform::notificationArea().showBalloon(Key(), infoTitle_, infoText_, BalloonIconOf(infoType_), int(std::min(infoTimeout_, 0x7FFFFFFFu))))
        return;
    // Trays do not say when a balloon goes by itself: our own timer tells.
    KillWindowTimer(kBalloonTimerId);
    // A timeout of 0 starts no timer, so no timeout is reported by this component.
    if (infoTimeout_ != 0)
        SetWindowTimer(kBalloonTimerId, infoTimeout_);
    // Sent through Perform so OnBalloonShow fires from WndProc, like the tray's own reports.
    Perform(xcsTrayIconCallback, 0, NIN_BALLOONSHOW);
}

// ---------------------------------------------------------------- the private window

void TxcsTrayIcon::WndProc(TMessage& message)
{
    if (message.Msg == xcsTrayIconCallback) {
        // LParam carries either a balloon notice or a mouse message; anything else is handed to
        // MouseMessage.
        switch (unsigned(message.LParam)) {
        case NIN_BALLOONSHOW: Fire(OnBalloonShow, this); break;
        case NIN_BALLOONTIMEOUT:
            KillWindowTimer(kBalloonTimerId);
            Fire(OnBalloonTimeout, this);
            break;
        case NIN_BALLOONUSERCLICK:
            KillWindowTimer(kBalloonTimerId);
            Fire(OnBalloonClick, this);
            break;
        default: MouseMessage(unsigned(message.LParam)); break;
        }
    } else if (message.Msg == WM_TIMER && message.WParam == kBalloonTimerId) {
        // Our timer's expiry is reported as the same timeout notice, so OnBalloonTimeout fires in
        // one place.
        Perform(xcsTrayIconCallback, 0, NIN_BALLOONTIMEOUT);
    } else if (message.Msg == TaskbarCreated()) {
        // A restarted tray has forgotten every icon.
        shown_ = false;
        if (!Loading())
            ApplyVisible();
    } else {
        TxcsCustomTimer::WndProc(message);
    }
}

void TxcsTrayIcon::MouseMessage(unsigned mouse)
{
    // Modifiers and cursor position are read when the message is handled, not when the tray
    // reported it.
    const TShiftState shift = ShiftFromQt(QGuiApplication::queryKeyboardModifiers());
    const QPoint at = platform::screenService().cursorPos();
    switch (mouse) {
    case WM_MOUSEMOVE: Fire(OnMouseMove, this, shift, at.x(), at.y()); break;
    case WM_LBUTTONDOWN: Fire(OnMouseDown, this, mbLeft, shift, at.x(), at.y()); break;
    case WM_RBUTTONDOWN: Fire(OnMouseDown, this, mbRight, shift, at.x(), at.y()); break;
    case WM_MBUTTONDOWN: Fire(OnMouseDown, this, mbMiddle, shift, at.x(), at.y()); break;
    // A left release fires OnMouseUp, then OnClick, then opens the menu only when popupByLeft_; a
    // right release opens it otherwise.
    case WM_LBUTTONUP:
        Fire(OnMouseUp, this, mbLeft, shift, at.x(), at.y());
        Fire(OnClick, this);
        if (popupByLeft_)
            Popup();
        break;
    case WM_RBUTTONUP:
        Fire(OnMouseUp, this, mbRight, shift, at.x(), at.y());
        if (!popupByLeft_)
            Popup();
        break;
    case WM_MBUTTONUP: Fire(OnMouseUp, this, mbMiddle, shift, at.x(), at.y()); break;
    case WM_LBUTTONDBLCLK: DblClick(); break;
    default: break;
    }
}

void TxcsTrayIcon::DblClick()
{
    Fire(OnDblClick, this);
    // A default menu item takes the double click instead of hiding or showing the form; a disabled
    // one takes it without doing anything.
    if (TMenuItem* item = popupMenu_ ? popupMenu_->DefaultItem() : nullptr) {
        if (item->Enabled())
            item->Click();
        return;
    }
    TForm* form = OwnerForm();
    if (!minimizeToTray_ || !form)
        return;
    // A visible, unminimised form is hidden, but only while the icon is there to bring it back;
    // any other state shows it.
    if (form->Visible() && !form->Widget()->window()->isMinimized()) {
        if (shown_)
            HideToTray(form);
    } else {
        ShowFromTray(form);
    }
}

void TxcsTrayIcon::Popup()
{
    if (!popupMenu_)
        return;
    Fire(OnPopupMenu, this);
    // Checked again: OnPopupMenu may have cleared the menu.
    if (popupMenu_)
        popupMenu_->Popup(platform::screenService().cursorPos());
}

// ---------------------------------------------------------------- the tray's reports

void TxcsTrayIcon::trayActivated(platform::TrayActivation activation)
{
    // Trays report what the operator did, not the presses: replayed as the presses it means.
    auto send = [this](unsigned mouse) { Dispatch([&] { Perform(xcsTrayIconCallback, 0, std::intptr_t(mouse)); }); };
    switch (activation) {
    case platform::TrayActivation::Click:
        // A click becomes a press then a release, so OnMouseDown, OnMouseUp and OnClick fire in
        // that order.
        send(WM_LBUTTONDOWN);
        send(WM_LBUTTONUP);
        break;
    case platform::TrayActivation::DoubleClick: send(WM_LBUTTONDBLCLK); break;
    case platform::TrayActivation::Context:
        send(WM_RBUTTONDOWN);
        send(WM_RBUTTONUP);
        break;
    case platform::TrayActivation::Middle:
        send(WM_MBUTTONDOWN);
        send(WM_MBUTTONUP);
        break;
    }
}

void TxcsTrayIcon::balloonClicked()
{
    Dispatch([this] { Perform(xcsTrayIconCallback, 0, NIN_BALLOONUSERCLICK); });
}

void TxcsTrayIcon::trayAppeared()
{
    // Replayed as TaskbarCreated, so WndProc reinserts the icon as it does after a tray restart.
    Dispatch([this] { Perform(TaskbarCreated()); });
}

// ---------------------------------------------------------------- minimising to the tray

bool TxcsTrayIcon::ApplicationMessage(TMessage& message)
{
    // Returning false leaves the message to the application; only a minimise with MinimizeToTray
    // set, outside design time, is taken.
    if (message.Msg != WM_SYSCOMMAND || message.WParam != SC_MINIMIZE || !minimizeToTray_ || Designing())
        return false;
    TForm* form = OwnerForm();
    // Hidden to the tray only while the icon is there to bring the form back.
    if (!form || !shown_)
        return false;
    Dispatch([&] { HideToTray(form); });
    // True tells the application the minimise is handled, so the form is hidden instead of
    // minimised.
    return true;
}

void TxcsTrayIcon::HideToTray(TForm* form)
{
    form->Hide();
    Fire(OnMinimize, this);
}

void TxcsTrayIcon::ShowFromTray(TForm* form)
{
    // A minimised application is restored first; then the minimised flag is cleared from the
    // window's state, and the window is raised and activated so it comes to the front.
    if (Application && Application->Minimized())
        Application->Restore();
    form->Show();
    QWidget* window = form->Widget()->window();
    window->setWindowState(window->windowState() & ~Qt::WindowMinimized);
    window->raise();
    window->activateWindow();
}
