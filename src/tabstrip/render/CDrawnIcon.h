// CDrawnIcon: what drawing one tab icon (16 x 16 at 96 dpi) left on a surface, kept by
// the pixels it was drawn over, so that drawing it again over the same
// pixels is one copy; and CIconScratch, the small DIB section through which
// those pixels are read.
#pragma once

#include "CMemoryDC.h"

#include <windows.h>
#include <ocidl.h>

#include <cstdint>
#include <vector>

// An n x 2n pixel, 32-bit DIB section in a memory DC of its own, for icons
// n x n: the top half takes the pixels under an icon, the bottom half what
// drawing left.
class CIconScratch {
public:
    static const int kSize = 16;  // n until set

    CIconScratch() = default;
    ~CIconScratch() { Release(); }
    CIconScratch(const CIconScratch&) = delete;
    CIconScratch& operator=(const CIconScratch&) = delete;

    // Makes the DC and the DIB section on first use; false when they cannot
    // be made.
    bool Ready();
    void Release();
    // The icons' size n; another size lets go of the section.
    int Size() const { return m_lSize; }
    void Size(int lSize);

    HDC hDc() const { return m_hDC; }
    // Row r (0 = top) of the 2n rows.
    uint32_t* Row(int r) const { return m_pBits + r * m_lSize; }

private:
    int m_lSize = kSize;
    HDC m_hDC = nullptr;
    HBITMAP m_hBmp = nullptr;
    HGDIOBJ m_hOld = nullptr;
    uint32_t* m_pBits = nullptr;
};

class CDrawnIcon {
public:
    // Draws oPicture, an n x n icon (n the scratch's size), at (x, y) of dc
    // exactly as dc.DrawPicture(oPicture, x, y, n, n) does. Where that can be done by
    // a copy (a true-colour surface, no clipping inside the icon's place)
    // and the same pixels lay under it before, with the same text and
    // background colours in the surface (a monochrome icon is drawn in
    // them), what drawing left then is copied back; otherwise the picture is
    // drawn and what it left is kept.
    void Draw(CMemoryDC& dc, IPictureDisp* oPicture, int32_t x, int32_t y, CIconScratch& scratch);

    size_t Count() const { return m_uDrawn.size(); }

private:
    static const size_t kMaxDrawn = 8;
    struct Drawn {
        COLORREF clrText;
        COLORREF clrBack;
        std::vector<uint32_t> uUnder;   // n x n each, row by row
        std::vector<uint32_t> uResult;
    };
    std::vector<Drawn> m_uDrawn;  // the one used last at the end
};
