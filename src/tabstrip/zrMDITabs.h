// zrMDITabs: the tab strip control over the MDI client window: what ties
// its parts together (the tab list, the layout, the painter, the band's
// readers), its properties and persistence, its subclass handlers on the
// MDI client and the frame, its mouse handling, its stepping through the
// pages from the keyboard, and its events (IzrMDITabsEvents).
#pragma once

#include "BandButton.h"
#include "CBandLayout.h"
#include "CBandMouse.h"
#include "CBandPainter.h"
#include "CBandProperties.h"
#include "CEasySubclass_v1.h"
#include "CPageWatch.h"
#include "CRedrawSchedule.h"
#include "CTabList.h"
#include "CTimer.h"
#include "Dpi.h"
#include "CNoDispatch.h"
#include "ISubclassingSink.h"
#include "ITabBand.h"
#include "IzrMDITabsContainer.h"

#include <windows.h>
#include <ocidl.h>
#include <olectl.h>
#include <wrl/client.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class CBandMouseHook;
class CBandReaders;
class CDragEdgeScroll;

// The events of the control, raised synchronously; arguments by reference.
class IzrMDITabsEvents {
public:
    virtual void TabBarClick(int16_t& Button, int32_t& X, int32_t& Y) = 0;
    virtual void TabClick(int32_t& hWnd, int16_t& Button, int32_t& X, int32_t& Y) = 0;
    virtual void ColorChanged(int32_t& Color) = 0;

protected:
    ~IzrMDITabsEvents() = default;
};

class zrMDITabs : public CNoDispatch<ISubclassingSink>,
                  public ITabBand,
                  private CTabList::ISink {
public:
    // Creation: a new control with one reference, sited in pContainer (which
    // must outlive it or see UserControl_Terminate first).
    static Microsoft::WRL::ComPtr<zrMDITabs> Create(IzrMDITabsContainer* pContainer);

    zrMDITabs(const zrMDITabs&) = delete;
    zrMDITabs& operator=(const zrMDITabs&) = delete;

    // --- lifecycle (called by the container) ---
    void UserControl_ReadProperties(const CPropertyBag& PropBag);
    void UserControl_WriteProperties(CPropertyBag& PropBag);
    void UserControl_Resize();
    // Detaches the subclassers (they hold references to the control), frees
    // the surfaces and the timer and gives the MDI client its edge back.
    void UserControl_Terminate();

    // --- properties ---
    bool DrawIcons() const { return m_oProps.m_bDrawIcons; }
    void DrawIcons(bool bValue);
    bool ShowFocusRect() const { return m_oProps.m_bShowFocusRect; }
    void ShowFocusRect(bool bValue);
    int32_t Style() const { return m_oProps.m_lStyle; }
    void Style(int32_t lValue);
    // The scale the band is drawn at: the system's unless told another
    // (the band's geometry at any DPI can then be tried in one process).
    // Another scale gives the band its height at that scale and draws it.
    const DpiScale& Scale() const { return m_oProps.m_uScale; }
    void Scale(const DpiScale& uScale);
    // The stored font object itself; writing stores the object by reference.
    Microsoft::WRL::ComPtr<IFontDisp> Font() const { return m_oProps.m_oFont; }
    void Font(IFontDisp* oValue);

    // --- methods ---
    void About();
    // Activates the page of the next (bForward) or previous tab, wrapping at
    // the ends, as a press on that tab does (zrMDITabsKeyboard.cpp).
    void ActivateNextTab(bool bForward);
    // Ways to reach any page at once (zrMDITabsReach.cpp): the page of tab
    // nDigit (1 to 8), or of the last tab for 9, as browsers do; and the
    // list of all pages just below the band, whose choice is activated as a
    // press on its tab does.
    void ActivateNumberedTab(int nDigit);
    void ShowPageList();

    // The message the control posts to the MDI client to draw the band once
    // the system has finished a change of the pages.
    static UINT DeferredRedrawMessage() { return CRedrawSchedule::DeferredMessage(); }

    // --- the tabs, and where the last draw put them, for reading ---
    const CTabList& TabList() const { return m_oTabs; }
    const CBandLayout& Layout() const { return m_oLayout; }

    // --- events: one listener (or none) ---
    void SetEventSink(IzrMDITabsEvents* pEvents) { m_pEvents = pEvents; }

    // --- IUnknown, ISubclassingSink (IDispatch: CNoDispatch) ---
    HRESULT STDMETHODCALLTYPE QueryInterface(REFIID riid, void** ppv) override;
    ULONG STDMETHODCALLTYPE AddRef() override;
    ULONG STDMETHODCALLTYPE Release() override;
    HRESULT STDMETHODCALLTYPE After(int32_t* lReturn, int32_t hWnd, int32_t uMsg,
                                    int32_t wParam, int32_t lParam) override;
    HRESULT STDMETHODCALLTYPE Before(VARIANT_BOOL* bHandled, int32_t* lReturn, int32_t* hWnd,
                                     int32_t* uMsg, int32_t* wParam, int32_t* lParam) override;

    // --- ITabBand: the band as its tooltip and accessible objects read it
    // (zrMDITabsBand.cpp) ---
    HWND BandWindow() override;
    RECT BandRect() override;
    long TabCount() override;
    HWND TabWindow(long lTab) override;
    std::wstring TabCaption(long lTab) override;
    bool ScreenTabRect(long lTab, RECT& rc) override;
    HWND ActiveWindow() override;
    bool FrameActive() override;
    bool ScreenButtonRect(int32_t lButton, RECT& rc) override;
    bool ButtonEnabled(int32_t lButton) override;
    bool SelectTab(long lTab) override;
    bool PressButton(int32_t lButton) override;

    friend struct zrMDITabsTestAccess;

private:
    explicit zrMDITabs(IzrMDITabsContainer* pContainer);
    virtual ~zrMDITabs();

    static HWND ToHwnd(int32_t h) { return CTabList::ToHwnd(h); }
    static int32_t FromHwnd(HWND h) { return CTabList::FromHwnd(h); }

    // --- subclass handlers ---
    void OnNcCalcSize(VARIANT_BOOL* bHandled, int32_t* lReturn, int32_t wParam, int32_t lParam);
    void OnFrameActivate(int32_t wParam);
    void OnSysColorChange();
    void OnSettingChange(int32_t wParam);
    void CallClientOrigWndProc(int32_t* lReturn, int32_t uMsg, int32_t wParam, int32_t lParam);
    void OnSetCursor(int32_t* lReturn, int32_t wParam, int32_t lParam);
    void OnParentNotify(int32_t wParam);
    void OnDeferredRedraw(VARIANT_BOOL* bHandled, int32_t* lReturn);
    // WM_MDICREATE's end: the page is made, and the band drawn once.
    void OnPageCreated();

    // --- MDI child tracking ---
    // Enumerates the MDI client's descendants and brings the tab list in
    // line with them.
    void SyncTabs();
    // CTabList::ISink: the page watch follows the tabs, and m_lPressedTab
    // stays on the tab it names; a drag whose own tab goes ends there.
    void TabAdded(HWND hWnd) override;
    void TabRemoved(long lPosition, HWND hWnd) override;
    // Takes the tabs of windows that no longer exist out of the list and the
    // layout, then draws; true when there were any. The mouse handling calls
    // it first, so that it never acts on a window that has gone since the
    // last draw.
    bool DropVanishedTabs();
    // WM_MDIACTIVATE for the window h unless it is the active child already.
    void ActivateUnlessActive(int32_t h);
    void ActivateTab(long lPosition);   // the activation sequence
    void CloseActiveTab();              // the close sequence
    void RepaintDocumentArea();         // after the client's redraw is on again

    // --- mouse, scrolling and tab reordering ---
    void TakeCapture();       // SetCapture for the MDI client
    void GiveBackCapture();   // ReleaseCapture
    // What is under the cursor (the layout's hit test at the cursor).
    void HitTest(int32_t& lButton, int32_t& lTab);
    // The cursor in strip coordinates.
    POINT CursorInStrip() const;
    bool CanScrollLeft() const { return m_oLayout.CanScrollLeft(); }
    bool CanScrollRight() const { return m_oLayout.CanScrollRight(); }
    void ScrollLeft();
    void ScrollRight();
    void ClampScroll();
    void MoveTab(long lFrom, long lTo);
    // The colour passed with the ColorChanged that follows a click on a tab
    // with colour number k.
    int32_t ClickColorOf(int32_t k);
    void OnBandMouse(int32_t uMsg);       // mouse over the band, no capture
    void OnClientMouseMove();             // client mouse messages (with capture)
    void OnClientLButtonDown();
    void OnClientButtonUp(int32_t uMsg);
    void m_oTimer_Timer();

    // --- reaching any page (zrMDITabsReach.cpp) ---
    // The mouse hook (the wheel over the band, right presses) and the
    // scroll under a tab dragged to an end of the row: made with the
    // subclassers, gone at termination.
    void CreateReachHelpers();
    void DestroyReachHelpers();
    // While a tab is dragged: true when the pointer is over a scroll arrow
    // or beyond an end of the row, where the row scrolls under it.
    bool DragAtRowEnd();
    void DragEdgeStep(int lDirection);
    // The page list's choice: activated, and its tab scrolled into view.
    void ActivateChosenPage(HWND hPage);
    // A page still minimised once activated is shown as the others are:
    // maximised when one of them is, else restored.
    void ShowIfMinimised(int32_t h);

    // --- the band's tooltip, accessible objects and events (zrMDITabsBand.cpp) ---
    // Made when the subclassers are attached, gone at termination (the link
    // that held accessible objects keep is cut then).
    void CreateBandHelpers();
    void DestroyBandHelpers();
    // The mouse handling saw a mouse message over the band.
    void BandMouseSeen(int32_t uMsg);
    // A draw has finished.
    void BandDrawn();
    // WM_GETOBJECT on the MDI client: the client and window objects.
    void OnGetObject(VARIANT_BOOL* bHandled, int32_t* lReturn, int32_t wParam, int32_t lParam);
    // Where the last draw put the tab row in the band (window coordinates),
    // for the MDI client's window rectangle rcWindow.
    RECT RowArea(const RECT& rcWindow);

    // --- events ---
    void RaiseTabBarClick(int16_t Button, int32_t X, int32_t Y);
    void RaiseTabClick(int32_t hWnd, int16_t Button, int32_t X, int32_t Y);
    void RaiseColorChanged(int32_t& Color);

    // --- drawing (zrMDITabsRedraw.cpp; the painter draws) ---
    // Draws the band in the look of the style; none draws nothing.
    void Redraw(HWND hWnd);
    void SetStyleColors();
    // One pass of the painter over the band as it is now, in its two steps
    // with ColorChanged between them when the active tab changed.
    void DrawPass(HWND hWnd, const render::CBandLook& oLook);
    // The band as the painter reads it for a pass.
    render::CBandView View(HWND hWnd, HWND hActive, const render::CBandLook& oLook) const;
    // ColorChanged for the new active tab of pass p; false when the pass
    // must stop: the handler ended the control or its window, or changed
    // the tab list (which a pass of its own has drawn then).
    bool RaiseActiveTabChanged(const render::CBandPainter::CPass& p, HWND hWnd);

    // --- state ---
    LONG m_lRefCount = 1;
    IzrMDITabsContainer* m_pContainer = nullptr;
    IzrMDITabsEvents* m_pEvents = nullptr;

    // The surfaces, the caches and the band's colours.
    render::CBandPainter m_oPainter;

    std::unique_ptr<CEasySubclass_v1> m_oClientSubclass;
    std::unique_ptr<CEasySubclass_v1> m_oFrameSubclass;
    std::unique_ptr<CPageWatch> m_oPageWatch;  // the pages that have tabs
    // The deferred draw, the holds on the passes and the count of passes.
    CRedrawSchedule m_oSchedule;
    std::shared_ptr<CTimer> m_oTimer;

    HWND m_hMDIClient = nullptr;
    bool m_bFrameActive = false;

    CTabList m_oTabs{this};                  // the tabs: window and colour number

    // Where the last draw put the tabs and buttons, the scroll offset and
    // the active child of that draw.
    CBandLayout m_oLayout{m_oTabs};

    CBandMouse m_oMouse;  // the lit and held button, the pressed tab, the drag

    CBandProperties m_oProps;

    // The band's tooltip, accessible objects and events.
    std::unique_ptr<CBandReaders> m_oReaders;

    // The wheel and right presses over the band; the row's scroll under a
    // drag at its ends.
    std::unique_ptr<CBandMouseHook> m_oMouseHook;
    std::unique_ptr<CDragEdgeScroll> m_oDragScroll;
};
