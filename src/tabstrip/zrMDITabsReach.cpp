// zrMDITabs: ways to reach any page at once: the wheel over the band, the
// row scrolling under a tab dragged to one of its ends, the list of all
// pages, the numbered pages, and a minimised page shown as the others are
// when it is activated.
#include "zrMDITabs.h"

#include "CBandMouseHook.h"
#include "CDragEdgeScroll.h"
#include "CPageListMenu.h"
#include "CBandReaders.h"
#include "ErrorReport.h"
#include "MdiClient.h"

namespace {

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

// ---------------------------------------------------------------------------
// Made with the subclassers, gone at termination
// ---------------------------------------------------------------------------

// Neither is needed for the band to work: if one cannot be made, the
// control goes on without it.
void zrMDITabs::CreateReachHelpers() {
    try {
        m_oMouseHook = std::make_unique<CBandMouseHook>(
            *this,
            [this](bool bTowardsEnd) {
                Microsoft::WRL::ComPtr<zrMDITabs> oSelf(this);
                Reporting([&] {
                    DropVanishedTabs();
                    if (bTowardsEnd && CanScrollRight()) ScrollRight();
                    if (!bTowardsEnd && CanScrollLeft()) ScrollLeft();
                });
            },
            [this](bool bNext) {
                Microsoft::WRL::ComPtr<zrMDITabs> oSelf(this);
                Reporting([&] { ActivateNextTab(bNext); });
            });
    } catch (...) {
        m_oMouseHook.reset();
    }
    try {
        m_oDragScroll = std::make_unique<CDragEdgeScroll>([this](int lDirection) {
            Microsoft::WRL::ComPtr<zrMDITabs> oSelf(this);
            Reporting([&] { DragEdgeStep(lDirection); });
        });
    } catch (...) {
        m_oDragScroll.reset();
    }
}

void zrMDITabs::DestroyReachHelpers() {
    m_oMouseHook.reset();
    m_oDragScroll.reset();
}

// ---------------------------------------------------------------------------
// Dragging past the ends of the row
// ---------------------------------------------------------------------------

// The ends, along the band's rows: the scroll-left arrow and anything left
// of the row are its start; the rest of the buttons' area and anything
// right of it its end.
bool zrMDITabs::DragAtRowEnd() {
    if (!m_oDragScroll) return false;
    POINT pt = {};
    GetCursorPos(&pt);
    RECT rcWindow = {};
    GetWindowRect(m_hMDIClient, &rcWindow);
    const int32_t x = pt.x - rcWindow.left, y = pt.y - rcWindow.top;
    const int32_t lWidth = rcWindow.right - rcWindow.left;
    int lDirection = 0;
    if (y >= 0 && y < m_oProps.m_lStripHeight) {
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
void zrMDITabs::DragEdgeStep(int lDirection) {
    DropVanishedTabs();
    if (m_oMouse.m_lPressedTab <= 0) {
        if (m_oDragScroll) m_oDragScroll->Stop();
        return;
    }
    if (lDirection < 0 && CanScrollLeft()) ScrollLeft();
    if (lDirection > 0 && CanScrollRight()) ScrollRight();
    RECT rcWindow = {};
    GetWindowRect(m_hMDIClient, &rcWindow);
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
    if (g != m_oMouse.m_lPressedTab) MoveTab(m_oMouse.m_lPressedTab, g);
}

// ---------------------------------------------------------------------------
// The page list and the numbered pages
// ---------------------------------------------------------------------------

void zrMDITabs::ShowPageList() {
    Microsoft::WRL::ComPtr<zrMDITabs> oSelf(this);
    if (!m_hMDIClient) return;
    SyncTabs();
    if (m_oTabs.Count() == 0) return;
    // The menu takes the mouse: a lit button lets go of it first.
    if (m_oMouse.m_lHotButton > 0 && m_oMouse.m_lPressedButton == 0 && m_oMouse.m_lPressedTab == 0) {
        m_oMouse.m_lHotButton = 0;
        GiveBackCapture();
        Redraw(m_hMDIClient);
    }
    if (m_oReaders) m_oReaders->Pressed();
    OLE_HANDLE hDefault = 0;
    Microsoft::WRL::ComPtr<IPicture> oDefault;
    if (IPictureDisp* pDefault = m_oPainter.DefaultPicture()) {
        if (SUCCEEDED(pDefault->QueryInterface(IID_PPV_ARGS(&oDefault)))) oDefault->get_Handle(&hDefault);
    }
    HWND hChosen = nullptr;
    {
        CPageListMenu oMenu(*this,
                            mdi::ActiveChild(m_hMDIClient),
                            reinterpret_cast<HBITMAP>(static_cast<UINT_PTR>(hDefault)));
        hChosen = oMenu.Choose();
    }
    if (hChosen) ActivateChosenPage(hChosen);
}

void zrMDITabs::ActivateNumberedTab(int nDigit) {
    SyncTabs();
    const long n = m_oTabs.Count();
    if (n == 0 || nDigit < 1 || nDigit > 9) return;
    const long lTab = nDigit == 9 ? n : nDigit;
    if (lTab > n) return;
    ActivateChosenPage(m_oTabs.Window(lTab));
}

// The draw after an activation scrolls a newly active tab into view; a page
// that was active already is scrolled to here.
void zrMDITabs::ActivateChosenPage(HWND hPage) {
    long lTab = m_oTabs.Position(hPage);
    if (lTab == 0 || !IsWindow(hPage)) return;
    ActivateTab(lTab);
    lTab = m_oTabs.Position(hPage);
    if (lTab < 1 || lTab > m_oLayout.TabRectCount()) return;
    RECT rcWindow = {};
    GetWindowRect(m_hMDIClient, &rcWindow);
    const int32_t lScroll = m_oLayout.Scroll();
    m_oLayout.ScrollIntoView(lTab, rcWindow.right - rcWindow.left, m_oProps.LookNumbers().Reach());
    if (m_oLayout.Scroll() != lScroll) Redraw(m_hMDIClient);
}

// ---------------------------------------------------------------------------
// A minimised page activated
// ---------------------------------------------------------------------------

// The system itself maximises a page activated while the active one is
// maximised; a page that is still minimised is given the others' state.
void zrMDITabs::ShowIfMinimised(int32_t h) {
    const HWND hWnd = ToHwnd(h);
    if (!IsIconic(hWnd)) return;
    bool bMaximised = false;
    for (long i = 1; i <= m_oTabs.Count(); ++i) {
        const HWND hOther = m_oTabs.Window(i);
        if (hOther != hWnd && IsZoomed(hOther)) bMaximised = true;
    }
    SendMessageW(m_hMDIClient, bMaximised ? WM_MDIMAXIMIZE : WM_MDIRESTORE,
                 reinterpret_cast<WPARAM>(hWnd), 0);
}
