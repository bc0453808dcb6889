/*
 * Handles application-wide state: a lazily created hint timer, hooks on main-window messages,
 * minimizing and restoring all forms together, the taskbar entry, and the drawn application icon.
 * Hooks are tried newest first, and the first one that returns true stops the rest and cancels the
 * minimize or restore. Minimize records the forms that were visible, so Restore brings back only
 * those.
 */
#include "toolkit/tapplication.h"

#include "toolkit/dispatch.h"
#include "toolkit/hinttimer_p.h"
#include "toolkit/strokeletters.h"
#include "toolkit/tform.h"

#include <QApplication>
#include <algorithm>
#include <QPainter>

namespace {

// The program's own icon: a log-book page with "TRV" on it, drawn on a 32-pixel grid.
QImage DrawApplicationIcon(int size)
{
    QImage icon(size, size, QImage::Format_ARGB32_Premultiplied);
    icon.fill(Qt::transparent);
    QPainter p(&icon);
    p.setRenderHint(QPainter::Antialiasing);
    // Maps the 32-unit drawing grid onto the requested size; for example, size 16 gives a factor
    // of 0.5.
    p.scale(size / 32.0, size / 32.0);
    p.setBrush(QColor(166, 202, 240));
    p.setPen(QPen(QColor(0, 0, 128), 2));
    p.drawRoundedRect(QRectF(2, 2, 28, 28), 5, 5);
    p.setPen(QPen(QColor(0, 0, 128), 1));
    // Draws ruled lines at y = 20, 23 and 26: three lines under the letters.
    for (int y = 20; y <= 26; y += 3)
        p.drawLine(7, y, 25, y);
    const QPainterPath letters = StrokeLetters(u"TRV", QPointF(5, 6), 8);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(128, 0, 0), 2, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin));
    p.drawPath(letters);
    return icon;
}

} // namespace

HintTimer& TApplication::Hints()
{
    // Made on first use only; HintWindow and CancelHint never create it and return or do nothing
    // while it is absent.
    if (!hints_)
        hints_ = std::make_unique<HintTimer>();
    return *hints_;
}

THintWindow* TApplication::HintWindow() const
{
    return hints_ ? hints_->Window() : nullptr;
}

void TApplication::SetHintWindowClass(const THintWindowClass& cls)
{
    // A class with no create function falls back to the plain THintWindow class.
    hintWindowClass_ = cls.create ? cls : HintWindowClassOf<THintWindow>();
    if (hints_)
        hints_->ClassChanged();
}

void TApplication::CancelHint()
{
    if (hints_)
        hints_->Cancel();
}

void TApplication::ActivateHint(TControl* control, TPoint cursor)
{
    Hints().ShowFor(control, QPoint(cursor.X, cursor.Y));
}

int TApplication::HookMainWindow(TWindowHook hook)
{
    mainWindowHooks_.emplace_back(nextMainWindowHook_, std::move(hook));
    // Ids only grow and are never reused, so unhooking one id cannot remove a later hook.
    return nextMainWindowHook_++;
}

void TApplication::UnhookMainWindow(int id)
{
    std::erase_if(mainWindowHooks_, [id](const auto& h) { return h.first == id; });
}

bool TApplication::HookedMessage(unsigned msg, std::intptr_t wParam)
{
    TMessage message{msg, wParam, 0, 0};
    // A hook may remove itself or others: walk a copy and skip the ones gone meanwhile.
    const auto hooks = mainWindowHooks_;
    for (auto it = hooks.rbegin(); it != hooks.rend(); ++it) {
        const int id = it->first;
        if (std::none_of(mainWindowHooks_.begin(), mainWindowHooks_.end(), [id](const auto& h) { return h.first == id; }))
            continue;
        if (it->second(message))
            return true;
    }
    return false;
}

void TApplication::Minimize()
{
    // While already minimized, it returns without asking the hooks.
    if (minimized_ || HookedMessage(WM_SYSCOMMAND, SC_MINIMIZE))
        return;
    minimized_ = true;
    CancelHint();
    // Forms that were already hidden are not recorded, so Restore leaves them hidden.
    minimizedForms_.clear();
    for (TForm* f : forms_) {
        if (!f->Visible())
            continue;
        minimizedForms_.push_back(f);
        QWidget* window = f->Widget()->window();
        // The main form is minimized rather than hidden, so it keeps a taskbar entry; the other
        // forms just disappear.
        if (f == mainForm_)
            window->showMinimized();
        else
            window->hide();
    }
    Fire(OnMinimize, this);
}

void TApplication::MainFormMinimized()
{
    // When the main form is minimized directly, this takes the other forms down with it.
    if (!minimized_)
        Minimize();
}

void TApplication::Restore()
{
    if (!minimized_ || HookedMessage(WM_SYSCOMMAND, SC_RESTORE))
        return;
    minimized_ = false;
    // minimized_ is already false here, so showing the entry maps the window without minimizing it
    // again.
    SetTaskbarEntryVisible(true);
    for (TForm* f : forms_) {
        if (std::find(minimizedForms_.begin(), minimizedForms_.end(), f) == minimizedForms_.end())
            continue;
        QWidget* window = f->Widget()->window();
        // Clears only the minimized bit, keeping other states such as maximized.
        window->setWindowState(window->windowState() & ~Qt::WindowMinimized);
        window->show();
    }
    minimizedForms_.clear();
    if (mainForm_) {
        QWidget* window = mainForm_->Widget()->window();
        window->raise();
        window->activateWindow();
    }
    Fire(OnRestore, this);
}

void TApplication::SetTaskbarEntryVisible(bool visible)
{
    if (visible == taskbarEntryVisible_)
        return;
    taskbarEntryVisible_ = visible;
    if (!mainForm_)
        return;
    // A minimised window that is unmapped leaves the taskbar; mapping it brings it back.
    QWidget* window = mainForm_->Widget()->window();
    if (!visible)
        window->hide();
    else if (minimized_)
        window->showMinimized();
}

const QImage& ApplicationIconImage()
{
    // Drawn once, on the first call, at the grid's own scale.
    static const QImage icon = DrawApplicationIcon(32);
    return icon;
}

QImage ApplicationIconImage(int size)
{
    return DrawApplicationIcon(size);
}
