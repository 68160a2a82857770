// The looks shared by the slanted styles (the white one and the coloured one).
#include "SlantedLook.h"

#include "RenderGdi.h"

#include <stdexcept>

namespace render {

int32_t& TableColor(int32_t (&lColors)[8], int32_t k) {
    if (k < 1 || k > 8) throw std::out_of_range("colour number");
    return lColors[k - 1];
}

int32_t TableColor(const int32_t (&lColors)[8], int32_t k) {
    if (k < 1 || k > 8) throw std::out_of_range("colour number");
    return lColors[k - 1];
}

void PaintFace(CMemoryDC& dc, int32_t x, int32_t y, int32_t w, int32_t h, const SlantedFace& face) {
    if (face.bGradient) {
        // Direction 1: the second colour in the top row, the first at the bottom.
        dc.DrawGradient(x, y, w, h, ToRGB(face.lBottom), ToRGB(face.lTop), 1);
    } else {
        dc.FillRect(x, y, x + w, y + h, face.lTop);
    }
}

void DrawSlantedBorder(HDC hDC, const RECT& rc, int32_t S, int32_t lMiddle) {
    const LONG W = rc.right, H = rc.bottom;
    {
        CPenRun pen(hDC, kBtnShadow);
        pen.Line({{0, H - 2}, {0, S - 3}});
    }
    {
        CPenRun pen(hDC, kBtnShadow);
        pen.Line({{W - 1, S - 3}, {W - 1, H - 1}, {-1, H - 1}});
    }
    {
        CPenRun pen(hDC, lMiddle);
        pen.Line({{1, H - 2}, {1, S - 2}, {W - 2, S - 2}});
        pen.Line({{1, H - 2}, {W - 1, H - 2}});
        pen.Line({{W - 2, S - 2}, {W - 2, H - 2}});
    }
    {
        CPenRun pen(hDC, kBtnShadow);
        pen.Line({{2, H - 3}, {2, S - 1}, {W - 3, S - 1}});
    }
    {
        CPenRun pen(hDC, kBtnHighlight);
        pen.Line({{2, H - 3}, {W - 2, H - 3}});
        pen.Line({{W - 3, S - 1}, {W - 3, H - 3}});
    }
}

// The line under the row is a line wide; the frame's rows under it and its
// columns stay one pixel wide. No two of the lines and dots below share a
// pixel unless they share its colour, so they are drawn by colour.
void DrawSlantedBand(CMemoryDC& dc, const RECT& rc, int32_t S, int32_t lLineWidth, int32_t lMiddle,
                     const SlantedFace& face, bool bLeftLine) {
    const int32_t W = rc.right, H = rc.bottom, lLine = RowLineTop(S, lLineWidth);
    PaintFace(dc, 0, 0, W, lLine, face);
    CWideLines(dc, lLineWidth).Line(0, lLine, W - 1, lLine, kBtnShadow);
    CWideLines px(dc, 1);
    px.Line(W - 1, lLine, W - 1, lLine + lLineWidth, kBtnShadow);
    px.Line(2, S - 1, W - 2, S - 1, kBtnShadow);
    px.Line(0, S - 2, 0, S, kBtnShadow);
    px.Line(W - 1, S - 2, W - 1, S, kBtnShadow);
    if (bLeftLine) px.Line(0, 0, 0, H, kBtnShadow);
    px.Line(1, S - 2, W - 1, S - 2, lMiddle);
    px.Dot(1, S - 1, ToRGB(lMiddle));
    px.Dot(W - 2, S - 1, ToRGB(lMiddle));
}

void DrawSlantedEmptyBand(CMemoryDC& oMemDC, CMemoryDC& oTabDC, const RECT& rc, int32_t S) {
    const int32_t W = rc.right;
    oTabDC.Cls(kAppWorkspace);
    oMemDC.Cls(kAppWorkspace);
    oMemDC.DrawLine(0, 0, 0, S, kBtnShadow);
    oMemDC.DrawLine(1, 0, 1, S, kAppWorkspace);
    oMemDC.DrawLine(2, 0, 2, S, kBtnShadow);
    oTabDC.DrawLine(0, 0, 0, S, kBtnShadow);
    oMemDC.DrawLine(W - 1, 0, W - 1, S, kBtnShadow);
    oMemDC.DrawLine(W - 2, 0, W - 2, S, kAppWorkspace);
    oMemDC.DrawLine(W - 3, 0, W - 3, S, kBtnHighlight);
}

void DrawSlantedRowBackground(CMemoryDC& oTabDC, int32_t S, int32_t lLineWidth, int32_t lMiddle,
                              const SlantedFace& face) {
    // The surface only grows: its whole width is painted, so nothing of an
    // earlier, wider row is left beyond the last tab. The face and the lines
    // under it cover every row of the surface (it is S high).
    const int32_t Wt = oTabDC.Width(), lLine = RowLineTop(S, lLineWidth);
    PaintFace(oTabDC, 0, 0, Wt, lLine, face);
    CWideLines(oTabDC, lLineWidth).Line(0, lLine, Wt, lLine, kBtnShadow);
    CWideLines px(oTabDC, 1);
    px.Line(0, S - 2, Wt, S - 2, lMiddle);
    px.Line(0, S - 1, Wt, S - 1, kBtnShadow);
}

// The shapes as drawn at 96 dpi, scaled: the slant runs from 15 columns left
// of the tab's left edge up to 2 columns right of it, the top corner ends 6
// columns in. The lines themselves (the outline, the inner line inside it,
// the line under the tab) are each a line wide, one line width apart where
// at 96 dpi they are one pixel apart.
void DrawSlantedLines(CMemoryDC& dc, const DpiScale& u, const RECT& r, int32_t lOutline,
                      int32_t lInner, int32_t lUnderLine) {
    const int32_t L = r.left, T = r.top, R = r.right, B = r.bottom;
    const int32_t lFoot = L - u.Scale(15), lShoulder = L + u.Scale(2), lCorner = L + u.Scale(6);
    CWideLines ln(dc, u.LineWidth());
    const int32_t w = ln.Width();
    ln.Dot(lFoot, B - 2 * w, ToRGB(lOutline));
    ln.Line(lFoot + w, B - 2 * w, lShoulder, T + 2 * w, lOutline);
    ln.Line(lShoulder, T + 2 * w, lCorner, T + w, lOutline);
    ln.Line(lCorner, T, R - 2 * w, T, lOutline);
    ln.Dot(R - 2 * w, T + w, ToRGB(lOutline));
    ln.Line(R - w, T + 2 * w, R - w, B, lOutline);

    ln.Line(lFoot + 2 * w, B - 2 * w, lShoulder, T + 3 * w, lInner);
    ln.Line(lShoulder, T + 3 * w, lCorner, T + 2 * w, lInner);
    ln.Line(lCorner, T + w, R - 2 * w, T + w, lInner);
    ln.Line(R - 2 * w, T + 2 * w, R - 2 * w, B, lInner);

    ln.Line(lFoot, B - w, R, B - w, lUnderLine);
}

void DrawPlainLines(CMemoryDC& dc, const DpiScale& u, const RECT& r) {
    const int32_t L = r.left, T = r.top, R = r.right, B = r.bottom;
    const int32_t lShoulder = L + u.Scale(2), lCorner = L + u.Scale(6);
    CWideLines ln(dc, u.LineWidth());
    const int32_t w = ln.Width();
    ln.Dot(lShoulder - w, T + 3 * w, ToRGB(kBtnShadow));
    ln.Line(lShoulder, T + 2 * w, lCorner, T + w, kBtnShadow);
    ln.Line(lCorner, T, R - 2 * w, T, kBtnShadow);
    ln.Dot(R - 2 * w, T + w, ToRGB(kBtnShadow));
    ln.Line(R - w, T + 2 * w, R - w, B, kBtnShadow);

    ln.Line(lShoulder, T + 3 * w, lCorner, T + 2 * w, kBtnFace);
    ln.Line(lCorner, T + w, R - 2 * w, T + w, kBtnFace);
    ln.Line(R - 2 * w, T + 2 * w, R - 2 * w, B, kBtnFace);
}

// The body inside the lines: the slanted shape's foot 3 line widths in from
// the outline's and on the row just above the line under the tab (so that
// the body reaches that line all along), its shoulder and corner one and
// two in; the plain shape starts right of the column it shares with the
// tab before it.
void PaintTabBody(CMemoryDC& dc, const DpiScale& u, const RECT& r, bool bSlanted,
                  const SlantedFace& face) {
    const LONG L = r.left, T = r.top, R = r.right, B = r.bottom, w = u.LineWidth();
    const LONG lFoot = L - u.Scale(15), lShoulder = L + u.Scale(2), lCorner = L + u.Scale(6);
    // The top edge runs from the inner line's last row down one row.
    const LONG lInnerEnd = T + 2 * w - 1;
    const POINT slanted[5] = {{lFoot + 3 * w, B - w - 1}, {lShoulder + w, T + 3 * w},
                              {lCorner + 2 * w, lInnerEnd}, {R - 2 * w, lInnerEnd + 1},
                              {R - 2 * w - 1, B - w}};
    const POINT plain[5] = {{L + 1, B - w}, {L + 1, T + 4 * w}, {lCorner + 2 * w, lInnerEnd},
                            {R - 2 * w, lInnerEnd + 1}, {R - 2 * w - 1, B - w}};
    CPolygonClip clip(dc.hDc(), bSlanted ? slanted : plain, 5);
    const RECT& box = clip.Box();
    PaintFace(dc, box.left, box.top, box.right - box.left, box.bottom - box.top, face);
}

void DrawSlantedButtonArea(CMemoryDC& dc, const RECT& rc, int32_t S, int32_t lLineWidth,
                           int32_t lAreaWidth, const SlantedFace& face) {
    const int32_t W = rc.right, w = lAreaWidth, lLine = RowLineTop(S, lLineWidth);
    dc.DrawGradient(W - w, 0, w, S - 2, ToRGB(face.lBottom), ToRGB(face.lTop), 1);
    CWideLines(dc, lLineWidth).Line(W - w, lLine, W, lLine, kBtnShadow);
}

// The look's fill, a blend of the highlight and window colours, or, where the
// glyph does not stand off it (or high contrast is on), the highlight colour
// or else the button face.
int32_t HotFill(int32_t lGlyph) {
    const int32_t lLook = CMemoryDC::AlphaBlend(
        kHighlight, CMemoryDC::AlphaBlend(kWindow, kBtnFace, 220), 85);
    if (!SystemHighContrast() && LowestContrast({lGlyph, lLook, lLook}) >= kGlyphContrast) return lLook;
    if (LowestContrast({lGlyph, kHighlight, kHighlight}) >= kGlyphContrast) return kHighlight;
    return kBtnFace;
}

void DrawSlantedHotButton(CMemoryDC& dc, int32_t lLineWidth, const RECT& rButton, bool bClose,
                          int32_t lGlyph) {
    const int32_t lHot = HotFill(lGlyph);
    dc.FillRect(rButton.left, rButton.top, rButton.right, rButton.bottom, lHot);
    if (bClose) dc.ForeColor(lGlyph);
    CWideLines(dc, lLineWidth)
        .Edges3D(rButton.left, rButton.top, rButton.right, rButton.bottom, kHighlight, kHighlight);
}

CInkOnFace ReadableTabColors(const CInkOnFace& look, bool bActive) {
    if (bActive)
        return ReadableColors(look, kTextContrast, {kWindowColors, kButtonColors, kHighlightColors});
    return ReadableColors(look, kTextContrast, {kButtonColors, kWindowColors, kHighlightColors});
}

CInkOnFace ReadableTabColors(const CBandPass& p, const CInkOnFace& look, bool bActive) {
    for (const CBandPass::CKnownInk& k : p.uKnownInks)
        if (k.bActive == bActive && k.uLook.lInk == look.lInk && k.uLook.lFaceTop == look.lFaceTop &&
            k.uLook.lFaceBottom == look.lFaceBottom)
            return k.uInk;
    const CInkOnFace ink = ReadableTabColors(look, bActive);
    p.uKnownInks.push_back({look, bActive, ink});
    return ink;
}

SlantedFace TabFace(const CInkOnFace& c) {
    return SlantedFace{c.lFaceTop != c.lFaceBottom, c.lFaceTop, c.lFaceBottom};
}

int32_t SlantedGlyphColor(const SlantedFace& face) {
    return ReadableInk({kWindowText, face.lTop, face.lBottom}, kGlyphContrast,
                       {kButtonColors.lInk, kWindowColors.lInk});
}

}  // namespace render
