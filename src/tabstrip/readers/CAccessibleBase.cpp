// CAccessibleBase: reference counting, interface lookup, the empty IDispatch
// and IOleWindow of the band's accessible objects, and their helpers.
#include "CAccessibleBase.h"

// Gives the band's accessible objects their lifetime and identity: an object starts with a count
// of one, QueryInterface adds one for an interface it hands out, and the Release that reaches zero
// deletes the object. The live count is shared by all objects and follows construction and
// destruction. The band is reached through the shared link and asked for at the time of the call,
// since an object can outlive the control.
LONG CAccessibleBase::s_lLive = 0;

CAccessibleBase::CAccessibleBase(std::shared_ptr<CTabBandLink> oLink) : m_oLink(std::move(oLink)) {
    InterlockedIncrement(&s_lLive);
}

CAccessibleBase::~CAccessibleBase() { InterlockedDecrement(&s_lLive); }

HRESULT STDMETHODCALLTYPE CAccessibleBase::QueryInterface(REFIID riid, void** ppv) {
    if (!ppv) return E_POINTER;
    // IAccessible and IOleWindow each bring an IUnknown base, so IUnknown is answered with the
    // IAccessible pointer to keep one COM identity.
    if (riid == IID_IUnknown || riid == IID_IDispatch || riid == IID_IAccessible) {
        *ppv = static_cast<IAccessible*>(this);
    } else if (riid == IID_IOleWindow) {
        *ppv = static_cast<IOleWindow*>(this);
    } else {
        *ppv = OtherInterface(riid);
        if (!*ppv) return E_NOINTERFACE;
    }
    AddRef();
    return S_OK;
}

ULONG STDMETHODCALLTYPE CAccessibleBase::AddRef() {
    return static_cast<ULONG>(InterlockedIncrement(&m_cRef));
}

ULONG STDMETHODCALLTYPE CAccessibleBase::Release() {
    const LONG l = InterlockedDecrement(&m_cRef);
    if (l == 0) delete this;
    // Returns the local copy, because m_cRef is gone after the delete.
    return static_cast<ULONG>(l);
}

HRESULT STDMETHODCALLTYPE CAccessibleBase::GetWindow(HWND* phwnd) {
    if (!phwnd) return E_POINTER;
    *phwnd = nullptr;
    ITabBand* pBand = Band();
    if (!pBand) return CO_E_OBJNOTCONNECTED;
    *phwnd = pBand->BandWindow();
    return S_OK;
}

HRESULT STDMETHODCALLTYPE CAccessibleBase::ContextSensitiveHelp(BOOL) { return E_NOTIMPL; }

// ---------------------------------------------------------------------------

bool IsSelf(const VARIANT& varChild) {
    return varChild.vt == VT_I4 && varChild.lVal == CHILDID_SELF;
}

bool ChildIdOf(const VARIANT& varChild, LONG& lId) {
    if (varChild.vt != VT_I4) return false;
    lId = varChild.lVal;
    return true;
}

HRESULT ReturnText(const std::wstring& sText, BSTR* pszOut) {
    // *pszOut is not touched here: the caller must have set it to null.
    if (sText.empty()) return S_FALSE;
    *pszOut = SysAllocStringLen(sText.data(), static_cast<UINT>(sText.size()));
    return *pszOut ? S_OK : E_OUTOFMEMORY;
}

void SetI4(VARIANT* pv, LONG l) {
    pv->vt = VT_I4;
    pv->lVal = l;
}

void SetDispatch(VARIANT* pv, CAccessibleBase* pObject) {
    pv->vt = VT_DISPATCH;
    // No AddRef: the reference from creation becomes the VARIANT's, so the caller must not release
    // it too.
    pv->pdispVal = static_cast<IAccessible*>(pObject);
}

HRESULT ReturnDispatch(IDispatch** ppdisp, CAccessibleBase* pObject) {
    *ppdisp = static_cast<IAccessible*>(pObject);
    return S_OK;
}

void SetLocation(const RECT& rc, LONG* pxLeft, LONG* pyTop, LONG* pcxWidth, LONG* pcyHeight) {
    *pxLeft = rc.left;
    *pyTop = rc.top;
    *pcxWidth = rc.right - rc.left;
    *pcyHeight = rc.bottom - rc.top;
}
