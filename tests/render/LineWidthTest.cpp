// The width of the band's lines in every look: one pixel at 96 and 144 dpi,
// two at 192. After a real pass at the scale the control is given in this
// process, each probe crosses one line where the look's drawing at 96 dpi
// puts it and reads the pixels of its colour there: exactly the line width
// of them, with a pixel of another colour on either side. Every position
// is the 96-dpi place taken through the scaling rule (lengths) and the line
// width (each one-pixel line of a stack becomes a band as wide as a line),
// worked out into the table below; the MDI client's frame keeps its two
// rows under the band at one pixel each.
#include "RenderExpect.h"

#include "Dpi.h"

#include <sstream>
#include <string>
#include <vector>

namespace {

// The looks' numbers at one scale, as ScaledBandTest has them, and the
// line width.
struct LineScale {
    int dpi;
    int line;          // 1, 2 from 192
    int band;          // 25
    int tabTop;        // 3
    int tabBottomLess; // the frame's two rows: 2 at every scale
    int captionRoom;   // 12
    int firstFlat;     // 4
    int firstRaised;   // 2
    int firstSlanted;  // 18
    int widen;         // the raised active tab: 2
    int separatorIn;   // a flat separator starts and ends 2 from the tab's top and bottom;
                       // also the flat and slanted focus rectangles' bottom inset
    int areaWidth;     // the button area: 47
    int closeFlat;     // 19
    int closeOther;    // 17
    int buttonTop;     // 5
    int buttonW;       // 14
    int glyphW;        // 5
    int arrowIn;       // 4
    int arrowDown;     // 2
    int arrowEnd;      // the left arrow's last column from its button's right edge: 6
    int foot;          // a slanted tab's foot, left of the tab: 15
    int buttonH;       // 15
    int in3;           // the focus rectangles' insets: 3, 4 and 5
    int in4;
    int in5;
};

const LineScale kLineScales[] = {
    {96, 1, 25, 3, 2, 12, 4, 2, 18, 2, 2, 47, 19, 17, 5, 14, 5, 4, 2, 6, 15, 15, 3, 4, 5},
    {144, 1, 38, 5, 2, 18, 6, 3, 27, 3, 3, 71, 29, 26, 8, 21, 8, 6, 3, 9, 23, 23, 5, 6, 8},
    {192, 2, 50, 6, 2, 24, 8, 4, 36, 4, 4, 94, 38, 34, 10, 28, 10, 8, 4, 12, 30, 30, 6, 8, 10},
};

struct LineCase {
    int32_t lStyle;
    LineScale s;
};

std::string CaseName(const ::testing::TestParamInfo<LineCase>& info) {
    std::ostringstream o;
    o << "Style" << info.param.lStyle << "At" << info.param.s.dpi;
    return o.str();
}

std::vector<LineCase> LineCases() {
    std::vector<LineCase> cases;
    for (int32_t lStyle = 0; lStyle <= 4; ++lStyle)
        for (const LineScale& s : kLineScales) cases.push_back({lStyle, s});
    return cases;
}

// Where a probe reads.
enum Surface { kRow, kMem, kWindow };

// One line crossed: along a column (bDown) or a row through the fixed
// coordinate, the line's first pixel at lStart, lLength pixels of lColor
// (the line width), bordered by other colours. bAnyStart: the line is a
// slant whose place along the probe the rasteriser decides; its first
// pixel of lColor at or after lStart counts.
struct Probe {
    const char* pWhat;
    Surface eSurface;
    bool bDown;
    int lFixed;
    int lStart;
    COLORREF color;
    bool bAnyStart = false;
};

}  // namespace

class LineWidthTest : public RenderTest, public ::testing::WithParamInterface<LineCase> {
protected:
    const LineScale& S() const { return GetParam().s; }
    int32_t Style() const { return GetParam().lStyle; }

    // Three pages without icons, the middle one active, in a band wide
    // enough for all.
    void SetUp() override {
        RenderTest::SetUp();
        CreateFrame(700, 300);
        LoadControl(Style());
        m_tabs->Scale(DpiScale(S().dpi));
        m_tabs->DrawIcons(false);
        NewChild(kCaptions[0]);
        HWND hSecond = NewChild(kCaptions[1]);
        NewChild(kCaptions[2]);
        Activate(hSecond);
        Draw();
    }

    COLORREF Px(Surface e, int x, int y) {
        switch (e) {
        case kRow: return RowPx(x, y);
        case kMem: return MemPx(x, y);
        default: return WinPx(x, y);
        }
    }

    // The pixels along the probe from one before its start to one after its
    // end: '#' where they are the line's colour, '.' where not.
    std::string Read(const Probe& p, int lStart) {
        std::string s;
        for (int k = lStart - 1; k <= lStart + S().line; ++k) {
            const int x = p.bDown ? p.lFixed : k, y = p.bDown ? k : p.lFixed;
            s += Px(p.eSurface, x, y) == p.color ? '#' : '.';
        }
        return s;
    }

    // The colours along the probe, for the message of a mismatch.
    std::string Colours(const Probe& p, int lStart) {
        std::ostringstream o;
        o << std::hex;
        for (int k = lStart - 3; k <= lStart + S().line + 2; ++k) {
            const int x = p.bDown ? p.lFixed : k, y = p.bDown ? k : p.lFixed;
            o << " " << Px(p.eSurface, x, y);
        }
        o << " (line " << p.color << ")";
        return o.str();
    }

    // A slant's first pixel of its colour at or after lStart, within 40.
    int FirstOf(const Probe& p) {
        for (int k = p.lStart; k < p.lStart + 40; ++k) {
            const int x = p.bDown ? p.lFixed : k, y = p.bDown ? k : p.lFixed;
            if (Px(p.eSurface, x, y) == p.color) return k;
        }
        return p.lStart;
    }

    void Check(const std::vector<Probe>& probes) {
        const std::string want = "." + std::string(static_cast<size_t>(S().line), '#') + ".";
        for (const Probe& p : probes) {
            const int lStart = p.bAnyStart ? FirstOf(p) : p.lStart;
            EXPECT_EQ(Read(p, lStart), want)
                << p.pWhat << ": " << (p.bDown ? "column " : "row ") << p.lFixed << " from "
                << lStart - 1 << ", colours from " << lStart - 3 << ":" << Colours(p, lStart);
        }
    }

    // The tabs' left and right edges as the looks lay them out.
    struct Tabs {
        int L[4], R[4];
    };
    Tabs Laid(int lFirst, int lShared) {
        Tabs t = {};
        int x = lFirst;
        for (int i = 1; i <= 3; ++i) {
            t.L[i] = x;
            t.R[i] = x + CaptionWidth(kCaptions[i - 1], i == 2) + S().captionRoom;
            x = t.R[i] - lShared;
            // The probes' premise: the layout agrees (the raised active tab
            // is held widened).
            const int lWiden = Style() == 2 && i == 2 ? S().widen : 0;
            const RECT r = Tab(i);
            EXPECT_EQ(r.left + lWiden, t.L[i]) << "tab " << i;
            EXPECT_EQ(r.right - lWiden, t.R[i]) << "tab " << i;
        }
        return t;
    }

    // The disabled arrows' rims, the same in every look: the right arrow's
    // first column, and the top of its first hollow column; the left
    // arrow's last column.
    void AddArrowRims(std::vector<Probe>& v) {
        const int c = S().line, w = W();
        const int lClose = w - (Style() <= 1 ? S().closeFlat : S().closeOther);
        const int bw = S().buttonW, top = S().buttonTop;
        const COLORREF glyph = ColoursOf(Style()).glyph;
        const int x0 = lClose - bw + S().arrowIn, y0 = top + S().arrowDown;
        const int yMiddle = y0 + S().glyphW - 1;
        v.push_back({"right arrow's left rim", kMem, false, yMiddle, x0, glyph});
        v.push_back({"right arrow's top rim", kMem, true, x0 + c, y0 + c, glyph});
        const int xr = lClose - bw - S().arrowEnd;
        v.push_back({"left arrow's right rim", kMem, false, yMiddle, xr - c + 1, glyph});
    }

    // The line under the row: above the frame's two rows, a line wide.
    int RowLine() const { return S().band - 2 - S().line; }

    std::vector<Probe> FlatProbes();
    std::vector<Probe> RaisedProbes();
    std::vector<Probe> SlantedProbes();

    static constexpr const wchar_t* kCaptions[3] = {L"Orders 26", L"Contacts", L"Leads"};
};

constexpr const wchar_t* LineWidthTest::kCaptions[3];

// Styles 0 and 1. Their band is COLOR_BTNFACE lightened, which is the
// highlight's white in the prefix's colours: the highlight lines (style 0's
// edges, the line under the row) are not told from it, and the probes read
// the lines of other colours.
std::vector<Probe> LineWidthTest::FlatProbes() {
    const int c = S().line, B = S().band - S().tabBottomLess;
    const Tabs t = Laid(S().firstFlat, 0);
    const COLORREF shadow = Sys(COLOR_BTNSHADOW);
    const int ySep = B - S().separatorIn - 1;
    std::vector<Probe> v = {
        {"separator after the last tab", kRow, false, ySep, t.R[3], shadow},
        {"active tab's right edge", kRow, false, ySep, t.R[2] - c,
         Style() == 1 ? shadow : Sys(COLOR_APPWORKSPACE)},
    };
    if (Style() == 1) {
        v.push_back({"active tab's left edge", kRow, false, ySep, t.L[2], shadow});
        v.push_back({"active tab's top edge", kRow, true, t.R[2] - 3, S().tabTop, shadow});
    }
    return v;
}

// Style 2: the active tab widened, its top line two lines above the tab,
// its right side and every inactive tab's a shadow and a dark shadow.
std::vector<Probe> LineWidthTest::RaisedProbes() {
    const int c = S().line, T = S().tabTop, yMid = (T + S().band - S().tabBottomLess) / 2;
    const Tabs t = Laid(S().firstRaised, 0);
    const int L2 = t.L[2] - S().widen, R2 = t.R[2] + S().widen;
    const COLORREF highlight = Sys(COLOR_BTNHIGHLIGHT), shadow = Sys(COLOR_BTNSHADOW);
    const COLORREF dark = Sys(COLOR_3DDKSHADOW);
    return {
        {"line under the row", kRow, true, t.R[3] - 2, RowLine(), highlight},
        {"active tab's left edge", kRow, false, yMid, L2, highlight},
        {"active tab's top line", kRow, true, (L2 + R2) / 2, T - 2 * c, highlight},
        {"active tab's right shadow", kRow, false, yMid, R2 - 2 * c, shadow},
        {"active tab's right dark shadow", kRow, false, yMid, R2 - c, dark},
        {"inactive tab's top line", kRow, true, (t.L[3] + t.R[3]) / 2, T, highlight},
        {"inactive tab's right shadow", kRow, false, yMid, t.R[3] - 2 * c, shadow},
        {"inactive tab's right dark shadow", kRow, false, yMid, t.R[3] - c, dark},
        {"first tab's left edge", kRow, false, yMid, t.L[1], highlight},
        {"line under the buttons", kWindow, true, W() - S().areaWidth + 1, RowLine(), highlight},
    };
}

// Styles 3 and 4: the plain tab's outline and inner line, the active tab's
// outline, the first tab's slant.
std::vector<Probe> LineWidthTest::SlantedProbes() {
    const int c = S().line, T = S().tabTop, yMid = (T + S().band - S().tabBottomLess) / 2;
    const Tabs t = Laid(S().firstSlanted, 1);
    const COLORREF shadow = Sys(COLOR_BTNSHADOW), face = Sys(COLOR_BTNFACE);
    const COLORREF outline = Style() == 4 ? LookNumbers::kActiveOutline : shadow;
    const int x3 = (t.L[3] + t.R[3]) / 2;
    return {
        {"line under the row", kRow, true, t.R[3] - 2 * c - 3, RowLine(), shadow},
        {"plain tab's top outline", kRow, true, x3, T, shadow},
        {"plain tab's top inner line", kRow, true, x3, T + c, face},
        {"plain tab's right outline", kRow, false, yMid, t.R[3] - c, shadow},
        {"plain tab's right inner line", kRow, false, yMid, t.R[3] - 2 * c, face},
        {"active tab's top outline", kRow, true, (t.L[2] + t.R[2]) / 2, T, outline},
        {"first tab's slant", kRow, false, yMid, t.L[1] - S().foot, shadow, true},
        {"line under the buttons", kMem, true, W() - S().areaWidth + 1, RowLine(), shadow},
    };
}

TEST_P(LineWidthTest, EveryLineIsTheLineWidthWide) {
    std::vector<Probe> v = Style() <= 1 ? FlatProbes() : Style() == 2 ? RaisedProbes() : SlantedProbes();
    AddArrowRims(v);
    Check(v);
}

// The active tab stands on the frame's rows at every scale, as at 96 dpi:
// the line under the row stops under it, and its body runs level down to
// the frame, over the rows where that line is: on each row from two lines
// above the line under the row down to the frame, every column of the tab
// (past its corner, short of its right outline) has the colour of its
// middle column.
TEST_P(LineWidthTest, ActiveTabCoversTheLineUnderTheRow) {
    const RECT r = Tab(2);
    const int xMiddle = (r.left + r.right) / 2;
    for (int y = RowLine() - 2 * S().line; y < S().band - 2; ++y) {
        const COLORREF c = Px(kRow, xMiddle, y);
        int nOff = 0, xFirst = -1;
        for (int x = r.left + 20; x < r.right - 10; ++x)
            if (Px(kRow, x, y) != c && nOff++ == 0) xFirst = x;
        EXPECT_EQ(nOff, 0) << "row " << y << " of the active tab: " << nOff
                           << " columns off its middle's colour, the first at " << xFirst;
    }
}

// The hot close button's edges (Draw3DRect's, nested a line wide): the
// dark bottom and right edges of the edged looks, both highlight edges of
// the slanted looks; the button where the table's numbers put it.
TEST_P(LineWidthTest, HotButtonEdgesAreTheLineWidthWide) {
    const int c = S().line;
    const int left = W() - (Style() <= 1 ? S().closeFlat : S().closeOther);
    const int top = S().buttonTop, right = left + S().buttonW, bottom = top + S().buttonH;
    // The pointer to the button's middle, in client coordinates below a
    // band of the scale's height (the fixture's MouseAt takes 96 dpi's).
    CursorToClient((left + right) / 2 - kBorder, (top + bottom) / 2 - S().band);
    BandMessage(WM_MOUSEMOVE);
    ASSERT_EQ(Access::HotButton(*m_tabs.Get()), 3);
    Draw();
    const int yMid = (top + bottom) / 2, x = left + c + 1;
    std::vector<Probe> v;
    if (Style() <= 2) {
        const COLORREF dark = Style() == 2 ? Sys(COLOR_BTNSHADOW) : Sys(COLOR_WINDOWTEXT);
        v.push_back({"right edge", kMem, false, yMid, right - c, dark});
        v.push_back({"bottom edge", kMem, true, x, bottom - c, dark});
        if (Style() == 2) v.push_back({"top edge", kMem, true, x, top, Sys(COLOR_BTNHIGHLIGHT)});
    } else {
        const COLORREF edge = Sys(COLOR_HIGHLIGHT);
        v.push_back({"left edge", kMem, false, yMid, left, edge});
        v.push_back({"right edge", kMem, false, yMid, right - c, edge});
        v.push_back({"top edge", kMem, true, x, top, edge});
    }
    Check(v);
}

// The active tab's focus rectangle: drawn over the tab, it changes pixels
// on its outline only, a line wide inside the rectangle the look's insets
// give, and on every row and column of that outline.
TEST_P(LineWidthTest, FocusRectangleIsTheLineWidthWide) {
    const int c = S().line, T = S().tabTop, B = S().band - S().tabBottomLess;
    const Tabs t = Laid(Style() <= 1 ? S().firstFlat : Style() == 2 ? S().firstRaised : S().firstSlanted,
                        Style() >= 3 ? 1 : 0);
    const int lWiden = Style() == 2 ? S().widen : 0;
    const int L = t.L[2] - lWiden, R = t.R[2] + lWiden;
    RECT f;
    if (Style() <= 1)
        f = Rc(L + S().in3, T + S().in3, R - S().in3, B - S().separatorIn);
    else if (Style() == 2)
        f = Rc(L + S().in4, T + S().separatorIn, R - S().in5, B - S().in3);
    else
        f = Rc(L + S().in3, T + S().in3, R - S().in4, B - S().separatorIn);
    SendFrameActivation(true);
    auto ReadTab = [&](bool bShow) {
        m_tabs->ShowFocusRect(bShow);
        Draw();
        std::vector<COLORREF> px;
        for (int y = T; y < B; ++y)
            for (int x = L; x < R; ++x) px.push_back(RowPx(x, y));
        return px;
    };
    const std::vector<COLORREF> without = ReadTab(false);
    const std::vector<COLORREF> with = ReadTab(true);
    ASSERT_EQ(without.size(), with.size());
    // Changed pixels per row and column of the outline's bands.
    std::vector<int> nRow(static_cast<size_t>(2 * c)), nColumn(static_cast<size_t>(2 * c));
    const int w = R - L;
    for (size_t i = 0; i < with.size(); ++i) {
        if (with[i] == without[i]) continue;
        const int x = L + static_cast<int>(i) % w, y = T + static_cast<int>(i) / w;
        const bool bInside = x >= f.left && x < f.right && y >= f.top && y < f.bottom;
        const bool bInner = x >= f.left + c && x < f.right - c && y >= f.top + c && y < f.bottom - c;
        EXPECT_TRUE(bInside && !bInner) << "changed at (" << x << ", " << y << "), off the outline "
                                        << c << " wide inside (" << f.left << ", " << f.top << ")-("
                                        << f.right << ", " << f.bottom << ")";
        for (int k = 0; k < c; ++k) {
            if (y == f.top + k) ++nRow[static_cast<size_t>(k)];
            if (y == f.bottom - 1 - k) ++nRow[static_cast<size_t>(c + k)];
            if (x == f.left + k) ++nColumn[static_cast<size_t>(k)];
            if (x == f.right - 1 - k) ++nColumn[static_cast<size_t>(c + k)];
        }
    }
    // A dotted line: about every other pixel of each row and column.
    const int nWidth = f.right - f.left - 2 * c, nHeight = f.bottom - f.top - 2 * c;
    for (int k = 0; k < 2 * c; ++k) {
        EXPECT_GE(nRow[static_cast<size_t>(k)], nWidth / 2 - 1) << "row band " << k;
        EXPECT_GE(nColumn[static_cast<size_t>(k)], nHeight / 2 - 1) << "column band " << k;
    }
}

INSTANTIATE_TEST_SUITE_P(Looks, LineWidthTest, ::testing::ValuesIn(LineCases()), CaseName);
