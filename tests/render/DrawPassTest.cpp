// The draw pass shared by all styles: layout, the active-tab change and
// scrolling into view, visibility, captions and icons, buttons and glyphs,
// the empty band, the dispatch by style and the colour slots.
#include "RenderExpect.h"
#include "TestIcons.h"

#include "AppError.h"

#include <olectl.h>

#include <algorithm>
#include <cmath>

namespace {

std::wstring Caption(HWND h) {
    wchar_t buf[256] = {};
    GetWindowTextW(h, buf, 256);
    return buf;
}

bool IconAlive(HICON h) {
    ICONINFO ii = {};
    if (!GetIconInfo(h, &ii)) return false;
    if (ii.hbmMask) DeleteObject(ii.hbmMask);
    if (ii.hbmColor) DeleteObject(ii.hbmColor);
    return true;
}

}  // namespace

// --- tab layout ---

struct LayoutCase {
    int32_t lStyle;
    int lFirstLeft;
    int lShared;  // columns that neighbouring tabs share
    bool bIcons;
};

class LayoutTest : public RenderTest, public ::testing::WithParamInterface<LayoutCase> {};

TEST_P(LayoutTest, TabsFollowFromTheFirstLeftEdge) {
    const LayoutCase& c = GetParam();
    CreateFrame(800, 260);
    LoadControl(c.lStyle);
    m_tabs->DrawIcons(c.bIcons);
    NewChild(L"One");
    NewChild(L"Two words");
    HWND hLast = NewChild(L"Three");
    Activate(hLast);
    Draw();
    ASSERT_EQ(TabCount(), 3);
    const HWND hActive = reinterpret_cast<HWND>(SendMessageW(m_hClient, WM_MDIGETACTIVE, 0, 0));
    int x = c.lFirstLeft;
    for (long i = 1; i <= 3; ++i) {
        const HWND h = reinterpret_cast<HWND>(static_cast<intptr_t>(Access::Tabs(*m_tabs.Get()).Item(i)));
        const bool bActive = (h == hActive);
        int L = x, R = L + CaptionWidth(Caption(h), bActive) + 12 + (c.bIcons ? 20 : 0);
        x = R - c.lShared;
        // The raised style keeps its active tab widened by 2 on each side.
        if (c.lStyle == 2 && bActive) {
            L -= 2;
            R += 2;
        }
        const RECT r = Tab(i);
        EXPECT_EQ(r.left, L) << "tab " << i;
        EXPECT_EQ(r.right, R) << "tab " << i;
        EXPECT_EQ(r.top, 3);
        EXPECT_EQ(r.bottom, kS - 2);
    }
}

INSTANTIATE_TEST_SUITE_P(Styles, LayoutTest,
                         ::testing::Values(LayoutCase{0, 4, 0, true}, LayoutCase{1, 4, 0, false},
                                           LayoutCase{2, 2, 0, true}, LayoutCase{2, 2, 0, false},
                                           LayoutCase{3, 18, 1, true}, LayoutCase{4, 18, 1, true},
                                           LayoutCase{4, 18, 1, false}));

TEST_F(RenderTest, EmptyCaptionGivesAMinimalTab) {
    CreateFrame();
    LoadControl(4);
    HWND h = NewChild(L"");
    Activate(h);
    Draw();
    EXPECT_EQ(Tab(1).right - Tab(1).left, 32);
    m_tabs->DrawIcons(false);
    EXPECT_EQ(Tab(1).right - Tab(1).left, 12);
}

TEST_F(RenderTest, CaptionIsCutAfterTenCharacters) {
    CreateFrame();
    LoadControl(4);
    HWND h = NewChild(L"ABCDEFGHIJKLMN");
    Activate(h);
    Draw();
    EXPECT_EQ(Tab(1).right - Tab(1).left, CaptionWidth(L"ABCDEFGHIJ", true) + 32);
    EXPECT_NE(CaptionWidth(L"ABCDEFGHIJ", true), CaptionWidth(L"ABCDEFGHIJKLMN", true));
}

// The tab-row surface follows the row's width down as well as up: after
// 300 tabs and back to 3 it is as wide as a row of 3 makes it (the row and
// its 10 pixels, plus the surface's room to spare), and a tab more or less
// keeps that surface.
TEST_F(RenderTest, RowSurfaceShrinksWithTheRowAndKeepsItsSizeForATabMoreOrLess) {
    CreateFrame();
    LoadControl(4);
    std::vector<HWND> hPages;
    for (int i = 0; i < 300; ++i) hPages.push_back(NewChild(L"Page " + std::to_wstring(i + 1)));
    Activate(hPages[0]);
    Draw();
    ASSERT_EQ(TabCount(), 300);
    const CMemoryDC& oRow = Access::TabDC(*m_tabs.Get());
    ASSERT_GE(oRow.Width(), Tab(300).right + 10);
    for (size_t i = 3; i < hPages.size(); ++i) SendMessageW(m_hClient, WM_MDIDESTROY, reinterpret_cast<WPARAM>(hPages[i]), 0);
    hPages.resize(3);
    Activate(hPages[0]);
    Draw();
    ASSERT_EQ(TabCount(), 3);
    const int32_t lNeeded = Tab(3).right + 10;
    EXPECT_EQ(oRow.Width(), lNeeded + std::max(lNeeded / 4, CMemoryDC::kWidthSlack));
    EXPECT_EQ(oRow.Height(), kS);

    const HDC hRow = oRow.hDc();
    const int32_t lWidth = oRow.Width();
    hPages.push_back(NewChild(L"Page 4"));
    Draw();
    ASSERT_EQ(TabCount(), 4);
    EXPECT_EQ(oRow.hDc(), hRow) << "a tab more made the surface again";
    SendMessageW(m_hClient, WM_MDIDESTROY, reinterpret_cast<WPARAM>(hPages[3]), 0);
    SendMessageW(m_hClient, WM_MDIDESTROY, reinterpret_cast<WPARAM>(hPages[2]), 0);
    Draw();
    ASSERT_EQ(TabCount(), 2);
    EXPECT_EQ(oRow.hDc(), hRow) << "two tabs fewer made the surface again";
    EXPECT_EQ(oRow.Width(), lWidth);
}

TEST_F(RenderTest, FontIsLeftBoldAsForTheLastTabDrawn) {
    CreateFrame();
    LoadControl(4);
    HWND a = NewChild(L"First");
    HWND b = NewChild(L"Last");
    Microsoft::WRL::ComPtr<IFont> pFont;
    ASSERT_TRUE(SUCCEEDED(Access::Font(*m_tabs.Get())->QueryInterface(IID_IFont,
                                                                      reinterpret_cast<void**>(pFont.GetAddressOf()))));
    BOOL bBold = FALSE;
    Activate(b);
    Draw();
    ASSERT_EQ(TabIndex(b), 2);
    pFont->get_Bold(&bBold);
    EXPECT_TRUE(bBold);
    Activate(a);
    Draw();
    pFont->get_Bold(&bBold);
    EXPECT_FALSE(bBold);
}

// --- the active-tab change and scrolling into view ---

class ScrollTest : public RenderTest {
protected:
    void SetUp() override {
        RenderTest::SetUp();
        CreateFrame(420, 220);
        LoadControl(4);
        for (int i = 1; i <= 12; ++i) {
            wchar_t s[16];
            wsprintfW(s, L"Tab %02d", i);
            m_hChildren.push_back(NewChild(s));
            Draw();
        }
        Activate(Child(1));
        Draw();
        ASSERT_EQ(TabCount(), 12);
        ASSERT_EQ(Access::Scroll(*m_tabs.Get()), 0);
    }
    // The window that has tab i.
    HWND Child(long i) {
        return reinterpret_cast<HWND>(static_cast<intptr_t>(Access::Tabs(*m_tabs.Get()).Item(i)));
    }
    int32_t Scroll() { return Access::Scroll(*m_tabs.Get()); }
    std::vector<HWND> m_hChildren;
};

TEST_F(ScrollTest, TabBeyondTheRightEdgeEndsAtWMinus79) {
    const int v = W() - 49;
    long k = 0;
    for (long i = 2; i < 12 && !k; ++i)
        if (Tab(i).right > v) k = i;
    ASSERT_GT(k, 0);
    Activate(Child(k));
    Draw();
    EXPECT_EQ(Scroll(), Tab(k).right - v + 30);
    EXPECT_EQ(Tab(k).right - Scroll(), W() - 79);
}

TEST_F(ScrollTest, LastTabEndsAtWMinus49) {
    Activate(Child(12));
    Draw();
    EXPECT_EQ(Tab(12).right - Scroll(), W() - 49);
}

TEST_F(ScrollTest, TabLeftOfTheViewStarts30PixelsIn) {
    Activate(Child(12));
    Draw();
    // The first tab left of the view whose left edge is more than 60 in.
    long j = 0;
    for (long i = 11; i >= 2 && !j; --i)
        if (Tab(i).left - Scroll() < 0 && Tab(i).left - 30 > 30) j = i;
    ASSERT_GT(j, 0);
    Activate(Child(j));
    Draw();
    EXPECT_EQ(Scroll(), Tab(j).left - 30);
}

TEST_F(ScrollTest, OffsetOf30OrLessBecomesZero) {
    Activate(Child(12));
    Draw();
    ASSERT_GT(Scroll(), 30);
    Activate(Child(1));  // 18 - 30 is negative
    Draw();
    EXPECT_EQ(Scroll(), 0);
}

TEST_F(ScrollTest, NoScrollWithoutAChangeOfTheActiveWindow) {
    // Two clicks on the right arrow: two steps of 33.
    const RECT r = Access::ScrollRightRect(*m_tabs.Get());
    for (int i = 0; i < 2; ++i) {
        MouseAt(r, WM_MOUSEMOVE);
        MouseAt(r, WM_LBUTTONDOWN);
        MouseAt(r, WM_LBUTTONUP);
    }
    ASSERT_EQ(Scroll(), 66);
    Draw();
    Draw();
    EXPECT_EQ(Scroll(), 66);
    Activate(Child(2));  // visible at 66: 87 - 66 > 0 and its right edge well inside
    Draw();
    EXPECT_EQ(Scroll(), 66);
}

TEST_F(ScrollTest, ColorChangedOncePerChangeOfTheActiveWindow) {
    m_events.m_items.clear();
    Draw();
    EXPECT_TRUE(m_events.Colors().empty());
    Activate(Child(3));
    Draw();
    Draw();
    ASSERT_EQ(m_events.Colors().size(), 1u);
    const int32_t k = Access::ColorIndex(*m_tabs.Get()).Item(3);
    EXPECT_EQ(m_events.Colors()[0], Access::Colors(*m_tabs.Get())[k - 1]);
}

TEST_F(ScrollTest, InvisibleTabsAreNotDrawnAndTheirRectanglesStayInRowCoordinates) {
    Activate(Child(2));
    Draw();
    ASSERT_EQ(Scroll(), 0);
    const RECT rcFirst = Tab(1);
    // Drawn while in view: the top of its body is lighter than the face.
    EXPECT_NE(Hex(RowPx(rcFirst.right - 4, 8)), Hex(Sys(COLOR_BTNFACE)));
    Activate(Child(12));
    Draw();
    ASSERT_LE(Tab(1).right - Scroll(), 0);
    EXPECT_EQ(Tab(1).left, rcFirst.left);
    EXPECT_EQ(Tab(1).right, rcFirst.right);
    // Not drawn: the row's own background shows where it lies.
    EXPECT_PX(RowPx(rcFirst.right - 4, 8), Sys(COLOR_BTNFACE));
}

TEST_F(ScrollTest, ScrolledRowReachesTheWindowShiftedByTheOffset) {
    Activate(Child(12));
    Draw();
    const RECT r = Tab(12);
    // The last tab's right edge (outline) at R - 1 of the row.
    for (int y : {8, 15, 20}) EXPECT_PX(WinPx(RowToWindowX(r.right - 1), y), RowPx(r.right - 1, y));
}

// --- the colour passed by reference ---

TEST_F(RenderTest, ColorChangedHandlerChangesTheTableEntryDrawnInTheSamePass) {
    CreateFrame();
    LoadControl(3);
    m_tabs->DrawIcons(false);
    HWND a = NewChild(L"Alpha");
    Draw();
    m_events.m_bReplace = true;
    m_events.m_lReplacement = RGB(10, 200, 30);
    HWND b = NewChild(L"Beta");
    Activate(b);
    Draw();
    m_events.m_bReplace = false;
    (void)a;
    const long i = TabIndex(b);
    const int32_t k = Access::ColorIndex(*m_tabs.Get()).Item(i);
    EXPECT_EQ(Access::Colors(*m_tabs.Get())[k - 1], RGB(10, 200, 30));
    // The body's bottom row is the tab's own colour.
    const RECT r = Tab(i);
    TabBody body(r, true);
    const int y = body.box.bottom - 1;
    ASSERT_TRUE(body.Contains(r.right - 5, y));
    EXPECT_PX(RowPx(r.right - 5, y), RGB(10, 200, 30));
}

TEST_F(RenderTest, ColorChangedHandlerChangesTheBackSlotOfTheRaisedStyle) {
    CreateFrame();
    LoadControl(2);
    m_events.m_bReplace = true;
    m_events.m_lReplacement = RGB(200, 190, 20);
    HWND a = NewChild(L"Alpha");
    Activate(a);
    Draw();
    EXPECT_EQ(Access::ClrBack(*m_tabs.Get()), RGB(200, 190, 20));
    // The row behind the tabs is painted with it from then on.
    EXPECT_PX(RowPx(Tab(1).right + 4, 5), RGB(200, 190, 20));
}

TEST_F(RenderTest, ErrorOutOfAColorChangedHandlerEndsThePassAtTheCaller) {
    CreateFrame();
    LoadControl(4);
    HWND a = NewChild(L"Alpha");
    HWND b = NewChild(L"Beta");
    Activate(b);
    Draw();
    ASSERT_EQ(Access::Layout(*m_tabs.Get()).LastActive(), b);
    // Page a activated as a click on it does (the system tells the pages,
    // not the client; the band's draw is posted): the next pass sees a
    // change of the active window and raises the event.
    ActivateAsAClickDoes(a);
    m_events.m_bThrow = true;
    EXPECT_THROW(Draw(), AppError);
    m_events.m_bThrow = false;
    EXPECT_EQ(Access::Layout(*m_tabs.Get()).LastActive(), b);
    // The next pass draws the band as usual: the active tab's slanted edge.
    Draw();
    EXPECT_EQ(Access::Layout(*m_tabs.Get()).LastActive(), a);
    EXPECT_PX(WinPx(RowToWindowX(Tab(TabIndex(a)).left - 15), kS - 4), RGB(127, 157, 185));
}

TEST_F(RenderTest, HandlerThatClosesAWindowAndDrawsAgainStopsTheOuterPass) {
    CreateFrame();
    LoadControl(4);
    HWND a = NewChild(L"Alpha");
    HWND b = NewChild(L"Beta");
    HWND c = NewChild(L"Gamma");
    Activate(c);
    Draw();
    // The next pass raises ColorChanged; its handler closes a window and
    // draws the band itself, so the outer pass finds a shorter tab list.
    ActivateAsAClickDoes(a);
    bool bDone = false;
    m_events.m_onColorChanged = [&] {
        if (bDone) return;
        bDone = true;
        SendMessageW(m_hClient, WM_MDIDESTROY, reinterpret_cast<WPARAM>(b), 0);
        Draw();
    };
    EXPECT_NO_THROW(Draw());
    m_events.m_onColorChanged = nullptr;
    EXPECT_TRUE(bDone);
    EXPECT_EQ(TabCount(), 2);
    EXPECT_EQ(Access::TabRects(*m_tabs.Get()).size(), 2u);
    EXPECT_EQ(TabIndex(b), 0);
    // The band shows the two remaining tabs as the inner pass drew them.
    const RECT r2 = Tab(2);
    EXPECT_PX(WinPx(RowToWindowX(r2.right - 1), 12), RowPx(r2.right - 1, 12));
    EXPECT_PX(RowPx(r2.right + 4, 12), Sys(COLOR_BTNFACE));
}

TEST_F(RenderTest, DesignerDrawsNothingAndKeepsTheSlots) {
    CreateFrame();
    m_site = std::make_unique<zrMDITabsSite>(m_hFrame, false);
    m_tabs = zrMDITabs::Create(m_site.get());
    m_site->LoadControl(*m_tabs.Get());
    NewChild(L"Alpha");
    m_tabs->Style(0);
    m_tabs->Style(2);
    EXPECT_EQ(Access::Slots(*m_tabs.Get()), std::vector<int32_t>(12, 0));
    EXPECT_EQ(TabCount(), 0);
}

// --- tab icons ---

TEST_F(RenderTest, WindowWithoutIconShowsTheDefaultPicture) {
    CreateFrame();
    LoadControl(4);
    HWND h = NewChild(L"Plain");
    TestPage::RemoveIcons(h);
    Activate(h);
    Draw();
    IPictureDisp* pDefault = Access::DefaultPicture(*m_tabs.Get());
    ASSERT_NE(pDefault, nullptr);
    EXPECT_EQ(Access::GetTabIcon(*m_tabs.Get(), h).Get(), pDefault);
    Microsoft::WRL::ComPtr<IPicture> pPicture;
    ASSERT_TRUE(SUCCEEDED(pDefault->QueryInterface(IID_IPicture, reinterpret_cast<void**>(pPicture.GetAddressOf()))));
    OLE_HANDLE hBmp = 0;
    pPicture->get_Handle(&hBmp);
    HDC hdc = CreateCompatibleDC(nullptr);
    HGDIOBJ hOld = SelectObject(hdc, reinterpret_cast<HBITMAP>(static_cast<uintptr_t>(hBmp)));
    const RECT r = Tab(1);
    int lDiffer = 0;
    for (int y = 0; y < 13; ++y)
        for (int x = 0; x < 15; ++x)
            if (RowPx(r.left + 5 + x, r.top + 3 + y) != GetPixel(hdc, x, y)) ++lDiffer;
    SelectObject(hdc, hOld);
    DeleteDC(hdc);
    EXPECT_EQ(lDiffer, 0);
}

TEST_F(RenderTest, LargeIconOnlyIsShownScaledTo16) {
    CreateFrame();
    LoadControl(4);
    HWND h = NewChild(L"Big");
    TestPage::RemoveIcons(h);
    HICON hBig = TwoColorIcon(32, RGB(220, 0, 0), RGB(0, 0, 220));
    SendMessageW(h, WM_SETICON, ICON_BIG, reinterpret_cast<LPARAM>(hBig));
    Activate(h);
    Draw();
    const RECT r = Tab(1);
    const int x0 = r.left + 5, y0 = r.top + 3;
    EXPECT_PX(RowPx(x0 + 3, y0 + 8), RGB(220, 0, 0));
    EXPECT_PX(RowPx(x0 + 12, y0 + 8), RGB(0, 0, 220));
    // Scaled, not cut: the right half of the 32-pixel icon ends at 16.
    EXPECT_PX(RowPx(x0 + 15, y0 + 15), RGB(0, 0, 220));
    EXPECT_TRUE(IconAlive(hBig));
    SendMessageW(h, WM_SETICON, ICON_BIG, 0);
    DestroyIcon(hBig);
}

TEST_F(RenderTest, SmallIconIsShownAndTheWindowKeepsIt) {
    CreateFrame();
    LoadControl(4);
    HWND h = NewChild(L"Small");
    HICON hSmall = TwoColorIcon(16, RGB(0, 160, 0), RGB(0, 160, 0));
    SendMessageW(h, WM_SETICON, ICON_SMALL, reinterpret_cast<LPARAM>(hSmall));
    Activate(h);
    for (int i = 0; i < 3; ++i) Draw();
    const RECT r = Tab(1);
    EXPECT_PX(RowPx(r.left + 5 + 8, r.top + 3 + 8), RGB(0, 160, 0));
    EXPECT_TRUE(IconAlive(hSmall));
    EXPECT_EQ(reinterpret_cast<HICON>(SendMessageW(h, WM_GETICON, ICON_SMALL, 0)), hSmall);
    // The picture holds a copy of its own.
    Microsoft::WRL::ComPtr<IPictureDisp> oIcon = Access::GetTabIcon(*m_tabs.Get(), h);
    Microsoft::WRL::ComPtr<IPicture> pPicture;
    ASSERT_TRUE(SUCCEEDED(oIcon.As(&pPicture)));
    OLE_HANDLE hHeld = 0;
    pPicture->get_Handle(&hHeld);
    EXPECT_NE(reinterpret_cast<HICON>(static_cast<uintptr_t>(hHeld)), hSmall);
    oIcon.Reset();
    pPicture.Reset();
    EXPECT_TRUE(IconAlive(hSmall));
    SendMessageW(h, WM_SETICON, ICON_SMALL, 0);
    DestroyIcon(hSmall);
}

// --- buttons ---

struct ButtonCase {
    int32_t lStyle;
    int lCloseOffset;  // the close button's left edge is W minus this
    int lButtonsWidth;
};

class ButtonLayoutTest : public RenderTest, public ::testing::WithParamInterface<ButtonCase> {};

TEST_P(ButtonLayoutTest, ButtonsAreLaidOutFromTheRightEnd) {
    const ButtonCase& c = GetParam();
    CreateFrame();
    LoadControl(c.lStyle);
    Activate(NewChild(L"Alpha"));
    Draw();
    zrMDITabs& o = *m_tabs.Get();
    const int w = W();
    const RECT& rcClose = Access::CloseRect(o);
    EXPECT_EQ(rcClose.left, w - c.lCloseOffset);
    EXPECT_EQ(rcClose.right, w - c.lCloseOffset + 14);
    EXPECT_EQ(rcClose.top, 5);
    EXPECT_EQ(rcClose.bottom, 20);
    const RECT& rcRight = Access::ScrollRightRect(o);
    EXPECT_EQ(rcRight.left, rcClose.left - 14);
    EXPECT_EQ(rcRight.right, rcClose.left);
    const RECT& rcLeft = Access::ScrollLeftRect(o);
    EXPECT_EQ(rcLeft.left, rcRight.left - 14);
    EXPECT_EQ(rcLeft.right, rcRight.left);
    EXPECT_EQ(rcLeft.top, 5);
    EXPECT_EQ(rcLeft.bottom, 20);
    EXPECT_EQ(Access::ButtonsWidth(o), c.lButtonsWidth);
}

INSTANTIATE_TEST_SUITE_P(Styles, ButtonLayoutTest,
                         ::testing::Values(ButtonCase{0, 19, 49}, ButtonCase{1, 19, 49},
                                           ButtonCase{2, 17, 47}, ButtonCase{3, 17, 47},
                                           ButtonCase{4, 17, 47}));

// The glyph and hollow colours of each style.
struct GlyphCase {
    int32_t lStyle;
};

class GlyphTest : public RenderTest, public ::testing::WithParamInterface<GlyphCase> {
protected:
    COLORREF GlyphColor() { return ColoursOf(GetParam().lStyle).glyph; }
    COLORREF HollowColor() { return ColoursOf(GetParam().lStyle).hollow; }
    // Many tabs in a narrow window, the first one active.
    void ManyTabs() {
        CreateFrame(360, 200);
        LoadControl(GetParam().lStyle);
        HWND hFirst = nullptr;
        for (int i = 1; i <= 10; ++i) {
            HWND h = NewChild(L"Window");
            if (!hFirst) hFirst = h;
            Draw();
        }
        Activate(hFirst);
        Draw();
    }
};

TEST_P(GlyphTest, ArrowsAreHollowWhenTheyCannotScroll) {
    CreateFrame();
    LoadControl(GetParam().lStyle);
    Activate(NewChild(L"Alpha"));
    Draw();
    zrMDITabs& o = *m_tabs.Get();
    ASSERT_FALSE(Access::CanScrollLeft(o));
    ASSERT_FALSE(Access::CanScrollRight(o));
    const RECT& l = Access::ScrollLeftRect(o);
    const int xr = l.right - 6, yl = l.top + 2;
    EXPECT_PX(WinPx(xr, yl + 4), GlyphColor());       // the long column stays solid
    EXPECT_PX(WinPx(xr - 1, yl + 3), HollowColor());  // inside is hollowed
    EXPECT_PX(WinPx(xr - 1, yl + 1), GlyphColor());   // the outline stays
    const RECT& r = Access::ScrollRightRect(o);
    const int x0 = r.left + 4, y0 = r.top + 2;
    EXPECT_PX(WinPx(x0, y0 + 4), GlyphColor());
    EXPECT_PX(WinPx(x0 + 1, y0 + 3), HollowColor());
    EXPECT_PX(WinPx(x0 + 1, y0 + 1), GlyphColor());
}

TEST_P(GlyphTest, ArrowsAreSolidWhenTheyCanScroll) {
    ManyTabs();
    zrMDITabs& o = *m_tabs.Get();
    ASSERT_TRUE(Access::CanScrollRight(o));
    const RECT r = Access::ScrollRightRect(o);
    EXPECT_PX(WinPx(r.left + 5, r.top + 5), GlyphColor());
    // One press on the right arrow scrolls the row; let go away from it.
    MouseAt(r, WM_MOUSEMOVE);
    MouseAt(r, WM_LBUTTONDOWN);
    MouseOffBand(WM_MOUSEMOVE);
    MouseOffBand(WM_LBUTTONUP);
    ASSERT_GT(Access::Scroll(o), 0);
    Draw();
    ASSERT_TRUE(Access::CanScrollLeft(o));
    const RECT& l = Access::ScrollLeftRect(o);
    EXPECT_PX(WinPx(l.right - 7, l.top + 5), GlyphColor());
}

TEST_P(GlyphTest, PressedArrowMovesByOnePixel) {
    ManyTabs();
    zrMDITabs& o = *m_tabs.Get();
    const RECT r = Access::ScrollRightRect(o);
    EXPECT_PX(WinPx(r.left + 4, r.top + 2), GlyphColor());
    MouseAt(r, WM_MOUSEMOVE);
    MouseAt(r, WM_LBUTTONDOWN);
    ASSERT_EQ(Access::PressedButton(o), 2);
    Draw();
    EXPECT_NE(Hex(WinPx(r.left + 4, r.top + 2)), Hex(GlyphColor()));
    EXPECT_PX(WinPx(r.left + 5, r.top + 3), GlyphColor());
    EXPECT_PX(WinPx(r.left + 5, r.top + 11), GlyphColor());
    MouseOffBand(WM_MOUSEMOVE);
    MouseOffBand(WM_LBUTTONUP);
}

TEST_P(GlyphTest, PressedCloseGlyphMovesByOnePixel) {
    CreateFrame();
    LoadControl(GetParam().lStyle);
    Activate(NewChild(L"Alpha"));
    Draw();
    zrMDITabs& o = *m_tabs.Get();
    const RECT c = Access::CloseRect(o);
    auto inkBox = [&]() {
        RECT box = {1000, 1000, -1, -1};
        for (int y = c.top + 1; y < c.bottom - 1; ++y)
            for (int x = c.left + 1; x < c.right - 1; ++x)
                if (WinPx(x, y) != WinPx(c.left + 1, y)) {
                    box.left = std::min<LONG>(box.left, x);
                    box.top = std::min<LONG>(box.top, y);
                    box.right = std::max<LONG>(box.right, x);
                    box.bottom = std::max<LONG>(box.bottom, y);
                }
        return box;
    };
    const RECT up = inkBox();
    ASSERT_GE(up.right, up.left) << "no glyph drawn";
    EXPECT_GE(up.left, c.left + 3);
    EXPECT_GE(up.top, c.top + 3);
    MouseAt(c, WM_MOUSEMOVE);
    MouseAt(c, WM_LBUTTONDOWN);
    ASSERT_EQ(Access::PressedButton(o), 3);
    Draw();
    const RECT down = inkBox();
    EXPECT_EQ(down.left, up.left + 1);
    EXPECT_EQ(down.top, up.top + 1);
    // Let go away from it: the page stays.
    MouseOffBand(WM_MOUSEMOVE);
    MouseOffBand(WM_LBUTTONUP);
}

// Every look of the table.
std::vector<GlyphCase> EveryLook() {
    std::vector<GlyphCase> cases;
    for (int32_t lStyle = 0; lStyle < render::LookCount(); ++lStyle) cases.push_back({lStyle});
    return cases;
}

INSTANTIATE_TEST_SUITE_P(Styles, GlyphTest, ::testing::ValuesIn(EveryLook()));

// --- the empty band ---

struct EmptyBandCase {
    int32_t lStyle;
    int nLeft[3];   // system colours of columns 0, 1, 2
    int nRight[3];  // of columns W - 3, W - 2, W - 1
};

class EmptyBandTest : public RenderTest, public ::testing::WithParamInterface<EmptyBandCase> {
protected:
    void ExpectEmptyLook() {
        const EmptyBandCase& c = GetParam();
        const int w = W();
        for (int y : {1, 12, kS - 1}) {
            for (int k = 0; k < 3; ++k) {
                EXPECT_PX(WinPx(k, y), Sys(c.nLeft[k])) << "x " << k << " y " << y;
                EXPECT_PX(WinPx(w - 3 + k, y), Sys(c.nRight[k])) << "x W-" << 3 - k << " y " << y;
            }
            EXPECT_PX(WinPx(w / 2, y), Sys(COLOR_APPWORKSPACE)) << "y " << y;
            EXPECT_PX(WinPx(w - 30, y), Sys(COLOR_APPWORKSPACE)) << "y " << y;
        }
    }
};

TEST_P(EmptyBandTest, WithoutWindowsTheBandShowsTheEmptyLook) {
    CreateFrame();
    LoadControl(GetParam().lStyle);
    Draw();
    EXPECT_EQ(TabCount(), 0);
    EXPECT_EQ(Access::LastActive(*m_tabs.Get()), nullptr);
    ExpectEmptyLook();
}

TEST_P(EmptyBandTest, AfterTheLastWindowClosesTheButtonsKeepTheirPlaces) {
    CreateFrame();
    LoadControl(GetParam().lStyle);
    HWND a = NewChild(L"Alpha");
    HWND b = NewChild(L"Beta");
    Activate(b);
    Draw();
    const RECT rcClose = Access::CloseRect(*m_tabs.Get());
    const int32_t lButtonsWidth = Access::ButtonsWidth(*m_tabs.Get());
    SendMessageW(m_hClient, WM_MDIDESTROY, reinterpret_cast<WPARAM>(a), 0);
    SendMessageW(m_hClient, WM_MDIDESTROY, reinterpret_cast<WPARAM>(b), 0);
    PumpMessages();
    Draw();
    EXPECT_EQ(TabCount(), 0);
    EXPECT_EQ(Access::LastActive(*m_tabs.Get()), nullptr);
    EXPECT_TRUE(EqualRect(&Access::CloseRect(*m_tabs.Get()), &rcClose));
    EXPECT_EQ(Access::ButtonsWidth(*m_tabs.Get()), lButtonsWidth);
    ExpectEmptyLook();
}

INSTANTIATE_TEST_SUITE_P(
    Styles, EmptyBandTest,
    ::testing::Values(
        EmptyBandCase{0, {COLOR_BTNSHADOW, COLOR_BTNFACE, COLOR_BTNSHADOW},
                      {COLOR_BTNSHADOW, COLOR_BTNFACE, COLOR_BTNSHADOW}},
        EmptyBandCase{1, {COLOR_BTNSHADOW, COLOR_BTNFACE, COLOR_BTNSHADOW},
                      {COLOR_BTNSHADOW, COLOR_BTNFACE, COLOR_BTNSHADOW}},
        EmptyBandCase{2, {COLOR_BTNHIGHLIGHT, COLOR_BTNFACE, COLOR_BTNSHADOW},
                      {COLOR_BTNHIGHLIGHT, COLOR_BTNSHADOW, COLOR_3DDKSHADOW}},
        EmptyBandCase{3, {COLOR_BTNSHADOW, COLOR_APPWORKSPACE, COLOR_BTNSHADOW},
                      {COLOR_BTNHIGHLIGHT, COLOR_APPWORKSPACE, COLOR_BTNSHADOW}},
        EmptyBandCase{4, {COLOR_BTNSHADOW, COLOR_APPWORKSPACE, COLOR_BTNSHADOW},
                      {COLOR_BTNHIGHLIGHT, COLOR_APPWORKSPACE, COLOR_BTNSHADOW}}));

// --- dispatch by style ---

class UnknownStyleTest : public RenderTest, public ::testing::WithParamInterface<int32_t> {};

TEST_P(UnknownStyleTest, LeavesTheBandUnpainted) {
    CreateFrame();
    LoadControl(4);
    HWND a = NewChild(L"Alpha");
    Activate(a);
    Draw();
    const std::vector<RECT> rects = Access::TabRects(*m_tabs.Get());
    m_tabs->Style(GetParam());
    // Paint the band ourselves; a pass in this style must leave it so.
    FillBand(RGB(255, 0, 255));
    SetWindowTextW(a, L"Renamed tab");
    Draw();
    for (int x : {1, 20, W() / 2, W() - 10}) EXPECT_PX(WinPx(x, 10), RGB(255, 0, 255));
    EXPECT_EQ(Access::TabRects(*m_tabs.Get()).size(), rects.size());
    EXPECT_EQ(Access::TabRects(*m_tabs.Get())[0].right, rects[0].right);
}

INSTANTIATE_TEST_SUITE_P(Values, UnknownStyleTest, ::testing::Values(5, 7, -1));

// --- colour slots ---

// The mixes the expected colours are written with give the worked values
// of their definitions.
struct MixCase {
    const char* sName;
    COLORREF got;
    COLORREF want;
};

TEST(ExpectedColourTest, MixesGiveTheWorkedValuesOfTheirDefinitions) {
    const COLORREF white = RGB(255, 255, 255), black = RGB(0, 0, 0);
    const MixCase cases[] = {
        {"blend half", Blend(white, black, 128), RGB(128, 128, 128)},
        {"blend all of the first", Blend(RGB(12, 34, 56), black, 255), RGB(12, 34, 56)},
        {"blend none of the first", Blend(RGB(12, 34, 56), RGB(7, 8, 9), 0), RGB(7, 8, 9)},
        {"lighten in hundredths", Lighten(white, black, 50), RGB(128, 128, 128)},
        {"lighten 100 is a tenth", Lighten(white, black, 100), RGB(26, 26, 26)},
        {"lighten in thousandths", Lighten(white, black, 205), RGB(53, 53, 53)},
        {"lighten halves to even", Lighten(white, RGB(1, 2, 3), 0), RGB(2, 2, 4)},
        {"shift clamps", Shift(RGB(250, 100, 10), 18), RGB(255, 118, 28)},
        {"shift down clamps", Shift(RGB(10, 100, 250), -18), RGB(0, 82, 232)},
    };
    for (const MixCase& c : cases) EXPECT_PX(c.got, c.want) << c.sName;
}

TEST_F(RenderTest, EachStyleAssignsItsSlotsAndLeavesTheOthers) {
    CreateFrame();
    LoadControl(4);
    zrMDITabs& o = *m_tabs.Get();
    // A control that has only been in style 4 has every slot at 0.
    EXPECT_EQ(Access::Slots(o), std::vector<int32_t>(12, 0));

    m_tabs->Style(2);
    const std::vector<int32_t> raised = {Ole(COLOR_BTNFACE), Ole(COLOR_BTNFACE), 0, 0, 0, 0, 0, 0,
                                         Ole(COLOR_WINDOWTEXT), Ole(COLOR_BTNHIGHLIGHT),
                                         Ole(COLOR_BTNSHADOW), 0};
    EXPECT_EQ(Access::Slots(o), raised);

    m_tabs->Style(0);
    const std::vector<int32_t> flat = {
        static_cast<int32_t>(Shift(Sys(COLOR_BTNFACE), LookNumbers::kBackShift)),
        Ole(COLOR_BTNFACE),
        Ole(COLOR_WINDOWTEXT),
        static_cast<int32_t>(Blend(Sys(COLOR_WINDOWTEXT), Sys(COLOR_BTNSHADOW), LookNumbers::kInactiveAlpha)),
        Ole(COLOR_BTNHIGHLIGHT),
        Ole(COLOR_BTNSHADOW),
        Ole(COLOR_BTNSHADOW),
        Ole(COLOR_BTNFACE),
        Ole(COLOR_3DDKSHADOW),
        Ole(COLOR_3DLIGHT),
        Ole(COLOR_WINDOWTEXT),
        Ole(COLOR_BTNSHADOW)};
    EXPECT_EQ(Access::Slots(o), flat);
    m_tabs->Style(1);
    EXPECT_EQ(Access::Slots(o), flat);

    // Style 2 again: its five slots, the rest as style 1 left them.
    m_tabs->Style(2);
    std::vector<int32_t> mixed = flat;
    mixed[0] = Ole(COLOR_BTNFACE);
    mixed[8] = Ole(COLOR_WINDOWTEXT);
    mixed[9] = Ole(COLOR_BTNHIGHLIGHT);
    mixed[10] = Ole(COLOR_BTNSHADOW);
    EXPECT_EQ(Access::Slots(o), mixed);
    m_tabs->Style(3);
    EXPECT_EQ(Access::Slots(o), mixed);
    m_tabs->Style(4);
    EXPECT_EQ(Access::Slots(o), mixed);
}

// --- scrolling into view near the start of the row ---

// A tab left of the view is scrolled to start 30 pixels in; an offset of 30
// or less shows the row from its start. The rule is met with a tab whose
// left edge lies where the offset comes out at 29, 30 and 31: the captions
// before it are made as wide as that needs (measured in the font), the row
// is scrolled to its end by activating its last page, and then the tab's
// page is activated.
struct IntoViewRow {
    long lTab;    // the tab activated
    int lLeft;    // its left edge
    int32_t lScroll;
};

class ScrollIntoViewTest : public RenderTest, public ::testing::WithParamInterface<IntoViewRow> {};

TEST_P(ScrollIntoViewTest, OffsetOf30IsTheLastThatBecomesZero) {
    const IntoViewRow& row = GetParam();
    CreateFrame(420, 220);
    LoadControl(4);
    m_tabs->DrawIcons(false);
    // Tabs without icons are their caption's width and 12 wide, and each
    // starts one column before the one before it ends: the first at 18.
    const int lBefore = row.lLeft - 18 - static_cast<int>(row.lTab - 1) * (12 - 1);
    std::vector<HWND> hPages;
    for (long i = 1; i < row.lTab; ++i) {
        const int lWidth = lBefore / static_cast<int>(row.lTab - 1) + (i == 1 ? lBefore % (row.lTab - 1) : 0);
        hPages.push_back(NewChild(CaptionOfWidth(lWidth, false)));
    }
    for (int i = static_cast<int>(row.lTab); i <= 14; ++i) hPages.push_back(NewChild(L"Tab " + std::to_wstring(i)));
    Activate(hPages.back());
    Draw();
    ASSERT_EQ(Tab(row.lTab).left, row.lLeft);
    const int32_t lEnd = Access::Layout(*m_tabs.Get()).Scroll();
    ASSERT_EQ(Tab(14).right - lEnd, W() - 49) << "the row is not at its end";
    ASSERT_LT(row.lLeft - lEnd, 0) << "the tab is not left of the view";
    Activate(hPages[static_cast<size_t>(row.lTab - 1)]);
    Draw();
    EXPECT_EQ(Access::Layout(*m_tabs.Get()).Scroll(), row.lScroll);
}

INSTANTIATE_TEST_SUITE_P(LeftEdges, ScrollIntoViewTest,
                         ::testing::Values(IntoViewRow{2, 59, 0}, IntoViewRow{2, 60, 0}, IntoViewRow{2, 61, 31},
                                           IntoViewRow{2, 48, 0}, IntoViewRow{1, 18, 0},
                                           IntoViewRow{3, 200, 170}));

// --- the caption's top ---

namespace {

// The first row at or below y0 of columns x0..x1 of hdc that holds a dark
// pixel (text ink), or -1.
int FirstInkRow(HDC hdc, int x0, int x1, int y0, int y1) {
    for (int y = y0; y <= y1; ++y)
        for (int x = x0; x <= x1; ++x) {
            const COLORREF c = GetPixel(hdc, x, y);
            if (GetRValue(c) + GetGValue(c) + GetBValue(c) < 3 * 100) return y;
        }
    return -1;
}

// How far below the top of its text box the ink of sText begins in hFont.
int InkOffset(HFONT hFont, const std::wstring& sText) {
    HDC hScreen = GetDC(nullptr);
    HDC hdc = CreateCompatibleDC(hScreen);
    HBITMAP hBitmap = CreateCompatibleBitmap(hScreen, 200, 60);
    ReleaseDC(nullptr, hScreen);
    HGDIOBJ hOldBitmap = SelectObject(hdc, hBitmap);
    HGDIOBJ hOldFont = SelectObject(hdc, hFont);
    RECT rc = {0, 0, 200, 60};
    FillRect(hdc, &rc, static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH)));
    SetTextColor(hdc, RGB(0, 0, 0));
    SetBkMode(hdc, TRANSPARENT);
    DrawTextW(hdc, sText.c_str(), -1, &rc, DT_CENTER);
    const int y = FirstInkRow(hdc, 0, 199, 0, 59);
    SelectObject(hdc, hOldFont);
    SelectObject(hdc, hOldBitmap);
    DeleteObject(hBitmap);
    DeleteDC(hdc);
    return y;
}

}  // namespace

// The caption's text box starts at (B - T) / 2 - th / 2 + T, rounded to the
// nearest row with halves to even: with T = 3 and B = 23 a text height of 13
// gives 6.5 and so row 6, not 7. The caption's ink in the active tab (white
// in style 4) starts where the same text in the same font starts below that
// row. Several font sizes, at least one of which falls on a half.
TEST_F(RenderTest, CaptionTopRoundsHalvesToEven) {
    CreateFrame();
    LoadControl(4);
    HWND h = NewChild(L"HHHH");
    Activate(h);
    Draw();
    Microsoft::WRL::ComPtr<IFont> pFont;
    ASSERT_TRUE(SUCCEEDED(Access::Font(*m_tabs.Get())->QueryInterface(
        IID_IFont, reinterpret_cast<void**>(pFont.GetAddressOf()))));
    int lHalves = 0;
    for (int64_t lSize = 60000; lSize <= 140000; lSize += 7500) {
        CY cy;
        cy.int64 = lSize;
        ASSERT_EQ(S_OK, pFont->put_Size(cy));
        Draw();
        const RECT r = Tab(1);
        SIZE szText = {};
        GetTextExtentPoint32W(Access::TabDC(*m_tabs.Get()).hDc(), L"HHHH", 4, &szText);
        const int32_t th = szText.cy;
        const double dTop = (r.bottom - r.top) / 2.0 - th / 2.0 + r.top;
        const int lEven = static_cast<int>(std::nearbyint(dTop));
        if (dTop != std::floor(dTop) && lEven != static_cast<int>(std::lround(dTop))) ++lHalves;
        // The font as drawn: the one the row surface holds after the pass
        // (bold, the active tab's).
        HFONT hFont = static_cast<HFONT>(
            GetCurrentObject(Access::TabDC(*m_tabs.Get()).hDc(), OBJ_FONT));
        const int lOffset = InkOffset(hFont, L"HHHH");
        ASSERT_GE(lOffset, 0);
        SCOPED_TRACE(testing::Message() << "size " << lSize / 10000.0 << " text height " << th);
        EXPECT_EQ(lEven + lOffset, FirstInkRow(Access::TabDC(*m_tabs.Get()).hDc(), r.left + 22,
                                               r.right - 4, r.top + 2, r.bottom - 1));
    }
    EXPECT_GT(lHalves, 0) << "no size put the text box on a half row";
}
