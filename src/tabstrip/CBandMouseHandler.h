// CBandMouseHandler: the mouse over the band and the MDI client: hit tests
// and the capture, the lit and held buttons with the scroll buttons'
// auto-repeat timer, the row's scrolling, tab reordering by drag with the
// row scrolling under a tab dragged to an end, and the wheel and right
// presses that the thread's mouse hook sees over the band.
#pragma once

#include "CBandLayout.h"
#include "CBandMouse.h"
#include "CBandProperties.h"
#include "CTabList.h"
#include "IBandControl.h"
#include "ITabBand.h"

#include <windows.h>

#include <cstdint>
#include <memory>

class CBandMouseHook;
class CDragEdgeScroll;
class CMdiCommands;
class CTimer;

class CBandMouseHandler {
public:
    // Over the control's own MDI command sequences, MDI client window, tab
    // list, layout and properties, which must outlive the handler.
    CBandMouseHandler(IBandControl& oControl, CMdiCommands& oCommands, const HWND& hClient, CTabList& oTabs,
                      CBandLayout& oLayout, const CBandProperties& oProps);
    // A running timer is kept alive by the timer registry: it is stopped
    // and its handler dropped, so that no tick can reach a handler that is
    // gone.
    ~CBandMouseHandler();
    CBandMouseHandler(const CBandMouseHandler&) = delete;
    CBandMouseHandler& operator=(const CBandMouseHandler&) = delete;

    // The scroll buttons' auto-repeat timer: made (stopped) when the control
    // runs; stopped and let go at termination.
    void CreateTimer();
    void ReleaseTimer();
    // The mouse hook over oBand (the wheel, right presses) and the scroll
    // under a tab dragged to an end of the row: made with the subclassers,
    // gone at termination. Neither is needed for the band to work: if one
    // cannot be made, the handler goes on without it.
    void CreateHelpers(ITabBand& oBand);
    void DestroyHelpers();

    // The mouse over the band without capture (from WM_SETCURSOR), and the
    // client's own mouse messages (with capture, or over the client area).
    void OnBandMouse(int32_t uMsg);
    void OnClientMouseMove();
    void OnClientLButtonDown();
    void OnClientButtonUp(int32_t uMsg);

    // What is under the cursor (the layout's hit test at the cursor).
    void HitTest(int32_t& lButton, int32_t& lTab);
    // One step of the row towards its start or its end, and the band drawn.
    void ScrollLeft();
    void ScrollRight();
    void ClampScroll();
    // Moves the tab at lFrom to lTo; the others keep their order, every tab
    // its colour, and the pressed tab follows the moved tab.
    void MoveTab(long lFrom, long lTo);

    // The tab at lPosition has left the list: the pressed position follows
    // its tab; when the pressed tab itself goes the drag is over.
    void TabRemoved(long lPosition);
    // The page list takes the mouse: a button that is only lit lets go of
    // it first, and the band is drawn unlit.
    void LetGoOfLitButton();

    int32_t HotButton() const { return m_oState.m_lHotButton; }
    int32_t PressedButton() const { return m_oState.m_lPressedButton; }

    friend struct zrMDITabsTestAccess;

private:
    void TakeCapture();       // SetCapture for the MDI client
    void GiveBackCapture();   // ReleaseCapture
    // The cursor in strip coordinates.
    POINT CursorInStrip() const;
    // While a tab is dragged: true when the pointer is over a scroll arrow
    // or beyond an end of the row, where the row scrolls under it.
    bool DragAtRowEnd();
    void DragEdgeStep(int lDirection);
    void OnTimer();

    IBandControl& m_oControl;
    CMdiCommands& m_oCommands;
    const HWND& m_hClient;
    CTabList& m_oTabs;
    CBandLayout& m_oLayout;
    const CBandProperties& m_oProps;

    CBandMouse m_oState;  // the lit and held button, the pressed tab, the drag
    std::shared_ptr<CTimer> m_oTimer;
    // The wheel and right presses over the band; the row's scroll under a
    // drag at its ends.
    std::unique_ptr<CBandMouseHook> m_oMouseHook;
    std::unique_ptr<CDragEdgeScroll> m_oDragScroll;
};
