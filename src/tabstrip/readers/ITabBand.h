// ITabBand: what the tab strip's tooltip and accessible objects read of the
// band and the two actions they may take, in screen coordinates and in the
// band's tab order (positions 1..TabCount()); and the texts they show.
#pragma once

#include "BandButton.h"

#include <windows.h>

#include <cstdint>
#include <string>

class ITabBand {
public:
    // The window that holds the band (the MDI client) and the band's
    // rectangle on the screen.
    virtual HWND BandWindow() = 0;
    virtual RECT BandRect() = 0;

    virtual long TabCount() = 0;
    virtual HWND TabWindow(long lTab) = 0;
    // The window's whole caption, not cut as the tab draws it.
    virtual std::wstring TabCaption(long lTab) = 0;
    // The tab's rectangle as the last draw put it on the screen, cut to the
    // part of the row that shows; false (and the uncut rectangle, or an
    // empty one when the tab was not laid out) when no part of it shows.
    virtual bool ScreenTabRect(long lTab, RECT& rc) = 0;
    // The page that the band shows as active (its tab is drawn active).
    virtual HWND ActiveWindow() = 0;
    virtual bool FrameActive() = 0;

    // Buttons by their codes (BandButton: 1 scroll left, 2 scroll right, 3
    // close). False
    // when the band shows no buttons (no tabs, or no draw yet).
    virtual bool ScreenButtonRect(int32_t lButton, RECT& rc) = 0;
    virtual bool ButtonEnabled(int32_t lButton) = 0;

    // Activates the page of tab lTab with the control's activation sequence.
    virtual bool SelectTab(long lTab) = 0;
    // Does what a click on the button does: one scroll step, or the close of
    // the active page. False when the button cannot act now.
    virtual bool PressButton(int32_t lButton) = 0;

protected:
    ~ITabBand() = default;
};

// What lies under a point of the screen: a button (its code), a tab (its
// position and window), or neither (both 0).
struct BandItem {
    int32_t lButton = 0;
    long lTab = 0;
    HWND hTab = nullptr;
    bool operator==(const BandItem& o) const { return lButton == o.lButton && hTab == o.hTab; }
    bool operator!=(const BandItem& o) const { return !(*this == o); }
};
BandItem BandItemAt(ITabBand& oBand, POINT pt);

// The buttons' names, shown in their tooltips and given to screen readers.
inline const wchar_t* BandButtonName(int32_t lButton) {
    switch (lButton) {
    case kScrollLeftButton: return L"\x5411\x5DE6\x6EDA\x52A8";  // scroll left
    case kScrollRightButton: return L"\x5411\x53F3\x6EDA\x52A8";  // scroll right
    case kCloseButton: return L"\x5173\x95ED";                    // close
    default: return L"";
    }
}
