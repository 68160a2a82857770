// CTabBandLink: the child ids of the band's tabs, and the tab lookups that
// the accessible objects and the events share.
#include "CTabBandLink.h"

#include <unordered_set>

// Ids run down from -16: the first tab seen gets -16, the next -17. The counter never goes back,
// so a window that KeepOnly forgot gets a new id if it is seen again.
LONG CTabBandLink::TabId(HWND hTab) {
    auto it = m_ids.find(hTab);
    if (it != m_ids.end()) return it->second;
    const LONG lId = m_lNextId--;
    m_ids.emplace(hTab, lId);
    return lId;
}

HWND CTabBandLink::TabOfId(LONG lId) const {
    for (const auto& entry : m_ids)
        if (entry.second == lId) return entry.first;
    return nullptr;
}

void CTabBandLink::KeepOnly(const std::vector<HWND>& hTabs) {
    if (m_ids.empty()) return;
    const std::unordered_set<HWND> keep(hTabs.begin(), hTabs.end());
    for (auto it = m_ids.begin(); it != m_ids.end();) {
        if (keep.count(it->first) == 0) {
            // erase gives the next entry; stepping on from the erased one would be invalid.
            it = m_ids.erase(it);
        } else {
            ++it;
        }
    }
}

std::vector<HWND> LiveTabs(ITabBand& oBand) {
    std::vector<HWND> hTabs;
    const long n = oBand.TabCount();
    for (long i = 1; i <= n; ++i) {
        const HWND h = oBand.TabWindow(i);
        if (IsWindow(h)) hTabs.push_back(h);
    }
    return hTabs;
}

// Closed windows that LiveTabs leaves out still count here: with tabs A, closed B and C, C is at
// 3, though second in LiveTabs.
long TabPosition(ITabBand& oBand, HWND hTab) {
    if (!hTab || !IsWindow(hTab)) return 0;
    const long n = oBand.TabCount();
    for (long i = 1; i <= n; ++i)
        if (oBand.TabWindow(i) == hTab) return i;
    return 0;
}
