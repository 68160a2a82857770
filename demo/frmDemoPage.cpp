// frmDemoPage: the demo's page window with its browser control and icons.
#include "frmDemoPage.h"

#include "CWebBrowserHost.h"
#include "frmWebBrowser.h"

const wchar_t kDemoPageClass[] = L"DemoPageForm";

namespace {

// A page the browser control makes itself: the page holds the windows a
// navigated page holds, without a server.
const wchar_t kPageUrl[] = L"about:blank";

// The browser control's events change nothing: a demo page keeps its caption.
class IgnoredBrowserEvents : public IWebBrowserEvents {
public:
    void WebBrowser1_StatusTextChange(const std::wstring&) override {}
    void WebBrowser1_TitleChange(const std::wstring&) override {}
    void WebBrowser1_BeforeNavigate2(IDispatch*, const std::wstring&, VARIANT_BOOL&) override {}
    void WebBrowser1_NewWindow2(IDispatch**, VARIANT_BOOL& bCancel) override { bCancel = VARIANT_TRUE; }
    void WebBrowser1_DocumentComplete(IDispatch*, const std::wstring&) override {}
};
IgnoredBrowserEvents g_ignoredEvents;

// What a page keeps: its browser control and its icon of each kind.
struct DemoPage {
    Microsoft::WRL::ComPtr<CWebBrowserHost> oBrowser;
    HICON hSmall = frmWebBrowser::PageIcon();
    HICON hBig = frmWebBrowser::PageIcon();
};

DemoPage* PageOf(HWND hWnd) { return reinterpret_cast<DemoPage*>(GetWindowLongPtrW(hWnd, GWLP_USERDATA)); }

void OnCreate(HWND hWnd) {
    auto* pPage = new DemoPage;
    SetWindowLongPtrW(hWnd, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(pPage));
    RECT rc;
    GetClientRect(hWnd, &rc);
    if (FAILED(CWebBrowserHost::Create(hWnd, rc, &g_ignoredEvents, pPage->oBrowser))) return;
    if (IWebBrowser2* pBrowser = pPage->oBrowser->Browser()) {
        OwnedBstr bsUrl(kPageUrl, static_cast<UINT>(wcslen(kPageUrl)));
        VARIANT empty;
        VariantInit(&empty);
        pBrowser->Navigate(bsUrl.Get(), &empty, &empty, &empty, &empty);
    }
}

void OnSize(HWND hWnd, DemoPage& page) {
    if (!page.oBrowser) return;
    RECT rc;
    GetClientRect(hWnd, &rc);
    page.oBrowser->SetRect(rc);
}

// WM_GETICON and WM_SETICON: the page's own icon of the kind asked for.
LRESULT OnIcon(DemoPage& page, UINT uMsg, WPARAM wParam, LPARAM lParam) {
    HICON& hKind = (wParam == ICON_BIG) ? page.hBig : page.hSmall;
    HICON hOld = hKind;
    if (uMsg == WM_SETICON) hKind = reinterpret_cast<HICON>(lParam);
    return reinterpret_cast<LRESULT>(hOld);
}

void OnDestroy(DemoPage& page) {
    if (!page.oBrowser) return;
    page.oBrowser->Close();
    page.oBrowser.Reset();
}

LRESULT CALLBACK PageProc(HWND hWnd, UINT uMsg, WPARAM wParam, LPARAM lParam) {
    DemoPage* pPage = PageOf(hWnd);
    switch (uMsg) {
    case WM_CREATE:
        OnCreate(hWnd);
        break;
    case WM_SIZE:
        if (pPage) OnSize(hWnd, *pPage);
        break;  // DefMDIChildProc keeps the frame's MDI state in step
    case WM_GETICON:
        if (pPage) return OnIcon(*pPage, uMsg, wParam, lParam);
        break;
    case WM_SETICON:
        if (pPage) {
            DefMDIChildProcW(hWnd, uMsg, wParam, lParam);  // the caption's own icon
            return OnIcon(*pPage, uMsg, wParam, lParam);
        }
        break;
    case WM_DESTROY:
        if (pPage) OnDestroy(*pPage);
        break;
    case WM_NCDESTROY: {
        const LRESULT r = DefMDIChildProcW(hWnd, uMsg, wParam, lParam);
        SetWindowLongPtrW(hWnd, GWLP_USERDATA, 0);
        delete pPage;
        return r;
    }
    default:
        break;
    }
    return DefMDIChildProcW(hWnd, uMsg, wParam, lParam);
}

}  // namespace

void RegisterDemoPage(HINSTANCE hInst) {
    WNDCLASSEXW wc = {};
    wc.cbSize = sizeof(wc);
    wc.style = CS_HREDRAW | CS_VREDRAW;
    wc.lpfnWndProc = PageProc;
    wc.hInstance = hInst;
    wc.hIcon = frmWebBrowser::PageIcon();
    wc.hCursor = LoadCursor(nullptr, IDC_ARROW);
    wc.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1);
    wc.lpszClassName = kDemoPageClass;
    RegisterClassExW(&wc);
}
