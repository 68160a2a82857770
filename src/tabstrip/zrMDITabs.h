// zrMDITabs: the tab strip control over the MDI client window: its state,
// properties and persistence, its subclass handlers on the MDI client and
// the frame, its mouse handling, its stepping through the pages from the
// keyboard, and its events (IzrMDITabsEvents).
#pragma once

#include "CBandLayout.h"
#include "CColorSlots.h"
#include "CEasySubclass_v1.h"
#include "CPageWatch.h"
#include "CMemoryDC.h"
#include "CTabList.h"
#include "CCaptionWidthCache.h"
#include "CFontCache.h"
#include "CTabIconCache.h"
#include "CTimer.h"
#include "ISubclassingSink.h"
#include "ITabBand.h"
#include "IzrMDITabsContainer.h"
#include "modSystem.h"

#include <windows.h>
#include <ocidl.h>
#include <olectl.h>
#include <oleacc.h>
#include <wrl/client.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class CTabBandLink;
class CTabStripWinEvents;
class CTabToolTip;
namespace render {
class CBandLook;
struct CBandPass;
}  // namespace render

// The events of the control, raised synchronously; arguments by reference.
class IzrMDITabsEvents {
public:
    virtual void TabBarClick(int16_t& Button, int32_t& X, int32_t& Y) = 0;
    virtual void TabClick(int32_t& hWnd, int16_t& Button, int32_t& X, int32_t& Y) = 0;
    virtual void ColorChanged(int32_t& Color) = 0;

protected:
    ~IzrMDITabsEvents() = default;
};

class zrMDITabs : public ISubclassingSink,
                  public modSystem::IFoundWindowSink,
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
    bool DrawIcons() const { return m_bDrawIcons; }
    void DrawIcons(bool bValue);
    bool ShowFocusRect() const { return m_bShowFocusRect; }
    void ShowFocusRect(bool bValue);
    int32_t Style() const { return m_lStyle; }
    void Style(int32_t lValue);
    // The stored font object itself; writing stores the object by reference.
    Microsoft::WRL::ComPtr<IFontDisp> Font() const { return m_oFont; }
    void Font(IFontDisp* oValue);

    // --- methods ---
    void About();
    // Activates the page of the next (bForward) or previous tab, wrapping at
    // the ends, as a press on that tab does (zrMDITabsKeyboard.cpp).
    void ActivateNextTab(bool bForward);

    // The message the control posts to the MDI client to draw the band once
    // the system has finished a change of the pages (RequestRedraw).
    static UINT DeferredRedrawMessage();

    // --- the tabs, and where the last draw put them, for reading ---
    const CTabList& TabList() const { return m_oTabs; }
    const CBandLayout& Layout() const { return m_oLayout; }

    // --- events: one listener (or none) ---
    void SetEventSink(IzrMDITabsEvents* pEvents) { m_pEvents = pEvents; }

    // --- IUnknown, IDispatch (not implemented), ISubclassingSink ---
    HRESULT STDMETHODCALLTYPE QueryInterface(REFIID riid, void** ppv) override;
    ULONG STDMETHODCALLTYPE AddRef() override;
    ULONG STDMETHODCALLTYPE Release() override;
    HRESULT STDMETHODCALLTYPE GetTypeInfoCount(UINT* pctinfo) override;
    HRESULT STDMETHODCALLTYPE GetTypeInfo(UINT iTInfo, LCID lcid, ITypeInfo** ppTInfo) override;
    HRESULT STDMETHODCALLTYPE GetIDsOfNames(REFIID riid, LPOLESTR* rgszNames, UINT cNames,
                                            LCID lcid, DISPID* rgDispId) override;
    HRESULT STDMETHODCALLTYPE Invoke(DISPID dispIdMember, REFIID riid, LCID lcid, WORD wFlags,
                                     DISPPARAMS* pDispParams, VARIANT* pVarResult,
                                     EXCEPINFO* pExcepInfo, UINT* puArgErr) override;
    HRESULT STDMETHODCALLTYPE After(int32_t* lReturn, int32_t hWnd, int32_t uMsg,
                                    int32_t wParam, int32_t lParam) override;
    HRESULT STDMETHODCALLTYPE Before(VARIANT_BOOL* bHandled, int32_t* lReturn, int32_t* hWnd,
                                     int32_t* uMsg, int32_t* wParam, int32_t* lParam) override;

    // --- IFoundWindowSink: appends a window to m_cFound ---
    void AddFoundWindow(HWND hWnd) override;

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

    void UserControl_Initialize();
    void CreateDefaultPicture();

    // --- subclass handlers ---
    void OnNcCalcSize(VARIANT_BOOL* bHandled, int32_t* lReturn, int32_t wParam, int32_t lParam);
    void OnFrameActivate(int32_t wParam);
    void CallClientOrigWndProc(int32_t* lReturn, int32_t uMsg, int32_t wParam, int32_t lParam);
    void OnSetCursor(int32_t* lReturn, int32_t wParam, int32_t lParam);
    void OnParentNotify(int32_t wParam);
    void OnDeferredRedraw(VARIANT_BOOL* bHandled, int32_t* lReturn);
    // Asks for one draw after the messages now queued: the pages changed, or
    // are about to, in ways no listed message reports when it is over. A
    // burst of requests costs one draw. A change that is finished
    // (bFinished) is shown by any pass that runs after the request, and the
    // deferred draw is then left out; one still in progress (a window being
    // made or destroyed) waits for the deferred draw.
    void RequestRedraw(bool bFinished);
    // While a sequence has the client's redraw switched off, a pass would
    // show nothing: the passes asked for meanwhile are held back, and the
    // draw that follows the sequence shows what they would have.
    void HoldRedraw() { ++m_lRedrawHold; }
    void ReleaseRedraw() { --m_lRedrawHold; }

    // --- MDI child tracking ---
    // Enumerates the MDI client's descendants into m_cFound and brings the
    // tab list in line with them.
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
    IAccessible* KeptAccessible(int32_t lObjectId);  // the answer to WM_GETOBJECT, or nullptr
    // Where the last draw put the tab row in the band (window coordinates),
    // for the MDI client's window rectangle rcWindow.
    RECT RowArea(const RECT& rcWindow);

    // --- events ---
    void RaiseTabBarClick(int16_t Button, int32_t X, int32_t Y);
    void RaiseTabClick(int32_t hWnd, int16_t Button, int32_t X, int32_t Y);
    void RaiseColorChanged(int32_t& Color);

    // ------------------------------------------------------------------
    // Drawing (src/tabstrip/render/)
    // ------------------------------------------------------------------
    // Draws the band in the look of m_lStyle; none draws nothing.
    void Redraw(HWND hWnd);
    void SetStyleColors();
    // The one draw pass (render/Redraw.cpp): the shared steps below in
    // their order, with the look's own steps between them.
    void DrawPass(HWND hWnd, const render::CBandLook& oLook);
    Microsoft::WRL::ComPtr<IPictureDisp> GetTabIcon(HWND hWnd);
    // Steps shared by all looks (render/DrawPass.cpp).
    HWND GetActiveChild(HWND hWnd);
    void SizeWindowSurface(const RECT& rc);
    long LayoutTabs(HWND hActive, int32_t lFirstLeft, int32_t lShared);
    bool OnActiveTabChanged(const render::CBandLook& oLook, const render::CBandPass& p);
    void SizeTabSurface();
    bool IsTabVisible(long lTab, const RECT& rc);
    void SetTabFont(bool bBold);
    // The width and height of sCaption in the row surface's font, for the
    // tab of window hTab.
    int32_t CaptionWidth(HWND hTab, const std::wstring& sCaption);
    int32_t CaptionHeight(HWND hTab, const std::wstring& sCaption);
    void DrawCaptionAndIcon(long lTab, const std::wstring& sCaption);
    void LayoutButtons(int32_t lWidth, const render::CBandLook& oLook);
    void SetGlyphFont();
    void DrawButtonGlyph(int32_t lButton, int32_t lGlyphColor, int32_t lHollowColor);
    void ComposeBand(HDC hWindowDC, const RECT& rc, const render::CBandLook& oLook, bool bTabs);
    // Lets the caches of the draw pass go of what they keep for windows that
    // no longer have a tab; ReleaseTabCaches lets go of all of it.
    void ForgetGoneTabs();
    void ReleaseTabCaches();
    // ------------------------------------------------------------------
    // End of drawing section
    // ------------------------------------------------------------------

    // --- state ---
    LONG m_lRefCount = 1;
    IzrMDITabsContainer* m_pContainer = nullptr;
    IzrMDITabsEvents* m_pEvents = nullptr;

    // What the draw pass keeps between passes (render/). Declared before the
    // surfaces, so that it goes after them.
    CTabIconCache m_oTabIcons;
    CFontCache m_oTabFonts;          // the captions' fonts, on m_oTabDC
    CFontCache m_oGlyphFonts;        // the buttons' symbol font, on m_oMemDC
    CCaptionWidthCache m_oCaptionWidths;
    Microsoft::WRL::ComPtr<IFontDisp> m_oGlyphFont;  // "Marlett", 7 points

    std::unique_ptr<CEasySubclass_v1> m_oClientSubclass;
    std::unique_ptr<CEasySubclass_v1> m_oFrameSubclass;
    std::unique_ptr<CPageWatch> m_oPageWatch;  // the pages that have tabs
    bool m_bRedrawPosted = false;      // a deferred draw is in the queue
    bool m_bDeferredWanted = false;    // ... and no pass has shown the change yet
    bool m_bChangeInProgress = false;  // ... which only the deferred draw can show
    int m_lRedrawHold = 0;             // sequences running with the client's redraw off
    long m_lPassCount = 0;  // draw passes run, for tests and benchmarks
    std::unique_ptr<CMemoryDC> m_oMemDC;
    std::unique_ptr<CMemoryDC> m_oTabDC;
    std::shared_ptr<CTimer> m_oTimer;

    HWND m_hMDIClient = nullptr;
    int32_t m_lStripHeight = 0;
    bool m_bFrameActive = false;

    CTabList m_oTabs{this};                  // the tabs: window and colour number
    KeyedCollection<int32_t> m_cFound;       // windows of the last enumeration
    int32_t m_lColors[8] = {};

    // Where the last draw put the tabs and buttons, the scroll offset and
    // the active child of that draw.
    CBandLayout m_oLayout{m_oTabs};

    int32_t m_lHotButton = 0;      // 0 none, 1 scroll left, 2 scroll right, 3 close
    int32_t m_lPressedButton = 0;
    int32_t m_lPressedTab = 0;
    bool m_bDragHold = false;
    POINT m_ptDragAnchor = {};

    // Colour slots filled per style by SetStyleColors (OLE colours).
    CColorSlots m_uSlots;

    // Properties.
    Microsoft::WRL::ComPtr<IFontDisp> m_oFont;
    int32_t m_lStyle = 0;
    bool m_bShowFocusRect = false;
    bool m_bDrawIcons = false;

    // The band's tooltip, the link its accessible objects hold, its events.
    std::unique_ptr<CTabToolTip> m_oToolTip;
    std::shared_ptr<CTabBandLink> m_oBandLink;
    std::unique_ptr<CTabStripWinEvents> m_oWinEvents;
    // The one client and one window object that every WM_GETOBJECT gets.
    Microsoft::WRL::ComPtr<IAccessible> m_oClientAccessible;
    Microsoft::WRL::ComPtr<IAccessible> m_oWindowAccessible;

    // The control's own design-time font (Tahoma 8.25 pt), the default of Font.
    Microsoft::WRL::ComPtr<IFontDisp> m_oOwnFont;
    // The default tab picture (a 15 x 13, 24-bit bitmap).
    Microsoft::WRL::ComPtr<IPictureDisp> picDefault;
};
