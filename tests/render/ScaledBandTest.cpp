// The band's geometry at 120, 144 and 192 dpi besides 96, in every look:
// the band's height, the buttons, the arrows' glyph boxes, the first tab's
// rectangle and where the second begins, the tab icon's place and size, for known captions. The control is
// given the scale in this process; the expected numbers are the looks'
// numbers at 96 dpi taken through n * dpi / 96, rounded half away from zero,
// worked out by hand into the table.
#include "RenderExpect.h"

#include "Dpi.h"
#include "TestIcons.h"

#include <sstream>

namespace {

// The looks' numbers at one scale.
struct Scaled {
    int dpi;
    int band;          // 25
    int tabTop;        // 3
    int tabBottomLess; // the frame's two rows: 2 at every scale
    int tabRoom;       // caption room 12 + icon room 20
    int buttonTop;     // 5
    int buttonW;       // 14
    int buttonH;       // 15
    int closeFlat;     // the close button's inset, styles 0 and 1: 19
    int closeOther;    // the other styles: 17
    int firstFlat;     // the first tab's left edge: 4 (flat), 2 (raised), 18 (slanted)
    int firstRaised;
    int firstSlanted;
    int shared;        // the column neighbouring slanted tabs share: a line, 1 at every scale
    int widen;         // the raised active tab's widening: 2
    int glyphW;        // an arrow's columns: 5 (rows 2 x 5 - 1)
    int arrowIn;       // the right arrow's first column from the left edge: 4
    int arrowDown;     // an arrow's first row from the top: 2
    int arrowEnd;      // the left arrow's last column from the right edge: 6
    int icon;          // the small-icon size: 16
    int iconLeft;      // the icon's place in its tab: 5 in, 3 down
    int iconTop;
};

const Scaled kScales[] = {
    {96, 25, 3, 2, 32, 5, 14, 15, 19, 17, 4, 2, 18, 1, 2, 5, 4, 2, 6, 16, 5, 3},
    {120, 31, 4, 2, 40, 6, 18, 19, 24, 21, 5, 3, 23, 1, 3, 6, 5, 3, 8, 20, 6, 4},
    {144, 38, 5, 2, 48, 8, 21, 23, 29, 26, 6, 3, 27, 1, 3, 8, 6, 3, 9, 24, 8, 5},
    {192, 50, 6, 2, 64, 10, 28, 30, 38, 34, 8, 4, 36, 1, 4, 10, 8, 4, 12, 32, 10, 6},
};

struct BandCase {
    int32_t lStyle;
    Scaled s;
};

std::string Name(const ::testing::TestParamInfo<BandCase>& info) {
    std::ostringstream o;
    o << "Style" << info.param.lStyle << "At" << info.param.s.dpi;
    return o.str();
}

std::vector<BandCase> AllCases() {
    std::vector<BandCase> cases;
    for (int32_t lStyle = 0; lStyle <= 4; ++lStyle)
        for (const Scaled& s : kScales) cases.push_back({lStyle, s});
    return cases;
}

std::string Show(const RECT& r) {
    std::ostringstream o;
    o << "(" << r.left << ", " << r.top << ", " << r.right << ", " << r.bottom << ")";
    return o.str();
}

}  // namespace

class ScaledBandTest : public RenderTest, public ::testing::WithParamInterface<BandCase> {
protected:
    const Scaled& S() const { return GetParam().s; }
    int32_t Style() const { return GetParam().lStyle; }
    bool Flat() const { return Style() <= 1; }

    // Two pages, the second active, in a band wide enough for both.
    void SetUp() override {
        RenderTest::SetUp();
        CreateFrame(700, 300);
        LoadControl(Style());
        m_tabs->Scale(DpiScale(S().dpi));
        m_hFirst = NewChild(kFirst);
        m_hSecond = NewChild(kSecond);
        Activate(m_hSecond);
        Draw();
    }

    // The box of the pixels in the glyph colour inside a button of the
    // window surface; empty when there are none.
    RECT GlyphBox(const RECT& rButton) {
        const COLORREF glyph = ColoursOf(Style()).glyph;
        RECT box = {rButton.right, rButton.bottom, rButton.left, rButton.top};
        for (int y = rButton.top; y < rButton.bottom; ++y)
            for (int x = rButton.left; x < rButton.right; ++x)
                if (MemPx(x, y) == glyph) {
                    box.left = std::min<LONG>(box.left, x);
                    box.top = std::min<LONG>(box.top, y);
                    box.right = std::max<LONG>(box.right, x + 1);
                    box.bottom = std::max<LONG>(box.bottom, y + 1);
                }
        return box;
    }

    RECT Button(int32_t lButton) { return Access::Layout(*m_tabs.Get()).ButtonRect(lButton); }

    static constexpr const wchar_t* kFirst = L"Orders 26";
    static constexpr const wchar_t* kSecond = L"Contacts";
    HWND m_hFirst = nullptr;
    HWND m_hSecond = nullptr;
};

TEST_P(ScaledBandTest, BandHeightIsReservedAtTheScale) {
    EXPECT_EQ(Access::StripHeight(*m_tabs.Get()), S().band);
    RECT rcWindow = {}, rcClient = {};
    GetWindowRect(Access::hMDIClient(*m_tabs.Get()), &rcWindow);
    GetClientRect(Access::hMDIClient(*m_tabs.Get()), &rcClient);
    POINT pt = {0, 0};
    ClientToScreen(Access::hMDIClient(*m_tabs.Get()), &pt);
    EXPECT_EQ(pt.y - rcWindow.top, S().band);
}

TEST_P(ScaledBandTest, ButtonsSitAtTheScaledPlaces) {
    const int w = W();
    const int lClose = w - (Flat() ? S().closeFlat : S().closeOther);
    const int t = S().buttonTop, b = t + S().buttonH, bw = S().buttonW;
    EXPECT_EQ(Show(Button(kCloseButton)), Show(Rc(lClose, t, lClose + bw, b)));
    EXPECT_EQ(Show(Button(kScrollRightButton)), Show(Rc(lClose - bw, t, lClose, b)));
    EXPECT_EQ(Show(Button(kScrollLeftButton)), Show(Rc(lClose - 2 * bw, t, lClose - bw, b)));
}

// The arrows keep the shape of 96 dpi, scaled: w columns, 2w - 1 rows.
TEST_P(ScaledBandTest, ArrowGlyphBoxesAreScaled) {
    const int gw = S().glyphW, gh = 2 * S().glyphW - 1;
    const RECT r = Button(kScrollRightButton);
    const int x0 = r.left + S().arrowIn, y0 = r.top + S().arrowDown;
    EXPECT_EQ(Show(GlyphBox(r)), Show(Rc(x0, y0, x0 + gw, y0 + gh)));
    const RECT l = Button(kScrollLeftButton);
    const int xr = l.right - S().arrowEnd, yl = l.top + S().arrowDown;
    EXPECT_EQ(Show(GlyphBox(l)), Show(Rc(xr - gw + 1, yl, xr + 1, yl + gh)));
}

// The close glyph's ink lies inside its button, its middle no further from
// the button's middle than at 96 dpi, scaled (within two pixels at 96).
TEST_P(ScaledBandTest, CloseGlyphIsCentredInItsButton) {
    const RECT r = Button(kCloseButton);
    const RECT g = GlyphBox(r);
    ASSERT_LT(g.left, g.right) << "no ink in the close button";
    EXPECT_GT(g.left, r.left);
    EXPECT_GT(g.top, r.top);
    EXPECT_LT(g.right, r.right);
    EXPECT_LT(g.bottom, r.bottom);
    const DpiScale u(S().dpi);
    EXPECT_LE(std::abs((g.left + g.right) - (r.left + r.right)), 2 * u.Scale(2)) << Show(g);
    EXPECT_LE(std::abs((g.top + g.bottom) - (r.top + r.bottom)), 2 * u.Scale(2)) << Show(g);
}

// The first tab (inactive) from the scaled left edge, top and bottom, its
// caption's width plus the scaled rooms wide; the second, active, starts
// where the look joins them.
TEST_P(ScaledBandTest, TabRectanglesForKnownCaptions) {
    const int lFirst = Flat() ? S().firstFlat : Style() == 2 ? S().firstRaised : S().firstSlanted;
    const int lRight = lFirst + CaptionWidth(kFirst, false) + S().tabRoom;
    const int t = S().tabTop, b = S().band - S().tabBottomLess;
    EXPECT_EQ(Show(Tab(1)), Show(Rc(lFirst, t, lRight, b)));
    const int lShared = Style() >= 3 ? S().shared : 0;
    const int lWiden = Style() == 2 ? S().widen : 0;
    const int lSecond = lRight - lShared;
    EXPECT_EQ(Show(Tab(2)), Show(Rc(lSecond - lWiden, t,
                                    lSecond + CaptionWidth(kSecond, true) + S().tabRoom + lWiden, b)));
}

// A page whose small icon is 48 x 48, red on the left and blue on the
// right: its tab shows a copy at the small-icon size of the scale, where the
// icon's numbers put it.
TEST_P(ScaledBandTest, IconIsDrawnAtTheSmallIconSize) {
    HICON hIcon = TwoColorIcon(48, RGB(255, 0, 0), RGB(0, 0, 255));
    ASSERT_TRUE(hIcon);
    SendMessageW(m_hFirst, WM_SETICON, ICON_SMALL, reinterpret_cast<LPARAM>(hIcon));
    Draw();
    const RECT r = Tab(1);
    RECT box = {r.right, r.bottom, r.left, r.top};
    for (int y = r.top; y < r.bottom; ++y)
        for (int x = r.left; x < r.right; ++x) {
            const COLORREF c = RowPx(x, y);
            if (GetGValue(c) > 60 || (GetRValue(c) < 100 && GetBValue(c) < 100)) continue;
            box.left = std::min<LONG>(box.left, x);
            box.top = std::min<LONG>(box.top, y);
            box.right = std::max<LONG>(box.right, x + 1);
            box.bottom = std::max<LONG>(box.bottom, y + 1);
        }
    const int x0 = r.left + S().iconLeft, y0 = r.top + S().iconTop;
    EXPECT_EQ(Show(box), Show(Rc(x0, y0, x0 + S().icon, y0 + S().icon)));
    SendMessageW(m_hFirst, WM_SETICON, ICON_SMALL, 0);
    DestroyIcon(hIcon);
}

INSTANTIATE_TEST_SUITE_P(Looks, ScaledBandTest, ::testing::ValuesIn(AllCases()), Name);
