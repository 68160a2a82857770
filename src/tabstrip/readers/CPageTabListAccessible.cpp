// CPageTabListAccessible: the page tab list over the band: its children in
// order, hit testing, the selected and focused tab, and the enumeration.
#include "CPageTabListAccessible.h"

#include "Owners.h"

#include "CBandItemAccessible.h"
#include "CTabStripAccessible.h"

#include <algorithm>

using Microsoft::WRL::ComPtr;

// Answers for the list as a whole and hands out its children as separate objects made on demand.
// The child order is the live tabs from left on, then three buttons, and it is read from the band
// at each call, not stored; NewChild, ChildIndex and ChildCount must agree on it. Calls about the
// list itself pass through Find, and child lookups through FindChild; both refuse once the link is
// cut. The one state kept here is the enumeration position, which Next, Skip, Reset and Clone
// share.
CPageTabListAccessible* CPageTabListAccessible::New(std::shared_ptr<CTabBandLink> oLink) {
    return new CPageTabListAccessible(std::move(oLink));
}

CPageTabListAccessible::CPageTabListAccessible(std::shared_ptr<CTabBandLink> oLink)
    : CAccessibleBase(std::move(oLink)) {}

// The three buttons count even when there are no tabs: 4 tabs give 7 children, none gives 3.
long CPageTabListAccessible::ChildCount(ITabBand& oBand) {
    return static_cast<long>(LiveTabs(oBand).size()) + 3;
}

// Positions count from 1. With 4 tabs, k = 1 to 4 gives the tabs, k = 5, 6 and 7 give the buttons
// 1, 2 and 3 (k - n), and 0 or 8 gives nullptr. Callers rely on that nullptr to find the end. The
// tabs are read once, so the count and the chosen window belong to the same list.
CAccessibleBase* CPageTabListAccessible::NewChild(const std::shared_ptr<CTabBandLink>& oLink,
                                                  ITabBand& oBand, long k) {
    const std::vector<HWND> hTabs = LiveTabs(oBand);
    const long n = static_cast<long>(hTabs.size());
    if (k >= 1 && k <= n) return CBandItemAccessible::NewTab(oLink, hTabs[static_cast<size_t>(k - 1)]);
    if (k > n && k <= n + 3) return CBandItemAccessible::NewButton(oLink, static_cast<int32_t>(k - n));
    return nullptr;
}

// Takes two kinds of child id. A positive one is a position, which can mean another tab after tabs
// come, go or move; the others are looked up through the link, first as a button and then as a
// tab's window.
CAccessibleBase* CPageTabListAccessible::NewChildOfId(const std::shared_ptr<CTabBandLink>& oLink,
                                                      ITabBand& oBand, LONG lId) {
    if (lId > 0) return NewChild(oLink, oBand, lId);
    if (const int32_t lButton = CTabBandLink::ButtonOfId(lId))
        return CBandItemAccessible::NewButton(oLink, lButton);
    const HWND hTab = oLink->TabOfId(lId);
    // The id may still lead to a window that is no longer among the tabs, so it must have a
    // position now before an object is made for it.
    if (hTab && TabPosition(oBand, hTab) > 0) return CBandItemAccessible::NewTab(oLink, hTab);
    return nullptr;
}

// The reverse of NewChild: with 4 tabs, the second tab gives 2 and button 3 gives 7. A nonzero
// lButton decides alone and hTab is then ignored; a window that is not among the tabs gives 0,
// which is no valid position.
long CPageTabListAccessible::ChildIndex(ITabBand& oBand, HWND hTab, int32_t lButton) {
    const std::vector<HWND> hTabs = LiveTabs(oBand);
    if (lButton != 0) return static_cast<long>(hTabs.size()) + lButton;
    auto it = std::find(hTabs.begin(), hTabs.end(), hTab);
    return it == hTabs.end() ? 0 : static_cast<long>(it - hTabs.begin()) + 1;
}

// Accepts only the list itself as the child. Children are full objects, so a client gets one from
// get_accChild and asks it directly. The link is checked first: after termination even a bad child
// id is answered with CO_E_OBJNOTCONNECTED.
HRESULT CPageTabListAccessible::Find(const VARIANT& varChild, ITabBand*& pBand) {
    pBand = Band();
    if (!pBand) return CO_E_OBJNOTCONNECTED;
    return IsSelf(varChild) ? S_OK : E_INVALIDARG;
}

// The counterpart of Find for real children: turns the variant into an id and makes the object for
// it. A variant that holds no usable id and an id that matches no child both give E_INVALIDARG,
// and pChild is then left as it was.
HRESULT CPageTabListAccessible::FindChild(const VARIANT& varChild, ComPtr<IAccessible>& pChild) {
    ITabBand* pBand = Band();
    if (!pBand) return CO_E_OBJNOTCONNECTED;
    LONG lId = 0;
    if (!ChildIdOf(varChild, lId)) return E_INVALIDARG;
    CAccessibleBase* p = NewChildOfId(m_oLink, *pBand, lId);
    if (!p) return E_INVALIDARG;
    pChild = AdoptNew<IAccessible>(p);  // takes over the new object's reference
    return S_OK;
}

// ---------------------------------------------------------------------------
// IUnknown
// ---------------------------------------------------------------------------

HRESULT STDMETHODCALLTYPE CPageTabListAccessible::QueryInterface(REFIID riid, void** ppv) {
    return CAccessibleBase::QueryInterface(riid, ppv);
}
// Both interface tables count on the base's single counter, so a reference taken through one may
// be released through the other.
ULONG STDMETHODCALLTYPE CPageTabListAccessible::AddRef() { return CAccessibleBase::AddRef(); }
ULONG STDMETHODCALLTYPE CPageTabListAccessible::Release() { return CAccessibleBase::Release(); }

// The cast selects the IEnumVARIANT table before the type is lost in void*; without it the caller
// would get a pointer to the wrong table.
void* CPageTabListAccessible::OtherInterface(REFIID riid) {
    return riid == IID_IEnumVARIANT ? static_cast<IEnumVARIANT*>(this) : nullptr;
}

// ---------------------------------------------------------------------------
// IAccessible
// ---------------------------------------------------------------------------

HRESULT STDMETHODCALLTYPE CPageTabListAccessible::get_accParent(IDispatch** ppdispParent) {
    if (!ppdispParent) return E_POINTER;
    *ppdispParent = nullptr;
    if (!Band()) return CO_E_OBJNOTCONNECTED;
    // A new parent object is made for each call, so two calls need not return the same pointer.
    CTabStripAccessible* pParent = CTabStripAccessible::New(m_oLink);
    if (!pParent) return E_FAIL;
    return ReturnDispatch(ppdispParent, pParent);
}

HRESULT STDMETHODCALLTYPE CPageTabListAccessible::get_accChildCount(LONG* pcountChildren) {
    if (!pcountChildren) return E_POINTER;
    *pcountChildren = 0;
    ITabBand* pBand = Band();
    if (!pBand) return CO_E_OBJNOTCONNECTED;
    *pcountChildren = ChildCount(*pBand);
    return S_OK;
}

HRESULT STDMETHODCALLTYPE CPageTabListAccessible::get_accChild(VARIANT varChild,
                                                               IDispatch** ppdispChild) {
    if (!ppdispChild) return E_POINTER;
    *ppdispChild = nullptr;
    ComPtr<IAccessible> pChild;
    HRESULT hr = FindChild(varChild, pChild);
    // After this check pChild is set, and Detach gives its reference to the caller without
    // counting up, so nothing is released here.
    if (FAILED(hr)) return hr;
    *ppdispChild = pChild.Detach();
    return S_OK;
}

HRESULT STDMETHODCALLTYPE CPageTabListAccessible::get_accName(VARIANT varChild, BSTR* pszName) {
    if (!pszName) return E_POINTER;
    *pszName = nullptr;
    ITabBand* pBand = nullptr;
    HRESULT hr = Find(varChild, pBand);
    return FAILED(hr) ? hr : S_FALSE;  // the list itself has no name
}

HRESULT STDMETHODCALLTYPE CPageTabListAccessible::get_accValue(VARIANT varChild, BSTR* pszValue) {
    if (!pszValue) return E_POINTER;
    *pszValue = nullptr;
    ITabBand* pBand = nullptr;
    HRESULT hr = Find(varChild, pBand);
    // S_FALSE with a null string means that the property does not exist for the list; a bad child
    // id or a cut link still gives a real error.
    return FAILED(hr) ? hr : S_FALSE;
}

HRESULT STDMETHODCALLTYPE CPageTabListAccessible::get_accDescription(VARIANT varChild,
                                                                     BSTR* pszDescription) {
    if (!pszDescription) return E_POINTER;
    *pszDescription = nullptr;
    ITabBand* pBand = nullptr;
    HRESULT hr = Find(varChild, pBand);
    return FAILED(hr) ? hr : S_FALSE;
}

HRESULT STDMETHODCALLTYPE CPageTabListAccessible::get_accRole(VARIANT varChild, VARIANT* pvarRole) {
    if (!pvarRole) return E_POINTER;
    VariantInit(pvarRole);
    ITabBand* pBand = nullptr;
    HRESULT hr = Find(varChild, pBand);
    if (FAILED(hr)) return hr;
    SetI4(pvarRole, ROLE_SYSTEM_PAGETABLIST);
    return S_OK;
}

HRESULT STDMETHODCALLTYPE CPageTabListAccessible::get_accState(VARIANT varChild,
                                                               VARIANT* pvarState) {
    if (!pvarState) return E_POINTER;
    VariantInit(pvarState);
    ITabBand* pBand = nullptr;
    HRESULT hr = Find(varChild, pBand);
    if (FAILED(hr)) return hr;
    // IsWindowVisible also looks at the parent windows, so the list counts as invisible while a
    // parent is hidden. Being covered by other windows does not matter.
    SetI4(pvarState, IsWindowVisible(pBand->BandWindow()) ? 0 : STATE_SYSTEM_INVISIBLE);
    return S_OK;
}

HRESULT STDMETHODCALLTYPE CPageTabListAccessible::get_accHelp(VARIANT varChild, BSTR* pszHelp) {
    if (!pszHelp) return E_POINTER;
    *pszHelp = nullptr;
    ITabBand* pBand = nullptr;
    HRESULT hr = Find(varChild, pBand);
    return FAILED(hr) ? hr : S_FALSE;
}

HRESULT STDMETHODCALLTYPE CPageTabListAccessible::get_accHelpTopic(BSTR* pszHelpFile,
                                                                   VARIANT varChild,
                                                                   LONG* pidTopic) {
    if (pszHelpFile) *pszHelpFile = nullptr;
    if (pidTopic) *pidTopic = 0;
    ITabBand* pBand = nullptr;
    HRESULT hr = Find(varChild, pBand);
    return FAILED(hr) ? hr : S_FALSE;
}

HRESULT STDMETHODCALLTYPE CPageTabListAccessible::get_accKeyboardShortcut(
    VARIANT varChild, BSTR* pszKeyboardShortcut) {
    if (!pszKeyboardShortcut) return E_POINTER;
    *pszKeyboardShortcut = nullptr;
    ITabBand* pBand = nullptr;
    HRESULT hr = Find(varChild, pBand);
    return FAILED(hr) ? hr : S_FALSE;
}

// The active tab has the focus while the frame is the active window.
HRESULT STDMETHODCALLTYPE CPageTabListAccessible::get_accFocus(VARIANT* pvarChild) {
    if (!pvarChild) return E_POINTER;
    VariantInit(pvarChild);
    ITabBand* pBand = Band();
    if (!pBand) return CO_E_OBJNOTCONNECTED;
    const HWND hActive = pBand->ActiveWindow();
    // S_FALSE leaves the variant empty, meaning that no child has the focus. The position check
    // covers an active window that is not among the tabs.
    if (!pBand->FrameActive() || TabPosition(*pBand, hActive) == 0) return S_FALSE;
    SetDispatch(pvarChild, CBandItemAccessible::NewTab(m_oLink, hActive));
    return S_OK;
}

// Unlike get_accFocus this does not ask whether the frame is active: when the user turns to
// another program, the tab loses the focus but stays selected.
HRESULT STDMETHODCALLTYPE CPageTabListAccessible::get_accSelection(VARIANT* pvarChildren) {
    if (!pvarChildren) return E_POINTER;
    VariantInit(pvarChildren);
    ITabBand* pBand = Band();
    if (!pBand) return CO_E_OBJNOTCONNECTED;
    const HWND hActive = pBand->ActiveWindow();
    if (TabPosition(*pBand, hActive) == 0) return S_FALSE;
    SetDispatch(pvarChildren, CBandItemAccessible::NewTab(m_oLink, hActive));
    return S_OK;
}

HRESULT STDMETHODCALLTYPE CPageTabListAccessible::get_accDefaultAction(VARIANT varChild,
                                                                       BSTR* pszDefaultAction) {
    if (!pszDefaultAction) return E_POINTER;
    *pszDefaultAction = nullptr;
    ITabBand* pBand = nullptr;
    HRESULT hr = Find(varChild, pBand);
    return FAILED(hr) ? hr : S_FALSE;
}

HRESULT STDMETHODCALLTYPE CPageTabListAccessible::accSelect(LONG, VARIANT varChild) {
    ITabBand* pBand = nullptr;
    HRESULT hr = Find(varChild, pBand);
    // The list cannot be selected as a whole, whatever the flags, which is why they are not looked
    // at.
    return FAILED(hr) ? hr : DISP_E_MEMBERNOTFOUND;
}

HRESULT STDMETHODCALLTYPE CPageTabListAccessible::accLocation(LONG* pxLeft, LONG* pyTop,
                                                              LONG* pcxWidth, LONG* pcyHeight,
                                                              VARIANT varChild) {
    if (!pxLeft || !pyTop || !pcxWidth || !pcyHeight) return E_POINTER;
    *pxLeft = *pyTop = *pcxWidth = *pcyHeight = 0;
    ITabBand* pBand = nullptr;
    HRESULT hr = Find(varChild, pBand);
    if (FAILED(hr)) return hr;
    SetLocation(pBand->BandRect(), pxLeft, pyTop, pcxWidth, pcyHeight);
    return S_OK;
}

HRESULT STDMETHODCALLTYPE CPageTabListAccessible::accNavigate(LONG navDir, VARIANT varStart,
                                                              VARIANT* pvarEndUpAt) {
    if (!pvarEndUpAt) return E_POINTER;
    VariantInit(pvarEndUpAt);
    ITabBand* pBand = nullptr;
    HRESULT hr = Find(varStart, pBand);
    if (FAILED(hr)) return hr;
    long k = 0;
    switch (navDir) {
    case NAVDIR_FIRSTCHILD: k = 1; break;
    // The last child is always a button: with 4 tabs k is 7, the third button. With no tabs, the
    // first child is a button as well.
    case NAVDIR_LASTCHILD: k = ChildCount(*pBand); break;
    case NAVDIR_NEXT:
    case NAVDIR_PREVIOUS:
    case NAVDIR_LEFT:
    case NAVDIR_RIGHT:
    case NAVDIR_UP:
    case NAVDIR_DOWN: return S_FALSE;  // the list's siblings are its parent's to tell
    default: return E_INVALIDARG;
    }
    // NewChild reads the tabs again, so a position that no longer fits gives nullptr and is
    // reported as nothing in that direction.
    CAccessibleBase* pChild = NewChild(m_oLink, *pBand, k);
    if (!pChild) return S_FALSE;
    SetDispatch(pvarEndUpAt, pChild);
    return S_OK;
}

// Has three outcomes: S_FALSE with an empty variant outside the band, a child object over a button
// or a tab, and CHILDID_SELF for band area that belongs to neither.
HRESULT STDMETHODCALLTYPE CPageTabListAccessible::accHitTest(LONG xLeft, LONG yTop,
                                                             VARIANT* pvarChild) {
    if (!pvarChild) return E_POINTER;
    VariantInit(pvarChild);
    ITabBand* pBand = Band();
    if (!pBand) return CO_E_OBJNOTCONNECTED;
    const POINT pt = {xLeft, yTop};
    const RECT rcBand = pBand->BandRect();
    if (!PtInRect(&rcBand, pt)) return S_FALSE;
    const BandItem item = BandItemAt(*pBand, pt);
    if (item.lButton != 0) {
        SetDispatch(pvarChild, CBandItemAccessible::NewButton(m_oLink, item.lButton));
    } else if (item.hTab && IsWindow(item.hTab)) {
        // Reached only for a handle that is still a window; a tab whose window is already
        // destroyed falls through to the list itself.
        SetDispatch(pvarChild, CBandItemAccessible::NewTab(m_oLink, item.hTab));
    } else {
        SetI4(pvarChild, CHILDID_SELF);
    }
    return S_OK;
}

HRESULT STDMETHODCALLTYPE CPageTabListAccessible::accDoDefaultAction(VARIANT varChild) {
    ITabBand* pBand = nullptr;
    HRESULT hr = Find(varChild, pBand);
    return FAILED(hr) ? hr : DISP_E_MEMBERNOTFOUND;
}

HRESULT STDMETHODCALLTYPE CPageTabListAccessible::put_accName(VARIANT, BSTR) {
    // The child id is not looked at: no name can be set for any child, so only the link decides
    // between the two errors.
    return Band() ? E_NOTIMPL : CO_E_OBJNOTCONNECTED;
}

HRESULT STDMETHODCALLTYPE CPageTabListAccessible::put_accValue(VARIANT, BSTR) {
    return Band() ? E_NOTIMPL : CO_E_OBJNOTCONNECTED;
}

// ---------------------------------------------------------------------------
// IEnumVARIANT
// ---------------------------------------------------------------------------

HRESULT STDMETHODCALLTYPE CPageTabListAccessible::Next(ULONG celt, VARIANT* rgVar,
                                                       ULONG* pCeltFetched) {
    // Cleared before the checks, so a caller that looks at the count after an error finds 0.
    if (pCeltFetched) *pCeltFetched = 0;
    if (!rgVar) return E_POINTER;
    ITabBand* pBand = Band();
    if (!pBand) return CO_E_OBJNOTCONNECTED;
    ULONG ulFetched = 0;
    while (ulFetched < celt) {
        // m_ulEnumPos is the number of children already passed, while NewChild counts from 1: at
        // position 2 the next child is 3. Each round reads the tabs afresh, so the enumeration
        // follows tabs that come or go instead of keeping a snapshot.
        CAccessibleBase* pChild =
            NewChild(m_oLink, *pBand, static_cast<long>(m_ulEnumPos) + 1);
        if (!pChild) break;
        // The array is the caller's and may be uninitialised. Only the elements that are filled
        // are touched.
        VariantInit(&rgVar[ulFetched]);
        SetDispatch(&rgVar[ulFetched], pChild);
        ++ulFetched;
        ++m_ulEnumPos;
    }
    if (pCeltFetched) *pCeltFetched = ulFetched;
    // Asking for 5 with 3 left gives 3 objects, a count of 3 and S_FALSE; asking for 0 gives S_OK.
    return ulFetched == celt ? S_OK : S_FALSE;
}

HRESULT STDMETHODCALLTYPE CPageTabListAccessible::Skip(ULONG celt) {
    ITabBand* pBand = Band();
    if (!pBand) return CO_E_OBJNOTCONNECTED;
    const ULONG ulCount = static_cast<ULONG>(ChildCount(*pBand));
    m_ulEnumPos += celt;
    // Standing just past the last child is still a full skip. With 7 children and position 5,
    // skipping 2 gives 7 and S_OK; skipping 3 gives 8, which is set back to 7 with S_FALSE.
    if (m_ulEnumPos <= ulCount) return S_OK;
    m_ulEnumPos = ulCount;
    return S_FALSE;
}

HRESULT STDMETHODCALLTYPE CPageTabListAccessible::Reset() {
    if (!Band()) return CO_E_OBJNOTCONNECTED;
    m_ulEnumPos = 0;
    return S_OK;
}

HRESULT STDMETHODCALLTYPE CPageTabListAccessible::Clone(IEnumVARIANT** ppEnum) {
    if (!ppEnum) return E_POINTER;
    *ppEnum = nullptr;
    if (!Band()) return CO_E_OBJNOTCONNECTED;
    // The copy shares the link but has its own position, so the two can then move independently.
    // New gives it one reference, which passes to the caller with the pointer.
    CPageTabListAccessible* pClone = New(m_oLink);
    pClone->m_ulEnumPos = m_ulEnumPos;
    *ppEnum = static_cast<IEnumVARIANT*>(pClone);
    return S_OK;
}
