// CCaptionWidthCache: the measured width (and height) of each tab's
// caption, kept while the caption and the font it was measured in stay the
// same.
#pragma once

#include <windows.h>

#include <cstddef>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

class CCaptionWidthCache {
public:
    // The width of sCaption in font lf as measured for window hWnd, if that
    // is what was measured last for it.
    bool FindWidth(HWND hWnd, const std::wstring& sCaption, const LOGFONTA& lf,
                   int32_t& lWidth) const;
    void StoreWidth(HWND hWnd, const std::wstring& sCaption, const LOGFONTA& lf, int32_t lWidth);
    // The same for the caption's height; a height is kept only beside the
    // width of the same caption and font.
    bool FindHeight(HWND hWnd, const std::wstring& sCaption, const LOGFONTA& lf,
                    int32_t& lHeight) const;
    void StoreHeight(HWND hWnd, const std::wstring& sCaption, const LOGFONTA& lf, int32_t lHeight);

    // Forgets the windows that are not among hSortedTabs.
    void KeepOnly(const std::vector<HWND>& hSortedTabs);
    void Clear() { m_uEntries.clear(); }
    size_t Count() const { return m_uEntries.size(); }

private:
    struct Entry {
        std::wstring sCaption;
        LOGFONTA lf;
        int32_t lWidth;
        int32_t lHeight;  // -1 while not measured
    };
    const Entry* Find(HWND hWnd, const std::wstring& sCaption, const LOGFONTA& lf) const;

    std::map<HWND, Entry> m_uEntries;
};
