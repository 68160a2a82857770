// IBandControl: what the band's mouse handling and its interface to the
// readers ask of the control that ties the tab strip's parts together: its
// draws, its page list and keys, its events, and a reference
// that keeps it alive while a call from outside its own handlers runs.
#pragma once

#include <windows.h>

#include <cstdint>

class IBandControl {
public:
    // The control's own count: a hook, a timer or a screen reader that
    // calls in holds a reference for the call, which may end the control
    // (closing the last page ends it).
    virtual ULONG STDMETHODCALLTYPE AddRef() = 0;
    virtual ULONG STDMETHODCALLTYPE Release() = 0;

    // True while the control runs on its surfaces (not in a designer, not
    // terminated).
    virtual bool HasSurfaces() = 0;
    // One draw pass of the band.
    virtual void DrawBand() = 0;
    // Takes the tabs of windows that no longer exist out of the list and the
    // layout, then draws; true when there were any.
    virtual bool DropVanishedTabs() = 0;
    // The list of all pages just below the band.
    virtual void ShowPageList() = 0;
    // The page of the next (bForward) or previous tab, wrapping at the ends.
    virtual void ActivateNextTab(bool bForward) = 0;
    // A mouse message over the band, for the readers.
    virtual void MouseSeen(int32_t uMsg) = 0;
    // A click on the tab of window h, whose colour number is lColorNumber,
    // with Button iButton at (x, y) in client coordinates: TabClick, then
    // ColorChanged with that tab's click colour.
    virtual void TabClicked(int32_t h, int16_t iButton, int32_t x, int32_t y, int32_t lColorNumber) = 0;
    // A click on the band where there is no tab: TabBarClick.
    virtual void TabBarClicked(int16_t iButton, int32_t x, int32_t y) = 0;

protected:
    ~IBandControl() = default;
};
