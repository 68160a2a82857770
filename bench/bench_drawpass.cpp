// Benchmark: one draw pass of the tab strip with 10, 100 and 1,000 tabs,
// measured side by side with the system tab control (SysTabControl32)
// holding as many items and painting into a memory DC (WM_PRINTCLIENT).
#include "zrMDITabs.h"
#include "zrMDITabsSite.h"
#include "zrMDITabsTestAccess.h"

#include <windows.h>
#include <commctrl.h>
#include <ole2.h>

#include <cstdio>
#include <vector>

namespace {

const wchar_t kFrameClass[] = L"BenchDrawPassFrame";
const wchar_t kPageClass[] = L"BenchDrawPassForm";
const wchar_t kHostClass[] = L"BenchTabControlHost";
const int kWidth = 800;   // the band and the tab control are this wide
const double kMinSeconds = 0.5;
const int kMinPasses = 20;

LRESULT CALLBACK FrameProc(HWND hWnd, UINT uMsg, WPARAM wParam, LPARAM lParam) {
    HWND hClient = reinterpret_cast<HWND>(GetWindowLongPtrW(hWnd, GWLP_USERDATA));
    return DefFrameProcW(hWnd, hClient, uMsg, wParam, lParam);
}

LRESULT CALLBACK PageProc(HWND hWnd, UINT uMsg, WPARAM wParam, LPARAM lParam) {
    return DefMDIChildProcW(hWnd, uMsg, wParam, lParam);
}

void Register(const wchar_t* sName, WNDPROC proc) {
    WNDCLASSEXW wc = {};
    wc.cbSize = sizeof(wc);
    wc.lpfnWndProc = proc;
    wc.hInstance = GetModuleHandleW(nullptr);
    wc.hCursor = LoadCursor(nullptr, IDC_ARROW);
    wc.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_APPWORKSPACE + 1);
    wc.lpszClassName = sName;
    RegisterClassExW(&wc);
}

void Pump() {
    MSG msg;
    while (PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) {
        TranslateMessage(&msg);
        DispatchMessageW(&msg);
    }
}

double Now() {
    static LARGE_INTEGER freq = [] {
        LARGE_INTEGER f;
        QueryPerformanceFrequency(&f);
        return f;
    }();
    LARGE_INTEGER t;
    QueryPerformanceCounter(&t);
    return static_cast<double>(t.QuadPart) / static_cast<double>(freq.QuadPart);
}

// Microseconds per call of f, over at least kMinSeconds and kMinPasses.
template <typename F>
double MicrosecondsPerPass(F f) {
    for (int i = 0; i < 3; ++i) f();  // warm up
    int n = 0;
    const double t0 = Now();
    double t = t0;
    while (n < kMinPasses || t - t0 < kMinSeconds) {
        f();
        ++n;
        t = Now();
    }
    return (t - t0) * 1e6 / n;
}

// The tab strip on an MDI frame, with its document windows.
class TabStripBench {
public:
    TabStripBench() {
        HINSTANCE hInst = GetModuleHandleW(nullptr);
        m_hFrame = CreateWindowExW(0, kFrameClass, L"draw pass", WS_OVERLAPPEDWINDOW | WS_CLIPCHILDREN,
                                   0, 0, kWidth + 8, 400, nullptr, nullptr, hInst, nullptr);
        CLIENTCREATESTRUCT ccs = {nullptr, 50000};
        m_hClient = CreateWindowExW(WS_EX_CLIENTEDGE, L"MDIClient", nullptr,
                                    WS_CHILD | WS_CLIPCHILDREN | WS_VISIBLE, 0, 0, 0, 0, m_hFrame,
                                    nullptr, hInst, &ccs);
        SetWindowLongPtrW(m_hFrame, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(m_hClient));
        ShowWindow(m_hFrame, SW_SHOWNORMAL);
        m_site = std::make_unique<zrMDITabsSite>(m_hFrame, true);
        m_tabs = zrMDITabs::Create(m_site.get());
        m_site->LoadControl(*m_tabs.Get());
        RECT rc;
        GetClientRect(m_hFrame, &rc);
        MoveWindow(m_hClient, 0, 0, rc.right, rc.bottom, TRUE);
        SetWindowPos(m_hClient, nullptr, 0, 0, 0, 0,
                     SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE | SWP_FRAMECHANGED);
        Pump();
    }
    ~TabStripBench() {
        m_tabs->UserControl_Terminate();
        m_tabs.Reset();
        DestroyWindow(m_hFrame);
        Pump();
    }
    // Opens document windows until there are n.
    void Grow(int n) {
        HINSTANCE hInst = GetModuleHandleW(nullptr);
        while (static_cast<int>(m_hPages.size()) < n) {
            wchar_t s[32];
            wsprintfW(s, L"Page %d", static_cast<int>(m_hPages.size()) + 1);
            m_hPages.push_back(CreateMDIWindowW(kPageClass, s, WS_VISIBLE | WS_OVERLAPPEDWINDOW,
                                                CW_USEDEFAULT, CW_USEDEFAULT, 200, 120, m_hClient,
                                                hInst, 0));
        }
        Pump();
        Pass();
    }
    void Pass() { zrMDITabsTestAccess::Redraw(*m_tabs.Get()); }
    long Tabs() { return zrMDITabsTestAccess::TabCount(*m_tabs.Get()); }

private:
    HWND m_hFrame = nullptr;
    HWND m_hClient = nullptr;
    std::unique_ptr<zrMDITabsSite> m_site;
    Microsoft::WRL::ComPtr<zrMDITabs> m_tabs;
    std::vector<HWND> m_hPages;
};

// The system tab control with as many items, painting into a memory DC.
class SystemTabBench {
public:
    SystemTabBench() {
        HINSTANCE hInst = GetModuleHandleW(nullptr);
        m_hHost = CreateWindowExW(0, kHostClass, L"tab control", WS_OVERLAPPEDWINDOW | WS_CLIPCHILDREN,
                                  0, 420, kWidth + 8, 100, nullptr, nullptr, hInst, nullptr);
        m_hTab = CreateWindowExW(0, WC_TABCONTROLW, nullptr, WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS,
                                 0, 0, kWidth, 25, m_hHost, nullptr, hInst, nullptr);
        SendMessageW(m_hTab, WM_SETFONT, reinterpret_cast<WPARAM>(GetStockObject(DEFAULT_GUI_FONT)), 0);
        ShowWindow(m_hHost, SW_SHOWNOACTIVATE);
        HDC hScreen = GetDC(nullptr);
        m_hDC = CreateCompatibleDC(hScreen);
        m_hBmp = CreateCompatibleBitmap(hScreen, kWidth, 25);
        m_hOld = SelectObject(m_hDC, m_hBmp);
        ReleaseDC(nullptr, hScreen);
        Pump();
    }
    ~SystemTabBench() {
        SelectObject(m_hDC, m_hOld);
        DeleteObject(m_hBmp);
        DeleteDC(m_hDC);
        DestroyWindow(m_hHost);
        Pump();
    }
    void Grow(int n) {
        while (m_lItems < n) {
            wchar_t s[32];
            wsprintfW(s, L"Page %d", m_lItems + 1);
            TCITEMW item = {};
            item.mask = TCIF_TEXT;
            item.pszText = s;
            SendMessageW(m_hTab, TCM_INSERTITEMW, m_lItems, reinterpret_cast<LPARAM>(&item));
            ++m_lItems;
        }
        // The last item selected, as the last page opened is the active one.
        SendMessageW(m_hTab, TCM_SETCURSEL, m_lItems - 1, 0);
        Pump();
    }
    void Pass() { SendMessageW(m_hTab, WM_PRINTCLIENT, reinterpret_cast<WPARAM>(m_hDC), PRF_CLIENT); }

private:
    HWND m_hHost = nullptr;
    HWND m_hTab = nullptr;
    HDC m_hDC = nullptr;
    HBITMAP m_hBmp = nullptr;
    HGDIOBJ m_hOld = nullptr;
    int m_lItems = 0;
};

}  // namespace

int main() {
    OleInitialize(nullptr);
    INITCOMMONCONTROLSEX icc = {sizeof(icc), ICC_TAB_CLASSES};
    InitCommonControlsEx(&icc);
    Register(kFrameClass, FrameProc);
    Register(kPageClass, PageProc);
    Register(kHostClass, DefWindowProcW);

    double lOurs[3] = {}, lSystem[3] = {};
    const int counts[3] = {10, 100, 1000};
    {
        TabStripBench strip;
        SystemTabBench system;
        std::printf("One draw pass of the tab strip and one paint of the system tab control,\n"
                    "both %d pixels wide, microseconds per pass:\n", kWidth);
        std::printf("%8s %14s %14s %8s\n", "tabs", "draw pass", "tab control", "ratio");
        for (int k = 0; k < 3; ++k) {
            strip.Grow(counts[k]);
            system.Grow(counts[k]);
            if (strip.Tabs() != counts[k]) {
                std::printf("the tab strip has %ld tabs, expected %d\n", strip.Tabs(), counts[k]);
                return 1;
            }
            lOurs[k] = MicrosecondsPerPass([&] { strip.Pass(); });
            lSystem[k] = MicrosecondsPerPass([&] { system.Pass(); });
            std::printf("%8d %14.1f %14.1f %8.2f\n", counts[k], lOurs[k], lSystem[k],
                        lOurs[k] / lSystem[k]);
            std::fflush(stdout);
        }
    }
    std::printf("draw pass vs system tab control at 100 tabs: %.2f\n", lOurs[1] / lSystem[1]);
    std::printf("draw pass growth 100 -> 1000 tabs: %.2f\n", lOurs[2] / lOurs[1]);
    OleUninitialize();
    return 0;
}
