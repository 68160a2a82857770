// TestPage: the tests' page window with its browser control and icons.
#include "TestPage.h"

#include "CWebBrowserHost.h"
#include "frmWebBrowser.h"

#include <exdisp.h>

const wchar_t kTestPageClass[] = L"TestPageForm";
const wchar_t kTestPlainDocClass[] = L"TestPlainDoc";
const wchar_t kTestLowerDocClass[] = L"TestformDoc";

namespace {

// Both switches are window properties, so they can be set on a window from outside without
// reaching its PageState; WM_NCDESTROY takes them off.
const wchar_t kRefuseProp[] = L"TestPageRefuseClose";
const wchar_t kCloseOnActivateProp[] = L"TestPageCloseOnActivate";
// Where a page goes: a page the browser control makes itself, so that the
// page holds the windows a navigated page holds without a server.
const wchar_t kPageUrl[] = L"about:blank";

// Shared by every page and not owned: what LogTo was given must stay alive until LogTo is called
// with nullptr.
MessageLog* g_pLog = nullptr;
std::vector<int>* g_pDepths = nullptr;
const int* g_pDepth = nullptr;
long g_lRefusedCloses = 0;

// The browser control's events go nowhere: the tests' pages keep the
// caption they were given.
class NoBrowserEvents : public IWebBrowserEvents {
public:
    void WebBrowser1_StatusTextChange(const std::wstring&) override {}
    void WebBrowser1_TitleChange(const std::wstring&) override {}
    void WebBrowser1_BeforeNavigate2(IDispatch*, const std::wstring&, VARIANT_BOOL&) override {}
    // Cancelling keeps a page's script from opening a window outside the test.
    void WebBrowser1_NewWindow2(IDispatch**, VARIANT_BOOL& bCancel) override { bCancel = VARIANT_TRUE; }
    void WebBrowser1_DocumentComplete(IDispatch*, const std::wstring&) override {}
};
NoBrowserEvents g_noEvents;

// What a page keeps: its browser control and its icons of each kind.
struct PageState {
    Microsoft::WRL::ComPtr<CWebBrowserHost> oBrowser;
    HICON hSmall = nullptr;
    HICON hBig = nullptr;
};

// Null before WM_CREATE has stored the state and again after WM_NCDESTROY. Messages do arrive
// before WM_CREATE, so PageProc tests the pointer before using it.
PageState* StateOf(HWND hWnd) { return reinterpret_cast<PageState*>(GetWindowLongPtrW(hWnd, GWLP_USERDATA)); }

bool IsPage(HWND hWnd) {
    wchar_t sClass[64] = {};
    GetClassNameW(hWnd, sClass, 64);
    return lstrcmpW(sClass, kTestPageClass) == 0;
}

void StartBrowser(HWND hWnd, PageState& state) {
    RECT rc;
    GetClientRect(hWnd, &rc);
    // On failure the page lives on without a browser, which is why WM_SIZE and WM_DESTROY check
    // oBrowser.
    if (FAILED(CWebBrowserHost::Create(hWnd, rc, &g_noEvents, state.oBrowser))) return;
    IWebBrowser2* pBrowser = state.oBrowser->Browser();
    if (!pBrowser) return;
    OwnedBstr bsUrl(kPageUrl, static_cast<UINT>(wcslen(kPageUrl)));
    VARIANT empty;
    VariantInit(&empty);
    pBrowser->Navigate(bsUrl.Get(), &empty, &empty, &empty, &empty);
}

LRESULT OnIconMessage(PageState& state, UINT uMsg, WPARAM wParam, LPARAM lParam) {
    // Any kind other than ICON_BIG, ICON_SMALL2 included, is treated as the small icon. The
    // reference lets the WM_SETICON path below replace the icon in place and return the previous
    // one.
    HICON& hKind = (wParam == ICON_BIG) ? state.hBig : state.hSmall;
    if (uMsg == WM_GETICON) return reinterpret_cast<LRESULT>(hKind);
    HICON hOld = hKind;
    hKind = reinterpret_cast<HICON>(lParam);
    return reinterpret_cast<LRESULT>(hOld);
}

// Cases that break go on to DefMDIChildProcW at the end; those that return have either called it
// themselves or keep the message from it.
LRESULT CALLBACK PageProc(HWND hWnd, UINT uMsg, WPARAM wParam, LPARAM lParam) {
    PageState* pState = StateOf(hWnd);
    switch (uMsg) {
    case WM_CREATE: {
        pState = new PageState;
        pState->hSmall = pState->hBig = TestPage::ProgramIcon();
        // Stored before the browser starts, so that messages sent to the window while the control
        // is being made find the state. The window owns it until WM_NCDESTROY.
        SetWindowLongPtrW(hWnd, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(pState));
        if (IsPage(hWnd)) StartBrowser(hWnd, *pState);
        break;
    }
    case WM_SIZE:
        if (pState && pState->oBrowser) {
            RECT rc;
            GetClientRect(hWnd, &rc);
            pState->oBrowser->SetRect(rc);
        }
        break;  // DefMDIChildProc keeps the frame's MDI state in step
    case WM_GETICON:
        if (pState) return OnIconMessage(*pState, uMsg, wParam, lParam);
        break;
    case WM_SETICON:
        // The system keeps it too, for the caption's own icon.
        if (pState) {
            // The default procedure's result is dropped: the previous icon returned is the one in
            // PageState.
            DefMDIChildProcW(hWnd, uMsg, wParam, lParam);
            return OnIconMessage(*pState, uMsg, wParam, lParam);
        }
        break;
    case WM_CLOSE:
        if (g_pLog) {
            g_pLog->Add(hWnd, uMsg, wParam, lParam);
            // One depth is pushed for each logged WM_CLOSE, 0 without a counter, so entry i of
            // both lists belongs together if they are cleared together.
            if (g_pDepths) g_pDepths->push_back(g_pDepth ? *g_pDepth : 0);
        }
        // Tested after the logging, so refused closes are in the log too. Returning here keeps the
        // default procedure from destroying the window.
        if (GetPropW(hWnd, kRefuseProp)) {
            ++g_lRefusedCloses;
            return 0;
        }
        break;
    case WM_MDIACTIVATE:
        // The message goes to the window losing activation as well as to the one gaining it;
        // lParam names the latter.
        if (reinterpret_cast<HWND>(lParam) == hWnd) {
            // The property is removed before the target is destroyed, so it works once, even if
            // the destruction brings further activations. The parent is the MDI client, which
            // handles WM_MDIDESTROY.
            if (HWND hTarget = static_cast<HWND>(RemovePropW(hWnd, kCloseOnActivateProp)))
                SendMessageW(GetParent(hWnd), WM_MDIDESTROY, reinterpret_cast<WPARAM>(hTarget), 0);
        }
        break;
    case WM_DESTROY:
        // At WM_DESTROY the child windows still exist, so the control can be closed in order
        // before its windows go.
        if (pState && pState->oBrowser) {
            pState->oBrowser->Close();
            pState->oBrowser.Reset();
        }
        break;
    case WM_NCDESTROY: {
        // This is the window's last message: the default procedure finishes first, then the
        // pointer is cleared before the state is deleted, so StateOf cannot return a dangling one.
        LRESULT r = DefMDIChildProcW(hWnd, uMsg, wParam, lParam);
        SetWindowLongPtrW(hWnd, GWLP_USERDATA, 0);
        RemovePropW(hWnd, kRefuseProp);
        RemovePropW(hWnd, kCloseOnActivateProp);
        delete pState;
        return r;
    }
    default:
        break;
    }
    return DefMDIChildProcW(hWnd, uMsg, wParam, lParam);
}

void Register(const wchar_t* sName) {
    WNDCLASSEXW wc = {};
    HINSTANCE hInst = GetModuleHandleW(nullptr);
    // A name already registered is left alone, so Create can call RegisterClasses every time.
    if (GetClassInfoExW(hInst, sName, &wc)) return;
    wc.cbSize = sizeof(wc);
    wc.style = CS_HREDRAW | CS_VREDRAW;
    wc.lpfnWndProc = PageProc;
    wc.hInstance = hInst;
    wc.hIcon = TestPage::ProgramIcon();
    wc.hCursor = LoadCursorW(nullptr, IDC_ARROW);
    wc.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1);
    wc.lpszClassName = sName;
    RegisterClassExW(&wc);
}

}  // namespace

void TestPage::RegisterClasses() {
    Register(kTestPageClass);
    Register(kTestPlainDocClass);
    Register(kTestLowerDocClass);
}

HWND TestPage::Create(HWND hClient, const wchar_t* sClass, const std::wstring& sCaption, int w,
                      int h, DWORD dwStyle) {
    RegisterClasses();
    return CreateMDIWindowW(sClass, sCaption.c_str(),
                            WS_VISIBLE | WS_OVERLAPPEDWINDOW | WS_CLIPCHILDREN | dwStyle,
                            CW_USEDEFAULT, CW_USEDEFAULT, w, h, hClient, GetModuleHandleW(nullptr), 0);
}

void TestPage::LogTo(MessageLog* pLog, std::vector<int>* pDepths, const int* pDepth) {
    g_pLog = pLog;
    g_pDepths = pDepths;
    g_pDepth = pDepth;
}

void TestPage::RefuseClose(HWND hWnd, bool bRefuse) {
    // Only the property's presence counts; the value 1 merely differs from the null that GetPropW
    // returns when there is none.
    if (bRefuse)
        SetPropW(hWnd, kRefuseProp, reinterpret_cast<HANDLE>(1));
    else
        RemovePropW(hWnd, kRefuseProp);
}

void TestPage::CloseOnActivation(HWND hWnd, HWND hTarget) { SetPropW(hWnd, kCloseOnActivateProp, hTarget); }

// A running total over every page that is not reset: compare the values before and after a step.
long TestPage::RefusedCloses() { return g_lRefusedCloses; }

void TestPage::RemoveIcons(HWND hWnd) {
    // Sent as messages so that PageProc clears its own icon and the system's copy together.
    SendMessageW(hWnd, WM_SETICON, ICON_SMALL, 0);
    SendMessageW(hWnd, WM_SETICON, ICON_BIG, 0);
}

HICON TestPage::ProgramIcon() { return frmWebBrowser::PageIcon(); }
