#include "app/programfixture.h"
#include "windows/aids/tform10.h"
#include "windows/aids/tform12.h"
#include "windows/aids/tform7.h"
#include "windows/aids/tform8.h"

#include "support/x11windows.h"
#include "support/waitfor.h"

#include <QGuiApplication>
#include <QWindow>

namespace {

// What the window manager is told of the resolution warning (no title-bar buttons), the phonetic
// alphabet (a sizeable tool window), the RDA lookup (a single border) and the about box (a
// dialog), read back from X11; under a window manager, also what it then lets the operator do.
// openbox honours sizing in the hints, and maximises only what it may size; minimise, maximise
// and close it keeps on a sizeable window whatever the hints say.
class FrameHintsTest : public ProgramTest {
protected:
    void SetUp() override
    {
        ProgramTest::SetUp();
        Start();
    }

    static unsigned long Shown(TForm* form)
    {
        form->Show();
        QGuiApplication::sync();
        return form->Widget()->window()->windowHandle()->winId();
    }
};

TEST_F(FrameHintsTest, TheWindowManagerHearsOfEachWindowsButtonsAndType)
{
    const QStringList kSizings = {QStringLiteral("_NET_WM_ACTION_RESIZE"), QStringLiteral("_NET_WM_ACTION_MAXIMIZE_HORZ"),
                                  QStringLiteral("_NET_WM_ACTION_MAXIMIZE_VERT")};
    const QStringList movesAndSizes = {QStringLiteral("_NET_WM_ACTION_MOVE"), QStringLiteral("_NET_WM_ACTION_RESIZE")};
    const struct {
        TForm* form;
        const char* type;
        std::vector<unsigned long> motif;   // flags, functions, decorations
        QStringList allowed;
        QStringList refused;
    } cases[] = {
        // Moving and sizing only (no close, minimise or maximise), a frame with its title and no
        // button; Qt alone would say "everything allowed".
        {Form7, "_NET_WM_WINDOW_TYPE_NORMAL", {3, 4 | 2, 2 | 4 | 8}, movesAndSizes, {}},
        // Moving, sizing and closing, the frame with its title.
        {Form10, "_NET_WM_WINDOW_TYPE_UTILITY", {3, 4 | 2 | 32, 2 | 4 | 8},
         movesAndSizes + QStringList{QStringLiteral("_NET_WM_ACTION_CLOSE")}, {}},
        // Moving and closing, the frame with its title and no resize handle: neither sized nor
        // maximised by the operator.
        {Form8, "_NET_WM_WINDOW_TYPE_NORMAL", {3, 4 | 32, 2 | 8 | 16},
         {QStringLiteral("_NET_WM_ACTION_MOVE"), QStringLiteral("_NET_WM_ACTION_CLOSE")}, kSizings},
        {Form12, "_NET_WM_WINDOW_TYPE_DIALOG", {3, 4 | 32, 2 | 8},
         {QStringLiteral("_NET_WM_ACTION_MOVE"), QStringLiteral("_NET_WM_ACTION_CLOSE")}, kSizings},
    };
    const bool managed = X11WindowManagerRuns();
    for (const auto& c : cases) {
        const std::string name = c.form->Name().toStdString();
        const unsigned long window = Shown(c.form);
        const auto motif = X11Cardinals(window, "_MOTIF_WM_HINTS");
        ASSERT_GE(motif.size(), 3u) << name;
        EXPECT_EQ(std::vector<unsigned long>(motif.begin(), motif.begin() + 3), c.motif) << name;
        EXPECT_EQ(X11AtomNames(window, "_NET_WM_WINDOW_TYPE").value(0), QString::fromLatin1(c.type)) << name;
        if (managed) {
            ASSERT_TRUE(waitFor([&] { return !X11AtomNames(window, "_NET_WM_ALLOWED_ACTIONS").isEmpty(); })) << name;
            const QStringList actions = X11AtomNames(window, "_NET_WM_ALLOWED_ACTIONS");
            for (const QString& a : c.allowed)
                EXPECT_TRUE(actions.contains(a)) << name << ' ' << a.toStdString();
            for (const QString& a : c.refused)
                EXPECT_FALSE(actions.contains(a)) << name << ' ' << a.toStdString();
        }
        c.form->Hide();
    }
}

} // namespace
