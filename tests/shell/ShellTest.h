// The fixture of the shell's window tests: a main window made for the test
// (no start-up) and shown, and the queue left clean afterwards.
#pragma once

#include <windows.h>

#include <gtest/gtest.h>

#include <memory>

#include "TestFrame.h"
#include "WinTest.h"

// Twips to pixels at the screen's resolution.
int Px(int lTwips);

// Removes a WM_QUIT that a closed frame left in the queue; true if one was
// there, with its exit code in *pCode.
bool TakeQuitMessage(int* pCode = nullptr);

// Dispatches what is pending and takes the WM_QUIT it finds on the way:
// its exit code, or -1 when there was none.
int PumpAndTakeQuit();

class ShellTest : public testing::Test {
protected:
    explicit ShellTest(bool bRealNavigate = false) : m_bRealNavigate(bRealNavigate) {}
    void SetUp() override {
        m_oFrame = std::make_unique<TestFrame>(m_bRealNavigate);
        ASSERT_TRUE(m_oFrame->Create(false));
        m_oFrame->Show();
        PumpMessages();
    }
    void TearDown() override {
        m_oFrame.reset();
        PumpMessages();
        TakeQuitMessage();
    }
    TestFrame& Frame() { return *m_oFrame; }

    std::unique_ptr<TestFrame> m_oFrame;
    bool m_bRealNavigate;
};
