// CTabBand: the band as its readers see it (ITabBand over the tab list and
// the layout of the last draw), and the readers made over it.
#include "CTabBand.h"

#include "CBandReaders.h"
#include "CMdiCommands.h"
#include "ErrorReport.h"
#include "modSystem.h"

#include <wrl/client.h>

CTabBand::CTabBand(IBandControl& oControl, CMdiCommands& oCommands, const HWND& hClient, const CTabList& oTabs,
                   const CBandLayout& oLayout, const CBandProperties& oProps,
                   CBandMouseHandler& oMouse)
    : m_oControl(oControl),
      m_oCommands(oCommands),
      m_hClient(hClient),
      m_oTabs(oTabs),
      m_oLayout(oLayout),
      m_oProps(oProps),
      m_oMouse(oMouse) {}

CTabBand::~CTabBand() = default;

// ---------------------------------------------------------------------------
// The readers
// ---------------------------------------------------------------------------

void CTabBand::CreateReaders() {
    try {
        m_oReaders = std::make_unique<CBandReaders>(*this);
    } catch (...) {
        m_oReaders.reset();  // the band works without its readers
    }
}

void CTabBand::DestroyReaders() { m_oReaders.reset(); }

// ---------------------------------------------------------------------------
// ITabBand
// ---------------------------------------------------------------------------

HWND CTabBand::BandWindow() { return m_hClient; }

RECT CTabBand::BandRect() {
    RECT rc = {};
    GetWindowRect(m_hClient, &rc);
    rc.bottom = rc.top + m_oProps.StripHeight();
    return rc;
}

long CTabBand::TabCount() { return m_oTabs.Count(); }

HWND CTabBand::TabWindow(long lTab) {
    if (lTab < 1 || lTab > m_oTabs.Count()) return nullptr;
    return m_oTabs.Window(lTab);
}

std::wstring CTabBand::TabCaption(long lTab) {
    const HWND h = TabWindow(lTab);
    return h ? modSystem::GetWholeWindowText(h) : std::wstring();
}

// The composition copies the row from its scroll offset into the band, as
// the look of the style places it, up to the buttons' reserved width.
RECT CTabBand::RowArea(const RECT& rcWindow) {
    const render::CBandLook* pLook = m_oProps.Look();
    const int32_t lWidth = (rcWindow.right - rcWindow.left) - m_oLayout.ButtonsWidth();
    if (!pLook || lWidth <= 0) return RECT{};
    const render::CBandLook::CNumbers n = pLook->Numbers(m_oProps.m_uScale);
    return RECT{n.lRowInset, n.lRowInset, n.lRowInset + lWidth,
                n.lRowInset + m_oProps.StripHeight() - n.lRowLess};
}

bool CTabBand::ScreenTabRect(long lTab, RECT& rc) {
    rc = RECT{};
    if (lTab < 1 || lTab > m_oTabs.Count() || lTab > m_oLayout.TabRectCount()) return false;
    RECT rcTab = m_oLayout.TabRect(lTab);
    RECT rcWindow = {};
    GetWindowRect(m_hClient, &rcWindow);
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
HWND CTabBand::ActiveWindow() { return m_oTabs.Count() > 0 ? m_oLayout.LastActive() : nullptr; }

bool CTabBand::FrameActive() { return IsFrameActive(); }

// The buttons are drawn into the band where the layout put them, only by a
// draw that found tabs.
bool CTabBand::ScreenButtonRect(int32_t lButton, RECT& rc) {
    rc = RECT{};
    if (lButton < kScrollLeftButton || lButton > kCloseButton || m_oTabs.Count() == 0 ||
        !m_oProps.Look())
        return false;
    const RECT& rcButton = m_oLayout.ButtonRect(lButton);
    if (IsRectEmpty(&rcButton)) return false;
    RECT rcWindow = {};
    GetWindowRect(m_hClient, &rcWindow);
    rc = rcButton;
    OffsetRect(&rc, rcWindow.left, rcWindow.top);
    return true;
}

bool CTabBand::ButtonEnabled(int32_t lButton) {
    try {
        switch (lButton) {
        case kScrollLeftButton: return m_oLayout.CanScrollLeft();
        case kScrollRightButton: return m_oLayout.CanScrollRight();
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
bool CTabBand::SelectTab(long lTab) {
    Microsoft::WRL::ComPtr<IBandControl> oSelf(&m_oControl);
    try {
        if (!m_oControl.HasSurfaces() || lTab < 1 || lTab > m_oTabs.Count()) return false;
        if (!IsWindow(m_oTabs.Window(lTab))) return false;
        m_oCommands.ActivateTab(lTab);
        return true;
    } catch (...) {
        ReportCurrentException(L"zrMDITabs");
        return false;
    }
}

bool CTabBand::PressButton(int32_t lButton) {
    Microsoft::WRL::ComPtr<IBandControl> oSelf(&m_oControl);
    try {
        if (!m_oControl.HasSurfaces() || m_oTabs.Count() == 0) return false;
        m_oControl.DropVanishedTabs();
        switch (lButton) {
        case kScrollLeftButton:
            if (!m_oLayout.CanScrollLeft()) return false;
            m_oMouse.ScrollLeft();
            return true;
        case kScrollRightButton:
            if (!m_oLayout.CanScrollRight()) return false;
            m_oMouse.ScrollRight();
            return true;
        case kCloseButton:
            m_oCommands.CloseActiveTab();
            m_oControl.DrawBand();
            return true;
        default: return false;
        }
    } catch (...) {
        ReportCurrentException(L"zrMDITabs");
        return false;
    }
}
