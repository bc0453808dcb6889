#pragma once

#include "dcl/speedbutton.h"

#include <QPointer>
#include <memory>
#include <vector>

class TDclSpecialButton;

// What the owner of special buttons (the custom edit) offers them: it hears their clicks and
// lays them out again when they change.
class IDclSpecialButtonsOwner {
public:
    virtual ~IDclSpecialButtonsOwner() = default;
    virtual void CustomButtonClick(TDclSpecialButton* Button, int Index) = 0;
};

using TDclOnCustomBtnClick = std::function<void(TDclSpecialButton* Sender, int Index)>;

class TDclSpecialButtons;

// One button of the collection: every setting goes to the speed button it owns.
class TDclSpecialButton {
public:
    TDclSpecialButton(TDclSpecialButtons* Collection, int Index);
    ~TDclSpecialButton();
    TDclSpecialButton(const TDclSpecialButton&) = delete;
    TDclSpecialButton& operator=(const TDclSpecialButton&) = delete;

    TDclSpeedButton* Button() const { return button_; }
    int Index() const { return index_; }

    QString Caption() const { return button_->Caption(); }
    void SetCaption(const QString& Value) { button_->SetCaption(Value); }
    QString Hint() const { return button_->Hint(); }
    void SetHint(const QString& Value) { button_->SetHint(Value); }
    TBitmap& Glyph() { return glyph_; }
    void SetGlyph(TBitmap* Value);
    bool Enabled() const { return button_->Enabled(); }
    void SetEnabled(bool Value) { button_->SetEnabled(Value); }
    TCursor Cursor() const { return button_->Cursor(); }
    void SetCursor(TCursor Value) { button_->SetCursor(Value); }
    TDclButtonLayout* Layout() { return &layout_; }
    TFont* Font() { return &font_; }
    TDclFxCaption* FontFX() { return &fontFX_; }
    bool ParentFont = true;
    int GroupIndex() const { return button_->GroupIndex(); }
    void SetGroupIndex(int Value) { button_->SetGroupIndex(Value); }
    bool CtlXP() const { return button_->CtlXP(); }
    void SetCtlXP(bool Value) { button_->SetCtlXP(Value); }
    TDclOnCustomBtnClick OnClick;

    void Assign(const TDclSpecialButton& Source);

private:
    // Glyph, layout, font and effects go to the button together.
    void ApplyLook();
    TDclSpecialButtons* collection_;
    int index_;
    TDclSpeedButton* button_;
    QPointer<QWidget> buttonWidget_;   // gone when the owner freed the button first
    TBitmap glyph_;
    TDclButtonLayout layout_;
    TFont font_;
    TDclFxCaption fontFX_;
};

// The special buttons of a control (the custom edit shows them in its right end).
class TDclSpecialButtons {
public:
    // OwnerLayout: the owner lays the buttons out again after each change.
    TDclSpecialButtons(TWinControl* Owner, bool OwnerLayout);
    ~TDclSpecialButtons();

    TWinControl* Owner() const { return owner_; }
    TDclSpecialButton* Add();
    int Count() const { return int(items_.size()); }
    TDclSpecialButton* Item(int Index) const { return items_[std::size_t(Index)].get(); }
    void Clear();
    TNotifyEvent OnChange;
    // Fires the change event; with OwnerLayout, posts WM_SIZE to the owner when it has a window.
    void Update();
    void Clicked(TDclSpecialButton* Button);

private:
    TWinControl* owner_;
    bool ownerLayout_;
    std::vector<std::unique_ptr<TDclSpecialButton>> items_;
};
