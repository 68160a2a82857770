// Twips (1/1440 inch) to pixels and back, at the system's DPI: the shell's
// form layout and the tab strip's extent in its container.
#pragma once

#include "Dpi.h"

// Rounded to the nearest pixel or twip (half away from zero), at the exact
// ratio of 1440 / dpi twips per pixel (15 at 96 dpi, 7.5 at 192). The
// system DPI is the same across and down.
inline int TwipsToPixelsX(int lTwips) { return SystemScale().TwipsToPixels(lTwips); }
inline int TwipsToPixelsY(int lTwips) { return SystemScale().TwipsToPixels(lTwips); }
inline int PixelsToTwipsX(int lPixels) { return SystemScale().PixelsToTwips(lPixels); }
inline int PixelsToTwipsY(int lPixels) { return SystemScale().PixelsToTwips(lPixels); }

// Height of a font of the given size in points at the system's DPI, as
// LOGFONT wants it (negative: character height).
inline int FontHeightForPoints(double dPoints) { return SystemScale().FontHeight(dPoints); }
