// CPageListMenu: the page list as a popup menu, built from the band's tabs
// and tracked with TPM_RETURNCMD, so that the choice comes back here and no
// command reaches the frame.
#include "CPageListMenu.h"

#include <string>

namespace {

// The icon a window's tab shows: its small one, else its big one.
HICON WindowIcon(HWND hWnd) {
    HICON hIcon = reinterpret_cast<HICON>(SendMessageW(hWnd, WM_GETICON, ICON_SMALL, 0));
    if (!hIcon) hIcon = reinterpret_cast<HICON>(SendMessageW(hWnd, WM_GETICON, ICON_BIG, 0));
    return hIcon;
}

}  // namespace

CPageListMenu::CPageListMenu(ITabBand& oBand, HWND hActive, HBITMAP hDefault)
    : m_oBand(oBand), m_hDefault(hDefault) {
    m_hMenu = CreatePopupMenu();
    if (!m_hMenu) return;
    const long n = m_oBand.TabCount();
    for (long i = 1; i <= n; ++i) AddItem(i, hActive);
}

// The bitmaps outlive the menu: it is destroyed first.
CPageListMenu::~CPageListMenu() {
    if (m_hMenu) DestroyMenu(m_hMenu);
}

std::wstring CPageListMenu::ItemText(long lTab, const std::wstring& sCaption) {
    std::wstring s;
    if (lTab >= 1 && lTab <= 9) {
        s = L"&";
        s += static_cast<wchar_t>(L'0' + lTab);
        s += L' ';
    }
    for (wchar_t c : sCaption) {
        if (c == L'&') s += L'&';
        s += c;
    }
    return s;
}

void CPageListMenu::AddItem(long lTab, HWND hActive) {
    const HWND hPage = m_oBand.TabWindow(lTab);
    const std::wstring sText = ItemText(lTab, m_oBand.TabCaption(lTab));
    MENUITEMINFOW mii = {};
    mii.cbSize = sizeof(mii);
    mii.fMask = MIIM_ID | MIIM_STRING | MIIM_STATE | MIIM_BITMAP;
    mii.wID = static_cast<UINT>(lTab);
    mii.dwTypeData = const_cast<LPWSTR>(sText.c_str());
    mii.fState = hPage == hActive ? MFS_CHECKED : MFS_UNCHECKED;
    mii.hbmpItem = IconBitmap(hPage);
    InsertMenuItemW(m_hMenu, static_cast<UINT>(lTab - 1), TRUE, &mii);
    m_hPages.push_back(hPage);
}

HBITMAP CPageListMenu::IconBitmap(HWND hWnd) {
    const HICON hIcon = WindowIcon(hWnd);
    if (!hIcon) return m_hDefault;
    const int cx = GetSystemMetrics(SM_CXSMICON), cy = GetSystemMetrics(SM_CYSMICON);
    ClientDC oScreen(nullptr);
    OwnedBitmap oBitmap(CreateCompatibleBitmap(oScreen.Get(), cx, cy));
    OwnedDC oDC(CreateCompatibleDC(oScreen.Get()));
    if (!oBitmap || !oDC.Get()) return nullptr;
    {
        SelectInDC oSelect(oDC.Get(), oBitmap.Get());
        RECT rc = {0, 0, cx, cy};
        FillRect(oDC.Get(), &rc, GetSysColorBrush(COLOR_MENU));
        DrawIconEx(oDC.Get(), 0, 0, hIcon, cx, cy, 0, nullptr, DI_NORMAL);
    }
    m_oIcons.push_back(std::move(oBitmap));
    return m_oIcons.back().Get();
}

// Left-aligned at the band's left edge, just below it; either mouse button
// chooses, since a right-click on the band opens it too.
HWND CPageListMenu::Choose() {
    if (!m_hMenu || m_hPages.empty()) return nullptr;
    const RECT rcBand = m_oBand.BandRect();
    const HWND hOwner = GetAncestor(m_oBand.BandWindow(), GA_ROOT);
    const UINT uChosen = static_cast<UINT>(
        TrackPopupMenu(m_hMenu, TPM_LEFTALIGN | TPM_TOPALIGN | TPM_RIGHTBUTTON | TPM_RETURNCMD,
                       rcBand.left, rcBand.bottom, 0, hOwner, nullptr));
    if (uChosen < 1 || uChosen > m_hPages.size()) return nullptr;
    return m_hPages[uChosen - 1];
}
