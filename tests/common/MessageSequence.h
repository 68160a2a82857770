// Recorded message sequences compared with a table of expected messages, in
// the manner of Wine's ok_sequence (dlls/user32/tests/msg.h): each entry says
// which of the message's window and parameters must match, and whether it
// may be missing; on a mismatch the whole expected table and the whole
// recorded sequence are printed.
#pragma once

#include "WinTest.h"

#include <gtest/gtest.h>
#include <windows.h>

#include <vector>

// What an expected entry compares besides the message number.
enum ExpectedFlags : unsigned {
    kMsgOnly = 0x0,
    kWParam = 0x1,    // wParam must be the entry's
    kLParam = 0x2,    // lParam must be the entry's
    kWindow = 0x4,    // the message went to the entry's window
    kOptional = 0x8,  // the message may be missing at this place
};

struct ExpectedMessage {
    UINT uMsg;
    unsigned uFlags = kMsgOnly;
    WPARAM wParam = 0;
    LPARAM lParam = 0;
    HWND hWnd = nullptr;
};

// Success when the recorded messages are those of the table, in order: each
// recorded message matches the next entry (number, and what its flags name),
// optional entries that do not match are passed over, and nothing is left
// on either side. Use as EXPECT_TRUE(OkSequence(recorded, {...})).
::testing::AssertionResult OkSequence(const std::vector<RecordedMessage>& recorded,
                                      const std::vector<ExpectedMessage>& expected);
