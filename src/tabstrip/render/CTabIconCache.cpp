// CTabIconCache: the 16 x 16 picture of each tab's icon, kept while the
// tab's window answers WM_GETICON with the same handle.
#include "CTabIconCache.h"

#include "CMemoryDC.h"

#include <algorithm>

namespace {

const int kIconSize = 16;

}  // namespace

Microsoft::WRL::ComPtr<IPictureDisp> CTabIconCache::Picture(HWND hWnd, HICON hIcon, bool bBig) {
    auto it = m_uEntries.find(hWnd);
    if (it != m_uEntries.end() && it->second.hIcon == hIcon && it->second.bBig == bBig)
        return it->second.oPicture;

    HICON hCopy = bBig ? static_cast<HICON>(CopyImage(hIcon, IMAGE_ICON, kIconSize, kIconSize,
                                                      LR_COPYFROMRESOURCE))
                       : CopyIcon(hIcon);
    if (!hCopy) return nullptr;
    if (HICON hScaled = CMemoryDC::ScaledIconCopy(hCopy, kIconSize, kIconSize)) {
        DestroyIcon(hCopy);
        hCopy = hScaled;
    }
    Microsoft::WRL::ComPtr<IPictureDisp> oPicture = CMemoryDC::IconToPicture(hCopy);
    if (!oPicture) {
        DestroyIcon(hCopy);  // no picture took it over
        return nullptr;
    }
    // The picture made before (if any) goes, and with it its copy.
    m_uEntries[hWnd] = Entry{hIcon, bBig, oPicture};
    return oPicture;
}

void CTabIconCache::KeepOnly(const std::vector<HWND>& hSortedTabs) {
    for (auto it = m_uEntries.begin(); it != m_uEntries.end();) {
        if (std::binary_search(hSortedTabs.begin(), hSortedTabs.end(), it->first))
            ++it;
        else
            it = m_uEntries.erase(it);
    }
}
