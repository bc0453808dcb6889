#pragma once

#include "platform/notifyarea.h"
#include "toolkit/imagelist.h"
#include "toolkit/menus.h"
#include "toolkit/sysutils.h"
#include "xcs/xcscustomtimer.h"

#include <QImage>

class TApplication;
class TForm;

class ExcsTrayIcon : public Exception {
public:
    using Exception::Exception;
};

enum TxcsTrayInfoType { tiiNone, tiiInfo, tiiWarning, tiiError };

// The message the icon's notices come to its private window with: LParam holds the mouse
// message or the balloon notice (NIN_BALLOONSHOW, NIN_BALLOONTIMEOUT, NIN_BALLOONUSERCLICK).
constexpr unsigned xcsTrayIconCallback = 1235;

// A notification-area icon of its own, beside the program's tray icon and independent of it.
// While Visible it shows Icon (or the picture at ImageIndex of ImageList; an index outside the
// list keeps the picture there is) with Hint as its tip. Without a tray nothing is refused: the
// icon goes in when one appears, and again whenever the tray restarts.
//
// The tray reports activations only: a click gives OnMouseDown, OnMouseUp and OnClick, a double
// click OnDblClick, a context request the right button's down and up; OnMouseMove never comes.
// The popup menu opens on the right button (the left with PopupByLeft). A double click runs
// the menu's default item, or with MinimizeToTray shows or hides the owner form. With
// MinimizeToTray, minimising the application hides the owner form to the tray instead (only
// while the icon is shown, so the form can always be brought back). Enabled, the timer's, lets
// the icons cycle. OnShow and OnHide follow the icon in the tray.
class TxcsTrayIcon : public TxcsCustomTimer, private platform::TrayListener {
public:
    explicit TxcsTrayIcon(TComponent* owner);
    ~TxcsTrayIcon() override;

    bool CycleIcons() const { return cycleIcons_; }
    void SetCycleIcons(bool cycle);
    unsigned CycleInterval() const { return Interval(); }
    void SetCycleInterval(unsigned ms) { SetInterval(ms); }
    const QString& Hint() const { return hint_; }
    void SetHint(const QString& hint);
    const QImage& Icon() const { return icon_; }
    void SetIcon(const QImage& icon);
    TImageList* ImageList() const { return imageList_; }
    void SetImageList(TImageList* list);
    int ImageIndex() const { return imageIndex_; }
    void SetImageIndex(int index);
    unsigned IconID() const { return iconId_; }
    void SetIconID(unsigned id) { iconId_ = id; }
    bool MinimizeToTray() const { return minimizeToTray_; }
    void SetMinimizeToTray(bool value) { minimizeToTray_ = value; }
    bool MinimizeOnStart() const { return minimizeOnStart_; }
    void SetMinimizeOnStart(bool value) { minimizeOnStart_ = value; }
    TPopupMenu* PopupMenu() const { return popupMenu_; }
    void SetPopupMenu(TPopupMenu* menu);
    bool PopupByLeft() const { return popupByLeft_; }
    void SetPopupByLeft(bool value) { popupByLeft_ = value; }
    bool ShowHint() const { return showHint_; }
    void SetShowHint(bool show);
    bool Visible() const { return visible_; }
    void SetVisible(bool visible);
    bool VisibleOnDesigning() const { return visibleOnDesigning_; }
    void SetVisibleOnDesigning(bool value);
    // Setting a text while the icon is shown shows the balloon: InfoText under InfoTitle with
    // the InfoType picture, for InfoTimeout ms.
    const QString& InfoText() const { return infoText_; }
    void SetInfoText(const QString& text);
    const QString& InfoTitle() const { return infoTitle_; }
    void SetInfoTitle(const QString& title) { infoTitle_ = title; }
    unsigned InfoTimeout() const { return infoTimeout_; }
    void SetInfoTimeout(unsigned ms) { infoTimeout_ = ms; }
    TxcsTrayInfoType InfoType() const { return infoType_; }
    void SetInfoType(TxcsTrayInfoType type) { infoType_ = type; }

    // The tip the tray shows: Hint cut to 127 characters, empty without ShowHint.
    QString Tip() const;
    // The picture in the tray now.
    const QImage& Picture() const { return picture_; }
    bool IconShown() const { return shown_; }

    TNotifyEvent OnMinimize;
    TMouseMoveEvent OnMouseMove;
    TMouseEvent OnMouseDown;
    TMouseEvent OnMouseUp;
    TNotifyEvent OnClick;
    TNotifyEvent OnDblClick;
    TNotifyEvent OnPopupMenu;
    TNotifyEvent OnShow;
    TNotifyEvent OnHide;
    TNotifyEvent OnCycleIcons;
    TNotifyEvent OnBalloonShow;
    TNotifyEvent OnBalloonTimeout;
    TNotifyEvent OnBalloonClick;

    void Loaded() override;
    void Notification(TComponent* component, TOperation operation) override;
    void WndProc(TMessage& message) override;

private:
    static constexpr int kBalloonTimerId = 2;

    void trayActivated(platform::TrayActivation activation) override;
    void balloonClicked() override;
    void trayAppeared() override;

    quintptr Key() const { return quintptr(this); }
    TForm* OwnerForm() const;
    template <class T>
    void Refer(T*& slot, T* component);
    void ApplyVisible();
    void InsertToTray();
    void DeleteFromTray();
    void TakePicture();
    void UpdateIcon();
    void Cycle();
    void ShowBalloon();
    void MouseMessage(unsigned mouse);
    void DblClick();
    void Popup();
    bool ApplicationMessage(TMessage& message);
    void HideToTray(TForm* form);
    void ShowFromTray(TForm* form);

    bool cycleIcons_ = false;
    QString hint_;
    QImage icon_;
    QImage picture_;
    TImageList* imageList_ = nullptr;
    int imageIndex_ = 0;
    unsigned iconId_ = 0;
    bool minimizeToTray_ = false;
    bool minimizeOnStart_ = false;
    TPopupMenu* popupMenu_ = nullptr;
    bool popupByLeft_ = false;
    bool showHint_ = true;
    bool visible_ = false;
    bool visibleOnDesigning_ = false;
    QString infoText_;
    QString infoTitle_;
    unsigned infoTimeout_ = 10000;
    TxcsTrayInfoType infoType_ = tiiNone;
    bool shown_ = false;
    int applicationHook_ = 0;
    TApplication* hookedApplication_ = nullptr;
};
