#include "toolkit/hinttimer_p.h"

#include "toolkit/dispatch.h"
#include "toolkit/tapplication.h"
#include "toolkit/tcontrol.h"

#include <QApplication>
#include <QCursor>
#include <QMouseEvent>
#include <QScreen>
#include <QWidget>

namespace {

// The control whose hint applies: the control itself or the nearest parent with a hint.
TControl* HintSource(TControl* control)
{
    for (TControl* c = control; c; c = c->Parent())
        if (!c->Hint().isEmpty())
            return c->ShowHint() ? c : nullptr;
    return nullptr;
}

} // namespace

HintTimer::HintTimer()
{
    timer_.setSingleShot(true);
    connect(&timer_, &QTimer::timeout, this, [this] { Tick(); });
    if (qApp)
        qApp->installEventFilter(this);
}

HintTimer::~HintTimer()
{
    if (qApp)
        qApp->removeEventFilter(this);
}

bool HintTimer::eventFilter(QObject* watched, QEvent* event)
{
    switch (event->type()) {
    case QEvent::ToolTip:
    case QEvent::WhatsThis: {
        // The program's controls show their hints in the application's own hint window; a
        // window that is none of theirs (the tray icon's, for one) keeps Qt's tip.
        auto* w = qobject_cast<QWidget*>(watched);
        return w && TControl::FromWidget(w);
    }
    case QEvent::MouseMove: {
        // A move the widget under the mouse leaves unused goes on to its parents: only its
        // first receiver is the control under the mouse.
        auto* move = static_cast<QMouseEvent*>(event);
        auto* w = qobject_cast<QWidget*>(watched);
        if (!w || w->window()->windowType() == Qt::ToolTip)
            return false;
        const QPoint global = move->globalPosition().toPoint();
        if (lastReceiver_ && w != lastReceiver_ && w->isAncestorOf(lastReceiver_) && move->timestamp() == lastMoveTime_
            && global == lastMovePos_)
            return false;
        lastReceiver_ = w;
        lastMoveTime_ = move->timestamp();
        lastMovePos_ = global;
        MouseOver(TControl::FromWidget(w), global);
        return false;
    }
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
    case QEvent::KeyPress:
    case QEvent::Wheel:
        Cancel();
        return false;
    case QEvent::ApplicationDeactivate:
        Cancel();
        return false;
    default:
        return false;
    }
}

void HintTimer::MouseOver(TControl* control, QPoint cursor)
{
    cursor_ = cursor;
    if (!controlWidget_)
        control_ = nullptr;
    if (control == control_)
        return;
    control_ = control;
    controlWidget_ = control ? control->Widget() : nullptr;
    TControl* source = HintSource(control);
    if (!source) {
        const bool wasShowing = phase_ == Showing;
        Cancel();
        // Between two hinted controls the short pause still applies.
        if (wasShowing)
            phase_ = Idle;
        return;
    }
    const bool active = phase_ == Showing;
    Hide();
    phase_ = WaitingToShow;
    const int pause = Application ? (active ? Application->HintShortPause() : Application->HintPause()) : 500;
    timer_.start(std::max(0, pause));
}

void HintTimer::Cancel()
{
    // The control is forgotten too, so the next move over it starts its hint again.
    timer_.stop();
    Hide();
    phase_ = Idle;
    control_ = nullptr;
    controlWidget_ = nullptr;
}

void HintTimer::Hide()
{
    if (window_)
        window_->ReleaseHandle();
}

void HintTimer::Step()
{
    if (phase_ == WaitingToShow || phase_ == Showing) {
        timer_.stop();
        Tick();
    }
}

void HintTimer::ClassChanged()
{
    // The window is replaced when a hint is next shown.
    Hide();
}

THintWindow* HintTimer::EnsureWindow()
{
    if (!Application)
        return nullptr;
    const THintWindowClass& cls = Application->HintWindowClass();
    if (window_ && windowClass_ != cls.id) {
        delete window_;
        window_ = nullptr;
    }
    if (!window_) {
        window_ = cls.create ? cls.create(Application) : new THintWindow(Application);
        windowClass_ = cls.id;
    }
    return window_;
}

void HintTimer::ShowFor(TControl* control, QPoint cursor)
{
    TControl* source = HintSource(control);
    if (!source || showing_)
        return;
    showing_ = true;
    Dispatch([&] {
        THintWindow* w = EnsureWindow();
        if (!w)
            return;
        // A hint taken from a cell of megabytes would be laid out whole; no screen holds more.
        constexpr qsizetype kShownHintLength = 4096;
        const QString text = GetShortHint(source->Hint()).left(kShownHintLength);
        QScreen* screen = QGuiApplication::screenAt(cursor);
        const int maxWidth = screen ? screen->geometry().width() : 1024;
        TRect r = w->CalcHintRect(maxWidth, text, nullptr);
        const int width = r.Width(), height = r.Height();
        r.Left = cursor.x();
        r.Top = cursor.y() + 16;
        r.Right = r.Left + width;
        r.Bottom = r.Top + height;
        w->ActivateHint(r, text);
    });
    showing_ = false;
    control_ = control;
    controlWidget_ = control ? control->Widget() : nullptr;
    phase_ = Showing;
    timer_.start(Application ? std::max(0, Application->HintHidePause()) : 2500);
}

void HintTimer::Tick()
{
    if (phase_ == WaitingToShow) {
        if (!controlWidget_) {
            control_ = nullptr;
            phase_ = Idle;
            return;
        }
        ShowFor(control_, cursor_);
        return;
    }
    if (phase_ == Showing) {
        Hide();
        phase_ = Done;
    }
}
