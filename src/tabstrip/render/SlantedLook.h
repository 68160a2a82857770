// The looks that the two slanted styles share: the colour-table lookup, the
// border of the MDI client window, the band, the empty band, the row
// background, the slanted and plain tab shapes with their clipped bodies,
// and the hot buttons.
#pragma once

#include "CBandLook.h"
#include "CMemoryDC.h"
#include "Dpi.h"
#include "ColorContrast.h"

#include <windows.h>

#include <cstdint>

namespace render {

// The colour-table entry of colour number k (1..8), the entry itself;
// throws std::out_of_range for any other number.
int32_t& TableColor(int32_t (&lColors)[8], int32_t k);
int32_t TableColor(const int32_t (&lColors)[8], int32_t k);

// A face of a slanted style: a plain fill, or a vertical gradient from its
// top colour to its bottom colour.
struct SlantedFace {
    bool bGradient;
    int32_t lTop;
    int32_t lBottom;
};

// Paints (x, y)-(x + w, y + h) of a surface with a face.
void PaintFace(CMemoryDC& dc, int32_t x, int32_t y, int32_t w, int32_t h, const SlantedFace& face);

// The 3-pixel border and the rows around the band, with pens on the window DC.
void DrawSlantedBorder(HDC hDC, const RECT& rc, int32_t S, int32_t lMiddle);

// The band on the window surface (bLeftLine: style 4's shadow line at x = 0).
void DrawSlantedBand(CMemoryDC& dc, const RECT& rc, int32_t S, int32_t lLineWidth, int32_t lMiddle,
                     const SlantedFace& face, bool bLeftLine);

// The look of a band without tabs.
void DrawSlantedEmptyBand(CMemoryDC& oMemDC, CMemoryDC& oTabDC, const RECT& rc, int32_t S);

// The background of the tab row, over the whole row surface.
void DrawSlantedRowBackground(CMemoryDC& oTabDC, int32_t S, int32_t lLineWidth, int32_t lMiddle,
                              const SlantedFace& face);

// The lines of the slanted shape (first or active tab): outline, inner line
// and the line under the tab.
void DrawSlantedLines(CMemoryDC& dc, const DpiScale& u, const RECT& r, int32_t lOutline, int32_t lInner,
                      int32_t lUnderLine);

// The lines of the plain shape (any other tab).
void DrawPlainLines(CMemoryDC& dc, const DpiScale& u, const RECT& r);

// The body of a tab over the bounding box of its shape, clipped to the
// shape: a plain fill of face.lTop when the face is not a gradient.
void PaintTabBody(CMemoryDC& dc, const DpiScale& u, const RECT& r, bool bSlanted, const SlantedFace& face);

// The button area behind the three buttons.
void DrawSlantedButtonArea(CMemoryDC& dc, const RECT& rc, int32_t S, int32_t lLineWidth,
                           int32_t lAreaWidth, const SlantedFace& face);

// The hot look of a button (the same whether or not it is pressed); for the
// close button it also sets the glyph's text colour. The fill stands off the
// glyph colour lGlyph.
void DrawSlantedHotButton(CMemoryDC& dc, int32_t lLineWidth, const RECT& rButton, bool bClose,
                          int32_t lGlyph);

// A tab's body and caption: the look's own colours when the caption stands
// off the body (and high contrast is off); otherwise system colours that
// belong together, the window's for the active tab, the buttons' for the
// others.
CInkOnFace ReadableTabColors(const CInkOnFace& look, bool bActive);
// The same for a tab of pass p, worked out once in the pass for tabs alike.
CInkOnFace ReadableTabColors(const CBandPass& p, const CInkOnFace& look, bool bActive);

// The face a tab's body is painted with: a gradient when its top and bottom
// colours differ.
SlantedFace TabFace(const CInkOnFace& c);

// The ink of the button glyphs on the button area's face: COLOR_WINDOWTEXT
// where it stands off the face, else the button or window text.
int32_t SlantedGlyphColor(const SlantedFace& face);

}  // namespace render
