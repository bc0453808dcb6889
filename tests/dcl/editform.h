#pragma once

#include "doubles/memoryclipboard.h"

#include "dcl/dclcustomedit.h"
#include "platform/clipboard.h"
#include "toolkit/tapplication.h"
#include "toolkit/tform.h"

#include <QApplication>
#include <gtest/gtest.h>

#include <memory>

// A form on the screen for the library's edit controls, with a clipboard of its own.
class EditFormTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        app = std::make_unique<TApplication>();
        form = new TForm(app.get());
        form->SetBounds(0, 0, 320, 120);
        auto owned = std::make_unique<platform::MemoryClipboard>();
        clip = owned.get();
        platform::installClipboard(std::move(owned));
    }
    void TearDown() override
    {
        form->Hide();
        platform::installClipboard(nullptr);
    }
    template <class T = TDclCustomEdit>
    T* Place(int left, int top, int width = 120, int height = 21)
    {
        auto* c = new T(form);
        c->SetParent(form);
        c->SetBounds(left, top, width, height);
        c->Loaded();
        return c;
    }
    void ShowAndFocus(TWinControl* c)
    {
        form->Show();
        form->WaitUntilOnScreen();
        HoldActivation();
        c->SetFocus();
        QCoreApplication::processEvents();
        ASSERT_TRUE(c->Focused());
    }
    // Other programs on the same display may take the activation whenever events are processed,
    // and a field of an inactive window has no caret to keep in view; give it back to this window.
    void HoldActivation() { QApplication::setActiveWindow(form->Widget()->window()); }

    std::unique_ptr<TApplication> app;
    TForm* form = nullptr;
    platform::MemoryClipboard* clip = nullptr;
};
