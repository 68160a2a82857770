// The system's dots per inch, read once when the program starts, and the one
// rule that brings numbers designed at 96 dots per inch to that scale.
#pragma once

#include <vector>

// The scaling rule at one DPI. It asks the system nothing, so that it can be
// used and tested at any scale; SystemScale() below is the program's own.
// The scale is s = dpi / 96 (1 at 96, 1.25 at 120, 1.5 at 144, 2 at 192).
class DpiScale {
public:
    // A DPI below 1 (a screen that reports none) counts as 96.
    explicit DpiScale(int lDpi) : m_lDpi(lDpi > 0 ? lDpi : 96) {}

    int Dpi() const { return m_lDpi; }

    // A length designed in pixels at 96 dpi, at this scale: n * s, rounded
    // to the nearest pixel, halves away from zero (25 is 38 at 144).
    int Scale(int lPixels96) const;

    // The width of a line: one pixel below 200 %, two at 200 % and above.
    int LineWidth() const { return m_lDpi >= 192 ? 2 : 1; }

    // Twips (1/1440 inch) to pixels and back at the exact ratio of 1440 / dpi
    // twips per pixel (7.5 at 192), rounded like Scale.
    int TwipsToPixels(int lTwips) const;
    int PixelsToTwips(int lPixels) const;

    // LOGFONT's height of a font of the given size in points: negative, the
    // character height, rounded like Scale.
    int FontHeight(double dPoints) const;

private:
    int m_lDpi;
};

// The system DPI: GetDpiForSystem where the system has it (Windows 10 1607
// and later), otherwise LOGPIXELSY of the screen. Read at the first call,
// which the program makes at start-up, and kept: a system-DPI-aware process
// keeps that DPI for its whole life.
int SystemDpi();

// The rule at the system DPI.
const DpiScale& SystemScale();

// One of the sizes a picture was drawn at, with the resource that holds it.
struct DrawnPicture {
    int lSize;
    int nId;
};

// Of the sizes a picture was drawn at (in ascending order, at least one),
// the one to show for a wanted size so that it is never stretched: the
// wanted size when the picture was drawn at it, else the largest smaller
// one, else the smallest.
const DrawnPicture& SharpPicture(const std::vector<DrawnPicture>& uDrawn, int lWanted);
