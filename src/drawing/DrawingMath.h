// The surface's arithmetic: rounding to the nearest whole number with halves
// going to the even neighbour, conversions that raise "Overflow" when the
// value does not fit, and the font height for a point size.
#pragma once

#include <cstdint>

// To the nearest whole number, halves to the even neighbour (2.5 -> 2,
// 3.5 -> 4, -2.5 -> -2); independent of the floating-point rounding mode.
// Infinities and NaN come back unchanged.
double RoundHalfEven(double v);

// RoundHalfEven into a 32-bit integer; raises error 6 "Overflow" when the
// rounded value does not fit (or v is NaN).
int32_t RoundToLong(double v);

// RoundHalfEven into a byte; raises error 6 "Overflow" outside 0..255.
int32_t RoundToByte(double v);

// The LOGFONT height for a size in points given as a currency value
// (ten-thousandths of a point) at lDpi dots per inch: -(S x P / 72), where
// S x P is rounded half to even and the division truncates toward zero.
// Raises error 6 "Overflow" when the result does not fit in 32 bits.
int32_t LogFontHeight(int64_t cySize, int32_t lDpi);
