// CTabStripWinEvents: compares the band after a draw with the band after the
// draw before it and raises the system events for the differences.
#include "CTabStripWinEvents.h"

#include <oleacc.h>

#include <unordered_map>
#include <utility>

namespace {

struct WinEvent {
    DWORD dwEvent;
    LONG lChild;
};

}  // namespace

CTabStripWinEvents::CTabStripWinEvents(std::shared_ptr<CTabBandLink> oLink)
    : m_oLink(std::move(oLink)) {}

std::vector<CTabStripWinEvents::TabState> CTabStripWinEvents::Snapshot(ITabBand& oBand) {
    const RECT rcBand = oBand.BandRect();
    std::vector<TabState> tabs;
    const long n = oBand.TabCount();
    for (long i = 1; i <= n; ++i) {
        const HWND h = oBand.TabWindow(i);
        if (!IsWindow(h)) continue;
        TabState s = {h, oBand.TabCaption(i), RECT{}};
        oBand.ScreenTabRect(i, s.rc);
        OffsetRect(&s.rc, -rcBand.left, -rcBand.top);
        tabs.push_back(std::move(s));
    }
    return tabs;
}

void CTabStripWinEvents::BandDrawn() {
    ITabBand* pBand = m_oLink->Band();
    if (!pBand) return;
    std::vector<TabState> tabs = Snapshot(*pBand);
    const HWND hActive = pBand->ActiveWindow();

    // What changed, worked out before anything is raised: a hook in this
    // process may be called from NotifyWinEvent and draw the band again.
    std::vector<WinEvent> events;
    bool bReorder = tabs.size() != m_tabs.size();
    for (size_t i = 0; !bReorder && i < tabs.size(); ++i) bReorder = tabs[i].hTab != m_tabs[i].hTab;
    if (bReorder) events.push_back({EVENT_OBJECT_REORDER, CTabBandLink::kTabListId});
    // The tabs as they were, by window (in the same order when nothing moved).
    std::unordered_map<HWND, size_t> oldIndex;
    if (bReorder)
        for (size_t i = 0; i < m_tabs.size(); ++i) oldIndex.emplace(m_tabs[i].hTab, i);
    std::vector<WinEvent> moves;
    bool bActiveHasTab = false;
    for (size_t i = 0; i < tabs.size(); ++i) {
        const TabState& s = tabs[i];
        if (s.hTab == hActive) bActiveHasTab = true;
        const TabState* pOld = nullptr;
        if (!bReorder) {
            pOld = &m_tabs[i];
        } else {
            auto it = oldIndex.find(s.hTab);
            if (it != oldIndex.end()) pOld = &m_tabs[it->second];
        }
        if (!pOld) continue;  // a new tab: the reorder tells of it
        if (pOld->sCaption != s.sCaption)
            events.push_back({EVENT_OBJECT_NAMECHANGE, m_oLink->TabId(s.hTab)});
        if (!EqualRect(&pOld->rc, &s.rc))
            moves.push_back({EVENT_OBJECT_LOCATIONCHANGE, m_oLink->TabId(s.hTab)});
    }
    if (hActive != m_hActive && bActiveHasTab)
        events.push_back({EVENT_OBJECT_SELECTION, m_oLink->TabId(hActive)});
    events.insert(events.end(), moves.begin(), moves.end());

    std::vector<HWND> hTabs;
    for (const TabState& s : tabs) hTabs.push_back(s.hTab);
    m_oLink->KeepOnly(hTabs);
    m_tabs = std::move(tabs);
    // An active window that has no tab yet gets its selection event with
    // the draw that gives it one.
    if (bActiveHasTab || !hActive) m_hActive = hActive;

    const HWND hBand = pBand->BandWindow();
    for (const WinEvent& e : events) NotifyWinEvent(e.dwEvent, hBand, OBJID_CLIENT, e.lChild);
}
