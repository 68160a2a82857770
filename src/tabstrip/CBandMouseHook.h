// CBandMouseHook: the mouse over the band as a mouse hook of the thread sees
// it. The band is non-client area without a hit-test code, and no window is
// given the wheel's messages there; the hook sees them. It turns a turn
// whose pointer is over the band into steps of the tab row (or, with Ctrl
// held, of the pages) and lets every other turn go on to its window as
// before. It also notes a press of the right button over the band, so that
// the band can tell a right-click there (press and release) from a release
// alone.
#pragma once

#include "ITabBand.h"

#include <windows.h>

#include <functional>

class CBandMouseHook {
public:
    // Called once for every notch (WHEEL_DELTA) turned over the band:
    // scroll(bTowardsEnd) moves the row one step towards its end or its
    // start; page(bNext) activates the next or previous page.
    CBandMouseHook(ITabBand& oBand, std::function<void(bool)> scroll, std::function<void(bool)> page);
    ~CBandMouseHook();  // the hook goes with the last one of the thread
    CBandMouseHook(const CBandMouseHook&) = delete;
    CBandMouseHook& operator=(const CBandMouseHook&) = delete;

    // Handles one wheel message as the hook sees it: true when it was a
    // turn over this band (and so is used up).
    bool OnWheel(WPARAM uMsg, POINT pt, int lDelta);
    // Notes a button press as the hook sees it.
    void OnPress(WPARAM uMsg, POINT pt);
    // True once after the right button was pressed over the band and no
    // other button since.
    bool TakeRightPress();

private:
    static LRESULT CALLBACK MouseProc(int nCode, WPARAM wParam, LPARAM lParam);
    bool IsOverBand(POINT pt);

    ITabBand& m_oBand;
    std::function<void(bool)> m_fnScroll;
    std::function<void(bool)> m_fnPage;
    DWORD m_dwThread;
    // What a high-resolution wheel has turned short of a notch, per axis.
    int m_lVertical = 0;
    int m_lHorizontal = 0;
    bool m_bRightPress = false;
};
