// CBandWindowAccessible: the MDI client's window object: every call goes to
// the standard window object, and a hit test over the band leads to the
// client object, whose page tab list holds the tabs under the point.
#include "CBandWindowAccessible.h"

#include "CTabStripAccessible.h"

using Microsoft::WRL::ComPtr;

// Wraps the system's standard window object and puts the band's link in front of it. New asks the
// system for that object, the constructor also looks for its enumerator, and from then on each
// forwarded call goes through Std(), which gives nullptr once the link is cut, so a client that
// still holds the wrapper gets CO_E_OBJNOTCONNECTED. Only accHitTest adds an answer of its own,
// for points in the band. Results of the standard object, S_FALSE included, are passed back
// unchanged.
CBandWindowAccessible* CBandWindowAccessible::New(std::shared_ptr<CTabBandLink> oLink) {
    ITabBand* pBand = oLink->Band();
    if (!pBand) return nullptr;
    ComPtr<IAccessible> pStd;
    if (FAILED(CreateStdAccessibleObject(pBand->BandWindow(), OBJID_WINDOW, IID_IAccessible,
                                         reinterpret_cast<void**>(pStd.GetAddressOf()))) ||
        !pStd)
        return nullptr;
    return new CBandWindowAccessible(std::move(oLink), std::move(pStd));
}

CBandWindowAccessible::CBandWindowAccessible(std::shared_ptr<CTabBandLink> oLink,
                                             ComPtr<IAccessible> pStd)
    : CAccessibleBase(std::move(oLink)), m_pStd(std::move(pStd)) {
    // The result is not checked: when the standard object has no enumerator, m_pStdEnum stays null
    // and OtherInterface does not offer IEnumVARIANT.
    m_pStd.As(&m_pStdEnum);
}

// IAccessible and IEnumVARIANT each bring their own IUnknown, so the three methods are overridden
// here and sent to the base. Both interface tables then share one reference count and one set of
// interfaces.
HRESULT STDMETHODCALLTYPE CBandWindowAccessible::QueryInterface(REFIID riid, void** ppv) {
    return CAccessibleBase::QueryInterface(riid, ppv);
}
ULONG STDMETHODCALLTYPE CBandWindowAccessible::AddRef() { return CAccessibleBase::AddRef(); }
ULONG STDMETHODCALLTYPE CBandWindowAccessible::Release() { return CAccessibleBase::Release(); }

// The cast has to happen here: the IEnumVARIANT table lies at another offset in the object, and a
// void* can no longer be adjusted to it. Offering the interface only when m_pStdEnum is set is
// what lets Next, Skip and Reset use that pointer without a null check.
void* CBandWindowAccessible::OtherInterface(REFIID riid) {
    return riid == IID_IEnumVARIANT && m_pStdEnum ? static_cast<IEnumVARIANT*>(this) : nullptr;
}

// Points in the band are answered with a new client object, and the client goes on from there with
// its own hit test; other points go to the standard object.
HRESULT STDMETHODCALLTYPE CBandWindowAccessible::accHitTest(LONG xLeft, LONG yTop,
                                                            VARIANT* pvarChild) {
    if (!pvarChild) return E_POINTER;
    VariantInit(pvarChild);
    IAccessible* pStd = Std();
    if (!pStd) return CO_E_OBJNOTCONNECTED;
    const POINT pt = {xLeft, yTop};
    // Band() needs no check of its own: Std() has just returned a pointer, which it does only
    // while the band is there.
    const RECT rcBand = Band()->BandRect();
    // The point comes in screen coordinates, so BandRect has to be in them too. PtInRect leaves
    // out the right and bottom edges: for a band from x = 100 to 500, 499 is inside and 500 is
    // not.
    if (PtInRect(&rcBand, pt)) {
        // No Release follows, as the new object's one reference goes out with the variant. If no
        // client object can be made, the standard object's answer below is used instead.
        if (CTabStripAccessible* pClient = CTabStripAccessible::New(m_oLink)) {
            SetDispatch(pvarChild, pClient);
            return S_OK;
        }
    }
    return pStd->accHitTest(xLeft, yTop, pvarChild);
}

// ---------------------------------------------------------------------------
// The rest is the standard object's.
// ---------------------------------------------------------------------------

HRESULT STDMETHODCALLTYPE CBandWindowAccessible::get_accParent(IDispatch** ppdispParent) {
    // The forwarders share one order: a null output pointer is refused first, then the output is
    // cleared, and only then is the link looked at. A caller therefore finds a null or zero
    // output, not an old value, when the link is cut.
    if (!ppdispParent) return E_POINTER;
    *ppdispParent = nullptr;
    IAccessible* pStd = Std();
    return pStd ? pStd->get_accParent(ppdispParent) : CO_E_OBJNOTCONNECTED;
}

HRESULT STDMETHODCALLTYPE CBandWindowAccessible::get_accChildCount(LONG* pcountChildren) {
    if (!pcountChildren) return E_POINTER;
    *pcountChildren = 0;
    IAccessible* pStd = Std();
    return pStd ? pStd->get_accChildCount(pcountChildren) : CO_E_OBJNOTCONNECTED;
}

HRESULT STDMETHODCALLTYPE CBandWindowAccessible::get_accChild(VARIANT varChild,
                                                              IDispatch** ppdispChild) {
    if (!ppdispChild) return E_POINTER;
    *ppdispChild = nullptr;
    IAccessible* pStd = Std();
    // The child is the standard object's own and is not wrapped, so calls made on it later do not
    // pass the link check here.
    return pStd ? pStd->get_accChild(varChild, ppdispChild) : CO_E_OBJNOTCONNECTED;
}

HRESULT STDMETHODCALLTYPE CBandWindowAccessible::get_accName(VARIANT varChild, BSTR* pszName) {
    if (!pszName) return E_POINTER;
    *pszName = nullptr;
    IAccessible* pStd = Std();
    return pStd ? pStd->get_accName(varChild, pszName) : CO_E_OBJNOTCONNECTED;
}

HRESULT STDMETHODCALLTYPE CBandWindowAccessible::get_accValue(VARIANT varChild, BSTR* pszValue) {
    if (!pszValue) return E_POINTER;
    *pszValue = nullptr;
    IAccessible* pStd = Std();
    return pStd ? pStd->get_accValue(varChild, pszValue) : CO_E_OBJNOTCONNECTED;
}

HRESULT STDMETHODCALLTYPE CBandWindowAccessible::get_accDescription(VARIANT varChild,
                                                                    BSTR* pszDescription) {
    if (!pszDescription) return E_POINTER;
    *pszDescription = nullptr;
    IAccessible* pStd = Std();
    return pStd ? pStd->get_accDescription(varChild, pszDescription) : CO_E_OBJNOTCONNECTED;
}

HRESULT STDMETHODCALLTYPE CBandWindowAccessible::get_accRole(VARIANT varChild, VARIANT* pvarRole) {
    if (!pvarRole) return E_POINTER;
    // VariantInit and not VariantClear: an output variant may come in uninitialised, and clearing
    // it would try to free whatever its bytes seem to point to.
    VariantInit(pvarRole);
    IAccessible* pStd = Std();
    return pStd ? pStd->get_accRole(varChild, pvarRole) : CO_E_OBJNOTCONNECTED;
}

HRESULT STDMETHODCALLTYPE CBandWindowAccessible::get_accState(VARIANT varChild,
                                                              VARIANT* pvarState) {
    if (!pvarState) return E_POINTER;
    VariantInit(pvarState);
    IAccessible* pStd = Std();
    return pStd ? pStd->get_accState(varChild, pvarState) : CO_E_OBJNOTCONNECTED;
}

HRESULT STDMETHODCALLTYPE CBandWindowAccessible::get_accHelp(VARIANT varChild, BSTR* pszHelp) {
    if (!pszHelp) return E_POINTER;
    *pszHelp = nullptr;
    IAccessible* pStd = Std();
    return pStd ? pStd->get_accHelp(varChild, pszHelp) : CO_E_OBJNOTCONNECTED;
}

HRESULT STDMETHODCALLTYPE CBandWindowAccessible::get_accHelpTopic(BSTR* pszHelpFile,
                                                                  VARIANT varChild,
                                                                  LONG* pidTopic) {
    // Unlike in the other getters, a null output pointer is not refused here: each one is cleared
    // only if given, and both are passed on as they came.
    if (pszHelpFile) *pszHelpFile = nullptr;
    if (pidTopic) *pidTopic = 0;
    IAccessible* pStd = Std();
    return pStd ? pStd->get_accHelpTopic(pszHelpFile, varChild, pidTopic) : CO_E_OBJNOTCONNECTED;
}

HRESULT STDMETHODCALLTYPE CBandWindowAccessible::get_accKeyboardShortcut(
    VARIANT varChild, BSTR* pszKeyboardShortcut) {
    if (!pszKeyboardShortcut) return E_POINTER;
    *pszKeyboardShortcut = nullptr;
    IAccessible* pStd = Std();
    return pStd ? pStd->get_accKeyboardShortcut(varChild, pszKeyboardShortcut)
                : CO_E_OBJNOTCONNECTED;
}

HRESULT STDMETHODCALLTYPE CBandWindowAccessible::get_accFocus(VARIANT* pvarChild) {
    if (!pvarChild) return E_POINTER;
    VariantInit(pvarChild);
    IAccessible* pStd = Std();
    return pStd ? pStd->get_accFocus(pvarChild) : CO_E_OBJNOTCONNECTED;
}

HRESULT STDMETHODCALLTYPE CBandWindowAccessible::get_accSelection(VARIANT* pvarChildren) {
    if (!pvarChildren) return E_POINTER;
    VariantInit(pvarChildren);
    IAccessible* pStd = Std();
    return pStd ? pStd->get_accSelection(pvarChildren) : CO_E_OBJNOTCONNECTED;
}

HRESULT STDMETHODCALLTYPE CBandWindowAccessible::get_accDefaultAction(VARIANT varChild,
                                                                      BSTR* pszDefaultAction) {
    if (!pszDefaultAction) return E_POINTER;
    *pszDefaultAction = nullptr;
    IAccessible* pStd = Std();
    return pStd ? pStd->get_accDefaultAction(varChild, pszDefaultAction) : CO_E_OBJNOTCONNECTED;
}

HRESULT STDMETHODCALLTYPE CBandWindowAccessible::accSelect(LONG flagsSelect, VARIANT varChild) {
    // There is no output to clear, so the link check is the only step before the call.
    IAccessible* pStd = Std();
    return pStd ? pStd->accSelect(flagsSelect, varChild) : CO_E_OBJNOTCONNECTED;
}

HRESULT STDMETHODCALLTYPE CBandWindowAccessible::accLocation(LONG* pxLeft, LONG* pyTop,
                                                             LONG* pcxWidth, LONG* pcyHeight,
                                                             VARIANT varChild) {
    // All four pointers are needed, and they are checked together before the first write, so a
    // refused call changes none of them.
    if (!pxLeft || !pyTop || !pcxWidth || !pcyHeight) return E_POINTER;
    *pxLeft = *pyTop = *pcxWidth = *pcyHeight = 0;
    IAccessible* pStd = Std();
    return pStd ? pStd->accLocation(pxLeft, pyTop, pcxWidth, pcyHeight, varChild)
                : CO_E_OBJNOTCONNECTED;
}

HRESULT STDMETHODCALLTYPE CBandWindowAccessible::accNavigate(LONG navDir, VARIANT varStart,
                                                             VARIANT* pvarEndUpAt) {
    // Only the output is checked here; the direction and the start are left for the standard
    // object to judge.
    if (!pvarEndUpAt) return E_POINTER;
    VariantInit(pvarEndUpAt);
    IAccessible* pStd = Std();
    return pStd ? pStd->accNavigate(navDir, varStart, pvarEndUpAt) : CO_E_OBJNOTCONNECTED;
}

HRESULT STDMETHODCALLTYPE CBandWindowAccessible::accDoDefaultAction(VARIANT varChild) {
    IAccessible* pStd = Std();
    return pStd ? pStd->accDoDefaultAction(varChild) : CO_E_OBJNOTCONNECTED;
}

HRESULT STDMETHODCALLTYPE CBandWindowAccessible::put_accName(VARIANT varChild, BSTR szName) {
    IAccessible* pStd = Std();
    return pStd ? pStd->put_accName(varChild, szName) : CO_E_OBJNOTCONNECTED;
}

HRESULT STDMETHODCALLTYPE CBandWindowAccessible::put_accValue(VARIANT varChild, BSTR szValue) {
    IAccessible* pStd = Std();
    return pStd ? pStd->put_accValue(varChild, szValue) : CO_E_OBJNOTCONNECTED;
}

HRESULT STDMETHODCALLTYPE CBandWindowAccessible::Next(ULONG celt, VARIANT* rgVar,
                                                      ULONG* pCeltFetched) {
    if (pCeltFetched) *pCeltFetched = 0;
    // Std() serves only as the link check here; the call itself goes to m_pStdEnum. The
    // enumeration position lives in that object, so all holders of this wrapper move the same
    // position.
    if (!Std()) return CO_E_OBJNOTCONNECTED;
    return m_pStdEnum->Next(celt, rgVar, pCeltFetched);
}

HRESULT STDMETHODCALLTYPE CBandWindowAccessible::Skip(ULONG celt) {
    return Std() ? m_pStdEnum->Skip(celt) : CO_E_OBJNOTCONNECTED;
}

HRESULT STDMETHODCALLTYPE CBandWindowAccessible::Reset() {
    return Std() ? m_pStdEnum->Reset() : CO_E_OBJNOTCONNECTED;
}

// No copy is made: with the link intact the caller gets E_NOTIMPL and a null pointer, and can only
// start over with Reset on this same object.
HRESULT STDMETHODCALLTYPE CBandWindowAccessible::Clone(IEnumVARIANT** ppEnum) {
    if (!ppEnum) return E_POINTER;
    *ppEnum = nullptr;
    return Std() ? E_NOTIMPL : CO_E_OBJNOTCONNECTED;
}
