// zrMDITabs: the band as its tooltip and accessible objects see it (the
// ITabBand members over the tab list and the layout of the last draw), and
// the hooks that create, feed and end the tooltip, the accessible objects
// and the system events.
#include "zrMDITabs.h"

#include "CBandLook.h"
#include "Owners.h"

#include "CBandReaders.h"
#include "ErrorReport.h"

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
    rc.bottom = rc.top + m_oProps.m_lStripHeight;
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
    const render::CBandLook* pLook = m_oProps.Look();
    const int32_t lWidth = (rcWindow.right - rcWindow.left) - m_oLayout.ButtonsWidth();
    if (!pLook || lWidth <= 0) return RECT{};
    const render::CBandLook::CNumbers n = pLook->Numbers(m_oProps.m_uScale);
    return RECT{n.lRowInset, n.lRowInset, n.lRowInset + lWidth,
                n.lRowInset + m_oProps.m_lStripHeight - n.lRowLess};
}

bool zrMDITabs::ScreenTabRect(long lTab, RECT& rc) {
    rc = RECT{};
    if (lTab < 1 || lTab > m_oTabs.Count() || lTab > m_oLayout.TabRectCount()) return false;
    RECT rcTab = m_oLayout.TabRect(lTab);
    RECT rcWindow = {};
    GetWindowRect(m_hMDIClient, &rcWindow);
    const RECT rcRow = RowArea(rcWindow);
    const render::CBandLook* pLook = m_oProps.Look();
    OffsetRect(&rcTab, (pLook ? pLook->Numbers(m_oProps.m_uScale).lRowInset : 0) - m_oLayout.Scroll(), 0);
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
    if (lButton < kScrollLeftButton || lButton > kCloseButton || m_oTabs.Count() == 0 ||
        !m_oProps.Look())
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
        case kScrollLeftButton: return CanScrollLeft();
        case kScrollRightButton: return CanScrollRight();
        case kCloseButton: return m_oTabs.Count() > 0;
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
        if (!m_oPainter.HasSurfaces() || lTab < 1 || lTab > m_oTabs.Count()) return false;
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
        if (!m_oPainter.HasSurfaces() || m_oTabs.Count() == 0) return false;
        DropVanishedTabs();
        switch (lButton) {
        case kScrollLeftButton:
            if (!CanScrollLeft()) return false;
            ScrollLeft();
            return true;
        case kScrollRightButton:
            if (!CanScrollRight()) return false;
            ScrollRight();
            return true;
        case kCloseButton:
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

void zrMDITabs::CreateBandHelpers() {
    try {
        m_oReaders = std::make_unique<CBandReaders>(*this);
    } catch (...) {
        m_oReaders.reset();  // the band works without its readers
    }
}

void zrMDITabs::DestroyBandHelpers() { m_oReaders.reset(); }

void zrMDITabs::BandMouseSeen(int32_t uMsg) {
    if (m_oReaders) m_oReaders->MouseSeen(uMsg);
}

void zrMDITabs::BandDrawn() {
    if (m_oReaders) m_oReaders->Drawn();
}

void zrMDITabs::OnGetObject(VARIANT_BOOL* bHandled, int32_t* lReturn, int32_t wParam,
                            int32_t lParam) {
    if (m_oReaders && m_oReaders->AnswerGetObject(wParam, lParam, *lReturn)) *bHandled = VARIANT_TRUE;
}
