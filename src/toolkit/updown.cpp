/*
 * Builds the up-down control from two auto-repeating arrow buttons and keeps Position in its own
 * fields, clamped to Min..Max. Each change is written as text into the associated control, each
 * step first reparses that text, and a key filter and a free notification follow that control.
 */
#include "toolkit/updown.h"

#include "toolkit/dispatch.h"
#include "platform/locale.h"

#include <QKeyEvent>
#include <QToolButton>
#include <algorithm>
#include <QVBoxLayout>

namespace {

// Takes Up and Down from the associated control before the control itself sees them.
class AssociateKeys : public QObject {
public:
    // Parenting to the up-down's widget deletes the filter with it, and the QPointer in
    // associateKeys_ then reads null.
    AssociateKeys(TUpDown* upDown, QObject* watched) : QObject(upDown->Widget()), upDown_(upDown)
    {
        watched->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() != QEvent::KeyPress || !upDown_->Enabled())
            return false;
        const auto* key = static_cast<QKeyEvent*>(event);
        // Alt with an arrow passes on to the control unchanged, as do all other keys.
        if ((key->key() != Qt::Key_Up && key->key() != Qt::Key_Down) || (key->modifiers() & Qt::AltModifier))
            return false;
        Dispatch([&] { upDown_->Click(key->key() == Qt::Key_Up ? btNext : btPrev); });
        // Returning true consumes the key, so the associated control does not also act on it.
        return true;
    }

private:
    TUpDown* upDown_;
};

} // namespace

TUpDown::TUpDown(TComponent* owner) : TWinControl(owner, new QWidget())
{
    Widget()->setFocusPolicy(Qt::NoFocus);
    auto* layout = new QVBoxLayout(Widget());
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    up_ = new QToolButton(Widget());
    down_ = new QToolButton(Widget());
    for (QToolButton* b : {up_, down_}) {
        b->setArrowType(b == up_ ? Qt::UpArrow : Qt::DownArrow);
        // Auto repeat sends clicked again while an arrow is held; no focus keeps the caret in the
        // associated control.
        b->setAutoRepeat(true);
        b->setFocusPolicy(Qt::NoFocus);
        b->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);
        layout->addWidget(b);
    }
    QObject::connect(up_, &QToolButton::clicked, Widget(), [this] { Click(btNext); });
    QObject::connect(down_, &QToolButton::clicked, Widget(), [this] { Click(btPrev); });
    Widget()->resize(16, 24);
}

void TUpDown::SetMin(int value)
{
    min_ = value;
    SetPosition(position_);
}

void TUpDown::SetMax(int value)
{
    max_ = value;
    SetPosition(position_);
}

void TUpDown::SetPosition(int value)
{
    // The bounds are ordered before clamping, so Min above Max still works: Min 10, Max 0 and
    // value 20 give 10.
    position_ = std::clamp(value, std::min(min_, max_), std::max(min_, max_));
    ShowPosition();
}

void TUpDown::SetThousands(bool thousands)
{
    thousands_ = thousands;
    ShowPosition();
}

void TUpDown::SetAssociate(TWinControl* control)
{
    // Told when the control is freed, so a later step never writes into a freed one.
    if (associate_)
        RemoveFreeNotification(associate_);
    // The old key filter goes before a new one is made, so a key press never steps twice.
    delete associateKeys_.data();
    associateKeys_ = nullptr;
    associate_ = control;
    if (associate_) {
        FreeNotification(associate_);
        if (associate_->Widget())
            associateKeys_ = new AssociateKeys(this, associate_->Widget());
    }
    ShowPosition();
}

void TUpDown::Notification(TComponent* component, TOperation operation)
{
    TWinControl::Notification(component, operation);
    if (operation == opRemove && component == associate_) {
        associate_ = nullptr;
        delete associateKeys_.data();
        associateKeys_ = nullptr;
    }
}

QString TUpDown::PositionText() const
{
    QString text = QString::number(position_);
    if (thousands_)
        for (int i = text.size() - 3; i > (position_ < 0 ? 1 : 0); i -= 3)
            text.insert(i, platform::regionalFormats().thousandSeparator);
    return text;
}

void TUpDown::ShowPosition()
{
    if (associate_ && associate_->Text() != PositionText())
        associate_->SetText(PositionText());
}

void TUpDown::Click(TUDBtnType button)
{
    if (associate_) {
        QString text = associate_->Text();
        // Stripping separators and spaces lets a shown "1,234" parse as 1234; text that fails to
        // parse leaves the step starting from the last position.
        text.remove(platform::regionalFormats().thousandSeparator).remove(u' ');
        bool ok = false;
        const int typed = text.toInt(&ok);
        if (ok)
            position_ = std::clamp(typed, std::min(min_, max_), std::max(min_, max_));
    }
    // Example: Max 100, text "250", btNext: the typed value clamps to 100, and the step to 101
    // clamps back to 100.
    SetPosition(position_ + (button == btNext ? increment_ : -increment_));
    Fire(OnClick, this, button);
}
