// What the rendering tests expect: the colour mixes, the slanted hot
// colour, gradient rows and the slanted tab's shapes.
#include "RenderExpect.h"

#include <cmath>

namespace {

// A COLORREF holds red in its lowest byte, then green, then blue, so callers pass 8 * k for
// channel k.
int Channel(COLORREF c, int shift) { return static_cast<int>((c >> shift) & 0xFF); }

// Rounds first and clamps after: 2.5 gives 2, 3.5 gives 4, and 255.5 becomes 256 and is then cut
// to 255.
int ToByte(double d) {
    const int v = static_cast<int>(std::nearbyint(d));  // halves to even
    return v < 0 ? 0 : (v > 255 ? 255 : v);
}

LONG PointX(const RECT& r, const ShapePoint& p) {
    return (p.xFrom == ShapePoint::Left ? r.left : r.right) + p.dx;
}

LONG PointY(const RECT& r, const ShapePoint& p) {
    return (p.yFrom == ShapePoint::Top ? r.top : r.bottom) + p.dy;
}

}  // namespace

// For a rectangle with left 100, top 4, right 200 and bottom 24 the corners are (88, 22), (103,
// 7), (108, 5), (198, 6) and (197, 23): the foot reaches 12 pixels left of the rectangle.
const ShapePoint kSlantedShape[5] = {
    {ShapePoint::Left, -12, ShapePoint::Bottom, -2},
    {ShapePoint::Left, 3, ShapePoint::Top, 3},
    {ShapePoint::Left, 8, ShapePoint::Top, 1},
    {ShapePoint::Right, -2, ShapePoint::Top, 2},
    {ShapePoint::Right, -3, ShapePoint::Bottom, -1},
};

// Only the first two corners differ from the slanted shape; the same rectangle gives (101, 23) and
// (101, 8), so nothing reaches past its left edge.
const ShapePoint kPlainShape[5] = {
    {ShapePoint::Left, 1, ShapePoint::Bottom, -1},
    {ShapePoint::Left, 1, ShapePoint::Top, 4},
    {ShapePoint::Left, 8, ShapePoint::Top, 1},
    {ShapePoint::Right, -2, ShapePoint::Top, 2},
    {ShapePoint::Right, -3, ShapePoint::Bottom, -1},
};

COLORREF Blend(COLORREF one, COLORREF two, int lAlpha) {
    int c[3];
    for (int k = 0; k < 3; ++k)
        c[k] = ToByte((Channel(two, 8 * k) * (255.0 - lAlpha) + Channel(one, 8 * k) * lAlpha) / 255.0);
    return RGB(c[0], c[1], c[2]);
}

COLORREF Lighten(COLORREF light, COLORREF dark, int lAmount) {
    const int scale = lAmount < 100 ? 100 : 1000;
    int c[3];
    for (int k = 0; k < 3; ++k) {
        // The added half comes on top of the rounding in ToByte: amount 205, light 255 and dark
        // 240 give 243575 / 1000 = 243.575, hence 244.
        const double v = (scale / 2 + (scale - lAmount) * Channel(dark, 8 * k) +
                          lAmount * Channel(light, 8 * k)) / static_cast<double>(scale);
        c[k] = ToByte(v);
    }
    return RGB(c[0], c[1], c[2]);
}

COLORREF Shift(COLORREF c, int lValue) {
    return RGB(ToByte(Channel(c, 0) + lValue), ToByte(Channel(c, 8) + lValue),
               ToByte(Channel(c, 16) + lValue));
}

StyleColours ColoursOf(int32_t lStyle) {
    switch (lStyle) {
    case 0:
    case 1: {
        const COLORREF back = Shift(Sys(COLOR_BTNFACE), LookNumbers::kBackShift);
        return {back, Sys(COLOR_3DDKSHADOW), back};
    }
    case 2: return {Sys(COLOR_BTNFACE), Sys(COLOR_WINDOWTEXT), Sys(COLOR_BTNFACE)};
    default: return {Sys(COLOR_BTNFACE), Sys(COLOR_WINDOWTEXT), Sys(COLOR_BTNFACE)};
    }
}

// The inner mix is rounded to whole channels before the second one: window 255 over face 240 gives
// 253, and a highlight channel of 0 over that gives 169.
COLORREF SlantedHotColor() {
    const COLORREF inner = Blend(Sys(COLOR_WINDOW), Sys(COLOR_BTNFACE), LookNumbers::kHotInnerAlpha);
    return Blend(Sys(COLOR_HIGHLIGHT), inner, LookNumbers::kHotAlpha);
}

COLORREF GradientRow(COLORREF top, COLORREF bottom, int h, int row) {
    // One row would make the divisor zero. Each half truncates by itself, so 255 and 255 give 254.
    if (h <= 1) {
        return RGB(Channel(bottom, 0) / 2 + Channel(top, 0) / 2,
                   Channel(bottom, 8) / 2 + Channel(top, 8) / 2,
                   Channel(bottom, 16) / 2 + Channel(top, 16) / 2);
    }
    const int n = h - 1;
    int c[3];
    for (int k = 0; k < 3; ++k) {
        const int c1 = Channel(bottom, 8 * k), c2 = Channel(top, 8 * k);
        // Multiplying before dividing makes the last row land exactly on the bottom colour.
        c[k] = c2 + ((c1 - c2) * row) / n;
    }
    return RGB(c[0], c[1], c[2]);
}

TabBody::TabBody(const RECT& r, bool bSlanted) : hRgn(nullptr), box() {
    const ShapePoint* shape = bSlanted ? kSlantedShape : kPlainShape;
    POINT pts[5];
    for (int i = 0; i < 5; ++i) pts[i] = POINT{PointX(r, shape[i]), PointY(r, shape[i])};
    hRgn = CreatePolygonRgn(pts, 5, ALTERNATE);
    GetRgnBox(hRgn, &box);
}

TabBody::~TabBody() { DeleteObject(hRgn); }

// Rows count from the region's own box, not from the tab rectangle.
COLORREF TabBody::Gradient(COLORREF top, COLORREF bottom, int y) const {
    return GradientRow(top, bottom, box.bottom - box.top, y - box.top);
}
