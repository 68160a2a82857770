// The expected-table comparison of message sequences: what matches, what is
// passed over, and that every kind of difference fails.
#include "MessageSequence.h"

#include <gtest/gtest.h>

namespace {

// One fixed recording of three messages is compared with tables that should match or fail, and
// then the text of a failure is examined. The handles made here are only numbers to compare and
// print, and no window stands behind them. An empty recording is tried separately, since the
// shared one is never empty.
HWND Window(int n) { return reinterpret_cast<HWND>(static_cast<intptr_t>(0x1000 + n)); }

// The windows and the lParam differ between entries so that a case can get a single field wrong
// while the message numbers still agree.
const std::vector<RecordedMessage> kRecorded = {
    {Window(1), WM_SETREDRAW, FALSE, 0},
    {Window(1), WM_MDIGETACTIVE, 0, 0x12345},
    {Window(2), WM_CLOSE, 0, 0},
};

}  // namespace

TEST(OkSequence, TablesThatMatchAndTablesThatDoNot) {
    // Fields without their flag are ignored: "numbers only" matches although its second entry has
    // lParam 0 and the recording 0x12345. With kLParam set and a value of 1, the same entry fails.
    struct Case {
        const char* sName;
        std::vector<ExpectedMessage> expected;
        bool bMatches;
    } cases[] = {
        {"numbers only", {{WM_SETREDRAW}, {WM_MDIGETACTIVE}, {WM_CLOSE}}, true},
        {"every field",
         {{WM_SETREDRAW, kWParam | kWindow, FALSE, 0, Window(1)},
          {WM_MDIGETACTIVE, kLParam, 0, 0x12345},
          {WM_CLOSE, kWindow, 0, 0, Window(2)}},
         true},
        {"optional entries missing",
         {{WM_SETFOCUS, kOptional}, {WM_SETREDRAW}, {WM_MDIGETACTIVE}, {WM_SETFOCUS, kOptional},
          {WM_CLOSE}, {WM_SETREDRAW, kOptional}},
         true},
        {"optional entry present", {{WM_SETREDRAW, kOptional}, {WM_MDIGETACTIVE}, {WM_CLOSE}}, true},
        {"another wParam", {{WM_SETREDRAW, kWParam, TRUE}, {WM_MDIGETACTIVE}, {WM_CLOSE}}, false},
        {"another lParam", {{WM_SETREDRAW}, {WM_MDIGETACTIVE, kLParam, 0, 1}, {WM_CLOSE}}, false},
        {"another window", {{WM_SETREDRAW}, {WM_MDIGETACTIVE}, {WM_CLOSE, kWindow, 0, 0, Window(1)}},
         false},
        {"another order", {{WM_MDIGETACTIVE}, {WM_SETREDRAW}, {WM_CLOSE}}, false},
        {"one message more than the table", {{WM_SETREDRAW}, {WM_MDIGETACTIVE}}, false},
        {"one entry more than the messages",
         {{WM_SETREDRAW}, {WM_MDIGETACTIVE}, {WM_CLOSE}, {WM_SETFOCUS}}, false},
        {"empty table", {}, false},
    };
    for (const Case& c : cases) {
        // Names the case in a failure's output; EXPECT lets the remaining cases run.
        SCOPED_TRACE(c.sName);
        EXPECT_EQ(c.bMatches, static_cast<bool>(OkSequence(kRecorded, c.expected)));
    }
    EXPECT_TRUE(OkSequence({}, {}));
    // With nothing recorded the main loop does not run, and the closing loop passes over the
    // optional entry, so both sides are finished.
    EXPECT_TRUE(OkSequence({}, {{WM_CLOSE, kOptional}}));
}

TEST(OkSequence, AMismatchPrintsTheTableAndTheWholeSequence) {
    ::testing::AssertionResult r =
        OkSequence(kRecorded, {{WM_SETREDRAW}, {WM_MDIACTIVATE}, {WM_CLOSE}});
    // The text below exists only for a failure, so the test stops here if the tables matched.
    ASSERT_FALSE(r);
    const std::string s = r.message();
    // Entry 0 matches, so both indexes stand at 1 when WM_MDIGETACTIVE (0x0229) meets the expected
    // WM_MDIACTIVATE (0x0222).
    EXPECT_NE(std::string::npos, s.find("recorded message 1 is msg 0x0229, expected entry 1: msg 0x0222"))
        << s;
    EXPECT_NE(std::string::npos, s.find("msg 0x0010")) << s;  // the last recorded message, WM_CLOSE
    EXPECT_NE(std::string::npos, s.find("[2] msg 0x0010")) << s;  // and the last entry
    EXPECT_NE(std::string::npos, s.find("recorded (3 messages)")) << s;
}
