// zrMDITabs: the tab strip control over the MDI client window: its state,
// properties and persistence, its subclass handlers on the MDI client and
// the frame, its mouse handling, and its events (IzrMDITabsEvents).
#pragma once

#include "CEasySubclass_v1.h"
#include "CMemoryDC.h"
#include "CCaptionWidthCache.h"
#include "CFontCache.h"
#include "CTabIconCache.h"
#include "CTimer.h"
#include "ISubclassingSink.h"
#include "IzrMDITabsContainer.h"
#include "KeyedCollection.h"
#include "modSystem.h"

#include <windows.h>
#include <ocidl.h>
#include <olectl.h>
#include <wrl/client.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

// The events of the control, raised synchronously; arguments by reference.
class IzrMDITabsEvents {
public:
    virtual void TabBarClick(int16_t& Button, int32_t& X, int32_t& Y) = 0;
    virtual void TabClick(int32_t& hWnd, int16_t& Button, int32_t& X, int32_t& Y) = 0;
    virtual void ColorChanged(int32_t& Color) = 0;

protected:
    ~IzrMDITabsEvents() = default;
};

class zrMDITabs : public ISubclassingSink, public modSystem::IFoundWindowSink {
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

    friend struct zrMDITabsTestAccess;

private:
    explicit zrMDITabs(IzrMDITabsContainer* pContainer);
    virtual ~zrMDITabs();

    // Handles are 32-bit; the collections hold them as int32_t.
    static HWND ToHwnd(int32_t h) { return reinterpret_cast<HWND>(static_cast<intptr_t>(h)); }
    static int32_t FromHwnd(HWND h) { return static_cast<int32_t>(reinterpret_cast<intptr_t>(h)); }
    // Key of a tab: the handle as signed decimal text followed by "H".
    static std::wstring TabKey(int32_t h);

    void UserControl_Initialize();
    void CreateDefaultPicture();

    // --- subclass handlers ---
    void OnNcCalcSize(VARIANT_BOOL* bHandled, int32_t* lReturn, int32_t wParam, int32_t lParam);
    void OnFrameActivate(int32_t wParam);
    void CallClientOrigWndProc(int32_t* lReturn, int32_t uMsg, int32_t wParam, int32_t lParam);
    void OnSetCursor(int32_t* lReturn, int32_t wParam, int32_t lParam);

    // --- MDI child tracking ---
    void SyncTabs();
    // Removes tab position i from the tab list and the colour list (and, with
    // bLayout, from the layout of the last draw), keeping m_lPressedTab on
    // the tab it names; a drag whose own tab goes ends there.
    void RemoveTab(long i, bool bLayout);
    // Takes the tabs of windows that no longer exist out of the list and the
    // layout, then draws; true when there were any. The mouse handling calls
    // it first, so that it never acts on a window that has gone since the
    // last draw.
    bool DropVanishedTabs();
    static bool KeyExists(const KeyedCollection<int32_t>& cCollection, const std::wstring& sKey);
    void ActivateTab(long lPosition);   // the activation sequence
    void CloseActiveTab();              // the close sequence

    // --- mouse, scrolling and tab reordering ---
    void HitTest(int32_t& lButton, int32_t& lTab);
    bool CanScrollLeft();
    bool CanScrollRight();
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
    // Number of entries of m_uTabRects laid out by the last draw.
    long TabRectCount() const {
        return m_uTabRects.empty() ? 0 : static_cast<long>(m_uTabRects.size()) - 1;
    }
    // Entry i of m_uTabRects; throws std::out_of_range when the last draw
    // did not lay out position i.
    const RECT& TabRect(long i) const;

    // --- events ---
    void RaiseTabBarClick(int16_t Button, int32_t X, int32_t Y);
    void RaiseTabClick(int32_t hWnd, int16_t Button, int32_t X, int32_t Y);
    void RaiseColorChanged(int32_t& Color);

    // ------------------------------------------------------------------
    // Drawing (src/tabstrip/render/)
    // ------------------------------------------------------------------
    void Redraw(HWND hWnd);
    void SetStyleColors();
    void DrawTabsFlat(HWND hWnd);
    void DrawTabsRaised(HWND hWnd);
    void DrawTabsColored(HWND hWnd);
    void DrawTabsSlanted(HWND hWnd);
    Microsoft::WRL::ComPtr<IPictureDisp> GetTabIcon(HWND hWnd);
    // Steps shared by the four renderers (render/DrawPass.cpp).
    HWND GetActiveChild(HWND hWnd);
    void SizeWindowSurface(const RECT& rc);
    long LayoutTabs(HWND hActive, int32_t lFirstLeft, int32_t lShared);
    bool OnActiveTabChanged(HWND hActive, long lActive, const RECT& rc);
    void ScrollIntoView(long lTab, const RECT& rc);
    void SizeTabSurface();
    bool IsTabVisible(long lTab, const RECT& rc);
    void SetTabFont(bool bBold);
    // The width and height of m_sCaption in the row surface's font, for the
    // tab of window hTab.
    int32_t CaptionWidth(HWND hTab);
    int32_t CaptionHeight(HWND hTab);
    void DrawCaptionAndIcon(long lTab);
    void LayoutButtons(int32_t lWidth);
    void SetGlyphFont();
    const RECT& ButtonRect(int32_t lButton) const;
    void DrawButtonGlyph(int32_t lButton, int32_t lGlyphColor, int32_t lHollowColor);
    void ComposeBand(HDC hWindowDC, const RECT& rc, bool bTabs);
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
    std::unique_ptr<CMemoryDC> m_oMemDC;
    std::unique_ptr<CMemoryDC> m_oTabDC;
    std::shared_ptr<CTimer> m_oTimer;

    HWND m_hMDIClient = nullptr;
    int32_t m_lStripHeight = 0;
    bool m_bFrameActive = false;

    KeyedCollection<int32_t> m_cTabs;        // window handles, keyed "<handle>H"
    KeyedCollection<int32_t> m_cColorIndex;  // colour number 1..8, same keys
    KeyedCollection<int32_t> m_cFound;       // windows of the last enumeration
    int32_t m_lNextColor = 0;
    int32_t m_lColors[8] = {};

    // Used 1-based: entry i is the rectangle of tab position i; entry 0 is
    // unused. A draw that lays out n tabs assigns n + 1 entries.
    std::vector<RECT> m_uTabRects;
    RECT m_rcScrollLeft = {};
    RECT m_rcScrollRight = {};
    RECT m_rcClose = {};
    int32_t m_lButtonsWidth = 0;
    int32_t m_lScroll = 0;
    HWND m_hLastActive = nullptr;

    int32_t m_lHotButton = 0;      // 0 none, 1 scroll left, 2 scroll right, 3 close
    int32_t m_lPressedButton = 0;
    int32_t m_lPressedTab = 0;
    bool m_bDragHold = false;
    POINT m_ptDragAnchor = {};

    std::wstring m_sCaption;

    // Colour slots filled per style by SetStyleColors (OLE colours).
    int32_t m_lClrBack = 0;
    int32_t m_lClrActiveTab = 0;
    int32_t m_lClrActiveText = 0;
    int32_t m_lClrInactiveText = 0;
    int32_t m_lClrHighlight = 0;
    int32_t m_lClrBorder = 0;
    int32_t m_lClrShadow = 0;
    int32_t m_lClrFace = 0;
    int32_t m_lClrGlyph = 0;
    int32_t m_lClrButtonLight = 0;
    int32_t m_lClrButtonDark = 0;
    int32_t m_lClrSeparator = 0;

    // Properties.
    Microsoft::WRL::ComPtr<IFontDisp> m_oFont;
    int32_t m_lStyle = 0;
    bool m_bShowFocusRect = false;
    bool m_bDrawIcons = false;

    // The control's own design-time font (Tahoma 8.25 pt), the default of Font.
    Microsoft::WRL::ComPtr<IFontDisp> m_oOwnFont;
    // The default tab picture (a 15 x 13, 24-bit bitmap).
    Microsoft::WRL::ComPtr<IPictureDisp> picDefault;
};
