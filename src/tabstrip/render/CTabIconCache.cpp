// CTabIconCache: the picture of each tab's icon at the small-icon size, kept
// while the tab's window answers WM_GETICON with the same handle, and what
// drawing it left over the pixels it was drawn on.
#include "CTabIconCache.h"

#include <algorithm>
#include <set>

void CTabIconCache::SetIconSize(int32_t lSize) {
    if (lSize == m_lIconSize) return;
    Clear();
    m_lIconSize = lSize;
    m_oScratch.Size(lSize);
}

Microsoft::WRL::ComPtr<IPictureDisp> CTabIconCache::Picture(HWND hWnd, HICON hIcon, bool bBig) {
    const Key k = {hIcon, bBig};
    auto it = m_uIcons.find(k);
    if (it != m_uIcons.end()) {
        m_uWindows[hWnd] = k;
        return it->second.oPicture;
    }

    const int32_t n = m_lIconSize;
    HICON hCopy = bBig ? static_cast<HICON>(CopyImage(hIcon, IMAGE_ICON, n, n, LR_COPYFROMRESOURCE))
                       : CopyIcon(hIcon);
    if (!hCopy) return nullptr;
    if (HICON hScaled = CMemoryDC::ScaledIconCopy(hCopy, n, n)) {
        DestroyIcon(hCopy);
        hCopy = hScaled;
    }
    Microsoft::WRL::ComPtr<IPictureDisp> oPicture = CMemoryDC::IconToPicture(hCopy);
    if (!oPicture) {
        DestroyIcon(hCopy);  // no picture took it over
        return nullptr;
    }
    m_uIcons[k].oPicture = oPicture;
    m_uWindows[hWnd] = k;
    return oPicture;
}

void CTabIconCache::Draw(CMemoryDC& dc, IPictureDisp* oPicture, int32_t x, int32_t y) {
    for (auto& entry : m_uIcons) {
        if (entry.second.oPicture.Get() == oPicture) {
            entry.second.drawn.Draw(dc, oPicture, x, y, m_oScratch);
            return;
        }
    }
    dc.DrawPicture(oPicture, x, y, m_lIconSize, m_lIconSize, false, -1, -1);
}

void CTabIconCache::KeepOnly(const std::vector<HWND>& hSortedTabs) {
    std::set<Key> used;
    for (auto it = m_uWindows.begin(); it != m_uWindows.end();) {
        if (std::binary_search(hSortedTabs.begin(), hSortedTabs.end(), it->first)) {
            used.insert(it->second);
            ++it;
        } else {
            it = m_uWindows.erase(it);
        }
    }
    for (auto it = m_uIcons.begin(); it != m_uIcons.end();) {
        if (used.count(it->first))
            ++it;
        else
            it = m_uIcons.erase(it);  // the picture goes, and its copy with it
    }
    if (m_uIcons.empty()) m_oScratch.Release();
}

void CTabIconCache::Clear() {
    m_uWindows.clear();
    m_uIcons.clear();
    m_oScratch.Release();
}
