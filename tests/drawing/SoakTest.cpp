// Soak tests of the drawing surface. A pen, brush, DC, bitmap, palette or
// font left behind by each call would exhaust the process's GDI handles
// (about 65,000 under Wine, 10,000 by default on Windows) and drawing would
// fail afterwards. Two ways to see it: the cheap operations run more times
// than there are handles and then draw; and every operation runs while all
// but a few hundred handles are taken, counting the free ones before and
// after.
#include "DrawingTestUtil.h"

#include <vector>

namespace {

const COLORREF kWhite = RGB(255, 255, 255);
const COLORREF kRed = RGB(255, 0, 0);
const COLORREF kBlue = RGB(0, 0, 255);

// More calls than the GDI handle table of either system has room for.
const int kCheapCalls = 70000;

class SoakTest : public ::testing::Test {
protected:
    static const int kW = 64, kH = 24;
    void SetUp() override {
        dc.Width(kW);
        dc.Height(kH);
        ASSERT_TRUE(dc.IsCreated());
        GdiFill(dc.hDc(), 0, 0, kW, kH, kWhite);
    }

    // The system still makes GDI objects, and the surface still fills,
    // draws lines and frames.
    void ExpectSurfaceStillDraws() {
        HBRUSH hbr = CreateSolidBrush(kRed);
        EXPECT_NE(nullptr, hbr) << "no brush can be made any more";
        if (hbr) DeleteObject(hbr);
        dc.Cls(static_cast<int32_t>(kWhite));
        dc.FillRect(1, 1, 5, 5, static_cast<int32_t>(kRed));
        dc.DrawLine(0, 10, 8, 10, static_cast<int32_t>(kBlue));
        dc.Draw3DRect(20, 2, 24, 5, static_cast<int32_t>(kRed), static_cast<int32_t>(kBlue));
        EXPECT_TRUE(PixelsAre(dc.hDc(), 0, 0, kW, kH, [](int x, int y) {
            if (x >= 1 && x < 5 && y >= 1 && y < 5) return kRed;
            if (y == 10 && x < 8) return kBlue;
            if (x == 20 && y >= 2 && y < 4) return kRed;   // left edge above the corner
            if (y == 2 && x >= 20 && x < 23) return kRed;  // top edge
            if (x == 23 && y >= 2 && y < 5) return kBlue;  // right edge
            if (y == 4 && x >= 20 && x < 24) return kBlue; // bottom edge
            return kWhite;
        }));
    }

    CMemoryDC dc;
};

bool PlusShape(int x, int y) { return (x >= 5 && x < 11) || (y >= 5 && y < 11); }

// Takes all but kHeadroom of the process's GDI handles (with pens) and gives
// them back on exit. FreeHandles counts how many objects can still be made.
class GdiSqueeze {
public:
    static const int kHeadroom = 300;
    GdiSqueeze() {
        for (int i = 0; i < 1000000; ++i) {
            HPEN hPen = CreatePen(PS_SOLID, 1, static_cast<COLORREF>(i & 0xFFFFFF));
            if (!hPen) {
                m_bFull = true;
                break;
            }
            m_pens.push_back(hPen);
        }
        for (int i = 0; i < kHeadroom && !m_pens.empty(); ++i) {
            DeleteObject(m_pens.back());
            m_pens.pop_back();
        }
    }
    ~GdiSqueeze() {
        for (HPEN hPen : m_pens) DeleteObject(hPen);
    }
    GdiSqueeze(const GdiSqueeze&) = delete;
    GdiSqueeze& operator=(const GdiSqueeze&) = delete;

    bool Full() const { return m_bFull; }  // the system's limit was reached
    int FreeHandles() const {
        std::vector<HBRUSH> probes;
        for (int i = 0; i < 10 * kHeadroom; ++i) {
            HBRUSH hbr = CreateSolidBrush(kWhite);
            if (!hbr) break;
            probes.push_back(hbr);
        }
        for (HBRUSH hbr : probes) DeleteObject(hbr);
        return static_cast<int>(probes.size());
    }

private:
    std::vector<HPEN> m_pens;
    bool m_bFull = false;
};

}  // namespace

// Every operation, many times more often than there are free handles: the
// number of free handles must be the same before and after, and the surface
// must still draw.
TEST_F(SoakTest, NoOperationLeavesGdiObjectsBehind) {
    const COLORREF kMagenta = RGB(255, 0, 255);
    ComPtr<IFontDisp> fonts[2] = {MakeFont({L"Tahoma", 82500, 400, false, false, false, 0}),
                                  MakeFont({L"Tahoma", 120000, 700, true, false, false, 0})};
    ComPtr<IPictureDisp> icon = CMemoryDC::IconToPicture(MakeIcon(RGB(20, 60, 90), PlusShape));
    ComPtr<IPictureDisp> bigIcon =
        CMemoryDC::IconToPicture(MakeIcon(RGB(20, 60, 90), [](int x, int) { return x < 16; }, 32));
    ComPtr<IPictureDisp> bitmap =
        MakeBitmapPicture(16, 16, [&](int x, int y) { return PlusShape(x, y) ? kBlue : kMagenta; });
    ASSERT_TRUE(fonts[0] && fonts[1] && icon && bigIcon && bitmap);
    PlainDC other(16, 4, kWhite);

    struct Case {
        const char* name;
        std::function<void(int)> call;
    };
    const Case cases[] = {
        {"FillRect", [&](int i) { dc.FillRect(0, 0, 8, 8, static_cast<int32_t>(RGB(i & 255, 0, 0))); }},
        {"FillRect on a DC", [&](int) { dc.FillRect(0, 0, 8, 2, OleSys(COLOR_BTNFACE), other.get()); }},
        {"Cls", [&](int) { dc.Cls(OleSys(COLOR_BTNSHADOW)); }},
        {"DrawLine on two DCs", [&](int) { dc.DrawLine(0, 1, 16, 1, static_cast<int32_t>(kRed), other.get()); }},
        {"Draw3DRect", [&](int) { dc.Draw3DRect(0, 0, 10, 10, static_cast<int32_t>(kRed), static_cast<int32_t>(kBlue)); }},
        {"SetPixel and GetPixel", [&](int i) { dc.SetPixel(i & 7, 0, static_cast<int32_t>(kRed)); dc.GetPixel(0, 0); }},
        {"DrawGradient", [&](int i) { dc.DrawGradient(0, 0, 16, 8, static_cast<int32_t>(kRed), static_cast<int32_t>(kBlue), i & 3); }},
        {"DrawText", [&](int) {
             int32_t l = 0, t = 0, r = kW, b = kH;
             dc.DrawText(L"Tab", l, t, r, b, DT_SINGLELINE | DT_END_ELLIPSIS);
         }},
        {"TextWidth and TextHeight", [&](int) { dc.TextWidth(L"Tab"); dc.TextHeight(L"Tab"); }},
        {"ForeColor", [&](int i) { dc.ForeColor(OleSys(i & 1 ? COLOR_BTNTEXT : COLOR_HIGHLIGHT)); dc.ForeColor(); }},
        {"Font write", [&](int i) { dc.Font(fonts[i & 1].Get()); }},
        {"Font read", [&](int) { dc.Font(); }},
        {"DrawPicture of an icon", [&](int) { dc.DrawPicture(icon.Get(), 0, 0); }},
        {"DrawPicture of an icon's shadow", [&](int) { dc.DrawPicture(icon.Get(), 0, 0, 16, 16, true); }},
        {"DrawPicture of a larger icon, scaled", [&](int i) {
             dc.DrawPicture(bigIcon.Get(), 0, 0, 16, 16, (i & 1) != 0);
         }},
        {"DrawPicture of a bitmap", [&](int) { dc.DrawPicture(bitmap.Get(), 0, 0); }},
        {"DrawPicture with a mask colour", [&](int) {
             dc.DrawPicture(bitmap.Get(), 0, 0, 16, 16, false, -1, static_cast<int32_t>(kMagenta));
         }},
        {"IconToPicture and release", [&](int) { CMemoryDC::IconToPicture(MakeIcon(kRed, PlusShape)); }},
        {"surface made, grown and destroyed", [&](int i) {
             CMemoryDC surface;
             surface.Width(8);
             surface.Height(4);
             surface.Font(fonts[i & 1].Get());
             surface.Width(9);
             surface.Font(fonts[i & 1].Get());
         }},
    };
    const int kCalls = 4 * GdiSqueeze::kHeadroom;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        for (int i = 0; i < 3; ++i) c.call(i);  // whatever is made once and kept
        GdiSqueeze squeeze;
        ASSERT_TRUE(squeeze.Full()) << "the system set no limit";
        int before = squeeze.FreeHandles();
        ASSERT_GE(before, GdiSqueeze::kHeadroom / 2);
        for (int i = 0; i < kCalls; ++i) c.call(i);
        EXPECT_EQ(before, squeeze.FreeHandles()) << "GDI objects left behind by " << kCalls << " calls";
        ExpectSurfaceStillDraws();
    }
}

TEST_F(SoakTest, FillRectAndCls) {
    for (int i = 0; i < kCheapCalls; ++i) {
        dc.FillRect(0, 0, 8, 8, static_cast<int32_t>(RGB(i & 255, 0, 0)));
        dc.FillRect(0, 0, 8, 8, OleSys(COLOR_BTNFACE), dc.hDc());
        if (i % 8 == 0) dc.Cls(OleSys(COLOR_BTNSHADOW));
    }
    ExpectSurfaceStillDraws();
}

TEST_F(SoakTest, DrawLineOnTwoDCs) {
    PlainDC other(16, 4, kWhite);
    for (int i = 0; i < kCheapCalls; ++i) dc.DrawLine(0, 1, 16, 1, OleSys(COLOR_BTNSHADOW), other.get());
    EXPECT_EQ(Sys(COLOR_BTNSHADOW), other.Pixel(15, 1));
    ExpectSurfaceStillDraws();
}

TEST_F(SoakTest, Draw3DRect) {
    for (int i = 0; i < kCheapCalls; ++i)
        dc.Draw3DRect(0, 0, 10, 10, OleSys(COLOR_BTNHIGHLIGHT), OleSys(COLOR_BTNSHADOW));
    ExpectSurfaceStillDraws();
}

TEST_F(SoakTest, DrawGradient) {
    for (int i = 0; i < kCheapCalls; ++i)
        dc.DrawGradient(0, 0, 16, 8, static_cast<int32_t>(kRed), static_cast<int32_t>(kBlue), i & 3);
    dc.DrawGradient(0, 0, 3, 1, static_cast<int32_t>(kRed), static_cast<int32_t>(kBlue), 0);
    EXPECT_EQ(static_cast<int32_t>(RGB(127, 0, 128)), dc.GetPixel(1, 0));
    ExpectSurfaceStillDraws();
}

TEST_F(SoakTest, TextAndFonts) {
    ComPtr<IFontDisp> fonts[2] = {MakeFont({L"Tahoma", 82500, 400, false, false, false, 0}),
                                  MakeFont({L"Tahoma", 120000, 700, true, false, false, 0})};
    ASSERT_TRUE(fonts[0] && fonts[1]);
    for (int i = 0; i < kCheapCalls; ++i) {
        dc.Font(fonts[i & 1].Get());  // each write makes a font and deletes the one before
        int32_t l = 0, t = 0, r = kW, b = kH;
        dc.DrawText(L"Tab", l, t, r, b, DT_SINGLELINE | DT_END_ELLIPSIS);
        dc.TextWidth(L"Tab");
        if (i % 8 == 0) dc.Font();  // a new font object each time
    }
    dc.Font(fonts[0].Get());
    EXPECT_GT(dc.TextWidth(L"Tab"), 0);
    ExpectSurfaceStillDraws();
}

TEST_F(SoakTest, DrawPictureOfBitmaps) {
    ComPtr<IPictureDisp> picture =
        MakeBitmapPicture(16, 16, [](int x, int y) { return PlusShape(x, y) ? kBlue : kRed; });
    ASSERT_TRUE(picture);
    for (int i = 0; i < kCheapCalls; ++i) dc.DrawPicture(picture.Get(), 0, 0);
    ExpectSurfaceStillDraws();
}
