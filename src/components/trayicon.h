/*
 * Declares the tray icon component, its kinds of press, its error type and the messages it
 * handles. The properties are plain getters and setters, and some forward to the animation timer.
 * WndProc is the entry point for tray callbacks, and protected virtual handlers let a subclass
 * change what presses and minimise or restore do.
 */
#pragma once

#include "platform/notifyarea.h"
#include "toolkit/extctrls.h"
#include "toolkit/imagelist.h"
#include "toolkit/menus.h"
#include "toolkit/messages.h"
#include "toolkit/sysutils.h"
#include "toolkit/tcomponent.h"

#include <QImage>

// Kinds of press matched against RestoreOn and PopupMenuOn; ticNone turns an action off.
enum TWcTrayIconClicks { ticNone, ticLeftClick, ticLeftDblClick, ticLeftClickUp, ticRightClick, ticRightDblClick, ticRightClickUp };

// Thrown when the tray refuses to add or remove the icon.
class EWcTrayIconError : public Exception {
public:
    using Exception::Exception;
};

// The icon's callback message and the message a restarted tray sends every program.
constexpr unsigned WM_TRAYICON_CALLBACK = 0x2422;
// Registered once and cached.
unsigned TaskbarCreatedMessage();

// An icon with a tip in the notification area: minimising the application takes its taskbar
// entry away, a click on the icon brings the application back.
class TWcTrayIcon : public TComponent, private platform::TrayListener {
public:
    explicit TWcTrayIcon(TComponent* owner);
    ~TWcTrayIcon() override;

    // Animation is the timer's enabled state; Interval is its period in milliseconds, 1000 by
    // default.
    bool Animate() const { return timer_->Enabled(); }
    void SetAnimate(bool v) { timer_->SetEnabled(v); }
    bool Enabled() const { return enabled_; }
    void SetEnabled(bool v);
    bool HideOnMinimize() const { return hideOnMinimize_; }
    void SetHideOnMinimize(bool v) { hideOnMinimize_ = v; }
    const QString& Hint() const { return hint_; }
    // A text of 64 characters or more is ignored; the tip shows at most 127 characters.
    void SetHint(const QString& hint);
    TPopupMenu* PopupMenu() const { return popupMenu_; }
    void SetPopupMenu(TPopupMenu* menu);
    TImageList* Icons() const { return icons_; }
    void SetIcons(TImageList* icons);
    int IconIndex() const { return iconIndex_; }
    void SetIconIndex(int index);
    int Interval() const { return timer_->Interval(); }
    void SetInterval(int ms) { timer_->SetInterval(ms); }
    TWcTrayIconClicks RestoreOn() const { return restoreOn_; }
    void SetRestoreOn(TWcTrayIconClicks v) { restoreOn_ = v; }
    TWcTrayIconClicks PopupMenuOn() const { return popupMenuOn_; }
    void SetPopupMenuOn(TWcTrayIconClicks v) { popupMenuOn_ = v; }

    // Fired with the component as sender.
    TNotifyEvent OnBalloonHintHide, OnBalloonHintClose, OnBalloonHintClick;
    TNotifyEvent OnMinimizeApp, OnRestoreApp;
    TNotifyEvent OnLButtonDown, OnLButtonUp, OnLButtonDblClick, OnRButtonDown, OnRButtonUp, OnRButtonDblClick;

    void Loaded() override;
    void Notification(TComponent* component, TOperation operation) override;

    // The private window's procedure: the icon's callback, the tray's restart, session end.
    void WndProc(TMessage& message);
    bool IconShown() const { return shown_; }
    const QImage& CurrentIcon() const { return icon_; }
    const QString& Tip() const { return tip_; }
    void AnimateTick();
    void MinimizeApp();
    void RestoreApp();

protected:
    // Fire OnMinimizeApp and OnRestoreApp; an override can act before them or instead of them.
    virtual void DoMinimizeApp();
    virtual void DoRestoreApp();
    // Each passes its kind of press and its event to MouseClick.
    virtual void LButtonDown();
    virtual void LButtonUp();
    virtual void LButtonDblClick();
    virtual void RButtonDown();
    virtual void RButtonUp();
    virtual void RButtonDblClick();

private:
    void trayActivated(platform::TrayActivation activation) override;
    void balloonClicked() override;
    void trayAppeared() override;
    void MouseClick(TWcTrayIconClicks kind, const TNotifyEvent& event);
    void ShowPopupMenu();
    void UpdateIcon();
    void ShowOrHideIcon();
    void TakeIcon();
    void HookApplication();
    void UnhookApplication();
    // The object's address identifies the icon in the tray and differs between live instances.
    quintptr Id() const { return quintptr(this); }

    TTimer* timer_;
    // The icon is shown as soon as a tray exists, unless this is cleared.
    bool enabled_ = true;
    bool hideOnMinimize_ = true;
    QString hint_;
    QString tip_;
    TPopupMenu* popupMenu_ = nullptr;
    TImageList* icons_ = nullptr;
    int iconIndex_ = 0;
    TWcTrayIconClicks restoreOn_ = ticLeftDblClick;
    TWcTrayIconClicks popupMenuOn_ = ticRightClickUp;
    QImage icon_;
    // True only between a successful add and the icon's removal or the session's end.
    bool shown_ = false;
    bool hooked_ = false;
    // Guards RestoreApp against re-entry.
    bool restoring_ = false;
};
