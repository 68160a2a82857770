// The raised style (2): the widened active tab and what hit testing sees of
// it, the tab after the active one, the focus rectangle, the border and the
// composition that leaves the band's two bottom rows to the border.
#include "RenderExpect.h"

class RaisedTest : public RenderTest {
protected:
    void Open(int n, int w = 640) {
        CreateFrame(w, 260);
        LoadControl(2);
        for (int i = 1; i <= n; ++i) {
            wchar_t s[16];
            wsprintfW(s, L"Page %d", i);
            m_hChildren.push_back(NewChild(s));
        }
    }
    // The tab under a point of the row, as the mouse handling finds it.
    int32_t TabAt(int x, int y) {
        CursorToStrip(x - Access::Scroll(*m_tabs.Get()), y);
        int32_t lButton = -1, lTab = -1;
        Access::HitTest(*m_tabs.Get(), lButton, lTab);
        return lTab;
    }
    std::vector<HWND> m_hChildren;
};

TEST_F(RaisedTest, FirstPixelsOfTheTabAfterTheActiveOneHitTheActiveTab) {
    Open(3);
    Activate(m_hChildren[0]);
    Draw();
    ASSERT_EQ(TabIndex(m_hChildren[0]), 1);
    const RECT r1 = Tab(1), r2 = Tab(2);
    // Widened: its right edge now lies 2 pixels into the next tab.
    EXPECT_EQ(r1.right, r2.left + 2);
    EXPECT_EQ(TabAt(r2.left, 12), 1);
    EXPECT_EQ(TabAt(r2.left + 1, 12), 1);
    EXPECT_EQ(TabAt(r2.left + 4, 12), 2);
    EXPECT_EQ(TabAt((r2.left + r2.right) / 2, 12), 2);
}

TEST_F(RaisedTest, ActiveLastTabOverhangsIntoTheSparePixels) {
    Open(2);
    Activate(m_hChildren[1]);
    Draw();
    const RECT r = Tab(2);  // widened
    // The surface holds the row up to the last tab's laid-out edge and 10
    // spare pixels after it (and may keep room beyond).
    const int lRowWidth = Access::TabDC(*m_tabs.Get()).Width();
    EXPECT_GE(lRowWidth, r.right - 2 + 10);
    EXPECT_PX(RowPx(r.right - 1, 10), Sys(COLOR_3DDKSHADOW));
    EXPECT_PX(RowPx(r.right - 2, 10), Sys(COLOR_BTNSHADOW));
    EXPECT_PX(RowPx(r.right, 10), Sys(COLOR_BTNFACE));
    // The left edge on its widened rectangle.
    EXPECT_PX(RowPx(r.left, 10), Sys(COLOR_BTNHIGHLIGHT));
    EXPECT_PX(RowPx(r.left + 2, r.top - 2), Sys(COLOR_BTNHIGHLIGHT));
}

TEST_F(RaisedTest, TabAfterTheActiveOneHasNoLeftEdge) {
    Open(3);
    Activate(m_hChildren[0]);
    Draw();
    const RECT r2 = Tab(2), r3 = Tab(3);
    // Tab 2 follows the active tab, tab 3 is an ordinary inactive tab.
    EXPECT_PX(RowPx(r3.left, 12), Sys(COLOR_BTNHIGHLIGHT));
    EXPECT_PX(RowPx(r3.left + 1, r3.top + 1), Sys(COLOR_BTNHIGHLIGHT));
    EXPECT_PX(RowPx(r2.left + 2, 12), Sys(COLOR_BTNFACE));
    EXPECT_PX(RowPx(r2.left + 2, r2.top), Sys(COLOR_BTNHIGHLIGHT));
    // Both have the dark right edge.
    EXPECT_PX(RowPx(r2.right - 1, 12), Sys(COLOR_3DDKSHADOW));
    EXPECT_PX(RowPx(r3.right - 1, 12), Sys(COLOR_3DDKSHADOW));
    EXPECT_PX(RowPx(r3.right - 2, 12), Sys(COLOR_BTNSHADOW));
}

TEST_F(RaisedTest, WithoutAnActiveWindowTheFirstTabIsDrawnAsAfterTheActiveOne) {
    Open(0);
    NewPlainChild(L"First Form");
    NewPlainChild(L"Second Form");
    Draw();
    ASSERT_EQ(TabCount(), 2);
    ASSERT_EQ(SendMessageW(m_hClient, WM_MDIGETACTIVE, 0, 0), 0);
    const RECT r1 = Tab(1), r2 = Tab(2);
    EXPECT_EQ(r1.left, 2);  // nothing widened
    EXPECT_PX(RowPx(r1.left, 12), Sys(COLOR_BTNFACE));
    EXPECT_PX(RowPx(r1.left + 1, 12), Sys(COLOR_BTNFACE));
    EXPECT_PX(RowPx(r1.left + 2, r1.top), Sys(COLOR_BTNHIGHLIGHT));
    EXPECT_PX(RowPx(r2.left, 12), Sys(COLOR_BTNHIGHLIGHT));
}

TEST_F(RaisedTest, FocusRectangleIsDrawnWhateverTheFrameIsDoing) {
    Open(1);
    Activate(m_hChildren[0]);
    struct Case {
        bool bShow, bFrameActive, bDrawn;
    };
    for (const Case& c : {Case{true, false, true}, Case{true, true, true}, Case{false, false, false}}) {
        m_tabs->ShowFocusRect(c.bShow);
        SendFrameActivation(c.bFrameActive);
        Draw();
        const RECT r = Tab(1);
        int n = 0;
        for (int y = r.top + 2; y < r.bottom - 3; ++y)
            if (RowPx(r.left + 4, y) != Sys(COLOR_BTNFACE)) ++n;
        if (c.bDrawn)
            EXPECT_GT(n, 3) << "show " << c.bShow << " frame active " << c.bFrameActive;
        else
            EXPECT_EQ(n, 0);
    }
}

TEST_F(RaisedTest, ActiveTabOpensIntoThePageBelow) {
    Open(2);
    Activate(m_hChildren[0]);
    Draw();
    const RECT r1 = Tab(1), r2 = Tab(2);
    const int y = kS - 3;
    EXPECT_PX(WinPx(RowToWindowX((r1.left + r1.right) / 2), y), Sys(COLOR_BTNFACE));
    EXPECT_PX(WinPx(RowToWindowX((r2.left + r2.right) / 2), y), Sys(COLOR_BTNHIGHLIGHT));
    EXPECT_PX(WinPx(W() - 30, y), Sys(COLOR_BTNHIGHLIGHT));
}

TEST_F(RaisedTest, TwoBottomRowsOfTheBandComeFromTheBorder) {
    CreateFrame();
    LoadControl(4);
    HWND a = NewChild(L"Alpha");
    Activate(a);
    Draw();
    // Style 4 leaves its own lines on the window surface's rows S - 2 and S - 1.
    ASSERT_PX(MemPx(40, kS - 2), Sys(COLOR_BTNHIGHLIGHT));
    m_tabs->Style(2);
    Draw();
    for (int x : {40, W() / 2, W() - 30}) {
        EXPECT_PX(WinPx(x, kS - 2), Sys(COLOR_BTNFACE)) << "x " << x;
        EXPECT_PX(WinPx(x, kS - 1), Sys(COLOR_BTNSHADOW)) << "x " << x;
    }
}

TEST_F(RaisedTest, BorderOfTheClientWindow) {
    Open(1);
    Activate(m_hChildren[0]);
    Draw();
    const int w = W(), h = WindowHeight(), y = kS + 20;
    struct Px {
        int x, y, nColor;
    };
    const Px checks[] = {
        {0, y, COLOR_BTNHIGHLIGHT},  {1, y, COLOR_BTNFACE},      {2, y, COLOR_BTNSHADOW},
        {w - 3, y, COLOR_BTNHIGHLIGHT}, {w - 2, y, COLOR_BTNSHADOW}, {w - 1, y, COLOR_3DDKSHADOW},
        {40, h - 3, COLOR_BTNHIGHLIGHT}, {40, h - 2, COLOR_BTNSHADOW}, {40, h - 1, COLOR_3DDKSHADOW},
        {w - 40, 3, COLOR_BTNFACE},        {w - 40, kS - 3, COLOR_BTNHIGHLIGHT},
    };
    for (const Px& p : checks) EXPECT_PX(WinPx(p.x, p.y), Sys(p.nColor)) << "at " << p.x << "," << p.y;
}

// --- the hot look of the buttons in styles 0, 1 and 2 ---

struct HotCase {
    int32_t lStyle;
    bool bPressed;
};

class EdgedHotButtonTest : public RenderTest, public ::testing::WithParamInterface<HotCase> {};

TEST_P(EdgedHotButtonTest, HotButtonIsRaisedAndSunkenWhilePressed) {
    const HotCase& c = GetParam();
    // Tabs beyond both ends of a narrow band: both arrows can scroll, so the
    // pointer lights them.
    CreateFrame(360, 260);
    LoadControl(c.lStyle);
    std::vector<HWND> pages;
    for (int i = 1; i <= 10; ++i) pages.push_back(NewChild(L"Page " + std::to_wstring(i)));
    Activate(pages[4]);
    zrMDITabs& o = *m_tabs.Get();
    ASSERT_TRUE(Access::CanScrollLeft(o) && Access::CanScrollRight(o));
    // Raised: light top-left, dark bottom-right; sunken the other way round.
    const COLORREF light = c.lStyle == 2 ? Sys(COLOR_BTNHIGHLIGHT) : Sys(COLOR_3DLIGHT);
    const COLORREF dark = c.lStyle == 2 ? Sys(COLOR_BTNSHADOW) : Sys(COLOR_WINDOWTEXT);
    const COLORREF back = ColoursOf(c.lStyle).back;
    for (int32_t lButton : {1, 2, 3}) {
        const RECT b = lButton == 3 ? Access::CloseRect(o)
                       : lButton == 2 ? Access::ScrollRightRect(o)
                                      : Access::ScrollLeftRect(o);
        // Lit by the pointer over it, pressed while the button is held.
        MouseAt(b, WM_MOUSEMOVE);
        if (c.bPressed) MouseAt(b, WM_LBUTTONDOWN);
        ASSERT_EQ(Access::HotButton(o), lButton);
        ASSERT_EQ(Access::PressedButton(o), c.bPressed ? lButton : 0);
        Draw();
        EXPECT_PX(WinPx(b.left, b.top), c.bPressed ? dark : light) << "button " << lButton;
        EXPECT_PX(WinPx(b.right - 1, b.top + 3), c.bPressed ? light : dark) << "button " << lButton;
        EXPECT_PX(WinPx(b.left + 1, b.top + 1), back) << "button " << lButton;  // not filled
        if (c.bPressed) {  // let go away from it: nothing scrolls or closes
            MouseOffBand(WM_MOUSEMOVE);
            MouseOffBand(WM_LBUTTONUP);
        }
    }
    MouseOffBand(WM_MOUSEMOVE);
    ASSERT_EQ(Access::HotButton(o), 0);
    ASSERT_EQ(Access::PressedButton(o), 0);
    Draw();
    const RECT b = Access::CloseRect(o);
    EXPECT_PX(WinPx(b.left, b.top), back);
}

INSTANTIATE_TEST_SUITE_P(Styles, EdgedHotButtonTest,
                         ::testing::Values(HotCase{0, false}, HotCase{0, true}, HotCase{1, false},
                                           HotCase{1, true}, HotCase{2, false}, HotCase{2, true}));
