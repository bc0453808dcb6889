#pragma once

class TControl;
class TWinControl;
class QWidget;

// Decides OnEnter/OnExit once, for the whole program: each form remembers its active control,
// and only a move to another control of the same form fires the pair. Another window, a
// drop-down or a keyboard window taking the focus leaves the form's active control as it is.
namespace FocusTracker {
void Install();
void Moved(TWinControl* control);
void Forget(TControl* control);
} // namespace FocusTracker
