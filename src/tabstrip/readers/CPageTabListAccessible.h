// CPageTabListAccessible: the band as a page tab list: its children are one
// page tab per tab in the band's order, then the scroll-left, scroll-right
// and close buttons, each a full object: get_accChild gives a child's own
// object, and other calls that name a child by its id fail with
// E_INVALIDARG, as they do on the system's own objects.
#pragma once

#include "CAccessibleBase.h"

class CPageTabListAccessible : public CAccessibleBase, public IEnumVARIANT {
public:
    static CPageTabListAccessible* New(std::shared_ptr<CTabBandLink> oLink);  // one reference

    // The children: the live tabs in order, then the three buttons.
    static long ChildCount(ITabBand& oBand);
    // A new object for child k (1-based); nullptr outside 1..ChildCount.
    static CAccessibleBase* NewChild(const std::shared_ptr<CTabBandLink>& oLink, ITabBand& oBand,
                                     long k);
    // A new object for a child id: a position 1..ChildCount, or the negative
    // id of a button or of a tab that is there now; nullptr for any other.
    static CAccessibleBase* NewChildOfId(const std::shared_ptr<CTabBandLink>& oLink,
                                         ITabBand& oBand, LONG lId);
    // The position among the children of a tab's window or a button code.
    static long ChildIndex(ITabBand& oBand, HWND hTab, int32_t lButton);

    // --- IUnknown, for both interface tables ---
    HRESULT STDMETHODCALLTYPE QueryInterface(REFIID riid, void** ppv) override;
    ULONG STDMETHODCALLTYPE AddRef() override;
    ULONG STDMETHODCALLTYPE Release() override;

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

    // --- IEnumVARIANT: the children, as objects ---
    HRESULT STDMETHODCALLTYPE Next(ULONG celt, VARIANT* rgVar, ULONG* pCeltFetched) override;
    HRESULT STDMETHODCALLTYPE Skip(ULONG celt) override;
    HRESULT STDMETHODCALLTYPE Reset() override;
    HRESULT STDMETHODCALLTYPE Clone(IEnumVARIANT** ppEnum) override;

protected:
    void* OtherInterface(REFIID riid) override;

private:
    explicit CPageTabListAccessible(std::shared_ptr<CTabBandLink> oLink);

    // The band when the object is still connected and varChild is
    // CHILDID_SELF: S_OK, CO_E_OBJNOTCONNECTED or E_INVALIDARG.
    HRESULT Find(const VARIANT& varChild, ITabBand*& pBand);
    // For a call that names a child: the child's object (one reference).
    HRESULT FindChild(const VARIANT& varChild, Microsoft::WRL::ComPtr<IAccessible>& pChild);

    ULONG m_ulEnumPos = 0;  // children already enumerated
};
