// Tests of text on the surface: drawing and measuring, the text colour, and
// the font made from an OLE font object and described by a new one.
#include "DrawingMath.h"
#include "DrawingTestUtil.h"
#include "FakeFont.h"

#include <cmath>
#include <cstring>

namespace {

// Checks the surface's text functions by comparing them with what GDI itself reports or draws. The
// fixture gives each of its tests a fresh white surface of 200 by 40 pixels. A test selects a font
// or colour, then reads back the device context, the measured extent or the pixels, sometimes
// against a second surface painted the same way. Measuring and drawing depend on the font selected
// at that moment, so the font has to be set first. Growing the surface drops both font and colour.
// The last tests call the height and rounding functions directly, without a surface.
const COLORREF kWhite = RGB(255, 255, 255);

// The size is in ten-thousandths of a point, the scale of an OLE CY: 82500 is 8.25 points, 120000
// is 12. Weight 400 is normal and 700 bold.
FontSpec Tahoma(int64_t cySize, int16_t nWeight = 400) {
    return {L"Tahoma", cySize, nWeight, false, false, false, 0};
}

// The LOGFONT height that a size in points gives at the surface's
// resolution, computed here from the rule -(round(S x P) / 72) with the
// C library's rounding (halves to even in the default rounding mode).
int32_t ExpectedHeight(HDC hDC, double dSize) {
    double sp = dSize * GetDeviceCaps(hDC, LOGPIXELSY);
    // The cast comes before the division, so the quotient is cut, not rounded: 8 points at 96 dpi
    // give 768, and 768 / 72 becomes 10, hence -10.
    return -static_cast<int32_t>(static_cast<int64_t>(std::nearbyint(sp)) / 72);
}

// What a font object reports about itself. The system's font object may
// report the face, size and character set of the font it realised (under
// Wine, a substitute when the face is not installed), and that is what the
// surface reads.
struct Reported {
    std::wstring sName;
    double dSize;
    int16_t nCharset;
};
// Tests build their expectations for face, size and character set from this, not from the FontSpec
// they asked for, so a substituted font does not fail them.
Reported ReportedBy(IFontDisp* pFont) {
    ComPtr<IFont> f;
    EXPECT_EQ(S_OK, pFont->QueryInterface(IID_IFont, reinterpret_cast<void**>(f.GetAddressOf())));
    Reported r = {L"", 0.0, 0};
    BSTR name = nullptr;
    f->get_Name(&name);
    r.sName = name ? name : L"";
    // get_Name hands over a BSTR that the caller must free. The text has been copied into sName by
    // now, and SysFreeString accepts null.
    SysFreeString(name);
    CY size = {};
    f->get_Size(&size);
    // CY is a fixed-point number with four decimals, so 82500 becomes 8.25.
    r.dSize = size.int64 / 10000.0;
    SHORT charset = 0;
    f->get_Charset(&charset);
    r.nCharset = charset;
    return r;
}

class TextTest : public ::testing::Test {
protected:
    void SetUp() override {
        dc.Width(200);
        dc.Height(40);
        // A fatal failure in SetUp keeps the test body from running, so no test goes on with a
        // surface that was not created.
        ASSERT_TRUE(dc.IsCreated());
        GdiFill(dc.hDc(), 0, 0, 200, 40, kWhite);
    }
    CMemoryDC dc;
};

}  // namespace

// ------------------------------------------------------------------ measuring

TEST_F(TextTest, EmptyTextMeasuresZero) {
    EXPECT_EQ(0, dc.TextWidth(L""));
    EXPECT_EQ(0, dc.TextHeight(L""));
}

TEST_F(TextTest, TextWidthAndHeightAreTheExtentInTheSurfaceFont) {
    ComPtr<IFontDisp> font = MakeFont(Tahoma(120000));
    ASSERT_TRUE(font);
    const wchar_t* texts[] = {L"i", L"W", L"Tab 12", L"\x6807\x7B7E\x9875"};
    // The first pass measures in the font a new surface starts with, the second in 12 point
    // Tahoma. The reference is taken from the same device context, so both sides use the same
    // font.
    for (int bWithFont = 0; bWithFont < 2; ++bWithFont) {
        if (bWithFont) dc.Font(font.Get());
        for (const wchar_t* sText : texts) {
            SCOPED_TRACE(testing::Message() << "font " << bWithFont << ", length " << wcslen(sText));
            SIZE extent = {};
            GetTextExtentPoint32W(dc.hDc(), sText, static_cast<int>(wcslen(sText)), &extent);
            // Without this, a failed GetTextExtentPoint32W would leave zeros, and a TextWidth that
            // also failed with zero would pass.
            EXPECT_GT(extent.cx, 0);
            EXPECT_EQ(extent.cx, dc.TextWidth(sText));
            EXPECT_EQ(extent.cy, dc.TextHeight(sText));
        }
    }
    // A wider text measures wider.
    EXPECT_GT(dc.TextWidth(L"WWWW"), dc.TextWidth(L"W"));
}

// ------------------------------------------------------------------ DrawText

TEST_F(TextTest, DrawTextWritesTheCalculatedRectangleBack) {
    ComPtr<IFontDisp> font = MakeFont(Tahoma(82500));
    dc.Font(font.Get());
    const wchar_t* texts[] = {L"Tab", L"A longer caption"};
    for (const wchar_t* sText : texts) {
        // The rectangle starts as a single pixel, so right and bottom can match the text's extent
        // only if DrawText writes them back.
        int32_t l = 10, t = 5, r = 11, b = 6;
        dc.DrawText(sText, l, t, r, b, DT_CALCRECT | DT_SINGLELINE);
        // The calculation keeps the top left corner and moves right and bottom to the corner plus
        // the measured extent.
        EXPECT_EQ(10, l);
        EXPECT_EQ(5, t);
        EXPECT_EQ(10 + dc.TextWidth(sText), r);
        EXPECT_EQ(5 + dc.TextHeight(sText), b);
    }
    // DT_CALCRECT draws nothing.
    EXPECT_TRUE(PixelsAre(dc.hDc(), 0, 0, 200, 40, [](int, int) { return kWhite; }));
}

// Text goes on in the text colour, inside its rectangle, and without
// filling its background.
TEST_F(TextTest, DrawTextDrawsInTheTextColourWithoutBackground) {
    // Large bold letters have strokes wide enough to hold pixels of the pure text colour, which
    // the count below looks for.
    ComPtr<IFontDisp> font = MakeFont(Tahoma(140000, 700));
    dc.Font(font.Get());
    const COLORREF bg = Sys(COLOR_BTNFACE);
    const COLORREF fg = Sys(COLOR_HIGHLIGHT);
    // With equal colours the counts of text and background pixels could not be told apart.
    ASSERT_NE(bg, fg);
    GdiFill(dc.hDc(), 0, 0, 200, 40, bg);
    SetBkColor(dc.hDc(), RGB(255, 0, 255));  // would show if the background were filled
    dc.ForeColor(OleSys(COLOR_HIGHLIGHT));

    const std::wstring sText = L"HIH";
    // An empty rectangle at (20, 4), which the DT_CALCRECT call grows to fit the text.
    int32_t l = 20, t = 4, r = 20, b = 4;
    dc.DrawText(sText, l, t, r, b, DT_CALCRECT | DT_SINGLELINE);
    // The drawing call also takes its coordinates by reference. Copies keep l, t, r and b as the
    // calculated rectangle for the pixel count.
    int32_t l2 = l, t2 = t, r2 = r, b2 = b;
    dc.DrawText(sText, l2, t2, r2, b2, DT_SINGLELINE);

    int fore = 0, back = 0, magenta = 0, outside = 0;
    for (int y = 0; y < 40; ++y) {
        for (int x = 0; x < 200; ++x) {
            COLORREF c = ::GetPixel(dc.hDc(), x, y);
            // Right and bottom are exclusive, as in a GDI RECT.
            bool in = x >= l && x < r && y >= t && y < b;
            if (!in) {
                outside += c != bg;
                continue;
            }
            // Pixels blended at the edge of a stroke match none of the three colours and are not
            // counted, so the counts need not add up to the area.
            fore += c == fg;
            back += c == bg;
            magenta += c == RGB(255, 0, 255);
        }
    }
    EXPECT_GT(fore, 20) << "the strokes of the letters";
    EXPECT_GT(back, fore) << "the background between the strokes stays";
    EXPECT_EQ(0, outside) << "nothing outside the text's rectangle";
    EXPECT_EQ(0, magenta) << "no background colour";
}

// Left-to-right text in a Latin font reads left to right: the trailing dots
// of "Loading..." stay at its end, as plain DrawTextW puts them.
TEST_F(TextTest, DrawTextKeepsLatinTextInItsReadingOrder) {
    ComPtr<IFontDisp> font = MakeFont(Tahoma(82500));
    dc.Font(font.Get());
    GdiFill(dc.hDc(), 0, 0, 200, 40, kWhite);
    const std::wstring sText = L"Loading...";
    int32_t l = 0, t = 0, r = 200, b = 40;
    dc.DrawText(sText, l, t, r, b, DT_SINGLELINE);

    // The reference has the same size, fill and font, so the two surfaces can be compared pixel by
    // pixel.
    CMemoryDC ref;
    ref.Width(200);
    ref.Height(40);
    ref.Font(font.Get());
    GdiFill(ref.hDc(), 0, 0, 200, 40, kWhite);
    RECT rc = {0, 0, 200, 40};
    ::DrawTextW(ref.hDc(), sText.c_str(), -1, &rc, DT_SINGLELINE);

    int differ = 0, ink = 0;
    for (int y = 0; y < 40; ++y) {
        for (int x = 0; x < 200; ++x) {
            COLORREF c = ::GetPixel(dc.hDc(), x, y);
            differ += c != ::GetPixel(ref.hDc(), x, y);
            ink += c != kWhite;
        }
    }
    // Two blank surfaces would also be equal; this makes sure that there is text to compare.
    EXPECT_GT(ink, 0);
    EXPECT_EQ(0, differ);
}

// DrawCentredText leaves the pixels DrawText with DT_CENTER leaves, for
// texts it draws itself (one line, no prefix, a font read left to right)
// and for those it hands to DrawText: drawn over a gradient, so that a text
// placed a pixel off or blended differently shows.
TEST_F(TextTest, DrawCentredTextLeavesWhatDrawTextLeaves) {
    struct Row {
        const char* sName;
        const wchar_t* sText;
        int16_t nWeight;
        int16_t nCharset;
        RECT rc;
    };
    // The first two rows differ by one pixel of width, 140 against 141, so one of them leaves an
    // odd remainder when the text is centred, whatever the text measures. The clipped row has only
    // 30 pixels of room. The prefix, line break, tab and Hebrew rows are the ones expected to go
    // through DrawText.
    const Row rows[] = {
        {"Latin", L"Customers 12", 400, 0, {10, 4, 150, 30}},
        {"Latin, one more pixel of room", L"Customers 12", 400, 0, {10, 4, 151, 30}},
        {"Chinese", L"\x5BA2\x6237\x8D44\x6599 - \x8BE6\x7EC6\x4FE1\x606F 1", 400, 0, {3, 6, 197, 34}},
        {"Chinese, bold", L"\x9500\x552E\x673A\x4F1A\x5217\x8868 2", 700, 0, {20, 2, 181, 25}},
        {"wider than its place: clipped", L"Dashboard - Sales 5", 400, 0, {60, 8, 90, 20}},
        {"a prefix", L"Sales && &Marketing", 400, 0, {0, 4, 200, 30}},
        {"a line break", L"two\nlines", 400, 0, {0, 0, 200, 40}},
        {"a tab", L"left\tright", 400, 0, {0, 4, 200, 30}},
        {"Hebrew font", L"Loading...", 400, HEBREW_CHARSET, {0, 4, 200, 30}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.sName);
        ComPtr<IFontDisp> font = MakeFont({L"Tahoma", 82500, row.nWeight, false, false, false, row.nCharset});
        ASSERT_TRUE(font);
        CMemoryDC ref;
        ref.Width(200);
        ref.Height(40);
        // The gradient covers the whole surface, so nothing of the previous row remains on dc,
        // which is reused, while ref is new for each row.
        for (CMemoryDC* p : {&dc, &ref}) {
            p->Font(font.Get());
            p->DrawGradient(0, 0, 200, 40, RGB(255, 255, 255), RGB(120, 140, 200), 1);
            p->ForeColor(RGB(20, 20, 20));
        }
        const std::wstring sText = row.sText;
        // The caller passes the text's width, so it has to be measured after the font is selected.
        dc.DrawCentredText(sText, dc.TextWidth(sText), row.rc);
        // DrawText may write to its coordinates, and the row is const, so it gets copies.
        int32_t l = row.rc.left, t = row.rc.top, r = row.rc.right, b = row.rc.bottom;
        ref.DrawText(sText, l, t, r, b, DT_CENTER);

        int differ = 0, ink = 0;
        for (int y = 0; y < 40; ++y) {
            for (int x = 0; x < 200; ++x) {
                const COLORREF c = ::GetPixel(ref.hDc(), x, y);
                // Column 199 stands for the background of its line. That works because the
                // gradient runs from top to bottom and keeps one colour along a line.
                ink += c != ::GetPixel(ref.hDc(), 199, y);  // no text reaches the last column
                differ += c != ::GetPixel(dc.hDc(), x, y);
            }
        }
        EXPECT_GT(ink, 20) << "DrawText drew no text to compare with";
        EXPECT_EQ(0, differ);
    }
}

// DT_MODIFYSTRING lets DrawText write the shortened text into its argument;
// the caller's text stays as it was.
TEST_F(TextTest, DrawTextNeverWritesIntoTheCallersText) {
    const std::wstring sText = L"A caption far too long for its place";
    const std::wstring sCopy = sText;
    // A width of 30 pixels is too little for the text, so the ellipsis flag has something to
    // shorten.
    int32_t l = 0, t = 0, r = 30, b = 16;
    dc.DrawText(sText, l, t, r, b, DT_SINGLELINE | DT_END_ELLIPSIS | DT_MODIFYSTRING);
    EXPECT_EQ(sCopy, sText);
    // A shortened text written into the buffer would leave size() unchanged but put a terminator
    // earlier, which wcslen would find.
    EXPECT_EQ(sCopy.size(), wcslen(sText.c_str()));
}

// ------------------------------------------------------------------ ForeColor

TEST_F(TextTest, ForeColorIsTranslatedAndLostWithTheSurface) {
    EXPECT_EQ(0, dc.ForeColor()) << "a new DC draws text in black";
    dc.ForeColor(OleSys(COLOR_BTNSHADOW));
    // The getter returns the actual colour, not the system colour index that was written.
    EXPECT_EQ(static_cast<int32_t>(Sys(COLOR_BTNSHADOW)), dc.ForeColor());
    dc.ForeColor(static_cast<int32_t>(RGB(4, 5, 6)));
    EXPECT_EQ(static_cast<int32_t>(RGB(4, 5, 6)), dc.ForeColor());
    EXPECT_EQ(RGB(4, 5, 6), GetTextColor(dc.hDc()));
    // Widening the surface brings the text colour back to black, so callers have to set it again
    // after a resize.
    dc.Width(300);
    EXPECT_EQ(0, dc.ForeColor());
}

// ------------------------------------------------------------------ Font

TEST_F(TextTest, FontWriteSelectsTheDescribedFont) {
    struct Case {
        FontSpec spec;
    };
    const Case cases[] = {
        {Tahoma(82500)},
        {Tahoma(90000)},
        {{L"Tahoma", 120000, 700, true, false, false, 0}},
        {{L"Tahoma", 100000, 400, false, true, true, 0}},
        {{L"Tahoma", 82500, 400, false, false, false, 1}},  // DEFAULT_CHARSET
        {{L"Arial", 140000, 400, false, false, false, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "size " << c.spec.cySize << ", weight " << c.spec.nWeight);
        ComPtr<IFontDisp> font = MakeFont(c.spec);
        ASSERT_TRUE(font);
        // Face, size and character set are expected as the object reports them; weight and the
        // style flags are expected as the case asked for them.
        Reported reported = ReportedBy(font.Get());
        dc.Font(font.Get());
        LOGFONTW lf = SelectedFont(dc.hDc());
        EXPECT_EQ(reported.sName, lf.lfFaceName);
        // A negative height asks GDI for the character height without internal leading, which is
        // what a point size describes.
        EXPECT_EQ(ExpectedHeight(dc.hDc(), reported.dSize), lf.lfHeight);
        EXPECT_EQ(c.spec.nWeight, lf.lfWeight);
        EXPECT_EQ(c.spec.bItalic ? 1 : 0, lf.lfItalic);
        EXPECT_EQ(c.spec.bUnderline ? 1 : 0, lf.lfUnderline);
        EXPECT_EQ(c.spec.bStrike ? 1 : 0, lf.lfStrikeOut);
        EXPECT_EQ(reported.nCharset, lf.lfCharSet);
        // Zero lets GDI choose the width that fits the height.
        EXPECT_EQ(0, lf.lfWidth);
    }
}

TEST_F(TextTest, Tahoma825At96DpiIsHeightMinus11) {
    // 8.25 x 96 = 792 and 792 / 72 = 11, but at another resolution the fixed -11 would not hold.
    if (GetDeviceCaps(dc.hDc(), LOGPIXELSY) != 96) GTEST_SKIP() << "the display is not at 96 dpi";
    ComPtr<IFontDisp> font = MakeFont(Tahoma(82500));
    dc.Font(font.Get());
    EXPECT_EQ(-11, SelectedFont(dc.hDc()).lfHeight);
}

// Sizes as an object reports them exactly, whatever font the system has.
TEST_F(TextTest, FontHeightFollowsTheReportedSize) {
    if (GetDeviceCaps(dc.hDc(), LOGPIXELSY) != 96) GTEST_SKIP() << "the display is not at 96 dpi";
    struct Case {
        int64_t cySize;
        LONG lHeight;
    };
    // Cutting the quotient lets different sizes share a height: 8 points give 768 / 72 = 10.67 and
    // 7.5 points give 720 / 72 = 10, both -10.
    const Case cases[] = {{82500, -11}, {90000, -12}, {80000, -10}, {120000, -16}, {75000, -10}};
    for (const Case& c : cases) {
        FakeFont font;
        font.SetCurrency(DISPID_FONT_SIZE, c.cySize);
        dc.Font(&font);
        EXPECT_EQ(c.lHeight, SelectedFont(dc.hDc()).lfHeight) << c.cySize;
    }
}

// The surface keeps no reference to the object: a later change to it does
// not reach the surface.
TEST_F(TextTest, FontWriteCopiesTheObject) {
    ComPtr<IFontDisp> font = MakeFont(Tahoma(82500));
    dc.Font(font.Get());
    LONG before = SelectedFont(dc.hDc()).lfHeight;
    ComPtr<IFont> f;
    ASSERT_EQ(S_OK, font.As(&f));
    CY big = {};
    // 30 points, far from the 8.25 selected: at 96 dpi the height would go from -11 to -40 if the
    // change reached the surface.
    big.int64 = 300000;
    f->put_Size(big);
    EXPECT_EQ(before, SelectedFont(dc.hDc()).lfHeight);
}

TEST_F(TextTest, FontReadDescribesTheSelectedFont) {
    struct Case {
        FontSpec spec;
        bool bBold;
    };
    const Case cases[] = {
        {Tahoma(82500), false},
        {{L"Tahoma", 120000, 700, true, true, false, 0}, true},
        {{L"Tahoma", 90000, 400, false, false, true, 0}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "size " << c.spec.cySize << ", weight " << c.spec.nWeight);
        ComPtr<IFontDisp> written = MakeFont(c.spec);
        dc.Font(written.Get());
        // Metrics and face are taken from the device context while the written font is selected;
        // they are the reference for the object read next.
        TEXTMETRICW tm = {};
        GetTextMetricsW(dc.hDc(), &tm);
        wchar_t face[LF_FACESIZE] = {};
        GetTextFaceW(dc.hDc(), LF_FACESIZE, face);

        ComPtr<IFontDisp> read = dc.Font();
        ASSERT_TRUE(read);
        ComPtr<IFont> f;
        ASSERT_EQ(S_OK, read.As(&f));
        BSTR name = nullptr;
        ASSERT_EQ(S_OK, f->get_Name(&name));
        EXPECT_STREQ(face, name);
        SysFreeString(name);
        CY size = {};
        f->get_Size(&size);
        // Character height in pixels turned back into points: 11 pixels at 96 dpi are 11 x 72 / 96
        // = 8.25.
        double dSize = double(tm.tmHeight - tm.tmInternalLeading) * 72.0 / tm.tmDigitizedAspectY;
        // The tolerance is half of the last decimal a CY can hold, so the size must be correct to
        // that decimal.
        EXPECT_NEAR(dSize, size.int64 / 10000.0, 0.00005);
        BOOL b = FALSE;
        f->get_Bold(&b);
        EXPECT_EQ(c.bBold, b != FALSE);
        f->get_Italic(&b);
        EXPECT_EQ(c.spec.bItalic, b != FALSE);
        f->get_Underline(&b);
        EXPECT_EQ(c.spec.bUnderline, b != FALSE);
        f->get_Strikethrough(&b);
        EXPECT_EQ(c.spec.bStrike, b != FALSE);
        SHORT weight = 0;
        f->get_Weight(&weight);
        EXPECT_EQ(tm.tmWeight, weight);

        // Written back, the description selects the same font.
        LOGFONTW before = SelectedFont(dc.hDc());
        dc.Font(read.Get());
        LOGFONTW after = SelectedFont(dc.hDc());
        EXPECT_EQ(before.lfHeight, after.lfHeight);
        EXPECT_EQ(before.lfWeight, after.lfWeight);
        EXPECT_EQ(before.lfItalic, after.lfItalic);
        EXPECT_EQ(before.lfUnderline, after.lfUnderline);
        EXPECT_EQ(before.lfStrikeOut, after.lfStrikeOut);
        EXPECT_STREQ(before.lfFaceName, after.lfFaceName);
    }
}

// 8.25 points survive the round trip at 96 dpi because they give exactly 11 pixels. 8 points would
// be cut to 10 pixels and come back as 7.5.
TEST_F(TextTest, Tahoma825ReadsBackAs825) {
    if (GetDeviceCaps(dc.hDc(), LOGPIXELSY) != 96) GTEST_SKIP() << "the display is not at 96 dpi";
    ComPtr<IFontDisp> written = MakeFont(Tahoma(82500));
    dc.Font(written.Get());
    ComPtr<IFont> f;
    // As takes a reference of its own, so the object outlives the temporary that dc.Font()
    // returns.
    ASSERT_EQ(S_OK, dc.Font().As(&f));
    CY size = {};
    f->get_Size(&size);
    EXPECT_EQ(82500, size.int64);
}

TEST_F(TextTest, FontReadOfTheDefaultFontGivesAnObject) {
    // No font has been written here, so the surface has to describe the one its device context
    // started with.
    ComPtr<IFontDisp> read = dc.Font();
    ASSERT_TRUE(read);
    ComPtr<IFont> f;
    ASSERT_EQ(S_OK, read.As(&f));
    BSTR name = nullptr;
    ASSERT_EQ(S_OK, f->get_Name(&name));
    wchar_t face[LF_FACESIZE] = {};
    GetTextFaceW(dc.hDc(), LF_FACESIZE, face);
    EXPECT_STREQ(face, name);
    SysFreeString(name);
}

TEST_F(TextTest, FontIsLostWhenTheSurfaceGrows) {
    ComPtr<IFontDisp> font = MakeFont(Tahoma(82500));
    dc.Font(font.Get());
    int32_t narrow = dc.TextWidth(L"WWWW");
    dc.Width(400);
    // After growing, the device context holds the stock system font again, so a caller must select
    // its font once more before measuring or drawing.
    EXPECT_EQ(GetStockObject(SYSTEM_FONT), GetCurrentObject(dc.hDc(), OBJ_FONT));
    EXPECT_NE(narrow, dc.TextWidth(L"WWWW"));
}

// ------------------------------------------------------------------ font height rule

TEST(FontHeightTest, RoundsThenTruncates) {
    struct Case {
        int64_t cySize;
        int32_t lDpi;
        int32_t lHeight;
    };
    // The sizes 79150 and 79140 show the order of the steps: the product is rounded to a whole
    // number first, and only then is the quotient cut. 792 / 72 is 11, while 791 / 72 is 10.99 and
    // becomes 10. Cutting goes toward zero, and the sign is turned, so a negative size gives a
    // positive height.
    const Case cases[] = {
        {82500, 96, -11},   // 792 / 72
        {90000, 96, -12},   // 864 / 72
        {80000, 96, -10},   // 768 / 72 = 10.67: truncated
        {79150, 100, -11},  // 791.5 rounds to 792 before the division
        {79140, 100, -10},  // 791.4 rounds to 791
        {82500, 120, -13},  // 990 / 72 = 13.75
        {-82500, 96, 11},   // a negative size
        {0, 96, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.cySize << " at " << c.lDpi);
        EXPECT_EQ(c.lHeight, LogFontHeight(c.cySize, c.lDpi));
    }
}

TEST(FontHeightTest, TooLargeIsAnOverflow) {
    try {
        // Multiplied by 96, this size would no longer fit in 64 bits. The second case fits, but
        // 2^48 ten-thousandths of a point at 96 dpi come to about 37 billion pixels, more than a
        // 32-bit height can hold. Both must end in the same error.
        LogFontHeight(INT64_MAX / 2, 96);
        // Reached when the call returns normally. FAIL ends the test, so a missing error cannot
        // pass unnoticed.
        FAIL() << "no error";
    } catch (const AppError& e) {
        EXPECT_EQ(6, e.Number());
    }
    try {
        LogFontHeight(int64_t(1) << 48, 96);  // fits in 64 bits, not in the height
        FAIL() << "no error";
    } catch (const AppError& e) {
        EXPECT_EQ(6, e.Number());
        EXPECT_EQ(L"Overflow", e.Description());
    }
}

TEST(RoundHalfEvenTest, HalvesGoToTheEvenNeighbour) {
    // Halves have an exact binary form, so the results can be compared without a tolerance. 2.4999
    // and 2.5001 show that only a true half goes to the even side. The result for -0.4 may be
    // negative zero, which compares equal to 0.
    const double cases[][2] = {{2.5, 2},     {3.5, 4},   {-2.5, -2}, {-3.5, -4}, {0.5, 0},
                               {1.5, 2},     {2.4999, 2}, {2.5001, 3}, {125.5, 126}, {-27.5, -28},
                               {254.5, 254}, {255.5, 256}, {7, 7},    {-0.4, 0}};
    for (const auto& c : cases) EXPECT_EQ(c[1], RoundHalfEven(c[0])) << c[0];
}
