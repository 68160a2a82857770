// zrMDITabs: the mouse handling over the band and the MDI client, the
// scroll buttons with their auto-repeat timer, and tab reordering by drag.
#include "zrMDITabs.h"

#include "CBandLook.h"
#include "CBandMouseHook.h"
#include "CDragEdgeScroll.h"
#include "ErrorReport.h"

#include <cstdlib>

namespace {

POINT CursorPos() {
    POINT pt = {};
    GetCursorPos(&pt);
    return pt;
}

}  // namespace

// ---------------------------------------------------------------------------
// The mouse capture
// ---------------------------------------------------------------------------

// Taken for the MDI client when a button lights up or is pressed and when a
// tab is pressed; while it is held the client's own mouse messages bring
// the cursor over the band here.
void zrMDITabs::TakeCapture() { SetCapture(m_hMDIClient); }

void zrMDITabs::GiveBackCapture() { ReleaseCapture(); }

// ---------------------------------------------------------------------------
// Hit testing and scrolling
// ---------------------------------------------------------------------------

POINT zrMDITabs::CursorInStrip() const {
    POINT pt = CursorPos();
    ScreenToClient(m_hMDIClient, &pt);
    pt.x += 2;
    pt.y += m_oProps.m_lStripHeight;
    return pt;
}

void zrMDITabs::HitTest(int32_t& lButton, int32_t& lTab) {
    const CBandHit hit = m_oLayout.HitTest(CursorInStrip());
    lButton = hit.lButton;
    lTab = hit.lTab;
}

void zrMDITabs::ScrollLeft() {
    int32_t lScroll = m_oLayout.Scroll() - m_oProps.LookNumbers().lScrollStep;
    if (lScroll < 0) lScroll = 0;
    m_oLayout.SetScroll(lScroll);
    Redraw(m_hMDIClient);
}

void zrMDITabs::ScrollRight() {
    m_oLayout.SetScroll(m_oLayout.Scroll() + m_oProps.LookNumbers().lScrollStep);
    ClampScroll();
    if (m_oLayout.Scroll() < 0) m_oLayout.SetScroll(0);
    Redraw(m_hMDIClient);
}

void zrMDITabs::ClampScroll() {
    RECT rcWindow = {};
    GetWindowRect(m_hMDIClient, &rcWindow);
    m_oLayout.ClampScroll(rcWindow.right - rcWindow.left, m_oProps.LookNumbers().Reach());
}

// ---------------------------------------------------------------------------
// Tab reordering
// ---------------------------------------------------------------------------

// Moves the tab at lFrom to lTo; the others keep their order, every tab its
// colour, and m_lPressedTab follows the moved tab.
void zrMDITabs::MoveTab(long lFrom, long lTo) {
    const long lMoved = m_oTabs.Move(lFrom, lTo);
    if (lMoved == 0) return;
    m_oMouse.m_lPressedTab = lMoved;
    Redraw(m_hMDIClient);
    m_oMouse.m_bDragHold = true;
    m_oMouse.m_ptDragAnchor = CursorPos();
}

// The colour passed with the ColorChanged that follows a click on a tab
// with colour number k.
int32_t zrMDITabs::ClickColorOf(int32_t k) {
    const render::CBandLook* pLook = m_oProps.Look();
    return pLook ? pLook->ClickColor(m_oPainter.Colors(), k) : 0;
}

// ---------------------------------------------------------------------------
// Mouse over the band, without capture (from WM_SETCURSOR)
// ---------------------------------------------------------------------------

void zrMDITabs::OnBandMouse(int32_t uMsg) {
    int32_t c = 0, t = 0;
    BandMouseSeen(uMsg);
    switch (uMsg) {
        case WM_MOUSEMOVE:
        case WM_LBUTTONDOWN:
        case WM_LBUTTONUP:
        case WM_RBUTTONUP: DropVanishedTabs(); break;
        default: break;
    }
    switch (uMsg) {
        case WM_MOUSEMOVE:
            HitTest(c, t);
            if (c == m_oMouse.m_lHotButton) return;
            if (m_oMouse.m_lHotButton == kNoButton) TakeCapture();
            m_oMouse.m_lHotButton = c;
            Redraw(m_hMDIClient);
            break;

        case WM_LBUTTONDOWN:
            HitTest(c, t);
            if (c > kNoButton) {
                if (m_oMouse.m_lHotButton == kNoButton) TakeCapture();
                m_oMouse.m_lPressedButton = c;
                m_oMouse.m_lHotButton = c;
                Redraw(m_hMDIClient);
            } else if (t > 0) {
                m_oMouse.m_bDragHold = true;
                m_oMouse.m_lPressedTab = t;
                m_oMouse.m_ptDragAnchor = CursorPos();
                TakeCapture();
                ActivateTab(t);
            }
            break;

        case WM_LBUTTONUP:
        case WM_RBUTTONUP: {
            if (m_oMouse.m_lPressedTab != 0) return;
            const int16_t iButton = uMsg == WM_LBUTTONUP ? 1 : 2;
            POINT pt = CursorPos();
            ScreenToClient(m_hMDIClient, &pt);
            if (uMsg == WM_RBUTTONUP) {
                HitTest(c, t);
                if (t > 0) {
                    // Read before the activation: the draws it runs may
                    // change the positions.
                    const int32_t h = m_oTabs.Item(t);
                    const int32_t k = m_oTabs.ColorNumber(t);
                    ActivateUnlessActive(h);
                    RaiseTabClick(h, iButton, pt.x, pt.y);
                    int32_t lColor = ClickColorOf(k);
                    RaiseColorChanged(lColor);
                    return;
                }
            }
            RaiseTabBarClick(iButton, pt.x, pt.y);
            // A right-click where there is no tab: its press, too, was here.
            if (uMsg == WM_RBUTTONUP && m_oMouseHook && m_oMouseHook->TakeRightPress())
                ShowPageList();
            break;
        }

        default: break;  // double clicks, right and middle presses: ignored
    }
}

// ---------------------------------------------------------------------------
// Client mouse messages (with capture, or over the client area itself)
// ---------------------------------------------------------------------------

void zrMDITabs::OnClientMouseMove() {
    int32_t c = 0, t = 0;
    BandMouseSeen(WM_MOUSEMOVE);
    DropVanishedTabs();
    if (m_oMouse.m_lPressedTab > 0 && !DragAtRowEnd()) {
        HitTest(c, t);
        const POINT p = CursorPos();
        if (m_oMouse.m_bDragHold) {
            if (t == m_oMouse.m_lPressedTab) {
                m_oMouse.m_bDragHold = false;
            } else {
                const RECT& rcPressed = m_oLayout.TabRect(m_oMouse.m_lPressedTab);
                const int32_t w = rcPressed.right - rcPressed.left;
                // |dx| <= w / 2, exactly
                if (2 * std::abs(p.x - m_oMouse.m_ptDragAnchor.x) <= w) return;
                m_oMouse.m_bDragHold = false;
            }
        }
        POINT q = p;
        ScreenToClient(m_hMDIClient, &q);
        const int32_t x = q.x + m_oLayout.Scroll();
        const int32_t y = q.y + m_oProps.m_lStripHeight;
        const RECT& rcFirst = m_oLayout.TabRect(1);
        if (y > rcFirst.top && y < rcFirst.bottom) {
            const long n = m_oTabs.Count();
            const RECT& rcLast = m_oLayout.TabRect(n);
            const int32_t kDragMargin = m_oProps.LookNumbers().lDragMargin;
            long g = 0;
            if (rcFirst.left - kDragMargin < x && x < rcFirst.left) {
                g = 1;
            } else if (rcLast.right < x && x < rcLast.right + kDragMargin) {
                g = n;
            } else {
                for (long i = 1; i <= n; ++i) {
                    const RECT& rc = m_oLayout.TabRect(i);
                    if (rc.left <= x && x <= rc.right) {
                        g = i;
                        break;
                    }
                }
            }
            if (g > 0 && g != m_oMouse.m_lPressedTab) MoveTab(m_oMouse.m_lPressedTab, g);
        }
    }
    // A held button is lit again when the cursor comes back onto it: under
    // the capture no WM_SETCURSOR arrives to do it.
    if (m_oMouse.m_lHotButton > kNoButton || m_oMouse.m_lPressedButton > kNoButton) {
        HitTest(c, t);
        if (c != m_oMouse.m_lHotButton) {
            if (c == kNoButton && m_oMouse.m_lPressedButton == kNoButton) GiveBackCapture();
            m_oMouse.m_lHotButton = c;
            Redraw(m_hMDIClient);
        }
    }
}

// A press on a button while the control holds the capture: scroll once and
// start the auto-repeat, or hold the close button.
void zrMDITabs::OnClientLButtonDown() {
    int32_t c = 0, t = 0;
    BandMouseSeen(WM_LBUTTONDOWN);
    DropVanishedTabs();
    HitTest(c, t);
    if (c < kScrollLeftButton) return;
    TakeCapture();
    m_oMouse.m_lPressedButton = c;
    m_oMouse.m_lHotButton = c;
    // A step draws the band in its pressed look; without one it is drawn here.
    bool bStepped = false;
    if (c == kScrollLeftButton) {
        if (CanScrollLeft()) {
            ScrollLeft();
            bStepped = true;
            if (m_oTimer) m_oTimer->Enabled(VARIANT_TRUE);
        }
    } else if (c == kScrollRightButton) {
        if (CanScrollRight()) {
            ScrollRight();
            bStepped = true;
            if (m_oTimer) m_oTimer->Enabled(VARIANT_TRUE);
        }
    }
    if (!bStepped) Redraw(m_hMDIClient);
}

void zrMDITabs::OnClientButtonUp(int32_t uMsg) {
    int32_t c = 0, t = 0;
    if (m_oTimer) m_oTimer->Enabled(VARIANT_FALSE);
    if (m_oDragScroll) m_oDragScroll->Stop();
    DropVanishedTabs();

    // A button that is only lit holds the capture, so a release over the
    // band comes here instead of through WM_SETCURSOR; nothing is held, and
    // it is handled as the band's own release (a right-click on a lit
    // button raises TabBarClick with Button 2).
    if (m_oMouse.m_lPressedTab == 0 && m_oMouse.m_lPressedButton == kNoButton && m_oMouse.m_lHotButton > kNoButton) {
        OnBandMouse(uMsg);
        return;
    }

    if (m_oMouse.m_lPressedTab > 0) {
        HitTest(c, t);
        // The clicked tab is the one under the cursor now, read before the
        // activation, whose draws may change the positions.
        const int32_t hClicked = t > 0 ? m_oTabs.Item(t) : 0;
        const int32_t kClicked = t > 0 ? m_oTabs.ColorNumber(t) : 0;
        const int32_t h = m_oTabs.Item(m_oMouse.m_lPressedTab);
        ActivateUnlessActive(h);
        GiveBackCapture();
        m_oMouse.m_lPressedTab = 0;
        const int16_t iButton = uMsg == WM_LBUTTONUP ? 1 : 2;
        if (t > 0) {
            POINT pt = CursorPos();
            ScreenToClient(m_hMDIClient, &pt);
            RaiseTabClick(hClicked, iButton, pt.x, pt.y);
            int32_t lColor = ClickColorOf(kClicked);
            RaiseColorChanged(lColor);
        }
    }

    if (m_oMouse.m_lPressedButton >= kScrollLeftButton) {
        GiveBackCapture();
        m_oMouse.m_lPressedButton = kNoButton;
        m_oMouse.m_lHotButton = kNoButton;
        HitTest(c, t);
        if (c == kCloseButton) CloseActiveTab();
        GiveBackCapture();
        Redraw(m_hMDIClient);
    }
}

// Auto-repeat of a held scroll button; it follows the hot button, so the
// ticks pause while the cursor is off the button. Each step is one pass:
// the scroll draws the band.
void zrMDITabs::m_oTimer_Timer() {
    Microsoft::WRL::ComPtr<zrMDITabs> oSelf(this);
    try {
        if (CanScrollLeft() && m_oMouse.m_lHotButton == kScrollLeftButton) {
            ScrollLeft();
        } else if (CanScrollRight() && m_oMouse.m_lHotButton == kScrollRightButton) {
            ScrollRight();
        }
    } catch (...) {
        ReportCurrentException(L"zrMDITabs");
    }
}
