// zrMDITabs: the tab strip control over the MDI client window: what ties
// its parts together (its subclassers on the MDI client and the frame, the
// tab list, the layout, the draw entry, the band its readers see, the mouse
// handling, the redraw schedule, the MDI command sequences and the
// properties), its stepping through the pages, and its events
// (IzrMDITabsEvents).
#pragma once

#include "CBandDraw.h"
#include "CBandLayout.h"
#include "CBandMouseHandler.h"
#include "CBandProperties.h"
#include "CEasySubclass_v1.h"
#include "CMdiCommands.h"
#include "CPageWatch.h"
#include "CRedrawSchedule.h"
#include "CTabBand.h"
#include "CTabList.h"
#include "CNoDispatch.h"
#include "Dpi.h"
#include "ISubclassingSink.h"
#include "IBandControl.h"
#include "IzrMDITabsContainer.h"

#include <windows.h>
#include <ocidl.h>
#include <olectl.h>
#include <wrl/client.h>

#include <cstdint>
#include <memory>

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
                  private IBandControl,
                  private CTabList::ISink,
                  private CBandDraw::ISink {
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
    void ActivateNextTab(bool bForward) override;
    // Ways to reach any page at once (zrMDITabsReach.cpp): the page of tab
    // nDigit (1 to 8), or of the last tab for 9, as browsers do; and the
    // list of all pages just below the band, whose choice is activated as a
    // press on its tab does.
    void ActivateNumberedTab(int nDigit);
    void ShowPageList() override;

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

    friend struct zrMDITabsTestAccess;

private:
    explicit zrMDITabs(IzrMDITabsContainer* pContainer);
    virtual ~zrMDITabs();

    // --- subclass handlers ---
    void OnFrameActivate(int32_t wParam);
    void OnSysColorChange();
    void OnSettingChange(int32_t wParam);
    void CallClientOrigWndProc(int32_t* lReturn, int32_t uMsg, int32_t wParam, int32_t lParam);
    void OnSetCursor(int32_t* lReturn, int32_t wParam, int32_t lParam);
    void OnParentNotify(int32_t wParam);
    // WM_GETOBJECT on the MDI client: the readers' client and window objects.
    void OnGetObject(VARIANT_BOOL* bHandled, int32_t* lReturn, int32_t wParam, int32_t lParam);
    void OnDeferredRedraw(VARIANT_BOOL* bHandled, int32_t* lReturn);
    // WM_MDICREATE's end: the page is made, and the band drawn once.
    void OnPageCreated();

    // --- MDI child tracking ---
    // CBandDraw::ISink: enumerates the MDI client's descendants and brings
    // the tab list in line with them.
    void SyncTabs() override;
    // CTabList::ISink: the page watch follows the tabs, and the mouse
    // handling's pressed tab stays on the tab it names; a drag whose own
    // tab goes ends there.
    void TabAdded(HWND hWnd) override;
    void TabRemoved(long lPosition, HWND hWnd) override;
    // IBandControl: what the mouse handling and the band's interface ask
    // of the control. The mouse handling drops the vanished tabs first, so
    // that it never acts on a window that has gone since the last draw.
    bool HasSurfaces() override { return m_oDraw.Painter().HasSurfaces(); }
    void DrawBand() override { m_oDraw.Redraw(m_hMDIClient); }
    bool DropVanishedTabs() override;
    void MouseSeen(int32_t uMsg) override;
    void TabClicked(int32_t h, int16_t iButton, int32_t x, int32_t y, int32_t lColorNumber) override;
    void TabBarClicked(int16_t iButton, int32_t x, int32_t y) override;

    // --- events (CBandDraw::ISink: the draw raises ColorChanged too) ---
    void RaiseColorChanged(int32_t& Color) override;
    // The control runs until it is terminated: its subclassers are there.
    bool StillAttached() const override { return m_oClientSubclass != nullptr; }

    // --- state ---
    LONG m_lRefCount = 1;
    IzrMDITabsContainer* m_pContainer = nullptr;
    IzrMDITabsEvents* m_pEvents = nullptr;

    // The draw entry: the painter with its surfaces, caches and colours,
    // and the pass over the parts below.
    CBandDraw m_oDraw{*this, m_oSchedule, m_oTabs, m_oLayout, m_oProps, m_oBand, m_oMouse};

    std::unique_ptr<CEasySubclass_v1> m_oClientSubclass;
    std::unique_ptr<CEasySubclass_v1> m_oFrameSubclass;
    std::unique_ptr<CPageWatch> m_oPageWatch;  // the pages that have tabs
    // The deferred draw, the holds on the passes and the count of passes.
    CRedrawSchedule m_oSchedule;

    HWND m_hMDIClient = nullptr;

    CTabList m_oTabs{this};                  // the tabs: window and colour number

    // Where the last draw put the tabs and buttons, the scroll offset and
    // the active child of that draw.
    CBandLayout m_oLayout{m_oTabs};

    // Font, style, focus rectangle, icons, scale.
    CBandProperties m_oProps;

    // The activation and close sequences over the MDI client.
    CMdiCommands m_oCommands{m_hMDIClient, m_oTabs, m_oLayout, m_oProps, m_oSchedule, m_oDraw};

    // The band as its readers see it, and the readers: the tooltip, the
    // accessible objects and the win events.
    CTabBand m_oBand{*this, m_oCommands, m_hMDIClient, m_oTabs, m_oLayout, m_oProps, m_oMouse};

    // The mouse over the band: hit tests, the buttons, scrolling, drags,
    // the wheel.
    CBandMouseHandler m_oMouse{*this, m_oCommands, m_hMDIClient, m_oTabs, m_oLayout, m_oProps};
};
