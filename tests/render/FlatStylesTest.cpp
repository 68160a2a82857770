// The flat styles 0 and 1: the active tab's edges, separators, the shadow
// line of style 1 under the tabs, the focus rectangle, the border, and
// switching between the flat styles and style 4.
#include "RenderExpect.h"

// Each TEST_P below runs once per style, and Style() picks the expected colours, so a single body
// states what the two styles share and where they differ.
class FlatTest : public RenderTest, public ::testing::WithParamInterface<int32_t> {
protected:
    int32_t Style() const { return GetParam(); }
    COLORREF Back() { return ColoursOf(Style()).back; }
    // Leaves the control loaded with n pages but activates and draws nothing; each test does both
    // itself before it reads pixels.
    void Open(int n, int w = 640) {
        CreateFrame(w, 260);
        LoadControl(Style());
        for (int i = 1; i <= n; ++i) {
            wchar_t s[16];
            wsprintfW(s, L"Page %d", i);
            m_hChildren.push_back(NewChild(s));
        }
    }
    // Counts from 0 while Tab() counts from 1, so m_hChildren[0], titled "Page 1", belongs to
    // Tab(1).
    std::vector<HWND> m_hChildren;
};

TEST_P(FlatTest, ActiveTabEdges) {
    Open(2);
    Activate(m_hChildren[0]);
    Draw();
    const RECT r = Tab(1);
    const COLORREF leftTop = Style() == 0 ? Sys(COLOR_BTNHIGHLIGHT) : Sys(COLOR_BTNSHADOW);
    const COLORREF right = Style() == 0 ? Sys(COLOR_APPWORKSPACE) : Sys(COLOR_BTNSHADOW);
    EXPECT_PX(RowPx(r.left, 12), leftTop);
    EXPECT_PX(RowPx(r.left + 8, r.top), leftTop);
    // The right edge of the rectangle is exclusive, so the tab's last own column is r.right - 1.
    EXPECT_PX(RowPx(r.right - 1, 12), right);
    EXPECT_PX(RowPx(r.left + 2, r.top + 2), Sys(COLOR_BTNFACE));  // the active fill
    // The same in the window, moved by the composition.
    EXPECT_PX(WinPx(RowToWindowX(r.left), 12), leftTop);
    EXPECT_PX(WinPx(RowToWindowX(r.right - 1), 12), right);
}

TEST_P(FlatTest, SingleActiveTabHasNoSeparator) {
    Open(1);
    Activate(m_hChildren[0]);
    Draw();
    const RECT r = Tab(1);
    // Column r.right is the first one past the tab, where the next test finds the separator of a
    // last tab that is not active.
    for (int y = r.top + 2; y < r.bottom - 2; ++y) EXPECT_PX(RowPx(r.right, y), Back()) << "y " << y;
}

TEST_P(FlatTest, SeparatorOfTheLastTabLiesInTheSparePixels) {
    Open(2);
    Activate(m_hChildren[0]);
    Draw();
    const RECT r1 = Tab(1), r2 = Tab(2);
    ASSERT_EQ(r2.left, r1.right);
    // Column r2.right must exist in the surface before its pixels can be read, so the width has to
    // exceed it by at least one.
    ASSERT_LT(r2.right, Access::TabDC(*m_tabs.Get()).Width());
    // The separator stops short of the tab's height: with top 0 and bottom 20 it covers rows 2 to
    // 17, and the two checks after the loop find the background at rows 1 and 18.
    for (int y = r2.top + 2; y < r2.bottom - 2; ++y)
        EXPECT_PX(RowPx(r2.right, y), Sys(COLOR_BTNSHADOW)) << "y " << y;
    EXPECT_PX(RowPx(r2.right, r2.top + 1), Back());
    EXPECT_PX(RowPx(r2.right, r2.bottom - 2), Back());
    // Inactive tabs have no fill of their own.
    EXPECT_PX(RowPx(r2.left + 2, r2.top + 2), Back());
}

TEST_P(FlatTest, LineUnderTheTabsAtSMinus2) {
    Open(2);
    Activate(m_hChildren[1]);
    Draw();
    const COLORREF line = Style() == 1 ? Sys(COLOR_BTNSHADOW) : Sys(COLOR_BTNFACE);
    for (long i = 1; i <= 2; ++i) {
        const RECT r = Tab(i);
        EXPECT_PX(WinPx(RowToWindowX((r.left + r.right) / 2), kS - 2), line) << "tab " << i;
    }
    EXPECT_PX(WinPx(W() - 30, kS - 2), line);
    // Style 1 runs it from the left edge of the band, over the face line.
    EXPECT_PX(WinPx(1, kS - 2), Style() == 1 ? Sys(COLOR_BTNSHADOW) : Sys(COLOR_BTNFACE));
    // With the check above, this fixes three stacked rows: highlight at kS - 3, the style's line
    // at kS - 2 and face at kS - 1. In style 0 the lower two have the same colour.
    EXPECT_PX(WinPx(W() - 30, kS - 1), Sys(COLOR_BTNFACE));
    EXPECT_PX(WinPx(W() - 30, kS - 3), Sys(COLOR_BTNHIGHLIGHT));
}

TEST_P(FlatTest, FocusRectangleIsDrawnWhateverTheFrameIsDoing) {
    Open(1);
    Activate(m_hChildren[0]);
    struct Case {
        bool bShow, bFrameActive, bDrawn;
    };
    // The first two cases differ only in the frame's activation and both expect the rectangle; the
    // third turns the property off under an active frame and expects none.
    for (const Case& c : {Case{true, false, true}, Case{true, true, true}, Case{false, true, false}}) {
        m_tabs->ShowFocusRect(c.bShow);
        SendFrameActivation(c.bFrameActive);
        Draw();
        const RECT r = Tab(1);
        int n = 0;
        // Counts the pixels in one column that differ from the active fill. Asking for more than
        // 3, not for every row, also accepts a dotted line.
        for (int y = r.top + 3; y < r.bottom - 2; ++y)
            if (RowPx(r.left + 3, y) != Sys(COLOR_BTNFACE)) ++n;
        if (c.bDrawn)
            EXPECT_GT(n, 3) << "show " << c.bShow << " frame active " << c.bFrameActive;
        else
            EXPECT_EQ(n, 0);
    }
}

TEST_P(FlatTest, BorderOfTheClientWindow) {
    Open(1);
    Activate(m_hChildren[0]);
    Draw();
    const int w = W(), h = WindowHeight(), y = kS + 20;
    struct Px {
        int x, y, nColor;
    };
    // Below the tabs the border is three pixels deep, shadow, face, shadow, and mirrored on the
    // right. Beside the tabs, at row 10, only the outer two remain, and column 2 is already
    // background.
    const Px checks[] = {
        {0, y, COLOR_BTNSHADOW},     {1, y, COLOR_BTNFACE},      {2, y, COLOR_BTNSHADOW},
        {w - 3, y, COLOR_BTNSHADOW}, {w - 2, y, COLOR_BTNFACE},  {w - 1, y, COLOR_BTNSHADOW},
        {40, h - 3, COLOR_BTNSHADOW}, {40, h - 2, COLOR_BTNFACE}, {40, h - 1, COLOR_BTNSHADOW},
        {40, 0, COLOR_BTNSHADOW},    {0, 10, COLOR_BTNSHADOW},   {1, 10, COLOR_BTNFACE},
        {w - 1, 10, COLOR_BTNSHADOW}, {w - 2, 10, COLOR_BTNFACE},
    };
    for (const Px& p : checks) EXPECT_PX(WinPx(p.x, p.y), Sys(p.nColor)) << "at " << p.x << "," << p.y;
    EXPECT_PX(WinPx(w - 40, 3), Back());
    EXPECT_PX(WinPx(2, 10), Back());
}

// A further value needs a look at every Style() test first: 2 would count as style 1 in
// ActiveTabEdges but as style 0 in LineUnderTheTabsAtSMinus2.
INSTANTIATE_TEST_SUITE_P(Styles, FlatTest, ::testing::Values(0, 1));

TEST_F(RenderTest, SwitchingBetweenTheFlatStylesAndStyle4) {
    CreateFrame();
    LoadControl(0);
    HWND a = NewChild(L"Alpha");
    NewChild(L"Beta");
    Activate(a);
    Draw();
    // Taken once and reused after each switch, so the later checks also need the first tab's left
    // edge to stay in place.
    const RECT r = Tab(1);
    const std::vector<int32_t> slots = Access::Slots(*m_tabs.Get());
    EXPECT_PX(RowPx(r.left, 12), Sys(COLOR_BTNHIGHLIGHT));
    EXPECT_PX(WinPx(40, kS - 2), Sys(COLOR_BTNFACE));

    m_tabs->Style(1);  // the property write redraws
    EXPECT_EQ(Access::Slots(*m_tabs.Get()), slots);
    EXPECT_PX(RowPx(r.left, 12), Sys(COLOR_BTNSHADOW));
    EXPECT_PX(WinPx(40, kS - 2), Sys(COLOR_BTNSHADOW));

    m_tabs->Style(4);
    EXPECT_PX(WinPx(40, 0), Sys(COLOR_BTNSHADOW));  // the border slot as style 1 left it
    EXPECT_PX(WinPx(40, kS - 2), Sys(COLOR_BTNHIGHLIGHT));

    // Returning to style 0 must give the same two colours as at the start, so nothing from styles
    // 1 and 4 may linger there.
    m_tabs->Style(0);
    EXPECT_PX(RowPx(r.left, 12), Sys(COLOR_BTNHIGHLIGHT));
    EXPECT_PX(WinPx(40, kS - 2), Sys(COLOR_BTNFACE));
}
