/*
 * Checks what the xcs controls draw and how they behave, mostly by reading pixels. The controls
 * covered are the flat edit, combo box, image list box, image, group box and scroll bar, plus a
 * system setting change reaching the date panel and the others, and class registration. Grab
 * renders a control's widget to RGB32, and At reads a pixel back as a TColor. Symbolic system
 * colours are resolved with ColorToRGB before comparing, while plain colours such as clRed compare
 * directly. DrawItemOf drives a control's owner-draw DrawItem through its canvas onto a white
 * image. Parent supplies a red panel, so any border in the parent's colour stands out.
 */
#include "toolkit/classes.h"
#include "toolkit/extctrls.h"
#include "xcs/xcscontrols.h"
#include "xcs/xcscontrols_combobox.h"
#include "xcs/xcscontrols_datepanel.h"
#include "xcs/xcscontrols_edit.h"
#include "xcs/xcscontrols_flat.h"
#include "xcs/xcscontrols_groupbox.h"
#include "xcs/xcscontrols_image.h"
#include "xcs/xcscontrols_imagelistbox.h"
#include "xcs/xcscontrols_scrollbar.h"
#include "toolkit/sysmetrics.h"

#include <QApplication>
#include <QAbstractItemView>
#include <QComboBox>
#include <QEnterEvent>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPainter>
#include <gtest/gtest.h>

#include <functional>

namespace {

// Converting to RGB32 means pixel reads behave the same whatever format the grab produced.
QImage Grab(TControl* control)
{
    return control->Widget()->grab().toImage().convertToFormat(QImage::Format_RGB32);
}

TColor At(const QImage& image, int x, int y)
{
    return FromQColor(image.pixelColor(x, y));
}

void Hover(TControl* control, bool inside)
{
    if (inside) {
        // Delivers an enter event at (5,5), which is enough for the control to count as hovered. A
        // Leave event ends it.
        QEnterEvent enter(QPointF(5, 5), QPointF(5, 5), QPointF(5, 5));
        QApplication::sendEvent(control->Widget(), &enter);
    } else {
        QEvent leave(QEvent::Leave);
        QApplication::sendEvent(control->Widget(), &leave);
    }
}

QImage Solid(TColor color, int size = 16)
{
    QImage image(size, size, QImage::Format_RGB32);
    image.fill(ToQColor(color));
    return image;
}

// Draws one item of an owner-drawn control onto a white picture, as its list would.
template <class Control>
QImage DrawItemOf(Control& control, int index, TRect rect, TOwnerDrawState state = 0)
{
    // The image is Right by Bottom pixels, so the rect is expected to start at 0,0. Every call
    // passes such a rect.
    QImage image(rect.Right, rect.Bottom, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    TCanvas* canvas = control.Canvas();
    // The canvas draws through this painter only until Detach. The painter must stay alive across
    // DrawItem.
    canvas->Attach(&painter);
    canvas->Font()->Assign(*control.Font());
    // Sets up the brush and font as the list would: highlight colours for a selected item,
    // otherwise the window colour.
    canvas->Brush()->SetColor(state & odSelected ? clHighlight : clWindow);
    if (state & odSelected)
        canvas->Font()->SetColor(clHighlightText);
    control.DrawItem(index, rect, state);
    canvas->Detach();
    return image;
}

// The first column, from the left, that holds a pixel of the colour.
int FirstColumnWith(const QImage& image, TColor color, int from = 0)
{
    // Scans whole columns from the left, so the result is the leftmost matching x. It returns -1
    // when no pixel matches.
    for (int x = from; x < image.width(); ++x)
        for (int y = 0; y < image.height(); ++y)
            if (At(image, x, y) == ColorToRGB(color))
                return x;
    return -1;
}

// The first column, from the left, that holds a dark pixel (of text).
int FirstDarkColumn(const QImage& image, int from = 0)
{
    for (int x = from; x < image.width(); ++x)
        for (int y = 0; y < image.height(); ++y)
            if (image.pixelColor(x, y).lightness() < 100)
                return x;
    return -1;
}

bool HasDarkPixel(const QImage& image, const QRect& area)
{
    // Bounds are inclusive, because QRect's right() and bottom() are the last pixels inside it.
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            if (image.pixelColor(x, y).lightness() < 100)
                return true;
    return false;
}

struct Parent {
    TPanel panel{nullptr};
    Parent() { panel.SetColor(clRed); panel.SetBounds(0, 0, 300, 100); }
};

TEST(FlatEdit, ThreePixelBorderInTheParentsColourAndSunkenWhileHovered)
{
    Parent parent;
    auto* edit = new TxcsEdit(&parent.panel);
    edit->SetParent(&parent.panel);
    edit->SetBounds(10, 10, 100, 21);
    edit->SetFlat(true);

    QImage image = Grab(edit);
    // At rest, columns 0 and 1 show the parent's red, and column 2 already has the edit's window
    // colour. The right edge at x=99 is red too.
    EXPECT_EQ(At(image, 0, 10), clRed);
    EXPECT_EQ(At(image, 1, 10), clRed);
    EXPECT_EQ(At(image, 2, 10), ColorToRGB(clWindow));
    EXPECT_EQ(At(image, 99, 10), clRed);

    Hover(edit, true);
    image = Grab(edit);
    // While hovered, the outer ring looks sunken: shadow on the top and left, highlight on the
    // bottom and right, with button face on the ring inside it.
    EXPECT_EQ(At(image, 0, 10), ColorToRGB(clBtnShadow));
    EXPECT_EQ(At(image, 50, 0), ColorToRGB(clBtnShadow));
    EXPECT_EQ(At(image, 99, 10), ColorToRGB(clBtnHighlight));
    EXPECT_EQ(At(image, 50, 20), ColorToRGB(clBtnHighlight));
    EXPECT_EQ(At(image, 1, 10), ColorToRGB(clBtnFace));
    EXPECT_EQ(At(image, 2, 10), ColorToRGB(clWindow));

    // Without FocusBorder the mouse changes nothing.
    edit->SetFocusBorder(false);
    EXPECT_EQ(At(Grab(edit), 0, 10), clRed);
    edit->SetFocusBorder(true);
    Hover(edit, false);
    EXPECT_EQ(At(Grab(edit), 0, 10), clRed);

    // A flat edit shows its parent's colour while disabled and gets its own back.
    edit->SetEnabled(false);
    EXPECT_EQ(edit->Color(), clRed);
    Hover(edit, true);
    // A disabled edit ignores the mouse, so it does not become hovered.
    EXPECT_FALSE(edit->FlatLook()->Hovered());
    edit->SetEnabled(true);
    EXPECT_EQ(edit->Color(), clWindow);

    // The 3D look draws no flat ring.
    edit->SetFlat(false);
    // In the 3D look, column 1 is no longer the parent's red.
    EXPECT_NE(At(Grab(edit), 1, 10), clRed);
}

TEST(FlatEdit, AlignsItsText)
{
    TxcsEdit edit(nullptr);
    edit.SetBounds(0, 0, 120, 21);
    edit.SetText("1");
    edit.SetAlignment(taRightJustify);
    const QImage right = Grab(&edit);
    // A right-justified "1" leaves ink only near the right end, between x 100 and 116. Left
    // justified, it appears between x 3 and 19.
    EXPECT_TRUE(HasDarkPixel(right, QRect(100, 3, 17, 15)));
    EXPECT_FALSE(HasDarkPixel(right, QRect(5, 3, 60, 15)));
    edit.SetAlignment(taLeftJustify);
    EXPECT_TRUE(HasDarkPixel(Grab(&edit), QRect(3, 3, 17, 15)));
}

TEST(XcsComboBox, ItemHeightIsTheTallerOfTextAndImage)
{
    TxcsComboBox combo(nullptr);
    // Text alone gives the font height plus 2, never less than 7.
    const int text = QFontMetrics(combo.Font()->ToQFont()).height() + 2;
    EXPECT_EQ(combo.ComputeItemHeight(), std::max(text, 7));
    TImageList big(nullptr, 32, 32), small(nullptr, 8, 8);
    combo.SetImageList(&big);
    // An image list turns on owner drawing. The item height becomes the taller of image and text:
    // 32 beats the text, and 8 loses to it.
    EXPECT_TRUE(combo.OwnerDraw());
    EXPECT_EQ(combo.ItemHeight(), 32);
    combo.SetImageList(&small);
    EXPECT_EQ(combo.ItemHeight(), text);
    combo.Font()->SetSize(20);
    EXPECT_EQ(combo.ItemHeight(), QFontMetrics(combo.Font()->ToQFont()).height() + 2);
    // A freed list leaves the combo box, which sizes its items by the text again.
    auto* freed = new TImageList(nullptr, 48, 48);
    combo.SetImageList(freed);
    EXPECT_EQ(combo.ItemHeight(), 48);
    // Deleting the list clears the combo box's reference to it, and the height goes back to the
    // text's.
    delete freed;
    EXPECT_EQ(combo.ImageList(), nullptr);
    EXPECT_EQ(combo.ItemHeight(), QFontMetrics(combo.Font()->ToQFont()).height() + 2);
}

TEST(XcsComboBox, DrawsTheItemsImageAndThenItsText)
{
    TxcsComboBox combo(nullptr);
    combo.SetItems({"I", "I", "I"});
    TImageList images(nullptr, 16, 16);
    images.Add(Solid(clLime));
    images.Add(Solid(clBlue));
    combo.SetImageList(&images);

    // Item 1 draws the second image, which is blue. It sits at x=2, with y centred as (24-16)/2 =
    // 4, and its last pixel is at (17,19).
    const QImage item = DrawItemOf(combo, 1, Rect(0, 0, 80, 24));
    EXPECT_EQ(FirstColumnWith(item, clBlue), 2);
    EXPECT_EQ(At(item, 2, 4), clBlue);   // centred: (24 - 16) / 2
    EXPECT_EQ(At(item, 2, 3), ColorToRGB(clWindow));
    EXPECT_EQ(At(item, 17, 19), clBlue);
    const int textStart = FirstDarkColumn(item, 18);
    // Text starts after 2 + 16 + 2 = 20, plus up to 4 pixels of glyph bearing.
    EXPECT_GE(textStart, 2 + 16 + 2);
    EXPECT_LT(textStart, 2 + 16 + 2 + 4);

    // An item past the images has no picture, and its text keeps its place.
    const QImage third = DrawItemOf(combo, 2, Rect(0, 0, 80, 24));
    EXPECT_EQ(FirstColumnWith(third, clBlue), -1);
    // Item 2 has no image, but its text still begins at the same x as the items that have one.
    EXPECT_EQ(FirstDarkColumn(third), textStart);

    // Without images the text starts two pixels in.
    combo.SetImageList(nullptr);
    const int plain = FirstDarkColumn(DrawItemOf(combo, 0, Rect(0, 0, 80, 24)));
    EXPECT_GE(plain, 2);
    EXPECT_LT(plain, 6);
}

// The drop button: a highlight frame at rest; with the focus look a raised or etched edge.
TEST(XcsComboBox, FlatButtonEdge)
{
    Parent parent;
    auto* combo = new TxcsComboBox(&parent.panel);
    combo->SetParent(&parent.panel);
    combo->SetStyle(csDropDownList);
    combo->SetBounds(0, 0, 120, 22);
    combo->SetFlat(true);
    const TRect b = combo->ButtonRect();
    // The button is 20 pixels wide at the right edge with a 2-pixel inset. That gives left 102,
    // top 2, right 118 and bottom 20.
    EXPECT_EQ(b, Rect(120 - 20 + 2, 2, 118, 20));
    const struct {
        bool hovered, etched;
        TColor topLeft, bottomRight;
    } rows[] = {
        {false, false, clBtnHighlight, clBtnHighlight},
        {true, false, clBtnHighlight, clBtnShadow},
        {true, true, clBtnShadow, clBtnHighlight},
    };
    for (const auto& row : rows) {
        Hover(combo, row.hovered);
        combo->SetEtched(row.etched);
        const QImage image = Grab(combo);
        EXPECT_EQ(At(image, b.Left, b.Top), ColorToRGB(row.topLeft)) << row.hovered << row.etched;
        EXPECT_EQ(At(image, b.Right - 1, b.Bottom - 1), ColorToRGB(row.bottomRight)) << row.hovered << row.etched;
        // Column 0 is the edit's outer ring: shadow while hovered, otherwise the parent's red.
        EXPECT_EQ(At(image, 0, 10), row.hovered ? ColorToRGB(clBtnShadow) : clRed);
    }
}

TEST(XcsComboBox, ListWidthIsTheDroppedDownWidth)
{
    TxcsComboBox combo(nullptr);
    combo.SetItems({"one", "two"});
    combo.SetBounds(0, 0, 100, 22);
    // Until it is set, ListWidth follows the control's width of 100.
    EXPECT_EQ(combo.ListWidth(), 100);
    combo.SetListWidth(260);
    EXPECT_EQ(combo.ListWidth(), 260);
    combo.Widget()->show();
    combo.SetDroppedDown(true);
    EXPECT_GE(combo.Combo()->view()->window()->width(), 260);
    combo.SetDroppedDown(false);
}

// Typed letters reach the combo box as the keyboard sends them: to the field, or to the list.
TEST(XcsComboBox, TypingCompletesFromTheItemsUnlessAutoCompleteIsOff)
{
    // Each row gives the style, whether auto-complete is on, the keys typed, and the expected
    // caption, item index and selected length. For example, "br" completes to Bravo with the
    // remaining "avo" selected, which is 3 characters.
    const struct { TComboBoxStyle style; bool autoComplete; const char* keys; const char* text; int index, selected; } rows[] = {
        {csDropDown, true, "br", "Bravo", 1, 3},
        {csDropDown, true, "BRAZ", "Brazil", 2, 2},
        {csDropDown, true, "xb", "xb", -1, 0},          // no item starts so: plain typing
        {csDropDown, false, "br", "br", -1, 0},
        {csDropDownList, true, "braz", "Brazil", 2, 0},  // the letters search together
        {csDropDownList, false, "braz", "Alpha", 0, 0},  // each letter alone: b, (r), a, (z)
        {csDropDownList, false, "bb", "Brazil", 2, 0},   // the same letter again: the next such item
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(testing::Message() << int(row.style) << " " << row.autoComplete << " " << row.keys);
        TxcsComboBox combo(nullptr);
        combo.SetItems({"Alpha", "Bravo", "Brazil", "Charlie"});
        combo.SetStyle(row.style);
        combo.SetAutoComplete(row.autoComplete);
        combo.SetItemIndex(-1);
        int selects = 0;
        combo.OnSelect = [&](TComponent*) { ++selects; };
        // An editable style has a line edit to type into. A drop-down list has none, so the keys
        // go to the combo box itself.
        QWidget* target = combo.Combo()->lineEdit() ? static_cast<QWidget*>(combo.Combo()->lineEdit()) : combo.Combo();
        for (const char* k = row.keys; *k; ++k) {
            // Key code 0 with only text mimics a typed character.
            QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QString(QLatin1Char(*k)));
            QApplication::sendEvent(target, &press);
        }
        EXPECT_EQ(combo.Caption(), row.text);
        EXPECT_EQ(combo.ItemIndex(), row.index);
        // OnSelect has fired exactly when an item ended up chosen.
        EXPECT_EQ(selects > 0, row.index >= 0);
        if (QLineEdit* edit = combo.Combo()->lineEdit())
            EXPECT_EQ(edit->selectedText().size(), row.selected);
    }
}

TEST(ImageListBox, MeasuresWordWrappedTextAndTheImage)
{
    TxcsImageListBox list(nullptr);
    list.SetBounds(0, 0, 120, 200);
    list.SetItems({"One", "many words that wrap over several lines of this narrow list"});
    const int line = QFontMetrics(list.Font()->ToQFont()).height();
    int h = 0;
    list.MeasureItem(0, h);
    // One line of text measures as the font height plus 4.
    EXPECT_EQ(h, line + 4);
    list.MeasureItem(1, h);
    EXPECT_GT(h, 2 * line + 4 - 1);
    // Wrapped text spans at least two lines, and always a whole number of lines plus 4.
    EXPECT_EQ((h - 4) % line, 0);

    TImageList images(nullptr, 16, 40);
    list.SetImageList(&images);
    list.SetMargin(-3);
    // A negative margin is clamped to 0.
    EXPECT_EQ(list.Margin(), 0);
    list.MeasureItem(0, h);
    // The 40-pixel image is taller than the one line of text, so it sets the height.
    EXPECT_EQ(h, 40);
    // The list lays its items out with the measured heights.
    EXPECT_EQ(list.ItemRect(0).Height(), 40);
}

TEST(ImageListBox, DrawsTheImageByLayoutThenTheText)
{
    TxcsImageListBox list(nullptr);
    list.SetBounds(0, 0, 120, 200);
    // The object value 1 becomes the image index once SetImageIndexByObject is on.
    list.AddObject("I", 1);
    TImageList images(nullptr, 16, 16);
    images.Add(Solid(clLime));
    images.Add(Solid(clBlue));
    list.SetImageList(&images);
    list.SetMargin(3);

    const struct {
        TTextLayout layout;
        int top;
    } rows[] = {{tlTop, 3}, {tlCenter, 3 + (34 - 16) / 2}, {tlBottom, 40 - 3 - 16}};
    for (const auto& row : rows) {
        list.SetImageLayout(row.layout);
        const QImage item = DrawItemOf(list, 0, Rect(0, 0, 100, 40));
        // Images begin at x 2 plus the margin of 3.
        EXPECT_EQ(FirstColumnWith(item, clLime), 2 + 3);
        EXPECT_EQ(At(item, 5, row.top), clLime) << row.layout;
        EXPECT_NE(At(item, 5, row.top - 1), clLime) << row.layout;
    }
    list.SetImageIndexByObject(true);
    list.SetSpacing(10);
    const QImage byObject = DrawItemOf(list, 0, Rect(0, 0, 100, 40));
    // By object, item 0 shows image 1 in blue. With a spacing of 10, its text cannot start before
    // 5 + 16 + 10 = 31.
    EXPECT_EQ(FirstColumnWith(byObject, clBlue), 5);
    EXPECT_GE(FirstDarkColumn(byObject, 21), 5 + 16 + 10);

    // A selected item is highlighted, unless the selection is hidden.
    EXPECT_EQ(At(DrawItemOf(list, 0, Rect(0, 0, 100, 40), odSelected), 90, 20), ColorToRGB(clHighlight));
    list.SetHideSelection(true);
    // With HideSelection on, a selected item is drawn in the window colour, even while focused.
    EXPECT_EQ(At(DrawItemOf(list, 0, Rect(0, 0, 100, 40), odSelected | odFocused), 90, 20), ColorToRGB(clWindow));
}

TEST(XcsImage, PictureFromTheListAndTheCaptionOverIt)
{
    TxcsImage image(nullptr);
    image.SetBounds(0, 0, 60, 40);
    image.SetCaption("Caption");
    const QRect middle(5, 10, 50, 20);
    EXPECT_TRUE(HasDarkPixel(Grab(&image), middle));   // the picture is empty
    image.SetCaptionWhenEmpty(false);
    // With CaptionWhenEmpty off, an empty picture no longer shows its caption.
    EXPECT_FALSE(HasDarkPixel(Grab(&image), middle));

    TImageList images(nullptr, 60, 40);
    images.Add(Solid(clYellow, 60));
    images.Add(Solid(clAqua, 60));
    image.SetImageList(&images);
    image.SetImageIndex(1);
    EXPECT_EQ(image.Picture().pixelColor(0, 0), ToQColor(clAqua));
    image.SetImageIndex(7);   // outside the list: the picture stays
    EXPECT_EQ(image.Picture().pixelColor(0, 0), ToQColor(clAqua));
    image.SetCaptionWhenEmpty(true);
    // Once a picture is set, CaptionWhenEmpty alone does not show the caption. CaptionVisible
    // does, unless the caption is empty.
    EXPECT_FALSE(HasDarkPixel(Grab(&image), middle));
    image.SetCaptionVisible(true);
    EXPECT_TRUE(HasDarkPixel(Grab(&image), middle));
    image.SetCaption("");
    EXPECT_FALSE(HasDarkPixel(Grab(&image), middle));
}

TEST(XcsGroupBox, CheckBoxInTheCaption)
{
    TxcsGroupBox group(nullptr);
    group.SetCaption("Диапазоны");
    const QFontMetrics fm(group.Font()->ToQFont());
    const TCheckBox* box = group.CheckBox();
    // The caption check box sits at (8,0). It is at least the caption's advance plus 5 + 13 + 1
    // wide, and as tall as the font or 13, whichever is larger.
    EXPECT_EQ(box->Left(), 8);
    EXPECT_EQ(box->Top(), 0);
    EXPECT_GE(box->Width(), fm.horizontalAdvance("Диапазоны") + 5 + 13 + 1);
    EXPECT_EQ(box->Height(), std::max(fm.height(), 13));
    EXPECT_EQ(box->Caption(), "Диапазоны");
    EXPECT_TRUE(group.CheckBoxVisible());
    // A new group box shows its check box, checked.
    EXPECT_TRUE(group.CheckBoxChecked());
}

// The check box is as wide as it needs to show the whole caption: its text ends where the text of
// one with room to spare ends (an "M" inks up to its advance, where a short box cuts it).
TEST(XcsGroupBox, TheWholeCaptionShows)
{
    // The last column of dark (text) pixels.
    const auto textEnd = [](const QImage& image) {
        // Scans from the right, so the result is the last column that holds ink.
        for (int x = image.width() - 1; x >= 0; --x)
            for (int y = 0; y < image.height(); ++y)
                if (image.pixelColor(x, y).lightness() < 100)
                    return x;
        return -1;
    };
    for (const char* caption : {"Диапазоны", "Все QTH", "MMM"}) {
        for (int size : {8, 10, 14}) {
            TxcsGroupBox group(nullptr);
            group.SetBounds(0, 0, 400, 100);
            group.Font()->SetSize(size);
            group.SetCaption(QString::fromUtf8(caption));
            TCheckBox* box = group.CheckBox();
            EXPECT_GE(box->Width(), box->Widget()->sizeHint().width()) << caption << " " << size;

            // A reference check box 100 pixels wider, with the same font, colour and caption. Its
            // last ink column is where the uncut caption ends.
            TCheckBox roomy(nullptr);
            roomy.Font()->Assign(*group.Font());
            roomy.SetColor(group.Color());
            roomy.SetCaption(QString::fromUtf8(caption));
            roomy.SetBounds(0, 0, box->Width() + 100, box->Height());
            const int end = textEnd(Grab(&roomy));
            // A value above 13 shows that ink past the box indicator was found.
            ASSERT_GT(end, 13) << caption << " " << size;
            EXPECT_EQ(textEnd(Grab(box)), end) << caption << " " << size;
            // The caption's last ink column must fall inside the box, short of its last column.
            EXPECT_LT(end, box->Width() - 1) << caption << " " << size;
        }
    }
}

TEST(XcsGroupBox, TheCheckBoxEnablesTheOtherChildren)
{
    // The child is enabled only when the group is enabled and the box is hidden, checked, or has
    // auto-disable off. The six rows check each of these cases.
    const struct {
        bool groupEnabled, boxVisible, checked, autoDisable, childEnabled;
    } rows[] = {
        {true, true, true, true, true},    {true, true, false, true, false},
        {true, false, false, true, true},  {false, true, true, true, false},
        {false, false, true, true, false}, {true, true, false, false, true},
    };
    for (const auto& row : rows) {
        TxcsGroupBox group(nullptr);
        auto* child = new TEdit(&group);
        child->SetParent(&group);
        int clicks = 0;
        group.OnCheckBoxClick = [&](TComponent*) { ++clicks; };
        group.SetAutoDisableControls(row.autoDisable);
        group.SetEnabled(row.groupEnabled);
        group.SetCheckBoxVisible(row.boxVisible);
        group.SetCheckBoxChecked(row.checked);
        EXPECT_EQ(child->Enabled(), row.childEnabled)
            << row.groupEnabled << row.boxVisible << row.checked << row.autoDisable;
        // Unchecking changes the default checked state and fires the click once. Checking an
        // already checked box fires nothing.
        EXPECT_EQ(clicks, row.checked ? 0 : 1);
        // The check box follows the group's enabled state, whatever it is set to.
        EXPECT_EQ(group.CheckBox()->Enabled(), row.groupEnabled);
    }
}

struct LoadingOwner : TComponent {
    LoadingOwner() { SetState(csLoading); }
};

// A change of the application's font or palette, as the desktop's settings bring one, reaches
// the controls that build on them: each rebuilds what it derived.
TEST(SystemSettingChange, ReachesTheControlsThatRebuildOnIt)
{
    // The application's font and palette are saved and put back at the end of each row, so later
    // rows and tests see them unchanged.
    const QFont font = QApplication::font();
    const QPalette palette = QApplication::palette();
    const struct {
        const char* change;
        std::function<void()> apply;
    } rows[] = {
        {"font", [&] { QFont f = font; f.setPointSize(font.pointSize() + 3); QApplication::setFont(f); }},
        {"palette", [&] { QPalette p = palette; p.setColor(QPalette::Window, Qt::darkCyan); QApplication::setPalette(p); }},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.change);
        // Qt tells the window; the window's control passes it down to its children.
        TPanel window(nullptr);
        window.SetBounds(0, 0, 400, 300);
        TxcsDatePanel panel(nullptr);
        panel.SetParent(&window);
        // Moving the day edit to 77 means a fresh layout shows up as the value 0.
        panel.DayEdit()->SetLeft(77);

        TxcsComboBox combo(nullptr);
        combo.SetParent(&window);
        const int computed = combo.ComputeItemHeight();
        // The item height is moved away from the computed one, so recomputing it can be seen.
        combo.SetItemHeight(computed + 20);

        TxcsImageListBox list(nullptr);
        list.SetParent(&window);
        // Qt's list lays its items out again on its own, so what shows is that the message came.
        int listSettingChanges = 0;
        // Counts WM_SETTINGCHANGE messages, then passes every message on through next.
        list.HookWndProc([&](TMessage& message, const TControl::TWndMethod& next) {
            listSettingChanges += message.Msg == WM_SETTINGCHANGE;
            next(message);
        });

        // Made while its form loads, it has not yet taken the system's width.
        LoadingOwner form;
        auto* scroll = new TxcsScrollBar(&form);
        scroll->SetParent(&window);
        scroll->SetBounds(0, 0, 40, 100);
        // Made under a loading owner, it keeps the given width of 40 instead of the system's
        // scroll bar width.
        EXPECT_EQ(scroll->Width(), 40);

        row.apply();
        // Qt posts the change to the windows; their controls pass it on once it has all come.
        QApplication::processEvents(QEventLoop::AllEvents, 1000);
        EXPECT_EQ(panel.DayEdit()->Left(), 0);                   // laid out again
        EXPECT_EQ(combo.ItemHeight(), computed);                 // item height computed again
        EXPECT_GE(listSettingChanges, 1);
        // After the change, the width has become the system's vertical scroll bar width.
        EXPECT_EQ(scroll->Width(), GetSystemMetrics(SM_CXVSCROLL));   // buttons sized again
        QApplication::setFont(font);
        QApplication::setPalette(palette);
    }
}

TEST(ControlsStartUp, RegistersTheClassesOnce)
{
    xcsRegisterControlClasses();
    const char* names[] = {"TxcsCustomEdit", "TxcsEdit", "TxcsCustomComboBox", "TxcsComboBox",
                           "TxcsCustomImageListBox", "TxcsImageListBox", "TxcsCustomImage", "TxcsImage",
                           "TxcsCustomGroupBox", "TxcsGroupBox", "TxcsCustomScrollBar", "TxcsScrollBar",
                           "TxcsCustomDatePanel", "TxcsDatePanel", "TPanel", "TUpDown"};
    for (const char* name : names)
        EXPECT_TRUE(GetClass(QString::fromLatin1(name))) << name;
    // GetClass returns a factory. Calling it with a null owner makes a new instance, which the
    // unique_ptr then frees.
    std::unique_ptr<TComponent> made(GetClass("TxcsDatePanel")(nullptr));
    EXPECT_TRUE(dynamic_cast<TxcsDatePanel*>(made.get()));
    // A second start-up does nothing: a class taken away stays away.
    UnRegisterClass("TxcsEdit");
    xcsRegisterControlClasses();
    EXPECT_FALSE(GetClass("TxcsEdit"));
    // Registered again so that later tests can still find the class.
    RegisterClass<TxcsEdit>("TxcsEdit");
}

} // namespace
