// CRedrawSchedule: when the band's draw passes run.
#include "CRedrawSchedule.h"

#include "MdiClient.h"
#include "Owners.h"

namespace {

// Repaints at once what shows of the client after its redraw was off: its
// own background and, from the top of the order down, each page that shows
// past the ones above it, frame and all. Pages under a maximised one (or
// under others that cover them) are not painted for nothing.
void RepaintShownPages(HWND hClient) {
    RedrawWindow(hClient, nullptr, nullptr,
                 RDW_INVALIDATE | RDW_ERASE | RDW_NOCHILDREN | RDW_UPDATENOW);
    RECT rcClient = {};
    GetClientRect(hClient, &rcClient);
    OwnedRegion oShown(CreateRectRgnIndirect(&rcClient));  // what no page above covers
    OwnedRegion oPage(CreateRectRgn(0, 0, 0, 0));
    OwnedRegion oPart(CreateRectRgn(0, 0, 0, 0));
    if (!oShown || !oPage || !oPart) return;
    for (HWND h = GetWindow(hClient, GW_CHILD); h; h = GetWindow(h, GW_HWNDNEXT)) {
        if (!IsWindowVisible(h)) continue;
        RECT rc = {};
        GetWindowRect(h, &rc);
        MapWindowPoints(HWND_DESKTOP, hClient, reinterpret_cast<POINT*>(&rc), 2);
        SetRectRgn(oPage.Get(), rc.left, rc.top, rc.right, rc.bottom);
        if (CombineRgn(oPart.Get(), oShown.Get(), oPage.Get(), RGN_AND) == NULLREGION) continue;
        RedrawWindow(h, nullptr, nullptr,
                     RDW_INVALIDATE | RDW_ERASE | RDW_FRAME | RDW_ALLCHILDREN | RDW_UPDATENOW);
        if (CombineRgn(oShown.Get(), oShown.Get(), oPage.Get(), RGN_DIFF) == NULLREGION) break;
    }
}

}  // namespace

UINT CRedrawSchedule::DeferredMessage() {
    static const UINT uMsg = RegisterWindowMessageW(L"zrMDITabs.DeferredRedraw");
    return uMsg;
}

void CRedrawSchedule::Request(HWND hClient, bool bFinished) {
    if (!hClient) return;
    m_bDeferredWanted = true;
    if (!bFinished) m_bChangeInProgress = true;
    if (m_bRedrawPosted) return;
    if (PostMessageW(hClient, DeferredMessage(), 0, 0)) m_bRedrawPosted = true;
}

bool CRedrawSchedule::TakeDeferred() {
    m_bRedrawPosted = false;
    m_bChangeInProgress = false;
    return m_bDeferredWanted;
}

bool CRedrawSchedule::BeginPass() {
    if (m_lRedrawHold > 0) return false;  // the sequence that holds it draws afterwards
    if (!m_bChangeInProgress) m_bDeferredWanted = false;
    ++m_lPassCount;
    return true;
}

// While WM_MDICREATE makes a page, the system restores the page maximised
// before it, makes the new one and activates it, painting and sending the
// messages that ask for a draw on the way: a pass then would show a band
// with the new tab and the old page marked active, and the restored page's
// frame would show on the screen. So the client's redraw is off and no pass
// runs until the page is made; then the client and its pages are repainted
// and the band is drawn, once. A WM_MDICREATE inside another changes
// nothing, and neither does one while the client is not shown (its redraw
// is off already, or it is hidden).
void CRedrawSchedule::BeginPageCreation(HWND hClient) {
    if (m_lCreating++ > 0) return;
    m_bCreationSuspended = IsWindowVisible(hClient) != FALSE;
    Hold();
    if (m_bCreationSuspended) mdi::SetRedraw(hClient, false);
}

bool CRedrawSchedule::EndPageCreation(HWND hClient) {
    if (m_lCreating == 0 || --m_lCreating > 0) return false;
    if (m_bCreationSuspended) {
        mdi::SetRedraw(hClient, true);
        RepaintShownPages(hClient);
    }
    Release();
    m_bChangeInProgress = false;
    return true;
}
