// Twips (1/1440 inch) to pixels and back, at the screen's real resolution.
#pragma once

#include <windows.h>

// Twips per pixel horizontally and vertically: 1440 / dots per inch
// (15 at 96 dpi).
inline int TwipsPerPixelX() {
    HDC hDC = GetDC(nullptr);
    int dpi = GetDeviceCaps(hDC, LOGPIXELSX);
    ReleaseDC(nullptr, hDC);
    return dpi > 0 ? 1440 / dpi : 15;
}

inline int TwipsPerPixelY() {
    HDC hDC = GetDC(nullptr);
    int dpi = GetDeviceCaps(hDC, LOGPIXELSY);
    ReleaseDC(nullptr, hDC);
    return dpi > 0 ? 1440 / dpi : 15;
}

// Rounded to the nearest pixel (half away from zero).
inline int TwipsToPixelsX(int lTwips) { return MulDiv(lTwips, 1, TwipsPerPixelX()); }
inline int TwipsToPixelsY(int lTwips) { return MulDiv(lTwips, 1, TwipsPerPixelY()); }
inline int PixelsToTwipsX(int lPixels) { return lPixels * TwipsPerPixelX(); }
inline int PixelsToTwipsY(int lPixels) { return lPixels * TwipsPerPixelY(); }

// Height of a font of the given size in points at the screen's resolution,
// as LOGFONT wants it (negative: character height).
inline int FontHeightForPoints(double dPoints) {
    HDC hDC = GetDC(nullptr);
    int dpi = GetDeviceCaps(hDC, LOGPIXELSY);
    ReleaseDC(nullptr, hDC);
    return -MulDiv(static_cast<int>(dPoints * 100 + 0.5), dpi, 7200);
}
