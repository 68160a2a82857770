// CMdiCommands: the activation and close sequences over the MDI client, the
// activation of a chosen page, and a minimised page shown as the others are
// when it is activated.
#include "CMdiCommands.h"

#include "CBandDraw.h"
#include "MdiClient.h"

// Activates the window h unless the MDI client reports it active already.
void CMdiCommands::ActivateUnlessActive(int32_t h) {
    if (h != CTabList::FromHwnd(mdi::ActiveChild(m_hClient)))
        mdi::Activate(m_hClient, CTabList::ToHwnd(h));
}

// After the client's redraw is switched on again nothing repaints by itself
// what changed while it was off (a closed page's place, the pages' captions
// going active or inactive): the document area is invalidated with the
// pages in it, and each page's frame, once. The band (the client's own
// non-client area) is left to the band's own draw: an invalidation just
// after the redraw came back on would also repaint the client's non-client
// area, so that pending repaint is dropped (a validation of nothing that
// takes the frame's repaint away).
void CMdiCommands::RepaintDocumentArea() {
    RECT rc;
    if (!GetClientRect(m_hClient, &rc)) return;
    RedrawWindow(m_hClient, &rc, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN);
    const RECT rcNothing = {0, 0, 0, 0};
    RedrawWindow(m_hClient, &rcNothing, nullptr, RDW_VALIDATE | RDW_NOFRAME | RDW_NOCHILDREN);
    for (HWND h = GetWindow(m_hClient, GW_CHILD); h; h = GetWindow(h, GW_HWNDNEXT))
        RedrawWindow(h, nullptr, nullptr, RDW_INVALIDATE | RDW_FRAME);
}

// Activates the child of tab position lPosition with the client's redraw
// suspended, then repaints the document area, the pages and the band.
void CMdiCommands::ActivateTab(long lPosition) {
    // Read before the suspend so that a bad position cannot leave the
    // client with its redraw switched off.
    const int32_t h = m_oTabs.Item(lPosition);
    m_oSchedule.Hold();
    mdi::SetRedraw(m_hClient, false);
    ActivateUnlessActive(h);
    ShowIfMinimised(h);
    mdi::SetRedraw(m_hClient, true);
    RepaintDocumentArea();
    SetFocus(m_hClient);
    m_oSchedule.Release();
    m_oDraw.Redraw(m_hClient);
}

// Asks the active child to close. The redraw of the client is suspended
// around it only when the last draw laid out more than one tab, so the
// last child never goes with the client's redraw switched off.
void CMdiCommands::CloseActiveTab() {
    const bool bSuspend = m_oLayout.TabRectCount() > 1;
    if (bSuspend) {
        m_oSchedule.Hold();  // every caller draws the band after the close
        mdi::SetRedraw(m_hClient, false);
    }
    BOOL bMaximized = FALSE;
    HWND hActive = mdi::ActiveChild(m_hClient, &bMaximized);
    SendMessageW(hActive, WM_CLOSE, 0, 0);
    if (bSuspend) {
        mdi::SetRedraw(m_hClient, true);
        RepaintDocumentArea();
        m_oSchedule.Release();
    }
}

// The draw after an activation scrolls a newly active tab into view; a page
// that was active already is scrolled to here.
void CMdiCommands::ActivateChosenPage(HWND hPage) {
    long lTab = m_oTabs.Position(hPage);
    if (lTab == 0 || !IsWindow(hPage)) return;
    ActivateTab(lTab);
    lTab = m_oTabs.Position(hPage);
    if (lTab < 1 || lTab > m_oLayout.TabRectCount()) return;
    RECT rcWindow = {};
    GetWindowRect(m_hClient, &rcWindow);
    const int32_t lScroll = m_oLayout.Scroll();
    m_oLayout.ScrollIntoView(lTab, rcWindow.right - rcWindow.left, m_oProps.LookNumbers().Reach());
    if (m_oLayout.Scroll() != lScroll) m_oDraw.Redraw(m_hClient);
}

// The system itself maximises a page activated while the active one is
// maximised; a page that is still minimised is given the others' state.
void CMdiCommands::ShowIfMinimised(int32_t h) {
    const HWND hWnd = CTabList::ToHwnd(h);
    if (!IsIconic(hWnd)) return;
    bool bMaximised = false;
    for (long i = 1; i <= m_oTabs.Count(); ++i) {
        const HWND hOther = m_oTabs.Window(i);
        if (hOther != hWnd && IsZoomed(hOther)) bMaximised = true;
    }
    SendMessageW(m_hClient, bMaximised ? WM_MDIMAXIMIZE : WM_MDIRESTORE,
                 reinterpret_cast<WPARAM>(hWnd), 0);
}
