// zrMDITabs: stepping through the pages from the keyboard, in the order of
// the tabs.
#include "zrMDITabs.h"

#include "MdiClient.h"

// Activates the page whose tab follows (bForward) or precedes the active
// page's tab, wrapping at the ends, through the same activation sequence as
// a press on that tab: the band, the host and the page then agree, and an
// order made by dragging is the order followed. The tab list is brought up
// to date first, so that a page opened or closed since the last draw is
// counted. Without an active page the first (or last) tab is taken.
void zrMDITabs::ActivateNextTab(bool bForward) {
    SyncTabs();
    const long n = m_oTabs.Count();
    if (n == 0) return;
    const long lActive = m_oTabs.Position(mdi::ActiveChild(m_hMDIClient));
    long lNext;
    if (lActive == 0) {
        lNext = bForward ? 1 : n;
    } else if (bForward) {
        lNext = lActive == n ? 1 : lActive + 1;
    } else {
        lNext = lActive == 1 ? n : lActive - 1;
    }
    m_oCommands.ActivateTab(lNext);
}
