#include "doubles/memorywindowframes.h"
#include "support/recordingresponder.h"
#include "support/x11windows.h"

#include "platform/windowframes.h"
#include "toolkit/comctrls.h"
#include "toolkit/extctrls.h"
#include "toolkit/dispatch.h"
#include "toolkit/menus.h"
#include "toolkit/modalscope.h"
#include "toolkit/stdctrls.h"
#include "toolkit/sysutils.h"
#include "toolkit/tapplication.h"
#include "toolkit/tform.h"

#include <QAction>
#include <QApplication>
#include <QPalette>
#include <QTimer>
#include <QWindow>
#include <gtest/gtest.h>

namespace {

class FormEvents : public ::testing::Test {
protected:
    void SetUp() override
    {
        Responder().Clear();
        app = std::make_unique<TApplication>();
        app->SetTitle(QStringLiteral("Журнал"));
    }
    void TearDown() override { app.reset(); }
    std::unique_ptr<TApplication> app;
};

} // namespace

TEST_F(FormEvents, ShowRunsOnShowBeforeReturningAndOnlyWhenHidden)
{
    TForm* form = new TForm(app.get());
    int shows = 0;
    bool visibleInHandler = false;
    form->OnShow = [&](TComponent*) { ++shows; visibleInHandler = form->Visible(); };
    form->Show();
    EXPECT_EQ(shows, 1);
    EXPECT_TRUE(visibleInHandler);
    form->Show();
    EXPECT_EQ(shows, 1);
    form->Hide();
    form->Show();
    EXPECT_EQ(shows, 2);
}

TEST_F(FormEvents, ModalWindowReturnsItsResultAndReactivatesTheCaller)
{
    TForm* main = new TForm(app.get());
    main->SetName(QStringLiteral("Main"));
    TForm* dialog = new TForm(app.get());
    dialog->SetName(QStringLiteral("Dialog"));
    int mainActivations = 0;
    std::vector<QString> order;
    main->OnActivate = [&](TComponent*) { ++mainActivations; };
    dialog->OnShow = [&](TComponent*) { order.push_back(QStringLiteral("show")); };
    dialog->OnCloseQuery = [&](TComponent*, bool&) { order.push_back(QStringLiteral("closequery")); };
    dialog->OnClose = [&](TComponent*, TCloseAction&) { order.push_back(QStringLiteral("close")); };
    main->Show();
    ASSERT_EQ(mainActivations, 1);

    Responder().onModal[QStringLiteral("Dialog")] = [](TForm& f) { f.SetModalResult(mrOk); };
    EXPECT_EQ(dialog->ShowModal(), mrOk);
    EXPECT_FALSE(dialog->Visible());
    EXPECT_EQ(mainActivations, 2);
    EXPECT_EQ(order, (std::vector<QString>{QStringLiteral("show"), QStringLiteral("closequery"), QStringLiteral("close")}));

    // Unanswered, a modal window is cancelled.
    Responder().onModal.clear();
    EXPECT_EQ(dialog->ShowModal(), mrCancel);
}

TEST_F(FormEvents, HidingAModalWindowEndsItAsACancel)
{
    TForm* dialog = new TForm(app.get());
    // Without a responder the nested loop runs; a timer hides the window from inside it, and a
    // later one ends a loop that would otherwise wait for ever.
    dialogs::SetResponder(nullptr);
    QTimer::singleShot(0, dialog->Widget(), [dialog] { dialog->Hide(); });
    QTimer::singleShot(2000, dialog->Widget(), [dialog] { dialog->SetModalResult(mrAbort); });
    EXPECT_EQ(dialog->ShowModal(), mrCancel);
    EXPECT_FALSE(dialog->Visible());
    dialogs::SetResponder(&Responder());
}

TEST_F(FormEvents, ButtonWithModalResultEndsTheModalWindow)
{
    TForm* dialog = new TForm(app.get());
    dialog->SetName(QStringLiteral("Dialog"));
    auto* ok = new TButton(dialog);
    ok->SetParent(dialog);
    ok->SetModalResult(mrYes);
    Responder().onModal[QStringLiteral("Dialog")] = [ok](TForm&) { ok->Click(); };
    EXPECT_EQ(dialog->ShowModal(), mrYes);
}

TEST_F(FormEvents, EnterAndExitFireOnlyForMovesInsideOneForm)
{
    TForm* form = new TForm(app.get());
    TForm* other = new TForm(app.get());
    auto* a = new TEdit(form);
    a->SetParent(form);
    auto* b = new TEdit(form);
    b->SetParent(form);
    auto* c = new TEdit(other);
    c->SetParent(other);
    QStringList log;
    a->OnEnter = [&](TComponent*) { log << "enter a"; };
    a->OnExit = [&](TComponent*) { log << "exit a"; };
    b->OnEnter = [&](TComponent*) { log << "enter b"; };
    b->OnExit = [&](TComponent*) { log << "exit b"; };
    form->Show();
    other->Show();

    a->SetFocus();
    b->SetFocus();
    c->SetFocus();   // another window: no exit for b
    b->SetFocus();   // back to the same control: nothing
    a->SetFocus();
    EXPECT_EQ(log, (QStringList{"enter a", "exit a", "enter b", "exit b", "enter a"}));
    EXPECT_EQ(form->ActiveControl(), a);
}

TEST_F(FormEvents, AControlThatDiesLeavesNoTraceInItsFormOrItsChildren)
{
    TForm* form = new TForm(app.get());
    auto* a = new TEdit(form);
    a->SetParent(form);
    auto* b = new TEdit(form);
    b->SetParent(form);
    QStringList log;
    b->OnEnter = [&](TComponent*) { log << "enter b"; };
    form->Show();
    a->SetFocus();
    delete a;
    EXPECT_EQ(form->ActiveControl(), nullptr);
    b->SetFocus();
    EXPECT_EQ(log, QStringList{"enter b"});

    // A label placed on a panel created after it: the panel dies first, and the label then
    // belongs to no parent.
    auto* label = new TLabel(form);
    auto* panel = new TPanel(form);
    panel->SetParent(form);
    label->SetParent(panel);
    delete panel;
    EXPECT_EQ(label->Parent(), nullptr);
    delete form;
}

TEST_F(FormEvents, AFormBeingFreedFiresNoEnterWhenItsFocusedControlGoes)
{
    TForm* form = new TForm(app.get());
    auto* a = new TEdit(form);
    a->SetParent(form);
    auto* b = new TEdit(form);
    b->SetParent(form);
    int enters = 0;
    a->OnEnter = [&](TComponent*) { ++enters; };
    form->Show();
    // Other programs on the same display may hold the activation; give it to this window.
    QApplication::setActiveWindow(form->Widget()->window());
    b->SetFocus();
    ASSERT_EQ(QApplication::focusWidget(), b->Widget());
    enters = 0;
    // While the form is torn down its focused control goes away, and Qt hands the focus on.
    form->OnDestroy = [&](TComponent*) {
        b->Widget()->hide();
        ASSERT_EQ(QApplication::focusWidget(), a->Widget());
    };
    delete form;
    EXPECT_EQ(enters, 0);
}

TEST_F(FormEvents, AnExceptionInAHandlerIsShownByTheDefaultHandler)
{
    TForm* form = new TForm(app.get());
    auto* button = new TButton(form);
    button->SetParent(form);
    button->OnClick = [](TComponent*) { StrToInt(QStringLiteral("x1")); };
    button->Click();
    ASSERT_EQ(Responder().boxes.size(), 1u);
    EXPECT_EQ(Responder().boxes[0].text, QStringLiteral("'x1' is not a valid integer value."));
    EXPECT_EQ(Responder().boxes[0].caption, QStringLiteral("Журнал"));
    EXPECT_EQ(Responder().boxes[0].Icon(), MB_ICONERROR);
}

TEST_F(FormEvents, ClosingTheMainFormEndsTheProgramUnlessCloseQueryRefuses)
{
    TForm* main = nullptr;
    app->CreateForm(main);
    bool allow = false;
    main->OnCloseQuery = [&](TComponent*, bool& canClose) { canClose = allow; };
    main->Show();
    main->Close();
    EXPECT_TRUE(main->Visible());
    EXPECT_FALSE(app->Terminated());
    allow = true;
    main->Close();
    EXPECT_FALSE(main->Visible());
    EXPECT_TRUE(app->Terminated());
}

TEST_F(FormEvents, OneThemeChangeSendsTheSettingsMessageOnceDownEachWindow)
{
    // A form, whose controls sit inside its frame, and a window that is a control itself.
    TForm* form = new TForm(app.get());
    TPanel window(nullptr);
    int messages[2] = {0, 0};
    for (TWinControl* parent : {static_cast<TWinControl*>(form), static_cast<TWinControl*>(&window)}) {
        auto* field = new TEdit(parent);
        field->SetParent(parent);
        int& count = messages[parent == form ? 0 : 1];
        field->HookWndProc([&count](TMessage& m, const TControl::TWndMethod& next) {
            count += m.Msg == WM_SETTINGCHANGE;
            next(m);
        });
    }
    const QFont font = QApplication::font();
    const QPalette palette = QApplication::palette();
    QPalette dark = palette;
    dark.setColor(QPalette::Window, Qt::darkCyan);
    QFont larger = font;
    larger.setPointSize(font.pointSize() + 2);
    // Qt reports the palette and the font apart; the controls hear of them once, then.
    QApplication::setPalette(dark);
    QApplication::setFont(larger);
    QCoreApplication::processEvents(QEventLoop::AllEvents, 1000);
    EXPECT_EQ(messages[0], 1);
    EXPECT_EQ(messages[1], 1);

    messages[0] = messages[1] = 0;
    QApplication::setFont(font);
    QApplication::setPalette(palette);
    QCoreApplication::processEvents(QEventLoop::AllEvents, 1000);
    EXPECT_EQ(messages[0], 1);
    EXPECT_EQ(messages[1], 1);
    delete form;
}

TEST_F(FormEvents, CheckBoxSetInCodeFiresOnClick)
{
    TForm* form = new TForm(app.get());
    auto* box = new TCheckBox(form);
    box->SetParent(form);
    int clicks = 0;
    box->OnClick = [&](TComponent*) { ++clicks; };
    box->SetChecked(true);
    box->SetChecked(true);
    box->SetChecked(false);
    EXPECT_EQ(clicks, 2);
}

TEST_F(FormEvents, AutoCheckMenuItemFlipsItsMarkBeforeTheHandler)
{
    TForm* form = new TForm(app.get());
    auto* menu = new TMainMenu(form);
    auto* top = new TMenuItem(form);
    menu->Add(top);
    auto* option = new TMenuItem(form);
    top->Add(option);
    option->SetAutoCheck(true);
    bool seen = false;
    option->OnClick = [&](TComponent*) { seen = option->Checked(); };
    option->Click();
    EXPECT_TRUE(seen);
    option->Action()->trigger();   // as the operator's choice from the menu
    EXPECT_FALSE(option->Checked());
    EXPECT_FALSE(seen);

    auto* r1 = new TMenuItem(form);
    auto* r2 = new TMenuItem(form);
    top->Add(r1);
    top->Add(r2);
    for (TMenuItem* r : {r1, r2}) {
        r->SetRadioItem(true);
        r->SetGroupIndex(3);
    }
    r1->SetChecked(true);
    r2->SetChecked(true);
    EXPECT_FALSE(r1->Checked());
}

TEST_F(FormEvents, AlignedChildrenShareTheParentInTheClassicOrder)
{
    TForm* form = new TForm(app.get());
    form->SetClientSize(300, 200);
    auto* top = new TPanel(form);
    top->SetParent(form);
    top->SetHeight(40);
    top->SetAlign(alTop);
    auto* bar = new TStatusBar(form);
    bar->SetParent(form);
    bar->SetHeight(20);
    auto* client = new TPanel(form);
    client->SetParent(form);
    client->SetAlign(alClient);
    form->Realign();
    EXPECT_EQ(top->BoundsRect(), Rect(0, 0, 300, 40));
    EXPECT_EQ(bar->BoundsRect(), Rect(0, 180, 300, 200));
    EXPECT_EQ(client->BoundsRect(), Rect(0, 40, 300, 180));
}

// A control shows with its parent unless hidden on purpose, whoever owns it and whether its parent
// is on the screen yet or not; moved to another parent, it stays shown or hidden.
TEST_F(FormEvents, AControlShowsWithItsParentUnlessHidden)
{
    TForm* form = new TForm(app.get());
    auto* panel = new TPanel(form);
    panel->SetParent(form);
    auto* early = new TButton(panel);
    early->SetParent(panel);
    auto* hidden = new TButton(panel);
    hidden->Hide();
    hidden->SetParent(panel);
    form->Show();
    auto* late = new TButton(panel);
    late->SetParent(panel);
    auto* formOwned = new TLabel(form);
    formOwned->SetParent(panel);

    const auto expectShown = [&](const char* step) {
        SCOPED_TRACE(step);
        for (TControl* c : std::initializer_list<TControl*>{early, late, formOwned}) {
            EXPECT_TRUE(c->Visible());
            EXPECT_TRUE(c->Widget()->isVisible());
        }
        EXPECT_FALSE(hidden->Visible());
        EXPECT_FALSE(hidden->Widget()->isVisible());
    };
    expectShown("on the panel");
    auto* other = new TPanel(form);
    other->SetParent(form);
    for (TControl* c : std::initializer_list<TControl*>{early, hidden, late, formOwned})
        c->SetParent(other);
    expectShown("moved to another panel");
}

TEST_F(FormEvents, OwnedComponentsDieWithTheirOwner)
{
    TForm* form = new TForm(app.get());
    auto* panel = new TPanel(form);
    panel->SetParent(form);
    auto* label = new TLabel(form);
    label->SetParent(panel);
    QPointer<QWidget> labelWidget = label->Widget();
    delete form;
    EXPECT_TRUE(labelWidget.isNull());
}

// The program's name for a window never outlives it, however the window goes: freed alone, with
// the application that owns it, or after the name has passed to another window. A name that goes
// first is forgotten by its window.
TEST_F(FormEvents, AFormsInstanceIsEmptiedWhenItsFormIsFreed)
{
    FormInstance<TForm> first, second;
    app->CreateForm(first);
    ASSERT_TRUE(first);
    EXPECT_EQ(app->MainForm(), first.Get());
    delete first.Get();
    EXPECT_FALSE(first);

    app->CreateForm(first);
    app->CreateForm(second);
    TForm* before = first;
    first = second.Get();
    delete before;
    EXPECT_EQ(first.Get(), second.Get());

    {
        FormInstance<TForm> shortLived;
        shortLived = second.Get();
    }
    app.reset();
    EXPECT_EQ(first.Get(), nullptr);
    EXPECT_EQ(second.Get(), nullptr);
}

// Left, Top, Width and Height are the frame's outer rectangle, before and after the first
// showing alike, with the frame the window manager reports.
TEST_F(FormEvents, GeometryIsTheFramesAndReadsBackAsSet)
{
    auto frames = std::make_unique<platform::MemoryWindowFrames>();
    frames->frame = {4, 4, 23, 4};
    platform::installWindowFrames(std::move(frames));
    struct Case { const char* name; TFormStyle style; bool placeInOnShow; };
    const Case cases[] = {{"placed before", fsNormal, false}, {"placed in OnShow", fsStayOnTop, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TForm* form = new TForm(app.get());
        form->SetFormStyle(c.style);
        const auto place = [form] { form->SetBounds(400, 100, 300, 700); };
        if (c.placeInOnShow)
            form->OnShow = [&](TComponent*) { place(); };
        else
            place();
        form->Show();
        EXPECT_EQ(QRect(form->Left(), form->Top(), form->Width(), form->Height()), QRect(400, 100, 300, 700));
        // The client area is what the frame leaves.
        EXPECT_EQ(form->Widget()->window()->geometry(), QRect(404, 123, 292, 673));
        form->Hide();
        EXPECT_EQ(QRect(form->Left(), form->Top(), form->Width(), form->Height()), QRect(400, 100, 300, 700));
        delete form;
    }

    // A window sized by its client area keeps that client area when its frame becomes known.
    TForm* box = new TForm(app.get());
    box->SetClientSize(330, 120);
    box->Show();
    EXPECT_EQ(box->Widget()->window()->size(), QSize(330, 120));
    EXPECT_EQ(QSize(box->Width(), box->Height()), QSize(338, 147));
    platform::installWindowFrames(nullptr);
}


namespace {

// A component that counts its Loaded calls.
class LoadCounter : public TComponent {
public:
    LoadCounter(TComponent* owner, int& loads) : TComponent(owner), loads_(loads) {}
    void Loaded() override
    {
        TComponent::Loaded();
        ++loads_;
    }

private:
    int& loads_;
};

// A window whose label is made when it first shows or is first reached.
class LateForm : public TForm {
public:
    explicit LateForm(TComponent* owner) : TForm(owner)
    {
        BuildControlsOnShow([this] {
            ++builds;
            new LoadCounter(this, loads);
            Label1 = new TLabel(this);
            Label1->SetParent(this);
            Label1->SetCaption(QStringLiteral("Позывной"));
            Label1->SetCaption(Label1->Caption() + QStringLiteral(":"));   // the build reaches its own control
        });
        OnShow = [this](TComponent*) { captionOnShow = Label1->Caption(); };
    }
    void Later(std::function<void()> step) { controlsOnShow_.Add(std::move(step)); }
    bool Built() const { return controlsOnShow_.Done(); }

    BuiltOnUse<TLabel> Label1{controlsOnShow_};
    int builds = 0;
    int loads = 0;
    QString captionOnShow;
};

} // namespace

TEST_F(FormEvents, ControlsBuiltOnShowAreMadeOnceAtFirstShowOrFirstReach)
{
    auto* shown = new LateForm(app.get());
    QStringList order;
    shown->Later([&] { order << shown->Label1->Caption(); });
    EXPECT_FALSE(shown->Built());
    EXPECT_TRUE(order.isEmpty());
    shown->Show();
    EXPECT_EQ(shown->builds, 1);
    EXPECT_EQ(shown->loads, 1);   // loaded as if made at creation
    EXPECT_EQ(shown->captionOnShow, QStringLiteral("Позывной:"));
    EXPECT_EQ(order, QStringList{QStringLiteral("Позывной:")});
    shown->Hide();
    shown->Show();
    EXPECT_EQ(shown->builds, 1);
    shown->Later([&] { order << QStringLiteral("at once"); });
    EXPECT_EQ(order.size(), 2);

    auto* reached = new LateForm(app.get());
    EXPECT_EQ(reached->Label1->Caption(), QStringLiteral("Позывной:"));
    EXPECT_EQ(reached->builds, 1);
    reached->Show();
    EXPECT_EQ(reached->builds, 1);
    EXPECT_EQ(reached->loads, 1);
}

// A stay-on-top window on the screen stands aside while a modal box is up and takes its place
// back afterwards; one shown meanwhile stands aside at once. A hidden one is left alone: changing
// its hint would make the display plugin make its native window again when it shows, and the
// window manager would take it for a new window.
TEST_F(FormEvents, StayOnTopWindowsStandAsideForAModalBoxOnlyWhileOnTheScreen)
{
    TForm *main = nullptr, *onScreen = nullptr, *hidden = nullptr, *shownMeanwhile = nullptr;
    app->CreateForm(main);
    for (TForm** f : {&onScreen, &hidden, &shownMeanwhile}) {
        app->CreateForm(*f);
        (*f)->SetFormStyle(fsStayOnTop);
    }
    auto onTop = [](TForm* f) { return bool(f->Widget()->window()->windowHandle()->flags() & Qt::WindowStaysOnTopHint); };
    auto nativeWindow = [](TForm* f) { return f->Widget()->window()->windowHandle()->winId(); };
    for (TForm* f : {onScreen, hidden, shownMeanwhile})
        f->Show();
    hidden->Hide();
    shownMeanwhile->Hide();
    const WId hiddenBefore = nativeWindow(hidden);
    {
        ModalScope box;
        EXPECT_FALSE(onTop(onScreen));
        EXPECT_TRUE(onTop(hidden));
        shownMeanwhile->Show();
        EXPECT_FALSE(onTop(shownMeanwhile));
    }
    for (TForm* f : {onScreen, hidden, shownMeanwhile})
        EXPECT_TRUE(onTop(f)) << f->Name().toStdString();
    hidden->Show();
    EXPECT_EQ(nativeWindow(hidden), hiddenBefore);
    for (TForm* f : {onScreen, hidden, shownMeanwhile})
        f->Hide();
}

// New border icons hide the window for a moment and map it again: it comes back as a showing
// brings it, standing aside while the box is up, with the window manager told of its buttons
// rather than the display plugin's "everything allowed".
TEST_F(FormEvents, AWindowMappedAgainForNewIconsStandsAsideAndKeepsItsHints)
{
    TForm* form = nullptr;
    app->CreateForm(form);
    form->SetFormStyle(fsStayOnTop);
    form->Show();
    QWindow* window = form->Widget()->window()->windowHandle();
    {
        ModalScope box;
        form->SetBorderIcons(0);
        ASSERT_TRUE(form->Widget()->window()->isVisible());
        window = form->Widget()->window()->windowHandle();
        EXPECT_FALSE(window->flags() & Qt::WindowStaysOnTopHint);
        QGuiApplication::sync();
        const auto motif = X11Cardinals(window->winId(), "_MOTIF_WM_HINTS");
        ASSERT_GE(motif.size(), 3u);
        // Moving and sizing only, framed with a title and no button.
        EXPECT_EQ(std::vector<unsigned long>(motif.begin(), motif.begin() + 3), (std::vector<unsigned long>{3, 4 | 2, 2 | 4 | 8}));
    }
    EXPECT_TRUE(form->Widget()->window()->windowHandle()->flags() & Qt::WindowStaysOnTopHint);
    form->Hide();
}
