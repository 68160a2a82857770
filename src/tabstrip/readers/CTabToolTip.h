// CTabToolTip: the band's tooltip: the system's tooltip control, tracked
// (the band is non-client area, so no tool rectangle can catch the mouse),
// showing a tab's whole caption or a button's name once the pointer has
// rested on it for the system's hover time (the control's short reshow time
// when another tip showed just before).
#pragma once

#include "ITabBand.h"

#include <windows.h>

#include <memory>
#include <string>

class CTimer;

class CTabToolTip {
public:
    // Creates the tooltip window, owned by the band's top-level window.
    explicit CTabToolTip(ITabBand& oBand);
    ~CTabToolTip();  // destroys the tooltip window
    CTabToolTip(const CTabToolTip&) = delete;
    CTabToolTip& operator=(const CTabToolTip&) = delete;

    // The band's mouse handling saw the pointer move over the band.
    void PointerMoved();
    // A mouse button was pressed: the tip goes and stays away from that
    // item until the pointer moves onto another one.
    void Pressed();
    // The band was drawn: the tip follows its item's caption, or goes when
    // the item went, scrolled out of view or no longer lies under the pointer.
    void BandDrawn();

    HWND hWnd() const { return m_hWnd; }
    bool IsShown() const { return m_bShown; }

private:
    // Looks at the pointer: starts or restarts the wait on a new item,
    // shows the tip once the wait is over, hides it when its item is left.
    void Poll();
    // What a look does once it knows the item under the pointer at
    // m_ptLook; bMayShow false for a look that did not read the pointer.
    void Follow(const BandItem& item, bool bMayShow);
    // The item at the pointer where the last look that read it found it,
    // against the band as now laid out.
    BandItem ItemAtLook();
    void Show();
    void Hide();
    // The tip's text for an item: the whole caption of a tab, the name of an
    // enabled button; empty for none.
    std::wstring TextOf(const BandItem& item);
    void SetText(const std::wstring& sText);
    // Moves the shown tip just below the band at the item's left edge,
    // inside the screen.
    void PlaceFor(const BandItem& item);
    void Track(LONG x, LONG y);
    void StartPolling();
    void StopPolling();
    // How long the pointer rests on an item before its tip shows: the
    // system's hover time, or the control's reshow time (TTDT_RESHOW) when
    // a tip was left just before.
    static DWORD HoverTime();
    DWORD ReshowTime();

    ITabBand& m_oBand;
    HWND m_hWnd = nullptr;
    std::shared_ptr<CTimer> m_oTimer;  // polls the pointer while an item is under it

    POINT m_ptLook = {};      // the pointer at the last look that read it ...
    bool m_bOverBand = false; // ... and whether the band's window lay under it
    BandItem m_item;          // the item under the pointer at the last look
    DWORD m_dwRestSince = 0;  // when the pointer came to rest on it
    POINT m_ptRest = {};      // where it came to rest
    bool m_bShown = false;
    bool m_bPressed = false;  // a press on m_item: no tip for it
    bool m_bShownLeft = false;  // a shown tip was left by the pointer ...
    DWORD m_dwShownLeft = 0;    // ... at this time
    bool m_bReshow = false;     // m_item waits only the reshow time
    std::wstring m_sText;     // the text shown
    POINT m_ptTrack = {};     // the last position given to the control
};
