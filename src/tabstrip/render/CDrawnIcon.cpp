// CDrawnIcon: what drawing one tab icon left on a surface, kept by
// the pixels it was drawn over; CIconScratch, the DIB section they are read
// through.
#include "CDrawnIcon.h"

#include <algorithm>
#include <cstring>

namespace {

// True when drawing at (x, y) of hDC can be replaced by a copy of what it
// left: 8 bits per channel (the pixels go through the scratch unchanged)
// and the whole n x n place inside one clipping rectangle.
bool CanCopyAt(HDC hDC, int32_t x, int32_t y, int lSize) {
    BITMAP bm = {};
    if (!GetObjectW(GetCurrentObject(hDC, OBJ_BITMAP), sizeof(bm), &bm)) return false;
    if (bm.bmBitsPixel * bm.bmPlanes < 24) return false;
    RECT rcClip = {};
    if (GetClipBox(hDC, &rcClip) != SIMPLEREGION) return false;
    return x >= rcClip.left && y >= rcClip.top && x + lSize <= rcClip.right &&
           y + lSize <= rcClip.bottom;
}

void CopyRows(const CIconScratch& scratch, int lFirstRow, std::vector<uint32_t>& uPixels) {
    const int lSize = scratch.Size();
    uPixels.resize(static_cast<size_t>(lSize * lSize));
    std::memcpy(uPixels.data(), scratch.Row(lFirstRow), uPixels.size() * sizeof(uint32_t));
}

}  // namespace

void CIconScratch::Size(int lNewSize) {
    if (lNewSize == m_lSize) return;
    Release();
    m_lSize = lNewSize;
}

bool CIconScratch::Ready() {
    if (m_pBits) return true;
    Release();
    const int lSize = m_lSize;
    BITMAPINFO bmi = {};
    bmi.bmiHeader.biSize = sizeof(BITMAPINFOHEADER);
    bmi.bmiHeader.biWidth = lSize;
    bmi.bmiHeader.biHeight = -2 * lSize;  // top-down
    bmi.bmiHeader.biPlanes = 1;
    bmi.bmiHeader.biBitCount = 32;
    bmi.bmiHeader.biCompression = BI_RGB;
    m_hDC = CreateCompatibleDC(nullptr);
    void* pBits = nullptr;
    m_hBmp = m_hDC ? CreateDIBSection(m_hDC, &bmi, DIB_RGB_COLORS, &pBits, nullptr, 0) : nullptr;
    if (!m_hBmp || !pBits) {
        Release();
        return false;
    }
    m_hOld = SelectObject(m_hDC, m_hBmp);
    m_pBits = static_cast<uint32_t*>(pBits);
    return true;
}

void CIconScratch::Release() {
    if (m_hOld) SelectObject(m_hDC, m_hOld);
    if (m_hBmp) DeleteObject(m_hBmp);
    if (m_hDC) DeleteDC(m_hDC);
    m_hDC = nullptr;
    m_hBmp = nullptr;
    m_hOld = nullptr;
    m_pBits = nullptr;
}

void CDrawnIcon::Draw(CMemoryDC& dc, IPictureDisp* oPicture, int32_t x, int32_t y,
                      CIconScratch& scratch) {
    HDC hDC = dc.hDc();
    const int lSize = scratch.Size();
    const int lPixels = lSize * lSize;
    if (!dc.IsCreated() || !CanCopyAt(hDC, x, y, lSize) || !scratch.Ready()) {
        dc.DrawPicture(oPicture, x, y, lSize, lSize, false, -1, -1);
        return;
    }
    const COLORREF clrText = GetTextColor(hDC);
    const COLORREF clrBack = GetBkColor(hDC);
    BitBlt(scratch.hDc(), 0, 0, lSize, lSize, hDC, x, y, SRCCOPY);
    GdiFlush();
    const uint32_t* pUnder = scratch.Row(0);
    const size_t lBytes = static_cast<size_t>(lPixels) * sizeof(uint32_t);
    for (size_t i = m_uDrawn.size(); i-- > 0;) {
        const Drawn& d = m_uDrawn[i];
        if (d.clrText != clrText || d.clrBack != clrBack ||
            std::memcmp(d.uUnder.data(), pUnder, lBytes) != 0)
            continue;
        std::memcpy(scratch.Row(lSize), d.uResult.data(), lBytes);
        BitBlt(hDC, x, y, lSize, lSize, scratch.hDc(), 0, lSize, SRCCOPY);
        // The one used last goes to the end, the last to be let go of.
        const auto it = m_uDrawn.begin() + static_cast<std::ptrdiff_t>(i);
        std::rotate(it, it + 1, m_uDrawn.end());
        return;
    }

    dc.DrawPicture(oPicture, x, y, lSize, lSize, false, -1, -1);
    BitBlt(scratch.hDc(), 0, lSize, lSize, lSize, hDC, x, y, SRCCOPY);
    GdiFlush();
    Drawn d;
    d.clrText = clrText;
    d.clrBack = clrBack;
    CopyRows(scratch, 0, d.uUnder);
    CopyRows(scratch, lSize, d.uResult);
    m_uDrawn.push_back(std::move(d));
    if (m_uDrawn.size() > kMaxDrawn) m_uDrawn.erase(m_uDrawn.begin());
}
