// CTabStripAccessible: the accessible object that the MDI client gives for
// its client area: the system's standard object for that window with all it
// offers (the page windows stay its children), and first among the children
// the band's page tab list.
#pragma once

#include "CAccessibleBase.h"

class CTabStripAccessible : public CAccessibleBase, public IEnumVARIANT {
public:
    // A new object with one reference over the standard object of the band's
    // window; nullptr when the link is cut or no standard object can be made.
    static CTabStripAccessible* New(std::shared_ptr<CTabBandLink> oLink);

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

    // --- IEnumVARIANT: the page tab list, then the standard object's children ---
    HRESULT STDMETHODCALLTYPE Next(ULONG celt, VARIANT* rgVar, ULONG* pCeltFetched) override;
    HRESULT STDMETHODCALLTYPE Skip(ULONG celt) override;
    HRESULT STDMETHODCALLTYPE Reset() override;
    HRESULT STDMETHODCALLTYPE Clone(IEnumVARIANT** ppEnum) override;

protected:
    void* OtherInterface(REFIID riid) override;

private:
    CTabStripAccessible(std::shared_ptr<CTabBandLink> oLink,
                        Microsoft::WRL::ComPtr<IAccessible> pStd);

    // The standard object while the link holds; nullptr after termination.
    IAccessible* Std() const { return Band() ? m_pStd.Get() : nullptr; }
    // Ids of the band's own objects (the list, its buttons and tabs).
    static bool IsBandId(const VARIANT& varChild);
    // The standard object's first child, for NAVDIR_NEXT from the list.
    HRESULT FirstStdChild(VARIANT* pvarEndUpAt);

    Microsoft::WRL::ComPtr<IAccessible> m_pStd;
    Microsoft::WRL::ComPtr<IEnumVARIANT> m_pStdEnum;  // none: its children by number
    bool m_bListEnumerated = false;
    LONG m_lStdEnumPos = 0;  // children of the standard object enumerated (or skipped)
};
