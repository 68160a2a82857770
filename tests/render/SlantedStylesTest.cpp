// The slanted styles: 4 (white active tab) and 3 (each tab in its window's
// own colour): shapes, bodies, lines under the tabs, the band, the border,
// the hot buttons, the focus rectangle and style 4's top row.
#include "RenderExpect.h"

class SlantedTest : public RenderTest, public ::testing::WithParamInterface<int32_t> {
protected:
    int32_t Style() const { return GetParam(); }
    // The colour-table entry of tab i.
    COLORREF Own(long i) {
        const int32_t k = Access::ColorIndex(*m_tabs.Get()).Item(i);
        return static_cast<COLORREF>(Access::Colors(*m_tabs.Get())[k - 1]);
    }
    COLORREF ActiveOutline() { return Style() == 4 ? LookNumbers::kActiveOutline : Sys(COLOR_BTNSHADOW); }
    // The line under the active tab, and the middle colour of the pass.
    COLORREF ActiveColor(long lActive) { return Style() == 4 ? Sys(COLOR_BTNHIGHLIGHT) : Own(lActive); }
    COLORREF FaceBottom() {
        return Lighten(Sys(COLOR_BTNFACE), Sys(COLOR_WINDOW), LookNumbers::kFaceLighten);
    }
    // The band and the row above their lines (rows 0 to S - 4).
    COLORREF Face(int y) {
        if (Style() == 4) return Sys(COLOR_BTNFACE);
        return GradientRow(Sys(COLOR_BTNFACE), FaceBottom(), kS - 3, y);
    }
    // The body of tab i at row y.
    COLORREF Body(long i, bool bActive, const TabBody& body, int y) {
        if (Style() == 4) {
            if (bActive) return RGB(255, 255, 255);
            return body.Gradient(RGB(255, 255, 255), Sys(COLOR_BTNFACE), y);
        }
        const COLORREF top = Lighten(Own(i), RGB(255, 255, 255), LookNumbers::kBodyLighten);
        return body.Gradient(top, Own(i), y);
    }
    void Open(int n, int w = 640) {
        CreateFrame(w, 260);
        LoadControl(Style());
        for (int i = 1; i <= n; ++i) {
            wchar_t s[16];
            wsprintfW(s, L"Page %d", i);
            m_hChildren.push_back(NewChild(s));
        }
    }
    // Number of pixels of column x, rows y0..y1 of the row, that differ from
    // the body of tab i there.
    int BodyMismatches(long i, bool bActive, int x, int y0, int y1) {
        TabBody body(Tab(i), true);
        int n = 0;
        for (int y = y0; y <= y1; ++y)
            if (body.Contains(x, y) && RowPx(x, y) != Body(i, bActive, body, y)) ++n;
        return n;
    }
    std::vector<HWND> m_hChildren;
};

TEST_P(SlantedTest, SingleTabIsSlantedFromColumn3) {
    Open(1);
    Activate(m_hChildren[0]);
    Draw();
    const RECT r = Tab(1);
    ASSERT_EQ(r.left, 18);
    const int B = r.bottom;
    EXPECT_PX(RowPx(3, B - 2), ActiveOutline());
    EXPECT_PX(RowPx(2, B - 2), Face(B - 2));
    // The line under the tab starts there too, replacing the row's shadow line.
    EXPECT_PX(RowPx(3, B - 1), ActiveColor(1));
    EXPECT_PX(RowPx(2, B - 1), Sys(COLOR_BTNSHADOW));
    EXPECT_PX(RowPx(r.right - 1, B - 1), ActiveColor(1));
    EXPECT_PX(RowPx(r.right, B - 1), Sys(COLOR_BTNSHADOW));
    // What the row holds is what the window shows.
    EXPECT_PX(WinPx(RowToWindowX(3), B - 2), ActiveOutline());
    EXPECT_PX(WinPx(RowToWindowX(3), B - 1), ActiveColor(1));
    // The right edge: outline at R - 1, inner line at R - 2.
    EXPECT_PX(RowPx(r.right - 1, 12), ActiveOutline());
    EXPECT_PX(RowPx(r.right - 2, 12), Sys(COLOR_BTNHIGHLIGHT));
}

TEST_P(SlantedTest, SecondActiveTabIsSlantedOverTheFirst) {
    Open(2);
    Activate(m_hChildren[1]);
    Draw();
    ASSERT_EQ(TabIndex(m_hChildren[1]), 2);
    const RECT r1 = Tab(1), r2 = Tab(2);
    ASSERT_EQ(r2.left, r1.right - 1);
    const int B = r2.bottom;
    // The second tab's slanted edge lies over the first tab.
    ASSERT_GE(r2.left - 15, r1.left);
    EXPECT_PX(RowPx(r2.left - 15, B - 2), ActiveOutline());
    EXPECT_PX(RowPx(r2.left - 15, B - 1), ActiveColor(2));
    // The first tab is slanted too, in the inactive outline.
    EXPECT_PX(RowPx(r1.left - 15, B - 2), Sys(COLOR_BTNSHADOW));
    EXPECT_PX(RowPx(r1.left - 16, B - 2), Face(B - 2));
}

TEST_P(SlantedTest, ThreeTabsWithTheThirdActive) {
    Open(3);
    Activate(m_hChildren[2]);
    Draw();
    ASSERT_EQ(TabIndex(m_hChildren[2]), 3);
    const RECT r1 = Tab(1), r2 = Tab(2), r3 = Tab(3);
    const int T = r2.top, B = r2.bottom;
    // The middle tab is plain: its rounded corner, no slanted edge.
    EXPECT_PX(RowPx(r2.left + 1, T + 3), Sys(COLOR_BTNSHADOW));
    EXPECT_PX(RowPx(r2.left + 6, T), Sys(COLOR_BTNSHADOW));
    {
        TabBody body1(r1, true);
        ASSERT_TRUE(body1.Contains(r2.left - 15, B - 2));
        EXPECT_PX(RowPx(r2.left - 15, B - 2), Body(1, false, body1, B - 2));
    }
    // Under the first tab the inactive line, under the third the active one.
    EXPECT_PX(RowPx(r1.left + 4, B - 1), Sys(COLOR_BTNSHADOW));
    EXPECT_PX(RowPx(r2.left + 4, B - 1), Sys(COLOR_BTNSHADOW));
    EXPECT_PX(RowPx(r3.left + 4, B - 1), ActiveColor(3));
    EXPECT_PX(RowPx(r3.left - 15, B - 1), ActiveColor(3));
    // The middle line of the band is the pass's middle colour.
    EXPECT_PX(WinPx(RowToWindowX(r2.left + 4), kS - 2), ActiveColor(3));
    EXPECT_PX(WinPx(W() - 30, kS - 2), ActiveColor(3));
    EXPECT_PX(WinPx(W() - 30, kS - 1), Sys(COLOR_BTNSHADOW));
    EXPECT_PX(WinPx(W() - 30, kS - 3), Sys(COLOR_BTNSHADOW));
}

TEST_P(SlantedTest, BodiesArePaintedInsideTheirShapes) {
    Open(3);
    Activate(m_hChildren[2]);
    Draw();
    // A column clear of caption and icon, and of the next tab's slanted
    // edge: near the right edge of a slanted tab, left of a plain tab's icon.
    for (long i = 1; i <= 3; ++i) {
        const RECT r = Tab(i);
        const bool bSlanted = (i == 1 || i == 3);
        const int x = bSlanted ? r.right - 4 : r.left + 3;
        TabBody body(r, bSlanted);
        int lChecked = 0;
        for (int y = body.box.top; y < body.box.bottom; ++y) {
            if (!body.Contains(x, y)) continue;
            EXPECT_PX(RowPx(x, y), Body(i, i == 3, body, y)) << "tab " << i << " y " << y;
            ++lChecked;
        }
        EXPECT_GT(lChecked, 10) << "tab " << i;
    }
}

TEST_P(SlantedTest, FocusRectangleOnlyWhileTheFrameIsActive) {
    Open(1);
    Activate(m_hChildren[0]);
    const RECT r = Tab(1);
    struct Case {
        bool bShow, bFrameActive, bDrawn;
    };
    for (const Case& c : {Case{true, true, true}, Case{true, false, false}, Case{false, true, false}}) {
        m_tabs->ShowFocusRect(c.bShow);
        SendFrameActivation(c.bFrameActive);
        Draw();
        const int n = BodyMismatches(1, true, r.left + 3, r.top + 4, r.bottom - 4);
        if (c.bDrawn)
            EXPECT_GT(n, 3) << "show " << c.bShow << " frame active " << c.bFrameActive;
        else
            EXPECT_EQ(n, 0) << "show " << c.bShow << " frame active " << c.bFrameActive;
    }
}

TEST_P(SlantedTest, BorderOfTheClientWindow) {
    Open(1);
    Activate(m_hChildren[0]);
    Draw();
    const int w = W(), h = WindowHeight(), y = kS + 20;
    const COLORREF M = ActiveColor(1);
    struct Px {
        int x, y;
        COLORREF c;
    };
    const Px checks[] = {
        {0, y, Sys(COLOR_BTNSHADOW)},      {1, y, M},
        {2, y, Sys(COLOR_BTNSHADOW)},      {w - 3, y, Sys(COLOR_BTNHIGHLIGHT)},
        {w - 2, y, M},                     {w - 1, y, Sys(COLOR_BTNSHADOW)},
        {40, h - 3, Sys(COLOR_BTNHIGHLIGHT)}, {40, h - 2, M},
        {40, h - 1, Sys(COLOR_BTNSHADOW)}, {1, kS - 1, M},
        {0, kS - 1, Sys(COLOR_BTNSHADOW)}, {w - 2, kS - 1, M},
        {w - 1, kS - 3, Sys(COLOR_BTNSHADOW)},
    };
    for (const Px& p : checks) EXPECT_PX(WinPx(p.x, p.y), p.c) << "at " << p.x << "," << p.y;
    // Style 4 draws a shadow line down the left edge of the band.
    EXPECT_PX(WinPx(0, 10), Style() == 4 ? Sys(COLOR_BTNSHADOW) : Face(10));
}

TEST_P(SlantedTest, WithoutAnActiveWindowTheMiddleColourIsTheWorkspace) {
    Open(0);
    NewPlainChild(L"Loose Form");
    Draw();
    ASSERT_EQ(TabCount(), 1);
    EXPECT_PX(WinPx(1, kS + 20), Sys(COLOR_APPWORKSPACE));
    EXPECT_PX(WinPx(W() - 30, kS - 2), Sys(COLOR_APPWORKSPACE));
    // The first tab is slanted, in the inactive look.
    EXPECT_PX(RowPx(3, Tab(1).bottom - 2), Sys(COLOR_BTNSHADOW));
}

TEST_P(SlantedTest, HotButtonIsFilledAndFramedPressedOrNot) {
    // Tabs beyond both ends of a narrow band: both arrows can scroll, so the
    // pointer lights them.
    Open(10, 360);
    Activate(m_hChildren[4]);
    zrMDITabs& o = *m_tabs.Get();
    ASSERT_TRUE(Access::CanScrollLeft(o) && Access::CanScrollRight(o));
    const COLORREF hot = SlantedHotColor();
    for (int32_t lButton : {3, 2, 1}) {
        for (bool bPressed : {false, true}) {
            const RECT b = lButton == 3 ? Access::CloseRect(o)
                           : lButton == 2 ? Access::ScrollRightRect(o)
                                          : Access::ScrollLeftRect(o);
            // Lit by the pointer over it, pressed while the button is held.
            MouseAt(b, WM_MOUSEMOVE);
            if (bPressed) MouseAt(b, WM_LBUTTONDOWN);
            ASSERT_EQ(Access::HotButton(o), lButton);
            ASSERT_EQ(Access::PressedButton(o), bPressed ? lButton : 0);
            Draw();
            EXPECT_PX(WinPx(b.left + 1, b.top + 1), hot) << "button " << lButton;
            EXPECT_PX(WinPx(b.left, b.top), Sys(COLOR_HIGHLIGHT)) << "button " << lButton;
            EXPECT_PX(WinPx(b.right - 1, b.bottom - 1), Sys(COLOR_HIGHLIGHT)) << "button " << lButton;
            if (bPressed) {  // let go away from it: nothing scrolls or closes
                MouseOffBand(WM_MOUSEMOVE);
                MouseOffBand(WM_LBUTTONUP);
            }
        }
    }
    MouseOffBand(WM_MOUSEMOVE);
    ASSERT_EQ(Access::HotButton(o), 0);
    ASSERT_EQ(Access::PressedButton(o), 0);
    Draw();
    const RECT c = Access::CloseRect(o);
    const COLORREF area = Style() == 4 ? Sys(COLOR_BTNFACE)
                                       : GradientRow(Sys(COLOR_BTNFACE), FaceBottom(), kS - 2, c.top + 1);
    EXPECT_PX(WinPx(c.left + 1, c.top + 1), area);
    EXPECT_PX(WinPx(c.left + 1, c.top), WinPx(c.left + 2, c.top));
}

INSTANTIATE_TEST_SUITE_P(Styles, SlantedTest, ::testing::Values(4, 3));

// --- style 4 alone ---

TEST_F(RenderTest, TopRowOfStyle4IsBlackInAControlNeverInAFlatStyle) {
    CreateFrame();
    LoadControl(4);
    Activate(NewChild(L"Alpha"));
    Draw();
    for (int x : {1, 40, W() / 2, W() - 10}) EXPECT_PX(WinPx(x, 0), RGB(0, 0, 0)) << "x " << x;
    EXPECT_PX(WinPx(40, 1), Sys(COLOR_BTNFACE));
    // After a flat style it shows the border colour that style left.
    m_tabs->Style(1);
    m_tabs->Style(4);
    Draw();
    for (int x : {1, 40, W() / 2, W() - 10}) EXPECT_PX(WinPx(x, 0), Sys(COLOR_BTNSHADOW)) << "x " << x;
}

TEST_F(RenderTest, Style3HasNoTopRowLine) {
    CreateFrame();
    LoadControl(3);
    Activate(NewChild(L"Alpha"));
    Draw();
    EXPECT_PX(WinPx(W() / 2, 0), Sys(COLOR_BTNFACE));
}

TEST_F(RenderTest, Style3ColoursRepeatAfterEightTabs) {
    CreateFrame(900, 260);
    LoadControl(3);
    m_tabs->DrawIcons(false);
    std::vector<HWND> h;
    for (int i = 0; i < 10; ++i) {
        wchar_t s[8] = {L'T', L'a', L'b', L' ', static_cast<wchar_t>(L'A' + i), 0};
        h.push_back(NewChild(s));
    }
    Activate(h[9]);
    Draw();
    ASSERT_EQ(TabCount(), 10);
    zrMDITabs& o = *m_tabs.Get();
    for (long i = 1; i <= 10; ++i) {
        const int32_t k = Access::ColorIndex(o).Item(i);
        EXPECT_EQ(k, (i - 1) % 8 + 1) << "tab " << i;
        const RECT r = Tab(i);
        const bool bSlanted = (i == 1 || i == 10);
        const int x = bSlanted ? r.right - 4 : r.left + 3;
        TabBody body(r, bSlanted);
        const int y = body.box.bottom - 1;
        ASSERT_TRUE(body.Contains(x, y)) << "tab " << i;
        EXPECT_PX(RowPx(x, y), static_cast<COLORREF>(Access::Colors(o)[k - 1])) << "tab " << i;
    }
}

TEST_F(RenderTest, HitTestAfterADrawGivesSharedColumnsToTheLowerTab) {
    CreateFrame();
    LoadControl(4);
    NewChild(L"Alpha");
    HWND b = NewChild(L"Beta");
    NewChild(L"Gamma");
    Activate(b);
    Draw();
    zrMDITabs& o = *m_tabs.Get();
    auto hit = [&](int x, int y, int32_t& lButton) {
        CursorToStrip(x, y);
        int32_t lTab = -1;
        lButton = -1;
        Access::HitTest(o, lButton, lTab);
        return lTab;
    };
    int32_t c = -1;
    const RECT r1 = Tab(1), r2 = Tab(2);
    ASSERT_EQ(r2.left, r1.right - 1);
    EXPECT_EQ(hit(r2.left, 12, c), 1);       // the shared column
    EXPECT_EQ(hit(r1.right, 12, c), 1);      // edges count as inside
    EXPECT_EQ(hit(r1.right + 1, 12, c), 2);
    EXPECT_EQ(hit(r2.right + 1, 12, c), 3);
    EXPECT_EQ(c, 0);
    const RECT& rcClose = Access::CloseRect(o);
    EXPECT_EQ(hit((rcClose.left + rcClose.right) / 2, 12, c), -1);
    EXPECT_EQ(c, 3);
    const RECT& rcLeft = Access::ScrollLeftRect(o);
    EXPECT_EQ(hit((rcLeft.left + rcLeft.right) / 2, 12, c), -1);
    EXPECT_EQ(c, 0);  // nothing to scroll
}

// The end pixels of the slanted edge and of the border's lines, which the
// checks above (end pixel and middles) pass by: the slope and its inner line
// are exact diagonals from their first pixel, and every border line reaches
// its last pixel before its end point. The window is painted over with a
// marker first, so that a pixel the pass leaves out cannot pass for drawn.
TEST_P(SlantedTest, EndPixelsOfTheSlopeAndTheBorder) {
    Open(1);
    Activate(m_hChildren[0]);
    {
        RECT rcWindow;
        GetWindowRect(m_hClient, &rcWindow);
        OffsetRect(&rcWindow, -rcWindow.left, -rcWindow.top);
        HDC hdc = GetWindowDC(m_hClient);
        HBRUSH hBrush = CreateSolidBrush(RGB(255, 0, 255));
        ::FillRect(hdc, &rcWindow, hBrush);
        DeleteObject(hBrush);
        ReleaseDC(m_hClient, hdc);
    }
    Draw();
    const RECT r = Tab(1);
    const int L = r.left, T = r.top, B = r.bottom;
    const COLORREF O = ActiveOutline(), I = Sys(COLOR_BTNHIGHLIGHT);
    struct Px {
        int x, y;
        COLORREF c;
    };
    const Px slope[] = {
        {L - 16, B - 2, Face(B - 2)}, {L - 15, B - 2, O}, {L - 14, B - 2, O},
        {L - 14, B - 3, Face(B - 3)}, {L - 13, B - 3, O}, {L - 6, B - 10, O},
        {L + 1, T + 3, O},            {L + 2, T + 2, O},  {L - 13, B - 2, I},
        {L - 12, B - 3, I},           {L - 5, B - 10, I}, {L + 1, T + 4, I},
    };
    for (const Px& p : slope) EXPECT_PX(RowPx(p.x, p.y), p.c) << "row at " << p.x << "," << p.y;

    const int w = W(), h = WindowHeight(), S = kS;
    const COLORREF M = ActiveColor(1), Sh = Sys(COLOR_BTNSHADOW), Hi = Sys(COLOR_BTNHIGHLIGHT);
    const Px border[] = {
        {0, S, Sh},         {0, h - 2, Sh},     {0, h - 1, Sh},     {w - 1, S, Sh},
        {w - 1, h - 2, Sh}, {w - 1, h - 1, Sh}, {1, S, M},          {1, h - 2, M},
        {w - 2, h - 2, M},  {w - 2, h - 3, M},  {w - 2, S, M},      {2, S, Sh},
        {2, h - 4, Sh},     {2, h - 3, Hi},     {w - 3, h - 3, Hi}, {w - 3, S, Hi},
        {w - 3, h - 4, Hi},
    };
    for (const Px& p : border) EXPECT_PX(WinPx(p.x, p.y), p.c) << "window at " << p.x << "," << p.y;
}
