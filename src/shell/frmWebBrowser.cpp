// frmWebBrowser: the page window (creation, activation, layout, browser
// events and closing).
#include "frmWebBrowser.h"

#include "ShellErrors.h"
#include "ShellResources.h"
#include "Twips.h"
#include "frmMain.h"

using Microsoft::WRL::ComPtr;

// RegisterClassOnce registers this name, Load creates windows with it, and FromHandle compares
// against it before it trusts a window's user data, so all three must use the same string.
const wchar_t frmWebBrowser::kClassName[] = L"KivoPageForm";
frmWebBrowser* frmWebBrowser::s_pLoading = nullptr;

namespace {

// Restored client area of a page window, in twips.
const int kClientWidth = 8865;
const int kClientHeight = 6735;

// The browser control sits this far above the client area (twips).
const int kBrowserTop = -60;

// Both a failed lookup and an unknown name come back as DISPID_UNKNOWN, so callers test one value.
// The const_cast only satisfies the signature; GetIDsOfNames takes the names as input.
DISPID MemberId(IDispatch* pObject, const wchar_t* sName) {
    DISPID id = DISPID_UNKNOWN;
    LPOLESTR names[] = {const_cast<LPOLESTR>(sName)};
    if (FAILED(pObject->GetIDsOfNames(IID_NULL, names, 1, LOCALE_USER_DEFAULT, &id))) {
        return DISPID_UNKNOWN;
    }
    return id;
}

// The object in a property, or nothing when there is no such property or it
// holds no object.
ComPtr<IDispatch> ObjectProperty(IDispatch* pObject, const wchar_t* sName) {
    ComPtr<IDispatch> oResult;
    DISPID id = MemberId(pObject, sName);
    if (id == DISPID_UNKNOWN) return oResult;
    DISPPARAMS none = {nullptr, nullptr, 0, 0};
    OwnedVariant v;
    HRESULT hr = pObject->Invoke(id, IID_NULL, LOCALE_USER_DEFAULT, DISPATCH_PROPERTYGET, &none,
                                 v.Get(), nullptr, nullptr);
    // Assigning to the ComPtr takes a reference of its own, so the object outlives the variant. A
    // VT_DISPATCH value holding a null pointer gives an empty result too.
    if (SUCCEEDED(hr) && V_VT(v.Get()) == VT_DISPATCH) oResult = V_DISPATCH(v.Get());
    return oResult;
}

}  // namespace

void SetBodyBorderNone(IDispatch* pDocument) {
    if (!pDocument) return;
    ComPtr<IDispatch> oBody = ObjectProperty(pDocument, L"body");
    if (!oBody) return;
    ComPtr<IDispatch> oStyle = ObjectProperty(oBody.Get(), L"style");
    if (!oStyle) return;

    DISPID id = MemberId(oStyle.Get(), L"border");
    if (id == DISPID_UNKNOWN) {
        throw AppError(kErrNoSuchMember, L"frmWebBrowser", L"Object doesn't support this property or method");
    }
    OwnedBstr sNone(L"none", 4);
    VARIANT arg;
    VariantInit(&arg);
    V_VT(&arg) = VT_BSTR;
    V_BSTR(&arg) = sNone.Get();
    DISPID put = DISPID_PROPERTYPUT;
    // A property put must pass its value as a named argument called DISPID_PROPERTYPUT, hence one
    // argument and one named argument. The variant only borrows the string that sNone holds, so it
    // is not cleared here.
    DISPPARAMS params = {&arg, &put, 1, 1};
    HRESULT hr = oStyle->Invoke(id, IID_NULL, LOCALE_USER_DEFAULT, DISPATCH_PROPERTYPUT, &params,
                                nullptr, nullptr, nullptr);
    if (FAILED(hr)) throw ComError(hr, L"frmWebBrowser");
}

HICON frmWebBrowser::PageIcon() {
    // The function-local static loads the icon on the first call; the window class and every
    // WM_GETICON answer then share that one handle.
    static OwnedIcon oIcon(static_cast<HICON>(LoadImageW(
        GetModuleHandleW(nullptr), MAKEINTRESOURCEW(IDI_PAGE), IMAGE_ICON, 48, 48, 0)));
    return oIcon.Get();
}

void frmWebBrowser::RegisterClassOnce() {
    WNDCLASSEXW wc = {};
    HINSTANCE hInst = GetModuleHandleW(nullptr);
    // The class stays registered for the module, so every Load after the first one returns here.
    if (GetClassInfoExW(hInst, kClassName, &wc)) return;
    wc.cbSize = sizeof(wc);
    wc.style = CS_HREDRAW | CS_VREDRAW;
    wc.lpfnWndProc = WindowProc;
    wc.hInstance = hInst;
    wc.hIcon = PageIcon();
    wc.hCursor = LoadCursorW(nullptr, IDC_ARROW);
    // A system colour used as a class background is given as its index plus one.
    wc.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1);
    wc.lpszClassName = kClassName;
    RegisterClassExW(&wc);
}

frmWebBrowser* frmWebBrowser::Load(frmMain& oMain) {
    RegisterClassOnce();
    auto* pPage = new frmWebBrowser(oMain);

    // At 96 dpi a pixel is 15 twips, so 8865 by 6735 twips give a client area of 591 by 449
    // pixels. AdjustWindowRectEx then adds the frame, and since the left and top edges may turn
    // negative, the size is taken below as differences.
    RECT rc = {0, 0, TwipsToPixelsX(kClientWidth), TwipsToPixelsY(kClientHeight)};
    AdjustWindowRectEx(&rc, WS_OVERLAPPEDWINDOW, FALSE, WS_EX_MDICHILD);

    MDICREATESTRUCTW mcs = {};
    mcs.szClass = kClassName;
    mcs.szTitle = L"Loading...";
    mcs.hOwner = GetModuleHandleW(nullptr);
    mcs.x = CW_USEDEFAULT;
    mcs.y = CW_USEDEFAULT;
    mcs.cx = rc.right - rc.left;
    mcs.cy = rc.bottom - rc.top;
    mcs.style = WS_OVERLAPPEDWINDOW | WS_CLIPCHILDREN | WS_VISIBLE | WS_MAXIMIZE;
    // The MDI client hands this structure on as the creation parameter, which is how
    // PageOfCreation finds the page during WM_NCCREATE.
    mcs.lParam = reinterpret_cast<LPARAM>(pPage);
    s_pLoading = pPage;
    HWND hWnd = reinterpret_cast<HWND>(
        SendMessageW(oMain.hMDIClient(), WM_MDICREATE, 0, reinterpret_cast<LPARAM>(&mcs)));
    s_pLoading = nullptr;
    if (!hWnd) {
        // The control's own error wins, because OnCreate's -1 only makes the window creation fail.
        // Otherwise the last Win32 error is used; when that is 0 it converts to S_OK, and E_FAIL
        // replaces it so that the exception carries a failure.
        HRESULT hr = FAILED(pPage->m_hrCreate) ? pPage->m_hrCreate : HRESULT_FROM_WIN32(GetLastError());
        delete pPage;
        if (hr == S_OK) hr = E_FAIL;
        throw ComError(hr, L"frmWebBrowser");
    }
    // Ownership passes to the window here: from now on WM_NCDESTROY deletes the page. Until then
    // Load deletes it, so a creation that fails halfway does not free it twice.
    pPage->m_bLoaded = true;
    return pPage;
}

frmWebBrowser* frmWebBrowser::FromHandle(HWND hWnd) {
    wchar_t sClass[64] = {};
    // The class is checked first because other windows may keep something else in their user data,
    // which must not be cast to a page.
    if (!hWnd || !GetClassNameW(hWnd, sClass, 64) || lstrcmpW(sClass, kClassName) != 0) return nullptr;
    return reinterpret_cast<frmWebBrowser*>(GetWindowLongPtrW(hWnd, GWLP_USERDATA));
}

void frmWebBrowser::Navigate(const std::wstring& sUrl) {
    IWebBrowser2* pBrowser = WebBrowser1();
    if (!pBrowser) throw AppError(kErrNoObject, L"frmWebBrowser", L"Object variable or With block variable not set");
    OwnedBstr bsUrl(sUrl.data(), static_cast<UINT>(sUrl.size()));
    // The optional flags, frame name, post data and headers are passed as empty variants, which
    // means not given.
    VARIANT empty;
    VariantInit(&empty);
    HRESULT hr = pBrowser->Navigate(bsUrl.Get(), &empty, &empty, &empty, &empty);
    if (FAILED(hr)) throw ComError(hr, L"WebBrowser1");
}

bool frmWebBrowser::TranslateAcceleratorMessage(MSG* pMsg) {
    return m_oWebBrowser1 && m_oWebBrowser1->TranslateAcceleratorMessage(pMsg);
}

frmWebBrowser* frmWebBrowser::PageOfCreation(LPARAM lParam) {
    auto* pCreate = reinterpret_cast<CREATESTRUCTW*>(lParam);
    auto* pMdi = pCreate ? static_cast<MDICREATESTRUCTW*>(pCreate->lpCreateParams) : nullptr;
    // The parameter is only compared with s_pLoading, never dereferenced, so an arbitrary value in
    // it does no harm.
    if (!pMdi || !s_pLoading || pMdi->lParam != reinterpret_cast<LPARAM>(s_pLoading)) return nullptr;
    return s_pLoading;
}

// A window of the page class is made only for the page object that Load
// creates it for; any other request for one (another process can send the
// MDI client WM_MDICREATE with this class and any parameter) is refused
// before anything is written.
LRESULT CALLBACK frmWebBrowser::WindowProc(HWND hWnd, UINT uMsg, WPARAM wParam, LPARAM lParam) {
    if (uMsg == WM_NCCREATE) {
        frmWebBrowser* self = PageOfCreation(lParam);
        // FALSE from WM_NCCREATE stops the creation, and the creator gets no window handle.
        if (!self) return FALSE;
        self->m_hWnd = hWnd;
        SetWindowLongPtrW(hWnd, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(self));
    }
    auto* self = reinterpret_cast<frmWebBrowser*>(GetWindowLongPtrW(hWnd, GWLP_USERDATA));
    // Messages that arrive before WM_NCCREATE has stored the page, or after OnNcDestroy has
    // cleared it, have no object and get the default handling.
    if (!self) return DefMDIChildProcW(hWnd, uMsg, wParam, lParam);
    return self->OnMessage(uMsg, wParam, lParam);
}

LRESULT frmWebBrowser::OnMessage(UINT uMsg, WPARAM wParam, LPARAM lParam) {
    switch (uMsg) {
    case WM_CREATE:
        return OnCreate();
    case WM_MDIACTIVATE:
        // Both the page losing activation and the one gaining it receive this message; lParam
        // names the one gaining it, so only that page runs Form_Activate.
        if (reinterpret_cast<HWND>(lParam) == m_hWnd) {
            RunEventHandler(L"frmWebBrowser", [this] { Form_Activate(); });
        }
        break;
    case WM_SIZE:
        RunEventHandler(L"frmWebBrowser", [this] { Form_Resize(); });
        break;  // DefMDIChildProc keeps the frame's MDI state in step
    case WM_GETICON:
        return reinterpret_cast<LRESULT>(PageIcon());
    case WM_CLOSE:
        RunEventHandler(L"frmWebBrowser", [this] { Form_Unload(); });
        // Form_Unload has destroyed the window and deleted this object, so no member may be
        // touched here, and the default handling, which would destroy the window again, is left
        // out.
        return 0;
    case WM_DESTROY:
        OnDestroy();
        break;
    case WM_NCDESTROY: {
        // The default handling runs while m_hWnd is still valid, and its result is kept in a local
        // because OnNcDestroy may delete this object.
        LRESULT r = DefMDIChildProcW(m_hWnd, uMsg, wParam, lParam);
        OnNcDestroy();
        return r;
    }
    default:
        break;
    }
    return DefMDIChildProcW(m_hWnd, uMsg, wParam, lParam);
}

LRESULT frmWebBrowser::OnCreate() {
    RECT rc;
    GetClientRect(m_hWnd, &rc);
    // The page passes itself as the receiver of the control's events. The result is kept in
    // m_hrCreate for Load to report, since the window procedure can only answer -1.
    m_hrCreate = CWebBrowserHost::Create(m_hWnd, rc, this, m_oWebBrowser1);
    return FAILED(m_hrCreate) ? -1 : 0;
}

void frmWebBrowser::OnDestroy() {
    // After the reset WebBrowser1() gives nullptr, so later calls on a page being destroyed must
    // expect no control.
    if (m_oWebBrowser1) {
        m_oWebBrowser1->Close();
        m_oWebBrowser1.Reset();
    }
}

void frmWebBrowser::OnNcDestroy() {
    SetWindowLongPtrW(m_hWnd, GWLP_USERDATA, 0);
    m_hWnd = nullptr;
    // During a failed creation m_bLoaded is still false, and Load deletes the page after reading
    // m_hrCreate.
    if (m_bLoaded) delete this;
}

void frmWebBrowser::ShowUrlInAddressBox() {
    if (m_oMain.ActiveHwnd == m_hWnd && !m_oMain.isEditUrl) {
        SetWindowTextW(m_oMain.Text1, m_URL.c_str());
    }
}

void frmWebBrowser::Form_Activate() {
    // ShowUrlInAddressBox compares against this handle, so it is set even while the user edits the
    // address and the box is left alone.
    m_oMain.ActiveHwnd = m_hWnd;
    if (!m_oMain.isEditUrl) SetWindowTextW(m_oMain.Text1, m_URL.c_str());
    m_oMain.ActiveWeb = WebBrowser1();
}

void frmWebBrowser::Form_Resize() {
    // WM_SIZE can arrive while the window is being created, before OnCreate has made the control.
    if (!m_oWebBrowser1) return;
    RECT rcClient;
    GetClientRect(m_hWnd, &rcClient);
    // Step 1: fill the client area. Step 2: the top 60 twips go above it.
    // A step that fails leaves the control where it was.
    RECT rc = {0, 0, rcClient.right, rcClient.bottom};
    m_oWebBrowser1->SetRect(rc);
    RECT rcNow = m_oWebBrowser1->Rect();
    // At 96 dpi -60 twips are -4 pixels. A control 449 pixels high then runs from -4 to 445: it is
    // shifted up with its height unchanged.
    int lTop = TwipsToPixelsY(kBrowserTop);
    RECT rcTop = {rcNow.left, lTop, rcNow.right, lTop + (rcNow.bottom - rcNow.top)};
    m_oWebBrowser1->SetRect(rcTop);
}

void frmWebBrowser::Form_Unload() {
    // Unload this page, then the main window with every other page.
    frmMain& oMain = m_oMain;
    // The parent and the main window are fetched first, because WM_MDIDESTROY is sent
    // synchronously and deletes this object before it returns.
    HWND hClient = GetParent(m_hWnd);
    SendMessageW(hClient, WM_MDIDESTROY, reinterpret_cast<WPARAM>(m_hWnd), 0);
    // This object is gone now.
    oMain.Unload();
}

void frmWebBrowser::WebBrowser1_StatusTextChange(const std::wstring&) {
    // The status text is shown nowhere.
}

void frmWebBrowser::WebBrowser1_TitleChange(const std::wstring& sText) {
    SetWindowTextW(m_hWnd, sText.c_str());
    IWebBrowser2* pBrowser = WebBrowser1();
    if (!pBrowser) throw AppError(kErrNoObject, L"frmWebBrowser", L"Object variable or With block variable not set");
    OwnedBstr bsLocation;
    HRESULT hr = pBrowser->get_LocationURL(bsLocation.Put());
    if (FAILED(hr)) throw ComError(hr, L"WebBrowser1");
    // A null BSTR counts as an empty string: SysStringLen gives 0 for it, and the literal stands
    // in for the pointer.
    m_URL.assign(bsLocation.Get() ? bsLocation.Get() : L"", SysStringLen(bsLocation.Get()));
    ShowUrlInAddressBox();
}

void frmWebBrowser::WebBrowser1_BeforeNavigate2(IDispatch*, const std::wstring& sURL, VARIANT_BOOL&) {
    // Frames navigate through here too; the navigation is never cancelled.
    m_URL = sURL;
    // The address shows as soon as navigation starts; the next title change replaces it with the
    // location the control reports.
    ShowUrlInAddressBox();
}

void frmWebBrowser::WebBrowser1_NewWindow2(IDispatch**, VARIANT_BOOL&) {
    // Left to the control: the new window opens outside the main window.
}

// The event also comes for frames, but its arguments are ignored and the border is set on the
// control's own top document each time.
void frmWebBrowser::WebBrowser1_DocumentComplete(IDispatch*, const std::wstring&) {
    IWebBrowser2* pBrowser = WebBrowser1();
    if (!pBrowser) return;
    ComPtr<IDispatch> oDocument;
    if (FAILED(pBrowser->get_Document(oDocument.ReleaseAndGetAddressOf())) || !oDocument) return;
    SetBodyBorderNone(oDocument.Get());
}
