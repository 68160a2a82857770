// Cases the fuzzer found, kept as tests: the tab list changing under the
// mouse handling while a tab is pressed, dragged or clicked (a window closed
// with or without a draw after it, or from inside an activation that the
// handling itself sends). Before they were mended, the pressed position
// named another tab or none, events named windows that had gone, and an
// internal error reached the error report, which ends the program.
#include "StressChecks.h"
#include "TestIcons.h"

#include "WinTest.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

namespace {

const int kStrip = 25;

HWND H(int32_t h) { return reinterpret_cast<HWND>(static_cast<intptr_t>(h)); }

struct Clicked {
    HWND hWnd;
    int16_t button;
};

class FoundCaseTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(m_frame.Create(0, 0, 800, 360));
        m_frame.LoadAtRunTime();
        for (const wchar_t* s : {L"A", L"B", L"C", L"D"}) ASSERT_NE(m_frame.OpenPage(s), nullptr);
        PumpMessages();
        Access::Redraw(Tabs());
        m_h = Order();
        ASSERT_EQ(m_h.size(), 4u);
        ASSERT_TRUE(ListIsTheFormWindows());
    }
    void TearDown() override {
        ReleaseCapture();
        m_frame.TerminateControl();
        m_frame.DestroyFrame();
        PumpMessages();
    }

    zrMDITabs& Tabs() { return m_frame.Tabs(); }
    std::vector<HWND> Order() {
        std::vector<HWND> v;
        const auto& c = Access::Tabs(Tabs());
        for (long i = 1; i <= c.Count(); ++i) v.push_back(H(c.Item(i)));
        return v;
    }
    long Position(HWND h) {
        const auto& c = Access::Tabs(Tabs());
        for (long i = 1; i <= c.Count(); ++i)
            if (H(c.Item(i)) == h) return i;
        return 0;
    }
    // The cursor onto the middle of the tab of window h as the last draw laid it out.
    void CursorToTab(HWND h) {
        const long i = Position(h);
        ASSERT_GT(i, 0);
        const RECT r = Access::TabRects(Tabs()).at(static_cast<size_t>(i - 1));
        m_frame.CursorToStrip((r.left + r.right) / 2 - Access::Scroll(Tabs()), (r.top + r.bottom) / 2);
    }
    void Activate(HWND h) {
        SendMessageW(m_frame.hClient(), WM_MDIACTIVATE, reinterpret_cast<WPARAM>(h), 0);
    }
    HWND Active() { return reinterpret_cast<HWND>(SendMessageW(m_frame.hClient(), WM_MDIGETACTIVE, 0, 0)); }
    bool ListIsTheFormWindows() {
        std::vector<HWND> want = m_frame.FormWindows(), have = Order();
        std::sort(want.begin(), want.end());
        std::sort(have.begin(), have.end());
        return want == have;
    }

    // The TabClick events raised, in order.
    std::vector<Clicked> Clicks() const {
        std::vector<Clicked> out;
        for (const RaisedEvent& e : m_frame.m_events.OfKind(RaisedEvent::TabClick)) out.push_back({H(e.hWnd), e.button});
        return out;
    }

    CMdiFrame m_frame;
    std::vector<HWND> m_h;  // the four pages in tab order
};

// The dragged tab's own window closes while the button is held: the drag
// is over and its capture given back, and no other tab is dragged in its
// place, whether a draw takes the tab out or the next mouse message does
// (closing the active page draws while the page still exists).
class DraggedTabGoesTest : public FoundCaseTest, public ::testing::WithParamInterface<bool> {};

TEST_P(DraggedTabGoesTest, DragEndsWithItsTab) {
    CursorToTab(m_h[1]);
    m_frame.BandMessage(WM_LBUTTONDOWN);
    ASSERT_EQ(Access::PressedTab(Tabs()), 2);
    ASSERT_EQ(Active(), m_h[1]);
    SendMessageW(m_frame.hClient(), WM_MDIDESTROY, reinterpret_cast<WPARAM>(m_h[1]), 0);
    ASSERT_FALSE(IsWindow(m_h[1]));
    if (GetParam()) Access::Redraw(Tabs());
    // Over the first tab and beyond half a tab's width from the press.
    CursorToTab(m_h[0]);
    m_frame.ClientMessage(WM_MOUSEMOVE);
    EXPECT_EQ(Order(), (std::vector<HWND>{m_h[0], m_h[2], m_h[3]}));
    EXPECT_EQ(Access::PressedTab(Tabs()), 0);
    EXPECT_NE(GetCapture(), m_frame.hClient());
    m_frame.ClientMessage(WM_LBUTTONUP);
    EXPECT_TRUE(Clicks().empty());
}

INSTANTIATE_TEST_SUITE_P(DrawnOrNot, DraggedTabGoesTest, ::testing::Values(true, false),
                         [](const ::testing::TestParamInfo<bool>& i) {
                             return std::string(i.param ? "ThenADraw" : "NoDrawAfter");
                         });

// A tab before the dragged one goes in a draw during the drag: the pressed
// position follows the dragged tab, the drag goes on and the release clicks
// the tab under the cursor.
TEST_F(FoundCaseTest, PressedPositionFollowsItsTabWhenAnEarlierTabGoes) {
    CursorToTab(m_h[3]);
    m_frame.BandMessage(WM_LBUTTONDOWN);
    ASSERT_EQ(Access::PressedTab(Tabs()), 4);
    DestroyWindow(m_h[0]);  // not the active window: no draw of its own
    Access::Redraw(Tabs());
    EXPECT_EQ(Order(), (std::vector<HWND>{m_h[1], m_h[2], m_h[3]}));
    EXPECT_EQ(Access::PressedTab(Tabs()), 3);
    EXPECT_EQ(GetCapture(), m_frame.hClient());
    CursorToTab(m_h[3]);
    m_frame.ClientMessage(WM_MOUSEMOVE);
    m_frame.ClientMessage(WM_LBUTTONUP);
    ASSERT_EQ(Clicks().size(), 1u);
    EXPECT_EQ(Clicks()[0].hWnd, m_h[3]);
    EXPECT_EQ(Access::PressedTab(Tabs()), 0);
    EXPECT_NE(GetCapture(), m_frame.hClient());
}

// A window closed without a draw after it keeps its tab on the band until
// the next draw. A mouse message first takes it out: no click, activation
// or drag ever names the window that has gone.
struct VanishedCase {
    const char* name;
    bool bLeft;  // press and release the left button; else a right click
};

class VanishedTabTest : public FoundCaseTest, public ::testing::WithParamInterface<VanishedCase> {};

TEST_P(VanishedTabTest, ClickOnTheTabOfAWindowThatWentNamesNoGoneWindow) {
    Activate(m_h[3]);
    CursorToTab(m_h[1]);
    DestroyWindow(m_h[1]);
    ASSERT_EQ(Position(m_h[1]), 2) << "no draw has run yet";
    if (GetParam().bLeft) {
        m_frame.BandMessage(WM_LBUTTONDOWN);
        m_frame.ClientMessage(WM_LBUTTONUP);
    } else {
        m_frame.BandMessage(WM_RBUTTONUP);
    }
    EXPECT_EQ(Position(m_h[1]), 0);
    EXPECT_TRUE(ListIsTheFormWindows());
    for (const Clicked& c : Clicks()) EXPECT_TRUE(IsWindow(c.hWnd)) << GetParam().name;
    EXPECT_EQ(Access::PressedTab(Tabs()), 0);
    EXPECT_NE(GetCapture(), m_frame.hClient());
}

INSTANTIATE_TEST_SUITE_P(Buttons, VanishedTabTest,
                         ::testing::Values(VanishedCase{"left", true}, VanishedCase{"right", false}),
                         [](const ::testing::TestParamInfo<VanishedCase>& i) { return std::string(i.param.name); });

// The activation that a click sends makes a draw in which an earlier tab
// goes (here the clicked page closes another when it is activated): the
// click still names the tab that was under the cursor, and in style 3 the
// colour that follows it is that tab's own.
TEST_F(FoundCaseTest, RightClickNamesItsTabWhenTheActivationClosesAnEarlierOne) {
    Tabs().Style(3);
    Activate(m_h[0]);
    const int32_t k = Access::ColorIndex(Tabs()).Item(Access::TabKey(static_cast<int32_t>(
        reinterpret_cast<intptr_t>(m_h[3]))));
    const int32_t lColor = Access::Colors(Tabs())[k - 1];
    TestPage::CloseOnActivation(m_h[3], m_h[1]);
    CursorToTab(m_h[3]);
    m_frame.m_events.m_items.clear();
    m_frame.BandMessage(WM_RBUTTONUP);
    EXPECT_FALSE(IsWindow(m_h[1]));
    EXPECT_EQ(Order(), (std::vector<HWND>{m_h[0], m_h[2], m_h[3]}));
    ASSERT_EQ(Clicks().size(), 1u);
    EXPECT_EQ(Clicks()[0].hWnd, m_h[3]);
    EXPECT_EQ(Clicks()[0].button, 2);
    ASSERT_FALSE(m_frame.m_events.Colors().empty());
    EXPECT_EQ(m_frame.m_events.Colors().back(), lColor);
}

TEST_F(FoundCaseTest, ReleaseNamesItsTabWhenTheActivationClosesAnEarlierOne) {
    // Press the last tab, then another page becomes active during the drag.
    CursorToTab(m_h[3]);
    m_frame.BandMessage(WM_LBUTTONDOWN);
    ASSERT_EQ(Access::PressedTab(Tabs()), 4);
    Activate(m_h[0]);
    // The release activates the pressed page again, which closes the second.
    TestPage::CloseOnActivation(m_h[3], m_h[1]);
    m_frame.ClientMessage(WM_LBUTTONUP);
    EXPECT_FALSE(IsWindow(m_h[1]));
    EXPECT_EQ(Active(), m_h[3]);
    ASSERT_EQ(Clicks().size(), 1u);
    EXPECT_EQ(Clicks()[0].hWnd, m_h[3]);
    EXPECT_EQ(Clicks()[0].button, 1);
    EXPECT_EQ(Access::PressedTab(Tabs()), 0);
    EXPECT_NE(GetCapture(), m_frame.hClient());
}

}  // namespace
