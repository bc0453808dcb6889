#include "toolkit/tcontrol.h"

#include "toolkit/controlbridge_p.h"
#include "toolkit/dispatch.h"
#include "toolkit/focustracker_p.h"
#include "toolkit/tform.h"
#include "toolkit/menus.h"
#include "toolkit/ownrussiantyping.h"

#include <QApplication>
#include <QGuiApplication>
#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPalette>
#include <QVariant>

#include <cstring>
#include <initializer_list>

namespace {
const char* const kControlProperty = "trvControl";

// Qt offers a key that a widget leaves unused to each parent widget in turn; the classic
// platform gives it to the focused control alone (after its form's preview). The first bridge
// to see a key remembers it, so that the bridges of the parents let it pass untouched.
struct KeyInFlight {
    const QKeyEvent* event = nullptr;
    QPointer<QWidget> receiver;
    QEvent::Type type = QEvent::None;
    int key = 0;
    quint64 timestamp = 0;
};
KeyInFlight g_keyInFlight;

KeyInFlight KeyOf(QObject* watched, const QKeyEvent* event)
{
    return {event, qobject_cast<QWidget*>(watched), event->type(), event->key(), event->timestamp()};
}

bool PassedOnFromChild(QObject* watched, const QKeyEvent* event)
{
    const KeyInFlight& k = g_keyInFlight;
    auto* widget = qobject_cast<QWidget*>(watched);
    return widget && k.event == event && k.receiver && k.receiver != widget && widget->isAncestorOf(k.receiver)
        && k.type == event->type() && k.key == event->key() && k.timestamp == event->timestamp();
}
} // namespace

// ---------------------------------------------------------------- bridge

ControlBridge::ControlBridge(TControl* control) : control_(control), appStyle_(QApplication::style()) {}

bool ControlBridge::eventFilter(QObject* watched, QEvent* event)
{
    TControl* c = control_;
    if (!c || (c->ComponentState() & TComponent::csDestroying))
        return false;
    // The window around the control's widget is watched for the settings alone.
    const bool frame = watched == frame_ && watched != c->Widget();
    if (frame && event->type() != QEvent::StyleChange && event->type() != QEvent::ApplicationFontChange
        && event->type() != QEvent::ApplicationPaletteChange)
        return false;
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseMove:
        if (!c->MouseAsMessages())
            Mouse(watched, static_cast<QMouseEvent*>(event));
        return false;
    case QEvent::KeyPress:
    case QEvent::KeyRelease: {
        auto* key = static_cast<QKeyEvent*>(event);
        if (PassedOnFromChild(watched, key))
            return false;
        const KeyInFlight mine = KeyOf(watched, key);
        g_keyInFlight = mine;
        if (reinjecting_)
            return false;
        // A held key gives repeated key-downs and one key-up, as on the classic platform;
        // X11 pairs every repeat with a release of its own.
        if (event->type() == QEvent::KeyRelease && key->isAutoRepeat())
            return false;
        const bool handled = Key(watched, key, event->type() == QEvent::KeyPress);
        g_keyInFlight = mine;   // a handler's own loop (a modal window) may have seen other keys
        return handled;
    }
    case QEvent::ContextMenu:
        if (TPopupMenu* menu = c->PopupMenu()) {
            menu->Popup(static_cast<QContextMenuEvent*>(event)->globalPos());
            return true;
        }
        return false;
    case QEvent::Resize:
        if (watched == c->Widget())
            if (auto* w = dynamic_cast<TWinControl*>(c))
                w->SizeMaybeChanged();
        return false;
    // The system's font, colours or look changed. Qt tells the windows, and each window's
    // control passes the settings message down its tree, as the classic platform does. Qt
    // reports the font, the palette and the style of one theme change apart: the message goes
    // once, when the event loop comes back, and finds them all changed.
    case QEvent::StyleChange:
    case QEvent::ApplicationFontChange:
    case QEvent::ApplicationPaletteChange:
        if ((watched != c->Widget() && !frame) || !static_cast<QWidget*>(watched)->isWindow())
            return false;
        if (event->type() == QEvent::StyleChange) {
            if (QApplication::style() == appStyle_)
                return false;
            appStyle_ = QApplication::style();
        }
        if (!settingsChangePending_) {
            settingsChangePending_ = true;
            QMetaObject::invokeMethod(this, [this] { SettingsChanged(); }, Qt::QueuedConnection);
        }
        return false;
    default:
        return false;
    }
}

void ControlBridge::SettingsChanged()
{
    settingsChangePending_ = false;
    TControl* c = control_;
    if (c && !(c->ComponentState() & TComponent::csDestroying))
        Dispatch([&] { c->Perform(WM_SETTINGCHANGE); });
}

void ControlBridge::Mouse(QObject* watched, QMouseEvent* event)
{
    TControl* c = control_;
    QPoint p = event->position().toPoint();
    if (auto* w = qobject_cast<QWidget*>(watched); w && w != c->Widget())
        p = w->mapTo(c->Widget(), p);
    const TShiftState shift = ShiftFromQt(event->modifiers(), event->buttons());
    const TMouseButton button = event->button() == Qt::RightButton ? mbRight
                                : event->button() == Qt::MiddleButton ? mbMiddle
                                                                      : mbLeft;
    switch (event->type()) {
    case QEvent::MouseMove:
        Fire(c->OnMouseMove, c, shift, p.x(), p.y());
        break;
    case QEvent::MouseButtonPress:
        c->pressed_ = event->button() == Qt::LeftButton;
        Fire(c->OnMouseDown, c, button, shift, p.x(), p.y());
        break;
    case QEvent::MouseButtonDblClick:
        Fire(c->OnDblClick, c);
        break;
    case QEvent::MouseButtonRelease: {
        // Mouse-up comes before the click; a click needs the release inside the control.
        const bool wasPressed = c->pressed_;
        c->pressed_ = false;
        Fire(c->OnMouseUp, c, button, shift, p.x(), p.y());
        if (wasPressed && c->ClickOnRelease() && c->Widget() && c->Widget()->rect().contains(p))
            c->Click();
        break;
    }
    default:
        break;
    }
}

bool ControlBridge::Key(QObject* watched, QKeyEvent* event, bool down)
{
    auto* control = dynamic_cast<TWinControl*>(control_);
    if (!control)
        return false;
    TForm* form = control->ParentForm();
    const TShiftState shift = ShiftFromQt(event->modifiers());
    int key = VirtualKeyOf(event);
    if (key != 0) {
        if (form && form != control && form->KeyPreview())
            down ? form->DoKeyDown(key, shift) : form->DoKeyUp(key, shift);
        if (key != 0)
            down ? control->DoKeyDown(key, shift) : control->DoKeyUp(key, shift);
        if (key == 0)
            return true;
        // Alt with a letter or digit: a control whose caption marks it as its accelerator takes it.
        const bool letter = (key >= 'A' && key <= 'Z') || (key >= '0' && key <= '9');
        if (down && letter && form && (event->modifiers() & Qt::AltModifier) && !(event->modifiers() & Qt::ControlModifier)) {
            std::intptr_t taken = 0;
            Dispatch([&] { taken = form->Perform(CM_DIALOGCHAR, key, KF_ALTDOWN_LPARAM); });
            if (taken != 0)
                return true;
        }
    }
    if (!down || event->text().isEmpty())
        return false;
    // Every UTF-16 unit of the text goes to the key-press handlers, in order: a character beyond
    // the first 65536 comes as its two surrogate halves, and text of several characters (an input
    // method, a tool typing for the user) loses none. A drawn control takes each as it comes; a
    // native widget inserts what the handlers let through after they have heard them all.
    const QString text = event->text();
    QString delivered;
    for (QChar ch : text) {
        if (form && form != control && form->KeyPreview())
            form->DoKeyPress(ch);
        if (!ch.isNull())
            control->DoKeyPress(ch);
        if (!ch.isNull())
            delivered += ch;
    }
    if (delivered == text)
        return false;
    if (delivered.isEmpty())
        return true;
    // A handler replaced or swallowed a character: deliver what is left instead.
    QKeyEvent replacement(QEvent::KeyPress, 0, event->modifiers(), delivered);
    reinjecting_ = true;
    QApplication::sendEvent(watched, &replacement);
    reinjecting_ = false;
    return true;
}

// ---------------------------------------------------------------- TControl

TControl::TControl(TComponent* owner, QWidget* widget) : TComponent(owner)
{
    font_.OnChange = [this] { ApplyFont(); };
    if (widget)
        AttachWidget(widget);
}

void TControl::AttachWidget(QWidget* widget)
{
    widget_ = widget;
    bridge_ = new ControlBridge(this);
    bridge_->setParent(widget);
    widget->setProperty(kControlProperty, QVariant::fromValue(static_cast<void*>(this)));
    widget->setMouseTracking(true);
    widget->installEventFilter(bridge_);
    InstallOwnRussianTyping();
    // A widget made inside a window of its own (a form's client area): Qt tells that window of
    // the system's settings.
    if (QWidget* top = widget->window(); top != widget && !top->property(kControlProperty).isValid())
        bridge_->WatchFrame(top);
    if (auto* form = dynamic_cast<TForm*>(Owner()); form && form != this && !widget->parentWidget())
        widget->setParent(form->Widget());
}

void TControl::WatchChild(QWidget* child)
{
    child->setMouseTracking(true);
    child->installEventFilter(bridge_);
}

TControl::~TControl()
{
    SetState(ComponentState() | csDestroying);
    // Children go first, while this control and its widget still stand.
    while (!Components().empty())
        delete Components().back();
    if (parent_) {
        auto& siblings = parent_->controls_;
        siblings.erase(std::remove(siblings.begin(), siblings.end(), this), siblings.end());
    }
    if (bridge_)
        bridge_->Detach();
    if (widget_) {
        widget_->setProperty(kControlProperty, QVariant());
        delete widget_.data();
    }
}

TControl* TControl::FromWidget(const QWidget* widget)
{
    for (const QWidget* w = widget; w; w = w->parentWidget()) {
        const QVariant v = w->property(kControlProperty);
        if (v.isValid())
            return static_cast<TControl*>(v.value<void*>());
    }
    return nullptr;
}

void TControl::SetParent(TWinControl* parent)
{
    if (parent_ == parent)
        return;
    if (parent_) {
        auto& siblings = parent_->controls_;
        siblings.erase(std::remove(siblings.begin(), siblings.end(), this), siblings.end());
    }
    parent_ = parent;
    if (!widget_)
        return;
    const QRect g = widget_->geometry();
    // A new widget counts as hidden until it is shown, yet a control is visible unless hidden
    // on purpose: inside a parent, only an explicit Hide keeps it hidden. Qt would leave it
    // hidden when it has no parent widget yet or when the parent is already on the screen.
    const bool hidden = parent ? widget_->isHidden() && widget_->testAttribute(Qt::WA_WState_ExplicitShowHide)
                               : widget_->isHidden();
    widget_->setParent(parent ? parent->ChildHost() : nullptr);
    widget_->setGeometry(g);
    widget_->setHidden(hidden);
    if (parent) {
        parent->controls_.push_back(this);
        if (align_ != alNone)
            parent->Realign();
        parent->ChildGeometryChanged();
    }
}

TForm* TControl::ParentForm() const
{
    for (const TControl* c = this; c; c = c->Parent())
        if (auto* f = dynamic_cast<const TForm*>(c))
            return const_cast<TForm*>(f);
    return nullptr;
}

int TControl::Left() const { return widget_ ? widget_->x() : 0; }
int TControl::Top() const { return widget_ ? widget_->y() : 0; }
int TControl::Width() const { return widget_ ? widget_->width() : 0; }
int TControl::Height() const { return widget_ ? widget_->height() : 0; }

void TControl::SetBounds(int left, int top, int width, int height)
{
    if (!widget_)
        return;
    widget_->setGeometry(left, top, std::max(0, width), std::max(0, height));
    if (parent_ && align_ != alNone)
        parent_->Realign();
    if (parent_)
        parent_->ChildGeometryChanged();
    if (auto* self = dynamic_cast<TWinControl*>(this))
        self->SizeMaybeChanged();
}

bool TControl::Visible() const
{
    return widget_ && !widget_->isHidden();
}

void TControl::SetVisible(bool visible)
{
    // A new widget reads as hidden before it was ever shown or hidden; hiding it still counts,
    // so that it stays hidden once it has a parent.
    if (!widget_ || (Visible() == visible && widget_->testAttribute(Qt::WA_WState_ExplicitShowHide)))
        return;
    widget_->setVisible(visible);
    if (parent_ && align_ != alNone)
        parent_->Realign();
}

bool TControl::Enabled() const
{
    return widget_ && widget_->isEnabled();
}

void TControl::SetEnabled(bool enabled)
{
    if (widget_)
        widget_->setEnabled(enabled);
}

void TControl::SetCaption(const QString& caption)
{
    caption_ = caption;
}

void TControl::SetHint(const QString& hint)
{
    // The application's hint window shows it; the widget keeps no tooltip of its own.
    hint_ = hint;
}

void TControl::SetShowHint(bool show)
{
    showHint_ = show;
    SetHint(hint_);
}

void TControl::SetColor(TColor color)
{
    color_ = color;
    ApplyColor();
}

void TControl::SetAlign(TAlign align)
{
    align_ = align;
    if (parent_)
        parent_->Realign();
}

void TControl::Invalidate()
{
    if (widget_)
        widget_->update();
}

void TControl::Repaint()
{
    if (widget_)
        widget_->repaint();
}

TPoint TControl::ClientToScreen(TPoint p) const
{
    const QPoint g = widget_ ? widget_->mapToGlobal(QPoint(p.X, p.Y)) : QPoint(p.X, p.Y);
    return {g.x(), g.y()};
}

TPoint TControl::ScreenToClient(TPoint p) const
{
    const QPoint l = widget_ ? widget_->mapFromGlobal(QPoint(p.X, p.Y)) : QPoint(p.X, p.Y);
    return {l.x(), l.y()};
}

void TControl::Click()
{
    Fire(OnClick, this);
}

namespace {

// A control's colours are those of its enabled looks, active and inactive; the disabled group is
// left to the system, so a control that cannot be used looks it whatever colours it was given.
// The roles set here pass on to the widget's inner parts, such as a combo box's edit field.
void SetEnabledLook(QWidget& widget, std::initializer_list<QPalette::ColorRole> roles, const QColor& colour)
{
    QPalette pal = widget.palette();
    for (const QPalette::ColorRole role : roles)
        for (const QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive})
            pal.setColor(group, role, colour);
    widget.setPalette(pal);
}

} // namespace

void TControl::ApplyFont()
{
    if (!widget_)
        return;
    widget_->setFont(font_.ToQFont());
    SetEnabledLook(*widget_, {QPalette::WindowText, QPalette::Text, QPalette::ButtonText}, ToQColor(font_.Color()));
}

void TControl::ApplyColor()
{
    if (!widget_)
        return;
    SetEnabledLook(*widget_, {QPalette::Window, QPalette::Base, QPalette::Button}, ToQColor(color_));
    widget_->setAutoFillBackground(true);
}

// ---------------------------------------------------------------- TWinControl

TWinControl::TWinControl(TComponent* owner, QWidget* widget) : TControl(owner, widget)
{
    if (widget)
        widget->setFocusPolicy(Qt::StrongFocus);
}

TWinControl::~TWinControl()
{
    // Done here rather than in ~TControl, where this object no longer is a TWinControl.
    SetState(ComponentState() | csDestroying);
    while (!Components().empty())
        delete Components().back();
    for (TControl* child : controls_)
        child->parent_ = nullptr;
    controls_.clear();
    if (GetCapture() == this)
        ReleaseCapture();
    FocusTracker::Forget(this);
}

bool TWinControl::CanFocus() const
{
    for (const TControl* c = this; c; c = c->Parent())
        if (!c->Visible() || !c->Enabled())
            return false;
    return Widget() != nullptr;
}

bool TWinControl::Focused() const
{
    const TForm* form = ParentForm();
    return form && form->ActiveControl() == this;
}

void TWinControl::SetFocus()
{
    if (!Widget())
        return;
    FocusTracker::Moved(this);
    Widget()->setFocus(Qt::OtherFocusReason);
}

bool TWinControl::TabStop() const
{
    return Widget() && Widget()->focusPolicy() != Qt::NoFocus;
}

void TWinControl::SetTabStop(bool stop)
{
    if (Widget())
        Widget()->setFocusPolicy(stop ? Qt::StrongFocus : Qt::ClickFocus);
}

void TWinControl::Realign()
{
    if (!Widget())
        return;
    QRect area = AlignArea();
    bool aligned = false;
    const TAlign order[] = {alTop, alBottom, alLeft, alRight, alClient};
    for (TAlign pass : order) {
        for (TControl* c : controls_) {
            if (c->Align() != pass || !c->Visible() || !c->Widget())
                continue;
            QWidget* w = c->Widget();
            aligned = true;
            switch (pass) {
            case alTop:
                w->setGeometry(area.left(), area.top(), area.width(), w->height());
                area.setTop(area.top() + w->height());
                break;
            case alBottom:
                w->setGeometry(area.left(), area.bottom() + 1 - w->height(), area.width(), w->height());
                area.setBottom(area.bottom() - w->height());
                break;
            case alLeft:
                w->setGeometry(area.left(), area.top(), w->width(), area.height());
                area.setLeft(area.left() + w->width());
                break;
            case alRight:
                w->setGeometry(area.right() + 1 - w->width(), area.top(), w->width(), area.height());
                area.setRight(area.right() - w->width());
                break;
            case alClient:
                w->setGeometry(area);
                break;
            case alNone:
                break;
            }
            if (auto* child = dynamic_cast<TWinControl*>(c))
                child->SizeMaybeChanged();
        }
    }
    if (aligned)
        ChildGeometryChanged();
}

void TWinControl::SizeMaybeChanged()
{
    if (!Widget() || (ComponentState() & csDestroying))
        return;
    const int w = Widget()->width(), h = Widget()->height();
    if (w == lastWidth_ && h == lastHeight_)
        return;
    lastWidth_ = w;
    lastHeight_ = h;
    Realign();
    if (!(ComponentState() & csLoading))
        Resize();
}

void TWinControl::Resize()
{
    Fire(OnResize, this);
}

int TControl::HookWndProc(TWndHook hook)
{
    hooks_.push_back({nextHookId_, std::move(hook)});
    return nextHookId_++;
}

void TControl::UnhookWndProc(int id)
{
    hooks_.erase(std::remove_if(hooks_.begin(), hooks_.end(), [id](const Hook& h) { return h.id == id; }), hooks_.end());
}

void TControl::CallHook(std::size_t index, TMessage& message)
{
    // index counts from the newest hook; past the oldest comes the control's own procedure.
    if (index >= hooks_.size()) {
        WndProc(message);
        return;
    }
    const TWndHook hook = hooks_[hooks_.size() - 1 - index].hook;   // a copy: the hook may unhook itself
    hook(message, [this, index](TMessage& m) { CallHook(index + 1, m); });
}

void TControl::SendMessage(TMessage& message)
{
    CallHook(0, message);
}

std::intptr_t TControl::Perform(unsigned msg, std::intptr_t wParam, std::intptr_t lParam)
{
    TMessage m{msg, wParam, lParam, 0};
    SendMessage(m);
    return m.Result;
}

void TControl::WndProc(TMessage& message)
{
    (void)message;
}

void TWinControl::WndProc(TMessage& message)
{
    // An accelerator character goes down the whole tree until a control takes it; a change of
    // the system's settings goes to every control.
    if (message.Msg == CM_DIALOGCHAR || message.Msg == WM_SETTINGCHANGE)
        Broadcast(message);
    // The form moves the focus to the next tab stop (WParam 0) or the previous one.
    if (message.Msg == WM_NEXTDLGCTL && !Parent() && Widget()) {
        QWidget* from = QApplication::focusWidget();
        if (!from || from->window() != Widget()->window())
            from = Widget();
        QWidget* w = from;
        do {
            w = message.WParam == 0 ? w->nextInFocusChain() : w->previousInFocusChain();
            if ((w->focusPolicy() & Qt::TabFocus) && w->isVisibleTo(Widget()) && w->isEnabled()
                && w->window() == Widget()->window() && w != Widget()) {
                w->setFocus(message.WParam == 0 ? Qt::TabFocusReason : Qt::BacktabFocusReason);
                break;
            }
        } while (w != from);
    }
}

void TWinControl::Broadcast(TMessage& message)
{
    const std::vector<TControl*> children = controls_;   // a handler may add or remove controls
    for (TControl* child : children) {
        if (std::find(controls_.begin(), controls_.end(), child) == controls_.end())
            continue;
        child->SendMessage(message);
        if (message.Result != 0)
            return;
    }
}

void PostMessage(TControl* control, unsigned msg, std::intptr_t wParam, std::intptr_t lParam)
{
    if (!control || !control->Widget())
        return;
    QPointer<QWidget> widget = control->Widget();
    QMetaObject::invokeMethod(
        widget.data(),
        [widget, msg, wParam, lParam] {
            TControl* target = widget ? TControl::FromWidget(widget) : nullptr;
            if (target && target->Widget() == widget && !(target->ComponentState() & TComponent::csDestroying))
                Dispatch([&] { target->Perform(msg, wParam, lParam); });
        },
        Qt::QueuedConnection);
}

bool IsAccel(int character, const QString& caption)
{
    const QChar wanted = QChar(character).toUpper();
    for (qsizetype i = caption.indexOf(u'&'); i >= 0 && i + 1 < caption.size(); i = caption.indexOf(u'&', i + 2)) {
        if (caption[i + 1] == u'&')
            continue;
        return caption[i + 1].toUpper() == wanted;
    }
    return false;
}

namespace {
QPointer<QWidget> g_captureWidget;
TWinControl* g_capture = nullptr;
} // namespace

void SetCapture(TWinControl* control)
{
    ReleaseCapture();
    if (!control || !control->Widget())
        return;
    g_capture = control;
    g_captureWidget = control->Widget()->window();
    // While a button is held the widget pressed on already gets every mouse event.
    if (g_captureWidget->isVisible() && QGuiApplication::mouseButtons() == Qt::NoButton)
        g_captureWidget->grabMouse();
}

void ReleaseCapture()
{
    if (g_captureWidget)
        g_captureWidget->releaseMouse();
    g_captureWidget = nullptr;
    g_capture = nullptr;
}

TWinControl* GetCapture()
{
    return g_captureWidget ? g_capture : nullptr;
}

void TWinControl::DoKeyDown(int& key, TShiftState shift)
{
    if (OnKeyDown)
        Dispatch([&] { OnKeyDown(this, key, shift); });
}

void TWinControl::DoKeyUp(int& key, TShiftState shift)
{
    if (OnKeyUp)
        Dispatch([&] { OnKeyUp(this, key, shift); });
}

void TWinControl::DoKeyPress(QChar& key)
{
    if (OnKeyPress)
        Dispatch([&] { OnKeyPress(this, key); });
}

void TWinControl::DoEnter()
{
    Fire(OnEnter, this);
}

void TWinControl::DoExit()
{
    Fire(OnExit, this);
}

// ---------------------------------------------------------------- keys

int VirtualKeyFromQt(int k)
{
    if (k >= Qt::Key_A && k <= Qt::Key_Z)
        return 'A' + (k - Qt::Key_A);
    if (k >= Qt::Key_0 && k <= Qt::Key_9)
        return '0' + (k - Qt::Key_0);
    if (k >= Qt::Key_F1 && k <= Qt::Key_F24)
        return VK_F1 + (k - Qt::Key_F1);
    switch (k) {
    case Qt::Key_Backspace: return VK_BACK;
    case Qt::Key_Tab: case Qt::Key_Backtab: return VK_TAB;
    case Qt::Key_Return: case Qt::Key_Enter: return VK_RETURN;
    case Qt::Key_Shift: return VK_SHIFT;
    case Qt::Key_Control: return VK_CONTROL;
    case Qt::Key_Alt: return VK_MENU;
    case Qt::Key_CapsLock: return VK_CAPITAL;
    case Qt::Key_Escape: return VK_ESCAPE;
    case Qt::Key_Space: return VK_SPACE;
    case Qt::Key_PageUp: return VK_PRIOR;
    case Qt::Key_PageDown: return VK_NEXT;
    case Qt::Key_End: return VK_END;
    case Qt::Key_Home: return VK_HOME;
    case Qt::Key_Left: return VK_LEFT;
    case Qt::Key_Up: return VK_UP;
    case Qt::Key_Right: return VK_RIGHT;
    case Qt::Key_Down: return VK_DOWN;
    case Qt::Key_Insert: return VK_INSERT;
    case Qt::Key_Delete: return VK_DELETE;
    default: return 0;
    }
}

int VirtualKeyOf(const QKeyEvent* event)
{
    if (const int key = VirtualKeyFromQt(event->key()))
        return key;
    // X keycodes of the main block (evdev code + 8), by row, and the classic codes of their keys.
    struct Row { quint32 first; const char* keys; };
    static constexpr Row rows[] = {
        {10, "1234567890\xBD\xBB"},
        {24, "QWERTYUIOP\xDB\xDD"},
        {38, "ASDFGHJKL\xBA\xDE\xC0"},
        {51, "\xDCZXCVBNM\xBC\xBE\xBF"},
    };
    const quint32 code = event->nativeScanCode();
    for (const Row& row : rows) {
        const auto length = quint32(std::strlen(row.keys));
        if (code >= row.first && code < row.first + length)
            return static_cast<unsigned char>(row.keys[code - row.first]);
    }
    return 0;
}

TShiftState ShiftFromQt(Qt::KeyboardModifiers m, Qt::MouseButtons b)
{
    TShiftState s = 0;
    if (m & Qt::ShiftModifier) s |= ssShift;
    if (m & Qt::AltModifier) s |= ssAlt;
    if (m & Qt::ControlModifier) s |= ssCtrl;
    if (b & Qt::LeftButton) s |= ssLeft;
    if (b & Qt::RightButton) s |= ssRight;
    if (b & Qt::MiddleButton) s |= ssMiddle;
    return s;
}
