// Tests of the drawing primitives: rectangles, lines, frames, pixels,
// gradients and pictures, checked by reading the pixels back.
#include "DrawingTestUtil.h"

#include <set>
#include <utility>

namespace {

const COLORREF kWhite = RGB(255, 255, 255);
const COLORREF kBlack = RGB(0, 0, 0);
const COLORREF kRed = RGB(255, 0, 0);
const COLORREF kBlue = RGB(0, 0, 255);

// A 40 x 20 surface cleared to a background colour through plain GDI.
class DrawTest : public ::testing::Test {
protected:
    // The pixels run from (0, 0) to (39, 19). Rectangles with defaulted edges reach to kW and kH,
    // and some tests write coordinates out, such as SetPixel at (39, 19), so another size means
    // changing those too.
    static const int kW = 40, kH = 20;
    // The surface is sized before IsCreated is asked. A failed ASSERT here makes gtest skip the
    // test body, so no test draws on a surface that was not created.
    void SetUp() override {
        dc.Width(kW);
        dc.Height(kH);
        ASSERT_TRUE(dc.IsCreated());
        Clear(kWhite);
    }
    // Paints through GdiFill on the raw DC, not through Cls or FillRect of the class, so the
    // starting state does not depend on the code being tested.
    void Clear(COLORREF clr) {
        m_bg = clr;
        GdiFill(dc.hDc(), 0, 0, kW, kH, clr);
    }
    // Every pixel of the surface: colour(x, y) inside the given set, the
    // background elsewhere.
    ::testing::AssertionResult SurfaceIs(const std::function<COLORREF(int, int)>& expected) {
        // Reads all 800 pixels, so a test also fails when something is painted outside the
        // intended shape.
        return PixelsAre(dc.hDc(), 0, 0, kW, kH, expected);
    }
    COLORREF Bg() const { return m_bg; }

    CMemoryDC dc;
    COLORREF m_bg = kWhite;
};

using PixelSet = std::set<std::pair<int, int>>;

bool In(const PixelSet& s, int x, int y) { return s.count({x, y}) != 0; }

}  // namespace

// ------------------------------------------------------------------ FillRect

TEST_F(DrawTest, FillRectFillsTheRectangleItIsGiven) {
    struct Case {
        const char* name;
        int32_t l, t, r, b;
        RECT expected;  // right and bottom exclusive
    };
    // An edge counts as a default only when it is below its partner: right 5 with left 10 fills
    // columns 10 to 39, while right 7 with left 7 is taken literally and fills nothing. The
    // expected rectangle {0, 0, 0, 0} matches no pixel.
    const Case cases[] = {
        {"plain rectangle", 2, 3, 6, 8, {2, 3, 6, 8}},
        {"right below left means the right edge", 10, 0, 5, 20, {10, 0, kW, 20}},
        {"bottom below top means the bottom edge", 2, 3, 6, -1, {2, 3, 6, kH}},
        {"both defaults", 5, 5, -1, -1, {5, 5, kW, kH}},
        {"right equal to left fills nothing", 7, 2, 7, 9, {0, 0, 0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Removes the red of the case before, which would otherwise be read as part of this
        // result.
        Clear(kWhite);
        dc.FillRect(c.l, c.t, c.r, c.b, static_cast<int32_t>(kRed));
        EXPECT_TRUE(SurfaceIs([&](int x, int y) {
            bool in = x >= c.expected.left && x < c.expected.right && y >= c.expected.top &&
                      y < c.expected.bottom;
            return in ? kRed : kWhite;
        }));
    }
}

TEST_F(DrawTest, FillRectWithOnlyAColourFillsTheSurface) {
    // Right and bottom are below 0, so both fall back to the surface's edges. The OLE system
    // colour must come out as the value GetSysColor gives.
    dc.FillRect(0, 0, -1, -1, OleSys(COLOR_BTNSHADOW));
    EXPECT_TRUE(SurfaceIs([](int, int) { return Sys(COLOR_BTNSHADOW); }));
}

TEST_F(DrawTest, FillRectOnAnotherDCLeavesTheSurfaceAlone) {
    PlainDC other(kW, kH, kBlack);
    // Naming a DC moves the fill there, whereas DrawLine then draws on both. Right and bottom stay
    // exclusive, so 3 x 3 pixels change.
    dc.FillRect(1, 1, 4, 4, OleSys(COLOR_HIGHLIGHT), other.get());
    EXPECT_TRUE(SurfaceIs([](int, int) { return kWhite; }));
    EXPECT_TRUE(PixelsAre(other.get(), 0, 0, kW, kH, [](int x, int y) {
        return x >= 1 && x < 4 && y >= 1 && y < 4 ? Sys(COLOR_HIGHLIGHT) : kBlack;
    }));
}

// With colour -1 no brush is made; the system's FillRect gets a null brush.
// Nothing is promised about the pixels, only that the surface stays usable.
TEST_F(DrawTest, FillRectWithoutColourKeepsTheSurfaceUsable) {
    dc.FillRect(0, 0, 5, 5);
    dc.Cls();
    // A full fill covers whatever the first call left, so the check does not depend on that call's
    // pixels.
    dc.FillRect(0, 0, -1, -1, static_cast<int32_t>(kBlue));
    EXPECT_TRUE(SurfaceIs([](int, int) { return kBlue; }));
}

// ------------------------------------------------------------------ DrawLine

TEST_F(DrawTest, DrawLineLeavesOutTheEndPoint) {
    struct Case {
        const char* name;
        int32_t x1, y1, x2, y2;
        PixelSet expected;
    };
    // The start is drawn and the end is not, whichever way the line runs: from (5, 1) to (1, 1)
    // gives x = 5, 4, 3, 2.
    const Case cases[] = {
        {"horizontal", 0, 0, 10, 0,
         {{0, 0}, {1, 0}, {2, 0}, {3, 0}, {4, 0}, {5, 0}, {6, 0}, {7, 0}, {8, 0}, {9, 0}}},
        {"vertical", 3, 2, 3, 6, {{3, 2}, {3, 3}, {3, 4}, {3, 5}}},
        {"right to left", 5, 1, 1, 1, {{5, 1}, {4, 1}, {3, 1}, {2, 1}}},
        {"diagonal", 0, 0, 3, 3, {{0, 0}, {1, 1}, {2, 2}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Clear(kWhite);
        dc.DrawLine(c.x1, c.y1, c.x2, c.y2, OleSys(COLOR_BTNSHADOW));
        EXPECT_TRUE(SurfaceIs([&](int x, int y) {
            return In(c.expected, x, y) ? Sys(COLOR_BTNSHADOW) : kWhite;
        }));
    }
}

TEST_F(DrawTest, DrawLineWithADCDrawsThereAndOnTheSurface) {
    PlainDC other(kW, kH, kBlack);
    // The same four pixels, x = 2 to 5, must appear on both targets, each over its own background.
    dc.DrawLine(2, 4, 6, 4, static_cast<int32_t>(kRed), other.get());
    auto line = [](COLORREF bg) {
        return [bg](int x, int y) { return y == 4 && x >= 2 && x < 6 ? kRed : bg; };
    };
    EXPECT_TRUE(PixelsAre(other.get(), 0, 0, kW, kH, line(kBlack)));
    EXPECT_TRUE(SurfaceIs(line(kWhite)));
}

// ------------------------------------------------------------------ Draw3DRect

TEST_F(DrawTest, Draw3DRectDrawsLightTopLeftAndDarkBottomRight) {
    // Black keeps the light edge visible even where the system's highlight colour is white, which
    // would vanish on the default background.
    Clear(kBlack);
    const COLORREF light = Sys(COLOR_BTNHIGHLIGHT), dark = Sys(COLOR_BTNSHADOW);
    // With equal colours the pixel check could not tell which edge a pixel belongs to, so the test
    // stops here.
    ASSERT_NE(light, dark);
    dc.Draw3DRect(0, 0, 4, 3, OleSys(COLOR_BTNHIGHLIGHT), OleSys(COLOR_BTNSHADOW));
    // Right and bottom are exclusive, so the frame spans x = 0 to 3 and y = 0 to 2. The two shared
    // corners, (3, 0) and (0, 2), go to the dark colour, and the inside, (1, 1) and (2, 1), stays
    // black.
    const PixelSet lightSet = {{0, 1}, {0, 0}, {1, 0}, {2, 0}};
    const PixelSet darkSet = {{3, 0}, {3, 1}, {3, 2}, {2, 2}, {1, 2}, {0, 2}};
    EXPECT_TRUE(SurfaceIs([&](int x, int y) {
        return In(lightSet, x, y) ? light : In(darkSet, x, y) ? dark : kBlack;
    }));
}

TEST_F(DrawTest, Draw3DRectWithLeftEqualToRightDrawsOnlyTheFirstColour) {
    Clear(kBlack);
    // The bottom-left pixel (2, 2) is red here, although in an ordinary frame that corner has the
    // second colour.
    dc.Draw3DRect(2, 0, 2, 3, static_cast<int32_t>(kRed), static_cast<int32_t>(kBlue));
    // Up the left edge from the bottom, then the top edge ends before x = 1.
    const PixelSet redSet = {{2, 2}, {2, 1}, {2, 0}};
    EXPECT_TRUE(SurfaceIs([&](int x, int y) { return In(redSet, x, y) ? kRed : kBlack; }));
}

TEST_F(DrawTest, Draw3DRectAtAnOffset) {
    dc.Draw3DRect(5, 4, 9, 7, static_cast<int32_t>(kRed), static_cast<int32_t>(kBlue));
    // This is the 4 x 3 frame from above moved by (5, 4): (0, 1) becomes (5, 5) and (3, 2) becomes
    // (8, 6). The unequal offsets expose swapped axes.
    const PixelSet redSet = {{5, 5}, {5, 4}, {6, 4}, {7, 4}};
    const PixelSet blueSet = {{8, 4}, {8, 5}, {8, 6}, {7, 6}, {6, 6}, {5, 6}};
    EXPECT_TRUE(SurfaceIs([&](int x, int y) {
        return In(redSet, x, y) ? kRed : In(blueSet, x, y) ? kBlue : kWhite;
    }));
}

// ------------------------------------------------------------------ pixels

TEST_F(DrawTest, SetPixelAndGetPixelRoundTrip) {
    dc.SetPixel(3, 4, static_cast<int32_t>(RGB(1, 2, 3)));
    // The last valid pixel. The channels differ within each colour, so a swap of red and blue is
    // noticed.
    dc.SetPixel(39, 19, static_cast<int32_t>(RGB(200, 100, 50)));
    EXPECT_EQ(static_cast<int32_t>(RGB(1, 2, 3)), dc.GetPixel(3, 4));
    EXPECT_EQ(static_cast<int32_t>(RGB(200, 100, 50)), dc.GetPixel(39, 19));
    EXPECT_EQ(static_cast<int32_t>(kWhite), dc.GetPixel(0, 0));
    EXPECT_TRUE(SurfaceIs([](int x, int y) {
        return x == 3 && y == 4 ? RGB(1, 2, 3) : x == 39 && y == 19 ? RGB(200, 100, 50) : kWhite;
    }));
}

TEST_F(DrawTest, GetPixelReadsTheDCItIsGiven) {
    PlainDC other(4, 4, RGB(9, 8, 7));
    // (1, 1) lies inside both bitmaps, so only the choice of DC decides which colour is read.
    EXPECT_EQ(static_cast<int32_t>(RGB(9, 8, 7)), dc.GetPixel(1, 1, other.get()));
    EXPECT_EQ(static_cast<int32_t>(kWhite), dc.GetPixel(1, 1));
    // CLR_INVALID has all its bits set and so arrives as -1 in the signed result.
    EXPECT_EQ(static_cast<int32_t>(CLR_INVALID), dc.GetPixel(kW + 5, 0));  // outside
}

// ------------------------------------------------------------------ gradients

TEST_F(DrawTest, DrawGradientPaintsTheRamp) {
    const COLORREF mid = RGB(127, 0, 128);  // 255 * 1 / 2 and -255 * 1 / 2 truncate
    struct Case {
        const char* name;
        int32_t w, h, dir;
        COLORREF c1, c2;
        // Must hold h rows of w colours, since the check below indexes it without testing bounds.
        std::vector<std::vector<COLORREF>> rows;  // expected, top row first
    };
    // The ramp starts at Color2 and moves to Color1. Four pixels from 100 to 0 make three steps:
    // -100 * 1 / 3 is -33, giving 67, and -100 * 2 / 3 is -66, giving 34; rounding down would give
    // 66 and 33. A ramp of one pixel has no steps, so each colour is halved before the sum: 9 / 2
    // + 3 / 2 is 5, not 6, and white comes out as 254.
    const std::vector<Case> cases = {
        {"horizontal, three pixels", 3, 1, 0, kRed, kBlue, {{kBlue, mid, kRed}}},
        {"horizontal, two rows", 3, 2, 0, kRed, kBlue, {{kBlue, mid, kRed}, {kBlue, mid, kRed}}},
        {"vertical: Color2 on top", 2, 3, 1, kRed, kBlue,
         {{kBlue, kBlue}, {mid, mid}, {kRed, kRed}}},
        {"diagonal from the top-left", 2, 2, 2, kRed, kBlue, {{kBlue, mid}, {mid, kRed}}},
        {"diagonal from the bottom-left", 2, 2, 3, kRed, kBlue, {{mid, kRed}, {kBlue, mid}}},
        {"width 1 horizontal: the half sum", 1, 2, 0, kRed, kBlue,
         {{RGB(127, 0, 127)}, {RGB(127, 0, 127)}}},
        {"height 1 vertical: the half sum", 2, 1, 1, kWhite, kWhite,
         {{RGB(254, 254, 254), RGB(254, 254, 254)}}},
        {"one pixel, diagonal: the half sum", 1, 1, 2, RGB(9, 200, 31), RGB(3, 100, 255),
         {{RGB(5, 150, 142)}}},
        {"all three channels in their places", 3, 1, 0, RGB(10, 200, 30), RGB(250, 20, 90),
         {{RGB(250, 20, 90), RGB(130, 110, 60), RGB(10, 200, 30)}}},
        {"division truncates toward zero", 4, 1, 0, kBlack, RGB(100, 100, 100),
         {{RGB(100, 100, 100), RGB(67, 67, 67), RGB(34, 34, 34), kBlack}}},
        {"the top byte is ignored", 3, 1, 0, static_cast<COLORREF>(0x800000FF),
         static_cast<COLORREF>(0x12FF0000), {{kBlue, mid, kRed}}},
        {"direction 7 is black", 3, 2, 7, kRed, kBlue, {{kBlack, kBlack, kBlack}, {kBlack, kBlack, kBlack}}},
        {"a negative direction is black", 2, 1, -1, kRed, kBlue, {{kBlack, kBlack}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Clear(kWhite);
        // Unequal offsets reveal a gradient that ignores its origin or swaps the axes, and they
        // leave white on all sides to catch an overrun.
        const int x0 = 5, y0 = 2;
        dc.DrawGradient(x0, y0, c.w, c.h, static_cast<int32_t>(c.c1), static_cast<int32_t>(c.c2), c.dir);
        EXPECT_TRUE(SurfaceIs([&](int x, int y) {
            bool in = x >= x0 && x < x0 + c.w && y >= y0 && y < y0 + c.h;
            return in ? c.rows[static_cast<size_t>(y - y0)][static_cast<size_t>(x - x0)] : kWhite;
        }));
    }
}

TEST_F(DrawTest, DrawGradientOfNoSizeDrawsNothing) {
    const int32_t sizes[][2] = {{0, 5}, {5, 0}, {-3, 4}, {4, -3}};
    for (const auto& s : sizes) {
        // The surface is not cleared between sizes: nothing may be painted, and a stray pixel
        // would stay and fail the check.
        dc.DrawGradient(0, 0, s[0], s[1], static_cast<int32_t>(kRed), static_cast<int32_t>(kBlue), 0);
        EXPECT_TRUE(SurfaceIs([](int, int) { return kWhite; }));
    }
}

TEST_F(DrawTest, DrawGradientEndsInBothColoursAcrossTheSurface) {
    // The ramp has kH - 1 = 19 steps, so the first and last rows hit the two colours exactly; with
    // 20 steps the last row would fall short of red.
    dc.DrawGradient(0, 0, kW, kH, static_cast<int32_t>(kRed), static_cast<int32_t>(kBlue), 1);
    EXPECT_EQ(static_cast<int32_t>(kBlue), dc.GetPixel(0, 0));
    EXPECT_EQ(static_cast<int32_t>(kBlue), dc.GetPixel(kW - 1, 0));
    EXPECT_EQ(static_cast<int32_t>(kRed), dc.GetPixel(0, kH - 1));
    EXPECT_EQ(static_cast<int32_t>(kRed), dc.GetPixel(kW - 1, kH - 1));
    // Red rises and blue falls monotonically down the rows.
    for (int y = 1; y < kH; ++y) {
        // One column is enough, because direction 1 varies by row only.
        COLORREF above = ::GetPixel(dc.hDc(), 7, y - 1), here = ::GetPixel(dc.hDc(), 7, y);
        EXPECT_GE(GetRValue(here), GetRValue(above));
        EXPECT_LE(GetBValue(here), GetBValue(above));
    }
}

// ------------------------------------------------------------------ pictures

namespace {

// Opaque in a plus shape; transparent in the corners.
bool PlusShape(int x, int y) { return (x >= 5 && x < 11) || (y >= 5 && y < 11); }

// A background that differs from pixel to pixel.
COLORREF Backdrop(int x, int y) { return RGB(x * 6, 250 - y * 10, 40); }

}  // namespace

TEST_F(DrawTest, DrawPictureOfAnIconDrawsItsOpaquePixels) {
    const COLORREF iconColour = RGB(200, 30, 40);
    // The picture takes the icon over, so no DestroyIcon follows.
    ComPtr<IPictureDisp> picture = CMemoryDC::IconToPicture(MakeIcon(iconColour, PlusShape));
    ASSERT_TRUE(picture);
    // Without a size the icon takes 16 x 16 pixels: x = 3 to 18 and y = 2 to 17.
    dc.DrawPicture(picture.Get(), 3, 2);
    EXPECT_TRUE(SurfaceIs([&](int x, int y) {
        bool in = x >= 3 && x < 19 && y >= 2 && y < 18;
        return in && PlusShape(x - 3, y - 2) ? iconColour : kWhite;
    }));
}

TEST_F(DrawTest, DrawPictureWithShadowDrawsTheSilhouette) {
    struct Case {
        const char* name;
        bool bShadow;
        int32_t lShadowColor;
        COLORREF expected;  // colour of the opaque pixels
    };
    const COLORREF iconColour = RGB(20, 60, 90);
    // With the shadow on, the opaque pixels take the shadow colour and lose the icon's own. With
    // it off, the same green must be ignored.
    const Case cases[] = {
        {"default shadow colour: button shadow", true, -1, Sys(COLOR_BTNSHADOW)},
        {"explicit shadow colour", true, static_cast<int32_t>(RGB(0, 128, 0)), RGB(0, 128, 0)},
        {"shadow colour without shadow plays no part", false, static_cast<int32_t>(RGB(0, 128, 0)),
         iconColour},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Clear(kWhite);
        ComPtr<IPictureDisp> picture = CMemoryDC::IconToPicture(MakeIcon(iconColour, PlusShape));
        ASSERT_TRUE(picture);
        dc.DrawPicture(picture.Get(), 0, 0, 16, 16, c.bShadow, c.lShadowColor);
        EXPECT_TRUE(SurfaceIs([&](int x, int y) {
            return x < 16 && y < 16 && PlusShape(x, y) ? c.expected : kWhite;
        }));
    }
}

// An icon of another size is drawn scaled to its place, plain and as a
// silhouette, and nothing of it falls outside.
TEST_F(DrawTest, DrawPictureScalesAnIconToItsPlace) {
    struct Case {
        const char* name;
        int n;  // the icon's own size
        int32_t lW, lH;
        bool bShadow;
    };
    const Case cases[] = {
        {"32 x 32 into 16 x 16", 32, 16, 16, false},
        {"32 x 32 into 16 x 16, silhouette", 32, 16, 16, true},
        {"48 x 48 into 16 x 16, silhouette", 48, 16, 16, true},
        {"16 x 16 into 32 x 32", 16, 32, 32, false},
    };
    const COLORREF iconColour = RGB(200, 30, 40);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Clear(kWhite);
        // Opaque in the left half of the picture, whatever its size.
        const int half = c.n / 2;
        ComPtr<IPictureDisp> picture =
            CMemoryDC::IconToPicture(MakeIcon(iconColour, [&](int x, int) { return x < half; }, c.n));
        ASSERT_TRUE(picture);
        dc.DrawPicture(picture.Get(), 2, 1, c.lW, c.lH, c.bShadow);
        const COLORREF expected = c.bShadow ? Sys(COLOR_BTNSHADOW) : iconColour;
        EXPECT_TRUE(SurfaceIs([&](int x, int y) {
            // The 32 x 32 place reaches down to row 32, below the surface, so only its rows up to
            // 19 are compared.
            bool in = x >= 2 && x < 2 + c.lW && y >= 1 && y < 1 + c.lH;
            return in && x - 2 < c.lW / 2 ? expected : kWhite;
        }));
    }
}

TEST_F(DrawTest, DrawPictureOfABitmapCopiesTheRequestedSize) {
    ComPtr<IPictureDisp> picture = MakeBitmapPicture(16, 16, Backdrop);
    ASSERT_TRUE(picture);
    // A bitmap is cropped where an icon would be scaled: (4, 1) shows source pixel (0, 0) and (11,
    // 6) shows (7, 5). Backdrop gives neighbouring pixels different colours, so a shift or a
    // scaling shows.
    dc.DrawPicture(picture.Get(), 4, 1, 8, 6);
    EXPECT_TRUE(SurfaceIs([](int x, int y) {
        bool in = x >= 4 && x < 12 && y >= 1 && y < 7;
        return in ? Backdrop(x - 4, y - 1) : kWhite;
    }));
}

// A mask colour leaves the surface as it was wherever the bitmap has it.
TEST_F(DrawTest, DrawPictureWithAMaskColourKeepsTheBackground) {
    const COLORREF kMagenta = RGB(255, 0, 255);
    struct Case {
        const char* name;
        COLORREF transparent;  // the colour of the bitmap's corners
        int32_t lMaskColor;
    };
    // A system colour has to be resolved before it can match the bitmap's pixels, and 0 is a real
    // mask colour, not a sign for no mask.
    const Case cases[] = {
        {"RGB mask colour", kMagenta, static_cast<int32_t>(kMagenta)},
        {"system mask colour", Sys(COLOR_BTNFACE), OleSys(COLOR_BTNFACE)},
        {"black mask colour", kBlack, 0},
    };
    // Has to differ from the mask colours, or the plus itself would become transparent.
    const COLORREF solid = RGB(10, 120, 200);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A varied backdrop shows that the masked corners keep what was there, where a flat one
        // would also pass if they were refilled with the background colour.
        for (int y = 0; y < kH; ++y)
            for (int x = 0; x < kW; ++x) ::SetPixel(dc.hDc(), x, y, Backdrop(x, y));
        ComPtr<IPictureDisp> picture = MakeBitmapPicture(
            16, 16, [&](int x, int y) { return PlusShape(x, y) ? solid : c.transparent; });
        ASSERT_TRUE(picture);
        dc.DrawPicture(picture.Get(), 2, 3, 16, 16, false, -1, c.lMaskColor);
        EXPECT_TRUE(SurfaceIs([&](int x, int y) {
            bool in = x >= 2 && x < 18 && y >= 3 && y < 19;
            return in && PlusShape(x - 2, y - 3) ? solid : Backdrop(x, y);
        }));
    }
}

TEST_F(DrawTest, DrawPictureWithoutMaskCopiesEveryPixel) {
    const COLORREF kMagenta = RGB(255, 0, 255);
    ComPtr<IPictureDisp> picture =
        MakeBitmapPicture(16, 16, [&](int x, int y) { return PlusShape(x, y) ? kBlue : kMagenta; });
    ASSERT_TRUE(picture);
    // With no mask colour given, the magenta corners are ordinary pixels and must be copied.
    dc.DrawPicture(picture.Get(), 0, 0, 16, 16, true);  // the shadow plays no part for bitmaps
    EXPECT_TRUE(SurfaceIs([&](int x, int y) {
        if (x >= 16 || y >= 16) return kWhite;
        return PlusShape(x, y) ? kBlue : kMagenta;
    }));
}

// ------------------------------------------------------------------ IconToPicture

TEST(IconToPictureTest, NoIconGivesNoPicture) {
    EXPECT_EQ(nullptr, CMemoryDC::IconToPicture(nullptr).Get());
}

TEST(IconToPictureTest, ThePictureOwnsTheIcon) {
    HICON hIcon = MakeIcon(RGB(1, 2, 3), PlusShape);
    ASSERT_NE(nullptr, hIcon);
    ComPtr<IPictureDisp> picture = CMemoryDC::IconToPicture(hIcon);
    ASSERT_TRUE(picture);
    // get_Type and get_Handle belong to IPicture, not to the dispatch interface. This second
    // pointer holds a reference of its own.
    ComPtr<IPicture> pic;
    ASSERT_EQ(S_OK, picture.As(&pic));
    SHORT nType = 0;
    OLE_HANDLE handle = 0;
    EXPECT_EQ(S_OK, pic->get_Type(&nType));
    EXPECT_EQ(PICTYPE_ICON, nType);
    EXPECT_EQ(S_OK, pic->get_Handle(&handle));
    // An equal handle shows that the icon was adopted, not copied. OLE_HANDLE is an integer type,
    // so both sides are brought to uintptr_t.
    EXPECT_EQ(reinterpret_cast<uintptr_t>(hIcon), static_cast<uintptr_t>(handle));

    ICONINFO ii = {};
    // The icon must be alive before the release, or the failure expected at the end would prove
    // nothing. GetIconInfo creates new bitmaps, which the caller has to delete.
    ASSERT_TRUE(GetIconInfo(hIcon, &ii));
    DeleteObject(ii.hbmMask);
    DeleteObject(ii.hbmColor);

    // Both pointers must let go, since either one alone would keep the picture and its icon alive.
    pic.Reset();
    picture.Reset();  // the last reference: the icon goes with it
    EXPECT_FALSE(GetIconInfo(hIcon, &ii));
}
