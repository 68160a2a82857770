// Tests of the mouse handling: hit testing, scrolling, tab reordering, and
// the band and client mouse messages on a real MDI client, with the cursor
// placed by SetCursorPos.
#include "MdiFrameTest.h"

#include "MessageSequence.h"

#include <cstdio>
#include <cstdlib>

namespace {

HWND H(int32_t h) { return reinterpret_cast<HWND>(static_cast<intptr_t>(h)); }

// Three tabs sharing their edge columns, as slanted tabs are laid out.
const std::vector<RECT> kThreeTabs = {Rc(18, 3, 78, 23), Rc(77, 3, 137, 23), Rc(136, 3, 196, 23)};

}  // namespace

class MouseTest : public MdiFrameTest {
protected:
    void SetUp() override {
        MdiFrameTest::SetUp();
        CreateDesignedFrame();
        // No style paints, so the layout set here stays as it is.
        Access::StyleValue(*m_tabs.Get()) = 99;
        for (const wchar_t* s : {L"A", L"B", L"C"}) OpenPage(s);
        PumpMessages();
        Access::SyncTabs(*m_tabs.Get());
        ASSERT_EQ(TabHandles().size(), 3u);
        SetLayout(kThreeTabs);
    }
    HWND Tab(long i) { return H(Access::Tabs(*m_tabs.Get()).Item(i)); }
    // A row whose last tab ends at lRight.
    void SetRowEndingAt(int lRight) {
        SetLayout({Rc(18, 3, 78, 23), Rc(77, 3, 137, 23), Rc(136, 3, lRight, 23)});
    }
    // Every page closed, and the tab list brought up to date.
    void CloseAllPages() {
        for (HWND h : TabHandles()) DestroyWindow(h);
        Access::SyncTabs(*m_tabs.Get());
        ASSERT_EQ(Access::TabCount(*m_tabs.Get()), 0);
    }
    bool TimerRunning() {
        return Access::Timer(*m_tabs.Get()) && Access::Timer(*m_tabs.Get())->Enabled() != VARIANT_FALSE;
    }
    int32_t& Scroll() { return Access::Scroll(*m_tabs.Get()); }
    POINT CursorClient() {
        POINT pt;
        GetCursorPos(&pt);
        ScreenToClient(m_hClient, &pt);
        return pt;
    }
};

// ---------------------------------------------------------------------------
// HitTest, CanScrollLeft, CanScrollRight
// ---------------------------------------------------------------------------

struct HitCase {
    int x, y;        // strip coordinates; x < 0 counts from the window's right edge
    int scroll;
    int rowRight;    // right edge of the last tab (0: the three tabs as they are)
    int button, tab;
};

class HitTestCase : public MouseTest, public ::testing::WithParamInterface<HitCase> {};

TEST_P(HitTestCase, FindsButtonOrTab) {
    const HitCase& hc = GetParam();
    if (hc.rowRight) SetRowEndingAt(hc.rowRight);
    Scroll() = hc.scroll;
    CursorToStrip(hc.x < 0 ? WindowWidth() + hc.x : hc.x, hc.y);
    int32_t c = -9, t = -9;
    Access::HitTest(*m_tabs.Get(), c, t);
    EXPECT_EQ(c, hc.button);
    EXPECT_EQ(t, hc.tab);
}

// The layout's own hit test answers for the point it is given, wherever the
// cursor is.
TEST_P(HitTestCase, TheLayoutFindsTheSameAtAGivenPoint) {
    const HitCase& hc = GetParam();
    if (hc.rowRight) SetRowEndingAt(hc.rowRight);
    Scroll() = hc.scroll;
    CursorToStrip(WindowWidth() / 2, 150);  // over the client area, far from the band
    const POINT pt = {hc.x < 0 ? WindowWidth() + hc.x : hc.x, hc.y};
    const CBandHit hit = Access::Layout(*m_tabs.Get()).HitTest(pt);
    EXPECT_EQ(hit.lButton, hc.button);
    EXPECT_EQ(hit.lTab, hc.tab);
}

INSTANTIATE_TEST_SUITE_P(
    Points, HitTestCase,
    ::testing::Values(HitCase{40, 12, 0, 0, 0, 1},      // inside the first tab
                      HitCase{77, 12, 0, 0, 0, 1},      // shared columns go to the lower position
                      HitCase{78, 12, 0, 0, 0, 1},
                      HitCase{79, 12, 0, 0, 0, 2},
                      HitCase{137, 12, 0, 0, 0, 2},
                      HitCase{138, 12, 0, 0, 0, 3},
                      HitCase{18, 3, 0, 0, 0, 1},       // edges count as inside
                      HitCase{18, 23, 0, 0, 0, 1},
                      HitCase{18, 24, 0, 0, 0, 0},
                      HitCase{17, 12, 0, 0, 0, 0},
                      HitCase{300, 12, 0, 0, 0, 0},     // the empty band
                      HitCase{40, 12, 33, 0, 0, 1},     // scrolled: 73 in the row
                      HitCase{50, 12, 33, 0, 0, 2},     // 83 in the row
                      HitCase{-10, 12, 0, 0, 3, -1},    // close
                      HitCase{-17, 5, 0, 0, 3, -1},     // close wins the shared column
                      HitCase{-3, 20, 0, 0, 3, -1},
                      HitCase{-24, 12, 0, 0, 0, -1},    // scroll right, nothing to scroll
                      HitCase{-24, 12, 0, 2000, 2, -1}, // scroll right, enabled
                      HitCase{-38, 12, 0, 0, 0, -1},    // scroll left, nothing to scroll
                      HitCase{-38, 12, 33, 0, 1, -1},   // scroll left, enabled
                      HitCase{-38, 4, 33, 0, 0, 0}));   // above the buttons

struct CanScrollCase {
    int rightFromEdge;  // last tab's right edge, relative to the window width
    int scroll;
    bool left, right;
};

class CanScrollTest : public MouseTest, public ::testing::WithParamInterface<CanScrollCase> {};

TEST_P(CanScrollTest, AsTheRowAndOffsetAllow) {
    SetRowEndingAt(WindowWidth() + GetParam().rightFromEdge);
    Scroll() = GetParam().scroll;
    EXPECT_EQ(Access::CanScrollLeft(*m_tabs.Get()), GetParam().left);
    EXPECT_EQ(Access::CanScrollRight(*m_tabs.Get()), GetParam().right);
}

// The scroll-left button starts at W - 45: the row can scroll right while
// r - scroll + 1 > W - 45.
INSTANTIATE_TEST_SUITE_P(Rows, CanScrollTest,
                         ::testing::Values(CanScrollCase{-46, 0, false, false},
                                           CanScrollCase{-45, 0, false, true},
                                           CanScrollCase{-45, 1, true, false},
                                           CanScrollCase{100, 145, true, true},
                                           CanScrollCase{100, 146, true, false},
                                           CanScrollCase{-300, 1, true, false}));

TEST_F(MouseTest, CanScrollRightIsFalseWithoutTabs) {
    CloseAllPages();
    EXPECT_FALSE(Access::CanScrollRight(*m_tabs.Get()));
}

// ---------------------------------------------------------------------------
// ClampScroll, ScrollLeft, ScrollRight
// ---------------------------------------------------------------------------

struct ClampCase {
    int rightFromV;  // last tab's right edge relative to v = W - 49
    int scroll, expected;
};

class ClampScrollTest : public MouseTest, public ::testing::WithParamInterface<ClampCase> {};

TEST_P(ClampScrollTest, KeepsTheLastTabAtTheButtons) {
    const int v = WindowWidth() - 49;
    SetRowEndingAt(v + GetParam().rightFromV);
    Scroll() = GetParam().scroll;
    Access::ClampScroll(*m_tabs.Get());
    EXPECT_EQ(Scroll(), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Cases, ClampScrollTest,
                         ::testing::Values(ClampCase{-1, 50, 0},     // row ends before v
                                           ClampCase{0, 50, 50},     // ends exactly at v
                                           ClampCase{100, 150, 100}, // scrolled too far
                                           ClampCase{100, 50, 50},   // still reaches v
                                           ClampCase{100, 100, 100}));

TEST_F(MouseTest, ClampScrollWithoutTabsLeavesTheOffset) {
    CloseAllPages();
    Scroll() = 77;
    Access::ClampScroll(*m_tabs.Get());
    EXPECT_EQ(Scroll(), 77);
}

struct ScrollCase {
    bool right;
    int rightFromV, scroll, expected;
};

class ScrollStepTest : public MouseTest, public ::testing::WithParamInterface<ScrollCase> {};

TEST_P(ScrollStepTest, StepsBy33) {
    SetRowEndingAt(WindowWidth() - 49 + GetParam().rightFromV);
    Scroll() = GetParam().scroll;
    if (GetParam().right)
        Access::ScrollRight(*m_tabs.Get());
    else
        Access::ScrollLeft(*m_tabs.Get());
    EXPECT_EQ(Scroll(), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Steps, ScrollStepTest,
                         ::testing::Values(ScrollCase{false, 0, 20, 0},    // not -13
                                           ScrollCase{false, 0, 33, 0},
                                           ScrollCase{false, 0, 50, 17},
                                           ScrollCase{false, 0, 0, 0},
                                           ScrollCase{true, 100, 0, 33},
                                           ScrollCase{true, 100, 90, 100},  // clamped
                                           ScrollCase{true, -10, 0, 0}));   // nothing to scroll

// ---------------------------------------------------------------------------
// MoveTab
// ---------------------------------------------------------------------------

struct MoveCase {
    long from, to;
    std::vector<int> order;  // original positions, in their new order
};

class MoveTabTest : public MouseTest, public ::testing::WithParamInterface<MoveCase> {};

TEST_P(MoveTabTest, MovesOneTabKeepingColours) {
    OpenPage(L"D");
    OpenPage(L"E");
    Access::SyncTabs(*m_tabs.Get());
    std::vector<HWND> before = TabHandles();
    std::vector<int32_t> colors = TabColors();
    ASSERT_EQ(before.size(), 5u);
    CursorToStrip(123, 12);
    POINT cursor;
    GetCursorPos(&cursor);
    Access::DragHold(*m_tabs.Get()) = false;
    Access::PressedTab(*m_tabs.Get()) = static_cast<int32_t>(GetParam().from);

    Access::MoveTab(*m_tabs.Get(), GetParam().from, GetParam().to);

    std::vector<HWND> expected;
    std::vector<int32_t> expectedColors;
    for (int p : GetParam().order) {
        expected.push_back(before[p - 1]);
        expectedColors.push_back(colors[p - 1]);
    }
    EXPECT_EQ(TabHandles(), expected);
    EXPECT_EQ(TabColors(), expectedColors);
    EXPECT_EQ(Access::PressedTab(*m_tabs.Get()), GetParam().to);
    EXPECT_TRUE(Access::DragHold(*m_tabs.Get()));
    EXPECT_EQ(Access::DragAnchor(*m_tabs.Get()).x, cursor.x);
    EXPECT_EQ(Access::DragAnchor(*m_tabs.Get()).y, cursor.y);
    auto& tabs = Access::Tabs(*m_tabs.Get());
    auto& idx = Access::ColorIndex(*m_tabs.Get());
    for (long i = 1; i <= tabs.Count(); ++i) {
        EXPECT_EQ(tabs.Key(i), Access::TabKey(tabs.Item(i)));
        EXPECT_EQ(idx.Key(i), tabs.Key(i));
    }
}

INSTANTIATE_TEST_SUITE_P(Moves, MoveTabTest,
                         ::testing::Values(MoveCase{2, 4, {1, 3, 4, 2, 5}},
                                           MoveCase{1, 5, {2, 3, 4, 5, 1}},
                                           MoveCase{4, 1, {4, 1, 2, 3, 5}},
                                           MoveCase{5, 2, {1, 5, 2, 3, 4}},
                                           MoveCase{3, 4, {1, 2, 4, 3, 5}},
                                           MoveCase{3, 2, {1, 3, 2, 4, 5}}));

// ---------------------------------------------------------------------------
// Hover and capture over the band
// ---------------------------------------------------------------------------

TEST_F(MouseTest, HoverTakesTheCaptureAndLeavingGivesItBack) {
    SetRowEndingAt(2000);
    CursorToStrip(WindowWidth() - 24, 12);  // scroll right, enabled
    BandMessage(WM_MOUSEMOVE);
    EXPECT_EQ(Access::HotButton(*m_tabs.Get()), 2);
    EXPECT_EQ(GetCapture(), m_hClient);

    CursorToStrip(WindowWidth() - 10, 12);  // onto the close button: still hovering
    ClientMessage(WM_MOUSEMOVE);
    EXPECT_EQ(Access::HotButton(*m_tabs.Get()), 3);
    EXPECT_EQ(GetCapture(), m_hClient);

    CursorToClient(100, 100);  // off the buttons
    ClientMessage(WM_MOUSEMOVE);
    EXPECT_EQ(Access::HotButton(*m_tabs.Get()), 0);
    EXPECT_EQ(GetCapture(), nullptr);
}

TEST_F(MouseTest, DisabledArrowDoesNotLightPressOrScroll) {
    CursorToStrip(WindowWidth() - 24, 12);  // scroll right with nothing to scroll
    BandMessage(WM_MOUSEMOVE);
    EXPECT_EQ(Access::HotButton(*m_tabs.Get()), 0);
    EXPECT_EQ(GetCapture(), nullptr);
    BandMessage(WM_LBUTTONDOWN);
    EXPECT_EQ(Access::PressedButton(*m_tabs.Get()), 0);
    EXPECT_EQ(Access::PressedTab(*m_tabs.Get()), 0);
    EXPECT_EQ(GetCapture(), nullptr);
    BandMessage(WM_LBUTTONUP);
    ASSERT_EQ(m_events.m_items.size(), 1u);
    const RaisedEvent& e = m_events.m_items[0];
    EXPECT_EQ(e.kind, RaisedEvent::TabBarClick);
    EXPECT_EQ(e.button, 1);
    POINT pt = CursorClient();
    EXPECT_EQ(e.x, pt.x);
    EXPECT_EQ(e.y, pt.y);
    EXPECT_EQ(e.y, 12 - 25);
    EXPECT_EQ(Scroll(), 0);
}

TEST_F(MouseTest, BandPressOnAnEnabledArrowHoldsWithoutAStep) {
    SetRowEndingAt(2000);
    CursorToStrip(WindowWidth() - 24, 12);
    BandMessage(WM_LBUTTONDOWN);
    EXPECT_EQ(Access::PressedButton(*m_tabs.Get()), 2);
    EXPECT_EQ(Access::HotButton(*m_tabs.Get()), 2);
    EXPECT_EQ(GetCapture(), m_hClient);
    EXPECT_EQ(Scroll(), 0);
    EXPECT_FALSE(TimerRunning());
    ClientMessage(WM_LBUTTONUP);
    EXPECT_EQ(Access::PressedButton(*m_tabs.Get()), 0);
    EXPECT_EQ(GetCapture(), nullptr);
    EXPECT_TRUE(m_events.m_items.empty());
}

TEST_F(MouseTest, OtherBandMessagesAreIgnored) {
    CursorToStrip(40, 12);
    HWND active = ActiveChild();
    for (UINT m : {WM_LBUTTONDBLCLK, WM_RBUTTONDOWN, WM_MBUTTONDOWN, WM_MBUTTONUP}) BandMessage(m);
    EXPECT_EQ(ActiveChild(), active);
    EXPECT_EQ(Access::PressedTab(*m_tabs.Get()), 0);
    EXPECT_TRUE(m_events.m_items.empty());
    // A hit-test code other than 0 is not the band.
    SendMessageW(m_hClient, WM_SETCURSOR, reinterpret_cast<WPARAM>(m_hClient),
                 MAKELPARAM(HTCLIENT, WM_LBUTTONDOWN));
    EXPECT_EQ(Access::PressedTab(*m_tabs.Get()), 0);
    EXPECT_EQ(ActiveChild(), active);
}

// ---------------------------------------------------------------------------
// Held scroll button and its auto-repeat
// ---------------------------------------------------------------------------

TEST_F(MouseTest, HeldScrollButtonRepeatsPausesOffItAndResumes) {
    SetRowEndingAt(3000);
    const int W = WindowWidth();
    CursorToStrip(W - 24, 12);
    BandMessage(WM_MOUSEMOVE);
    ClientMessage(WM_LBUTTONDOWN);
    EXPECT_EQ(Scroll(), 33);  // one step at once
    EXPECT_EQ(Access::PressedButton(*m_tabs.Get()), 2);
    EXPECT_TRUE(TimerRunning());

    PumpMessages(300);
    const int32_t held = Scroll();
    EXPECT_GT(held, 33);
    EXPECT_EQ(held % 33, 0);

    CursorToClient(100, 100);  // off the button: the ticks pause
    ClientMessage(WM_MOUSEMOVE);
    EXPECT_EQ(Access::HotButton(*m_tabs.Get()), 0);
    EXPECT_EQ(GetCapture(), m_hClient);  // held: the capture stays
    const int32_t paused = Scroll();
    PumpMessages(300);
    EXPECT_EQ(Scroll(), paused);

    CursorToStrip(W - 24, 12);  // back on it: they resume
    ClientMessage(WM_MOUSEMOVE);
    EXPECT_EQ(Access::HotButton(*m_tabs.Get()), 2);
    PumpMessages(300);
    EXPECT_GT(Scroll(), paused);

    ClientMessage(WM_LBUTTONUP);
    EXPECT_FALSE(TimerRunning());
    EXPECT_EQ(Access::PressedButton(*m_tabs.Get()), 0);
    EXPECT_EQ(Access::HotButton(*m_tabs.Get()), 0);
    EXPECT_EQ(GetCapture(), nullptr);
    const int32_t released = Scroll();
    PumpMessages(200);
    EXPECT_EQ(Scroll(), released);
    EXPECT_TRUE(m_events.m_items.empty());  // a held scroll button raises nothing
}

TEST_F(MouseTest, HeldScrollButtonStopsAtTheEndOfTheRow) {
    const int v = WindowWidth() - 49;
    SetRowEndingAt(v + 100);
    CursorToStrip(WindowWidth() - 24, 12);
    BandMessage(WM_MOUSEMOVE);
    ClientMessage(WM_LBUTTONDOWN);
    PumpMessages(600);
    // 33 at the press, then 66 and 99: there r - 99 + 1 is no longer right
    // of the scroll-left button (W - 45), so the ticks stop.
    EXPECT_EQ(Scroll(), 99);
    EXPECT_FALSE(Access::CanScrollRight(*m_tabs.Get()));
    ClientMessage(WM_LBUTTONUP);

    // And back to the start with the left button.
    CursorToStrip(WindowWidth() - 38, 12);
    BandMessage(WM_MOUSEMOVE);
    EXPECT_EQ(Access::HotButton(*m_tabs.Get()), 1);
    ClientMessage(WM_LBUTTONDOWN);
    EXPECT_EQ(Scroll(), 66);
    PumpMessages(600);
    EXPECT_EQ(Scroll(), 0);
    ClientMessage(WM_LBUTTONUP);
    EXPECT_FALSE(TimerRunning());
}

TEST_F(MouseTest, ClientPressOffTheButtonsDoesNothing) {
    CursorToStrip(40, 12);  // over a tab, but arriving as a client message
    HWND active = ActiveChild();
    ClientMessage(WM_LBUTTONDOWN);
    EXPECT_EQ(Access::PressedTab(*m_tabs.Get()), 0);
    EXPECT_EQ(Access::PressedButton(*m_tabs.Get()), 0);
    EXPECT_EQ(ActiveChild(), active);
    EXPECT_EQ(GetCapture(), nullptr);
}

// ---------------------------------------------------------------------------
// Tabs: press, release, right-click
// ---------------------------------------------------------------------------

TEST_F(MouseTest, PressOnATabActivatesBeforeTheRelease) {
    ASSERT_NE(ActiveChild(), Tab(2));
    CursorToStrip(100, 12);
    POINT anchor;
    GetCursorPos(&anchor);
    BandMessage(WM_LBUTTONDOWN);
    EXPECT_EQ(ActiveChild(), Tab(2));
    EXPECT_EQ(Access::PressedTab(*m_tabs.Get()), 2);
    EXPECT_TRUE(Access::DragHold(*m_tabs.Get()));
    EXPECT_EQ(Access::DragAnchor(*m_tabs.Get()).x, anchor.x);
    EXPECT_EQ(GetCapture(), m_hClient);
    EXPECT_TRUE(m_events.m_items.empty());

    // Released over another tab: that tab is the one clicked.
    CursorToStrip(160, 12);
    ClientMessage(WM_LBUTTONUP);
    EXPECT_EQ(ActiveChild(), Tab(2));
    EXPECT_EQ(Access::PressedTab(*m_tabs.Get()), 0);
    EXPECT_EQ(GetCapture(), nullptr);
    ASSERT_EQ(m_events.m_items.size(), 2u);
    const RaisedEvent& click = m_events.m_items[0];
    EXPECT_EQ(click.kind, RaisedEvent::TabClick);
    EXPECT_EQ(H(click.hWnd), Tab(3));
    EXPECT_EQ(click.button, 1);
    POINT pt = CursorClient();
    EXPECT_EQ(click.x, pt.x);
    EXPECT_EQ(click.y, pt.y);
    EXPECT_EQ(m_events.m_items[1].kind, RaisedEvent::ColorChanged);
}

TEST_F(MouseTest, ReleaseOutsideEveryTabRaisesNothing) {
    CursorToStrip(100, 12);
    BandMessage(WM_LBUTTONDOWN);
    ASSERT_EQ(Access::PressedTab(*m_tabs.Get()), 2);
    CursorToStrip(400, 12);
    ClientMessage(WM_LBUTTONUP);
    EXPECT_TRUE(m_events.m_items.empty());
    EXPECT_EQ(Access::PressedTab(*m_tabs.Get()), 0);
    EXPECT_EQ(GetCapture(), nullptr);
    EXPECT_EQ(ActiveChild(), Tab(2));
}

TEST_F(MouseTest, ReleaseMakesThePressedTabActiveAgain) {
    CursorToStrip(40, 12);
    BandMessage(WM_LBUTTONDOWN);
    ASSERT_EQ(ActiveChild(), Tab(1));
    SendMessageW(m_hClient, WM_MDIACTIVATE, reinterpret_cast<WPARAM>(Tab(3)), 0);
    ASSERT_EQ(ActiveChild(), Tab(3));
    ClientMessage(WM_LBUTTONUP);
    EXPECT_EQ(ActiveChild(), Tab(1));
}

struct RightClickCase {
    int32_t style;
    int32_t color;  // -1: the colour-table entry of the tab
};

class RightClickTest : public MouseTest, public ::testing::WithParamInterface<RightClickCase> {};

TEST_P(RightClickTest, ActivatesAndRaisesTabClickThenColorChanged) {
    Access::StyleValue(*m_tabs.Get()) = GetParam().style;
    const long t = 2;
    HWND target = Tab(t);
    const int32_t tableColor = Access::Colors(*m_tabs.Get())[TabColors()[t - 1] - 1];
    ASSERT_NE(ActiveChild(), target);
    CursorToStrip(100, 12);
    const POINT pt = CursorClient();
    BandMessage(WM_RBUTTONUP);
    EXPECT_EQ(ActiveChild(), target);
    const auto& ev = m_events.m_items;
    ASSERT_GE(ev.size(), 2u);
    // A draw may raise ColorChanged for the new active window first.
    for (size_t i = 0; i + 2 < ev.size(); ++i) EXPECT_EQ(ev[i].kind, RaisedEvent::ColorChanged);
    const RaisedEvent& click = ev[ev.size() - 2];
    EXPECT_EQ(click.kind, RaisedEvent::TabClick);
    EXPECT_EQ(H(click.hWnd), target);
    EXPECT_EQ(click.button, 2);
    EXPECT_EQ(click.x, pt.x);
    EXPECT_EQ(click.y, pt.y);
    const RaisedEvent& color = ev.back();
    EXPECT_EQ(color.kind, RaisedEvent::ColorChanged);
    EXPECT_EQ(color.color, GetParam().color == -1 ? tableColor : GetParam().color);
}

INSTANTIATE_TEST_SUITE_P(Styles, RightClickTest,
                         ::testing::Values(RightClickCase{0, static_cast<int32_t>(0x8000000F)},
                                           RightClickCase{1, 0},
                                           RightClickCase{2, static_cast<int32_t>(0x8000000F)},
                                           RightClickCase{3, -1}, RightClickCase{4, 0},
                                           RightClickCase{99, 0}));

TEST_F(MouseTest, RightClickOnTheActiveTabSendsNoActivate) {
    HWND active = ActiveChild();
    long p = 0;
    for (long i = 1; i <= 3; ++i)
        if (Tab(i) == active) p = i;
    ASSERT_GT(p, 0);
    CursorToStrip(kThreeTabs[p - 1].left + 20, 12);
    {
        ClientRecorder rec(m_hClient);
        ClearLog();
        BandMessage(WM_RBUTTONUP);
    }
    for (const auto& m : g_log.Items()) EXPECT_NE(m.uMsg, static_cast<UINT>(WM_MDIACTIVATE));
    ASSERT_EQ(m_events.m_items.size(), 2u);
    EXPECT_EQ(H(m_events.m_items[0].hWnd), active);
}

struct BarClickCase {
    int x;  // strip x; < 0 from the right edge
    UINT uMsg;
    int16_t button;
};

class TabBarClickTest : public MouseTest, public ::testing::WithParamInterface<BarClickCase> {};

TEST_P(TabBarClickTest, ReleaseOffTheTabsRaisesTabBarClick) {
    const int x = GetParam().x < 0 ? WindowWidth() + GetParam().x : GetParam().x;
    CursorToStrip(x, 12);
    const POINT pt = CursorClient();
    HWND active = ActiveChild();
    BandMessage(GetParam().uMsg);
    ASSERT_EQ(m_events.m_items.size(), 1u);
    const RaisedEvent& e = m_events.m_items[0];
    EXPECT_EQ(e.kind, RaisedEvent::TabBarClick);
    EXPECT_EQ(e.button, GetParam().button);
    EXPECT_EQ(e.x, pt.x);
    EXPECT_EQ(e.y, pt.y);
    EXPECT_GE(e.y, -25);
    EXPECT_LE(e.y, -1);
    EXPECT_EQ(ActiveChild(), active);
}

INSTANTIATE_TEST_SUITE_P(Places, TabBarClickTest,
                         ::testing::Values(BarClickCase{400, WM_LBUTTONUP, 1},  // empty band
                                           BarClickCase{400, WM_RBUTTONUP, 2},
                                           BarClickCase{-10, WM_RBUTTONUP, 2},  // close button
                                           BarClickCase{-38, WM_LBUTTONUP, 1},  // disabled arrow
                                           BarClickCase{40, WM_LBUTTONUP, 1})); // left release on a tab

TEST_F(MouseTest, BandReleaseWhileATabIsPressedRaisesNothing) {
    Access::PressedTab(*m_tabs.Get()) = 1;
    CursorToStrip(400, 12);
    BandMessage(WM_LBUTTONUP);
    BandMessage(WM_RBUTTONUP);
    EXPECT_TRUE(m_events.m_items.empty());
}

// ---------------------------------------------------------------------------
// The close button
// ---------------------------------------------------------------------------

TEST_F(MouseTest, CloseButtonClosesTheActiveChildWhenReleasedOverItself) {
    HWND active = ActiveChild();
    CursorToStrip(WindowWidth() - 10, 12);
    BandMessage(WM_MOUSEMOVE);
    EXPECT_EQ(Access::HotButton(*m_tabs.Get()), 3);
    ClientMessage(WM_LBUTTONDOWN);
    EXPECT_EQ(Access::PressedButton(*m_tabs.Get()), 3);
    EXPECT_TRUE(IsWindow(active));
    ClearLog();
    ClientMessage(WM_LBUTTONUP);
    ASSERT_TRUE(OkSequence(g_log.Items(), {{WM_CLOSE, kWindow, 0, 0, active}}));
    EXPECT_FALSE(IsWindow(active));
    EXPECT_EQ(Access::PressedButton(*m_tabs.Get()), 0);
    EXPECT_EQ(Access::HotButton(*m_tabs.Get()), 0);
    EXPECT_EQ(GetCapture(), nullptr);
    EXPECT_TRUE(m_events.m_items.empty());
}

TEST_F(MouseTest, CloseButtonReleasedElsewhereClosesNothing) {
    HWND active = ActiveChild();
    CursorToStrip(WindowWidth() - 10, 12);
    BandMessage(WM_LBUTTONDOWN);  // pressed without hovering first
    EXPECT_EQ(Access::PressedButton(*m_tabs.Get()), 3);
    EXPECT_EQ(GetCapture(), m_hClient);
    CursorToStrip(400, 12);
    ClientMessage(WM_MOUSEMOVE);
    EXPECT_EQ(Access::HotButton(*m_tabs.Get()), 0);
    EXPECT_EQ(GetCapture(), m_hClient);  // still held
    ClearLog();
    ClientMessage(WM_LBUTTONUP);
    EXPECT_TRUE(OkSequence(g_log.Items(), {}));
    EXPECT_TRUE(IsWindow(active));
    EXPECT_EQ(GetCapture(), nullptr);
    EXPECT_EQ(Access::PressedButton(*m_tabs.Get()), 0);
}

// ---------------------------------------------------------------------------
// Dragging a tab
// ---------------------------------------------------------------------------

class DragTest : public MouseTest {
protected:
    // Moves the cursor to strip (x, 12) and reports the move as the client
    // message that arrives under the capture.
    void DragTo(int x, int y = 12) {
        CursorToStrip(x, y);
        ClientMessage(WM_MOUSEMOVE);
    }
    std::vector<HWND> Order(const std::vector<int>& positions) {
        std::vector<HWND> out;
        for (int p : positions) out.push_back(m_start[p - 1]);
        return out;
    }
    std::vector<int32_t> Colors(const std::vector<int>& positions) {
        std::vector<int32_t> out;
        for (int p : positions) out.push_back(m_startColors[p - 1]);
        return out;
    }
    void Press(int x) {
        m_start = TabHandles();
        m_startColors = TabColors();
        CursorToStrip(x, 12);
        BandMessage(WM_LBUTTONDOWN);
        ASSERT_GT(Access::PressedTab(*m_tabs.Get()), 0);
    }
    std::vector<HWND> m_start;
    std::vector<int32_t> m_startColors;
};

TEST_F(DragTest, HysteresisAfterEachMove) {
    Press(40);  // tab 1, tabs 60 wide: half is 30
    DragTo(95);  // over tab 2, 55 from the anchor
    EXPECT_EQ(TabHandles(), Order({2, 1, 3}));
    EXPECT_EQ(TabColors(), Colors({2, 1, 3}));
    EXPECT_EQ(Access::PressedTab(*m_tabs.Get()), 2);
    EXPECT_TRUE(Access::DragHold(*m_tabs.Get()));

    DragTo(70);  // over tab 1 again, 25 from the point of the move: held
    EXPECT_EQ(TabHandles(), Order({2, 1, 3}));
    EXPECT_TRUE(Access::DragHold(*m_tabs.Get()));
    DragTo(65);  // exactly 30: still held
    EXPECT_EQ(TabHandles(), Order({2, 1, 3}));
    DragTo(64);  // 31: moves back
    EXPECT_EQ(TabHandles(), Order({1, 2, 3}));
    EXPECT_EQ(TabColors(), Colors({1, 2, 3}));
    EXPECT_EQ(Access::PressedTab(*m_tabs.Get()), 1);

    ClientMessage(WM_LBUTTONUP);
    EXPECT_EQ(GetCapture(), nullptr);
    EXPECT_EQ(Access::PressedTab(*m_tabs.Get()), 0);
}

TEST_F(DragTest, BackOverTheDraggedTabEndsTheHold) {
    Press(40);
    DragTo(95);  // moved: tab now at position 2
    ASSERT_EQ(Access::PressedTab(*m_tabs.Get()), 2);
    DragTo(120);  // over the dragged tab itself: the hold ends, no move
    EXPECT_FALSE(Access::DragHold(*m_tabs.Get()));
    EXPECT_EQ(TabHandles(), Order({2, 1, 3}));
    DragTo(70);  // only 25 from the anchor, but no longer held
    EXPECT_EQ(TabHandles(), Order({1, 2, 3}));
}

TEST_F(DragTest, NoMoveAboveOrBelowTheRow) {
    Press(40);
    DragTo(160, 23);  // the bottom row of the tabs is outside (strictly)
    EXPECT_EQ(TabHandles(), Order({1, 2, 3}));
    EXPECT_FALSE(Access::DragHold(*m_tabs.Get()));
    DragTo(160, 3);
    EXPECT_EQ(TabHandles(), Order({1, 2, 3}));
    DragTo(160, 4);
    EXPECT_EQ(TabHandles(), Order({2, 3, 1}));
}

struct EndCase {
    int dragX;  // drag coordinate (row x) of the cursor
    std::vector<int> order;
};

class DragEndTest : public DragTest, public ::testing::WithParamInterface<EndCase> {};

TEST_P(DragEndTest, ThreePixelTargetsAtBothEnds) {
    Press(100);  // the middle tab
    ASSERT_EQ(Access::PressedTab(*m_tabs.Get()), 2);
    // Drag x is client x + scroll, strip x is client x + 2.
    DragTo(GetParam().dragX + 2);
    EXPECT_EQ(TabHandles(), Order(GetParam().order));
}

INSTANTIATE_TEST_SUITE_P(Ends, DragEndTest,
                         ::testing::Values(EndCase{16, {2, 1, 3}}, EndCase{17, {2, 1, 3}},
                                           EndCase{15, {1, 2, 3}},  // beyond the target
                                           EndCase{197, {1, 3, 2}}, EndCase{198, {1, 3, 2}},
                                           EndCase{199, {1, 2, 3}}));

// ---------------------------------------------------------------------------
// The auto-repeat's timing
// ---------------------------------------------------------------------------

namespace {

double NowMs() {
    LARGE_INTEGER f, t;
    QueryPerformanceFrequency(&f);
    QueryPerformanceCounter(&t);
    return 1000.0 * static_cast<double>(t.QuadPart) / static_cast<double>(f.QuadPart);
}

}  // namespace

// The press scrolls one step at once; the repeat starts with it, so the
// first repeat comes one interval (50 ms) after the press and the next ones
// every 50 ms. Each step is timed from the press while the queue is pumped
// for a second; the bounds leave room for a busy machine but not for an
// interval five times as long (or for one shorter than 40 ms).
TEST_F(MouseTest, AutoRepeatStartsWithThePressEvery50Milliseconds) {
    SetRowEndingAt(40000);
    CursorToStrip(WindowWidth() - 24, 12);
    BandMessage(WM_MOUSEMOVE);
    ASSERT_EQ(Access::HotButton(*m_tabs.Get()), 2);
    ASSERT_FALSE(TimerRunning());
    ASSERT_EQ(Access::Timer(*m_tabs.Get())->Interval(), 50);
    PumpMessages(120);  // lit, not pressed: nothing repeats yet
    ASSERT_EQ(Scroll(), 0);

    const double t0 = NowMs();
    ClientMessage(WM_LBUTTONDOWN);
    ASSERT_EQ(Scroll(), 33);
    ASSERT_TRUE(TimerRunning());
    std::vector<double> steps;  // ms after the press
    int32_t lLast = Scroll();
    while (NowMs() - t0 < 1000.0) {
        MsgWaitForMultipleObjects(0, nullptr, FALSE, 2, QS_ALLINPUT);
        PumpMessages();
        if (Scroll() != lLast) {
            EXPECT_EQ(Scroll() - lLast, 33);  // one step per tick
            steps.push_back(NowMs() - t0);
            lLast = Scroll();
        }
    }
    ClientMessage(WM_LBUTTONUP);
    ASSERT_GE(steps.size(), 2u);
    EXPECT_GE(steps.front(), 40.0) << "the first repeat came before one interval had passed";
    EXPECT_LT(steps.front(), 200.0) << "the first repeat came " << steps.front() << " ms after the press";
    const double dMean = (steps.back() - steps.front()) / static_cast<double>(steps.size() - 1);
    EXPECT_GE(dMean, 40.0);
    EXPECT_LT(dMean, 150.0) << steps.size() << " repeats in a second";
    std::printf("first repeat %.1f ms after the press, then every %.1f ms\n", steps.front(), dMean);
}

// ---------------------------------------------------------------------------
// Tab clicks after a press, by the button released
// ---------------------------------------------------------------------------

struct ReleaseButtonCase {
    UINT uMsg;
    int16_t button;
};
std::ostream& operator<<(std::ostream& os, const ReleaseButtonCase& c) {
    return os << (c.uMsg == WM_LBUTTONUP ? "WM_LBUTTONUP" : "WM_RBUTTONUP") << " -> " << c.button;
}

class TabReleaseButtonTest : public MouseTest,
                             public ::testing::WithParamInterface<ReleaseButtonCase> {};

// A press on a tab, then the release of either button over another tab:
// TabClick names that tab with Button 1 for the left and 2 for the right.
TEST_P(TabReleaseButtonTest, TabClickCarriesTheReleasedButton) {
    CursorToStrip(100, 12);
    BandMessage(WM_LBUTTONDOWN);
    ASSERT_EQ(Access::PressedTab(*m_tabs.Get()), 2);
    m_events.m_items.clear();
    CursorToStrip(160, 12);
    ClientMessage(GetParam().uMsg);
    ASSERT_EQ(m_events.m_items.size(), 2u);
    EXPECT_EQ(m_events.m_items[0].kind, RaisedEvent::TabClick);
    EXPECT_EQ(H(m_events.m_items[0].hWnd), Tab(3));
    EXPECT_EQ(m_events.m_items[0].button, GetParam().button);
    EXPECT_EQ(m_events.m_items[1].kind, RaisedEvent::ColorChanged);
    EXPECT_EQ(Access::PressedTab(*m_tabs.Get()), 0);
    EXPECT_EQ(GetCapture(), nullptr);
}

INSTANTIATE_TEST_SUITE_P(Buttons, TabReleaseButtonTest,
                         ::testing::Values(ReleaseButtonCase{WM_LBUTTONUP, 1},
                                           ReleaseButtonCase{WM_RBUTTONUP, 2}));

// ---------------------------------------------------------------------------
// A right-click on a tab is no activation sequence
// ---------------------------------------------------------------------------

// A right-click on a tab activates its window with WM_MDIACTIVATE alone
// (when it is not the active one): no redraw suspended and resumed, and no
// focus given to the MDI client, as the press of the left button does.
TEST_F(MouseTest, RightClickActivatesWithoutTheActivationSequence) {
    struct Case {
        const char* sName;
        bool bActiveTab;
    } cases[] = {{"another tab", false}, {"the active tab", true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.sName);
        HWND hActive = ActiveChild();
        long p = 0;
        for (long i = 1; i <= 3; ++i)
            if ((Tab(i) == hActive) == c.bActiveTab) p = i;
        ASSERT_GT(p, 0);
        SetFocus(m_hFrame);
        CursorToStrip(kThreeTabs[p - 1].left + 20, 12);
        {
            ClientRecorder rec(m_hClient);
            ClearLog();
            BandMessage(WM_RBUTTONUP);
        }
        // What the band handling sent, inside the WM_SETCURSOR that carried it.
        std::vector<RecordedMessage> sent;
        for (size_t i = 0; i < g_log.Items().size(); ++i) {
            const UINT m = g_log.Items()[i].uMsg;
            if (g_logDepth[i] == 1 && (m == WM_SETREDRAW || m == WM_MDIGETACTIVE ||
                                       m == WM_MDIACTIVATE || m == WM_SETFOCUS))
                sent.push_back(g_log.Items()[i]);
        }
        std::vector<ExpectedMessage> expected = {{WM_MDIGETACTIVE}};
        if (!c.bActiveTab) expected.push_back({WM_MDIACTIVATE});
        EXPECT_TRUE(OkSequence(sent, expected)) << g_log.Dump();
        EXPECT_EQ(ActiveChild(), Tab(p));
        EXPECT_NE(GetFocus(), m_hClient);  // the activation sequence gives it the focus
        EXPECT_EQ(GetCapture(), nullptr);
        m_events.m_items.clear();
    }
}

// ---------------------------------------------------------------------------
// The drag's hold with tabs of odd and even widths
// ---------------------------------------------------------------------------

struct HoldCase {
    int w;    // width of every tab
    int dir;  // +1: dragged right over the next tab, -1: left over the one before
};
std::ostream& operator<<(std::ostream& os, const HoldCase& c) {
    return os << "width " << c.w << (c.dir > 0 ? ", to the right" : ", to the left");
}

class DragHoldWidthTest : public DragTest, public ::testing::WithParamInterface<HoldCase> {};

// The hold lasts while the cursor is at most half the dragged tab's width
// from the anchor, by exact division: with 61 pixels a distance of 30 holds
// and 31 moves; with 59, 29 holds and 30 moves.
TEST_P(DragHoldWidthTest, HalfTheWidthExactly) {
    const int w = GetParam().w, dir = GetParam().dir;
    SetLayout({Rc(18, 3, 18 + w, 23), Rc(17 + w, 3, 17 + 2 * w, 23),
               Rc(16 + 2 * w, 3, 16 + 3 * w, 23)});
    const RECT r2 = Rc(17 + w, 3, 17 + 2 * w, 23);
    // Pressed near the edge it is dragged across, on the middle tab.
    const int x0 = dir > 0 ? r2.right - 2 : r2.left + 2;
    Press(x0);
    ASSERT_EQ(Access::PressedTab(*m_tabs.Get()), 2);
    const int lHalf = w / 2;  // the largest distance that still holds
    DragTo(x0 + dir * lHalf);
    EXPECT_EQ(TabHandles(), Order({1, 2, 3})) << "moved at " << lHalf;
    EXPECT_TRUE(Access::DragHold(*m_tabs.Get()));
    DragTo(x0 + dir * (lHalf + 1));
    EXPECT_EQ(TabHandles(), dir > 0 ? Order({1, 3, 2}) : Order({2, 1, 3}))
        << "held at " << lHalf + 1;
    ClientMessage(WM_LBUTTONUP);
}

INSTANTIATE_TEST_SUITE_P(Widths, DragHoldWidthTest,
                         ::testing::Values(HoldCase{59, 1}, HoldCase{59, -1}, HoldCase{60, 1},
                                           HoldCase{60, -1}, HoldCase{61, 1}, HoldCase{61, -1},
                                           HoldCase{75, 1}, HoldCase{75, -1}));
