// What the tab renderers share besides the common owners: the OLE system
// colours they use, a pen selected for a run of lines and a polygon clipping
// region (each released when it goes out of scope, also when a drawing error
// unwinds), lines as wide as the scale's line width on a surface, and the
// window rectangle at the origin.
#pragma once

#include "CMemoryDC.h"
#include "Owners.h"

#include <windows.h>
#include <olectl.h>

#include <cstdint>
#include <initializer_list>

namespace render {

// OLE system colours the renderers use.
const int32_t kBtnFace = 0x8000000F;
const int32_t kBtnShadow = 0x80000010;
const int32_t kBtnHighlight = 0x80000014;
const int32_t k3DDkShadow = 0x80000015;
const int32_t k3DLight = 0x80000016;
const int32_t kWindow = 0x80000005;
const int32_t kWindowText = 0x80000008;
const int32_t kHighlight = 0x8000000D;
const int32_t kAppWorkspace = 0x8000000C;
const int32_t kWhite = 0xFFFFFF;

// An OLE colour as an RGB value (what pens, gradients and pixels take).
int32_t ToRGB(int32_t lColor);

// A solid pen of width 1 in one colour, selected into a DC for a run of
// lines; the previous pen is selected back and the pen deleted on exit.
class CPenRun {
public:
    CPenRun(HDC hDC, int32_t lColor)
        : m_hDC(hDC),
          m_oPen(CreatePen(PS_SOLID, 1, static_cast<COLORREF>(ToRGB(lColor)))),
          m_oSelected(hDC, m_oPen.Get()) {}

    // MoveToEx to the first point, LineTo each of the others.
    void Line(std::initializer_list<POINT> points) {
        bool bFirst = true;
        for (const POINT& pt : points) {
            if (bFirst) {
                MoveToEx(m_hDC, pt.x, pt.y, nullptr);
                bFirst = false;
            } else {
                LineTo(m_hDC, pt.x, pt.y);
            }
        }
    }

private:
    HDC m_hDC;
    OwnedPen m_oPen;
    SelectInDC m_oSelected;
};

// A polygon region (ALTERNATE) selected as the clipping region of a DC; the
// clipping is removed and the region deleted on exit.
class CPolygonClip {
public:
    CPolygonClip(HDC hDC, const POINT* pPoints, int nPoints)
        : m_hDC(hDC), m_oRgn(CreatePolygonRgn(pPoints, nPoints, ALTERNATE)), m_rcBox() {
        if (m_oRgn) {
            SelectClipRgn(m_hDC, m_oRgn.Get());
            GetRgnBox(m_oRgn.Get(), &m_rcBox);
        }
    }
    ~CPolygonClip() {
        if (m_oRgn) SelectClipRgn(m_hDC, nullptr);
    }
    CPolygonClip(const CPolygonClip&) = delete;
    CPolygonClip& operator=(const CPolygonClip&) = delete;

    // The bounding box of the region (GetRgnBox).
    const RECT& Box() const { return m_rcBox; }

private:
    HDC m_hDC;
    OwnedRegion m_oRgn;
    RECT m_rcBox;
};

// The MDI client's frame runs along the band's last two rows, one pixel
// each at every scale; a look's line under the row lies just above them.
const int32_t kFrameRows = 2;

// The first row of the line under the row, in a band S rows high whose
// lines are lLine wide.
inline int32_t RowLineTop(int32_t S, int32_t lLine) { return S - kFrameRows - lLine; }

// The lines of a look on a surface at the line width of a scale. The looks
// place them as at 96 dpi, one line width where that drawing steps one
// pixel: each line is lWidth one-pixel lines side by side, the copies moved
// down from a mostly level line and right from a mostly upright one, so
// that at width 1 it is the one line it was. Lines and dots of one colour
// are kept and drawn together, with the surface's DC pen, when another
// colour or another kind of drawing follows, or when the object goes (the
// looks draw runs of one colour, and a call into GDI costs more than the
// pixels of a line): nothing else may draw on the surface while it holds
// lines. The surface's pen is selected back at the end.
class CWideLines {
public:
    CWideLines(CMemoryDC& dc, int32_t lWidth) : m_dc(dc), m_lWidth(lWidth < 1 ? 1 : lWidth) {}
    ~CWideLines() {
        Flush();
        if (m_hPrevious) SelectObject(m_dc.hDc(), m_hPrevious);
    }
    CWideLines(const CWideLines&) = delete;
    CWideLines& operator=(const CWideLines&) = delete;

    int32_t Width() const { return m_lWidth; }

    // From (x1, y1) up to (x2, y2), as CMemoryDC::DrawLine draws it (an
    // OLE colour).
    void Line(int32_t x1, int32_t y1, int32_t x2, int32_t y2, int32_t lColor) {
        if (!m_dc.IsCreated()) return;
        Use(static_cast<COLORREF>(CMemoryDC::TranslateColor(lColor)));
        const bool bLevel = (x2 > x1 ? x2 - x1 : x1 - x2) >= (y2 > y1 ? y2 - y1 : y1 - y2);
        for (int32_t k = 0; k < m_lWidth; ++k) {
            const int32_t dx = bLevel ? 0 : k, dy = bLevel ? k : 0;
            Add(x1 + dx, y1 + dy, x2 + dx, y2 + dy);
        }
    }

    // The square of one pixel at 96 dpi at (x, y), its top-left corner;
    // lRGB as SetPixel takes it. Each row of it is a line one square wide,
    // which leaves the pixels SetPixel would.
    void Dot(int32_t x, int32_t y, int32_t lRGB) {
        if (!m_dc.IsCreated()) return;
        Use(static_cast<COLORREF>(lRGB));
        for (int32_t dy = 0; dy < m_lWidth; ++dy) Add(x, y + dy, x + m_lWidth, y + dy);
    }

    // Draw3DRect's edges, each a line wide, inside the rectangle.
    void Edges3D(int32_t lLeft, int32_t lTop, int32_t lRight, int32_t lBottom,
                 int32_t lTopLeft, int32_t lBottomRight) {
        Flush();
        for (int32_t k = 0; k < m_lWidth; ++k)
            m_dc.Draw3DRect(lLeft + k, lTop + k, lRight - k, lBottom - k, lTopLeft, lBottomRight);
    }

    // The dotted focus rectangle, a line wide, inside rc.
    void FocusRect(const RECT& rc) {
        Flush();
        for (int32_t k = 0; k < m_lWidth; ++k) {
            const RECT r = {rc.left + k, rc.top + k, rc.right - k, rc.bottom - k};
            DrawFocusRect(m_dc.hDc(), &r);
        }
    }

private:
    static const int kMaxLines = 32;

    // What is kept is drawn first when the colour changes.
    void Use(COLORREF clr) {
        if (m_nLines > 0 && clr != m_clr) Flush();
        m_clr = clr;
    }

    void Add(int32_t x1, int32_t y1, int32_t x2, int32_t y2) {
        if (m_nLines == kMaxLines) Flush();
        m_ptEnds[2 * m_nLines] = POINT{x1, y1};
        m_ptEnds[2 * m_nLines + 1] = POINT{x2, y2};
        m_nPoints[m_nLines] = 2;
        ++m_nLines;
    }

    // Each kept line as LineTo draws it from its first point: the last
    // point left out.
    void Flush() {
        if (m_nLines == 0) return;
        const HDC hDC = m_dc.hDc();
        if (!m_hPrevious) m_hPrevious = SelectObject(hDC, GetStockObject(DC_PEN));
        SetDCPenColor(hDC, m_clr);
        PolyPolyline(hDC, m_ptEnds, m_nPoints, static_cast<DWORD>(m_nLines));
        m_nLines = 0;
    }

    CMemoryDC& m_dc;
    int32_t m_lWidth;
    HGDIOBJ m_hPrevious = nullptr;
    COLORREF m_clr = 0;
    int m_nLines = 0;
    POINT m_ptEnds[2 * kMaxLines];
    DWORD m_nPoints[kMaxLines];
};

// Sets a font object's Bold setting, only when it differs.
void SetBold(IFont* pFont, bool bBold);

// The window rectangle of a window moved to (0, 0): (0, 0, W, H).
RECT WindowRectAtOrigin(HWND hWnd);

}  // namespace render
