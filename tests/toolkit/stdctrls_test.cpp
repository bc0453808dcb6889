#include "support/controlpixels.h"
#include "toolkit/buttons.h"
#include "toolkit/formbuilder.h"
#include "toolkit/stdctrls.h"
#include "toolkit/tapplication.h"
#include "toolkit/tform.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QProxyStyle>
#include <QStyleFactory>
#include <gtest/gtest.h>

namespace {

class StdControls : public ::testing::Test {
protected:
    void SetUp() override
    {
        app = std::make_unique<TApplication>();
        form = new TForm(app.get());
        form->SetBounds(0, 0, 400, 300);
    }
    void TearDown() override
    {
        delete form;
        app.reset();
    }
    TLabel* Label(const QString& caption)
    {
        auto* label = CreateControl<TLabel>(form, form, "Label");
        label->Font()->SetSize(12);
        label->SetCaption(caption);
        return label;
    }
    // The size of a plain label with the same font fitted to the text.
    static QSize Fitted(const QString& caption)
    {
        TFont font;
        font.SetSize(12);
        QLabel reference;
        reference.setFont(font.ToQFont());
        reference.setText(caption);
        reference.adjustSize();
        return reference.size();
    }
    std::unique_ptr<TApplication> app;
    TForm* form = nullptr;
};

} // namespace

TEST_F(StdControls, AnAutoSizeLabelFitsItsCaptionWhenAskedOrShown)
{
    const QString caption = QStringLiteral("Имя оператора");
    const QSize fitted = Fitted(caption);
    ASSERT_GT(fitted.width(), 20);

    // Asked for its size before its window shows.
    TLabel* asked = Label(caption);
    EXPECT_EQ(QSize(asked->Width(), asked->Height()), fitted);

    // Never asked: its window's first showing fits it.
    TLabel* shown = Label(caption);
    form->Show();
    EXPECT_EQ(shown->Widget()->size(), fitted);

    // Once shown, a new caption fits at once.
    shown->SetCaption(caption + caption);
    EXPECT_GT(shown->Widget()->width(), fitted.width());
}

TEST_F(StdControls, ALabelKeepsBoundsSetAfterItsCaptionAndTheFitBeforeAutoSizeIsTurnedOff)
{
    const QString caption = QStringLiteral("RST мне");
    const QSize fitted = Fitted(caption);

    TLabel* placed = Label(caption);
    placed->SetBounds(8, 4, 300, 40);

    TLabel* fixedAfter = Label(caption);
    fixedAfter->SetAutoSize(false);

    // Turned off before any caption: the caption does not resize it.
    auto* fixedBefore = CreateControl<TLabel>(form, form, "Fixed");
    fixedBefore->SetBounds(0, 0, 5, 5);
    fixedBefore->SetAutoSize(false);
    fixedBefore->SetCaption(caption);

    form->Show();
    EXPECT_EQ(placed->Widget()->geometry(), QRect(8, 4, 300, 40));
    EXPECT_EQ(fixedAfter->Widget()->size(), fitted);
    EXPECT_EQ(fixedBefore->Widget()->size(), QSize(5, 5));
}

TEST_F(StdControls, AComboBoxListMadeAtFirstUseHasTheFontAndItemsSetBefore)
{
    auto* combo = CreateControl<TComboBox>(form, form, "Combo");
    combo->Font()->SetSize(16);
    combo->Font()->SetColor(clRed);
    combo->SetItems({QStringLiteral("20M"), QStringLiteral("40M")});
    form->Show();

    QLineEdit* field = combo->Combo()->lineEdit();
    ASSERT_NE(field, nullptr);
    EXPECT_EQ(field->font().pointSize(), 16);
    EXPECT_EQ(field->palette().color(QPalette::Text), QColor(Qt::red));
    EXPECT_EQ(field->completer(), nullptr);   // typed text is never completed from the items

    QAbstractItemView* list = combo->Combo()->view();
    EXPECT_EQ(list->font().pointSize(), 16);
    EXPECT_EQ(list->model()->rowCount(), 2);
    EXPECT_EQ(list->model()->index(1, 0).data().toString(), QStringLiteral("40M"));

    // A font change after the list exists reaches it too.
    combo->Font()->SetSize(10);
    EXPECT_EQ(list->font().pointSize(), 10);
}

TEST_F(StdControls, AComboBoxFollowsAnApplicationStyleSetAfterItWasMade)
{
    auto* before = CreateControl<TComboBox>(form, form, "Before");
    const QString original = QApplication::style()->name();
    QString other;
    for (const QString& key : QStyleFactory::keys())
        if (key.compare(original, Qt::CaseInsensitive) != 0)
            other = key;
    ASSERT_FALSE(other.isEmpty()) << "a second style to change to";
    auto base = [](TComboBox* c) {
        auto* proxy = qobject_cast<QProxyStyle*>(c->Combo()->style());
        return proxy ? proxy->baseStyle()->name() : QString();
    };
    EXPECT_EQ(base(before).compare(original, Qt::CaseInsensitive), 0);

    QApplication::setStyle(other);
    auto* after = CreateControl<TComboBox>(form, form, "After");
    for (TComboBox* c : {before, after}) {
        EXPECT_EQ(base(c).compare(other, Qt::CaseInsensitive), 0) << base(c).toStdString();
        // Still the combo box's own rule: the list opens below the field.
        EXPECT_EQ(c->Combo()->style()->styleHint(QStyle::SH_ComboBox_Popup, nullptr, c->Combo()), 0);
    }
    QApplication::setStyle(original);
    QCoreApplication::processEvents();   // the replaced proxy goes
    EXPECT_EQ(base(before).compare(original, Qt::CaseInsensitive), 0);
}

// A control's font colour paints its text while it is enabled; disabled, it is drawn in the
// system's disabled look. Colours set after the control was made reach a combo box's edit field.
TEST_F(StdControls, FontColourPaintsEnabledTextAndLeavesTheDisabledLookToTheSystem)
{
    auto* combo = CreateControl<TComboBox>(form, form, "ComboBox1");
    combo->SetCaption(QStringLiteral("WWWW"));
    const std::pair<const char*, TControl*> controls[] = {
        {"label", CreateControl<TLabel>(form, form, "Label1")},
        {"edit", CreateControl<TEdit>(form, form, "Edit1")},
        {"button", CreateControl<TButton>(form, form, "Button1")},
        {"speed button", CreateControl<TSpeedButton>(form, form, "SpeedButton1")},
        {"combo box", combo},
    };
    int top = 0;
    for (const auto& [name, c] : controls) {
        c->SetBounds(10, top += 40, 120, 30);
        if (c != combo)
            c->SetCaption(QStringLiteral("WWWW"));
        c->Font()->SetSize(14);
        c->Font()->SetColor(clRed);
    }
    combo->SetColor(RGB(0, 0, 255));
    form->Show();
    const QRect field = combo->Combo()->lineEdit()->geometry();
    EXPECT_GT(PixelsNear(ControlImage(combo), Qt::blue, 0, field), field.width() * field.height() / 2);
    for (const auto& [name, c] : controls) {
        EXPECT_GT(PixelsNear(ControlImage(c), Qt::red, 40), 10) << name;
        c->SetEnabled(false);
        EXPECT_EQ(PixelsNear(ControlImage(c), Qt::red, 100), 0) << name;
    }
}

// A disabled speed button draws its glyph as the classic toolkit does: the lines turn to the button
// shadow, embossed with a highlight copy, so black line art no longer looks enabled.
TEST_F(StdControls, ADisabledSpeedButtonDrawsItsGlyphEmbossedInTheShadowColour)
{
    auto* button = CreateControl<TSpeedButton>(form, form, "SpeedButton1");
    button->SetBounds(10, 10, 30, 30);
    button->SetFlat(true);
    QImage glyph(16, 16, QImage::Format_ARGB32);
    glyph.fill(Qt::transparent);
    for (int y = 4; y < 12; ++y)
        for (int x = 4; x < 12; ++x)
            glyph.setPixel(x, y, qRgb(0, 0, 0));
    button->SetGlyph(glyph);
    form->Show();
    const QColor shadow = ToQColor(clBtnShadow), highlight = ToQColor(clBtnHighlight);
    const QImage enabled = ControlImage(button);
    EXPECT_EQ(PixelsNear(enabled, Qt::black, 30), 64);
    button->SetEnabled(false);
    const QImage disabled = ControlImage(button);
    EXPECT_EQ(PixelsNear(disabled, Qt::black, 30), 0);
    EXPECT_EQ(PixelsNear(disabled, shadow, 8) - PixelsNear(enabled, shadow, 8), 64);
    EXPECT_EQ(PixelsNear(disabled, highlight, 8) - PixelsNear(enabled, highlight, 8), 15);   // the lower and right edges
}
