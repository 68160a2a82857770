// Pixels of two looks that a row off goes unnoticed in elsewhere: the flat
// styles' focus rectangle, with its four sides where its rectangle says
// (its bottom row included), and the vertical gradient behind style 3's
// buttons, row by row down to the band's own lines below it.
#include "RenderExpect.h"

#include <cmath>
#include <string>
#include <vector>

namespace {

// LightenColor as its definition gives it: lAmount thousandths (from 100
// on) of the light colour, the rest of the dark one, each channel rounded.
COLORREF Lighten(COLORREF light, COLORREF dark, int lAmount) {
    const int scale = lAmount < 100 ? 100 : 1000;
    int c[3];
    for (int k = 0; k < 3; ++k) {
        const int l = static_cast<int>((light >> (8 * k)) & 0xFF);
        const int d = static_cast<int>((dark >> (8 * k)) & 0xFF);
        const double v = (scale / 2.0 + (scale - lAmount) * d + lAmount * l) / scale;
        c[k] = static_cast<int>(std::nearbyint(v));
        if (c[k] > 255) c[k] = 255;
    }
    return RGB(c[0], c[1], c[2]);
}

class FlatFocusTest : public RenderTest, public ::testing::WithParamInterface<int32_t> {};

// The focus rectangle of the active tab is (L + 3, T + 3, R - 3, B - 2):
// its dotted outline runs along rows T + 3 and B - 3 and columns L + 3 and
// R - 4, and nothing else of the tab changes with it.
TEST_P(FlatFocusTest, FocusRectangleLiesOnItsFourSides) {
    CreateFrame(640, 260);
    LoadControl(GetParam());
    m_tabs->DrawIcons(false);
    HWND hPage = NewChild(L"Tab");
    Activate(hPage);
    const RECT r = Tab(TabIndex(hPage));
    auto ReadTab = [&](bool bShow) {
        m_tabs->ShowFocusRect(bShow);
        Draw();
        std::vector<COLORREF> px;
        for (int y = r.top; y < r.bottom; ++y)
            for (int x = r.left; x < r.right; ++x) px.push_back(RowPx(x, y));
        return px;
    };
    const std::vector<COLORREF> without = ReadTab(false);
    const std::vector<COLORREF> with = ReadTab(true);
    ASSERT_EQ(without.size(), with.size());

    const int left = r.left + 3, top = r.top + 3, right = r.right - 4, bottom = r.bottom - 3;
    int nTop = 0, nBottom = 0, nLeft = 0, nRight = 0;
    const int w = r.right - r.left;
    for (size_t i = 0; i < with.size(); ++i) {
        if (with[i] == without[i]) continue;
        const int x = r.left + static_cast<int>(i) % w, y = r.top + static_cast<int>(i) / w;
        const bool bOnOutline = x >= left && x <= right && y >= top && y <= bottom &&
                                (x == left || x == right || y == top || y == bottom);
        EXPECT_TRUE(bOnOutline) << "the focus rectangle changed (" << x << ", " << y
                                << "), off its outline (" << left << ", " << top << ")-(" << right
                                << ", " << bottom << ")";
        if (y == top) ++nTop;
        if (y == bottom) ++nBottom;
        if (x == left) ++nLeft;
        if (x == right) ++nRight;
    }
    // A dotted line: every other pixel of each side.
    const int nWidth = right - left + 1, nHeight = bottom - top + 1;
    EXPECT_GE(nTop, nWidth / 2 - 1) << "top row " << top;
    EXPECT_GE(nBottom, nWidth / 2 - 1) << "bottom row " << bottom;
    EXPECT_GE(nLeft, nHeight / 2 - 1) << "left column " << left;
    EXPECT_GE(nRight, nHeight / 2 - 1) << "right column " << right;
}

INSTANTIATE_TEST_SUITE_P(Styles, FlatFocusTest, ::testing::Values(0, 1));

// Behind style 3's buttons, from the top of the band: a vertical gradient
// S - 2 rows high from the button face at the top to the lightened face
// (205 thousandths of the face, the rest window colour) at its last row,
// that row covered by the shadow line at S - 3; below it the band's own
// lines, the active tab's colour at S - 2 and the shadow at S - 1. Read at
// columns of the button area that no glyph touches.
TEST_F(RenderTest, Style3GradientBehindTheButtonsIsSMinus2RowsHigh) {
    CreateFrame(640, 260);
    LoadControl(3);
    HWND hPage = NewChild(L"Page");
    Activate(hPage);
    Draw();
    const int32_t k = Access::ColorIndex(*m_tabs.Get()).Item(TabIndex(hPage));
    const COLORREF own = static_cast<COLORREF>(Access::Colors(*m_tabs.Get())[k - 1]);
    const COLORREF top = Sys(COLOR_BTNFACE);
    const COLORREF bottom = Lighten(Sys(COLOR_BTNFACE), Sys(COLOR_WINDOW), 205);
    ASSERT_NE(Hex(top), Hex(bottom)) << "a gradient of one colour shows no height";
    const RECT rcLeft = Access::ScrollLeftRect(*m_tabs.Get());
    const RECT rcRight = Access::ScrollRightRect(*m_tabs.Get());
    const RECT rcClose = Access::CloseRect(*m_tabs.Get());
    for (int x : {rcLeft.left + 1, rcRight.left + 1, rcClose.left + 1}) {
        for (int y = 0; y < kS; ++y) {
            COLORREF want;
            if (y < kS - 3)
                want = GradientRow(top, bottom, kS - 2, y);
            else if (y == kS - 3)
                want = Sys(COLOR_BTNSHADOW);
            else if (y == kS - 2)
                want = own;
            else
                want = Sys(COLOR_BTNSHADOW);
            EXPECT_PX(WinPx(x, y), want) << "at " << x << "," << y;
        }
    }
}

}  // namespace
