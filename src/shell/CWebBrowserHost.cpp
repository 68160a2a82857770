// CWebBrowserHost: the in-place container of the web browser control and
// the decoding of its DWebBrowserEvents2.
#include "CWebBrowserHost.h"

#include "ShellErrors.h"

#include <exdispid.h>
#include <ocidl.h>

using Microsoft::WRL::ComPtr;

namespace {

// A VARIANT argument with one level of VT_BYREF | VT_VARIANT taken off.
const VARIANT* Plain(const VARIANT* v) {
    // A null pointer passes through, and a wrapper whose inner pointer is null comes back as it
    // is; it then fails the callers' type tests and counts as an argument of the wrong kind.
    if (v && V_VT(v) == (VT_BYREF | VT_VARIANT) && V_VARIANTREF(v)) return V_VARIANTREF(v);
    return v;
}

// Gives an empty string for a missing argument, another type or a null BSTR. The length comes from
// SysStringLen, so embedded null characters are kept.
std::wstring StringArg(const VARIANT* v) {
    v = Plain(v);
    if (!v) return std::wstring();
    BSTR b = nullptr;
    if (V_VT(v) == VT_BSTR) b = V_BSTR(v);
    else if (V_VT(v) == (VT_BYREF | VT_BSTR) && V_BSTRREF(v)) b = *V_BSTRREF(v);
    return b ? std::wstring(b, SysStringLen(b)) : std::wstring();
}

// The pointer is borrowed from the event's arguments without AddRef; a handler that keeps it
// beyond the call needs its own reference.
IDispatch* DispatchArg(const VARIANT* v) {
    v = Plain(v);
    if (!v) return nullptr;
    if (V_VT(v) == VT_DISPATCH) return V_DISPATCH(v);
    if (V_VT(v) == (VT_BYREF | VT_DISPATCH) && V_DISPATCHREF(v)) return *V_DISPATCHREF(v);
    return nullptr;
}

// Argument i counted from the first of the event's declaration (DISPPARAMS
// holds them in reverse order).
const VARIANT* Arg(DISPPARAMS* p, UINT i) {
    // With the seven arguments of BeforeNavigate2, i = 0 reads rgvarg[6] and i = 6 reads
    // rgvarg[0]. Testing i against cArgs first keeps the unsigned subtraction from wrapping.
    if (!p || i >= p->cArgs) return nullptr;
    return &p->rgvarg[p->cArgs - 1 - i];
}

// Returns the address of the sender's own variable, so what a handler writes there reaches the
// browser; null when the argument is missing or of another type.
VARIANT_BOOL* BoolRefArg(DISPPARAMS* p, UINT i) {
    const VARIANT* v = Plain(Arg(p, i));
    if (v && V_VT(v) == (VT_BYREF | VT_BOOL)) return V_BOOLREF(v);
    return nullptr;
}

}  // namespace

// pEvents is kept as a plain pointer and used until Close clears it, so its object must live at
// least that long.
CWebBrowserHost::CWebBrowserHost(HWND hWndParent, IWebBrowserEvents* pEvents)
    : m_hWndParent(hWndParent), m_pEvents(pEvents) {}

CWebBrowserHost::~CWebBrowserHost() { Close(); }

HRESULT CWebBrowserHost::Create(HWND hWndParent, const RECT& rc, IWebBrowserEvents* pEvents,
                                ComPtr<CWebBrowserHost>& oHost) {
    oHost = AdoptNew(new CWebBrowserHost(hWndParent, pEvents));
    HRESULT hr = oHost->Start(rc);
    if (FAILED(hr)) {
        // Start may have failed after SetClientSite or Advise, when the browser already holds
        // references to this host. Close undoes the steps that were reached; Reset alone would
        // leave the two holding each other.
        oHost->Close();
        oHost.Reset();
    }
    return hr;
}

HRESULT CWebBrowserHost::Start(const RECT& rc) {
    // Stored before activation, because GetWindowContext hands m_rcPos to the browser while DoVerb
    // runs.
    m_rcPos = rc;
    HRESULT hr = CoCreateInstance(CLSID_WebBrowser, nullptr, CLSCTX_INPROC_SERVER, IID_IOleObject,
                                  reinterpret_cast<void**>(m_oObject.ReleaseAndGetAddressOf()));
    if (FAILED(hr)) return hr;
    hr = m_oObject->SetClientSite(static_cast<IOleClientSite*>(this));
    if (FAILED(hr)) return hr;
    hr = m_oObject.As(&m_oBrowser);
    if (FAILED(hr)) return hr;

    ComPtr<IConnectionPointContainer> oContainer;
    hr = m_oObject.As(&oContainer);
    if (FAILED(hr)) return hr;
    hr = oContainer->FindConnectionPoint(DIID_DWebBrowserEvents2,
                                         m_oConnection.ReleaseAndGetAddressOf());
    if (FAILED(hr)) return hr;
    // Connected before activation, so that events raised while the control activates already
    // arrive. The cookie is what Close needs for Unadvise.
    hr = m_oConnection->Advise(static_cast<IDispatch*>(this), &m_dwCookie);
    if (FAILED(hr)) {
        // A non-null m_oConnection means "advised" to Close; keeping it here would make Close call
        // Unadvise with a cookie that was not issued.
        m_oConnection.Reset();
        return hr;
    }

    RECT rcPos = rc;
    hr = m_oObject->DoVerb(OLEIVERB_INPLACEACTIVATE, nullptr, static_cast<IOleClientSite*>(this), 0,
                           m_hWndParent, &rcPos);
    if (FAILED(hr)) return hr;
    return SetRect(rc);
}

// Position and clip rectangle are the same, so nothing is clipped within rc. m_rcPos changes only
// on success and so keeps the last accepted rectangle. Before the object exists and after Close
// the result is E_UNEXPECTED.
HRESULT CWebBrowserHost::SetRect(const RECT& rc) {
    if (!m_oObject) return E_UNEXPECTED;
    ComPtr<IOleInPlaceObject> oInPlace;
    HRESULT hr = m_oObject.As(&oInPlace);
    if (FAILED(hr)) return hr;
    hr = oInPlace->SetObjectRects(&rc, &rc);
    if (SUCCEEDED(hr)) m_rcPos = rc;
    return hr;
}

// Browser and host hold references to each other, the browser through its client site and the
// event connection; Close breaks that cycle. It may run again, as it does from the destructor: the
// pointers are then empty and nothing more happens.
void CWebBrowserHost::Close() {
    // Cleared first, so that events raised during the shutdown below end in DispatchEvent without
    // reaching the owner.
    m_pEvents = nullptr;
    if (m_oConnection) {
        m_oConnection->Unadvise(m_dwCookie);
        m_oConnection.Reset();
        m_dwCookie = 0;
    }
    m_oActive.Reset();
    if (m_oObject) {
        ComPtr<IOleInPlaceObject> oInPlace;
        if (SUCCEEDED(m_oObject.As(&oInPlace))) oInPlace->InPlaceDeactivate();
        m_oObject->Close(OLECLOSE_NOSAVE);
        // Makes the browser let go of its site, which is this host.
        m_oObject->SetClientSite(nullptr);
    }
    m_oBrowser.Reset();
    m_oObject.Reset();
}

bool CWebBrowserHost::TranslateAcceleratorMessage(MSG* pMsg) {
    if (!m_oActive) return false;
    // Only S_OK means that the browser used the key; S_FALSE and errors give false, so the caller
    // goes on with the message as usual.
    return m_oActive->TranslateAccelerator(pMsg) == S_OK;
}

HRESULT CWebBrowserHost::DispatchEvent(DISPID dispId, DISPPARAMS* pParams) {
    if (!m_pEvents) return S_OK;
    // Taken once, because a handler may call Close, which clears the member.
    IWebBrowserEvents* pEvents = m_pEvents;
    switch (dispId) {
    case DISPID_STATUSTEXTCHANGE:
        RunEventHandler(L"WebBrowser1", [&] {
            pEvents->WebBrowser1_StatusTextChange(StringArg(Arg(pParams, 0)));
        });
        return S_OK;
    case DISPID_TITLECHANGE:
        RunEventHandler(L"WebBrowser1", [&] {
            pEvents->WebBrowser1_TitleChange(StringArg(Arg(pParams, 0)));
        });
        return S_OK;
    case DISPID_BEFORENAVIGATE2: {
        VARIANT_BOOL bLocal = VARIANT_FALSE;
        VARIANT_BOOL* pCancel = BoolRefArg(pParams, 6);
        // The handler writes straight into the browser's Cancel variable, where a true value stops
        // the navigation. If the argument is missing, bLocal takes the write and it has no effect.
        VARIANT_BOOL& bCancel = pCancel ? *pCancel : bLocal;
        RunEventHandler(L"WebBrowser1", [&] {
            pEvents->WebBrowser1_BeforeNavigate2(DispatchArg(Arg(pParams, 0)),
                                                 StringArg(Arg(pParams, 1)), bCancel);
        });
        return S_OK;
    }
    case DISPID_NEWWINDOW2: {
        // Stays null when the argument is missing or of another type, so the handler must test it
        // before storing a browser object through it.
        IDispatch** ppDisp = nullptr;
        const VARIANT* v = Plain(Arg(pParams, 0));
        if (v && V_VT(v) == (VT_BYREF | VT_DISPATCH)) ppDisp = V_DISPATCHREF(v);
        VARIANT_BOOL bLocal = VARIANT_FALSE;
        VARIANT_BOOL* pCancel = BoolRefArg(pParams, 1);
        VARIANT_BOOL& bCancel = pCancel ? *pCancel : bLocal;
        RunEventHandler(L"WebBrowser1", [&] {
            pEvents->WebBrowser1_NewWindow2(ppDisp, bCancel);
        });
        return S_OK;
    }
    case DISPID_DOCUMENTCOMPLETE:
        RunEventHandler(L"WebBrowser1", [&] {
            // The event is also raised for frames within a page; the object passed lets the
            // handler tell them from the page itself.
            pEvents->WebBrowser1_DocumentComplete(DispatchArg(Arg(pParams, 0)),
                                                  StringArg(Arg(pParams, 1)));
        });
        return S_OK;
    default:
        return DISP_E_MEMBERNOTFOUND;
    }
}

// IUnknown

STDMETHODIMP CWebBrowserHost::QueryInterface(REFIID riid, void** ppv) {
    if (!ppv) return E_POINTER;
    *ppv = nullptr;
    // The interface bases each bring their own IUnknown, so IUnknown is answered with one fixed
    // base, as COM identity requires. The events interface is answered with IDispatch, since its
    // events arrive through Invoke.
    if (IsEqualIID(riid, IID_IUnknown) || IsEqualIID(riid, IID_IOleClientSite)) {
        *ppv = static_cast<IOleClientSite*>(this);
    } else if (IsEqualIID(riid, IID_IOleWindow) || IsEqualIID(riid, IID_IOleInPlaceSite)) {
        *ppv = static_cast<IOleInPlaceSite*>(this);
    } else if (IsEqualIID(riid, IID_IOleInPlaceUIWindow) || IsEqualIID(riid, IID_IOleInPlaceFrame)) {
        *ppv = static_cast<IOleInPlaceFrame*>(this);
    } else if (IsEqualIID(riid, IID_IDispatch) || IsEqualIID(riid, DIID_DWebBrowserEvents2)) {
        *ppv = static_cast<IDispatch*>(this);
    } else {
        return E_NOINTERFACE;
    }
    AddRef();
    return S_OK;
}

STDMETHODIMP_(ULONG) CWebBrowserHost::AddRef() { return static_cast<ULONG>(InterlockedIncrement(&m_lRefs)); }

STDMETHODIMP_(ULONG) CWebBrowserHost::Release() {
    // The count is kept in a local because m_lRefs is gone after delete.
    LONG n = InterlockedDecrement(&m_lRefs);
    if (n == 0) delete this;
    return static_cast<ULONG>(n);
}

// IOleClientSite

STDMETHODIMP CWebBrowserHost::SaveObject() { return E_NOTIMPL; }
STDMETHODIMP CWebBrowserHost::GetMoniker(DWORD, DWORD, IMoniker** ppmk) {
    if (ppmk) *ppmk = nullptr;
    return E_NOTIMPL;
}
STDMETHODIMP CWebBrowserHost::GetContainer(IOleContainer** ppContainer) {
    if (ppContainer) *ppContainer = nullptr;
    return E_NOINTERFACE;
}
STDMETHODIMP CWebBrowserHost::ShowObject() { return S_OK; }
STDMETHODIMP CWebBrowserHost::OnShowWindow(BOOL) { return S_OK; }
STDMETHODIMP CWebBrowserHost::RequestNewObjectLayout() { return E_NOTIMPL; }

// IOleWindow

STDMETHODIMP CWebBrowserHost::GetWindow(HWND* phwnd) {
    if (!phwnd) return E_POINTER;
    *phwnd = m_hWndParent;
    return S_OK;
}
STDMETHODIMP CWebBrowserHost::ContextSensitiveHelp(BOOL) { return E_NOTIMPL; }

// IOleInPlaceSite

STDMETHODIMP CWebBrowserHost::CanInPlaceActivate() { return S_OK; }
STDMETHODIMP CWebBrowserHost::OnInPlaceActivate() { return S_OK; }
STDMETHODIMP CWebBrowserHost::OnUIActivate() { return S_OK; }

STDMETHODIMP CWebBrowserHost::GetWindowContext(IOleInPlaceFrame** ppFrame,
                                               IOleInPlaceUIWindow** ppDoc, LPRECT lprcPosRect,
                                               LPRECT lprcClipRect,
                                               LPOLEINPLACEFRAMEINFO lpFrameInfo) {
    if (ppFrame) {
        *ppFrame = static_cast<IOleInPlaceFrame*>(this);
        // The returned frame pointer is a counted reference that the caller releases. Site and
        // frame are the same object here.
        AddRef();
    }
    // A null document window tells the control that it is the same as the frame window.
    if (ppDoc) *ppDoc = nullptr;
    if (lprcPosRect) *lprcPosRect = m_rcPos;
    if (lprcClipRect) *lprcClipRect = m_rcPos;
    if (lpFrameInfo) {
        lpFrameInfo->fMDIApp = FALSE;
        lpFrameInfo->hwndFrame = m_hWndParent;
        lpFrameInfo->haccel = nullptr;
        lpFrameInfo->cAccelEntries = 0;
    }
    return S_OK;
}

STDMETHODIMP CWebBrowserHost::Scroll(SIZE) { return E_NOTIMPL; }
STDMETHODIMP CWebBrowserHost::OnUIDeactivate(BOOL) { return S_OK; }
STDMETHODIMP CWebBrowserHost::OnInPlaceDeactivate() {
    // Dropped here so that TranslateAcceleratorMessage stops offering keys to an object that is no
    // longer active.
    m_oActive.Reset();
    return S_OK;
}
STDMETHODIMP CWebBrowserHost::DiscardUndoState() { return E_NOTIMPL; }
STDMETHODIMP CWebBrowserHost::DeactivateAndUndo() { return E_NOTIMPL; }
STDMETHODIMP CWebBrowserHost::OnPosRectChange(LPCRECT lprcPosRect) {
    if (!lprcPosRect) return E_POINTER;
    // The control's wish is granted unchanged: SetRect passes the rectangle back through
    // SetObjectRects, which is what actually moves it.
    return SetRect(*lprcPosRect);
}

// IOleInPlaceUIWindow / IOleInPlaceFrame: no menus, toolbars or borders.

STDMETHODIMP CWebBrowserHost::GetBorder(LPRECT) { return INPLACE_E_NOTOOLSPACE; }
STDMETHODIMP CWebBrowserHost::RequestBorderSpace(LPCBORDERWIDTHS) { return INPLACE_E_NOTOOLSPACE; }
STDMETHODIMP CWebBrowserHost::SetBorderSpace(LPCBORDERWIDTHS) { return S_OK; }
STDMETHODIMP CWebBrowserHost::SetActiveObject(IOleInPlaceActiveObject* pActiveObject, LPCOLESTR) {
    // The smart pointer releases the former object and counts the new one; null just clears it,
    // and accelerators are then no longer forwarded.
    m_oActive = pActiveObject;
    return S_OK;
}
STDMETHODIMP CWebBrowserHost::InsertMenus(HMENU, LPOLEMENUGROUPWIDTHS) { return E_NOTIMPL; }
STDMETHODIMP CWebBrowserHost::SetMenu(HMENU, HOLEMENU, HWND) { return S_OK; }
STDMETHODIMP CWebBrowserHost::RemoveMenus(HMENU) { return E_NOTIMPL; }
STDMETHODIMP CWebBrowserHost::SetStatusText(LPCOLESTR) { return S_OK; }
STDMETHODIMP CWebBrowserHost::EnableModeless(BOOL) { return S_OK; }
// S_FALSE tells the control that the frame did not use the key.
STDMETHODIMP CWebBrowserHost::TranslateAccelerator(LPMSG, WORD) { return S_FALSE; }

// IDispatch

STDMETHODIMP CWebBrowserHost::GetTypeInfoCount(UINT* pctinfo) {
    if (pctinfo) *pctinfo = 0;
    return S_OK;
}
STDMETHODIMP CWebBrowserHost::GetTypeInfo(UINT, LCID, ITypeInfo** ppTInfo) {
    if (ppTInfo) *ppTInfo = nullptr;
    return E_NOTIMPL;
}
STDMETHODIMP CWebBrowserHost::GetIDsOfNames(REFIID, LPOLESTR*, UINT, LCID, DISPID*) {
    return E_NOTIMPL;
}
STDMETHODIMP CWebBrowserHost::Invoke(DISPID dispIdMember, REFIID, LCID, WORD, DISPPARAMS* pDispParams,
                                     VARIANT*, EXCEPINFO*, UINT*) {
    // The handler may close the page, and with it this host: keep it alive.
    ComPtr<CWebBrowserHost> oSelf(this);
    // The result is formed before oSelf lets go, so no member is touched after the host may have
    // been deleted.
    return DispatchEvent(dispIdMember, pDispParams);
}
