// CTabStripWinEvents: the system events (NotifyWinEvent) that tell screen
// readers what changed in the band: found by comparing what each draw left
// with what the one before it left.
#pragma once

#include "CTabBandLink.h"

#include <windows.h>

#include <memory>
#include <string>
#include <vector>

class CTabStripWinEvents {
public:
    explicit CTabStripWinEvents(std::shared_ptr<CTabBandLink> oLink);
    CTabStripWinEvents(const CTabStripWinEvents&) = delete;
    CTabStripWinEvents& operator=(const CTabStripWinEvents&) = delete;

    // After a draw, in this order: EVENT_OBJECT_REORDER on the page tab list
    // when tabs were added, removed or moved; EVENT_OBJECT_NAMECHANGE for
    // each tab whose caption changed; EVENT_OBJECT_SELECTION for a new
    // active tab; EVENT_OBJECT_LOCATIONCHANGE for each tab that moved in the
    // band (the row scrolled, or a tab before it changed its width). All on
    // the MDI client's OBJID_CLIENT, with the child ids of CTabBandLink.
    void BandDrawn();

private:
    struct TabState {
        HWND hTab;
        std::wstring sCaption;
        RECT rc;  // in the band's window coordinates
    };
    std::vector<TabState> Snapshot(ITabBand& oBand);

    std::shared_ptr<CTabBandLink> m_oLink;
    std::vector<TabState> m_tabs;  // as the last draw left them
    HWND m_hActive = nullptr;
};
