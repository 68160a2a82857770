// CTabIconCache: the 16 x 16 picture of each tab's icon, kept while the
// tab's window answers WM_GETICON with the same handle.
#pragma once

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
    // with ICON_BIG when bBig). The picture kept for the window while it
    // answers with the same handle; otherwise a new one, made as the tab
    // icon has always been made, from a copy that the picture owns (the
    // window keeps its own icon): the small icon copied as it is, the big
    // one copied from its resource at 16 x 16; a copy of another size is
    // scaled to 16 x 16 once here, as drawing it would do every time. Null
    // when no copy or no picture can be made.
    Microsoft::WRL::ComPtr<IPictureDisp> Picture(HWND hWnd, HICON hIcon, bool bBig);

    // Lets go of the pictures of windows that are not among hSortedTabs.
    void KeepOnly(const std::vector<HWND>& hSortedTabs);
    void Clear() { m_uEntries.clear(); }
    size_t Count() const { return m_uEntries.size(); }

private:
    struct Entry {
        HICON hIcon;  // the window's handle the picture was made from
        bool bBig;
        Microsoft::WRL::ComPtr<IPictureDisp> oPicture;
    };
    std::map<HWND, Entry> m_uEntries;
};
