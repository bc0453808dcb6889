#pragma once

#include "doubles/memoryclipboard.h"

#include "dcl/dclapplication.h"
#include "dcl/edittext.h"
#include "platform/clipboard.h"

#include <gtest/gtest.h>

// Tests of the edits: insert mode on and a clipboard of the test's own.
class EditFixture : public ::testing::Test {
protected:
    void SetUp() override
    {
        SetDclEditKeyState(ksInsert);
        auto clip = std::make_unique<platform::MemoryClipboard>();
        clipboard = clip.get();
        platform::installClipboard(std::move(clip));
    }
    // The key state lives in the library's application object, freed here while Qt still runs.
    void TearDown() override
    {
        FreeDclApplication();
        platform::installClipboard(nullptr);
    }
    platform::MemoryClipboard* clipboard = nullptr;
};
