// CMemoryDC: the colour helpers (translation of OLE colours, channels,
// blending, lightening and shifting), pure functions of their arguments.
#include "CMemoryDC.h"

#include "DrawingMath.h"
#include "MemoryDCErrors.h"

#include <algorithm>
#include <cstdint>

namespace {

int32_t Clamp255(int64_t v) {
    return static_cast<int32_t>(std::min<int64_t>(255, std::max<int64_t>(0, v)));
}

// A value rounded to single precision. The x87 unit keeps products in
// extended precision unless they are stored; the shift must be a Single.
float AsSingle(float v) {
    volatile float stored = v;
    return stored;
}

int32_t RgbOf(int32_t r, int32_t g, int32_t b) {
    return r + g * 256 + b * 65536;
}

}  // namespace

int32_t CMemoryDC::TranslateColor(int32_t clr, int32_t hPal) {
    COLORREF result = 0;
    HPALETTE hPalette = reinterpret_cast<HPALETTE>(static_cast<uintptr_t>(static_cast<uint32_t>(hPal)));
    if (FAILED(OleTranslateColor(static_cast<OLE_COLOR>(clr), hPalette, &result))) return -1;
    return static_cast<int32_t>(result);
}

int16_t CMemoryDC::GetRGB(int32_t lRGB, int16_t lNum) {
    return GuardOperation(L"GetRGB", [&]() -> int16_t {
        if (lNum < 1 || lNum > 3 || lRGB < 0 || lRGB > 0xFFFFFF) return 0;
        return static_cast<int16_t>((lRGB >> (8 * (lNum - 1))) & 255);
    });
}

int32_t CMemoryDC::AlphaBlend(int32_t lColorOne, int32_t lColorTwo, int32_t lAlpha) {
    int32_t one = TranslateColor(lColorOne);
    int32_t two = TranslateColor(lColorTwo);
    int32_t channel[3];
    for (int16_t k = 1; k <= 3; ++k) {
        double value = (static_cast<double>(GetRGB(two, k)) * (255.0 - lAlpha) +
                        static_cast<double>(GetRGB(one, k)) * lAlpha) /
                       255.0;
        channel[k - 1] = RoundToByte(value);  // outside 0..255: "Overflow"
    }
    return RgbOf(channel[0], channel[1], channel[2]);
}

int32_t CMemoryDC::LightenColor(int32_t lClrLight, int32_t lClrDark, int32_t lAmount) {
    const double scale = lAmount < 100 ? 100.0 : 1000.0;
    int32_t channel[3];
    for (int16_t k = 1; k <= 3; ++k) {
        double value = (scale / 2 + (scale - lAmount) * GetRGB(lClrDark, k) +
                        static_cast<double>(lAmount) * GetRGB(lClrLight, k)) /
                       scale;
        // Amounts outside 0..scale can leave the byte range: clamp both ways.
        channel[k - 1] = Clamp255(RoundToLong(value));
    }
    return RgbOf(channel[0], channel[1], channel[2]);
}

int32_t CMemoryDC::ShiftColor(int32_t lColor, int32_t lValue, bool bIsXP) {
    int32_t c = TranslateColor(lColor);
    int64_t red = c & 255;
    int64_t green = (c / 256) & 255;
    int64_t blue = (c / 65536) & 255;
    red += lValue;
    green += lValue;
    blue += bIsXP ? (blue * lValue) / 192 : lValue;
    return RgbOf(Clamp255(red), Clamp255(green), Clamp255(blue));
}

int32_t CMemoryDC::ShiftColorEx(int32_t Color, float PercentInDecimal) {
    // The shift is a single-precision product, as the fraction is.
    const float d = AsSingle(PercentInDecimal * 255.0f);
    int32_t red = RoundToLong(static_cast<double>(d) + (Color & 255));
    int32_t green = RoundToLong(static_cast<double>(d) + ((Color / 256) & 255));
    int32_t blue = RoundToLong(static_cast<double>(d) + ((Color / 65536) & 255));
    if (PercentInDecimal > 0) {
        red = std::min(red, 255);
        green = std::min(green, 255);
        blue = std::min(blue, 255);
    } else {
        red = std::max(red, 0);
        green = std::max(green, 0);
        blue = std::max(blue, 0);
    }
    return RgbOf(red, green, blue);
}
