// zrMDITabs: ways to reach any page at once: the list of all pages, the
// numbered pages, and a minimised page shown as the others are when it is
// activated.
#include "zrMDITabs.h"

#include "CPageListMenu.h"
#include "CBandReaders.h"
#include "MdiClient.h"

// ---------------------------------------------------------------------------
// The page list and the numbered pages
// ---------------------------------------------------------------------------

void zrMDITabs::ShowPageList() {
    Microsoft::WRL::ComPtr<zrMDITabs> oSelf(this);
    if (!m_hMDIClient) return;
    SyncTabs();
    if (m_oTabs.Count() == 0) return;
    // The menu takes the mouse: a lit button lets go of it first.
    m_oMouse.LetGoOfLitButton();
    if (CBandReaders* pReaders = m_oBand.Readers()) pReaders->Pressed();
    OLE_HANDLE hDefault = 0;
    Microsoft::WRL::ComPtr<IPicture> oDefault;
    if (IPictureDisp* pDefault = m_oPainter.DefaultPicture()) {
        if (SUCCEEDED(pDefault->QueryInterface(IID_PPV_ARGS(&oDefault)))) oDefault->get_Handle(&hDefault);
    }
    HWND hChosen = nullptr;
    {
        CPageListMenu oMenu(m_oBand,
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
    const HWND hWnd = CTabList::ToHwnd(h);
    if (!IsIconic(hWnd)) return;
    bool bMaximised = false;
    for (long i = 1; i <= m_oTabs.Count(); ++i) {
        const HWND hOther = m_oTabs.Window(i);
        if (hOther != hWnd && IsZoomed(hOther)) bMaximised = true;
    }
    SendMessageW(m_hMDIClient, bMaximised ? WM_MDIMAXIMIZE : WM_MDIRESTORE,
                 reinterpret_cast<WPARAM>(hWnd), 0);
}
