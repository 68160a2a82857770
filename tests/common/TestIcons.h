// TestIcons: icons for the tests, the demo and the soak, made from a
// function that gives every pixel, in the formats windows hand out: colour
// with a transparency mask, 32-bit colour with an alpha channel, and
// monochrome (an AND mask over an XOR mask).
#pragma once

#include <windows.h>

#include <functional>

// One pixel of an icon: its colour and how opaque it is (0 to 255).
struct IconPixel {
    COLORREF clr;
    int alpha;
};

enum class IconFormat {
    Masked,  // colour, and a mask: a pixel of alpha 0 is transparent, any other opaque
    Alpha,   // 32-bit colour with its alpha (premultiplied, as icons store it); empty mask
};

// An n x n icon whose pixel (x, y) is pixel(x, y). The caller destroys it.
HICON MakeIcon(int n, IconFormat format, const std::function<IconPixel(int x, int y)>& pixel);

// An n x n monochrome icon: andBit(x, y) and xorBit(x, y) are the pixel's
// bits of the two masks (AND 1, XOR 0: transparent).
HICON MakeMonochromeIcon(int n, const std::function<bool(int x, int y)>& andBit,
                         const std::function<bool(int x, int y)>& xorBit);

// A square of fill inside a 2-pixel frame of the frame colour; with
// bFrameOpaque false the frame is transparent.
HICON FramedSquareIcon(int n, COLORREF frame, COLORREF fill, bool bFrameOpaque = true);

// A square: left half one colour, right half another, all opaque.
HICON TwoColorIcon(int n, COLORREF left, COLORREF right);

// The size of an icon's bitmaps (0 x 0 for no icon).
SIZE IconSize(HICON hIcon);

// An n x n icon with an alpha channel, as the program's page icon has: a
// disc of clr whose edge fades out, so that how it is drawn depends on
// what lies under it.
HICON FadingIcon(int n, COLORREF clr);
