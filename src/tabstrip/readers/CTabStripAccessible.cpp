// CTabStripAccessible: the MDI client's accessible object: the standard
// object answers for the window and its page windows; the page tab list is
// added as the first child, found by hit tests over the band and by the
// child ids of the band's events.
#include "CTabStripAccessible.h"

#include "CPageTabListAccessible.h"

using Microsoft::WRL::ComPtr;

// The link must still hold here, since the window comes from the band. Clone calls this too, to
// get a standard object with an enumeration of its own.
CTabStripAccessible* CTabStripAccessible::New(std::shared_ptr<CTabBandLink> oLink) {
    ITabBand* pBand = oLink->Band();
    if (!pBand) return nullptr;
    ComPtr<IAccessible> pStd;
    if (FAILED(CreateStdAccessibleObject(pBand->BandWindow(), OBJID_CLIENT, IID_IAccessible,
                                         reinterpret_cast<void**>(pStd.GetAddressOf()))) ||
        !pStd)
        return nullptr;
    return new CTabStripAccessible(std::move(oLink), std::move(pStd));
}

CTabStripAccessible::CTabStripAccessible(std::shared_ptr<CTabBandLink> oLink,
                                         ComPtr<IAccessible> pStd)
    : CAccessibleBase(std::move(oLink)), m_pStd(std::move(pStd)) {
    // The result is not checked: when the standard object offers no IEnumVARIANT, m_pStdEnum stays
    // null, and Next and Skip go by child number instead.
    m_pStd.As(&m_pStdEnum);
}

// Only a VT_I4 value can be a band id. A variant of another type fails the test and goes on to the
// standard object, which judges it.
bool CTabStripAccessible::IsBandId(const VARIANT& varChild) {
    return varChild.vt == VT_I4 && CTabBandLink::IsBandId(varChild.lVal);
}

// ---------------------------------------------------------------------------
// IUnknown
// ---------------------------------------------------------------------------

HRESULT STDMETHODCALLTYPE CTabStripAccessible::QueryInterface(REFIID riid, void** ppv) {
    // IAccessible and IEnumVARIANT each bring their own IUnknown methods; overriding the three
    // here makes both tables lead to the one implementation in CAccessibleBase.
    return CAccessibleBase::QueryInterface(riid, ppv);
}
ULONG STDMETHODCALLTYPE CTabStripAccessible::AddRef() { return CAccessibleBase::AddRef(); }
ULONG STDMETHODCALLTYPE CTabStripAccessible::Release() { return CAccessibleBase::Release(); }

void* CTabStripAccessible::OtherInterface(REFIID riid) {
    // The cast matters: IEnumVARIANT is a second base with its own table, and a bare this turned
    // into void* would not point at it.
    return riid == IID_IEnumVARIANT ? static_cast<IEnumVARIANT*>(this) : nullptr;
}

// ---------------------------------------------------------------------------
// IAccessible: the children and the hit test add the list; the rest is the
// standard object's.
// ---------------------------------------------------------------------------

HRESULT STDMETHODCALLTYPE CTabStripAccessible::get_accParent(IDispatch** ppdispParent) {
    if (!ppdispParent) return E_POINTER;
    *ppdispParent = nullptr;
    // Std() is null once the link is cut, although m_pStd is still held, so the call stops here
    // instead of reaching a standard object whose control has terminated.
    IAccessible* pStd = Std();
    if (!pStd) return CO_E_OBJNOTCONNECTED;
    return pStd->get_accParent(ppdispParent);
}

HRESULT STDMETHODCALLTYPE CTabStripAccessible::get_accChildCount(LONG* pcountChildren) {
    if (!pcountChildren) return E_POINTER;
    *pcountChildren = 0;
    IAccessible* pStd = Std();
    if (!pStd) return CO_E_OBJNOTCONNECTED;
    // Counted in a local, so that a failure leaves the caller's count at 0. With three standard
    // children the caller gets 4, the list being the extra one.
    LONG lStd = 0;
    HRESULT hr = pStd->get_accChildCount(&lStd);
    if (FAILED(hr)) return hr;
    *pcountChildren = lStd + 1;
    return S_OK;
}

// Also the objects that the band's events name: the list, its buttons and
// its tabs, by their negative child ids.
HRESULT STDMETHODCALLTYPE CTabStripAccessible::get_accChild(VARIANT varChild,
                                                            IDispatch** ppdispChild) {
    if (!ppdispChild) return E_POINTER;
    *ppdispChild = nullptr;
    IAccessible* pStd = Std();
    if (!pStd) return CO_E_OBJNOTCONNECTED;
    // Positive numbers are not shifted to make room for the list: 1 still means the standard
    // object's first child, which agrees with the numbers that Next hands out.
    if (!IsBandId(varChild)) return pStd->get_accChild(varChild, ppdispChild);
    // The list has an id of its own, -1, and is made here; NewChildOfId covers its children, the
    // buttons at -2 to -4 and the tabs from -16 down.
    if (varChild.lVal == CTabBandLink::kTabListId)
        return ReturnDispatch(ppdispChild, CPageTabListAccessible::New(m_oLink));
    // Band() can be dereferenced because Std() was not null, which it is only while the band is
    // there.
    CAccessibleBase* pChild = CPageTabListAccessible::NewChildOfId(m_oLink, *Band(), varChild.lVal);
    if (!pChild) return E_INVALIDARG;  // that tab went
    return ReturnDispatch(ppdispChild, pChild);
}

HRESULT STDMETHODCALLTYPE CTabStripAccessible::get_accName(VARIANT varChild, BSTR* pszName) {
    if (!pszName) return E_POINTER;
    *pszName = nullptr;
    IAccessible* pStd = Std();
    if (!pStd) return CO_E_OBJNOTCONNECTED;
    // A band id names a full object, so its properties are asked of that object, obtained from
    // get_accChild. Passing the id on would ask the standard object about a child it does not
    // have. The calls below that take a child id refuse it in the same way.
    if (IsBandId(varChild)) return E_INVALIDARG;
    return pStd->get_accName(varChild, pszName);
}

HRESULT STDMETHODCALLTYPE CTabStripAccessible::get_accValue(VARIANT varChild, BSTR* pszValue) {
    if (!pszValue) return E_POINTER;
    *pszValue = nullptr;
    IAccessible* pStd = Std();
    if (!pStd) return CO_E_OBJNOTCONNECTED;
    if (IsBandId(varChild)) return E_INVALIDARG;
    return pStd->get_accValue(varChild, pszValue);
}

HRESULT STDMETHODCALLTYPE CTabStripAccessible::get_accDescription(VARIANT varChild,
                                                                  BSTR* pszDescription) {
    if (!pszDescription) return E_POINTER;
    *pszDescription = nullptr;
    IAccessible* pStd = Std();
    if (!pStd) return CO_E_OBJNOTCONNECTED;
    if (IsBandId(varChild)) return E_INVALIDARG;
    return pStd->get_accDescription(varChild, pszDescription);
}

HRESULT STDMETHODCALLTYPE CTabStripAccessible::get_accRole(VARIANT varChild, VARIANT* pvarRole) {
    if (!pvarRole) return E_POINTER;
    // VariantInit rather than VariantClear: the caller's variant is an output and may hold
    // garbage, which clearing would try to release.
    VariantInit(pvarRole);
    IAccessible* pStd = Std();
    if (!pStd) return CO_E_OBJNOTCONNECTED;
    if (IsBandId(varChild)) return E_INVALIDARG;
    return pStd->get_accRole(varChild, pvarRole);
}

HRESULT STDMETHODCALLTYPE CTabStripAccessible::get_accState(VARIANT varChild, VARIANT* pvarState) {
    if (!pvarState) return E_POINTER;
    VariantInit(pvarState);
    IAccessible* pStd = Std();
    if (!pStd) return CO_E_OBJNOTCONNECTED;
    if (IsBandId(varChild)) return E_INVALIDARG;
    return pStd->get_accState(varChild, pvarState);
}

HRESULT STDMETHODCALLTYPE CTabStripAccessible::get_accHelp(VARIANT varChild, BSTR* pszHelp) {
    if (!pszHelp) return E_POINTER;
    *pszHelp = nullptr;
    IAccessible* pStd = Std();
    if (!pStd) return CO_E_OBJNOTCONNECTED;
    if (IsBandId(varChild)) return E_INVALIDARG;
    return pStd->get_accHelp(varChild, pszHelp);
}

HRESULT STDMETHODCALLTYPE CTabStripAccessible::get_accHelpTopic(BSTR* pszHelpFile, VARIANT varChild,
                                                                LONG* pidTopic) {
    // Unlike the other getters, this one accepts null outputs: it clears those that are given and
    // passes both pointers on as they came.
    if (pszHelpFile) *pszHelpFile = nullptr;
    if (pidTopic) *pidTopic = 0;
    IAccessible* pStd = Std();
    if (!pStd) return CO_E_OBJNOTCONNECTED;
    if (IsBandId(varChild)) return E_INVALIDARG;
    return pStd->get_accHelpTopic(pszHelpFile, varChild, pidTopic);
}

HRESULT STDMETHODCALLTYPE CTabStripAccessible::get_accKeyboardShortcut(VARIANT varChild,
                                                                       BSTR* pszKeyboardShortcut) {
    if (!pszKeyboardShortcut) return E_POINTER;
    *pszKeyboardShortcut = nullptr;
    IAccessible* pStd = Std();
    if (!pStd) return CO_E_OBJNOTCONNECTED;
    if (IsBandId(varChild)) return E_INVALIDARG;
    return pStd->get_accKeyboardShortcut(varChild, pszKeyboardShortcut);
}

HRESULT STDMETHODCALLTYPE CTabStripAccessible::get_accFocus(VARIANT* pvarChild) {
    if (!pvarChild) return E_POINTER;
    VariantInit(pvarChild);
    IAccessible* pStd = Std();
    if (!pStd) return CO_E_OBJNOTCONNECTED;
    // The answer is the standard object's alone; the list takes no part in focus here, nor in the
    // selection below.
    return pStd->get_accFocus(pvarChild);
}

HRESULT STDMETHODCALLTYPE CTabStripAccessible::get_accSelection(VARIANT* pvarChildren) {
    if (!pvarChildren) return E_POINTER;
    VariantInit(pvarChildren);
    IAccessible* pStd = Std();
    if (!pStd) return CO_E_OBJNOTCONNECTED;
    return pStd->get_accSelection(pvarChildren);
}

HRESULT STDMETHODCALLTYPE CTabStripAccessible::get_accDefaultAction(VARIANT varChild,
                                                                    BSTR* pszDefaultAction) {
    if (!pszDefaultAction) return E_POINTER;
    *pszDefaultAction = nullptr;
    IAccessible* pStd = Std();
    if (!pStd) return CO_E_OBJNOTCONNECTED;
    if (IsBandId(varChild)) return E_INVALIDARG;
    return pStd->get_accDefaultAction(varChild, pszDefaultAction);
}

HRESULT STDMETHODCALLTYPE CTabStripAccessible::accSelect(LONG flagsSelect, VARIANT varChild) {
    IAccessible* pStd = Std();
    if (!pStd) return CO_E_OBJNOTCONNECTED;
    if (IsBandId(varChild)) return E_INVALIDARG;
    return pStd->accSelect(flagsSelect, varChild);
}

// The band lies above the client area: the object covers both.
HRESULT STDMETHODCALLTYPE CTabStripAccessible::accLocation(LONG* pxLeft, LONG* pyTop,
                                                           LONG* pcxWidth, LONG* pcyHeight,
                                                           VARIANT varChild) {
    if (!pxLeft || !pyTop || !pcxWidth || !pcyHeight) return E_POINTER;
    *pxLeft = *pyTop = *pcxWidth = *pcyHeight = 0;
    IAccessible* pStd = Std();
    if (!pStd) return CO_E_OBJNOTCONNECTED;
    if (IsBandId(varChild)) return E_INVALIDARG;
    HRESULT hr = pStd->accLocation(pxLeft, pyTop, pcxWidth, pcyHeight, varChild);
    // Only the object itself is widened by the band; a page window named by its child id keeps the
    // rectangle that the standard object gave.
    if (FAILED(hr) || !IsSelf(varChild)) return hr;
    // The standard object gives a width and a height, while UnionRect needs right and bottom
    // edges. A client area at 100,130 of 800 by 600 becomes 100,130 to 900,730; with a band from
    // 100,100 to 900,130 the union is 100,100 to 900,730, thus 800 by 630.
    const RECT rcClient = {*pxLeft, *pyTop, *pxLeft + *pcxWidth, *pyTop + *pcyHeight};
    const RECT rcBand = Band()->BandRect();
    RECT rc;
    // UnionRect ignores an empty rectangle, so an empty band leaves the client area as it was.
    UnionRect(&rc, &rcClient, &rcBand);
    SetLocation(rc, pxLeft, pyTop, pcxWidth, pcyHeight);
    return S_OK;
}

// The standard object's first child, as it navigates to it or, when it does
// not navigate (the system's own need not), as a fresh one of its kind
// enumerates its children (this object's enumeration is left where it is).
HRESULT CTabStripAccessible::FirstStdChild(VARIANT* pvarEndUpAt) {
    // Uses m_pStd and Band() without a check, so the caller must have found the link intact, as
    // accNavigate does through Std().
    VARIANT vSelf;
    SetI4(&vSelf, CHILDID_SELF);
    HRESULT hr = m_pStd->accNavigate(NAVDIR_FIRSTCHILD, vSelf, pvarEndUpAt);
    // Success alone is not enough: S_FALSE also passes SUCCEEDED, and an empty variant means that
    // no child was given.
    if (SUCCEEDED(hr) && pvarEndUpAt->vt != VT_EMPTY) return hr;
    VariantClear(pvarEndUpAt);
    ComPtr<IAccessible> pFresh;
    LONG lGot = 0;
    // AccessibleChildren may move the enumerator of the object it is given. On m_pStd that would
    // disturb a caller in the middle of Next, hence the separate object, dropped on return.
    if (SUCCEEDED(CreateStdAccessibleObject(Band()->BandWindow(), OBJID_CLIENT, IID_IAccessible,
                                            reinterpret_cast<void**>(pFresh.GetAddressOf()))) &&
        pFresh && SUCCEEDED(AccessibleChildren(pFresh.Get(), 0, 1, pvarEndUpAt, &lGot)) && lGot == 1)
        return S_OK;
    // With no child from either way, the caller gets an empty variant and S_FALSE, the usual
    // answer for nothing in that direction.
    VariantInit(pvarEndUpAt);
    return S_FALSE;
}

// The list comes first: it is the first child and the standard object's
// first child follows it.
HRESULT STDMETHODCALLTYPE CTabStripAccessible::accNavigate(LONG navDir, VARIANT varStart,
                                                           VARIANT* pvarEndUpAt) {
    if (!pvarEndUpAt) return E_POINTER;
    VariantInit(pvarEndUpAt);
    IAccessible* pStd = Std();
    if (!pStd) return CO_E_OBJNOTCONNECTED;
    VARIANT vSelf;
    SetI4(&vSelf, CHILDID_SELF);
    // The two cases for the object itself come before the general hand-over at the end, where the
    // standard object would answer without knowing of the list.
    if (IsSelf(varStart) && navDir == NAVDIR_FIRSTCHILD) {
        SetDispatch(pvarEndUpAt, CPageTabListAccessible::New(m_oLink));
        return S_OK;
    }
    if (IsSelf(varStart) && navDir == NAVDIR_LASTCHILD) {
        HRESULT hr = pStd->accNavigate(NAVDIR_LASTCHILD, vSelf, pvarEndUpAt);
        // The list is first, so it is also last only when the standard object names no last child.
        // The variant is cleared before it is reused for the list.
        if (hr == S_OK && pvarEndUpAt->vt != VT_EMPTY) return hr;
        VariantClear(pvarEndUpAt);
        SetDispatch(pvarEndUpAt, CPageTabListAccessible::New(m_oLink));
        return S_OK;
    }
    if (varStart.vt == VT_I4 && varStart.lVal == CTabBandLink::kTabListId) {
        // From the list only the step to the next child leads anywhere; other directions give
        // S_FALSE and an empty variant.
        if (navDir == NAVDIR_NEXT) return FirstStdChild(pvarEndUpAt);
        return S_FALSE;
    }
    // The list's id was dealt with above, so this refuses the buttons and tabs, which are children
    // of the list and not of this object.
    if (IsBandId(varStart)) return E_INVALIDARG;
    return pStd->accNavigate(navDir, varStart, pvarEndUpAt);
}

HRESULT STDMETHODCALLTYPE CTabStripAccessible::accHitTest(LONG xLeft, LONG yTop,
                                                          VARIANT* pvarChild) {
    if (!pvarChild) return E_POINTER;
    VariantInit(pvarChild);
    IAccessible* pStd = Std();
    if (!pStd) return CO_E_OBJNOTCONNECTED;
    const POINT pt = {xLeft, yTop};
    const RECT rcBand = Band()->BandRect();
    // The band is tested before the standard object is asked. PtInRect leaves out the right and
    // bottom edges: with a band from y 100 to 130, a point at 129 gives the list and one at 130
    // goes to the standard object. The answer is the list as a whole, not the tab under the point.
    if (PtInRect(&rcBand, pt)) {
        SetDispatch(pvarChild, CPageTabListAccessible::New(m_oLink));
        return S_OK;
    }
    return pStd->accHitTest(xLeft, yTop, pvarChild);
}

HRESULT STDMETHODCALLTYPE CTabStripAccessible::accDoDefaultAction(VARIANT varChild) {
    IAccessible* pStd = Std();
    if (!pStd) return CO_E_OBJNOTCONNECTED;
    if (IsBandId(varChild)) return E_INVALIDARG;
    return pStd->accDoDefaultAction(varChild);
}

HRESULT STDMETHODCALLTYPE CTabStripAccessible::put_accName(VARIANT varChild, BSTR szName) {
    IAccessible* pStd = Std();
    if (!pStd) return CO_E_OBJNOTCONNECTED;
    if (IsBandId(varChild)) return E_INVALIDARG;
    return pStd->put_accName(varChild, szName);
}

HRESULT STDMETHODCALLTYPE CTabStripAccessible::put_accValue(VARIANT varChild, BSTR szValue) {
    IAccessible* pStd = Std();
    if (!pStd) return CO_E_OBJNOTCONNECTED;
    if (IsBandId(varChild)) return E_INVALIDARG;
    return pStd->put_accValue(varChild, szValue);
}

// ---------------------------------------------------------------------------
// IEnumVARIANT
// ---------------------------------------------------------------------------

HRESULT STDMETHODCALLTYPE CTabStripAccessible::Next(ULONG celt, VARIANT* rgVar,
                                                    ULONG* pCeltFetched) {
    // Set before any return, so a caller that ignores a failure still reads 0.
    if (pCeltFetched) *pCeltFetched = 0;
    if (!rgVar) return E_POINTER;
    IAccessible* pStd = Std();
    if (!pStd) return CO_E_OBJNOTCONNECTED;
    ULONG ulFetched = 0;
    // The list takes the first slot once per enumeration, until Reset. A first call for 3 puts it
    // in rgVar[0] and asks the standard object for 2 more from rgVar[1] on; if that has only one,
    // 2 are fetched and the result is S_FALSE.
    if (celt > 0 && !m_bListEnumerated) {
        VariantInit(&rgVar[0]);
        SetDispatch(&rgVar[0], CPageTabListAccessible::New(m_oLink));
        m_bListEnumerated = true;
        ulFetched = 1;
    }
    // Skipped when the list alone met the request, so that the standard enumerator is not asked
    // for nothing.
    if (ulFetched < celt) {
        ULONG ulStd = 0;
        if (m_pStdEnum) {
            HRESULT hr = m_pStdEnum->Next(celt - ulFetched, rgVar + ulFetched, &ulStd);
            // A failure counts as no more children instead of failing the call, since the list may
            // already be in the caller's array.
            if (FAILED(hr)) ulStd = 0;
            // The enumerator keeps its own place, but cannot tell it; this count lets Clone bring
            // a new enumerator to the same place.
            m_lStdEnumPos += static_cast<LONG>(ulStd);
        } else {
            // No enumerator: the standard object's children by number.
            LONG lCount = 0;
            // If the count fails it is taken as 0, which ends the enumeration.
            if (FAILED(pStd->get_accChildCount(&lCount))) lCount = 0;
            while (ulFetched + ulStd < celt && m_lStdEnumPos < lCount) {
                VariantInit(&rgVar[ulFetched + ulStd]);
                // Child numbers start at 1, so the position is raised first: from position 0 the
                // first child handed out is 1, and the last is lCount.
                SetI4(&rgVar[ulFetched + ulStd], ++m_lStdEnumPos);
                ++ulStd;
            }
        }
        ulFetched += ulStd;
    }
    if (pCeltFetched) *pCeltFetched = ulFetched;
    return ulFetched == celt ? S_OK : S_FALSE;
}

HRESULT STDMETHODCALLTYPE CTabStripAccessible::Skip(ULONG celt) {
    IAccessible* pStd = Std();
    if (!pStd) return CO_E_OBJNOTCONNECTED;
    if (celt == 0) return S_OK;
    // The list counts as one of the skipped children if it has not been given yet: Skip(3) on a
    // new object passes the list and two standard children.
    if (!m_bListEnumerated) {
        m_bListEnumerated = true;
        --celt;
    }
    if (celt == 0) return S_OK;
    // Needed with an enumerator as well: when its Skip runs short, the position is set to the end.
    LONG lCount = 0;
    if (FAILED(pStd->get_accChildCount(&lCount))) lCount = 0;
    if (m_pStdEnum) {
        const HRESULT hr = m_pStdEnum->Skip(celt);
        m_lStdEnumPos = hr == S_OK ? m_lStdEnumPos + static_cast<LONG>(celt) : lCount;
        return hr;
    }
    // By number, a skip past the end stops at the end: from position 1 of 4, Skip(5) reaches 6, is
    // set back to 4 and gives S_FALSE.
    m_lStdEnumPos += static_cast<LONG>(celt);
    if (m_lStdEnumPos <= lCount) return S_OK;
    m_lStdEnumPos = lCount;
    return S_FALSE;
}

HRESULT STDMETHODCALLTYPE CTabStripAccessible::Reset() {
    if (!Std()) return CO_E_OBJNOTCONNECTED;
    // The flag, the position and the standard enumerator go back together; if one stayed behind,
    // the list or some children would be repeated or missed.
    m_bListEnumerated = false;
    m_lStdEnumPos = 0;
    return m_pStdEnum ? m_pStdEnum->Reset() : S_OK;
}

HRESULT STDMETHODCALLTYPE CTabStripAccessible::Clone(IEnumVARIANT** ppEnum) {
    if (!ppEnum) return E_POINTER;
    *ppEnum = nullptr;
    if (!Std()) return CO_E_OBJNOTCONNECTED;
    // A new object over a new standard object, taken as far along.
    CTabStripAccessible* pClone = New(m_oLink);
    // The link was just checked, so this is mainly the case where no standard object could be
    // made.
    if (!pClone) return E_OUTOFMEMORY;
    pClone->m_bListEnumerated = m_bListEnumerated;
    // The new enumerator starts at the beginning, so it skips what this one has passed. The list
    // is not in m_lStdEnumPos; its flag is copied apart.
    if (pClone->m_pStdEnum && m_lStdEnumPos > 0) pClone->m_pStdEnum->Skip(static_cast<ULONG>(m_lStdEnumPos));
    // Copied with or without an enumerator: by number, this position is all that the clone needs
    // to go on from the same child.
    pClone->m_lStdEnumPos = m_lStdEnumPos;
    *ppEnum = static_cast<IEnumVARIANT*>(pClone);
    // The reference that came with New passes to the caller, so there is no AddRef here.
    return S_OK;
}
