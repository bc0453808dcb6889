#include "toolkit/stdctrls.h"

#include <QStringListModel>

#include "toolkit/dispatch.h"
#include "toolkit/tform.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QCheckBox>
#include <QCompleter>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QProxyStyle>
#include <QPushButton>
#include <QStyleFactory>
#include <QStyleOptionComboBox>
#include <QStylePainter>

namespace {

Qt::Alignment QtAlignment(TAlignment a)
{
    switch (a) {
    case taRightJustify: return Qt::AlignRight | Qt::AlignVCenter;
    case taCenter: return Qt::AlignCenter;
    default: return Qt::AlignLeft | Qt::AlignVCenter;
    }
}

} // namespace

// ---------------------------------------------------------------- TLabel

namespace {

class LabelWidget : public QLabel {
public:
    std::function<void()> onPolish;

protected:
    bool event(QEvent* event) override
    {
        const bool result = QLabel::event(event);
        if (event->type() == QEvent::Polish && onPolish)
            onPolish();
        return result;
    }
};

} // namespace

TLabel::TLabel(TComponent* owner) : TControl(owner, new LabelWidget())
{
    auto* label = static_cast<LabelWidget*>(Widget());
    label_ = label;
    label->onPolish = [this] { FitPendingText(); };
    label_->setTextFormat(Qt::PlainText);
    label_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    ApplyFont();
}

void TLabel::SetCaption(const QString& caption)
{
    TControl::SetCaption(caption);
    // "&" marks an access key in the classic label; the text itself shows no ampersand.
    QString shown = caption;
    shown.replace(QLatin1String("&&"), QString(QChar(0xE000)));
    shown.remove(QLatin1Char('&'));
    shown.replace(QChar(0xE000), QLatin1Char('&'));
    label_->setText(shown);
    FitText();
}

// Measuring loads the font and lays out the text: a label still being built waits for its
// first showing, or for its size to be asked for.
void TLabel::FitText()
{
    if (!autoSize_ || !label_)
        return;
    fitPending_ = true;
    if (label_->testAttribute(Qt::WA_WState_Polished))
        FitPendingText();
}

void TLabel::FitPendingText() const
{
    if (!fitPending_)
        return;
    auto* self = const_cast<TLabel*>(this);
    self->fitPending_ = false;
    if (autoSize_)
        label_->adjustSize();
}

int TLabel::Width() const
{
    FitPendingText();
    return TControl::Width();
}

int TLabel::Height() const
{
    FitPendingText();
    return TControl::Height();
}

void TLabel::SetBounds(int left, int top, int width, int height)
{
    FitPendingText();
    TControl::SetBounds(left, top, width, height);
}

void TLabel::SetAlignment(TAlignment alignment)
{
    label_->setAlignment(QtAlignment(alignment));
}

void TLabel::SetWordWrap(bool wrap)
{
    FitPendingText();   // the text was fitted unwrapped before: wrapping applies from here on
    label_->setWordWrap(wrap);
}

void TLabel::SetTransparent(bool transparent)
{
    label_->setAutoFillBackground(!transparent);
}

void TLabel::SetAutoSize(bool autoSize)
{
    if (!autoSize)
        FitPendingText();   // the size fitted so far stays
    autoSize_ = autoSize;
    if (autoSize_)
        FitText();
}

void TLabel::SetColor(TColor color)
{
    TControl::SetColor(color);
}

void TLabel::ApplyFont()
{
    TControl::ApplyFont();
    FitText();
}

// ---------------------------------------------------------------- TEdit

TEdit::TEdit(TComponent* owner) : TWinControl(owner, new QLineEdit())
{
    edit_ = static_cast<QLineEdit*>(Widget());
    edit_->resize(121, 21);
    SetColor(clWindow);
    ApplyFont();
    QObject::connect(edit_, &QLineEdit::textChanged, edit_, [this] { Fire(OnChange, this); });
}

QString TEdit::Caption() const
{
    return edit_->text();
}

void TEdit::SetCaption(const QString& text)
{
    edit_->setText(text);
}

bool TEdit::ReadOnly() const
{
    return edit_->isReadOnly();
}

void TEdit::SetReadOnly(bool readOnly)
{
    edit_->setReadOnly(readOnly);
}

int TEdit::MaxLength() const
{
    return edit_->maxLength() == 32767 ? 0 : edit_->maxLength();
}

void TEdit::SetMaxLength(int length)
{
    edit_->setMaxLength(length > 0 ? length : 32767);
}

void TEdit::SelectAll()
{
    edit_->selectAll();
}

int TEdit::SelStart() const
{
    return edit_->cursorPosition();
}

void TEdit::SetSelStart(int position)
{
    edit_->setCursorPosition(position);
}

// ---------------------------------------------------------------- TLabeledEdit

TLabeledEdit::TLabeledEdit(TComponent* owner) : TEdit(owner)
{
    label_ = new TLabel(this);
}

TLabeledEdit::~TLabeledEdit() = default;

void TLabeledEdit::SetParent(TWinControl* parent)
{
    TEdit::SetParent(parent);
    label_->SetParent(parent);
    SetBounds(Left(), Top(), Width(), Height());
}

void TLabeledEdit::SetBounds(int left, int top, int width, int height)
{
    TEdit::SetBounds(left, top, width, height);
    if (label_)
        label_->SetBounds(left, top - label_->Height() - 3, label_->Width(), label_->Height());
}

void TLabeledEdit::SetVisible(bool visible)
{
    TEdit::SetVisible(visible);
    label_->SetVisible(visible);
}

// ---------------------------------------------------------------- TComboBox

namespace {

// The application's style, except that a drop-down list always opens below its field and
// as many rows high as the control's drop-down count. Some styles open a list that cannot be
// typed into as a menu over the field, as high as the screen allows, whatever the count.
class ListBelowFieldStyle : public QProxyStyle {
public:
    using QProxyStyle::QProxyStyle;
    int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget, QStyleHintReturn* data) const override
    {
        if (hint == SH_ComboBox_Popup)
            return 0;
        return QProxyStyle::styleHint(hint, option, widget, data);
    }
};

// The combo boxes share one such style over the application's current one. A new application
// style gives a new proxy, and the combo boxes made before it take it at once: a widget with a
// style of its own hears nothing of the application's.
class ComboStyleKeeper : public QObject {
public:
    QStyle* Current()
    {
        if (!proxy_ || source_ != QApplication::style())
            Renew();
        return proxy_;
    }
    bool eventFilter(QObject*, QEvent* event) override
    {
        // Qt tells every widget that follows the application's style; one is enough to know.
        if (event->type() == QEvent::StyleChange && proxy_ && source_ != QApplication::style())
            Renew();
        return false;
    }

private:
    void Renew()
    {
        QStyle* old = proxy_;
        source_ = QApplication::style();
        proxy_ = new ListBelowFieldStyle(QStyleFactory::create(source_->name()));
        proxy_->setParent(this);
        if (!old)
            return;
        const QWidgetList widgets = QApplication::allWidgets();
        for (QWidget* w : widgets)
            if (w->style() == old)
                w->setStyle(proxy_);
        old->deleteLater();
    }
    QPointer<QStyle> proxy_;
    QPointer<QStyle> source_;   // the application's style the proxy stands over
};

QStyle* ComboStyle()
{
    static QPointer<ComboStyleKeeper> keeper;
    if (!keeper) {
        keeper = new ComboStyleKeeper;
        keeper->setParent(QCoreApplication::instance());
        QCoreApplication::instance()->installEventFilter(keeper);
    }
    return keeper->Current();
}

// A combo box that tells its control when the list opens and closes, and lets it paint the
// field of an owner-drawn drop-down list.
class ComboWidget : public QComboBox {
public:
    ComboWidget() { setStyle(ComboStyle()); }
    std::function<void()> onShowPopup, onHidePopup;
    std::function<void(QPainter*, const QRect&)> paintField;
    void showPopup() override
    {
        if (onShowPopup)
            onShowPopup();
        QComboBox::showPopup();
    }
    void paintEvent(QPaintEvent* event) override
    {
        if (!paintField || isEditable()) {
            QComboBox::paintEvent(event);
            return;
        }
        QStylePainter painter(this);
        QStyleOptionComboBox option;
        initStyleOption(&option);
        option.currentText.clear();
        option.currentIcon = QIcon();
        painter.drawComplexControl(QStyle::CC_ComboBox, option);
        paintField(&painter, style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, this));
    }
    void hidePopup() override
    {
        QComboBox::hidePopup();
        if (onHidePopup)
            onHidePopup();
    }
    QSize sizeHint() const override
    {
        hintTaken_ = true;
        return QComboBox::sizeHint();
    }
    QSize minimumSizeHint() const override
    {
        hintTaken_ = true;
        return QComboBox::minimumSizeHint();
    }
    // Makes the field editable without making the drop-down list, as setEditable does. The field
    // completes nothing: Qt gives a field without a completer one over all the items, so a bare
    // one stands in while the field is set.
    void MakeEditable()
    {
        // The field takes the combo box's colours from it, now and at every later change.
        auto* edit = new QLineEdit(this);
        QCompleter none;
        edit->setCompleter(&none);
        setLineEdit(edit);
        edit->setCompleter(nullptr);
    }

protected:
    // Qt answers a font change by making the drop-down list to pass the font on. Until the list
    // is first wanted, a font change has nothing to update but the widget itself (no size hint
    // taken, no field to place), and the list takes the combo box's font when it is made.
    void changeEvent(QEvent* event) override
    {
        if (event->type() == QEvent::FontChange && !hintTaken_ && !lineEdit() && !HasList()) {
            QWidget::changeEvent(event);
            return;
        }
        QComboBox::changeEvent(event);
    }

private:
    bool HasList() const
    {
        for (QObject* child : children())
            if (child->isWidgetType() && static_cast<QWidget*>(child)->isWindow())
                return true;
        return false;
    }
    mutable bool hintTaken_ = false;
};

} // namespace

TComboBox::TComboBox(TComponent* owner) : TWinControl(owner, new ComboWidget())
{
    auto* combo = static_cast<ComboWidget*>(Widget());
    combo_ = combo;
    // A plain list model takes a long item list in one step, where the default model makes an
    // object per item.
    combo_->setModel(new QStringListModel(combo_));
    // Font and colours first, so the edit field is made with them rather than told of each.
    SetColor(clWindow);
    ApplyFont();
    combo->MakeEditable();
    combo_->setInsertPolicy(QComboBox::NoInsert);
    combo_->setMaxVisibleItems(8);
    combo_->resize(145, 21);
    WatchChild(combo_->lineEdit());
    combo->onShowPopup = [this] { Fire(OnDropDown, this); };
    combo->onHidePopup = [this] { Fire(OnCloseUp, this); };
    QObject::connect(combo_, &QComboBox::currentTextChanged, combo_, [this] { Fire(OnChange, this); });
    QObject::connect(combo_, &QComboBox::activated, combo_, [this](int) {
        Fire(OnSelect, this);
        Fire(OnClick, this);
    });
    SetColor(clWindow);
}

QString TComboBox::Caption() const
{
    return combo_->currentText();
}

void TComboBox::SetCaption(const QString& text)
{
    if (combo_->isEditable()) {
        combo_->setEditText(text);
    } else {
        combo_->setCurrentIndex(combo_->findText(text, Qt::MatchExactly));
    }
}

QStringList TComboBox::Items() const
{
    QStringList items;
    items.reserve(combo_->count());
    for (int i = 0; i < combo_->count(); ++i)
        items << combo_->itemText(i);
    return items;
}

void TComboBox::SetItems(const QStringList& items)
{
    const QString text = Caption();
    const QSignalBlocker block(combo_);
    static_cast<QStringListModel*>(combo_->model())->setStringList(items);
    combo_->setCurrentIndex(-1);
    if (combo_->isEditable())
        combo_->setEditText(text);
}

int TComboBox::ItemIndex() const
{
    if (combo_->isEditable())
        return combo_->findText(combo_->currentText(), Qt::MatchExactly);
    return combo_->currentIndex();
}

void TComboBox::SetItemIndex(int index)
{
    combo_->setCurrentIndex(index);
    if (index < 0 && combo_->isEditable())
        combo_->setEditText(QString());
}

void TComboBox::SetStyle(TComboBoxStyle style)
{
    style_ = style;
    if (style != csDropDownList && !combo_->isEditable())
        static_cast<ComboWidget*>(combo_)->MakeEditable();
    else if (style == csDropDownList)
        combo_->setEditable(false);
    if (combo_->lineEdit())
        WatchChild(combo_->lineEdit());
}

void TComboBox::SetSorted(bool sorted)
{
    sorted_ = sorted;
}

int TComboBox::DropDownCount() const
{
    return combo_->maxVisibleItems();
}

void TComboBox::SetDropDownCount(int count)
{
    combo_->setMaxVisibleItems(count);
}

bool TComboBox::DroppedDown() const
{
    return combo_->view() && combo_->view()->isVisible();
}

void TComboBox::SetDroppedDown(bool down)
{
    down ? combo_->showPopup() : combo_->hidePopup();
}

int TComboBox::MaxLength() const
{
    return combo_->lineEdit() ? combo_->lineEdit()->maxLength() : 0;
}

void TComboBox::SetMaxLength(int length)
{
    if (combo_->lineEdit())
        combo_->lineEdit()->setMaxLength(length > 0 ? length : 32767);
}

void TComboBox::SetOwnerDraw(bool ownerDraw)
{
    if (ownerDraw == ownerDraw_)
        return;
    ownerDraw_ = ownerDraw;
    auto* combo = static_cast<ComboWidget*>(combo_);
    QAbstractItemDelegate* old = combo_->itemDelegate();
    if (ownerDraw)
        combo_->setItemDelegate(new OwnerDrawDelegate(
            combo_,
            [this](QPainter* painter, int row, const TRect& rect, TOwnerDrawState state) {
                PaintOwnerDrawn(painter, row, rect, state);
            },
            [this](int) { return itemHeight_; }));
    else
        combo_->setItemDelegate(new QStyledItemDelegate(combo_));
    if (old && old->parent() == combo_)
        old->deleteLater();
    if (ownerDraw)
        combo->paintField = [this](QPainter* painter, const QRect& r) {
            const TRect rect = Rect(r.left(), r.top(), r.right() + 1, r.bottom() + 1);
            PaintOwnerDrawn(painter, combo_->currentIndex(), rect,
                            odComboBoxEdit | (combo_->hasFocus() ? odSelected | odFocused : 0));
        };
    else
        combo->paintField = nullptr;
    combo_->view()->doItemsLayout();
    combo_->update();
}

void TComboBox::SetItemHeight(int height)
{
    itemHeight_ = height;
    combo_->view()->doItemsLayout();
    combo_->update();
}

void TComboBox::SetDroppedWidth(int width)
{
    droppedWidth_ = width;
    combo_->view()->setMinimumWidth(std::max(0, width));
}

void TComboBox::PaintOwnerDrawn(QPainter* painter, int index, const TRect& rect, TOwnerDrawState state)
{
    canvas_.Attach(painter);
    canvas_.Font()->Assign(*Font());
    canvas_.Brush()->SetColor(state & odSelected ? clHighlight : Color());
    if (state & odSelected)
        canvas_.Font()->SetColor(clHighlightText);
    Dispatch([&] { DrawItem(index, rect, state); });
    canvas_.Detach();
}

void TComboBox::DrawItem(int index, TRect rect, TOwnerDrawState state)
{
    if (OnDrawItem) {
        OnDrawItem(this, index, rect, state);
        return;
    }
    canvas_.FillRect(rect);
    if (index >= 0 && index < combo_->count())
        canvas_.TextOut(rect.Left + 2, rect.Top, combo_->itemText(index));
}

void TComboBox::SelectAll()
{
    if (combo_->lineEdit())
        combo_->lineEdit()->selectAll();
}

// ---------------------------------------------------------------- TMemo

TMemo::TMemo(TComponent* owner) : TWinControl(owner, new QPlainTextEdit())
{
    memo_ = static_cast<QPlainTextEdit*>(Widget());
    WatchChild(memo_->viewport());
    QObject::connect(memo_, &QPlainTextEdit::textChanged, memo_, [this] { Fire(OnChange, this); });
    SetColor(clWindow);
    ApplyFont();
}

QStringList TextLines(const QString& text)
{
    if (text.isEmpty())
        return {};
    return text.split(QLatin1Char('\n'));
}

QStringList TMemo::Lines() const
{
    return TextLines(memo_->toPlainText());
}

void TMemo::SetLines(const QStringList& lines)
{
    memo_->setPlainText(lines.join(QLatin1Char('\n')));
}

QString TMemo::Caption() const
{
    return memo_->toPlainText();
}

void TMemo::SetCaption(const QString& text)
{
    memo_->setPlainText(text);
}

void TMemo::SetReadOnly(bool readOnly)
{
    memo_->setReadOnly(readOnly);
}

void TMemo::SetWordWrap(bool wrap)
{
    memo_->setLineWrapMode(wrap ? QPlainTextEdit::WidgetWidth : QPlainTextEdit::NoWrap);
}

void TMemo::SetColor(TColor color)
{
    TWinControl::SetColor(color);
}

// ---------------------------------------------------------------- TButton

TButton::TButton(TComponent* owner) : TWinControl(owner, new QPushButton())
{
    button_ = static_cast<QPushButton*>(Widget());
    button_->resize(75, 25);
    // Enter presses the focused button, as on the original platform; Qt's buttons answer it by
    // themselves only in dialogs.
    button_->setAutoDefault(true);
    QObject::connect(button_, &QPushButton::clicked, button_, [this] { Click(); });
    ApplyFont();
}

void TButton::SetCaption(const QString& caption)
{
    TWinControl::SetCaption(caption);
    button_->setText(caption);
}

void TButton::SetDefault(bool isDefault)
{
    button_->setDefault(isDefault);
}

void TButton::Click()
{
    if (modalResult_ != mrNone)
        if (TForm* form = ParentForm())
            form->SetModalResult(modalResult_);
    TWinControl::Click();
}

// ---------------------------------------------------------------- TCheckBox

TCheckBox::TCheckBox(TComponent* owner) : TWinControl(owner, new QCheckBox())
{
    box_ = static_cast<QCheckBox*>(Widget());
    QObject::connect(box_, &QCheckBox::clicked, box_, [this] { Click(); });
    ApplyFont();
}

void TCheckBox::SetCaption(const QString& caption)
{
    TWinControl::SetCaption(caption);
    box_->setText(caption);
}

bool TCheckBox::Checked() const
{
    return box_->isChecked();
}

void TCheckBox::SetChecked(bool checked)
{
    if (box_->isChecked() == checked)
        return;
    box_->setChecked(checked);
    Click();
}
