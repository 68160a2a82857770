// Tests of the colour helpers: translation, channels, blending, lightening
// and shifting, with system colours taken from the running system.
#include "DrawingTestUtil.h"

#include <cmath>
#include <limits>

namespace {

const int32_t kWhite = 0xFFFFFF;
const int32_t kBlack = 0;

// RGB puts red in the low byte: Rgb(86, 52, 18) is 0x123456, so the three channels are easy to
// tell apart in a failure message.
int32_t Rgb(int r, int g, int b) { return static_cast<int32_t>(RGB(r, g, b)); }

std::string Hex(int32_t v) {
    char text[16];
    std::snprintf(text, sizeof(text), "0x%08X", static_cast<unsigned>(v));
    return text;
}

// The unwrapped run-time error that an operation raises.
template <class Fn>
void ExpectRuntimeError(int32_t lNumber, const wchar_t* sDescription, Fn&& fn) {
    // Only an AppError is caught; an exception of another type leaves the helper and fails the
    // test through gtest.
    try {
        fn();
        ADD_FAILURE() << "no error raised";
    } catch (const AppError& e) {
        EXPECT_EQ(lNumber, e.Number());
        EXPECT_EQ(std::wstring(sDescription), e.Description());
        // The source must be the bare executable name, which is what counts as unwrapped here.
        EXPECT_EQ(ExecutableBaseName(), e.Source());
    }
}

}  // namespace

TEST(TranslateColorTest, SystemColoursAndRgbValues) {
    struct Case {
        int32_t clr;
        int32_t expected;
    };
    // The expected system colours are read at run time, since they depend on the machine's
    // settings. The failure value -1 is 0xFFFFFFFF and so differs from white, 0x00FFFFFF.
    const Case cases[] = {
        {OleSys(COLOR_BTNSHADOW), static_cast<int32_t>(Sys(COLOR_BTNSHADOW))},
        {OleSys(COLOR_BTNFACE), static_cast<int32_t>(Sys(COLOR_BTNFACE))},
        {OleSys(COLOR_WINDOWTEXT), static_cast<int32_t>(Sys(COLOR_WINDOWTEXT))},
        {Rgb(86, 52, 18), Rgb(86, 52, 18)},
        {kWhite, kWhite},
        {kBlack, kBlack},
        {OleSys(0x50), -1},                        // no such system colour
        {static_cast<int32_t>(0x7F000000), -1},    // not an OLE colour
        {-1, -1},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.expected, CMemoryDC::TranslateColor(c.clr)) << Hex(c.clr);
}

TEST(GetRGBTest, Channels) {
    const int32_t c = Rgb(86, 52, 18);
    struct Case {
        int32_t lRGB;
        int16_t lNum;
        int16_t expected;
    };
    // Channels 1, 2 and 3 are red, green and blue, and another number gives 0. So does a value
    // outside 0 to 0xFFFFFF: 0x1000000 is the first one above, and a system colour is not
    // translated here.
    const Case cases[] = {
        {c, 1, 86},      {c, 2, 52},      {c, 3, 18},  {c, 4, 0},     {c, 0, 0},
        {c, -1, 0},      {OleSys(5), 1, 0}, {-1, 1, 0}, {0x1000000, 1, 0},
        {0xFFFFFF, 3, 255}, {0, 2, 0},
    };
    for (const Case& k : cases)
        EXPECT_EQ(k.expected, CMemoryDC::GetRGB(k.lRGB, k.lNum)) << Hex(k.lRGB) << " channel " << k.lNum;
}

TEST(AlphaBlendTest, WeightsTheFirstColourByAlpha) {
    const int32_t a = Rgb(200, 10, 77), b = Rgb(3, 150, 250);
    struct Case {
        int32_t one, two, alpha;
        int32_t expected;
    };
    // Each expected channel is (one * alpha + two * (255 - alpha)) / 255, rounded. Weights 255 and
    // 0 must return one of the colours exactly, which also shows that system colours are
    // translated first.
    const Case cases[] = {
        {kWhite, kBlack, 128, Rgb(128, 128, 128)},
        {kWhite, kBlack, 127, Rgb(127, 127, 127)},
        {a, b, 255, a},
        {a, b, 0, b},
        // (3 * 155 + 200 * 100) / 255 = 80.25; 95.10; 182.16
        {a, b, 100, Rgb(80, 95, 182)},
        {OleSys(COLOR_BTNFACE), kWhite, 255, static_cast<int32_t>(Sys(COLOR_BTNFACE))},
        {kWhite, OleSys(COLOR_BTNSHADOW), 0, static_cast<int32_t>(Sys(COLOR_BTNSHADOW))},
        {OleSys(0x50), kWhite, 255, kBlack},  // an untranslatable colour counts as black
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.expected, CMemoryDC::AlphaBlend(c.one, c.two, c.alpha))
            << Hex(c.one) << " " << Hex(c.two) << " " << c.alpha;
}

// A weight outside 0..255 can leave the byte range: error 6, unwrapped.
TEST(AlphaBlendTest, AlphaOutsideTheByteRangeOverflows) {
    // White over black gives back the weight itself: 300 lies above a byte and -1 below it.
    ExpectRuntimeError(6, L"Overflow", [] { CMemoryDC::AlphaBlend(kWhite, kBlack, 300); });
    ExpectRuntimeError(6, L"Overflow", [] { CMemoryDC::AlphaBlend(kWhite, kBlack, -1); });
    // 255 * INT32_MIN does not fit in 32 bits; the product must not wrap round into a valid
    // channel and hide the error.
    ExpectRuntimeError(6, L"Overflow", [] { CMemoryDC::AlphaBlend(kWhite, kBlack, INT32_MIN); });
    // Where the result stays in range, a weight outside is no error.
    EXPECT_EQ(kBlack, CMemoryDC::AlphaBlend(kBlack, kBlack, 300));
}

TEST(LightenColorTest, MixesByHundredthsOrThousandths) {
    struct Case {
        int32_t light, dark, amount;
        int32_t expected;
    };
    // The expected channel is (light * amount + dark * (scale - amount) + scale / 2) / scale,
    // rounded half to even and then clamped. The scale is 100 up to an amount of 99 and 1000 from
    // 100 on, so 99 gives almost pure light (253) and 100 only a tenth of it (26).
    const Case cases[] = {
        {kWhite, kBlack, 50, Rgb(128, 128, 128)},   // (50 + 12750) / 100
        {kWhite, kBlack, 100, Rgb(26, 26, 26)},     // scale 1000: (500 + 25500) / 1000
        {kWhite, kBlack, 205, Rgb(53, 53, 53)},     // 52.775
        {kWhite, kBlack, 99, Rgb(253, 253, 253)},   // 252.95
        {kWhite, kBlack, 1000, Rgb(255, 255, 255)}, // 255.5 rounds to 256: capped
        {kWhite, Rgb(1, 2, 3), 0, Rgb(2, 2, 4)},    // 1.5, 2.5, 3.5 to even
        {kWhite, kWhite, 99, Rgb(255, 255, 255)},   // 255.5: capped
        {OleSys(COLOR_BTNFACE), Rgb(100, 100, 100), 99, Rgb(2, 2, 2)},  // untranslated: 0 + 1.5
        {kWhite, kBlack, -10, kBlack},              // below 0: clamped to 0
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.expected, CMemoryDC::LightenColor(c.light, c.dark, c.amount))
            << Hex(c.light) << " " << Hex(c.dark) << " " << c.amount;
}

TEST(ShiftColorTest, ShiftsEachChannelAndClamps) {
    struct Case {
        int32_t color, value;
        bool bIsXP;
        int32_t expected;
    };
    // Without XP the value is added to each channel. With it, blue moves by blue * value / 192
    // instead, the quotient cut towards zero: 180 / 192 adds 0, and -6000 / 192 = -31.25 takes off
    // 31, leaving 169. The INT32_MAX and INT32_MIN rows would wrap in 32-bit sums or products, yet
    // must end at the clamps, not in an error.
    const Case cases[] = {
        {Rgb(250, 100, 10), 18, false, Rgb(255, 118, 28)},
        {Rgb(250, 100, 10), 18, true, Rgb(255, 118, 10)},    // 10 + 180 / 192
        {Rgb(250, 100, 200), 18, true, Rgb(255, 118, 218)},  // 200 + 3600 / 192 = 218
        {Rgb(20, 100, 200), -30, false, Rgb(0, 70, 170)},
        {Rgb(20, 100, 200), -30, true, Rgb(0, 70, 169)},     // 200 - 6000 / 192 = 168.75 -> 169
        {Rgb(1, 2, 3), INT32_MAX, false, Rgb(255, 255, 255)},
        {Rgb(1, 2, 3), INT32_MIN, true, Rgb(0, 0, 0)},
        {OleSys(COLOR_BTNFACE), 0, false, static_cast<int32_t>(Sys(COLOR_BTNFACE))},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.expected, CMemoryDC::ShiftColor(c.color, c.value, c.bIsXP))
            << Hex(c.color) << " " << c.value << (c.bIsXP ? " XP" : "");
}

TEST(ShiftColorExTest, ShiftsByAFractionOfFullScale) {
    struct Case {
        int32_t color;
        float percent;
        int32_t expected;
    };
    // The shift is 255 * percent, so 0.1 adds 25.5, and the sum is rounded half to even. The float
    // 0.1f is a hair above 0.1: the tie at 126.5 exists only when the arithmetic is rounded to
    // single precision. Kept in double, the sum would be about 126.5000004 and give 127.
    const Case cases[] = {
        {Rgb(100, 100, 100), 0.1f, Rgb(126, 126, 126)},  // 125.5 rounds to 126
        {Rgb(100, 100, 100), -0.5f, Rgb(0, 0, 0)},       // -27.5 raised to 0
        {Rgb(101, 100, 99), 0.1f, Rgb(126, 126, 124)},   // 126.5 -> 126, 125.5 -> 126, 124.5 -> 124
        {Rgb(250, 10, 128), 0.1f, Rgb(255, 36, 154)},    // capped at 255
        {Rgb(250, 10, 128), -0.1f, Rgb(224, 0, 102)},    // 224.5 -> 224, -15.5 -> 0, 102.5 -> 102
        {Rgb(7, 8, 9), 0.0f, Rgb(7, 8, 9)},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.expected, CMemoryDC::ShiftColorEx(c.color, c.percent))
            << Hex(c.color) << " " << c.percent;
}

TEST(ShiftColorExTest, AShiftBeyondAnyNumberOverflows) {
    // NaN compares false with everything, so a clamp built on comparisons alone could let it
    // through; error 6 is expected instead.
    ExpectRuntimeError(6, L"Overflow", [] {
        CMemoryDC::ShiftColorEx(0, std::numeric_limits<float>::quiet_NaN());
    });
    // The shift of 2.55e32 is far beyond a 32-bit integer and must raise the error, whereas a sum
    // slightly out of range, such as -27.5 above, is only clamped.
    ExpectRuntimeError(6, L"Overflow", [] { CMemoryDC::ShiftColorEx(0, 1e30f); });
}
