#pragma once

#include "toolkit/ownerdraw.h"
#include "toolkit/tcanvas.h"
#include "toolkit/tcontrol.h"

#include <QStringList>

class QLabel;
class QLineEdit;
class QComboBox;
class QPlainTextEdit;
class QPushButton;
class QCheckBox;

enum TAlignment { taLeftJustify, taRightJustify, taCenter };

// An auto-size label measures its text once its caption, font and place are settled: when it is
// first shown or its size is first asked for, and at once after that.
class TLabel : public TControl {
public:
    explicit TLabel(TComponent* owner);
    void SetCaption(const QString& caption) override;
    void SetAlignment(TAlignment alignment);
    void SetWordWrap(bool wrap);
    void SetTransparent(bool transparent);
    bool AutoSize() const { return autoSize_; }
    void SetAutoSize(bool autoSize);
    void SetColor(TColor color) override;
    int Width() const override;
    int Height() const override;
    void SetBounds(int left, int top, int width, int height) override;

protected:
    void ApplyFont() override;

private:
    void FitText();
    void FitPendingText() const;
    QLabel* label_;
    bool autoSize_ = true;
    bool fitPending_ = false;
};

// The line and list controls share the edit's text, selection and change event.
class TEdit : public TWinControl {
public:
    explicit TEdit(TComponent* owner);
    QString Caption() const override;
    void SetCaption(const QString& text) override;
    bool ReadOnly() const;
    void SetReadOnly(bool readOnly);
    int MaxLength() const;
    void SetMaxLength(int length);
    void SelectAll();
    int SelStart() const;
    void SetSelStart(int position);
    TNotifyEvent OnChange;

protected:
    QLineEdit* edit_;
};

// An edit with its caption label above it.
class TLabeledEdit : public TEdit {
public:
    explicit TLabeledEdit(TComponent* owner);
    ~TLabeledEdit() override;
    TLabel* EditLabel() const { return label_; }
    void SetParent(TWinControl* parent) override;
    void SetBounds(int left, int top, int width, int height) override;
    void SetVisible(bool visible) override;

private:
    TLabel* label_;
};

enum TComboBoxStyle { csDropDown, csDropDownList, csSimple };

class TComboBox : public TWinControl {
public:
    explicit TComboBox(TComponent* owner);
    QString Caption() const override;
    void SetCaption(const QString& text) override;
    QStringList Items() const;
    void SetItems(const QStringList& items);
    int ItemIndex() const;
    void SetItemIndex(int index);
    TComboBoxStyle Style() const { return style_; }
    void SetStyle(TComboBoxStyle style);
    bool Sorted() const { return sorted_; }
    void SetSorted(bool sorted);
    int DropDownCount() const;
    void SetDropDownCount(int count);
    bool DroppedDown() const;
    void SetDroppedDown(bool down);
    int MaxLength() const;
    void SetMaxLength(int length);
    void SelectAll();
    QComboBox* Combo() const { return combo_; }

    // Owner-drawn items: DrawItem (OnDrawItem when set) paints each item, in the list and in the
    // field of a drop-down list, on Canvas; every item is ItemHeight high.
    bool OwnerDraw() const { return ownerDraw_; }
    void SetOwnerDraw(bool ownerDraw);
    int ItemHeight() const { return itemHeight_; }
    void SetItemHeight(int height);
    // The width of the dropped-down list: at least the control's own width.
    int DroppedWidth() const { return std::max(droppedWidth_, Width()); }
    void SetDroppedWidth(int width);
    TCanvas* Canvas() { return &canvas_; }
    TDrawItemEvent OnDrawItem;
    virtual void DrawItem(int index, TRect rect, TOwnerDrawState state);

    TNotifyEvent OnChange;
    TNotifyEvent OnSelect;
    TNotifyEvent OnDropDown;
    TNotifyEvent OnCloseUp;

private:
    void PaintOwnerDrawn(QPainter* painter, int index, const TRect& rect, TOwnerDrawState state);
    QComboBox* combo_;
    TCanvas canvas_;
    bool ownerDraw_ = false;
    int itemHeight_ = 16;
    int droppedWidth_ = 0;
    TComboBoxStyle style_ = csDropDown;
    bool sorted_ = false;
};

// The lines of a multi-line control's text: none for an empty text, else the text split at line breaks.
QStringList TextLines(const QString& text);

// A multi-line text; Lines is the text split at line breaks.
class TMemo : public TWinControl {
public:
    explicit TMemo(TComponent* owner);
    QStringList Lines() const;
    void SetLines(const QStringList& lines);
    QString Caption() const override;
    void SetCaption(const QString& text) override;
    void SetReadOnly(bool readOnly);
    void SetWordWrap(bool wrap);
    void SetColor(TColor color) override;
    TNotifyEvent OnChange;

protected:
    QPlainTextEdit* memo_;
};

class TButton : public TWinControl {
public:
    explicit TButton(TComponent* owner);
    void SetCaption(const QString& caption) override;
    void SetDefault(bool isDefault);
    TModalResult ModalResult() const { return modalResult_; }
    void SetModalResult(TModalResult result) { modalResult_ = result; }
    void Click() override;

protected:
    bool ClickOnRelease() const override { return false; }

private:
    QPushButton* button_;
    TModalResult modalResult_ = mrNone;
};

class TCheckBox : public TWinControl {
public:
    explicit TCheckBox(TComponent* owner);
    void SetCaption(const QString& caption) override;
    bool Checked() const;
    // Setting the mark in code fires OnClick, as the operator's click would.
    void SetChecked(bool checked);

protected:
    bool ClickOnRelease() const override { return false; }

private:
    QCheckBox* box_;
};
