// CTabBandLink: what the band's accessible objects and its events share: a
// weak link to the band (cut when the control terminates) and the child ids
// that name the page tab list, its buttons and its tabs.
#pragma once

#include "ITabBand.h"

#include <windows.h>

#include <map>
#include <vector>

class CTabBandLink {
public:
    // Child ids of the band's objects, as the MDI client's accessible object
    // resolves them: small negative numbers, apart from the positive ids of
    // the system's own children of that object and from the large negative
    // ones it may give child windows.
    static const LONG kTabListId = -1;
    static bool IsBandId(LONG lId) { return lId < 0 && lId > -0x01000000; }
    static LONG ButtonId(int32_t lButton) { return -1 - lButton; }  // -2, -3, -4
    // The button code of an id, 0 for none.
    static int32_t ButtonOfId(LONG lId) { return lId <= -2 && lId >= -4 ? -1 - lId : 0; }

    explicit CTabBandLink(ITabBand* pBand) : m_pBand(pBand) {}
    CTabBandLink(const CTabBandLink&) = delete;
    CTabBandLink& operator=(const CTabBandLink&) = delete;

    // The band, or nullptr once the link is cut.
    ITabBand* Band() const { return m_pBand; }
    void Cut() { m_pBand = nullptr; }

    // The id of a tab's window: given at first sight and kept while the
    // window has its tab, whatever its position.
    LONG TabId(HWND hTab);
    // The window that an id names, or nullptr.
    HWND TabOfId(LONG lId) const;
    // Forgets the ids of windows that have no tab any more.
    void KeepOnly(const std::vector<HWND>& hTabs);

private:
    ITabBand* m_pBand;
    std::map<HWND, LONG> m_ids;
    LONG m_lNextId = -16;
};

// The windows of the band's tabs, in order, leaving out any that no longer
// exists (a window closed since the last draw keeps its tab until the next).
std::vector<HWND> LiveTabs(ITabBand& oBand);
// The position of a window's tab, 0 when it has none (or it is gone).
long TabPosition(ITabBand& oBand, HWND hTab);
