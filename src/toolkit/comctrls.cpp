/*
 * Implements the common controls: a self-drawn status bar, a tool bar that lays its buttons out in
 * a row, a progress meter drawn in the classic style, and a rich edit whose pasted formatting
 * passes through the RTF codec. Each control wraps a Qt widget made in or just after its
 * constructor. State such as panels or button sizes is kept on the toolkit side. The tool bar
 * gathers layout work: buttons request an arrangement, one posted event carries it out, and
 * showing the bar carries out a pending one early.
 */
#include "toolkit/comctrls.h"

#include "toolkit/classicstyle.h"

#include "toolkit/dispatch.h"
#include "toolkit/rtfcodec.h"
#include "toolkit/stdctrls.h"

#include <QCoreApplication>
#include <QEvent>
#include <QMimeData>
#include <QPainter>
#include <QProgressBar>
#include <QStyle>
#include <QStyleOptionFrame>
#include <QTextDocument>
#include <QTextDocumentFragment>
#include <QTextEdit>
#include <QToolButton>

// ---------------------------------------------------------------- TStatusBar

class StatusBarWidget : public QWidget {
public:
    // Keeps the owning bar so that its panels can be read at paint time; once Detach clears it,
    // painting draws nothing.
    explicit StatusBarWidget(TStatusBar* bar) : bar_(bar) {}
    void Detach() { bar_ = nullptr; }

protected:
    void paintEvent(QPaintEvent*) override
    {
        if (!bar_)
            return;
        QPainter p(this);
        p.setFont(font());
        int x = 0;
        const int count = bar_->PanelCount();
        for (int i = 0; i < count; ++i) {
            const TStatusPanel& panel = bar_->Panel(i);
            // The last panel stretches to the widget's right edge but never shrinks below its own
            // width; for example, panels 100 and 50 wide in a 400-pixel bar give the second one
            // 300.
            const int w = (i == count - 1) ? std::max(panel.Width, width() - x) : panel.Width;
            // Each panel is drawn two pixels narrower than its slot, which leaves a gap before the
            // next one, and is sunk by dark top and left lines and light bottom and right lines.
            const QRect r(x, 2, w - 2, height() - 3);
            p.setPen(palette().color(QPalette::Dark));
            p.drawLine(r.topLeft(), r.topRight());
            p.drawLine(r.topLeft(), r.bottomLeft());
            p.setPen(palette().color(QPalette::Light));
            p.drawLine(r.bottomLeft(), r.bottomRight());
            p.drawLine(r.topRight(), r.bottomRight());
            p.setPen(palette().color(QPalette::WindowText));
            p.drawText(r.adjusted(3, 0, -2, 0), Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine,
                       panel.Text);
            x += w;
        }
    }

private:
    TStatusBar* bar_;
};

TStatusBar::TStatusBar(TComponent* owner) : TWinControl(owner, nullptr)
{
    AttachWidget(new StatusBarWidget(this));
    Widget()->setFocusPolicy(Qt::NoFocus);
    Widget()->resize(400, 19);
    SetAlign(alBottom);
    ApplyFont();
}

void TStatusBar::AddPanel(int width, const QString& text)
{
    panels_.push_back({text, width});
    Invalidate();
}

void TStatusBar::SetPanelText(int index, const QString& text)
{
    // Out-of-range indexes and unchanged text are ignored, so repeating the same text causes no
    // repaint.
    if (index < 0 || index >= PanelCount() || panels_[size_t(index)].Text == text)
        return;
    panels_[size_t(index)].Text = text;
    Invalidate();
}

QString TStatusBar::PanelText(int index) const
{
    return index >= 0 && index < PanelCount() ? panels_[size_t(index)].Text : QString();
}

// ---------------------------------------------------------------- TToolBar

TToolButton::TToolButton(TComponent* owner) : TControl(owner, new QToolButton())
{
    button_ = static_cast<QToolButton*>(Widget());
    button_->setFocusPolicy(Qt::NoFocus);
    button_->setAutoRaise(true);
    button_->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    QObject::connect(button_, &QToolButton::clicked, button_, [this] { Click(); });
    ApplyFont();
}

void TToolButton::SetCaption(const QString& caption)
{
    TControl::SetCaption(caption);
    button_->setText(caption);
    // Only a button whose parent is a tool bar asks for a new arrangement, since the caption
    // changes its size hint.
    if (auto* bar = dynamic_cast<TToolBar*>(Parent()))
        bar->RequestArrange();
}

void TToolButton::SetImage(const QImage& image)
{
    button_->setIcon(QIcon(QPixmap::fromImage(image)));
    if (auto* bar = dynamic_cast<TToolBar*>(Parent()))
        bar->RequestArrange();
}

void TToolButton::SetSeparator(bool separator)
{
    separator_ = separator;
    // A separator is a disabled button with no text; Arrange gives it a fixed width of 8.
    button_->setEnabled(!separator);
    button_->setText(QString());
}

void TToolButton::SetParent(TWinControl* parent)
{
    TControl::SetParent(parent);
    if (auto* bar = dynamic_cast<TToolBar*>(parent))
        bar->RequestArrange();
}

void TToolButton::SetVisible(bool visible)
{
    // A hidden tool button keeps its place, so the bar does not jump while it blinks.
    if (QWidget* w = Widget()) {
        QSizePolicy policy = w->sizePolicy();
        policy.setRetainSizeWhenHidden(true);
        w->setSizePolicy(policy);
    }
    TControl::SetVisible(visible);
}

namespace {

// The bar's widget: arranges a requested layout before it shows and when the request comes round.
class ToolBarWidget : public QWidget {
public:
    explicit ToolBarWidget(TToolBar* bar) : bar_(bar) {}

protected:
    bool event(QEvent* e) override
    {
        // The posted layout request carries out the arrangement on the event loop, and Show
        // carries it out early, so the bar never appears unarranged.
        if (e->type() == QEvent::LayoutRequest || e->type() == QEvent::Show)
            bar_->ArrangeIfRequested();
        return QWidget::event(e);
    }

private:
    TToolBar* bar_;
};

} // namespace

TToolBar::TToolBar(TComponent* owner) : TWinControl(owner, new ToolBarWidget(this))
{
    Widget()->setFocusPolicy(Qt::NoFocus);
    Widget()->resize(400, 29);
    ApplyFont();
}

void TToolBar::SetButtonSize(int width, int height)
{
    buttonWidth_ = width;
    buttonHeight_ = height;
    RequestArrange();
}

void TToolBar::RequestArrange()
{
    // Only one event is posted per pending request; any later request made before Arrange runs
    // returns here.
    if (arrangeRequested_)
        return;
    arrangeRequested_ = true;
    QCoreApplication::postEvent(Widget(), new QEvent(QEvent::LayoutRequest));
}

void TToolBar::ArrangeIfRequested()
{
    if (arrangeRequested_)
        Arrange();
}

void TToolBar::Arrange()
{
    // Cleared first, so a direct call also uses up a pending request, and the posted event then
    // finds nothing left to do.
    arrangeRequested_ = false;
    int x = 0;
    // Only tool buttons are placed, and other controls on the bar stay where they are; hidden
    // buttons are not skipped, so they keep their slot.
    for (TControl* c : Controls()) {
        auto* button = dynamic_cast<TToolButton*>(c);
        if (!button)
            continue;
        // For example, with the default width 23 a button whose size hint is 40 wide takes 40, and
        // a separator takes 8; every button gets the bar's button height.
        const int w = button->IsSeparator() ? 8 : std::max(buttonWidth_, button->Widget()->sizeHint().width());
        button->Widget()->setGeometry(x, 0, w, buttonHeight_);
        x += w;
    }
}

// ---------------------------------------------------------------- TControlBar, TProgressBar, TRichEdit

TControlBar::TControlBar(TComponent* owner) : TPanel(owner)
{
    SetBevelOuter(bvNone);
}

TProgressBar::TProgressBar(TComponent* owner) : TWinControl(owner, new QProgressBar())
{
    bar_ = static_cast<QProgressBar*>(Widget());
    bar_->setFocusPolicy(Qt::NoFocus);
    bar_->setRange(0, 100);
    bar_->setValue(0);
    bar_->setTextVisible(false);
    // The classic blocks, which are also drawn quickly enough to step the meter a hundred times.
    if (QStyle* classic = ClassicStyle())
        bar_->setStyle(classic);
}

int TProgressBar::Min() const { return bar_->minimum(); }
int TProgressBar::Max() const { return bar_->maximum(); }
int TProgressBar::Position() const { return bar_->value(); }
void TProgressBar::SetMin(int value) { bar_->setMinimum(value); }
void TProgressBar::SetMax(int value) { bar_->setMaximum(value); }
// Values outside the range are clamped; for example, 150 on a range of 0 to 100 becomes 100.
void TProgressBar::SetPosition(int value) { bar_->setValue(std::clamp(value, bar_->minimum(), bar_->maximum())); }

namespace {

// Pasted formatting goes through the rich text the memo is saved as, so the memo shows only what
// its file keeps (no overline, lists or pictures that a save would drop without a word).
class RichTextEdit : public QTextEdit {
protected:
    void insertFromMimeData(const QMimeData* source) override
    {
        // Empty data, an edit set to refuse rich text, and data with no formatting all go the
        // ordinary way.
        if (!source || !acceptRichText() || !IsRich(*source)) {
            QTextEdit::insertFromMimeData(source);   // plain text takes the format at the cursor
            return;
        }
        // The edit's own reading of the data, on a page of its own.
        struct Scratch : QTextEdit {
            using QTextEdit::insertFromMimeData;
        } scratch;
        // The scratch edit parses the data as a plain QTextEdit would. The round trip through
        // writeDocument and readDocument then drops whatever the RTF cannot hold, before the
        // result goes in at the cursor.
        scratch.insertFromMimeData(source);
        QTextDocument kept;
        rtf::readDocument(rtf::writeDocument(*scratch.document()), kept);
        textCursor().insertFragment(QTextDocumentFragment(&kept));
        ensureCursorVisible();
    }

private:
    // The kinds of data the edit reads with their formatting.
    static bool IsRich(const QMimeData& source)
    {
        // Markdown counts only when it is the first format the data offers.
        return source.hasHtml() || source.hasFormat(QStringLiteral("application/x-qrichtext"))
            || source.formats().value(0) == QStringLiteral("text/markdown");
    }
};

} // namespace

TRichEdit::TRichEdit(TComponent* owner) : TWinControl(owner, new RichTextEdit())
{
    edit_ = static_cast<QTextEdit*>(Widget());
    WatchChild(edit_->viewport());
    QObject::connect(edit_, &QTextEdit::textChanged, edit_, [this] { Fire(OnChange, this); });
    SetColor(clWindow);
    ApplyFont();
}

QStringList TRichEdit::Lines() const
{
    return TextLines(edit_->toPlainText());
}

void TRichEdit::SetLines(const QStringList& lines)
{
    // Replaces the content with plain text, dropping all formatting; the lines are joined with
    // newlines.
    edit_->setPlainText(lines.join(QLatin1Char('\n')));
}

QString TRichEdit::Caption() const
{
    return edit_->toPlainText();
}

void TRichEdit::SetCaption(const QString& text)
{
    edit_->setPlainText(text);
}

void TRichEdit::SetReadOnly(bool readOnly)
{
    edit_->setReadOnly(readOnly);
}

void TRichEdit::SetWordWrap(bool wrap)
{
    edit_->setLineWrapMode(wrap ? QTextEdit::WidgetWidth : QTextEdit::NoWrap);
}

QTextDocument* TRichEdit::Document() const
{
    return edit_->document();
}

bool TRichEdit::LoadRichText(QByteArrayView bytes)
{
    QTextDocument* document = edit_->document();
    // Loading is not an edit to undo, as with setting the text.
    document->setUndoRedoEnabled(false);
    const bool loaded = rtf::readDocument(bytes, *document);
    // Turned back on whatever the reader returned, so later edits can be undone.
    document->setUndoRedoEnabled(true);
    return loaded;
}

QByteArray TRichEdit::RichText() const
{
    return rtf::writeDocument(*edit_->document());
}
