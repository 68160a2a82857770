// CBandItemAccessible: one child of the page tab list: a page tab (bound to
// its page window) or one of the three buttons (bound to its code). It holds
// only the weak link to the band, so after the control terminates, or its
// tab goes, every call fails cleanly.
#pragma once

#include "CAccessibleBase.h"

class CBandItemAccessible : public CAccessibleBase {
public:
    // New objects with one reference.
    static CBandItemAccessible* NewTab(std::shared_ptr<CTabBandLink> oLink, HWND hTab);
    static CBandItemAccessible* NewButton(std::shared_ptr<CTabBandLink> oLink, int32_t lButton);

    // --- IAccessible ---
    HRESULT STDMETHODCALLTYPE get_accParent(IDispatch** ppdispParent) override;
    HRESULT STDMETHODCALLTYPE get_accChildCount(LONG* pcountChildren) override;
    HRESULT STDMETHODCALLTYPE get_accChild(VARIANT varChild, IDispatch** ppdispChild) override;
    HRESULT STDMETHODCALLTYPE get_accName(VARIANT varChild, BSTR* pszName) override;
    HRESULT STDMETHODCALLTYPE get_accValue(VARIANT varChild, BSTR* pszValue) override;
    HRESULT STDMETHODCALLTYPE get_accDescription(VARIANT varChild, BSTR* pszDescription) override;
    HRESULT STDMETHODCALLTYPE get_accRole(VARIANT varChild, VARIANT* pvarRole) override;
    HRESULT STDMETHODCALLTYPE get_accState(VARIANT varChild, VARIANT* pvarState) override;
    HRESULT STDMETHODCALLTYPE get_accHelp(VARIANT varChild, BSTR* pszHelp) override;
    HRESULT STDMETHODCALLTYPE get_accHelpTopic(BSTR* pszHelpFile, VARIANT varChild,
                                               LONG* pidTopic) override;
    HRESULT STDMETHODCALLTYPE get_accKeyboardShortcut(VARIANT varChild,
                                                      BSTR* pszKeyboardShortcut) override;
    HRESULT STDMETHODCALLTYPE get_accFocus(VARIANT* pvarChild) override;
    HRESULT STDMETHODCALLTYPE get_accSelection(VARIANT* pvarChildren) override;
    HRESULT STDMETHODCALLTYPE get_accDefaultAction(VARIANT varChild,
                                                   BSTR* pszDefaultAction) override;
    HRESULT STDMETHODCALLTYPE accSelect(LONG flagsSelect, VARIANT varChild) override;
    HRESULT STDMETHODCALLTYPE accLocation(LONG* pxLeft, LONG* pyTop, LONG* pcxWidth,
                                          LONG* pcyHeight, VARIANT varChild) override;
    HRESULT STDMETHODCALLTYPE accNavigate(LONG navDir, VARIANT varStart,
                                          VARIANT* pvarEndUpAt) override;
    HRESULT STDMETHODCALLTYPE accHitTest(LONG xLeft, LONG yTop, VARIANT* pvarChild) override;
    HRESULT STDMETHODCALLTYPE accDoDefaultAction(VARIANT varChild) override;
    HRESULT STDMETHODCALLTYPE put_accName(VARIANT varChild, BSTR szName) override;
    HRESULT STDMETHODCALLTYPE put_accValue(VARIANT varChild, BSTR szValue) override;

private:
    CBandItemAccessible(std::shared_ptr<CTabBandLink> oLink, HWND hTab, int32_t lButton);

    // The band and, for a tab, its position now: S_OK, CO_E_OBJNOTCONNECTED
    // after the control terminated, E_INVALIDARG when the tab went or the
    // child id is not CHILDID_SELF.
    HRESULT Find(const VARIANT& varChild, ITabBand*& pBand, long& lTab);
    HRESULT NothingToGive(const VARIANT& varChild);
    // The item's rectangle on the screen; false when it does not show.
    bool ItemRect(ITabBand& oBand, long lTab, RECT& rc);

    HWND m_hTab;         // a page tab: its window
    int32_t m_lButton;   // a button: its code (1 scroll left, 2 scroll right, 3 close)
};
