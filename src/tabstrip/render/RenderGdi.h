// Small owners used by the tab renderers: the window device context, a pen
// selected for a run of lines, and a polygon clipping region. Each releases
// what it made when it goes out of scope, also when a drawing error unwinds.
#pragma once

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

// The window device context of a window (GetWindowDC), released on exit.
class CWindowDC {
public:
    explicit CWindowDC(HWND hWnd) : m_hWnd(hWnd), m_hDC(GetWindowDC(hWnd)) {}
    ~CWindowDC() {
        if (m_hDC) ReleaseDC(m_hWnd, m_hDC);
    }
    CWindowDC(const CWindowDC&) = delete;
    CWindowDC& operator=(const CWindowDC&) = delete;

    HDC get() const { return m_hDC; }

private:
    HWND m_hWnd;
    HDC m_hDC;
};

// A solid pen of width 1 in one colour, selected into a DC for a run of
// lines; the previous pen is selected back and the pen deleted on exit.
class CPenRun {
public:
    CPenRun(HDC hDC, int32_t lColor);
    ~CPenRun();
    CPenRun(const CPenRun&) = delete;
    CPenRun& operator=(const CPenRun&) = delete;

    // MoveToEx to the first point, LineTo each of the others.
    void Line(std::initializer_list<POINT> points);

private:
    HDC m_hDC;
    HPEN m_hPen;
    HGDIOBJ m_hOld;
};

// A polygon region (ALTERNATE) selected as the clipping region of a DC; the
// clipping is removed and the region deleted on exit.
class CPolygonClip {
public:
    CPolygonClip(HDC hDC, const POINT* pPoints, int nPoints);
    ~CPolygonClip();
    CPolygonClip(const CPolygonClip&) = delete;
    CPolygonClip& operator=(const CPolygonClip&) = delete;

    // The bounding box of the region (GetRgnBox).
    const RECT& Box() const { return m_rcBox; }

private:
    HDC m_hDC;
    HRGN m_hRgn;
    RECT m_rcBox;
};

// Sets a font object's Bold setting, only when it differs.
void SetBold(IFont* pFont, bool bBold);

// The window rectangle of a window moved to (0, 0): (0, 0, W, H).
RECT WindowRectAtOrigin(HWND hWnd);

}  // namespace render
