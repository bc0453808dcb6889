/*
 * Manages extra speed buttons that sit on an owner control. Each TDclSpecialButton creates its
 * TDclSpeedButton on the owner, keeps its own glyph, layout, font and effects, and pushes them to
 * the button together whenever any of them changes; the collection is then told. The collection
 * fires OnChange and, when asked to, posts WM_SIZE to an owner that implements
 * IDclSpecialButtonsOwner so that the owner lays the buttons out again. A click goes from the
 * speed button to the collection, which fires the button's own handler and then calls the owner's
 * CustomButtonClick through Dispatch.
 */
#include "dcl/specialbuttons.h"

#include "toolkit/dispatch.h"

TDclSpecialButton::TDclSpecialButton(TDclSpecialButtons* Collection, int Index)
    : collection_(Collection), index_(Index), button_(new TDclSpeedButton(Collection->Owner()))
{
    buttonWidget_ = button_->Widget();
    button_->SetParent(Collection->Owner());
    button_->SetCtlXP(false);
    button_->SetColor(clBtnFace);
    button_->SetCursor(crArrow);
    button_->HideHint = false;
    // The tag carries the button's index in the collection.
    button_->SetTag(Index);
    button_->OnClick = [this](TComponent*) { collection_->Clicked(this); };
    layout_.OnChange = [this](TDclObject*) { ApplyLook(); };
    fontFX_.OnChange = [this](TDclObject*) { ApplyLook(); };
    font_.OnChange = [this] { ApplyLook(); };
}

TDclSpecialButton::~TDclSpecialButton()
{
    // The handlers are cleared first, so no change made during teardown reaches ApplyLook.
    layout_.OnChange = nullptr;
    fontFX_.OnChange = nullptr;
    font_.OnChange = nullptr;
    // The QPointer is null once the widget is gone, so the button is deleted only while its widget
    // still exists.
    if (buttonWidget_)
        delete button_;
}

void TDclSpecialButton::SetGlyph(TBitmap* Value)
{
    if (Value)
        glyph_.Assign(*Value);
    else
        glyph_ = TBitmap();
    ApplyLook();
}

void TDclSpecialButton::ApplyLook()
{
    button_->SetGlyph(&glyph_);
    button_->ButtonLayout()->Assign(&layout_);
    // With ParentFont set, the button keeps the font it already has.
    if (!ParentFont)
        button_->Font()->Assign(font_);
    button_->FontFX()->Assign(&fontFX_);
    collection_->Update();
}

void TDclSpecialButton::Assign(const TDclSpecialButton& Source)
{
    SetCaption(Source.Caption());
    SetHint(Source.Hint());
    glyph_.Assign(const_cast<TBitmap&>(Source.glyph_));
    SetEnabled(Source.Enabled());
    SetCursor(Source.Cursor());
    layout_.Assign(&Source.layout_);
    ParentFont = Source.ParentFont;
    font_.Assign(Source.font_);
    fontFX_.Assign(&Source.fontFX_);
    SetGroupIndex(Source.GroupIndex());
    SetCtlXP(Source.CtlXP());
    OnClick = Source.OnClick;
    ApplyLook();
}

TDclSpecialButtons::TDclSpecialButtons(TWinControl* Owner, bool OwnerLayout) : owner_(Owner), ownerLayout_(OwnerLayout) {}

TDclSpecialButtons::~TDclSpecialButtons() = default;

TDclSpecialButton* TDclSpecialButtons::Add()
{
    items_.push_back(std::make_unique<TDclSpecialButton>(this, Count()));
    Update();
    return items_.back().get();
}

void TDclSpecialButtons::Clear()
{
    items_.clear();
    Update();
}

void TDclSpecialButtons::Update()
{
    Fire(OnChange, nullptr);
    // A layout message is posted only to an owner that has a window and implements the owner
    // interface.
    if (ownerLayout_ && dynamic_cast<IDclSpecialButtonsOwner*>(owner_) && owner_->Widget())
        PostMessage(owner_, WM_SIZE, 0, MakeLParam(owner_->ClientWidth(), owner_->ClientHeight()));
}

void TDclSpecialButtons::Clicked(TDclSpecialButton* Button)
{
    Fire(Button->OnClick, Button, Button->Index());
    if (auto* owner = dynamic_cast<IDclSpecialButtonsOwner*>(owner_))
        Dispatch([&] { owner->CustomButtonClick(Button, Button->Index()); });
}
