// The draw pass's caches on their own, each against the work it saves: the
// font cache gives a surface the font that the surface's own Font would
// make; a drawn icon copied back is what drawing the picture gives over the
// same pixels; a kept caption width is given back only for the same caption
// and font.
#include "CCaptionWidthCache.h"
#include "CDrawnIcon.h"
#include "CFontCache.h"
#include "CMemoryDC.h"
#include "FakeFont.h"
#include "TestIcons.h"

#include <gtest/gtest.h>
#include <windows.h>
#include <olectl.h>
#include <wrl/client.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

using Microsoft::WRL::ComPtr;

namespace {

ComPtr<IFontDisp> SystemFont(const wchar_t* sName, int64_t cySize) {
    FONTDESC fd = {sizeof(fd), const_cast<LPOLESTR>(sName), {{static_cast<unsigned long>(cySize), 0}},
                   FW_NORMAL, DEFAULT_CHARSET, FALSE, FALSE, FALSE};
    ComPtr<IFontDisp> oFont;
    OleCreateFontIndirect(&fd, IID_IFontDisp, reinterpret_cast<void**>(oFont.GetAddressOf()));
    return oFont;
}

// The description of the font selected into a DC.
LOGFONTA SelectedLogFont(HDC hDC) {
    LOGFONTA lf = {};
    GetObjectA(GetCurrentObject(hDC, OBJ_FONT), sizeof(lf), &lf);
    return lf;
}

std::string Describe(const LOGFONTA& lf) {
    char s[160];
    std::snprintf(s, sizeof(s), "%s h%ld w%ld i%d u%d s%d cs%d", lf.lfFaceName, lf.lfHeight,
                  lf.lfWeight, lf.lfItalic, lf.lfUnderline, lf.lfStrikeOut, lf.lfCharSet);
    return s;
}

void MakeSurface(CMemoryDC& dc, int w, int h) {
    dc.Width(w);
    dc.Height(h);
}

}  // namespace

// --- CFontCache ---

TEST(FontCacheTest, GivesTheFontThatTheSurfacesOwnFontWouldMake) {
    CMemoryDC cached, reference;
    MakeSurface(cached, 40, 20);
    MakeSurface(reference, 40, 20);
    ASSERT_TRUE(cached.IsCreated() && reference.IsCreated());
    CFontCache fonts;

    ComPtr<IFontDisp> oFont = SystemFont(L"Tahoma", 82500);
    ASSERT_TRUE(oFont);
    ComPtr<IFont> pFont;
    ASSERT_HRESULT_SUCCEEDED(oFont.As(&pFont));
    struct Step {
        const char* name;
        std::function<void()> change;
    };
    CY cy12 = {};
    cy12.int64 = 120000;
    CY cy825 = {};
    cy825.int64 = 82500;
    const Step steps[] = {
        {"as made", [] {}},
        {"bold", [&] { pFont->put_Bold(TRUE); }},
        {"not bold again", [&] { pFont->put_Bold(FALSE); }},
        {"bigger", [&] { pFont->put_Size(cy12); }},
        {"italic", [&] { pFont->put_Italic(TRUE); }},
        {"underlined", [&] { pFont->put_Underline(TRUE); }},
        {"struck out too", [&] { pFont->put_Strikethrough(TRUE); }},
        {"another character set", [&] { pFont->put_Charset(EASTEUROPE_CHARSET); }},
        {"the first character set", [&] { pFont->put_Charset(DEFAULT_CHARSET); }},
        {"weight 600", [&] { pFont->put_Weight(600); }},
        {"another face", [&] { pFont->put_Name(const_cast<BSTR>(L"Courier New")); }},
        {"back to the first", [&] {
             pFont->put_Name(const_cast<BSTR>(L"Tahoma"));
             pFont->put_Size(cy825);
             pFont->put_Italic(FALSE);
             pFont->put_Underline(FALSE);
             pFont->put_Strikethrough(FALSE);
             pFont->put_Weight(FW_NORMAL);
         }},
        {"bold once more", [&] { pFont->put_Bold(TRUE); }},
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(s.name);
        s.change();
        fonts.GiveFont(cached, oFont.Get());
        reference.Font(oFont.Get());
        EXPECT_EQ(Describe(SelectedLogFont(reference.hDc())), Describe(SelectedLogFont(cached.hDc())));
        LOGFONTA lf = {};
        ASSERT_TRUE(fonts.Holds(cached, lf));
        const LOGFONTA lfWanted = cached.FontDescription(oFont.Get());
        EXPECT_EQ(0, std::memcmp(&lf, &lfWanted, sizeof(lf)));
        EXPECT_EQ(cached.TextWidth(L"Measured text"), reference.TextWidth(L"Measured text"));
    }
    // The same font asked for again is the font kept, not a new one.
    HGDIOBJ hKept = GetCurrentObject(cached.hDc(), OBJ_FONT);
    fonts.GiveFont(cached, oFont.Get());
    EXPECT_EQ(hKept, GetCurrentObject(cached.hDc(), OBJ_FONT));
    EXPECT_LE(fonts.Count(), 8u);
}

TEST(FontCacheTest, AFontObjectReadOnlyThroughDispatchIsDescribedAsTheSurfaceDescribesIt) {
    CMemoryDC cached, reference;
    MakeSurface(cached, 40, 20);
    MakeSurface(reference, 40, 20);
    CFontCache fonts;
    FakeFont oFake;
    for (int16_t nWeight : {400, 700, 400}) {
        oFake.SetShort(DISPID_FONT_WEIGHT, nWeight);
        fonts.GiveFont(cached, &oFake);
        reference.Font(&oFake);
        EXPECT_EQ(Describe(SelectedLogFont(reference.hDc())), Describe(SelectedLogFont(cached.hDc())));
    }
    EXPECT_EQ(2u, fonts.Count());
}

TEST(FontCacheTest, KeepsAFewFontsAndTheSurfaceAnotherFontAfterwards) {
    CMemoryDC dc;
    MakeSurface(dc, 40, 20);
    CFontCache fonts;
    const HGDIOBJ hOwn = GetCurrentObject(dc.hDc(), OBJ_FONT);
    ComPtr<IFontDisp> oFont = SystemFont(L"Tahoma", 82500);
    ComPtr<IFont> pFont;
    ASSERT_HRESULT_SUCCEEDED(oFont.As(&pFont));
    for (int i = 0; i < 20; ++i) {
        CY cy = {};
        cy.int64 = 60000 + i * 10000;
        pFont->put_Size(cy);
        fonts.GiveFont(dc, oFont.Get());
    }
    EXPECT_LE(fonts.Count(), 8u);
    // A font made by the surface itself replaces the kept one, and the
    // surface's own font comes back when it goes.
    dc.Font(oFont.Get());
    LOGFONTA lf = {};
    EXPECT_FALSE(fonts.Holds(dc, lf));
    fonts.GiveFont(dc, oFont.Get());
    EXPECT_TRUE(fonts.Holds(dc, lf));
    dc.Width(80);  // recreated: the kept font is out of it
    EXPECT_FALSE(fonts.Holds(dc, lf));
    EXPECT_NE(nullptr, hOwn);
}

// --- CDrawnIcon ---

namespace {

// A 16 x 16 icon of clr: a diamond, transparent around it; with bAlpha a
// 32-bit icon whose alpha fades with the distance from the middle; with
// bMonochrome a plus sign drawn in the DC's colours.
HICON MakeTestIcon(COLORREF clr, bool bAlpha, bool bMonochrome) {
    const int n = 16;
    if (bMonochrome) {
        auto plus = [](int x, int y) { return (x >= 6 && x < 10) || (y >= 6 && y < 10); };
        return MakeMonochromeIcon(n, [=](int x, int y) { return !plus(x, y); },
                                  [=](int x, int y) { return plus(x, y) && (x + y) % 3 == 0; });
    }
    return MakeIcon(n, bAlpha ? IconFormat::Alpha : IconFormat::Masked, [=](int x, int y) {
        const int d = std::abs(2 * x - 15) + std::abs(2 * y - 15);
        if (bAlpha) return IconPixel{clr, 255 - d * 8};
        return IconPixel{clr, d < 20 ? 255 : 0};
    });
}

// Paints a background over the whole surface.
void PaintBackground(CMemoryDC& dc, int iKind) {
    switch (iKind) {
    case 0: dc.Cls(static_cast<int32_t>(RGB(255, 255, 255))); break;
    case 1: dc.DrawGradient(0, 0, dc.Width(), dc.Height(), 0xD8E9EC, 0xFFFFFF, 1); break;
    case 2: dc.Cls(static_cast<int32_t>(RGB(240, 158, 159))); break;
    default: {
        dc.Cls(static_cast<int32_t>(RGB(255, 255, 255)));
        for (int x = 0; x < dc.Width(); x += 3) dc.DrawLine(x, 0, x, dc.Height(), 0x808080);
        break;
    }
    }
}

std::vector<COLORREF> Pixels(CMemoryDC& dc) {
    std::vector<COLORREF> out;
    for (int y = 0; y < dc.Height(); ++y)
        for (int x = 0; x < dc.Width(); ++x) out.push_back(::GetPixel(dc.hDc(), x, y));
    return out;
}

}  // namespace

TEST(DrawnIconTest, CopyingWhatDrawingLeftGivesWhatDrawingGives) {
    struct IconCase {
        const char* name;
        bool bAlpha, bMonochrome;
    };
    const IconCase icons[] = {{"masked", false, false},
                              {"with an alpha channel", true, false},
                              {"monochrome", false, true}};
    for (const IconCase& ic : icons) {
        SCOPED_TRACE(ic.name);
        ComPtr<IPictureDisp> oPicture =
            CMemoryDC::IconToPicture(MakeTestIcon(RGB(20, 90, 200), ic.bAlpha, ic.bMonochrome));
        ASSERT_TRUE(oPicture);
        CMemoryDC kept, drawn;
        MakeSurface(kept, 40, 24);
        MakeSurface(drawn, 40, 24);
        CDrawnIcon oDrawn;
        CIconScratch scratch;
        // Backgrounds and text colours come and go again, in two places.
        const int kinds[] = {0, 1, 0, 2, 3, 1, 1, 2, 0, 3};
        const COLORREF texts[] = {RGB(0, 0, 0), RGB(200, 0, 0)};
        int lStep = 0;
        for (int iKind : kinds) {
            for (COLORREF clrText : texts) {
                SCOPED_TRACE(testing::Message() << "step " << lStep++ << ", background " << iKind);
                PaintBackground(kept, iKind);
                PaintBackground(drawn, iKind);
                SetTextColor(kept.hDc(), clrText);
                SetTextColor(drawn.hDc(), clrText);
                const int x = 3 + (lStep % 2) * 17, y = 4;
                oDrawn.Draw(kept, oPicture.Get(), x, y, scratch);
                drawn.DrawPicture(oPicture.Get(), x, y, 16, 16, false, -1, -1);
                EXPECT_TRUE(Pixels(kept) == Pixels(drawn));
            }
        }
        // Pixels drawn over before were copied, not drawn again, and only a
        // few drawings are kept.
        EXPECT_GE(oDrawn.Count(), 1u);
        EXPECT_LE(oDrawn.Count(), 8u);
    }
}

TEST(DrawnIconTest, AClippedPlaceIsDrawnAndNotCopied) {
    ComPtr<IPictureDisp> oPicture = CMemoryDC::IconToPicture(MakeTestIcon(RGB(200, 30, 30), true, false));
    CMemoryDC kept, drawn;
    MakeSurface(kept, 40, 24);
    MakeSurface(drawn, 40, 24);
    CDrawnIcon oDrawn;
    CIconScratch scratch;
    const POINT triangle[3] = {{0, 0}, {40, 0}, {0, 24}};
    // Drawn clipped first: what that left must not stand in for an
    // unclipped drawing, nor the other way round.
    for (bool bClip : {true, false, true, false}) {
        SCOPED_TRACE(bClip ? "clipped" : "not clipped");
        PaintBackground(kept, 1);
        PaintBackground(drawn, 1);
        HRGN hKept = nullptr, hDrawn = nullptr;
        if (bClip) {
            hKept = CreatePolygonRgn(triangle, 3, ALTERNATE);
            hDrawn = CreatePolygonRgn(triangle, 3, ALTERNATE);
            SelectClipRgn(kept.hDc(), hKept);
            SelectClipRgn(drawn.hDc(), hDrawn);
        }
        oDrawn.Draw(kept, oPicture.Get(), 6, 4, scratch);
        drawn.DrawPicture(oPicture.Get(), 6, 4, 16, 16, false, -1, -1);
        if (bClip) {
            SelectClipRgn(kept.hDc(), nullptr);
            SelectClipRgn(drawn.hDc(), nullptr);
            DeleteObject(hKept);
            DeleteObject(hDrawn);
        }
        EXPECT_TRUE(Pixels(kept) == Pixels(drawn));
    }
}

// --- CCaptionWidthCache ---

TEST(CaptionWidthCacheTest, AWidthIsGivenBackOnlyForTheSameCaptionAndFont) {
    CCaptionWidthCache widths;
    LOGFONTA normal = {};
    normal.lfHeight = -11;
    normal.lfWeight = FW_NORMAL;
    std::strcpy(normal.lfFaceName, "Tahoma");
    LOGFONTA bold = normal;
    bold.lfWeight = FW_BOLD;
    HWND a = reinterpret_cast<HWND>(0x1000), b = reinterpret_cast<HWND>(0x2000);

    widths.StoreWidth(a, L"Alpha", normal, 31);
    int32_t w = 0, h = 0;
    EXPECT_TRUE(widths.FindWidth(a, L"Alpha", normal, w));
    EXPECT_EQ(31, w);
    EXPECT_FALSE(widths.FindWidth(a, L"Alpha", bold, w));
    EXPECT_FALSE(widths.FindWidth(a, L"Alphb", normal, w));
    EXPECT_FALSE(widths.FindWidth(b, L"Alpha", normal, w));
    EXPECT_FALSE(widths.FindHeight(a, L"Alpha", normal, h));
    widths.StoreHeight(a, L"Alpha", normal, 13);
    EXPECT_TRUE(widths.FindHeight(a, L"Alpha", normal, h));
    EXPECT_EQ(13, h);
    widths.StoreHeight(a, L"Other", normal, 99);  // not the caption measured
    EXPECT_FALSE(widths.FindHeight(a, L"Other", normal, h));

    // A new measurement replaces the old one, its height included.
    widths.StoreWidth(a, L"Alpha", bold, 35);
    EXPECT_FALSE(widths.FindWidth(a, L"Alpha", normal, w));
    EXPECT_FALSE(widths.FindHeight(a, L"Alpha", bold, h));
    widths.StoreWidth(b, L"Beta", normal, 24);
    widths.KeepOnly({b});
    EXPECT_FALSE(widths.FindWidth(a, L"Alpha", bold, w));
    EXPECT_TRUE(widths.FindWidth(b, L"Beta", normal, w));
    EXPECT_EQ(1u, widths.Count());
}
