// CMdiCommands: the MDI command sequences of the tab strip over the MDI
// client and the tab list: a tab's page activated with the client's redraw
// suspended, the active page closed, and a page chosen from a list or a
// number activated and its tab scrolled into view.
#pragma once

#include "CBandLayout.h"
#include "CBandProperties.h"
#include "CRedrawSchedule.h"
#include "CTabList.h"

#include <windows.h>

#include <cstdint>

class CBandDraw;

class CMdiCommands {
public:
    // Over the control's own MDI client window, tab list, layout,
    // properties, redraw schedule and draw entry, which must outlive it.
    CMdiCommands(const HWND& hClient, const CTabList& oTabs, CBandLayout& oLayout,
                 const CBandProperties& oProps, CRedrawSchedule& oSchedule, CBandDraw& oDraw)
        : m_hClient(hClient), m_oTabs(oTabs), m_oLayout(oLayout), m_oProps(oProps),
          m_oSchedule(oSchedule), m_oDraw(oDraw) {}

    CMdiCommands(const CMdiCommands&) = delete;
    CMdiCommands& operator=(const CMdiCommands&) = delete;

    // The activation sequence for tab position lPosition.
    void ActivateTab(long lPosition);
    // The close sequence for the active page.
    void CloseActiveTab();
    // WM_MDIACTIVATE for the window h unless it is the active child already.
    void ActivateUnlessActive(int32_t h);
    // The page list's or a number's choice: activated, and its tab scrolled
    // into view.
    void ActivateChosenPage(HWND hPage);

private:
    // After the client's redraw is on again.
    void RepaintDocumentArea();
    // A page still minimised once activated is shown as the others are:
    // maximised when one of them is, else restored.
    void ShowIfMinimised(int32_t h);

    const HWND& m_hClient;
    const CTabList& m_oTabs;
    CBandLayout& m_oLayout;
    const CBandProperties& m_oProps;
    CRedrawSchedule& m_oSchedule;
    CBandDraw& m_oDraw;
};
