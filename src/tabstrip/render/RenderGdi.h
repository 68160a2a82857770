// What the tab renderers share besides the common owners: the OLE system
// colours they use, a pen selected for a run of lines and a polygon clipping
// region (each released when it goes out of scope, also when a drawing error
// unwinds), and the window rectangle at the origin.
#pragma once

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

// Sets a font object's Bold setting, only when it differs.
void SetBold(IFont* pFont, bool bBold);

// The window rectangle of a window moved to (0, 0): (0, 0, W, H).
RECT WindowRectAtOrigin(HWND hWnd);

}  // namespace render
