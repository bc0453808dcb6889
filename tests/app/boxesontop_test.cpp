// Message boxes, file dialogs and modal windows opened from a stay-on-top window, as the window
// manager stacks them: above the window that opened them, and active, so the operator can read
// and answer them. The boxes are real here: each one is read back from X11 once it stands, then
// answered.
#include "app/windowmanagerfixture.h"
#include "windows/aids/tform38.h"
#include "windows/aids/tform7.h"
#include "windows/aids/tform8.h"
#include "windows/daynightmap/tform34.h"
#include "windows/logpage/tform5.h"
#include "windows/logpage/tform6.h"
#include "windows/main/tform1.h"

#include "support/privatedesktop.h"
#include "support/x11windows.h"
#include "support/waitfor.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QMessageBox>
#include <QPointer>
#include <QTimer>
#include <QWindow>

namespace {

// What the window manager made of one box, dialog or modal window.
struct Seen {
    QString title;
    QString text;   // a message box's
    bool aboveOwner = false;
    bool active = false;
};

class BoxesOnTopTest : public WindowManagerTest {
protected:
    void SetUp() override
    {
        WindowManagerTest::SetUp();
        if (IsSkipped())
            return;
        StartWithRealBoxes();
        QObject::connect(&watch_, &QTimer::timeout, [this] { Watch(); });
        watch_.start(kTick);
    }

    void TearDown() override
    {
        watch_.stop();
        WindowManagerTest::TearDown();
    }

    // Shows `owner` as the program does, modally or not, and once the window manager has activated
    // it (as the operator's click would), runs `open`; then closes the owner again.
    void From(TForm* owner, bool modal, const std::function<void()>& open)
    {
        owner_ = owner;
        // Polled, not waited for: showing the owner may run the events, this timer's included.
        QTimer poll;
        QElapsedTimer waited;
        waited.start();
        QObject::connect(&poll, &QTimer::timeout, [&] {
            const bool ready = owner->Widget()->window()->isVisible() && X11ActiveWindow() == WindowOf(owner);
            if (!ready && waited.elapsed() < kPatience)
                return;
            poll.stop();
            EXPECT_TRUE(ready) << owner->Name().toStdString() << " was not activated";
            open();
            owner->Close();
        });
        poll.start(kTick);
        if (modal) {
            owner->ShowModal();
        } else {
            owner->Show();
            waitFor([&] { return !poll.isActive(); }, 2 * kPatience);
        }
    }

    // How a box or dialog is answered once it has been read: cancelled, unless a test says otherwise.
    // A modal window of the program is closed by its close box.
    std::function<void(QDialog&)> answer = [](QDialog& d) { d.reject(); };
    std::vector<Seen> seen;

private:
    static constexpr int kTick = 50;        // ms
    static constexpr int kSettled = 6;      // ticks the box keeps its place before it counts
    static constexpr int kPatience = 5000;  // ms the window manager has to stack and activate it

    void Watch()
    {
        QWidget* box = QApplication::activeModalWidget();
        if (!box || box == owner_->Widget()->window() || !box->isVisible() || box == answered_)
            return;
        if (box != current_) {
            current_ = box;
            held_ = 0;
            since_.start();
        }
        const bool above = X11StandsAbove(WindowOf(box), WindowOf(owner_));
        const bool active = X11ActiveWindow() == WindowOf(box);
        held_ = above && active ? held_ + 1 : 0;
        if (held_ < kSettled && since_.elapsed() < kPatience)
            return;
        const auto* message = qobject_cast<QMessageBox*>(box);
        seen.push_back({box->windowTitle(), message ? message->text() : QString(), above, active});
        // Answered once this tick is over: the answer may lead on to the next box.
        answered_ = box;
        QTimer::singleShot(0, box, [this, box] {
            if (auto* dialog = qobject_cast<QDialog*>(box))
                answer(*dialog);
            else
                box->close();   // a modal window of the program's own, closed by its close box
        });
    }

    QTimer watch_;
    TForm* owner_ = nullptr;
    QPointer<QWidget> current_;
    QPointer<QWidget> answered_;
    QElapsedTimer since_;
    int held_ = 0;
};

// The save prompt (at exit, or on closing a page never saved): the file dialog of its "Сохранить
// страницу", and the box that says the save failed on a full disk, each above the prompt and
// taking the keys.
TEST_F(BoxesOnTopTest, TheSavePromptsFileDialogAndItsFullDiskBoxStandAboveIt)
{
    Form1->N19Click();
    Form5->StringGrid1->SetCell(3, 1, QStringLiteral("R7AB"));
    Form5->StringGrid1->SetRowCount(3);
    FailWritesOf({"C:\\TRV\\full.trv"});
    answer = [](QDialog& d) {
        if (auto* name = d.findChild<QLineEdit*>(QStringLiteral("fileNameEdit"))) {
            // Typed, as the operator does: a name chosen in code stays out of a focused name field.
            name->setText(QStringLiteral("full.trv"));
            d.accept();   // the file dialog's own, as its save button does
        } else {
            d.reject();
        }
    };
    From(Form6, true, [] { Form6->BitBtn1->Click(); });

    ASSERT_EQ(seen.size(), 2u);
    EXPECT_EQ(seen[0].title, QStringLiteral("<TRV> Сохранить страницу журнала..."));
    EXPECT_TRUE(seen[1].text.contains(QStringLiteral("C:\\TRV\\full.trv"))) << seen[1].text.toStdString();   // the failed save
    for (const Seen& s : seen) {
        EXPECT_TRUE(s.aboveOwner) << s.title.toStdString();
        EXPECT_TRUE(s.active) << s.title.toStdString();
    }
    EXPECT_TRUE(Form1->PageOpen());   // nothing saved, nothing lost
}

// The prompt's save with no page open: the empty-page notice, a stay-on-top window of its own,
// stands above the prompt.
TEST_F(BoxesOnTopTest, TheEmptyPageNoticeStandsAboveTheSavePrompt)
{
    answer = [](QDialog& d) {
        if (auto* name = d.findChild<QLineEdit*>(QStringLiteral("fileNameEdit")))
            name->setText(QStringLiteral("empty.trv"));
        d.accept();
    };
    From(Form6, true, [] { Form6->BitBtn1->Click(); });

    ASSERT_EQ(seen.size(), 2u);
    EXPECT_EQ(seen[1].title, QStringLiteral("<TRV>  ВНИМАНИЕ !"));
    EXPECT_TRUE(seen[1].aboveOwner);
    EXPECT_TRUE(seen[1].active);
}

// The resolution warning's "Настройка разрешения экрана" on a machine without a display settings
// tool: the notice stands above the warning. The notice is asked for as the button does, without
// the end of the program that follows it.
TEST_F(BoxesOnTopTest, TheResolutionWarningsNoticeStandsAboveIt)
{
    PrivateDesktop desktop;
    desktop.SetEnv("PATH", desktop.Path(QStringLiteral("bin")).toUtf8());
    desktop.UnsetEnv("TRV_DISPLAY_SETTINGS");
    platform::installShell(nullptr);
    From(Form7, true, [] { platform::shell().runCommand(QStringLiteral("rundll32 shell32,Control_RunDLL desk.cpl")); });
    platform::installShell(nullptr);

    ASSERT_EQ(seen.size(), 1u);
    EXPECT_TRUE(seen[0].text.startsWith(QStringLiteral("Не найдена программа настройки экрана."))) << seen[0].text.toStdString();
    EXPECT_TRUE(seen[0].aboveOwner);
    EXPECT_TRUE(seen[0].active);
}

// The other stay-on-top windows that open a box or a modal window: the page and the callsign map
// through the main window's popup menu ("Занести в диплом" with no contact chosen, the RDA
// lookup), the day and night map when a map picture is chosen.
TEST_F(BoxesOnTopTest, BoxesAndModalWindowsOfTheOtherStayOnTopWindowsStandAboveThem)
{
    Form38->Image1->SetPicture(QImage(64, 64, QImage::Format_RGB32));   // no picture file beside the tests
    const struct {
        TForm* owner;
        bool modal;
        std::function<void()> open;
        const char* title;
    } cases[] = {
        {Form5, false, [] { Form1->N34->Click(); }, "<TRV> ВНИМАНИЕ!"},
        {Form38, true, [] { Form1->N34->Click(); }, "<TRV> ВНИМАНИЕ!"},
        {Form34, false, [] { Form34->N11Click(); }, "Внимание!"},
        {Form38, true, [] { Form1->RDA2->Click(); }, "Определение RDA района"},
    };
    Form1->N19Click();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.owner->Name().toStdString());
        seen.clear();
        From(c.owner, c.modal, c.open);
        ASSERT_EQ(seen.size(), 1u);
        EXPECT_EQ(seen[0].title, QString::fromUtf8(c.title));
        EXPECT_TRUE(seen[0].aboveOwner);
        EXPECT_TRUE(seen[0].active);
    }
    // The lookup stayed on top only while the map that opened it was up.
    EXPECT_FALSE(Form8->Widget()->window()->windowHandle()->flags() & Qt::WindowStaysOnTopHint);
}

} // namespace
