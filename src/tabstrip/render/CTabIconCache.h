// CTabIconCache: the picture of each tab's icon at the small-icon size (16 x
// 16 at 96 dpi), kept while the tab's window answers WM_GETICON with the
// same handle, and what drawing it left over the pixels it was drawn on.
#pragma once

#include "CDrawnIcon.h"
#include "CMemoryDC.h"

#include <windows.h>
#include <ocidl.h>
#include <wrl/client.h>

#include <cstddef>
#include <cstdint>
#include <map>
#include <vector>

class CTabIconCache {
public:
    CTabIconCache() = default;
    CTabIconCache(const CTabIconCache&) = delete;
    CTabIconCache& operator=(const CTabIconCache&) = delete;

    // The picture for icon hIcon of window hWnd (its answer to WM_GETICON,
    // with ICON_BIG when bBig). The picture kept for that handle, when there
    // is one; otherwise a new one, made as the tab icon has always been
    // made, from a copy that the picture owns (the window keeps its own
    // icon): the small icon copied as it is, the big one copied from its
    // resource at the icon size; a copy of another size is scaled to it once
    // here, as drawing it would do every time. Windows that answer with the
    // same handle share the picture. Null when no copy or no picture can be
    // made.
    Microsoft::WRL::ComPtr<IPictureDisp> Picture(HWND hWnd, HICON hIcon, bool bBig);

    // The size the pictures are made and drawn at (16 until set); a new
    // size lets go of the pictures made at the old one.
    void SetIconSize(int32_t lSize);
    int32_t IconSize() const { return m_lIconSize; }

    // Draws oPicture at (x, y) of dc as dc.DrawPicture(oPicture, x, y, size,
    // size) does; a picture kept here through what drawing it left before
    // (CDrawnIcon).
    void Draw(CMemoryDC& dc, IPictureDisp* oPicture, int32_t x, int32_t y);

    // Forgets what window hWnd answered with (it has no icon to show now).
    void Forget(HWND hWnd) { m_uWindows.erase(hWnd); }

    // Forgets the windows that are not among hSortedTabs, and lets go of the
    // pictures that no window answers with any more.
    void KeepOnly(const std::vector<HWND>& hSortedTabs);
    // Lets go of everything, the scratch DIB section too.
    void Clear();
    // Pictures kept, and windows whose answer is known.
    size_t Count() const { return m_uIcons.size(); }
    size_t WindowCount() const { return m_uWindows.size(); }

private:
    struct Key {
        HICON hIcon;  // the window's own handle the picture was made from
        bool bBig;
        bool operator<(const Key& o) const {
            return hIcon != o.hIcon ? hIcon < o.hIcon : bBig < o.bBig;
        }
    };
    struct Icon {
        Microsoft::WRL::ComPtr<IPictureDisp> oPicture;
        CDrawnIcon drawn;
    };

    std::map<Key, Icon> m_uIcons;
    std::map<HWND, Key> m_uWindows;
    CIconScratch m_oScratch;
    int32_t m_lIconSize = CIconScratch::kSize;
};
