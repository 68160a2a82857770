// Twips (1/1440 inch) to pixels and back, at the screen's real resolution:
// the shell's form layout and the tab strip's extent in its container.
#pragma once

#include "Owners.h"

#include <windows.h>

// Twips per pixel horizontally and vertically: 1440 / dots per inch
// (15 at 96 dpi).
inline int TwipsPerPixelX() {
    ClientDC screen(nullptr);
    int dpi = GetDeviceCaps(screen.Get(), LOGPIXELSX);
    return dpi > 0 ? 1440 / dpi : 15;
}

inline int TwipsPerPixelY() {
    ClientDC screen(nullptr);
    int dpi = GetDeviceCaps(screen.Get(), LOGPIXELSY);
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
    ClientDC screen(nullptr);
    int dpi = GetDeviceCaps(screen.Get(), LOGPIXELSY);
    return -MulDiv(static_cast<int>(dPoints * 100 + 0.5), dpi, 7200);
}
