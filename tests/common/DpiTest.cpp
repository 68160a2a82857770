// The DPI scaling rule at the common scales and at some beyond them: lengths,
// line widths, twips and font heights, and the way back from pixels to twips.
#include <windows.h>

#include <gtest/gtest.h>

#include "Dpi.h"

namespace {

// Each row: what the numbers designed at 96 dpi become at one DPI, worked
// out by hand as n * dpi / 96 (twips: t * dpi / 1440; points: p * dpi / 72),
// halves rounded away from zero.
struct Row {
    int lDpi;
    int lBand;       // the 25-pixel band
    int lButton;     // a 14-pixel button
    int lPicture;    // a 24-pixel toolbar picture
    int lSmallIcon;  // a 16-pixel icon
    int lLine;
    int lGoWidth;    // 1095 twips
    int lGap;        // 75 twips
    int lOnePixel;   // one pixel in twips
    int lClientW;    // 761 pixels in twips
    int lFont;       // LOGFONT height of 8.25 points
};

const Row kRows[] = {
    {96, 25, 14, 24, 16, 1, 73, 5, 15, 11415, -11},
    {120, 31, 18, 30, 20, 1, 91, 6, 12, 9132, -14},
    {144, 38, 21, 36, 24, 1, 110, 8, 10, 7610, -17},
    {168, 44, 25, 42, 28, 1, 128, 9, 9, 6523, -19},
    {192, 50, 28, 48, 32, 2, 146, 10, 8, 5708, -22},
    {288, 75, 42, 72, 48, 2, 219, 15, 5, 3805, -33},
};

TEST(DpiScale, DesignedNumbersAtEachScale) {
    for (const Row& r : kRows) {
        SCOPED_TRACE(r.lDpi);
        DpiScale s(r.lDpi);
        EXPECT_EQ(r.lDpi, s.Dpi());
        EXPECT_EQ(r.lBand, s.Scale(25));
        EXPECT_EQ(r.lButton, s.Scale(14));
        EXPECT_EQ(r.lPicture, s.Scale(24));
        EXPECT_EQ(r.lSmallIcon, s.Scale(16));
        EXPECT_EQ(r.lLine, s.LineWidth());
        EXPECT_EQ(r.lGoWidth, s.TwipsToPixels(1095));
        EXPECT_EQ(r.lGap, s.TwipsToPixels(75));
        EXPECT_EQ(r.lOnePixel, s.PixelsToTwips(1));
        EXPECT_EQ(r.lClientW, s.PixelsToTwips(761));
        EXPECT_EQ(r.lFont, s.FontHeight(8.25));
    }
}

// Negative lengths (a place left of the parent, the separator's start) are
// rounded away from zero as the positive ones are.
TEST(DpiScale, NegativeLengthsRoundAwayFromZero) {
    struct Case {
        int lDpi, lIn, lScaled, lTwipsIn, lPixels;
    };
    const Case cases[] = {
        {96, -3, -3, -120, -8},
        {120, -3, -4, -120, -10},   // -3.75; -10
        {144, -3, -5, -120, -12},   // -4.5; -12
        {192, -3, -6, -125, -17},   // -6; -16.67
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.lDpi);
        DpiScale s(c.lDpi);
        EXPECT_EQ(c.lScaled, s.Scale(c.lIn));
        EXPECT_EQ(c.lPixels, s.TwipsToPixels(c.lTwipsIn));
    }
}

// The lines' width changes at 200 % exactly.
TEST(DpiScale, LinesTurnTwoPixelsWideAtTwoHundredPercent) {
    EXPECT_EQ(1, DpiScale(191).LineWidth());
    EXPECT_EQ(2, DpiScale(192).LineWidth());
    EXPECT_EQ(1, DpiScale(72).LineWidth());
}

// A screen that reports no DPI is taken as 96: nothing scales.
TEST(DpiScale, NoDpiCountsAsNinetySix) {
    for (int lDpi : {0, -1}) {
        DpiScale s(lDpi);
        EXPECT_EQ(96, s.Dpi());
        EXPECT_EQ(25, s.Scale(25));
        EXPECT_EQ(15, s.PixelsToTwips(1));
    }
}

// A length read back in twips and converted again is the length it was, at
// every scale (at 192 dpi a pixel is 7.5 twips: 7 would lose a pixel every
// fifteen).
TEST(DpiScale, PixelsSurviveTheWayThroughTwips) {
    for (int lDpi : {96, 120, 144, 168, 192, 240, 288}) {
        SCOPED_TRACE(lDpi);
        DpiScale s(lDpi);
        int lWrong = 0;
        for (int px = -50; px <= 2000; ++px) {
            if (s.TwipsToPixels(s.PixelsToTwips(px)) != px) ++lWrong;
        }
        EXPECT_EQ(0, lWrong);
    }
}

// The toolbar's pictures are drawn at 24, 30, 36 and 48 pixels: each scale
// they were drawn for gets its own, the others the largest that fits, or the
// smallest when none does.
TEST(SharpPicture, TheDrawnSizeOrTheLargestSmallerOne) {
    const std::vector<DrawnPicture> uDrawn = {{24, 101}, {30, 111}, {36, 121}, {48, 131}};
    struct Case {
        int lWanted, nId;
    };
    const Case cases[] = {{24, 101}, {30, 111}, {36, 121}, {48, 131}, {42, 121},
                          {29, 101}, {72, 131}, {18, 101}, {31, 111}};
    for (const Case& c : cases) {
        EXPECT_EQ(c.nId, SharpPicture(uDrawn, c.lWanted).nId) << c.lWanted;
    }
    EXPECT_EQ(201, SharpPicture({{53, 201}}, 80).nId);
}

}  // namespace
