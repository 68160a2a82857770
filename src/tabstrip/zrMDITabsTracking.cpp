// zrMDITabs: the subclass handlers on the MDI client and the frame, and the
// tab list's tracking of the MDI children.
#include "zrMDITabs.h"

#include "CBandReaders.h"
#include "CFoundWindows.h"
#include "ErrorReport.h"
#include "MdiClient.h"

#include <cstddef>
#include <cstring>

namespace {

const int32_t kBorder = 3;  // left, right and bottom non-client border

// The client moved, or its frame changed (a new size alone is seen by the
// pass itself).
bool MovedOrFrameChanged(int32_t lParam) {
    const auto* pPos = reinterpret_cast<const WINDOWPOS*>(static_cast<intptr_t>(lParam));
    return !pPos || !(pPos->flags & SWP_NOMOVE) || (pPos->flags & SWP_FRAMECHANGED);
}

// WM_NCCALCSIZE: the client area is the window rectangle less the band at
// the top and a 3-pixel border on the other sides, written into the
// message's structure; with wParam zero nothing is done (false).
bool FitClientBelowBand(int32_t wParam, int32_t lParam, int32_t lStripHeight) {
    if (wParam == 0) return false;
    auto* pParams = reinterpret_cast<NCCALCSIZE_PARAMS*>(static_cast<intptr_t>(lParam));
    NCCALCSIZE_PARAMS ncp;
    WINDOWPOS wp;
    static_assert(sizeof(NCCALCSIZE_PARAMS) == 52 && sizeof(WINDOWPOS) == 28,
                  "32-bit message structures");
    std::memcpy(&ncp, pParams, sizeof(ncp));
    std::memcpy(&wp, ncp.lppos, sizeof(wp));

    RECT rc;
    rc.left = wp.x + kBorder;
    rc.top = wp.y + lStripHeight;
    rc.right = wp.x + wp.cx - kBorder;
    rc.bottom = wp.y + wp.cy - kBorder;
    ncp.rgrc[0] = rc;
    ncp.rgrc[1] = rc;

    std::memcpy(pParams, &ncp, sizeof(ncp));
    return true;
}

}  // namespace

// ---------------------------------------------------------------------------
// ISubclassingSink. The thunk ignores what these return and has no unwind
// information, so nothing may leave them by an exception: an error ends the
// handling of that one message and goes to the program's error report.
// ---------------------------------------------------------------------------

HRESULT STDMETHODCALLTYPE zrMDITabs::Before(VARIANT_BOOL* bHandled, int32_t* lReturn,
                                            int32_t* hWnd, int32_t* uMsg, int32_t* wParam,
                                            int32_t* lParam) {
    (void)hWnd;
    // A handler may end with the control released (the close button closes
    // the last page, which ends the program and terminates the control).
    Microsoft::WRL::ComPtr<zrMDITabs> oSelf(this);
    try {
        if (static_cast<UINT>(*uMsg) == DeferredRedrawMessage()) {
            OnDeferredRedraw(bHandled, lReturn);
            return S_OK;
        }
        switch (*uMsg) {
            case WM_ACTIVATE: OnFrameActivate(*wParam); break;
            case WM_WINDOWPOSCHANGING: m_oDraw.Redraw(m_hMDIClient); break;
            case WM_WINDOWPOSCHANGED:
                if (MovedOrFrameChanged(*lParam)) m_oDraw.Painter().WantBorder();
                m_oDraw.Redraw(m_hMDIClient);
                break;
            case WM_NCCALCSIZE:
                if (FitClientBelowBand(*wParam, *lParam, m_oProps.StripHeight())) {
                    *bHandled = VARIANT_TRUE;
                    *lReturn = WVR_VALIDRECTS;
                }
                break;
            case WM_GETOBJECT: OnGetObject(bHandled, lReturn, *wParam, *lParam); break;
            case WM_MDICREATE: m_oSchedule.BeginPageCreation(m_hMDIClient); break;
            default: break;
        }
    } catch (...) {
        ReportCurrentException(L"zrMDITabs");
        return E_FAIL;
    }
    return S_OK;
}

HRESULT STDMETHODCALLTYPE zrMDITabs::After(int32_t* lReturn, int32_t hWnd, int32_t uMsg,
                                           int32_t wParam, int32_t lParam) {
    (void)hWnd;
    Microsoft::WRL::ComPtr<zrMDITabs> oSelf(this);
    try {
        switch (uMsg) {
            case WM_SYSCOLORCHANGE: OnSysColorChange(); break;
            case WM_SETTINGCHANGE: OnSettingChange(wParam); break;
            case WM_MDIACTIVATE:
                CallClientOrigWndProc(lReturn, uMsg, wParam, lParam);
                m_oDraw.Redraw(m_hMDIClient);
                break;
            case WM_SETCURSOR: OnSetCursor(lReturn, wParam, lParam); break;
            case WM_MOUSEMOVE: m_oMouse.OnClientMouseMove(); break;
            case WM_LBUTTONDOWN: m_oMouse.OnClientLButtonDown(); break;
            case WM_LBUTTONUP:
            case WM_RBUTTONUP: m_oMouse.OnClientButtonUp(uMsg); break;
            case WM_PARENTNOTIFY: OnParentNotify(wParam); break;
            case WM_MDICREATE: OnPageCreated(); break;
            case WM_NCPAINT:
                // The frame's message, handed to the MDI client's previous procedure.
                CallClientOrigWndProc(lReturn, WM_NCPAINT, wParam, lParam);
                m_oDraw.Painter().WantBorder();
                m_oDraw.Redraw(m_hMDIClient);
                break;
            case WM_GETICON:
            case 0x00AE: m_oDraw.Redraw(m_hMDIClient); break;
            default: break;
        }
    } catch (...) {
        ReportCurrentException(L"zrMDITabs");
        return E_FAIL;
    }
    return S_OK;
}

void zrMDITabs::OnFrameActivate(int32_t wParam) {
    m_oBand.SetFrameActive(LOWORD(wParam) != WA_INACTIVE);
    m_oDraw.Redraw(m_hMDIClient);
}

// The colours of the style are worked out again from the new system colours
// and the band drawn once in them: a pass that runs meanwhile (the system
// repaints the windows after a change of colours) shows them and leaves the
// deferred draw out.
void zrMDITabs::OnSysColorChange() {
    m_oDraw.SetStyleColors();
    m_oSchedule.Request(m_hMDIClient, true);
}

// Of the settings, the band uses high contrast (its colours) and the
// non-client metrics (the client's frame, which holds the band); the hover
// time and rectangle are read whenever the tooltip waits, so a change of
// them needs nothing here. wParam 0 may be any setting.
void zrMDITabs::OnSettingChange(int32_t wParam) {
    const UINT uAction = static_cast<UINT>(wParam);
    if (uAction != 0 && uAction != SPI_SETHIGHCONTRAST && uAction != SPI_SETNONCLIENTMETRICS) return;
    m_oDraw.SetStyleColors();
    if (uAction != SPI_SETHIGHCONTRAST && m_hMDIClient) {
        SetWindowPos(m_hMDIClient, nullptr, 0, 0, 0, 0,
                     SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE | SWP_FRAMECHANGED);
    }
    m_oSchedule.Request(m_hMDIClient, true);
}

// Runs the MDI client's previous window procedure (again) and makes its
// result the return value.
void zrMDITabs::CallClientOrigWndProc(int32_t* lReturn, int32_t uMsg, int32_t wParam,
                                      int32_t lParam) {
    if (!m_oClientSubclass) return;
    VARIANT v = m_oClientSubclass->CallOrigWndProc(uMsg, wParam, lParam);
    if (v.vt == VT_I4) *lReturn = v.lVal;
    VariantClear(&v);
}

// A hit-test code of 0 (HTNOWHERE) means the cursor is over the band; the
// mouse message is in the high word.
void zrMDITabs::OnSetCursor(int32_t* lReturn, int32_t wParam, int32_t lParam) {
    CallClientOrigWndProc(lReturn, WM_SETCURSOR, wParam, lParam);
    const uint32_t u = static_cast<uint32_t>(lParam);
    if ((u & 0xFFFF) == 0) m_oMouse.OnBandMouse(static_cast<int32_t>((u >> 16) & 0x7FFF));
}

void zrMDITabs::OnGetObject(VARIANT_BOOL* bHandled, int32_t* lReturn, int32_t wParam,
                            int32_t lParam) {
    CBandReaders* pReaders = m_oBand.Readers();
    if (pReaders && pReaders->AnswerGetObject(wParam, lParam, *lReturn)) *bHandled = VARIANT_TRUE;
}

// The mouse handling saw a mouse message over the band.
void zrMDITabs::MouseSeen(int32_t uMsg) {
    if (CBandReaders* pReaders = m_oBand.Readers()) pReaders->MouseSeen(uMsg);
}

// ---------------------------------------------------------------------------
// Following the pages
// ---------------------------------------------------------------------------

void zrMDITabs::OnDeferredRedraw(VARIANT_BOOL* bHandled, int32_t* lReturn) {
    *bHandled = VARIANT_TRUE;
    *lReturn = 0;
    if (m_oSchedule.TakeDeferred()) m_oDraw.Redraw(m_hMDIClient);
}

void zrMDITabs::OnPageCreated() {
    if (m_oSchedule.EndPageCreation(m_hMDIClient)) m_oDraw.Redraw(m_hMDIClient);
}

// A window made under the MDI client may be a new page; a window about to be
// destroyed may be one that has a tab, and it is still there now: the draw
// waits until the destruction is over. Other notifications (clicks) are
// followed by an activation if they activate a page, which the page watch
// reports.
void zrMDITabs::OnParentNotify(int32_t wParam) {
    const UINT uEvent = LOWORD(static_cast<uint32_t>(wParam));
    if (uEvent == WM_CREATE || uEvent == WM_DESTROY) m_oSchedule.Request(m_hMDIClient, false);
}

// ---------------------------------------------------------------------------
// Tab list
// ---------------------------------------------------------------------------

// New windows join at the right end in enumeration order with the next
// colour number; windows that are gone lose their tab; the rest keep their
// order and colour.
void zrMDITabs::SyncTabs() {
    CFoundWindows oFound;
    oFound.Enumerate(m_hMDIClient);
    m_oTabs.Sync(oFound.Windows());
}

void zrMDITabs::TabAdded(HWND hWnd) {
    if (m_oPageWatch) m_oPageWatch->Watch(hWnd);
}

void zrMDITabs::TabRemoved(long lPosition, HWND hWnd) {
    if (m_oPageWatch) m_oPageWatch->Unwatch(hWnd);
    m_oMouse.TabRemoved(lPosition);
}

// A window closed without a draw after it (one that was not the active
// child) keeps its tab until the next draw; the mouse handling must not
// click, activate or drag it. Its tab leaves the list and the layout at
// once, so that the other tabs are still hit where they are shown, and the
// band is drawn again without it.
bool zrMDITabs::DropVanishedTabs() {
    const std::vector<long> lGone = m_oTabs.DropVanished();
    for (long i : lGone) m_oLayout.RemoveTab(i);
    if (lGone.empty()) return false;
    m_oDraw.Redraw(m_hMDIClient);
    return true;
}
