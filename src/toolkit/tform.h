#pragma once

#include "toolkit/borderhints.h"
#include "toolkit/builtonuse.h"
#include "toolkit/forminstance.h"
#include "toolkit/tcontrol.h"

#include "platform/windowframes.h"

#include <QPointer>
#include <QRect>
#include <memory>

class TMainMenu;
class TCanvas;
class TBitmap;
class FormWidget;

enum TFormStyle { fsNormal, fsStayOnTop };
enum TPosition { poDesigned, poDefault, poScreenCenter, poDesktopCenter, poMainFormCenter, poOwnerFormCenter };
enum TWindowState { wsNormal, wsMinimized, wsMaximized };
enum TCloseAction { caNone, caHide, caFree, caMinimize };

using TCloseQueryEvent = std::function<void(TComponent* Sender, bool& CanClose)>;
using TCloseEvent = std::function<void(TComponent* Sender, TCloseAction& Action)>;
using TCanResizeEvent = std::function<void(TComponent* Sender, int& NewWidth, int& NewHeight, bool& Resize)>;

// A top-level window. Geometry is the outer frame, as the classic toolkit reports it.
class TForm : public TWinControl {
public:
    explicit TForm(TComponent* owner);
    ~TForm() override;

    // Runs Loaded and OnCreate; the application calls it right after construction.
    void DoCreate();

    void Show();
    void Hide();
    // The window manager maps a shown window a moment later, and painting before that reaches
    // nothing; a blocking loop that shows its progress (the splash) waits for it first.
    void WaitUntilOnScreen();
    int ShowModal();
    void Close();
    bool Modal() const { return modal_; }
    TModalResult ModalResult() const { return modalResult_; }
    void SetModalResult(TModalResult result);

    QString Caption() const override;
    void SetCaption(const QString& caption) override;
    bool Visible() const override;
    void SetVisible(bool visible) override;
    int Left() const override;
    int Top() const override;
    int Width() const override;
    int Height() const override;
    void SetBounds(int left, int top, int width, int height) override;
    void SetClientSize(int width, int height);

    TFormBorderStyle BorderStyle() const { return borderStyle_; }
    void SetBorderStyle(TFormBorderStyle style);
    unsigned BorderIcons() const { return borderIcons_; }
    void SetBorderIcons(unsigned icons);
    TFormStyle FormStyle() const { return formStyle_; }
    void SetFormStyle(TFormStyle style);
    TPosition Position() const { return position_; }
    void SetPosition(TPosition position) { position_ = position; }
    TWindowState WindowState() const;
    void SetWindowState(TWindowState state);
    bool KeyPreview() const { return keyPreview_; }
    void SetKeyPreview(bool preview) { keyPreview_ = preview; }
    void SetMinimumSize(int width, int height);

    TWinControl* ActiveControl() const { return activeControl_; }
    void SetActiveControlSilently(TWinControl* control) { activeControl_ = control; }
    TMainMenu* Menu() const { return menu_; }
    void SetMenu(TMainMenu* menu);
    bool Active() const;

    TNotifyEvent OnCreate;
    TNotifyEvent OnShow;
    TNotifyEvent OnHide;
    TNotifyEvent OnActivate;
    TNotifyEvent OnDeactivate;
    TNotifyEvent OnDestroy;
    TCloseQueryEvent OnCloseQuery;
    TCloseEvent OnClose;
    TCanResizeEvent OnCanResize;

    // Called by the application when this form becomes the active one.
    void DoActivate();
    void DoDeactivate();
    // The close path of the title bar, Alt+F4 and Close().
    bool CloseQuery();
    // The operator closed the window from its title bar or with Alt+F4; a window that holds
    // work may route this through its own command first.
    virtual void CloseByOperator() { Close(); }
    // The window manager has put the window in its maximised place.
    bool ReallyMaximized() const;
    // While a modal window, box or dialog is up, a stay-on-top window on the screen stands aside
    // for it. A window shown meanwhile belongs to the modal window instead: it stands above it and
    // takes the mouse and keys. Any window closed while active gives the focus back to the window
    // it was opened from.
    void StandAsideForModal(bool aside);

    // The title bar drawn by the window itself, for components that draw into it: caption,
    // close button and the active look, with its presses, hit tests, paints and activation
    // sent as non-client messages through the window procedure's hooks.
    void SetDrawnTitleBar(bool drawn);
    bool DrawnTitleBar() const { return drawnTitleBar_; }
    int TitleBarHeight() const;
    // The window's non-client picture in window coordinates (the title bar's area); drawing
    // into it shows once WindowCanvasChanged is called. Reaching the canvas or the picture
    // brings the picture up to date first.
    TCanvas* WindowCanvas();
    void WindowCanvasChanged();
    const QImage& WindowPicture();
    // The picture as last drawn, not brought up to date (nothing before the first drawing): what
    // a paint of the title bar shows.
    const QImage* DrawnWindowPicture();
    // Redraws the title bar through the hooks (WM_NCPAINT). A hidden window's title bar is not
    // drawn then, only marked out of date: it is drawn, the whole WM_NCPAINT chain in its usual
    // order, when the window shows or its picture is read.
    void RedrawNonClient();
    // The title bar waits to be drawn; a hook that paints on WM_NCPAINT or WM_NCACTIVATE leaves
    // its part to that drawing.
    bool NonClientOutOfDate() const { return nonClientOutOfDate_; }
    bool ActiveLook() const { return activeLook_; }
    void WndProc(TMessage& message) override;
    // The title bar's close button in window coordinates.
    TRect CloseButtonRect() const;

protected:
    // Controls the window makes when it first shows, or when one is first reached through a
    // BuiltOnUse pointer, whichever comes first.
    DeferredBuild controlsOnShow_;
    // Sets what makes those controls. They are made as at creation: loading until all stand,
    // then each one's Loaded (a panel records its children's layout there).
    void BuildControlsOnShow(std::function<void()> build);

private:
    friend class FormWidget;
    friend class FormInstanceBase;
    // The names this window goes by; they are emptied when it is freed.
    std::vector<FormInstanceBase*> instances_;
    void ApplyWindowFlags();
    // Writes the Motif hints of the native window, made again by Qt at times.
    void WriteMotifHints() const;
    // Maps the window, at its showing and when new flags have hidden it, with its hints written.
    void MapWindow();
    // Unmaps the window, which the window manager then lets go.
    void Withdraw();
    // Shown while a modal window is up: made that window's own, and on top with it when it is.
    void BelongToModalWindow();
    // Hidden again: no longer the modal window's own.
    void LeaveModalWindow();
    // What the window manager is told of every window but the main window: the program's one
    // taskbar entry stands for it, and a window without a caption shows the program's title.
    void MarkAsProgramsOwn();
    void PlaceForShowing();
    void FinishModal();
    void LayOutClient();
    // The id of the native window on the screen now.
    unsigned long NativeWindow() const;
    platform::FrameExtents CurrentExtents() const;
    QRect FrameRect() const;
    void KeepTrueFramelessPlace() const;
    void SetStoodAside(bool aside);
    // Gives the native window the stay-on-top hint or takes it away, the window's style unchanged.
    void SetOnTopHint(bool onTop);
    void SetFrameRect(const QRect& frame);

    FormWidget* formWidget_;
    TFormBorderStyle borderStyle_ = bsSizeable;
    unsigned borderIcons_ = biSystemMenu | biMinimize | biMaximize;
    TFormStyle formStyle_ = fsNormal;
    TPosition position_ = poDesigned;
    bool keyPreview_ = false;
    bool modal_ = false;
    bool placed_ = false;
    bool showing_ = false;   // OnShow runs
    bool sizedByClient_ = false;   // the last size given was the client area's, not the frame's
    bool closing_ = false;
    bool stoodAside_ = false;   // a stay-on-top window without its hint while a modal box is up
    QPointer<QWidget> opener_;   // the window active when this one was shown
    QPointer<QWidget> modalOwner_;   // the modal window this one was shown over
    bool onTopForOwner_ = false;   // given the stay-on-top hint for as long as it stands over it
    TModalResult modalResult_ = mrNone;
    TWinControl* activeControl_ = nullptr;
    TMainMenu* menu_ = nullptr;
    class QEventLoop* modalLoop_ = nullptr;
    bool drawnTitleBar_ = false;
    bool activeLook_ = false;
    std::unique_ptr<TBitmap> nonClient_;
    class TitleBarWidget* titleBar_ = nullptr;
    void PaintDefaultTitleBar();
    // A non-client paint that nobody can see yet only marks the picture out of date.
    bool DefersNonClientPaint() const;
    void BringNonClientUpToDate();
    bool nonClientOutOfDate_ = false;
    bool bringingNonClientUpToDate_ = false;
    // The frame the window manager gives this window, as last learnt.
    mutable platform::FrameExtents extents_;
    // The program has placed the window and the server has not told of a place since.
    bool placeAsked_ = false;
};
