// Tests of the contrast helpers: relative luminance and contrast ratios
// against the figures of their definition, the lowest contrast over a
// gradient, and the choice between a look's colours and system pairs.
#include "ColorContrast.h"

#include "DrawingTestUtil.h"

namespace {

int32_t Grey(int v) { return static_cast<int32_t>(RGB(v, v, v)); }

const int32_t kBlack = 0;
const int32_t kWhite = 0xFFFFFF;

CInkOnFace Plain(int32_t lInk, int32_t lFace) { return {lInk, lFace, lFace}; }

bool Same(const CInkOnFace& a, const CInkOnFace& b) {
    return a.lInk == b.lInk && a.lFaceTop == b.lFaceTop && a.lFaceBottom == b.lFaceBottom;
}

}  // namespace

TEST(ContrastTest, RelativeLuminanceOfKnownColours) {
    struct Case {
        int32_t lColor;
        double dLuminance;
    };
    // The channel weights, linear light of mid grey, and a channel below
    // the knee of the sRGB curve (10 / 255 / 12.92).
    const Case cases[] = {
        {kBlack, 0.0},          {kWhite, 1.0},
        {RGB(255, 0, 0), 0.2126}, {RGB(0, 255, 0), 0.7152}, {RGB(0, 0, 255), 0.0722},
        {Grey(128), 0.2158605}, {Grey(10), 0.0030353},
    };
    for (const Case& c : cases)
        EXPECT_NEAR(RelativeLuminance(c.lColor), c.dLuminance, 1e-6) << ColorText(c.lColor);
}

TEST(ContrastTest, RatiosOfKnownPairs) {
    struct Case {
        int32_t lOne, lTwo;
        double dRatio;
    };
    const Case cases[] = {
        {kBlack, kWhite, 21.0},
        {kWhite, kBlack, 21.0},          // the order does not matter
        {Grey(118), kWhite, 4.5422},     // the lightest grey text that passes on white
        {Grey(119), kWhite, 4.4784},     // one step lighter fails
        {Grey(128), Grey(128), 1.0},
        {RGB(255, 0, 0), kBlack, 5.252},
    };
    for (const Case& c : cases)
        EXPECT_NEAR(ContrastRatio(c.lOne, c.lTwo), c.dRatio, 1e-3)
            << ColorText(c.lOne) << " on " << ColorText(c.lTwo);
}

TEST(ContrastTest, SystemColoursAreReadFromTheSystem) {
    EXPECT_DOUBLE_EQ(ContrastRatio(OleSys(COLOR_WINDOWTEXT), OleSys(COLOR_WINDOW)),
                     ContrastRatio(Sys(COLOR_WINDOWTEXT), Sys(COLOR_WINDOW)));
    EXPECT_DOUBLE_EQ(RelativeLuminance(OleSys(COLOR_BTNFACE)), RelativeLuminance(Sys(COLOR_BTNFACE)));
}

TEST(ContrastTest, LowestContrastOverAFace) {
    struct Case {
        CInkOnFace c;
        double dLowest;
    };
    const Case cases[] = {
        {Plain(Grey(118), kWhite), 4.5422},
        {{Grey(118), kWhite, kWhite}, 4.5422},
        // Black ink: the darkest row, at the bottom, is the worst.
        {{kBlack, kWhite, Grey(118)}, (0.181164 + 0.05) / 0.05},
        {{kBlack, Grey(118), kWhite}, (0.181164 + 0.05) / 0.05},
        // White ink on white to black: the white row.
        {{kWhite, kWhite, kBlack}, 1.0},
    };
    for (const Case& k : cases)
        EXPECT_NEAR(LowestContrast(k.c), k.dLowest, 1e-3) << ColorText(k.c.lInk);
}

TEST(ContrastTest, AGradientCanFailInTheMiddleOnly) {
    // Mid grey stands off both ends of black to white (5.28 and 3.95) but
    // not off the rows between them.
    const CInkOnFace c = {Grey(128), kBlack, kWhite};
    ASSERT_GT(ContrastRatio(Grey(128), kBlack), 3.0);
    ASSERT_GT(ContrastRatio(Grey(128), kWhite), 3.0);
    EXPECT_LT(LowestContrast(c), 1.1);
}

TEST(ContrastTest, ReadableColorsKeepsTheLookOrTakesAPair) {
    const CInkOnFace blackOnWhite = Plain(kBlack, kWhite);
    const CInkOnFace whiteOnBlack = Plain(kWhite, kBlack);
    const CInkOnFace greyOnWhite = Plain(Grey(119), kWhite);   // 4.48
    const CInkOnFace paleOnWhite = Plain(Grey(200), kWhite);   // 1.67
    struct Case {
        const char* sWhat;
        CInkOnFace look;
        double dRatio;
        std::vector<CInkOnFace> pairs;
        bool bHighContrast;
        CInkOnFace expected;
    };
    const Case cases[] = {
        {"readable look stays", blackOnWhite, kTextContrast, {whiteOnBlack}, false, blackOnWhite},
        {"glyph ratio is lower", greyOnWhite, kGlyphContrast, {whiteOnBlack}, false, greyOnWhite},
        {"text ratio refuses 4.48", greyOnWhite, kTextContrast, {whiteOnBlack}, false, whiteOnBlack},
        {"high contrast takes a pair", blackOnWhite, kTextContrast, {whiteOnBlack}, true, whiteOnBlack},
        {"first readable pair", Plain(kWhite, kWhite), kTextContrast,
         {greyOnWhite, whiteOnBlack, blackOnWhite}, false, whiteOnBlack},
        {"none readable: the best", Plain(kWhite, kWhite), kTextContrast,
         {paleOnWhite, greyOnWhite}, false, greyOnWhite},
        {"a gradient failing in the middle", {Grey(128), kBlack, kWhite}, kGlyphContrast,
         {blackOnWhite}, false, blackOnWhite},
    };
    for (const Case& k : cases) {
        CInkOnFace got = k.look;
        switch (k.pairs.size()) {
            case 1: got = ReadableColors(k.look, k.dRatio, {k.pairs[0]}, k.bHighContrast); break;
            case 2: got = ReadableColors(k.look, k.dRatio, {k.pairs[0], k.pairs[1]}, k.bHighContrast); break;
            case 3:
                got = ReadableColors(k.look, k.dRatio, {k.pairs[0], k.pairs[1], k.pairs[2]},
                                     k.bHighContrast);
                break;
        }
        EXPECT_TRUE(Same(got, k.expected))
            << k.sWhat << ": got " << ColorText(got.lInk) << " on " << ColorText(got.lFaceTop);
    }
}

TEST(ContrastTest, ReadableInkKeepsTheFace) {
    struct Case {
        const char* sWhat;
        CInkOnFace look;
        double dRatio;
        bool bHighContrast;
        int32_t lExpected;
    };
    // Inks offered, in order: grey 119 (4.48 on white), black, white.
    const Case cases[] = {
        {"readable ink stays", Plain(Grey(100), kWhite), kTextContrast, false, Grey(100)},
        {"white on white: the first that stands off", Plain(kWhite, kWhite), kTextContrast, false,
         kBlack},
        {"glyph: 4.48 is enough", Plain(kWhite, kWhite), kGlyphContrast, false, Grey(119)},
        {"high contrast: from the inks", Plain(Grey(100), kWhite), kTextContrast, true, kBlack},
        {"dark gradient", {kWhite, kBlack, Grey(60)}, kTextContrast, false, kWhite},
    };
    for (const Case& k : cases)
        EXPECT_EQ(ColorText(ReadableInk(k.look, k.dRatio, {Grey(119), kBlack, kWhite}, k.bHighContrast)),
                  ColorText(k.lExpected))
            << k.sWhat;
    // No ink offered stands off white by 4.5: the one that comes nearest.
    EXPECT_EQ(ColorText(ReadableInk(Plain(kWhite, kWhite), kTextContrast, {Grey(200), Grey(150)}, false)),
              ColorText(Grey(150)));
}
