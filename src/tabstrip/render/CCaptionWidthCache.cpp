// CCaptionWidthCache: the measured width (and height) of each tab's
// caption, kept while the caption and the font it was measured in stay the
// same.
#include "CCaptionWidthCache.h"

#include <algorithm>
#include <cstring>

// Keeps one entry per window, so a lookup hits only while caption and font both match the last
// stored width. A miss changes nothing: the caller measures, then stores. Width has to be stored
// before height, since only the width store creates an entry.
const CCaptionWidthCache::Entry* CCaptionWidthCache::Find(HWND hWnd, const std::wstring& sCaption,
                                                          const LOGFONTA& lf) const {
    auto it = m_uEntries.find(hWnd);
    if (it == m_uEntries.end()) return nullptr;
    const Entry& e = it->second;
    // The comparison covers bytes after the face name's terminator, so descriptions must start
    // zeroed or equal fonts miss.
    if (e.sCaption != sCaption || std::memcmp(&e.lf, &lf, sizeof(LOGFONTA)) != 0) return nullptr;
    return &e;
}

bool CCaptionWidthCache::FindWidth(HWND hWnd, const std::wstring& sCaption, const LOGFONTA& lf,
                                   int32_t& lWidth) const {
    const Entry* e = Find(hWnd, sCaption, lf);
    if (!e) return false;
    lWidth = e->lWidth;
    return true;
}

void CCaptionWidthCache::StoreWidth(HWND hWnd, const std::wstring& sCaption, const LOGFONTA& lf,
                                    int32_t lWidth) {
    // Resets the height too: after a rename, a width of 40 leaves {40, -1}, never the old
    // caption's height.
    m_uEntries[hWnd] = Entry{sCaption, lf, lWidth, -1};
}

bool CCaptionWidthCache::FindHeight(HWND hWnd, const std::wstring& sCaption, const LOGFONTA& lf,
                                    int32_t& lHeight) const {
    const Entry* e = Find(hWnd, sCaption, lf);
    if (!e || e->lHeight < 0) return false;
    lHeight = e->lHeight;
    return true;
}

void CCaptionWidthCache::StoreHeight(HWND hWnd, const std::wstring& sCaption, const LOGFONTA& lf,
                                     int32_t lHeight) {
    auto it = m_uEntries.find(hWnd);
    // Without this check, a height could join another caption's width.
    if (it == m_uEntries.end() || it->second.sCaption != sCaption ||
        std::memcmp(&it->second.lf, &lf, sizeof(LOGFONTA)) != 0)
        return;
    it->second.lHeight = lHeight;
}

void CCaptionWidthCache::KeepOnly(const std::vector<HWND>& hSortedTabs) {
    for (auto it = m_uEntries.begin(); it != m_uEntries.end();) {
        // Needs handles in ascending order; unsorted input could drop open tabs' entries, forcing
        // new measurements.
        if (std::binary_search(hSortedTabs.begin(), hSortedTabs.end(), it->first))
            ++it;
        else
            it = m_uEntries.erase(it);
    }
}
