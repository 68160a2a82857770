// zrMDITabs: the band as its tooltip and accessible objects see it (the
// ITabBand members over the tab list and the layout of the last draw), and
// the hooks that create, feed and end the tooltip, the accessible objects
// and the system events.
#include "zrMDITabs.h"

#include "CBandLook.h"
#include "Owners.h"

#include "CBandWindowAccessible.h"
#include "CTabBandLink.h"
#include "CTabStripAccessible.h"
#include "CTabStripWinEvents.h"
#include "CTabToolTip.h"
#include "ErrorReport.h"

#include <oleacc.h>

namespace {

// The whole text the system keeps for a window, read as the tab reads its
// caption (the window's own procedure is not asked), but not cut.
std::wstring WholeCaption(HWND hWnd) {
    const LRESULT n = DefWindowProcW(hWnd, WM_GETTEXTLENGTH, 0, 0);
    if (n <= 0) return std::wstring();
    std::wstring sText(static_cast<size_t>(n) + 1, L'\0');
    LRESULT nGot = DefWindowProcW(hWnd, WM_GETTEXT, static_cast<WPARAM>(n + 1),
                                  reinterpret_cast<LPARAM>(&sText[0]));
    if (nGot < 0) nGot = 0;
    sText.resize(static_cast<size_t>(nGot < n ? nGot : n));
    return sText;
}


}  // namespace

// ---------------------------------------------------------------------------
// ITabBand
// ---------------------------------------------------------------------------

HWND zrMDITabs::BandWindow() { return m_hMDIClient; }

RECT zrMDITabs::BandRect() {
    RECT rc = {};
    GetWindowRect(m_hMDIClient, &rc);
    rc.bottom = rc.top + m_lStripHeight;
    return rc;
}

long zrMDITabs::TabCount() { return m_oTabs.Count(); }

HWND zrMDITabs::TabWindow(long lTab) {
    if (lTab < 1 || lTab > m_oTabs.Count()) return nullptr;
    return m_oTabs.Window(lTab);
}

std::wstring zrMDITabs::TabCaption(long lTab) {
    const HWND h = TabWindow(lTab);
    return h ? WholeCaption(h) : std::wstring();
}

// The composition copies the row from its scroll offset into the band, as
// the look of the style places it, up to the buttons' reserved width.
RECT zrMDITabs::RowArea(const RECT& rcWindow) {
    const render::CBandLook* pLook = render::LookOfStyle(m_lStyle);
    const int32_t lWidth = (rcWindow.right - rcWindow.left) - m_oLayout.ButtonsWidth();
    if (!pLook || lWidth <= 0) return RECT{};
    const render::CBandLook::CNumbers& n = pLook->Numbers();
    return RECT{n.lRowInset, n.lRowInset, n.lRowInset + lWidth,
                n.lRowInset + m_lStripHeight - n.lRowLess};
}

bool zrMDITabs::ScreenTabRect(long lTab, RECT& rc) {
    rc = RECT{};
    if (lTab < 1 || lTab > m_oTabs.Count() || lTab > m_oLayout.TabRectCount()) return false;
    RECT rcTab = m_oLayout.TabRect(lTab);
    RECT rcWindow = {};
    GetWindowRect(m_hMDIClient, &rcWindow);
    const RECT rcRow = RowArea(rcWindow);
    const render::CBandLook* pLook = render::LookOfStyle(m_lStyle);
    OffsetRect(&rcTab, (pLook ? pLook->Numbers().lRowInset : 0) - m_oLayout.Scroll(), 0);
    RECT rcShown = {};
    const bool bShown = IntersectRect(&rcShown, &rcTab, &rcRow) != FALSE;
    rc = bShown ? rcShown : rcTab;
    OffsetRect(&rc, rcWindow.left, rcWindow.top);
    return bShown;
}

// The page that the last draw showed as active.
HWND zrMDITabs::ActiveWindow() { return m_oTabs.Count() > 0 ? m_oLayout.LastActive() : nullptr; }

bool zrMDITabs::FrameActive() { return m_bFrameActive; }

// The buttons are drawn into the band where the layout put them, only by a
// draw that found tabs.
bool zrMDITabs::ScreenButtonRect(int32_t lButton, RECT& rc) {
    rc = RECT{};
    if (lButton < 1 || lButton > 3 || m_oTabs.Count() == 0 || !render::LookOfStyle(m_lStyle))
        return false;
    const RECT& rcButton = m_oLayout.ButtonRect(lButton);
    if (IsRectEmpty(&rcButton)) return false;
    RECT rcWindow = {};
    GetWindowRect(m_hMDIClient, &rcWindow);
    rc = rcButton;
    OffsetRect(&rc, rcWindow.left, rcWindow.top);
    return true;
}

bool zrMDITabs::ButtonEnabled(int32_t lButton) {
    try {
        switch (lButton) {
        case 1: return CanScrollLeft();
        case 2: return CanScrollRight();
        case 3: return m_oTabs.Count() > 0;
        default: return false;
        }
    } catch (...) {
        return false;  // the last draw did not lay out every tab
    }
}

// The actions run in the middle of a call from a screen reader: an error
// goes to the error report as it does from the mouse handling, and the
// control stays alive to the end (closing the last page ends it).
bool zrMDITabs::SelectTab(long lTab) {
    Microsoft::WRL::ComPtr<zrMDITabs> oSelf(this);
    try {
        if (!m_oMemDC || lTab < 1 || lTab > m_oTabs.Count()) return false;
        if (!IsWindow(m_oTabs.Window(lTab))) return false;
        ActivateTab(lTab);
        return true;
    } catch (...) {
        ReportCurrentException(L"zrMDITabs");
        return false;
    }
}

bool zrMDITabs::PressButton(int32_t lButton) {
    Microsoft::WRL::ComPtr<zrMDITabs> oSelf(this);
    try {
        if (!m_oMemDC || m_oTabs.Count() == 0) return false;
        DropVanishedTabs();
        switch (lButton) {
        case 1:
            if (!CanScrollLeft()) return false;
            ScrollLeft();
            return true;
        case 2:
            if (!CanScrollRight()) return false;
            ScrollRight();
            return true;
        case 3:
            CloseActiveTab();
            Redraw(m_hMDIClient);
            return true;
        default: return false;
        }
    } catch (...) {
        ReportCurrentException(L"zrMDITabs");
        return false;
    }
}

// ---------------------------------------------------------------------------
// Hooks
// ---------------------------------------------------------------------------

// Neither the tooltip nor the accessibility is needed for the band to work:
// if one cannot be made, the control goes on without it.
void zrMDITabs::CreateBandHelpers() {
    try {
        m_oBandLink = std::make_shared<CTabBandLink>(this);
        m_oWinEvents = std::make_unique<CTabStripWinEvents>(m_oBandLink);
    } catch (...) {
        m_oWinEvents.reset();
        m_oBandLink.reset();
    }
    try {
        m_oToolTip = std::make_unique<CTabToolTip>(*this);
    } catch (...) {
        m_oToolTip.reset();
    }
}

// Cuts the link first: objects that clients still hold answer
// CO_E_OBJNOTCONNECTED from now on.
void zrMDITabs::DestroyBandHelpers() {
    if (m_oBandLink) m_oBandLink->Cut();
    m_oClientAccessible.Reset();
    m_oWindowAccessible.Reset();
    m_oBandLink.reset();
    m_oWinEvents.reset();
    m_oToolTip.reset();
}

void zrMDITabs::BandMouseSeen(int32_t uMsg) {
    if (!m_oToolTip) return;
    switch (uMsg) {
    case WM_MOUSEMOVE: m_oToolTip->PointerMoved(); break;
    case WM_LBUTTONDOWN:
    case WM_LBUTTONDBLCLK:
    case WM_RBUTTONDOWN:
    case WM_RBUTTONDBLCLK:
    case WM_MBUTTONDOWN:
    case WM_MBUTTONDBLCLK: m_oToolTip->Pressed(); break;
    default: break;
    }
}

void zrMDITabs::BandDrawn() {
    if (m_oToolTip) m_oToolTip->BandDrawn();
    if (m_oWinEvents) m_oWinEvents->BandDrawn();
}

// The client object adds the page tab list; the window object leads hit
// tests over the band to it. Any other object, or one that cannot be made,
// is left to the window's own procedure.
void zrMDITabs::OnGetObject(VARIANT_BOOL* bHandled, int32_t* lReturn, int32_t wParam,
                            int32_t lParam) {
    IAccessible* pObject = KeptAccessible(lParam);
    if (!pObject) return;
    const LRESULT lResult = LresultFromObject(IID_IAccessible, static_cast<WPARAM>(wParam), pObject);
    if (lResult <= 0) return;  // an error: the standard object answers instead
    *bHandled = VARIANT_TRUE;
    *lReturn = static_cast<int32_t>(lResult);
}

// The band keeps one object per kind while it runs and answers every request
// with it: an answer that no reader claims keeps its object alive in the
// system, which would otherwise hold one more object for every such request.
IAccessible* zrMDITabs::KeptAccessible(int32_t lObjectId) {
    if (!m_oBandLink || !m_oBandLink->Band()) return nullptr;
    if (lObjectId == static_cast<int32_t>(OBJID_CLIENT)) {
        if (!m_oClientAccessible)
            m_oClientAccessible = AdoptNew<IAccessible>(CTabStripAccessible::New(m_oBandLink));
        return m_oClientAccessible.Get();
    }
    if (lObjectId == static_cast<int32_t>(OBJID_WINDOW)) {
        if (!m_oWindowAccessible)
            m_oWindowAccessible = AdoptNew<IAccessible>(CBandWindowAccessible::New(m_oBandLink));
        return m_oWindowAccessible.Get();
    }
    return nullptr;
}
