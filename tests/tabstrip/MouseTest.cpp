// Tests of the mouse handling: hit testing, scrolling, tab reordering, and
// the band and client mouse messages on a real MDI client, with the cursor
// placed by SetCursorPos.
#include "MdiFrameTest.h"

#include "MessageSequence.h"

#include <cstdio>
#include <cstdlib>

namespace {

HWND H(int32_t h) { return reinterpret_cast<HWND>(static_cast<intptr_t>(h)); }

// Three tabs sharing their edge columns, as slanted tabs are laid out: the
// default style's first tab starts at 18, each tab is its caption's width
// and 32 (12 and the icon's 20), the next one starts one column before it
// ends. Captions 28 pixels wide (the last one, the active page's, in bold)
// make them 60 wide.
const std::vector<RECT> kThreeTabs = {Rc(18, 3, 78, 23), Rc(77, 3, 137, 23), Rc(136, 3, 196, 23)};

}  // namespace

class MouseTest : public MdiFrameTest {
protected:
    void SetUp() override {
        MdiFrameTest::SetUp();
        CreateDesignedFrame();
        m_tabs->DrawIcons(true);
        for (int i = 0; i < 3; ++i) OpenPage(L"page");
        PumpMessages();
        ASSERT_EQ(TabHandles().size(), 3u);
        Activate(Tab(3));
        // Captions by tab position, the active page's drawn bold.
        SetWindowTextW(Tab(1), CaptionOfWidth(28, false).c_str());
        SetWindowTextW(Tab(2), CaptionOfWidth(28, false).c_str());
        SetWindowTextW(Tab(3), CaptionOfWidth(28, true).c_str());
        PumpMessages();
        Draw();
        ASSERT_EQ(TabHandles().size(), 3u);
        ASSERT_EQ(ActiveChild(), Tab(3));
        ExpectLayout(kThreeTabs);
        HoldLayout();
    }
    // A style that paints nothing: the layout of the last pass stays as it
    // is whatever the pages do, and no pass raises an event.
    void HoldLayout() {
        m_tabs->Style(99);
        m_events.m_items.clear();
    }
    HWND Tab(long i) { return H(Access::Tabs(*m_tabs.Get()).Item(i)); }
    const CBandLayout& Layout() { return Access::Layout(*m_tabs.Get()); }
    RECT Row(long i) { return Layout().TabRect(i); }
    int RowRight() { return Row(TabCount()).right; }
    void ExpectLayout(const std::vector<RECT>& rcTabs) {
        ASSERT_EQ(Layout().TabRectCount(), static_cast<long>(rcTabs.size()));
        for (size_t i = 0; i < rcTabs.size(); ++i)
            ASSERT_TRUE(EqualRect(&Layout().TabRects()[i], &rcTabs[i]))
                << "tab " << i + 1 << " is " << Layout().TabRects()[i].left << ".." << Layout().TabRects()[i].right
                << " x " << Layout().TabRects()[i].top << ".." << Layout().TabRects()[i].bottom << ", not "
                << rcTabs[i].left << ".." << rcTabs[i].right << " x " << rcTabs[i].top << ".." << rcTabs[i].bottom;
    }
    // nMore pages more, the row then far longer than the window, with the
    // fifth page active: its tab shows at scroll offsets up to 150 in any
    // window 800 or more wide.
    void LengthenRow(int nMore) {
        m_tabs->Style(4);
        for (int i = 1; i <= nMore; ++i) OpenPage(L"Page " + std::to_wstring(i));
        PumpMessages();
        Activate(Tab(5));
        Draw();
        ASSERT_EQ(Scroll(), 0);
        ASSERT_GT(RowRight(), W());
        ASSERT_GE(Row(5).left, 151);
        ASSERT_LE(Row(5).right, 800 - 49);
        m_events.m_items.clear();
    }
    // The MDI client window made W wide, by resizing the frame.
    void SetWindowWidth(int lWidth) {
        RECT rcFrame;
        GetWindowRect(m_hFrame, &rcFrame);
        ResizeFrame(rcFrame.right - rcFrame.left + lWidth - W(), rcFrame.bottom - rcFrame.top);
        Draw();
        ASSERT_EQ(W(), lWidth);
    }
    // A click on a button, the pointer then off the band.
    void ClickButton(int32_t lButton) {
        const RECT rc = Layout().ButtonRect(lButton);
        MouseAt(rc, WM_MOUSEMOVE);
        MouseAt(rc, WM_LBUTTONDOWN);
        MouseAt(rc, WM_LBUTTONUP);
        MouseOffBand(WM_MOUSEMOVE);
    }
    // The row scrolled to lScroll: stepped right past it with the arrow,
    // then the window widened until the row's end stops at the buttons'
    // edge (W - 49) at that offset.
    void ScrollRowTo(int32_t lScroll) {
        for (int i = 0; i < 20 && Scroll() < lScroll; ++i) ClickButton(kScrollRightButton);
        ASSERT_GE(Scroll(), lScroll);
        SetWindowWidth(RowRight() + 49 - lScroll);
        ASSERT_EQ(Scroll(), lScroll);
    }
    // Every page closed at once, and the tab list brought up to date.
    void CloseAllPages() {
        for (HWND h : TabHandles()) DestroyWindow(h);
        Access::SyncTabs(*m_tabs.Get());
        ASSERT_EQ(Access::TabCount(*m_tabs.Get()), 0);
    }
    bool TimerRunning() {
        return Access::Timer(*m_tabs.Get()) && Access::Timer(*m_tabs.Get())->Enabled() != VARIANT_FALSE;
    }
    int32_t Scroll() { return Layout().Scroll(); }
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

// Where a point of a case is: x from a tab's edge in the row (shown Scroll()
// further left) or from the window's right edge.
enum class From { Left1, Right1, Right2, Right3, WindowRight };

struct HitCase {
    bool bLongRow;  // the three tabs, or a row longer than the window
    int steps;      // clicks on the right arrow first, 33 each
    From from;
    int dx, y;      // strip coordinates
    int button, tab;
};

class HitTestCase : public MouseTest, public ::testing::WithParamInterface<HitCase> {
protected:
    POINT CasePoint() {
        const HitCase& hc = GetParam();
        if (hc.bLongRow) LengthenRow(12);
        for (int i = 0; i < hc.steps; ++i) ClickButton(kScrollRightButton);
        EXPECT_EQ(Scroll(), 33 * hc.steps);
        int x = WindowWidth();
        switch (hc.from) {
            case From::Left1: x = Row(1).left - Scroll(); break;
            case From::Right1: x = Row(1).right - Scroll(); break;
            case From::Right2: x = Row(2).right - Scroll(); break;
            case From::Right3: x = Row(3).right - Scroll(); break;
            case From::WindowRight: break;
        }
        return POINT{x + hc.dx, hc.y};
    }
};

TEST_P(HitTestCase, FindsButtonOrTab) {
    const HitCase& hc = GetParam();
    const POINT pt = CasePoint();
    CursorToStrip(pt.x, pt.y);
    int32_t c = -9, t = -9;
    Access::HitTest(*m_tabs.Get(), c, t);
    EXPECT_EQ(c, hc.button);
    EXPECT_EQ(t, hc.tab);
}

// The layout's own hit test answers for the point it is given, wherever the
// cursor is.
TEST_P(HitTestCase, TheLayoutFindsTheSameAtAGivenPoint) {
    const HitCase& hc = GetParam();
    const POINT pt = CasePoint();
    CursorToStrip(WindowWidth() / 2, 150);  // over the client area, far from the band
    const CBandHit hit = Layout().HitTest(pt);
    EXPECT_EQ(hit.lButton, hc.button);
    EXPECT_EQ(hit.lTab, hc.tab);
}

INSTANTIATE_TEST_SUITE_P(
    Points, HitTestCase,
    ::testing::Values(HitCase{false, 0, From::Left1, 22, 12, 0, 1},   // inside the first tab
                      HitCase{false, 0, From::Right1, -1, 12, 0, 1},  // shared columns go to the lower position
                      HitCase{false, 0, From::Right1, 0, 12, 0, 1},
                      HitCase{false, 0, From::Right1, 1, 12, 0, 2},
                      HitCase{false, 0, From::Right2, 0, 12, 0, 2},
                      HitCase{false, 0, From::Right2, 1, 12, 0, 3},
                      HitCase{false, 0, From::Left1, 0, 3, 0, 1},     // edges count as inside
                      HitCase{false, 0, From::Left1, 0, 23, 0, 1},
                      HitCase{false, 0, From::Left1, 0, 24, 0, 0},
                      HitCase{false, 0, From::Left1, -1, 12, 0, 0},
                      HitCase{false, 0, From::Right3, 104, 12, 0, 0}, // the empty band
                      HitCase{true, 1, From::Right1, -5, 12, 0, 1},   // scrolled: 5 before its end
                      HitCase{true, 1, From::Right1, 5, 12, 0, 2},    // 5 after it
                      HitCase{false, 0, From::WindowRight, -10, 12, 3, -1},  // close
                      HitCase{false, 0, From::WindowRight, -17, 5, 3, -1},   // close wins the shared column
                      HitCase{false, 0, From::WindowRight, -3, 20, 3, -1},
                      HitCase{false, 0, From::WindowRight, -24, 12, 0, -1},  // scroll right, nothing to scroll
                      HitCase{true, 0, From::WindowRight, -24, 12, 2, -1},   // scroll right, enabled
                      HitCase{false, 0, From::WindowRight, -38, 12, 0, -1},  // scroll left, nothing to scroll
                      HitCase{true, 1, From::WindowRight, -38, 12, 1, -1},   // scroll left, enabled
                      HitCase{false, 0, From::WindowRight, -38, 4, 0, 0},    // above the buttons
                      HitCase{false, 0, From::WindowRight, -10, 4, 0, 0},
                      // the buttons' area of a long row: the tabs under it do not show
                      HitCase{true, 0, From::WindowRight, -38, 4, 0, 0},
                      HitCase{true, 1, From::WindowRight, -10, 4, 0, 0},
                      HitCase{true, 0, From::WindowRight, -2, 12, 0, 0},
                      HitCase{true, 0, From::WindowRight, -46, 12, 0, 0}));

struct CanScrollCase {
    int rightFromEdge;  // last tab's right edge, relative to the window width
    int scroll;
    bool left, right;
};

class CanScrollTest : public MouseTest, public ::testing::WithParamInterface<CanScrollCase> {};

TEST_P(CanScrollTest, AsTheRowAndOffsetAllow) {
    LengthenRow(12);
    if (GetParam().scroll > 0) ScrollRowTo(GetParam().scroll);
    SetWindowWidth(RowRight() - GetParam().rightFromEdge);
    ASSERT_EQ(Scroll(), GetParam().scroll);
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
                                           CanScrollCase{100, 146, true, false}));

// A row that ends far left of the buttons is shown from its start: pages
// closed until it does take the offset back to 0, and nothing is left to
// scroll either way.
TEST_F(MouseTest, ARowShorterThanTheWindowCannotScroll) {
    LengthenRow(12);
    ScrollRowTo(33);
    const std::vector<HWND> hPages = TabHandles();
    for (size_t i = 5; i < hPages.size(); ++i) DestroyWindow(hPages[i]);
    PumpMessages();
    Draw();
    ASSERT_LE(RowRight(), W() - 300);
    EXPECT_EQ(Scroll(), 0);
    EXPECT_FALSE(Access::CanScrollLeft(*m_tabs.Get()));
    EXPECT_FALSE(Access::CanScrollRight(*m_tabs.Get()));
}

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

// The offset comes to the pass after a change of the window's width.
TEST_P(ClampScrollTest, KeepsTheLastTabAtTheButtons) {
    LengthenRow(12);
    ScrollRowTo(GetParam().scroll);
    SetWindowWidth(RowRight() - GetParam().rightFromV + 49);
    EXPECT_EQ(Scroll(), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Cases, ClampScrollTest,
                         ::testing::Values(ClampCase{-1, 50, 0},     // row ends before v
                                           ClampCase{0, 50, 50},     // ends exactly at v
                                           ClampCase{100, 150, 100}, // scrolled too far
                                           ClampCase{100, 50, 50},   // still reaches v
                                           ClampCase{100, 100, 100}));

// Every page closed at once: neither the clamp nor the empty band's pass
// takes the offset back.
TEST_F(MouseTest, ClampScrollWithoutTabsLeavesTheOffset) {
    LengthenRow(12);
    ScrollRowTo(77);
    CloseAllPages();
    PumpMessages();
    Draw();
    EXPECT_EQ(Scroll(), 77);
}

struct ScrollCase {
    bool right;
    int rightFromV, scroll, expected;
};

class ScrollStepTest : public MouseTest, public ::testing::WithParamInterface<ScrollCase> {};

// A click on the arrow.
TEST_P(ScrollStepTest, StepsBy33) {
    LengthenRow(12);
    if (GetParam().scroll > 0) ScrollRowTo(GetParam().scroll);
    SetWindowWidth(RowRight() - GetParam().rightFromV + 49);
    ASSERT_EQ(Scroll(), GetParam().scroll);
    ClickButton(GetParam().right ? kScrollRightButton : kScrollLeftButton);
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

// The tab pressed, then dragged over the middle of the tab at the place it
// goes to.
TEST_P(MoveTabTest, MovesOneTabKeepingColours) {
    m_tabs->Style(4);
    OpenPage(L"D");
    OpenPage(L"E");
    PumpMessages();
    Draw();
    HoldLayout();
    std::vector<HWND> before = TabHandles();
    std::vector<int32_t> colors = TabColors();
    ASSERT_EQ(before.size(), 5u);
    const RECT rcFrom = Row(GetParam().from);
    CursorToStrip((rcFrom.left + rcFrom.right) / 2, 12);
    BandMessage(WM_LBUTTONDOWN);
    ASSERT_EQ(Access::PressedTab(*m_tabs.Get()), GetParam().from);
    const RECT rcTo = Row(GetParam().to);  // as the press's activation laid it out
    CursorToStrip((rcTo.left + rcTo.right) / 2, 12);
    POINT cursor;
    GetCursorPos(&cursor);

    ClientMessage(WM_MOUSEMOVE);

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
    ClientMessage(WM_LBUTTONUP);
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
    LengthenRow(12);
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
    LengthenRow(12);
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
    CursorToStrip(40, 12);  // over the first tab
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
    LengthenRow(40);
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
    LengthenRow(12);
    SetWindowWidth(RowRight() - 100 + 49);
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
    m_tabs->Style(GetParam().style);
    Draw();
    const long t = 2;
    HWND target = Tab(t);
    const int32_t tableColor = Access::Colors(*m_tabs.Get())[TabColors()[t - 1] - 1];
    ASSERT_NE(ActiveChild(), target);
    const RECT r = Row(t);  // as the style lays it out
    CursorToStrip((r.left + r.right) / 2 - Scroll(), 12);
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
    CursorToStrip(Row(p).left + 20, 12);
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
    CursorToStrip(40, 12);
    BandMessage(WM_LBUTTONDOWN);
    ASSERT_EQ(Access::PressedTab(*m_tabs.Get()), 1);
    m_events.m_items.clear();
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
    Press(40);  // tab 1, about 60 wide
    DragTo(95);  // over tab 2, 55 from the anchor
    EXPECT_EQ(TabHandles(), Order({2, 1, 3}));
    EXPECT_EQ(TabColors(), Colors({2, 1, 3}));
    EXPECT_EQ(Access::PressedTab(*m_tabs.Get()), 2);
    EXPECT_TRUE(Access::DragHold(*m_tabs.Get()));
    // The hold lasts while the cursor is at most half the dragged tab's
    // width from the point of the move.
    const int lHalf = (Row(2).right - Row(2).left) / 2;
    ASSERT_GT(95 - lHalf - 1, Row(1).left);
    ASSERT_LT(95 - 25, Row(2).left);

    DragTo(95 - 25);  // over tab 1 again, 25 from the point of the move: held
    EXPECT_EQ(TabHandles(), Order({2, 1, 3}));
    EXPECT_TRUE(Access::DragHold(*m_tabs.Get()));
    DragTo(95 - lHalf);  // exactly half: still held
    EXPECT_EQ(TabHandles(), Order({2, 1, 3}));
    DragTo(95 - lHalf - 1);  // one more: moves back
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
    bool bRight;  // from the row's right end, or its left
    int dx;       // drag coordinate (row x) of the cursor from that end
    std::vector<int> order;
};

class DragEndTest : public DragTest, public ::testing::WithParamInterface<EndCase> {};

TEST_P(DragEndTest, ThreePixelTargetsAtBothEnds) {
    Press(100);  // the middle tab
    ASSERT_EQ(Access::PressedTab(*m_tabs.Get()), 2);
    // Drag x is client x + scroll, strip x is client x + 2.
    const int x = (GetParam().bRight ? Row(3).right : Row(1).left) + GetParam().dx;
    DragTo(x + 2);
    EXPECT_EQ(TabHandles(), Order(GetParam().order));
}

INSTANTIATE_TEST_SUITE_P(Ends, DragEndTest,
                         ::testing::Values(EndCase{false, -2, {2, 1, 3}}, EndCase{false, -1, {2, 1, 3}},
                                           EndCase{false, -3, {1, 2, 3}},  // beyond the target
                                           EndCase{true, 1, {1, 3, 2}}, EndCase{true, 2, {1, 3, 2}},
                                           EndCase{true, 3, {1, 2, 3}}));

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
    LengthenRow(40);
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
        CursorToStrip(Row(p).left + 20, 12);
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
    // Captions w - 32 wide, the middle one's in bold, and its page active.
    m_tabs->Style(4);
    SetWindowTextW(Tab(1), CaptionOfWidth(w - 32, false).c_str());
    SetWindowTextW(Tab(2), CaptionOfWidth(w - 32, true).c_str());
    SetWindowTextW(Tab(3), CaptionOfWidth(w - 32, false).c_str());
    Activate(Tab(2));
    Draw();
    ExpectLayout({Rc(18, 3, 18 + w, 23), Rc(17 + w, 3, 17 + 2 * w, 23), Rc(16 + 2 * w, 3, 16 + 3 * w, 23)});
    HoldLayout();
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
