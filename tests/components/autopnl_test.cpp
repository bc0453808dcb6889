#include "components/autopnl.h"

#include "toolkit/stdctrls.h"
#include "toolkit/sysutils.h"
#include "toolkit/tform.h"

#include <QFontMetrics>
#include <gtest/gtest.h>

namespace {

struct PanelWithChild {
    std::unique_ptr<TForm> form;
    TAutoPanel* panel;
    TEdit* child;
};

// A form still loading, with the panel and one child as a constructor builds them.
PanelWithChild Build(int width, bool scaleWidth)
{
    PanelWithChild p;
    p.form = std::make_unique<TForm>(nullptr);
    p.panel = new TAutoPanel(p.form.get());
    p.panel->SetParent(p.form.get());
    p.panel->SetBounds(0, 0, width, 40);
    p.panel->SetAutoChildPosLeft(true);
    p.panel->SetAutoChildPosTop(true);
    p.panel->SetAutoChildWidth(scaleWidth);
    p.panel->SetAutoChildHeight(true);
    p.child = new TEdit(p.form.get());
    p.child->SetParent(p.panel);
    p.child->SetBounds(100, 10, 200, 21);
    return p;
}

QRect Bounds(TControl* c) { return QRect(c->Left(), c->Top(), c->Width(), c->Height()); }

} // namespace

TEST(TAutoPanel, ScalesChildrenFromTheRecordedLayout)
{
    struct Case { bool scaleWidth; int newWidth; QRect expected; };
    const Case cases[] = {
        {true, 1606, QRect(200, 10, 400, 21)},
        {false, 1606, QRect(300, 10, 200, 21)},
        {true, 803, QRect(100, 10, 200, 21)},
        {true, 402, QRect(50, 10, 100, 21)},
    };
    for (const Case& c : cases) {
        PanelWithChild p = Build(803, c.scaleWidth);
        p.form->LoadTree();
        EXPECT_EQ(p.panel->RecordedWidth(), 803);
        p.panel->SetWidth(c.newWidth);
        EXPECT_EQ(Bounds(p.child), c.expected) << c.scaleWidth << " " << c.newWidth;
        // Back to the recorded size gives exactly the recorded layout.
        p.panel->SetWidth(803);
        EXPECT_EQ(Bounds(p.child), QRect(100, 10, 200, 21));
    }
}

TEST(TAutoPanel, NothingMovesWhileLoadingOrWithoutARecordedSize)
{
    PanelWithChild p = Build(803, true);
    p.panel->SetWidth(1606);   // still loading: no rescale
    EXPECT_EQ(Bounds(p.child), QRect(100, 10, 200, 21));

    PanelWithChild empty = Build(0, true);
    empty.form->LoadTree();
    EXPECT_EQ(empty.panel->RecordedWidth(), 0);
    empty.panel->SetBounds(0, 0, 500, 80);   // width recorded at 0: only the height scales
    EXPECT_EQ(Bounds(empty.child), QRect(100, 20, 200, 42));
}

TEST(TAutoPanel, ChildrenAddedLaterAreLeftAlone)
{
    PanelWithChild p = Build(803, true);
    p.form->LoadTree();
    auto* later = new TEdit(p.form.get());
    later->SetParent(p.panel);
    later->SetBounds(10, 5, 50, 21);
    p.panel->SetWidth(1606);
    EXPECT_EQ(Bounds(later), QRect(10, 5, 50, 21));
    EXPECT_EQ(Bounds(p.child), QRect(200, 10, 400, 21));

    delete p.child;   // a recorded child that is gone is skipped
    p.panel->SetWidth(803);
    EXPECT_EQ(Bounds(later), QRect(10, 5, 50, 21));
}

TEST(TAutoPanel, SwitchesOffNeverRescale)
{
    PanelWithChild p = Build(803, true);
    p.panel->SetAutoChildren(false);
    p.form->LoadTree();
    p.panel->SetWidth(1606);
    EXPECT_EQ(Bounds(p.child), QRect(100, 10, 200, 21));
}

// A caption sized to its text keeps fitting it when its font grows after the panel recorded it:
// the panel moves it with the layout and leaves its size to the text. A label of fixed size is
// scaled like any other child.
TEST(TAutoPanel, ALabelSizedToItsTextKeepsFittingItAfterAFontChange)
{
    for (const bool autoSize : {true, false}) {
        PanelWithChild p = Build(803, true);
        auto* label = new TLabel(p.form.get());
        label->SetParent(p.panel);
        label->SetAutoSize(autoSize);
        label->SetBounds(100, 2, 60, 14);
        label->SetCaption(QStringLiteral("QTH локатор"));
        p.form->LoadTree();
        label->Font()->SetSize(10);
        const int fitted = label->Width();
        for (const int width : {803, 1024, 1606, 700}) {
            p.panel->SetWidth(width);
            const QFontMetrics metrics(label->Widget()->font());
            EXPECT_EQ(label->Left(), MulDiv(100, width, 803)) << autoSize << " " << width;
            if (autoSize) {
                EXPECT_EQ(label->Width(), fitted) << width;
                EXPECT_LE(metrics.horizontalAdvance(QStringLiteral("QTH локатор")), label->Width()) << width;
            } else {
                EXPECT_EQ(label->Width(), MulDiv(60, width, 803)) << width;
            }
        }
    }
}

// Captions above a row of fields, recorded with room between them: on a narrower panel their
// places draw closer while their widths stay those of their texts. They keep a space's width
// apart and stay on the panel; where there is room they stand where the scale puts them.
TEST(TAutoPanel, LabelsSizedToTheirTextsKeepASpaceBetweenThemWhenTheLayoutShrinks)
{
    PanelWithChild p = Build(1024, true);
    p.child->SetBounds(8, 60, 60, 21);
    const struct {
        int left;
        const char* caption;
    } row[] = {{292, "RST мне"}, {360, "RST ему"}, {428, "Имя оператора"}, {556, "QTH оператора"}};
    std::vector<TLabel*> labels;
    for (const auto& r : row) {
        auto* label = new TLabel(p.form.get());
        label->SetParent(p.panel);
        label->SetBounds(r.left, 36, 10, 14);
        label->SetCaption(QString::fromUtf8(r.caption));
        labels.push_back(label);
    }
    p.form->LoadTree();
    for (TLabel* label : labels)
        label->Font()->SetSize(10);
    const int space = QFontMetrics(labels.front()->Widget()->font()).horizontalAdvance(QLatin1Char(' '));
    // 1024 and 1280: the scaled places; 800: texts wider than the scaled steps between them;
    // 360: pushed right they would pass the panel's edge.
    for (const int width : {1024, 1280, 800, 360}) {
        p.panel->SetWidth(width);
        for (size_t i = 0; i < labels.size(); ++i) {
            const std::string at = std::to_string(width) + " " + row[i].caption;
            if (width >= 1024) {
                EXPECT_EQ(labels[i]->Left(), MulDiv(row[i].left, width, 1024)) << at;
            }
            EXPECT_GE(labels[i]->Left(), 0) << at;
            EXPECT_LE(labels[i]->Left() + labels[i]->Width(), width) << at;
            EXPECT_EQ(labels[i]->Top(), 36) << at;
            if (i > 0) {
                EXPECT_GE(labels[i]->Left() - (labels[i - 1]->Left() + labels[i - 1]->Width()), space) << at;
            }
        }
    }
    // The first of the row has room before it: it stays where the scale puts it.
    p.panel->SetWidth(800);
    EXPECT_EQ(labels.front()->Left(), MulDiv(292, 800, 1024));
}
