#pragma once

// Program tests whose windows a real window manager stacks and activates: real boxes, dialogs
// and modal loops, read back from X11. Without a window manager they are skipped.
#include "app/programfixture.h"
#include "windows/main/tform1.h"

#include "support/x11windows.h"
#include "toolkit/dialogs.h"

#include <QWidget>
#include <QWindow>

// The X11 window of a top-level widget, or of a form's window; 0 before it has one.
inline unsigned long WindowOf(const QWidget* window)
{
    return window && window->windowHandle() ? window->windowHandle()->winId() : 0;
}

inline unsigned long WindowOf(TForm* form)
{
    return WindowOf(form->Widget()->window());
}

class WindowManagerTest : public ProgramTest {
protected:
    // A derived SetUp returns at once when this one skips (IsSkipped()).
    void SetUp() override
    {
        ProgramTest::SetUp();
        if (!X11WindowManagerRuns())
            GTEST_SKIP() << "stacking and activation are the window manager's";
    }

    void TearDown() override
    {
        dialogs::SetResponder(&Responder());
        ProgramTest::TearDown();
    }

    // Starts the program with its main window shown, and lets boxes, dialogs and modal windows
    // wait for the operator as they do in the program.
    void StartWithRealBoxes()
    {
        Start();
        Form1->Show();
        dialogs::SetResponder(nullptr);
    }
};
