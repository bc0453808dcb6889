#pragma once

#include "toolkit/tcontrol.h"

class QToolButton;

enum TUDBtnType { btNext, btPrev };
using TUDClickEvent = std::function<void(TComponent* Sender, TUDBtnType Button)>;

// Two arrow buttons stepping Position between Min and Max. An associated control shows the
// position as its text; a step starts from the number the text holds, as the operator may
// have typed one. The Up and Down keys in the associated control step as the arrows do.
class TUpDown : public TWinControl {
public:
    explicit TUpDown(TComponent* owner);
    int Min() const { return min_; }
    int Max() const { return max_; }
    void SetMin(int value);
    void SetMax(int value);
    int Position() const { return position_; }
    void SetPosition(int value);
    bool Thousands() const { return thousands_; }
    void SetThousands(bool thousands);
    TWinControl* Associate() const { return associate_; }
    void SetAssociate(TWinControl* control);

    // Steps as a press of that arrow does (btNext up, btPrev down), then fires OnClick.
    void Click(TUDBtnType button);
    using TWinControl::Click;   // the plain click every control has stays reachable
    TUDClickEvent OnClick;

protected:
    bool ClickOnRelease() const override { return false; }
    void Notification(TComponent* component, TOperation operation) override;

private:
    QString PositionText() const;
    void ShowPosition();
    QToolButton* up_;
    QToolButton* down_;
    QPointer<QObject> associateKeys_;   // watches the associated control's keys; dies with the widget
    int min_ = 0, max_ = 100, position_ = 0, increment_ = 1;
    bool thousands_ = true;
    TWinControl* associate_ = nullptr;
};
