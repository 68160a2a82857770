// What the rendering tests expect of a draw pass, written from the numbers
// that define the looks and never worked out by the drawing code: the mixes
// that derive a look's colours from system colours (as their definitions
// give them), the numbers of those mixes, the rows of a vertical gradient,
// and the two shapes of a slanted tab as tables of points. The tests run on
// the shared MDI frame fixture.
#pragma once

#include "MdiFrameTest.h"

#include <windows.h>

#include <string>

using RenderTest = MdiFrameTest;

// --- the mixes of two colours, as defined ---
// Each channel (two x (255 - alpha) + one x alpha) / 255, rounded half to
// even: alpha (0 to 255) is the weight of the first colour.
COLORREF Blend(COLORREF one, COLORREF two, int lAlpha);
// The share lAmount of the light colour, in hundredths below 100 and in
// thousandths from 100 on: each channel (scale / 2 + (scale - amount) x
// dark + amount x light) / scale, rounded half to even, at most 255.
COLORREF Lighten(COLORREF light, COLORREF dark, int lAmount);
// lValue added to each channel, each kept within 0 to 255.
COLORREF Shift(COLORREF c, int lValue);

// --- the numbers of the looks' derived colours ---
struct LookNumbers {
    // Slanted styles: a hot button's fill is COLOR_HIGHLIGHT blended by
    // kHotAlpha over (COLOR_WINDOW blended by kHotInnerAlpha over COLOR_BTNFACE).
    static constexpr int kHotInnerAlpha = 220;
    static constexpr int kHotAlpha = 85;
    // Style 3: the band face runs from COLOR_BTNFACE down to COLOR_BTNFACE
    // lightened by kFaceLighten towards COLOR_WINDOW; a tab body from its
    // colour lightened by kBodyLighten towards white down to its colour.
    static constexpr int kFaceLighten = 205;
    static constexpr int kBodyLighten = 240;
    // Style 4: the active tab's outline.
    static constexpr COLORREF kActiveOutline = RGB(127, 157, 185);
    // Flat styles: the band is COLOR_BTNFACE shifted by kBackShift; an
    // inactive caption COLOR_WINDOWTEXT blended by kInactiveAlpha over
    // COLOR_BTNSHADOW.
    static constexpr int kBackShift = 18;
    static constexpr int kInactiveAlpha = 100;
};

// A style's band fill, and the glyph and hollow colours of its buttons, as
// the style's look defines them (style 3's band is a gradient: its fill
// here is the gradient's top).
struct StyleColours {
    COLORREF back;
    COLORREF glyph;
    COLORREF hollow;
};
StyleColours ColoursOf(int32_t lStyle);

// The hot colour of a button in the slanted styles.
COLORREF SlantedHotColor();

// One row of a vertical gradient from top to bottom over h rows: each
// channel top + (bottom - top) x row / (h - 1), the division truncating;
// a single row is the half-sum of the two.
COLORREF GradientRow(COLORREF top, COLORREF bottom, int h, int row);

// A corner of a slanted tab's shape: dx from the tab rectangle's left or
// right edge, dy from its top or bottom edge.
struct ShapePoint {
    enum Edge { Left, Right, Top, Bottom };
    Edge xFrom;
    int dx;
    Edge yFrom;
    int dy;
};
// The slanted shape (the first tab and the active tab) and the plain shape
// (the others), five corners each, in this order.
extern const ShapePoint kSlantedShape[5];
extern const ShapePoint kPlainShape[5];

// The body of a tab in the slanted styles: the slanted or the plain shape.
struct TabBody {
    TabBody(const RECT& r, bool bSlanted);
    ~TabBody();
    TabBody(const TabBody&) = delete;
    TabBody& operator=(const TabBody&) = delete;
    bool Contains(int x, int y) const { return PtInRegion(hRgn, x, y) != FALSE; }
    // The body's gradient at row y (top colour in the box's first row).
    COLORREF Gradient(COLORREF top, COLORREF bottom, int y) const;
    HRGN hRgn;
    RECT box;
};
