// Tests of DrawGradient's row-by-row way for wide vertical gradients (one
// brush colour per row) against the general way (a buffer of the whole
// picture): both paint the same pixels, also where the gradient is clipped
// by the surface's edges or by a clipping region, and the row-by-row way
// leaves the surface's brush as it found it.
#include "DrawingTestUtil.h"

#include <vector>

// Reaches the general way of drawing a gradient.
struct CMemoryDCTestAccess {
    static void DrawGradientPixels(CMemoryDC& dc, int32_t x, int32_t y, int32_t w, int32_t h,
                                   int32_t c1, int32_t c2, int32_t dir) {
        dc.pDrawGradientPixels(x, y, w, h, c1, c2, dir);
    }
    static int32_t MinRowFillWidth() { return CMemoryDC::kMinRowFillWidth; }
};

namespace {

const int kW = 1300, kH = 40;
const COLORREF kBackground = RGB(12, 34, 56);

class GradientPathsTest : public ::testing::Test {
protected:
    void SetUp() override {
        for (CMemoryDC* dc : {&fast, &general}) {
            dc->Width(kW);
            dc->Height(kH);
            ASSERT_TRUE(dc->IsCreated());
        }
        // The row-by-row way is taken on true-colour surfaces only.
        BITMAP bm = {};
        GetObjectW(GetCurrentObject(fast.hDc(), OBJ_BITMAP), sizeof(bm), &bm);
        if (bm.bmBitsPixel * bm.bmPlanes < 24) GTEST_SKIP() << "the display is not true-colour";
    }
    void Clear() {
        GdiFill(fast.hDc(), 0, 0, kW, kH, kBackground);
        GdiFill(general.hDc(), 0, 0, kW, kH, kBackground);
    }

    CMemoryDC fast, general;
};

TEST_F(GradientPathsTest, WideVerticalGradientPaintsWhatTheWholeBufferPaints) {
    const int32_t w0 = CMemoryDCTestAccess::MinRowFillWidth();
    ASSERT_LE(w0, kW);
    struct Case {
        const char* name;
        int32_t x, y, w, h;
        int32_t c1, c2;
        bool bClip;  // a triangle selected as the clipping region
    };
    const Case cases[] = {
        {"the band's face, white over button face", 0, 0, kW, 22, 0xFFFFFF,
         static_cast<int32_t>(GetSysColor(COLOR_BTNFACE)), false},
        {"just wide enough", 17, 4, w0, 17, 0xD8E9EC, 0xFFFFFF, false},
        {"one row: the half sum", 0, 7, kW, 1, 0xFFFFFF, 0xFFFFFF, false},
        {"two rows", 2, 2, w0 + 5, 2, 0x102030, 0xF0E0D0, false},
        {"both colours the same", 0, 0, kW, 30, 0x808080, 0x808080, false},
        {"more rows than channel steps", 0, 0, kW, kH, 0x000000, 0x000003, false},
        {"the top byte is ignored", 10, 5, w0 + 60, 20, static_cast<int32_t>(0x800000FF),
         0x12FF0000, false},
        {"clipped at the top left", -10, -5, w0 + 50, 30, 0x00FF00, 0xFF00FF, false},
        {"clipped at the bottom right", 280, 30, w0 + 100, 25, 0xFFFFFF, 0x000000, false},
        {"taller than the surface", 100, -50, w0, 300, 0x0000FF, 0x00FF00, false},
        {"wider than the surface, as a long tab row", 0, 0, 80000, 22, 0xFFFFFF, 0xC0C0C0, false},
        {"inside a clipping region", 0, 0, kW, 25, 0xFFFFFF, 0x9C9C9C, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Clear();
        const POINT triangle[3] = {{5, 30}, {700, 2}, {1250, 38}};
        HRGN hFast = nullptr, hGeneral = nullptr;
        if (c.bClip) {
            hFast = CreatePolygonRgn(triangle, 3, ALTERNATE);
            hGeneral = CreatePolygonRgn(triangle, 3, ALTERNATE);
            SelectClipRgn(fast.hDc(), hFast);
            SelectClipRgn(general.hDc(), hGeneral);
        }
        const HGDIOBJ hBrushBefore = GetCurrentObject(fast.hDc(), OBJ_BRUSH);
        const COLORREF clrBefore = GetDCBrushColor(fast.hDc());

        fast.DrawGradient(c.x, c.y, c.w, c.h, c.c1, c.c2, 1);
        CMemoryDCTestAccess::DrawGradientPixels(general, c.x, c.y, c.w, c.h, c.c1, c.c2, 1);

        EXPECT_EQ(hBrushBefore, GetCurrentObject(fast.hDc(), OBJ_BRUSH));
        EXPECT_EQ(clrBefore, GetDCBrushColor(fast.hDc()));
        if (c.bClip) {
            SelectClipRgn(fast.hDc(), nullptr);
            SelectClipRgn(general.hDc(), nullptr);
            DeleteObject(hFast);
            DeleteObject(hGeneral);
        }
        EXPECT_TRUE(PixelsAre(fast.hDc(), 0, 0, kW, kH,
                              [&](int x, int y) { return ::GetPixel(general.hDc(), x, y); }));
        // Something was painted where the gradient lies on the surface.
        const int x = c.bClip ? 700 : (c.x < 0 ? 0 : c.x);
        const int y = c.bClip ? 20 : (c.y < 0 ? 0 : c.y);
        EXPECT_NE(kBackground, ::GetPixel(fast.hDc(), x, y));
    }
}

}  // namespace
