// Tests of the surface itself: a new object, growth, recreation, clearing,
// copying out, and the operations that do nothing without a surface.
#include "DrawingTestUtil.h"

namespace {

const COLORREF kWhite = RGB(255, 255, 255);

// The size of the bitmap selected into the surface's DC.
SIZE SelectedBitmapSize(HDC hDC) {
    BITMAP bm = {};
    GetObjectW(GetCurrentObject(hDC, OBJ_BITMAP), sizeof(bm), &bm);
    return {bm.bmWidth, bm.bmHeight};
}

// A distinct colour for every pixel of a small surface.
COLORREF Pattern(int x, int y) { return RGB(10 + x * 20, 20 + y * 40, 99); }

void PaintPattern(CMemoryDC& dc) {
    for (int y = 0; y < dc.Height(); ++y)
        for (int x = 0; x < dc.Width(); ++x) ::SetPixel(dc.hDc(), x, y, Pattern(x, y));
}

}  // namespace

TEST(SurfaceTest, NewObjectHasNoSurface) {
    CMemoryDC dc;
    EXPECT_EQ(nullptr, dc.hDc());
    EXPECT_EQ(0, dc.Width());
    EXPECT_EQ(0, dc.Height());
    EXPECT_FALSE(dc.IsCreated());
}

// Without a surface every operation leaves a DC it is given alone, reads
// give 0, and nothing creates a surface.
TEST(SurfaceTest, OperationsDoNothingWithoutSurface) {
    const COLORREF kRed = RGB(255, 0, 0);
    struct Case {
        const char* name;
        std::function<void(CMemoryDC&, HDC)> run;
    };
    const Case cases[] = {
        {"BitBlt", [](CMemoryDC& dc, HDC h) { dc.BitBlt(h); }},
        {"BitBlt with sizes", [](CMemoryDC& dc, HDC h) { dc.BitBlt(h, 0, 0, 8, 8, 0, 0, BLACKNESS); }},
        {"Cls", [](CMemoryDC& dc, HDC) { dc.Cls(RGB(0, 0, 255)); }},
        {"FillRect on a DC", [&](CMemoryDC& dc, HDC h) { dc.FillRect(0, 0, 8, 8, kRed, h); }},
        {"DrawLine on a DC", [&](CMemoryDC& dc, HDC h) { dc.DrawLine(0, 0, 8, 0, kRed, h); }},
        {"Draw3DRect", [&](CMemoryDC& dc, HDC) { dc.Draw3DRect(0, 0, 8, 8, kRed, kRed); }},
        {"SetPixel", [&](CMemoryDC& dc, HDC) { dc.SetPixel(1, 1, kRed); }},
        {"ForeColor write", [&](CMemoryDC& dc, HDC) { dc.ForeColor(kRed); }},
        {"Font write, no object", [](CMemoryDC& dc, HDC) { dc.Font(nullptr); }},
        {"DrawPicture, no object", [](CMemoryDC& dc, HDC) { dc.DrawPicture(nullptr, 0, 0); }},
        {"DrawText", [](CMemoryDC& dc, HDC) {
             int32_t l = 0, t = 0, r = 50, b = 20;
             dc.DrawText(L"abc", l, t, r, b, DT_CALCRECT);
             EXPECT_EQ(50, r);  // the rectangle is not written back either
         }},
        {"reads", [](CMemoryDC& dc, HDC h) {
             EXPECT_EQ(0, dc.GetPixel(0, 0));
             EXPECT_EQ(0, dc.GetPixel(0, 0, h));
             EXPECT_EQ(0, dc.TextWidth(L"abc"));
             EXPECT_EQ(0, dc.TextHeight(L"abc"));
             EXPECT_EQ(0, dc.ForeColor());
             EXPECT_EQ(nullptr, dc.Font().Get());
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CMemoryDC dc;
        PlainDC target(8, 8, kWhite);
        c.run(dc, target.get());
        EXPECT_TRUE(PixelsAre(target.get(), 0, 0, 8, 8, [&](int, int) { return kWhite; }));
        EXPECT_FALSE(dc.IsCreated());
    }
}

// FitWidth follows a needed width down as well as up: a surface too narrow,
// or more than twice as wide as a new one would be, is made again with room
// to spare (a quarter of the need, at least kWidthSlack); any need between
// keeps it, so that a tab more or less does not make a new surface.
TEST(SurfaceTest, FitWidthFollowsTheNeedBothWaysWithRoomToSpare) {
    const int32_t S = CMemoryDC::kWidthSlack;
    static_assert(CMemoryDC::kWidthSlack == 256, "the steps below are worked out for this slack");
    struct Step {
        int32_t lNeeded;
        int32_t lWidth;  // the width afterwards
        bool bRecreated;
    };
    const Step steps[] = {
        {100, 100 + S, true},          // the first need makes it, with the least room
        {100 + S, 100 + S, false},     // exactly as wide
        {40, 100 + S, false},          // narrower, not by half
        {101 + S, 101 + 2 * S, true},  // one pixel too narrow
        {8 * S, 10 * S, true},         // a quarter more once that is more than the slack
        {10 * S, 10 * S, false},
        {4 * S, 10 * S, false},        // 2 x (4S + S) = 10S: not more than twice
        {4 * S - 1, 5 * S - 1, true},  // now more than twice as wide as it needs
        {300, 300 + S, true},          // back down to a few tabs
        {50, 300 + S, false},          // a tab or so: 2 x (50 + S) is more than 300 + S
    };
    CMemoryDC dc;
    dc.Height(25);
    int index = 0;
    for (const Step& st : steps) {
        SCOPED_TRACE("step " + std::to_string(index++) + ": need " + std::to_string(st.lNeeded));
        dc.ForeColor(RGB(1, 2, 3));
        dc.FitWidth(st.lNeeded);
        ASSERT_TRUE(dc.IsCreated());
        EXPECT_EQ(st.lWidth, dc.Width());
        EXPECT_EQ(25, dc.Height());
        EXPECT_EQ(st.lWidth, SelectedBitmapSize(dc.hDc()).cx);
        // A surface made again has lost the text colour set on it.
        EXPECT_EQ(st.bRecreated, dc.ForeColor() == 0);
    }
}

// Writes of Width and Height: the surface grows, is recreated when it does
// (the text colour and font set before are lost), and never shrinks.
TEST(SurfaceTest, GrowsOnlyAndIsRecreatedWhenItGrows) {
    struct Step {
        bool bWidth;  // which one is written
        int32_t lValue;
        int32_t lWidth, lHeight;  // the size afterwards
        bool bRecreated;
    };
    const Step steps[] = {
        {true, 100, 100, 0, true},    // the first write creates the surface
        {false, 25, 100, 25, true},
        {true, 80, 100, 25, false},   // smaller: left in place
        {false, 25, 100, 25, false},  // equal: left in place
        {true, 120, 120, 25, true},
        {false, 10, 120, 25, false},
        {false, 30, 120, 30, true},
        {true, -5, 120, 30, false},
    };
    ComPtr<IFontDisp> font = MakeFont({L"Tahoma", 120000, 700, false, false, false, 0});
    ASSERT_TRUE(font);
    HGDIOBJ hSystemFont = GetStockObject(SYSTEM_FONT);
    CMemoryDC dc;
    int index = 0;
    for (const Step& s : steps) {
        SCOPED_TRACE("step " + std::to_string(index++));
        const bool bHadSurface = dc.IsCreated();
        if (bHadSurface) {
            dc.ForeColor(RGB(1, 2, 3));
            dc.Font(font.Get());
            ASSERT_NE(hSystemFont, GetCurrentObject(dc.hDc(), OBJ_FONT));
        }
        if (s.bWidth)
            dc.Width(s.lValue);
        else
            dc.Height(s.lValue);
        ASSERT_TRUE(dc.IsCreated());
        EXPECT_EQ(s.lWidth, dc.Width());
        EXPECT_EQ(s.lHeight, dc.Height());
        if (s.lWidth > 0 && s.lHeight > 0) {
            SIZE bmp = SelectedBitmapSize(dc.hDc());
            EXPECT_EQ(s.lWidth, bmp.cx);
            EXPECT_EQ(s.lHeight, bmp.cy);
        }
        if (!bHadSurface) continue;
        if (s.bRecreated) {
            EXPECT_EQ(0, dc.ForeColor()) << "a new surface has the default text colour";
            EXPECT_EQ(hSystemFont, GetCurrentObject(dc.hDc(), OBJ_FONT));
        } else {
            EXPECT_EQ(static_cast<int32_t>(RGB(1, 2, 3)), dc.ForeColor());
            EXPECT_NE(hSystemFont, GetCurrentObject(dc.hDc(), OBJ_FONT));
        }
    }
}

TEST(SurfaceTest, ContentSurvivesASmallerRequest) {
    CMemoryDC dc;
    dc.Width(10);
    dc.Height(5);
    PaintPattern(dc);
    dc.Width(4);
    dc.Height(2);
    EXPECT_TRUE(PixelsAre(dc.hDc(), 0, 0, 10, 5, Pattern));
}

// Text drawn on a new surface has no background: the bkmode is transparent.
TEST(SurfaceTest, NewSurfaceDrawsTextTransparently) {
    CMemoryDC dc;
    dc.Width(10);
    dc.Height(10);
    EXPECT_EQ(TRANSPARENT, GetBkMode(dc.hDc()));
}

// A surface too large for the system is not made; that is no error.
TEST(SurfaceTest, SurfaceTooLargeLeavesNoSurface) {
    CMemoryDC dc;
    dc.Width(100000);
    dc.Height(100000);
    EXPECT_FALSE(dc.IsCreated());
    EXPECT_EQ(0, dc.Width());
    EXPECT_EQ(0, dc.Height());
    // It can still be made at a sensible size afterwards.
    dc.Width(20);
    dc.Height(10);
    EXPECT_TRUE(dc.IsCreated());
    EXPECT_EQ(20, dc.Width());
    EXPECT_EQ(10, dc.Height());
}

TEST(SurfaceTest, ClsFillsTheWholeSurface) {
    struct Case {
        int32_t lColor;
        COLORREF expected;
    };
    const Case cases[] = {
        {static_cast<int32_t>(RGB(12, 34, 56)), RGB(12, 34, 56)},
        {OleSys(COLOR_BTNFACE), Sys(COLOR_BTNFACE)},
        {OleSys(COLOR_HIGHLIGHT), Sys(COLOR_HIGHLIGHT)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(ColorText(c.expected));
        CMemoryDC dc;
        dc.Width(30);
        dc.Height(12);
        PaintPattern(dc);
        dc.Cls(c.lColor);
        EXPECT_TRUE(PixelsAre(dc.hDc(), 0, 0, 30, 12, [&](int, int) { return c.expected; }));
    }
}

// BitBlt's defaults and arguments: which block of the surface lands where.
TEST(SurfaceTest, BitBltCopiesTheRequestedBlock) {
    struct Case {
        const char* name;
        int32_t xDest, yDest, lWidth, lHeight, xSrc, ySrc, dwRop;
        // the block of the destination written, and where its source starts
        int destX, destY, w, h, srcX, srcY;
        // the part of the destination checked: what lies beyond the
        // surface's edge in the source is the system's business
        int checkW, checkH;
    };
    const Case cases[] = {
        {"defaults: whole surface to (0, 0)", 0, 0, 0, 0, 0, 0, SRCCOPY, 0, 0, 10, 5, 0, 0, 20, 10},
        {"source offset", 2, 0, 0, 0, 5, 0, SRCCOPY, 2, 0, 5, 5, 5, 0, 7, 10},
        {"destination offset", 4, 3, 0, 0, 0, 0, SRCCOPY, 4, 3, 10, 5, 0, 0, 20, 10},
        {"explicit size", 1, 1, 3, 2, 0, 0, SRCCOPY, 1, 1, 3, 2, 0, 0, 20, 10},
        {"explicit width only", 0, 0, 4, 0, 2, 1, SRCCOPY, 0, 0, 4, 4, 2, 1, 20, 4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CMemoryDC dc;
        dc.Width(10);
        dc.Height(5);
        PaintPattern(dc);
        PlainDC dest(20, 10, kWhite);
        dc.BitBlt(dest.get(), c.xDest, c.yDest, c.lWidth, c.lHeight, c.xSrc, c.ySrc, c.dwRop);
        EXPECT_TRUE(PixelsAre(dest.get(), 0, 0, c.checkW, c.checkH, [&](int x, int y) {
            bool inside = x >= c.destX && x < c.destX + c.w && y >= c.destY && y < c.destY + c.h;
            return inside ? Pattern(x - c.destX + c.srcX, y - c.destY + c.srcY) : kWhite;
        }));
    }
}

TEST(SurfaceTest, BitBltPassesTheRasterOperation) {
    CMemoryDC dc;
    dc.Width(6);
    dc.Height(4);
    PaintPattern(dc);
    PlainDC dest(8, 8, kWhite);
    dc.BitBlt(dest.get(), 0, 0, 0, 0, 0, 0, BLACKNESS);
    EXPECT_TRUE(PixelsAre(dest.get(), 0, 0, 8, 8, [](int x, int y) {
        return x < 6 && y < 4 ? RGB(0, 0, 0) : kWhite;
    }));
}

// With a source DC the surface only supplies the default size.
TEST(SurfaceTest, BitBltFromAnotherSourceUsesTheSurfaceSize) {
    CMemoryDC dc;
    dc.Width(6);
    dc.Height(3);
    dc.Cls(RGB(0, 0, 0));
    PlainDC source(12, 12, RGB(0, 0, 0));
    for (int y = 0; y < 12; ++y)
        for (int x = 0; x < 12; ++x) ::SetPixel(source.get(), x, y, Pattern(x, y));
    PlainDC dest(12, 12, kWhite);
    dc.BitBlt(dest.get(), 1, 2, 0, 0, 3, 4, SRCCOPY, source.get());
    EXPECT_TRUE(PixelsAre(dest.get(), 0, 0, 12, 12, [](int x, int y) {
        bool inside = x >= 1 && x < 7 && y >= 2 && y < 5;
        return inside ? Pattern(x - 1 + 3, y - 2 + 4) : kWhite;
    }));
}
