// The reading order of the surface's text: right to left for a font of a
// right-to-left script (Hebrew, Arabic), left to right for every other one,
// compared pixel for pixel with the system's DrawTextW in each order.
#include "DrawingTestUtil.h"

#include <string>

namespace {

const COLORREF kWhite = RGB(255, 255, 255);
const int kW = 200, kH = 40;

struct ReadingOrderRow {
    const char* sName;
    int16_t nCharset;
    bool bRightToLeft;
};

// "Loading..." drawn with DrawTextW and the given flags on a surface of its
// own in the same font.
CMemoryDC& Reference(CMemoryDC& ref, IFontDisp* pFont, const std::wstring& sText, UINT uFlags) {
    ref.Width(kW);
    ref.Height(kH);
    ref.Font(pFont);
    GdiFill(ref.hDc(), 0, 0, kW, kH, kWhite);
    RECT rc = {0, 0, kW, kH};
    ::DrawTextW(ref.hDc(), sText.c_str(), -1, &rc, uFlags);
    return ref;
}

int Differences(HDC a, HDC b) {
    int n = 0;
    for (int y = 0; y < kH; ++y)
        for (int x = 0; x < kW; ++x) n += ::GetPixel(a, x, y) != ::GetPixel(b, x, y);
    return n;
}

}  // namespace

TEST(ReadingOrder, RightToLeftOnlyForHebrewAndArabicFonts) {
    const ReadingOrderRow rows[] = {
        {"Latin (ANSI)", ANSI_CHARSET, false},
        {"Hebrew", HEBREW_CHARSET, true},
        {"Arabic", ARABIC_CHARSET, true},
        {"Cyrillic", RUSSIAN_CHARSET, false},
        {"Greek", GREEK_CHARSET, false},
    };
    const std::wstring sText = L"Loading...";
    for (const ReadingOrderRow& row : rows) {
        SCOPED_TRACE(row.sName);
        ComPtr<IFontDisp> font = MakeFont({L"Tahoma", 82500, 400, false, false, false, row.nCharset});
        ASSERT_TRUE(font);
        CMemoryDC dc;
        dc.Width(kW);
        dc.Height(kH);
        dc.Font(font.Get());
        // The system realised a font of that script (else the row says nothing).
        ASSERT_EQ(row.nCharset, GetTextCharset(dc.hDc()));
        GdiFill(dc.hDc(), 0, 0, kW, kH, kWhite);
        int32_t l = 0, t = 0, r = kW, b = kH;
        dc.DrawText(sText, l, t, r, b, DT_SINGLELINE);

        CMemoryDC ltr, rtl;
        Reference(ltr, font.Get(), sText, DT_SINGLELINE);
        Reference(rtl, font.Get(), sText, DT_SINGLELINE | DT_RTLREADING);
        // The two orders look different here ("...Loading" against
        // "Loading..."), so the comparison below can tell them apart.
        ASSERT_GT(Differences(ltr.hDc(), rtl.hDc()), 0);
        EXPECT_EQ(0, Differences(dc.hDc(), (row.bRightToLeft ? rtl : ltr).hDc()));
    }
}
