/*
 * Keeps an icon in the notification area and ties it to the application. The platform's tray
 * callbacks are turned into TMessage values and fed to WndProc, which maps them to the mouse
 * handlers, balloon events and tray restarts. Whether the tray holds the icon is tracked in
 * shown_, which gates UpdateIcon and removal. While hooked, the application's minimise and restore
 * notices go to MinimizeApp and RestoreApp, which hide and bring back the taskbar entry. The icon
 * comes from an image list when one is set, otherwise from the application.
 */
#include "components/trayicon.h"

#include "toolkit/dispatch.h"
#include "toolkit/registeredmessages.h"
#include "toolkit/tapplication.h"
#include "toolkit/tform.h"

#include <QCoreApplication>
#include <QCursor>
#include <QWidget>

// Registered on first use and kept in a function-local static, so every caller gets the same id.
unsigned TaskbarCreatedMessage()
{
    static const unsigned message = RegisterWindowMessage(QStringLiteral("TaskbarCreated"));
    return message;
}

namespace {
// Registered when the program starts, as every instance shares it.
const unsigned g_taskbarCreated = TaskbarCreatedMessage();
} // namespace

TWcTrayIcon::TWcTrayIcon(TComponent* owner) : TComponent(owner)
{
    // Starts with the application's icon; an image list set later replaces it.
    if (Application)
        icon_ = Application->Icon();
    // Owned by this component; animation stays off until SetAnimate, and each tick steps the icon
    // index.
    timer_ = new TTimer(this);
    timer_->SetEnabled(false);
    timer_->SetInterval(1000);
    timer_->OnTimer = [this](TComponent*) { AnimateTick(); };
    platform::notificationArea().listen(this);
    // At design time the application is left untouched.
    if (!(ComponentState() & csDesigning)) {
        HookApplication();
        UpdateIcon();
    }
}

TWcTrayIcon::~TWcTrayIcon()
{
    // Tray callbacks are stopped first, so none reach an object being destroyed.
    platform::notificationArea().forget(this);
    if (shown_)
        platform::notificationArea().remove(Id());
    // The application must not call a component that is gone.
    UnhookApplication();
}

void TWcTrayIcon::HookApplication()
{
    if (!Application)
        return;
    // Replaces any handlers the application had; hooked_ records that these are ours, so
    // UnhookApplication clears them only after a hook.
    Application->OnMinimize = [this](TComponent*) { MinimizeApp(); };
    Application->OnRestore = [this](TComponent*) { RestoreApp(); };
    hooked_ = true;
}

void TWcTrayIcon::UnhookApplication()
{
    if (!hooked_ || !Application)
        return;
    Application->OnMinimize = nullptr;
    Application->OnRestore = nullptr;
    hooked_ = false;
}

void TWcTrayIcon::TakeIcon()
{
    // Without an image list, the application's icon is used.
    if (!icons_) {
        if (Application)
            icon_ = Application->Icon();
        return;
    }
    // An index outside the list (or an empty list) keeps the icon there is.
    const QImage picture = icons_->GetImage(iconIndex_);
    if (!picture.isNull())
        icon_ = picture;
}

void TWcTrayIcon::Loaded()
{
    TComponent::Loaded();
    // While loading, the setters only stored their values; the icon is picked and shown now that
    // all properties are in.
    TakeIcon();
    if (!(ComponentState() & csDesigning) && enabled_)
        ShowOrHideIcon();
    UpdateIcon();
}

void TWcTrayIcon::SetEnabled(bool v)
{
    enabled_ = v;
    // During design or loading only the flag changes; Loaded shows the icon later.
    if (!(ComponentState() & (csDesigning | csLoading)))
        ShowOrHideIcon();
}

void TWcTrayIcon::SetHint(const QString& hint)
{
    if (hint == hint_ || hint.size() >= 64)
        return;
    hint_ = hint;
    tip_ = hint.left(127);
    UpdateIcon();
}

void TWcTrayIcon::SetPopupMenu(TPopupMenu* menu)
{
    // Free notification moves from the old menu to the new one, so Notification can clear the
    // pointer when the menu is destroyed.
    if (popupMenu_)
        RemoveFreeNotification(popupMenu_);
    popupMenu_ = menu;
    if (menu)
        FreeNotification(menu);
}

void TWcTrayIcon::SetIcons(TImageList* icons)
{
    if (icons_)
        RemoveFreeNotification(icons_);
    icons_ = icons;
    if (icons)
        FreeNotification(icons);
}

void TWcTrayIcon::SetIconIndex(int index)
{
    iconIndex_ = index;
    // With no image list the index is only stored.
    if (icons_)
        TakeIcon();
    UpdateIcon();
}

void TWcTrayIcon::Notification(TComponent* component, TOperation operation)
{
    TComponent::Notification(component, operation);
    // Only removals matter: a destroyed menu or image list must not be used again.
    if (operation != opRemove)
        return;
    if (component == popupMenu_)
        popupMenu_ = nullptr;
    if (component == icons_)
        icons_ = nullptr;
}

void TWcTrayIcon::UpdateIcon()
{
    // There is nothing to modify until the icon is in the tray.
    if ((ComponentState() & csDesigning) || !shown_)
        return;
    platform::notificationArea().modify(Id(), icon_, tip_);
}

void TWcTrayIcon::ShowOrHideIcon()
{
    platform::NotificationArea& area = platform::notificationArea();
    if (enabled_) {
        // Without a tray there is nothing to refuse: the icon is added when one appears.
        if (!area.trayPresent())
            return;
        // Id, the object's address, names the icon to the tray; a refusal raises EWcTrayIconError.
        if (!area.add(Id(), icon_, tip_, this))
            throw EWcTrayIconError(QStringLiteral("Cannot create Shell Notification Icon"));
        shown_ = true;
        HookApplication();
        return;
    }
    // Disabling an icon that was never added is not an error.
    if (!shown_)
        return;
    if (!area.remove(Id()))
        throw EWcTrayIconError(QStringLiteral("Cannot remove Shell Notification Icon"));
    shown_ = false;
}

void TWcTrayIcon::WndProc(TMessage& message)
{
    if (message.Msg == WM_QUERYENDSESSION) {
        // A result of 1 lets the session end.
        message.Result = 1;
    } else if (message.Msg == WM_ENDSESSION) {
        // The icon goes with the session, and shown_ is cleared so later calls leave the tray
        // alone.
        if (shown_)
            platform::notificationArea().remove(Id());
        shown_ = false;
    } else if (message.Msg == WM_TRAYICON_CALLBACK) {
        // For the callback, LParam carries the mouse or balloon message; other values are ignored.
        switch (unsigned(message.LParam)) {
        case WM_LBUTTONDOWN: LButtonDown(); break;
        case WM_LBUTTONUP: LButtonUp(); break;
        case WM_LBUTTONDBLCLK: LButtonDblClick(); break;
        case WM_RBUTTONDOWN: RButtonDown(); break;
        case WM_RBUTTONUP: RButtonUp(); break;
        case WM_RBUTTONDBLCLK: RButtonDblClick(); break;
        case NIN_BALLOONHIDE: Fire(OnBalloonHintHide, this); break;
        case NIN_BALLOONTIMEOUT: Fire(OnBalloonHintClose, this); break;
        case NIN_BALLOONUSERCLICK: Fire(OnBalloonHintClick, this); break;
        default: break;
        }
    }
    // A zero id is never taken for the tray's restart message.
    if (message.Msg != 0 && message.Msg == g_taskbarCreated && enabled_) {
        try {
            // The restarted tray holds no icon, so shown_ is cleared and SetEnabled adds it
            // afresh.
            shown_ = false;
            SetEnabled(true);
        } catch (...) {
            // A tray that refuses the icon again leaves the program without one.
        }
    }
}

void TWcTrayIcon::trayActivated(platform::TrayActivation activation)
{
    // A tray reports what the operator did, not the presses: they are replayed as the
    // messages the icon's window would get.
    auto send = [this](unsigned mouse) {
        TMessage m{WM_TRAYICON_CALLBACK, 0, std::intptr_t(mouse), 0};
        Dispatch([&] { WndProc(m); });
    };
    switch (activation) {
    case platform::TrayActivation::Click:
        // A click is replayed as a down and then an up, so handlers for either press fire.
        send(WM_LBUTTONDOWN);
        send(WM_LBUTTONUP);
        break;
    case platform::TrayActivation::DoubleClick:
        send(WM_LBUTTONDBLCLK);
        break;
    case platform::TrayActivation::Context:
        send(WM_RBUTTONDOWN);
        send(WM_RBUTTONUP);
        break;
    case platform::TrayActivation::Middle:
        // Middle clicks have no handler.
        break;
    }
}

void TWcTrayIcon::balloonClicked()
{
    TMessage m{WM_TRAYICON_CALLBACK, 0, std::intptr_t(NIN_BALLOONUSERCLICK), 0};
    Dispatch([&] { WndProc(m); });
}

void TWcTrayIcon::trayAppeared()
{
    // Replays the tray's appearance through the same path as the registered restart message.
    TMessage m{TaskbarCreatedMessage(), 0, 0, 0};
    Dispatch([&] { WndProc(m); });
}

void TWcTrayIcon::MouseClick(TWcTrayIconClicks kind, const TNotifyEvent& event)
{
    // Restore and menu are chosen by the kind of press, and both can happen on one press. With the
    // defaults, a left double click restores and a right button up opens the menu, and ticNone
    // matches no press. The user's handler fires after both.
    if (restoreOn_ == kind)
        RestoreApp();
    if (popupMenuOn_ == kind)
        ShowPopupMenu();
    Fire(event, this);
}

void TWcTrayIcon::LButtonDown() { MouseClick(ticLeftClick, OnLButtonDown); }
void TWcTrayIcon::LButtonUp() { MouseClick(ticLeftClickUp, OnLButtonUp); }
void TWcTrayIcon::LButtonDblClick() { MouseClick(ticLeftDblClick, OnLButtonDblClick); }
void TWcTrayIcon::RButtonDown() { MouseClick(ticRightClick, OnRButtonDown); }
void TWcTrayIcon::RButtonUp() { MouseClick(ticRightClickUp, OnRButtonUp); }
void TWcTrayIcon::RButtonDblClick() { MouseClick(ticRightDblClick, OnRButtonDblClick); }

void TWcTrayIcon::ShowPopupMenu()
{
    if (!popupMenu_)
        return;
    // The cursor is read before the owner form is brought to the front, and the menu opens at that
    // point.
    const QPoint at = QCursor::pos();
    if (auto* form = dynamic_cast<TForm*>(Owner()); form && form->Widget()) {
        form->Widget()->window()->raise();
        form->Widget()->window()->activateWindow();
    }
    popupMenu_->Popup(at);
}

void TWcTrayIcon::AnimateTick()
{
    if (!icons_)
        return;
    // Wraps to the first image: with 3 images, index 2 steps to 0; an empty list gives 0.
    SetIconIndex(iconIndex_ + 1 >= icons_->Count() ? 0 : iconIndex_ + 1);
    UpdateIcon();
}

void TWcTrayIcon::MinimizeApp()
{
    if (!Application)
        return;
    Application->Minimize();
    // The taskbar entry goes only while the icon is there to bring the program back.
    if (enabled_ && hideOnMinimize_ && shown_)
        Application->SetTaskbarEntryVisible(false);
    DoMinimizeApp();
}

void TWcTrayIcon::RestoreApp()
{
    // Restoring raises the application's restore notice, which calls this again: once is enough.
    if (restoring_ || !Application)
        return;
    restoring_ = true;
    Dispatch([this] {
        // A minimised application is restored; otherwise the main form's window is brought to the
        // front.
        if (Application->Minimized()) {
            Application->Restore();
        } else if (enabled_ && Application->MainForm() && Application->MainForm()->Widget()) {
            QWidget* window = Application->MainForm()->Widget()->window();
            window->raise();
            window->activateWindow();
        }
        if (enabled_)
            Application->SetTaskbarEntryVisible(true);
    });
    // Cleared before DoRestoreApp, so OnRestoreApp fires outside the guard.
    restoring_ = false;
    DoRestoreApp();
}

void TWcTrayIcon::DoMinimizeApp() { Fire(OnMinimizeApp, this); }
void TWcTrayIcon::DoRestoreApp() { Fire(OnRestoreApp, this); }
