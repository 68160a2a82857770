// Rounding and overflow-checked conversions of the drawing surface.
#include "DrawingMath.h"

#include "MemoryDCErrors.h"

#include <cmath>
#include <limits>

// Rounds and narrows numbers, checking the range before each cast to 32 bits. RoundToLong and
// RoundToByte build on RoundHalfEven, while LogFontHeight applies the same half-to-even rule in
// integers, so no precision is lost in a double.
double RoundHalfEven(double v) {
    if (!std::isfinite(v)) return v;
    double lower = std::floor(v);
    double diff = v - lower;
    if (diff > 0.5) return lower + 1.0;
    if (diff < 0.5) return lower;
    return std::fmod(lower, 2.0) == 0.0 ? lower : lower + 1.0;
}

int32_t RoundToLong(double v) {
    double r = RoundHalfEven(v);
    // The test is negated so that NaN, which fails both comparisons, raises too.
    if (!(r >= -2147483648.0 && r <= 2147483647.0)) RaiseRuntimeError(kErrOverflow, L"Overflow");
    return static_cast<int32_t>(r);
}

int32_t RoundToByte(double v) {
    double r = RoundHalfEven(v);
    // The range applies after rounding: -0.5 becomes 0 and passes, 255.5 becomes 256 and raises.
    if (!(r >= 0.0 && r <= 255.0)) RaiseRuntimeError(kErrOverflow, L"Overflow");
    return static_cast<int32_t>(r);
}

int32_t LogFontHeight(int64_t cySize, int32_t lDpi) {
    // S x P in ten-thousandths, exactly, as long as it fits in 64 bits.
    int64_t dpiAbs = lDpi < 0 ? -static_cast<int64_t>(lDpi) : lDpi;
    // Checked by division before the product is formed; zero dpi skips the division.
    int64_t sizeLimit = dpiAbs ? std::numeric_limits<int64_t>::max() / dpiAbs : 0;
    if (dpiAbs && (cySize > sizeLimit || cySize < -sizeLimit))
        RaiseRuntimeError(kErrOverflow, L"Overflow");
    int64_t product = cySize * lDpi;
    int64_t whole = product / 10000;
    int64_t rest = product % 10000;
    int64_t restAbs = rest < 0 ? -rest : rest;
    if (restAbs > 5000 || (restAbs == 5000 && whole % 2 != 0)) whole += product < 0 ? -1 : 1;
    // 12 points at 96 dpi: 120000 x 96 / 10000 = 1152, and 1152 / 72 gives -16.
    int64_t height = -(whole / 72);
    if (height < std::numeric_limits<int32_t>::min() || height > std::numeric_limits<int32_t>::max())
        RaiseRuntimeError(kErrOverflow, L"Overflow");
    return static_cast<int32_t>(height);
}
