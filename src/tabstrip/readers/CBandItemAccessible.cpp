// CBandItemAccessible: a page tab or a button of the band: its role, name,
// state, place on the screen and default action, read from the band at
// every call.
#include "CBandItemAccessible.h"

#include "CPageTabListAccessible.h"

using Microsoft::WRL::ComPtr;

namespace {

// Presents one tab or one button to accessibility clients, with m_lButton deciding which: zero
// means the tab of window m_hTab, any other value a button code. Methods that need the item clear
// their out-parameters and then call Find, which fetches the band and, for a tab, its present
// position; tabs move and leave, so the position is looked up anew in each call. Names, states and
// rectangles then come from the band, while the parent and the neighbours are handed out as
// objects that share the same link.
const wchar_t kSwitch[] = L"\x5207\x6362";  // a page tab's default action
const wchar_t kPress[] = L"\x6309\x4E0B";   // a button's default action

}  // namespace

// The caller owns the one reference the new object starts with; button code 0 marks it as a tab.
CBandItemAccessible* CBandItemAccessible::NewTab(std::shared_ptr<CTabBandLink> oLink, HWND hTab) {
    return new CBandItemAccessible(std::move(oLink), hTab, 0);
}

CBandItemAccessible* CBandItemAccessible::NewButton(std::shared_ptr<CTabBandLink> oLink,
                                                    int32_t lButton) {
    return new CBandItemAccessible(std::move(oLink), nullptr, lButton);
}

CBandItemAccessible::CBandItemAccessible(std::shared_ptr<CTabBandLink> oLink, HWND hTab,
                                         int32_t lButton)
    : CAccessibleBase(std::move(oLink)), m_hTab(hTab), m_lButton(lButton) {}

// Common gate of the methods: CO_E_OBJNOTCONNECTED once the band is gone, E_INVALIDARG for a child
// id other than self or for a tab the band no longer lists. On S_OK pBand is set, and lTab is the
// tab's position from 1, or 0 for a button.
HRESULT CBandItemAccessible::Find(const VARIANT& varChild, ITabBand*& pBand, long& lTab) {
    pBand = Band();
    lTab = 0;
    if (!pBand) return CO_E_OBJNOTCONNECTED;
    if (!IsSelf(varChild)) return E_INVALIDARG;  // a tab or button has no children
    // A button passes even while it is hidden or disabled; get_accState and accDoDefaultAction
    // test that themselves.
    if (m_lButton != 0) return S_OK;
    lTab = TabPosition(*pBand, m_hTab);
    return lTab > 0 ? S_OK : E_INVALIDARG;
}

// The result tells whether the item shows. For a tab out of view rc still matters to accLocation,
// which ignores the result; accHitTest goes by it.
bool CBandItemAccessible::ItemRect(ITabBand& oBand, long lTab, RECT& rc) {
    if (m_lButton != 0) return oBand.ScreenButtonRect(m_lButton, rc);
    return oBand.ScreenTabRect(lTab, rc);
}

// ---------------------------------------------------------------------------
// IAccessible
// ---------------------------------------------------------------------------

HRESULT STDMETHODCALLTYPE CBandItemAccessible::get_accParent(IDispatch** ppdispParent) {
    if (!ppdispParent) return E_POINTER;
    *ppdispParent = nullptr;
    ITabBand* pBand = nullptr;
    long lTab = 0;
    // The client passes no child id here, so a self id is built to run the same check through
    // Find.
    VARIANT vSelf;
    SetI4(&vSelf, CHILDID_SELF);
    HRESULT hr = Find(vSelf, pBand, lTab);
    if (FAILED(hr)) return hr;
    // The list object's first reference goes to the client through ReturnDispatch, so nothing is
    // released here.
    return ReturnDispatch(ppdispParent, CPageTabListAccessible::New(m_oLink));
}

HRESULT STDMETHODCALLTYPE CBandItemAccessible::get_accChildCount(LONG* pcountChildren) {
    if (!pcountChildren) return E_POINTER;
    *pcountChildren = 0;
    ITabBand* pBand = nullptr;
    long lTab = 0;
    VARIANT vSelf;
    SetI4(&vSelf, CHILDID_SELF);
    HRESULT hr = Find(vSelf, pBand, lTab);
    // The count stays 0 for a tab and a button alike; Find only decides between success and an
    // error.
    return FAILED(hr) ? hr : S_OK;
}

HRESULT STDMETHODCALLTYPE CBandItemAccessible::get_accChild(VARIANT, IDispatch** ppdispChild) {
    if (!ppdispChild) return E_POINTER;
    *ppdispChild = nullptr;
    // The child id is not looked at, and even self is refused: the answer depends only on whether
    // the band is still there.
    return Band() ? E_INVALIDARG : CO_E_OBJNOTCONNECTED;
}

HRESULT STDMETHODCALLTYPE CBandItemAccessible::get_accName(VARIANT varChild, BSTR* pszName) {
    if (!pszName) return E_POINTER;
    *pszName = nullptr;
    ITabBand* pBand = nullptr;
    long lTab = 0;
    HRESULT hr = Find(varChild, pBand, lTab);
    if (FAILED(hr)) return hr;
    // An empty caption gives S_FALSE and a null name, by way of ReturnText.
    return ReturnText(m_lButton != 0 ? std::wstring(BandButtonName(m_lButton))
                                     : pBand->TabCaption(lTab),
                      pszName);
}

// S_FALSE for a property the item does not have, once it is known to be
// there at all; the error of Find otherwise.
HRESULT CBandItemAccessible::NothingToGive(const VARIANT& varChild) {
    ITabBand* pBand = nullptr;
    long lTab = 0;
    const HRESULT hr = Find(varChild, pBand, lTab);
    return FAILED(hr) ? hr : S_FALSE;
}

HRESULT STDMETHODCALLTYPE CBandItemAccessible::get_accValue(VARIANT varChild, BSTR* pszValue) {
    if (!pszValue) return E_POINTER;
    *pszValue = nullptr;
    return NothingToGive(varChild);
}

HRESULT STDMETHODCALLTYPE CBandItemAccessible::get_accDescription(VARIANT varChild,
                                                                  BSTR* pszDescription) {
    if (!pszDescription) return E_POINTER;
    *pszDescription = nullptr;
    return NothingToGive(varChild);
}

HRESULT STDMETHODCALLTYPE CBandItemAccessible::get_accRole(VARIANT varChild, VARIANT* pvarRole) {
    if (!pvarRole) return E_POINTER;
    VariantInit(pvarRole);
    ITabBand* pBand = nullptr;
    long lTab = 0;
    HRESULT hr = Find(varChild, pBand, lTab);
    if (FAILED(hr)) return hr;
    SetI4(pvarRole, m_lButton != 0 ? ROLE_SYSTEM_PUSHBUTTON : ROLE_SYSTEM_PAGETAB);
    return S_OK;
}

HRESULT STDMETHODCALLTYPE CBandItemAccessible::get_accState(VARIANT varChild, VARIANT* pvarState) {
    if (!pvarState) return E_POINTER;
    VariantInit(pvarState);
    ITabBand* pBand = nullptr;
    long lTab = 0;
    HRESULT hr = Find(varChild, pBand, lTab);
    if (FAILED(hr)) return hr;
    LONG lState = 0;
    RECT rc;
    if (m_lButton != 0) {
        // Hidden comes before disabled: a button without a rectangle is reported invisible, and
        // its enabled state is not asked for.
        if (!pBand->ScreenButtonRect(m_lButton, rc)) {
            lState |= STATE_SYSTEM_INVISIBLE;
        } else if (!pBand->ButtonEnabled(m_lButton)) {
            lState |= STATE_SYSTEM_UNAVAILABLE;
        }
    } else {
        lState |= STATE_SYSTEM_SELECTABLE | STATE_SYSTEM_FOCUSABLE;
        // The active page's tab is selected even while the frame is inactive; focus is added only
        // when the frame is active too.
        if (pBand->ActiveWindow() == m_hTab) {
            lState |= STATE_SYSTEM_SELECTED;
            if (pBand->FrameActive()) lState |= STATE_SYSTEM_FOCUSED;
        }
        // Independent of the selection: the active tab scrolled out of view is both SELECTED and
        // OFFSCREEN.
        if (!pBand->ScreenTabRect(lTab, rc)) lState |= STATE_SYSTEM_OFFSCREEN;
    }
    SetI4(pvarState, lState);
    return S_OK;
}

HRESULT STDMETHODCALLTYPE CBandItemAccessible::get_accHelp(VARIANT varChild, BSTR* pszHelp) {
    if (!pszHelp) return E_POINTER;
    *pszHelp = nullptr;
    return NothingToGive(varChild);
}

HRESULT STDMETHODCALLTYPE CBandItemAccessible::get_accHelpTopic(BSTR* pszHelpFile, VARIANT varChild,
                                                                LONG* pidTopic) {
    // Both out-pointers are optional here, so a null one is skipped instead of giving E_POINTER.
    if (pszHelpFile) *pszHelpFile = nullptr;
    if (pidTopic) *pidTopic = 0;
    return NothingToGive(varChild);
}

HRESULT STDMETHODCALLTYPE CBandItemAccessible::get_accKeyboardShortcut(VARIANT varChild,
                                                                       BSTR* pszKeyboardShortcut) {
    if (!pszKeyboardShortcut) return E_POINTER;
    *pszKeyboardShortcut = nullptr;
    return NothingToGive(varChild);
}

HRESULT STDMETHODCALLTYPE CBandItemAccessible::get_accFocus(VARIANT* pvarChild) {
    if (!pvarChild) return E_POINTER;
    VariantInit(pvarChild);
    // S_FALSE with an empty VARIANT, even for the active tab: its focus shows in get_accState
    // instead.
    return Band() ? S_FALSE : CO_E_OBJNOTCONNECTED;
}

HRESULT STDMETHODCALLTYPE CBandItemAccessible::get_accSelection(VARIANT* pvarChildren) {
    if (!pvarChildren) return E_POINTER;
    VariantInit(pvarChildren);
    return Band() ? S_FALSE : CO_E_OBJNOTCONNECTED;
}

HRESULT STDMETHODCALLTYPE CBandItemAccessible::get_accDefaultAction(VARIANT varChild,
                                                                    BSTR* pszDefaultAction) {
    if (!pszDefaultAction) return E_POINTER;
    *pszDefaultAction = nullptr;
    ITabBand* pBand = nullptr;
    long lTab = 0;
    HRESULT hr = Find(varChild, pBand, lTab);
    if (FAILED(hr)) return hr;
    return ReturnText(m_lButton != 0 ? kPress : kSwitch, pszDefaultAction);
}

// Taking the selection or the focus activates the tab's page, as pressing
// the tab does.
HRESULT STDMETHODCALLTYPE CBandItemAccessible::accSelect(LONG flagsSelect, VARIANT varChild) {
    ITabBand* pBand = nullptr;
    long lTab = 0;
    HRESULT hr = Find(varChild, pBand, lTab);
    if (FAILED(hr)) return hr;
    // Tested before the flags, so a button gives this answer whatever the client asks for.
    if (m_lButton != 0) return DISP_E_MEMBERNOTFOUND;
    // One of the two bits is enough and further bits are ignored: SELFLAG_ADDSELECTION alone is
    // refused, but together with SELFLAG_TAKEFOCUS it activates the page.
    if (!(flagsSelect & (SELFLAG_TAKESELECTION | SELFLAG_TAKEFOCUS))) return E_INVALIDARG;
    return pBand->SelectTab(lTab) ? S_OK : E_FAIL;
}

HRESULT STDMETHODCALLTYPE CBandItemAccessible::accLocation(LONG* pxLeft, LONG* pyTop,
                                                           LONG* pcxWidth, LONG* pcyHeight,
                                                           VARIANT varChild) {
    if (!pxLeft || !pyTop || !pcxWidth || !pcyHeight) return E_POINTER;
    *pxLeft = *pyTop = *pcxWidth = *pcyHeight = 0;
    ITabBand* pBand = nullptr;
    long lTab = 0;
    HRESULT hr = Find(varChild, pBand, lTab);
    if (FAILED(hr)) return hr;
    // Zeroed because the result of ItemRect is ignored: if the band fills in nothing, the client
    // gets an empty rectangle with S_OK.
    RECT rc = {};
    ItemRect(*pBand, lTab, rc);  // a tab out of view: where it would be
    SetLocation(rc, pxLeft, pyTop, pcxWidth, pcyHeight);
    return S_OK;
}

// Among the list's children: the next and the previous one.
HRESULT STDMETHODCALLTYPE CBandItemAccessible::accNavigate(LONG navDir, VARIANT varStart,
                                                           VARIANT* pvarEndUpAt) {
    if (!pvarEndUpAt) return E_POINTER;
    VariantInit(pvarEndUpAt);
    ITabBand* pBand = nullptr;
    long lTab = 0;
    HRESULT hr = Find(varStart, pBand, lTab);
    if (FAILED(hr)) return hr;
    // The item's place among the list's children, in the numbering that NewChild takes. From k =
    // 3, NAVDIR_NEXT asks for child 4 and NAVDIR_PREVIOUS for child 2; a null from NewChild ends
    // the walk with S_FALSE.
    long k = CPageTabListAccessible::ChildIndex(*pBand, m_hTab, m_lButton);
    switch (navDir) {
    case NAVDIR_NEXT:
    case NAVDIR_RIGHT: ++k; break;
    case NAVDIR_PREVIOUS:
    case NAVDIR_LEFT: --k; break;
    case NAVDIR_FIRSTCHILD:
    case NAVDIR_LASTCHILD:
    case NAVDIR_UP:
    // Known directions in which an item has no neighbour give S_FALSE; an unknown code is an
    // invalid argument.
    case NAVDIR_DOWN: return S_FALSE;
    default: return E_INVALIDARG;
    }
    CAccessibleBase* pNext = CPageTabListAccessible::NewChild(m_oLink, *pBand, k);
    if (!pNext) return S_FALSE;
    // The reference that came with pNext passes to the VARIANT.
    SetDispatch(pvarEndUpAt, pNext);
    return S_OK;
}

HRESULT STDMETHODCALLTYPE CBandItemAccessible::accHitTest(LONG xLeft, LONG yTop,
                                                          VARIANT* pvarChild) {
    if (!pvarChild) return E_POINTER;
    VariantInit(pvarChild);
    ITabBand* pBand = nullptr;
    long lTab = 0;
    VARIANT vSelf;
    SetI4(&vSelf, CHILDID_SELF);
    HRESULT hr = Find(vSelf, pBand, lTab);
    if (FAILED(hr)) return hr;
    RECT rc;
    const POINT pt = {xLeft, yTop};
    // ItemRect goes first, so rc is read only when it was filled. PtInRect leaves out the right
    // and bottom edges: with left 10 and right 110, x = 109 hits and x = 110 does not.
    if (!ItemRect(*pBand, lTab, rc) || !PtInRect(&rc, pt)) return S_FALSE;
    SetI4(pvarChild, CHILDID_SELF);
    return S_OK;
}

// What a click does: a tab activates its page, a button scrolls once or
// closes the active page.
HRESULT STDMETHODCALLTYPE CBandItemAccessible::accDoDefaultAction(VARIANT varChild) {
    ITabBand* pBand = nullptr;
    long lTab = 0;
    HRESULT hr = Find(varChild, pBand, lTab);
    if (FAILED(hr)) return hr;
    // The action may end the control (closing the last page ends the
    // program): keep this object until the call returns.
    ComPtr<IAccessible> oSelf(this);
    if (m_lButton != 0) {
        RECT rc;
        // A hidden or disabled button has no action at the moment, which the client can tell from
        // E_FAIL, a press that did not succeed.
        if (!pBand->ScreenButtonRect(m_lButton, rc) || !pBand->ButtonEnabled(m_lButton))
            return DISP_E_MEMBERNOTFOUND;
        return pBand->PressButton(m_lButton) ? S_OK : E_FAIL;
    }
    return pBand->SelectTab(lTab) ? S_OK : E_FAIL;
}

HRESULT STDMETHODCALLTYPE CBandItemAccessible::put_accName(VARIANT, BSTR) {
    // Names are read-only; a lost band is still reported first, as in the getters.
    return Band() ? E_NOTIMPL : CO_E_OBJNOTCONNECTED;
}

HRESULT STDMETHODCALLTYPE CBandItemAccessible::put_accValue(VARIANT, BSTR) {
    return Band() ? E_NOTIMPL : CO_E_OBJNOTCONNECTED;
}
