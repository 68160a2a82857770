// CPageListMenu: the list of all pages, a popup menu of the system's just
// below the band: every page in tab order with its whole caption and its
// icon (the band's default picture for a page without one, as on its tab),
// the active one checked, the first nine numbered 1 to 9 as their
// access keys. Being the system's own menu, screen readers read it as they
// read any menu.
#pragma once

#include "ITabBand.h"
#include "Owners.h"

#include <windows.h>

#include <vector>

class CPageListMenu {
public:
    // The list of oBand's tabs as they are now, hActive checked; pages
    // without an icon show hDefault, which must outlive the list.
    CPageListMenu(ITabBand& oBand, HWND hActive, HBITMAP hDefault);
    ~CPageListMenu();
    CPageListMenu(const CPageListMenu&) = delete;
    CPageListMenu& operator=(const CPageListMenu&) = delete;

    // Shows the list under the band and waits for the user: the window of
    // the page chosen, or none.
    HWND Choose();

    // The text of the item for tab lTab: its number as the access key for
    // the first nine, then the caption with its ampersands doubled.
    static std::wstring ItemText(long lTab, const std::wstring& sCaption);

private:
    void AddItem(long lTab, HWND hActive);
    // The window's icon, as its tab shows it, drawn small on the menu's
    // colour; the default picture for a window without one.
    HBITMAP IconBitmap(HWND hWnd);

    ITabBand& m_oBand;
    HBITMAP m_hDefault;
    HMENU m_hMenu = nullptr;
    std::vector<HWND> m_hPages;         // item i is the page of tab i + 1
    std::vector<OwnedBitmap> m_oIcons;  // kept until the menu is gone
};
