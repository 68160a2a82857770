// zrMDITabs: ways to reach any page at once: the list of all pages and the
// numbered pages.
#include "zrMDITabs.h"

#include "CPageListMenu.h"
#include "CBandReaders.h"
#include "MdiClient.h"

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
    if (IPictureDisp* pDefault = m_oDraw.Painter().DefaultPicture()) {
        if (SUCCEEDED(pDefault->QueryInterface(IID_PPV_ARGS(&oDefault)))) oDefault->get_Handle(&hDefault);
    }
    HWND hChosen = nullptr;
    {
        CPageListMenu oMenu(m_oBand,
                            mdi::ActiveChild(m_hMDIClient),
                            reinterpret_cast<HBITMAP>(static_cast<UINT_PTR>(hDefault)));
        hChosen = oMenu.Choose();
    }
    if (hChosen) m_oCommands.ActivateChosenPage(hChosen);
}

void zrMDITabs::ActivateNumberedTab(int nDigit) {
    SyncTabs();
    const long n = m_oTabs.Count();
    if (n == 0 || nDigit < 1 || nDigit > 9) return;
    const long lTab = nDigit == 9 ? n : nDigit;
    if (lTab > n) return;
    m_oCommands.ActivateChosenPage(m_oTabs.Window(lTab));
}
