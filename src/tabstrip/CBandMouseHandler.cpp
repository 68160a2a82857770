// CBandMouseHandler: the mouse over the band and the MDI client, the scroll
// buttons with their auto-repeat timer, tab reordering by drag, and the
// wheel and the row's scroll under a drag at its ends.
#include "CBandMouseHandler.h"

#include "CBandMouseHook.h"
#include "CDragEdgeScroll.h"
#include "CMdiCommands.h"
#include "CTimer.h"
#include "ErrorReport.h"

#include <wrl/client.h>

#include <cstdlib>

namespace {

POINT CursorPos() {
    POINT pt = {};
    GetCursorPos(&pt);
    return pt;
}

// Runs a step called from outside the control's own handlers (a hook, a
// timer): nothing may leave it by an exception.
template <typename F>
void Reporting(F step) {
    try {
        step();
    } catch (...) {
        ReportCurrentException(L"zrMDITabs");
    }
}

}  // namespace

CBandMouseHandler::CBandMouseHandler(IBandControl& oControl, CMdiCommands& oCommands,
                                     const HWND& hClient, CTabList& oTabs, CBandLayout& oLayout,
                                     const CBandProperties& oProps)
    : m_oControl(oControl), m_oCommands(oCommands), m_hClient(hClient), m_oTabs(oTabs), m_oLayout(oLayout), m_oProps(oProps) {}

CBandMouseHandler::~CBandMouseHandler() {
    if (!m_oTimer) return;
    try {
        m_oTimer->Enabled(VARIANT_FALSE);
    } catch (...) {
    }
    m_oTimer->Timer = nullptr;
}

// ---------------------------------------------------------------------------
// The timer and the helpers
// ---------------------------------------------------------------------------

void CBandMouseHandler::CreateTimer() {
    m_oTimer = CTimer::Create();
    m_oTimer->Timer = [this] { OnTimer(); };
    m_oTimer->Interval(50);
    m_oTimer->Enabled(VARIANT_FALSE);
}

// The registry keeps a running timer alive: it is stopped and its handler
// dropped before it is let go.
void CBandMouseHandler::ReleaseTimer() {
    if (!m_oTimer) return;
    m_oTimer->Enabled(VARIANT_FALSE);
    m_oTimer->Timer = nullptr;
    m_oTimer.reset();
}

void CBandMouseHandler::CreateHelpers(ITabBand& oBand) {
    try {
        m_oMouseHook = std::make_unique<CBandMouseHook>(
            oBand,
            [this](bool bTowardsEnd) {
                Microsoft::WRL::ComPtr<IBandControl> oSelf(&m_oControl);
                Reporting([&] {
                    m_oControl.DropVanishedTabs();
                    if (bTowardsEnd && m_oLayout.CanScrollRight()) ScrollRight();
                    if (!bTowardsEnd && m_oLayout.CanScrollLeft()) ScrollLeft();
                });
            },
            [this](bool bNext) {
                Microsoft::WRL::ComPtr<IBandControl> oSelf(&m_oControl);
                Reporting([&] { m_oControl.ActivateNextTab(bNext); });
            });
    } catch (...) {
        m_oMouseHook.reset();
    }
    try {
        m_oDragScroll = std::make_unique<CDragEdgeScroll>([this](int lDirection) {
            Microsoft::WRL::ComPtr<IBandControl> oSelf(&m_oControl);
            Reporting([&] { DragEdgeStep(lDirection); });
        });
    } catch (...) {
        m_oDragScroll.reset();
    }
}

void CBandMouseHandler::DestroyHelpers() {
    m_oMouseHook.reset();
    m_oDragScroll.reset();
}

// ---------------------------------------------------------------------------
// The mouse capture
// ---------------------------------------------------------------------------

// Taken for the MDI client when a button lights up or is pressed and when a
// tab is pressed; while it is held the client's own mouse messages bring
// the cursor over the band here.
void CBandMouseHandler::TakeCapture() { SetCapture(m_hClient); }

void CBandMouseHandler::GiveBackCapture() { ReleaseCapture(); }

// ---------------------------------------------------------------------------
// Hit testing and scrolling
// ---------------------------------------------------------------------------

POINT CBandMouseHandler::CursorInStrip() const {
    POINT pt = CursorPos();
    ScreenToClient(m_hClient, &pt);
    pt.x += 2;
    pt.y += m_oProps.StripHeight();
    return pt;
}

void CBandMouseHandler::HitTest(int32_t& lButton, int32_t& lTab) {
    const CBandHit hit = m_oLayout.HitTest(CursorInStrip());
    lButton = hit.lButton;
    lTab = hit.lTab;
}

void CBandMouseHandler::ScrollLeft() {
    int32_t lScroll = m_oLayout.Scroll() - m_oProps.LookNumbers().lScrollStep;
    if (lScroll < 0) lScroll = 0;
    m_oLayout.SetScroll(lScroll);
    m_oControl.DrawBand();
}

void CBandMouseHandler::ScrollRight() {
    m_oLayout.SetScroll(m_oLayout.Scroll() + m_oProps.LookNumbers().lScrollStep);
    ClampScroll();
    if (m_oLayout.Scroll() < 0) m_oLayout.SetScroll(0);
    m_oControl.DrawBand();
}

void CBandMouseHandler::ClampScroll() {
    RECT rcWindow = {};
    GetWindowRect(m_hClient, &rcWindow);
    m_oLayout.ClampScroll(rcWindow.right - rcWindow.left, m_oProps.LookNumbers().Reach());
}

// ---------------------------------------------------------------------------
// Tab reordering
// ---------------------------------------------------------------------------

void CBandMouseHandler::MoveTab(long lFrom, long lTo) {
    const long lMoved = m_oTabs.Move(lFrom, lTo);
    if (lMoved == 0) return;
    m_oState.m_lPressedTab = lMoved;
    m_oControl.DrawBand();
    m_oState.m_bDragHold = true;
    m_oState.m_ptDragAnchor = CursorPos();
}

// A draw can run in the middle of a drag (a page activated or closed while
// the button is held): the pressed position follows its tab as the tabs
// before it go. When the dragged tab itself goes the drag is over, and the
// capture it took is given back unless a button still holds it.
void CBandMouseHandler::TabRemoved(long lPosition) {
    if (lPosition < m_oState.m_lPressedTab) {
        --m_oState.m_lPressedTab;
    } else if (lPosition == m_oState.m_lPressedTab) {
        m_oState.m_lPressedTab = 0;
        m_oState.m_bDragHold = false;
        if (m_oState.m_lPressedButton == kNoButton && m_oState.m_lHotButton == kNoButton &&
            GetCapture() == m_hClient)
            GiveBackCapture();
    }
}

void CBandMouseHandler::LetGoOfLitButton() {
    if (m_oState.m_lHotButton > 0 && m_oState.m_lPressedButton == 0 && m_oState.m_lPressedTab == 0) {
        m_oState.m_lHotButton = 0;
        GiveBackCapture();
        m_oControl.DrawBand();
    }
}

// ---------------------------------------------------------------------------
// Mouse over the band, without capture (from WM_SETCURSOR)
// ---------------------------------------------------------------------------

void CBandMouseHandler::OnBandMouse(int32_t uMsg) {
    int32_t c = 0, t = 0;
    m_oControl.MouseSeen(uMsg);
    switch (uMsg) {
        case WM_MOUSEMOVE:
        case WM_LBUTTONDOWN:
        case WM_LBUTTONUP:
        case WM_RBUTTONUP: m_oControl.DropVanishedTabs(); break;
        default: break;
    }
    switch (uMsg) {
        case WM_MOUSEMOVE:
            HitTest(c, t);
            if (c == m_oState.m_lHotButton) return;
            if (m_oState.m_lHotButton == kNoButton) TakeCapture();
            m_oState.m_lHotButton = c;
            m_oControl.DrawBand();
            break;

        case WM_LBUTTONDOWN:
            HitTest(c, t);
            if (c > kNoButton) {
                if (m_oState.m_lHotButton == kNoButton) TakeCapture();
                m_oState.m_lPressedButton = c;
                m_oState.m_lHotButton = c;
                m_oControl.DrawBand();
            } else if (t > 0) {
                m_oState.m_bDragHold = true;
                m_oState.m_lPressedTab = t;
                m_oState.m_ptDragAnchor = CursorPos();
                TakeCapture();
                m_oCommands.ActivateTab(t);
            }
            break;

        case WM_LBUTTONUP:
        case WM_RBUTTONUP: {
            if (m_oState.m_lPressedTab != 0) return;
            const int16_t iButton = uMsg == WM_LBUTTONUP ? 1 : 2;
            POINT pt = CursorPos();
            ScreenToClient(m_hClient, &pt);
            if (uMsg == WM_RBUTTONUP) {
                HitTest(c, t);
                if (t > 0) {
                    // Read before the activation: the draws it runs may
                    // change the positions.
                    const int32_t h = m_oTabs.Item(t);
                    const int32_t k = m_oTabs.ColorNumber(t);
                    m_oCommands.ActivateUnlessActive(h);
                    m_oControl.TabClicked(h, iButton, pt.x, pt.y, k);
                    return;
                }
            }
            m_oControl.TabBarClicked(iButton, pt.x, pt.y);
            // A right-click where there is no tab: its press, too, was here.
            if (uMsg == WM_RBUTTONUP && m_oMouseHook && m_oMouseHook->TakeRightPress())
                m_oControl.ShowPageList();
            break;
        }

        default: break;  // double clicks, right and middle presses: ignored
    }
}

// ---------------------------------------------------------------------------
// Client mouse messages (with capture, or over the client area itself)
// ---------------------------------------------------------------------------

void CBandMouseHandler::OnClientMouseMove() {
    int32_t c = 0, t = 0;
    m_oControl.MouseSeen(WM_MOUSEMOVE);
    m_oControl.DropVanishedTabs();
    if (m_oState.m_lPressedTab > 0 && !DragAtRowEnd()) {
        HitTest(c, t);
        const POINT p = CursorPos();
        if (m_oState.m_bDragHold) {
            if (t == m_oState.m_lPressedTab) {
                m_oState.m_bDragHold = false;
            } else {
                const RECT& rcPressed = m_oLayout.TabRect(m_oState.m_lPressedTab);
                const int32_t w = rcPressed.right - rcPressed.left;
                // |dx| <= w / 2, exactly
                if (2 * std::abs(p.x - m_oState.m_ptDragAnchor.x) <= w) return;
                m_oState.m_bDragHold = false;
            }
        }
        POINT q = p;
        ScreenToClient(m_hClient, &q);
        const int32_t x = q.x + m_oLayout.Scroll();
        const int32_t y = q.y + m_oProps.StripHeight();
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
            if (g > 0 && g != m_oState.m_lPressedTab) MoveTab(m_oState.m_lPressedTab, g);
        }
    }
    // A held button is lit again when the cursor comes back onto it: under
    // the capture no WM_SETCURSOR arrives to do it.
    if (m_oState.m_lHotButton > kNoButton || m_oState.m_lPressedButton > kNoButton) {
        HitTest(c, t);
        if (c != m_oState.m_lHotButton) {
            if (c == kNoButton && m_oState.m_lPressedButton == kNoButton) GiveBackCapture();
            m_oState.m_lHotButton = c;
            m_oControl.DrawBand();
        }
    }
}

// A press on a button while the control holds the capture: scroll once and
// start the auto-repeat, or hold the close button.
void CBandMouseHandler::OnClientLButtonDown() {
    int32_t c = 0, t = 0;
    m_oControl.MouseSeen(WM_LBUTTONDOWN);
    m_oControl.DropVanishedTabs();
    HitTest(c, t);
    if (c < kScrollLeftButton) return;
    TakeCapture();
    m_oState.m_lPressedButton = c;
    m_oState.m_lHotButton = c;
    // A step draws the band in its pressed look; without one it is drawn here.
    bool bStepped = false;
    if (c == kScrollLeftButton) {
        if (m_oLayout.CanScrollLeft()) {
            ScrollLeft();
            bStepped = true;
            if (m_oTimer) m_oTimer->Enabled(VARIANT_TRUE);
        }
    } else if (c == kScrollRightButton) {
        if (m_oLayout.CanScrollRight()) {
            ScrollRight();
            bStepped = true;
            if (m_oTimer) m_oTimer->Enabled(VARIANT_TRUE);
        }
    }
    if (!bStepped) m_oControl.DrawBand();
}

void CBandMouseHandler::OnClientButtonUp(int32_t uMsg) {
    int32_t c = 0, t = 0;
    if (m_oTimer) m_oTimer->Enabled(VARIANT_FALSE);
    if (m_oDragScroll) m_oDragScroll->Stop();
    m_oControl.DropVanishedTabs();

    // A button that is only lit holds the capture, so a release over the
    // band comes here instead of through WM_SETCURSOR; nothing is held, and
    // it is handled as the band's own release (a right-click on a lit
    // button raises TabBarClick with Button 2).
    if (m_oState.m_lPressedTab == 0 && m_oState.m_lPressedButton == kNoButton &&
        m_oState.m_lHotButton > kNoButton) {
        OnBandMouse(uMsg);
        return;
    }

    if (m_oState.m_lPressedTab > 0) {
        HitTest(c, t);
        // The clicked tab is the one under the cursor now, read before the
        // activation, whose draws may change the positions.
        const int32_t hClicked = t > 0 ? m_oTabs.Item(t) : 0;
        const int32_t kClicked = t > 0 ? m_oTabs.ColorNumber(t) : 0;
        const int32_t h = m_oTabs.Item(m_oState.m_lPressedTab);
        m_oCommands.ActivateUnlessActive(h);
        GiveBackCapture();
        m_oState.m_lPressedTab = 0;
        const int16_t iButton = uMsg == WM_LBUTTONUP ? 1 : 2;
        if (t > 0) {
            POINT pt = CursorPos();
            ScreenToClient(m_hClient, &pt);
            m_oControl.TabClicked(hClicked, iButton, pt.x, pt.y, kClicked);
        }
    }

    if (m_oState.m_lPressedButton >= kScrollLeftButton) {
        GiveBackCapture();
        m_oState.m_lPressedButton = kNoButton;
        m_oState.m_lHotButton = kNoButton;
        HitTest(c, t);
        if (c == kCloseButton) m_oCommands.CloseActiveTab();
        GiveBackCapture();
        m_oControl.DrawBand();
    }
}

// Auto-repeat of a held scroll button; it follows the hot button, so the
// ticks pause while the cursor is off the button. Each step is one pass:
// the scroll draws the band.
void CBandMouseHandler::OnTimer() {
    Microsoft::WRL::ComPtr<IBandControl> oSelf(&m_oControl);
    try {
        if (m_oLayout.CanScrollLeft() && m_oState.m_lHotButton == kScrollLeftButton) {
            ScrollLeft();
        } else if (m_oLayout.CanScrollRight() && m_oState.m_lHotButton == kScrollRightButton) {
            ScrollRight();
        }
    } catch (...) {
        ReportCurrentException(L"zrMDITabs");
    }
}

// ---------------------------------------------------------------------------
// Dragging past the ends of the row
// ---------------------------------------------------------------------------

// The ends, along the band's rows: the scroll-left arrow and anything left
// of the row are its start; the rest of the buttons' area and anything
// right of it its end.
bool CBandMouseHandler::DragAtRowEnd() {
    if (!m_oDragScroll) return false;
    POINT pt = {};
    GetCursorPos(&pt);
    RECT rcWindow = {};
    GetWindowRect(m_hClient, &rcWindow);
    const int32_t x = pt.x - rcWindow.left, y = pt.y - rcWindow.top;
    const int32_t lWidth = rcWindow.right - rcWindow.left;
    int lDirection = 0;
    if (y >= 0 && y < m_oProps.StripHeight()) {
        const POINT ptStrip = CursorInStrip();
        const RECT& rcLeft = m_oLayout.ScrollLeftRect();
        if (ptStrip.x >= rcLeft.left && ptStrip.x <= rcLeft.right && ptStrip.y >= rcLeft.top &&
            ptStrip.y <= rcLeft.bottom) {
            lDirection = -1;
        } else if (x <= 0) {
            lDirection = -1;
        } else if (x >= lWidth - m_oLayout.ButtonsWidth()) {
            lDirection = 1;
        }
    }
    m_oDragScroll->Follow(lDirection);
    return lDirection != 0;
}

// One step of the row, and the dragged tab taken to the tab that now lies
// at the row's edge on that side: once the row can go no further, that is
// the first or the last place.
void CBandMouseHandler::DragEdgeStep(int lDirection) {
    m_oControl.DropVanishedTabs();
    if (m_oState.m_lPressedTab <= 0) {
        if (m_oDragScroll) m_oDragScroll->Stop();
        return;
    }
    if (lDirection < 0 && m_oLayout.CanScrollLeft()) ScrollLeft();
    if (lDirection > 0 && m_oLayout.CanScrollRight()) ScrollRight();
    RECT rcWindow = {};
    GetWindowRect(m_hClient, &rcWindow);
    const int32_t lShownWidth = (rcWindow.right - rcWindow.left) - m_oLayout.ButtonsWidth();
    const int32_t xEdge = lDirection < 0 ? m_oLayout.Scroll() : m_oLayout.Scroll() + lShownWidth - 1;
    const long n = m_oTabs.Count();
    long g = lDirection < 0 ? 1 : n;
    for (long i = 1; i <= n; ++i) {
        const RECT& rc = m_oLayout.TabRect(i);
        if (rc.left <= xEdge && xEdge <= rc.right) {
            g = i;
            break;
        }
    }
    if (g != m_oState.m_lPressedTab) MoveTab(m_oState.m_lPressedTab, g);
}
