// bench_drawpass: the tab strip's draw pass in the program's own situation:
// the program's main window maximised on the screen, its tab strip in the
// default style with icons on, and 20, 100 and 1,000 of the program's own
// page windows (each with its browser control and the windows the control
// puts inside it, each answering WM_GETICON with the 48 x 48 page icon).
// Measured side by side, in interleaved rounds: the draw pass with icons,
// the same pass with icons off, the floor that no draw pass can go under
// (the enumeration of the MDI client's descendants, every caption read and
// measured, the visible tabs drawn without icons, one copy to the window
// DC), the system tab control painting as many items as wide, and the
// floor's enumeration alone (under Wine every window it visits costs a
// round trip to the window server). Then a press on a tab at 20 pages: how
// many draw passes it runs and how long it takes until the band is drawn
// and nothing is left to do. At 300 pages, where users felt them: a held
// scroll arrow (the passes and milliseconds of each step of its repeat) and
// a new page opened with Enter in the address box (the passes until nothing
// is left to do, and the time from Enter to the end of the last one). Then,
// at 20 pages, the same pass and the floor at 144 dpi side by side: the
// control and the floor are given that scale in this process (the caption
// font stays at the screen's DPI in both). Every figure is a median of
// rounds; the ratios are medians of the rounds' ratios.
#include "Dpi.h"
#include "frmMain.h"
#include "frmWebBrowser.h"
#include "modSystem.h"
#include "zrMDITabs.h"
#include "zrMDITabsSite.h"
#include "zrMDITabsTestAccess.h"

#include <windows.h>
#include <commctrl.h>
#include <ole2.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

using Access = zrMDITabsTestAccess;

namespace {

const int kStrip = 25;       // the band height at 96 dpi
const int kRounds = 11;
const double kRoundSeconds = 0.06;  // each variant's share of a round, at least
const int kPressRounds = 20;
const size_t kFeltPages = 300;  // where a held arrow and a new page were felt
const int kNewPageRounds = 5;
// Where the pages go: a page the browser control makes itself, so that each
// page holds the windows a navigated page holds ("Shell Embedding" with its
// "Shell DocObject View") without a server.
const wchar_t kPageUrl[] = L"about:blank";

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

// Runs every message that is waiting, paints included, until none is left.
void Pump() {
    MSG msg;
    while (PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) {
        TranslateMessage(&msg);
        DispatchMessageW(&msg);
    }
}

double Median(std::vector<double> v) {
    if (v.empty()) return 0.0;
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

// The lowest and highest round, as a spread.
std::string Spread(std::vector<double> v, double dScale = 1.0) {
    if (v.empty()) return "";
    std::sort(v.begin(), v.end());
    char s[64];
    std::snprintf(s, sizeof(s), "%.1f-%.1f", v.front() * dScale, v.back() * dScale);
    return s;
}

std::string Spread2(std::vector<double> v) {
    if (v.empty()) return "";
    std::sort(v.begin(), v.end());
    char s[64];
    std::snprintf(s, sizeof(s), "%.2f-%.2f", v.front(), v.back());
    return s;
}

// A page title as the CRM service gives them; the band shows the first ten
// characters.
std::wstring PageTitle(int i) {
    static const wchar_t* kTitles[] = {L"客户资料 - 详细信息", L"销售机会列表", L"联系人",
                                       L"合同审批 - 待办事项", L"Dashboard - Sales", L"报表中心",
                                       L"产品目录与价格表", L"Service requests"};
    wchar_t s[80];
    std::swprintf(s, 80, L"%ls %d", kTitles[i % 8], i + 1);
    return s;
}


// Counts draw passes by watching the MDI client: every pass asks the client
// for its active child with the address of a flag, which nothing else does.
// Put on top of the client's procedure chain only while a press is timed.
class PassCounter {
public:
    explicit PassCounter(HWND hClient) : m_hClient(hClient) {
        s_pThis = this;
        m_pNext = reinterpret_cast<WNDPROC>(
            SetWindowLongPtrW(hClient, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(Proc)));
    }
    ~PassCounter() {
        if (reinterpret_cast<WNDPROC>(GetWindowLongPtrW(m_hClient, GWLP_WNDPROC)) == Proc)
            SetWindowLongPtrW(m_hClient, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(m_pNext));
        s_pThis = nullptr;
    }
    PassCounter(const PassCounter&) = delete;
    PassCounter& operator=(const PassCounter&) = delete;

    long m_lPasses = 0;

private:
    static LRESULT CALLBACK Proc(HWND hWnd, UINT uMsg, WPARAM wParam, LPARAM lParam) {
        if (uMsg == WM_MDIGETACTIVE && lParam != 0) ++s_pThis->m_lPasses;
        return CallWindowProcW(s_pThis->m_pNext, hWnd, uMsg, wParam, lParam);
    }
    static PassCounter* s_pThis;
    HWND m_hClient;
    WNDPROC m_pNext = nullptr;
};
PassCounter* PassCounter::s_pThis = nullptr;

// The floor: what any draw pass of this band must do at least. Every
// descendant of the MDI client enumerated with its class name tested, every
// page's caption read and measured in the tab font (bold for the active
// page), the band's background, the visible tabs as outlined boxes with
// their captions and no icon, and one copy to the window DC. Fonts, pens,
// brushes and the surface are made once. Its lengths are the band's at
// 96 dpi, at the scale it is given.
class FloorPass {
public:
    FloorPass(HWND hClient, int lWidth, const DpiScale& u)
        : m_hClient(hClient), m_lWidth(lWidth), m_u(u), m_lStrip(u.Scale(kStrip)) {
        HDC hScreen = GetDC(nullptr);
        m_hDC = CreateCompatibleDC(hScreen);
        m_hBmp = CreateCompatibleBitmap(hScreen, lWidth, m_lStrip);
        m_hOldBmp = SelectObject(m_hDC, m_hBmp);
        const int lHeight = -MulDiv(825, GetDeviceCaps(hScreen, LOGPIXELSY), 7200);
        ReleaseDC(nullptr, hScreen);
        m_hFont = CreateFontW(lHeight, 0, 0, 0, FW_NORMAL, 0, 0, 0, DEFAULT_CHARSET, 0, 0, 0, 0,
                              L"Tahoma");
        m_hBold = CreateFontW(lHeight, 0, 0, 0, FW_BOLD, 0, 0, 0, DEFAULT_CHARSET, 0, 0, 0, 0,
                              L"Tahoma");
        m_hOldFont = SelectObject(m_hDC, m_hFont);
        m_hPen = CreatePen(PS_SOLID, 1, GetSysColor(COLOR_BTNSHADOW));
        m_hOldPen = SelectObject(m_hDC, m_hPen);
        m_hBack = CreateSolidBrush(GetSysColor(COLOR_BTNFACE));
        m_hWhite = CreateSolidBrush(RGB(255, 255, 255));
        SetBkMode(m_hDC, TRANSPARENT);
    }
    ~FloorPass() {
        SelectObject(m_hDC, m_hOldPen);
        SelectObject(m_hDC, m_hOldFont);
        SelectObject(m_hDC, m_hOldBmp);
        DeleteObject(m_hPen);
        DeleteObject(m_hFont);
        DeleteObject(m_hBold);
        DeleteObject(m_hBack);
        DeleteObject(m_hWhite);
        DeleteObject(m_hBmp);
        DeleteDC(m_hDC);
    }
    FloorPass(const FloorPass&) = delete;
    FloorPass& operator=(const FloorPass&) = delete;

    // The first step alone: the enumeration with its class-name test.
    void Enumerate() {
        m_hFound.clear();
        EnumChildWindows(m_hClient, CollectPage, reinterpret_cast<LPARAM>(&m_hFound));
    }

    void Pass() {
        HDC hWindowDC = GetWindowDC(m_hClient);
        Enumerate();
        const HWND hActive =
            reinterpret_cast<HWND>(SendMessageW(m_hClient, WM_MDIGETACTIVE, 0, 0));
        m_uTabs.clear();
        int x = m_u.Scale(18);
        for (HWND h : m_hFound) {
            Tab t;
            t.sCaption = modSystem::GetWindowCaption(h);
            t.bActive = (h == hActive);
            SelectObject(m_hDC, t.bActive ? m_hBold : m_hFont);
            SIZE size = {};
            GetTextExtentPoint32W(m_hDC, t.sCaption.c_str(), static_cast<int>(t.sCaption.size()),
                                  &size);
            t.rc = RECT{x, m_u.Scale(3), x + size.cx + m_u.Scale(12), m_lStrip - m_u.Scale(2)};
            x = t.rc.right - 1;
            m_uTabs.push_back(t);
        }
        RECT rcBand = {0, 0, m_lWidth, m_lStrip};
        ::FillRect(m_hDC, &rcBand, m_hBack);
        const int lVisible = m_lWidth - m_u.Scale(49);
        for (const Tab& t : m_uTabs) {
            if (t.rc.left >= lVisible) break;
            RECT rcBody = {t.rc.left + 1, t.rc.top + 1, t.rc.right - 1, t.rc.bottom};
            if (t.bActive) ::FillRect(m_hDC, &rcBody, m_hWhite);
            const POINT outline[4] = {{t.rc.left, t.rc.bottom}, {t.rc.left, t.rc.top},
                                      {t.rc.right - 1, t.rc.top}, {t.rc.right - 1, t.rc.bottom}};
            Polyline(m_hDC, outline, 4);
            SelectObject(m_hDC, t.bActive ? m_hBold : m_hFont);
            RECT rcText = t.rc;
            rcText.top += m_u.Scale(3);
            DrawTextW(m_hDC, t.sCaption.c_str(), -1, &rcText, DT_CENTER);
        }
        BitBlt(hWindowDC, 0, 0, m_lWidth, m_lStrip, m_hDC, 0, 0, SRCCOPY);
        ReleaseDC(m_hClient, hWindowDC);
    }

private:
    struct Tab {
        std::wstring sCaption;
        RECT rc;
        bool bActive;
    };
    static BOOL CALLBACK CollectPage(HWND hWnd, LPARAM lParam) {
        char sClass[260] = {};
        GetClassNameA(hWnd, sClass, sizeof(sClass));
        if (std::strstr(sClass, "Form")) reinterpret_cast<std::vector<HWND>*>(lParam)->push_back(hWnd);
        return TRUE;
    }

    HWND m_hClient;
    int m_lWidth;
    DpiScale m_u;
    int m_lStrip;
    HDC m_hDC = nullptr;
    HBITMAP m_hBmp = nullptr;
    HGDIOBJ m_hOldBmp = nullptr;
    HFONT m_hFont = nullptr;
    HFONT m_hBold = nullptr;
    HGDIOBJ m_hOldFont = nullptr;
    HPEN m_hPen = nullptr;
    HGDIOBJ m_hOldPen = nullptr;
    HBRUSH m_hBack = nullptr;
    HBRUSH m_hWhite = nullptr;
    std::vector<HWND> m_hFound;
    std::vector<Tab> m_uTabs;
};

// The system tab control with as many items as the band has tabs, as wide
// as the band, in the band's font, each item with the page icon at 16 x 16
// (as a Win32 programmer would show page icons in it), painting into a
// memory DC.
class SystemTabPass {
public:
    explicit SystemTabPass(int lWidth) : m_lWidth(lWidth) {
        HINSTANCE hInst = GetModuleHandleW(nullptr);
        WNDCLASSEXW wc = {};
        wc.cbSize = sizeof(wc);
        wc.lpfnWndProc = DefWindowProcW;
        wc.hInstance = hInst;
        wc.lpszClassName = L"BenchTabControlHost";
        RegisterClassExW(&wc);
        m_hHost = CreateWindowExW(WS_EX_TOOLWINDOW, wc.lpszClassName, L"tab control",
                                  WS_POPUP | WS_CLIPCHILDREN, 0, 0, lWidth, kStrip, nullptr,
                                  nullptr, hInst, nullptr);
        m_hTab = CreateWindowExW(0, WC_TABCONTROLW, nullptr, WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS,
                                 0, 0, lWidth, kStrip, m_hHost, nullptr, hInst, nullptr);
        HDC hScreen = GetDC(nullptr);
        const int lHeight = -MulDiv(825, GetDeviceCaps(hScreen, LOGPIXELSY), 7200);
        m_hFont = CreateFontW(lHeight, 0, 0, 0, FW_NORMAL, 0, 0, 0, DEFAULT_CHARSET, 0, 0, 0, 0,
                              L"Tahoma");
        SendMessageW(m_hTab, WM_SETFONT, reinterpret_cast<WPARAM>(m_hFont), 0);
        m_hImages = ImageList_Create(16, 16, ILC_COLOR32 | ILC_MASK, 1, 1);
        HICON hSmall = static_cast<HICON>(CopyImage(frmWebBrowser::PageIcon(), IMAGE_ICON, 16, 16, 0));
        ImageList_AddIcon(m_hImages, hSmall);
        DestroyIcon(hSmall);
        SendMessageW(m_hTab, TCM_SETIMAGELIST, 0, reinterpret_cast<LPARAM>(m_hImages));
        m_hDC = CreateCompatibleDC(hScreen);
        m_hBmp = CreateCompatibleBitmap(hScreen, lWidth, kStrip);
        m_hOld = SelectObject(m_hDC, m_hBmp);
        ReleaseDC(nullptr, hScreen);
        ShowWindow(m_hHost, SW_SHOWNOACTIVATE);
        Pump();
    }
    ~SystemTabPass() {
        SelectObject(m_hDC, m_hOld);
        DeleteObject(m_hBmp);
        DeleteDC(m_hDC);
        DestroyWindow(m_hHost);
        ImageList_Destroy(m_hImages);
        DeleteObject(m_hFont);
        Pump();
    }
    SystemTabPass(const SystemTabPass&) = delete;
    SystemTabPass& operator=(const SystemTabPass&) = delete;

    void Grow(int n) {
        while (m_lItems < n) {
            std::wstring s = PageTitle(m_lItems).substr(0, 10);
            TCITEMW item = {};
            item.mask = TCIF_TEXT | TCIF_IMAGE;
            item.pszText = &s[0];
            item.iImage = 0;
            SendMessageW(m_hTab, TCM_INSERTITEMW, m_lItems, reinterpret_cast<LPARAM>(&item));
            ++m_lItems;
        }
        // The last item selected, as the last page opened is the active one.
        SendMessageW(m_hTab, TCM_SETCURSEL, m_lItems - 1, 0);
        Pump();
    }
    void Pass() { SendMessageW(m_hTab, WM_PRINTCLIENT, reinterpret_cast<WPARAM>(m_hDC), PRF_CLIENT); }

private:
    int m_lWidth;
    HWND m_hHost = nullptr;
    HWND m_hTab = nullptr;
    HFONT m_hFont = nullptr;
    HIMAGELIST m_hImages = nullptr;
    HDC m_hDC = nullptr;
    HBITMAP m_hBmp = nullptr;
    HGDIOBJ m_hOld = nullptr;
    int m_lItems = 0;
};

// Interleaved rounds of several variants: every round runs each variant in
// turn for a calibrated number of calls.
struct Variant {
    const char* sName;
    std::function<void()> before;  // untimed, at the start of its share
    std::function<void()> pass;
    int lCalls;
    std::vector<double> ms;  // milliseconds per call, one entry per round
};

void RunRounds(std::vector<Variant>& variants) {
    for (Variant& v : variants) {
        if (v.before) v.before();
        v.pass();  // warm up
        const double t0 = Now();
        v.pass();
        const double dt = Now() - t0;
        v.lCalls = std::max(1, std::min(500, static_cast<int>(kRoundSeconds / std::max(dt, 1e-6))));
        v.ms.clear();
    }
    for (int r = 0; r < kRounds; ++r) {
        for (Variant& v : variants) {
            if (v.before) v.before();
            const double t0 = Now();
            for (int i = 0; i < v.lCalls; ++i) v.pass();
            v.ms.push_back((Now() - t0) * 1e3 / v.lCalls);
        }
    }
}

// Median over the rounds of variant a's time over variant b's.
std::vector<double> RoundRatios(const Variant& a, const Variant& b) {
    std::vector<double> q;
    for (size_t r = 0; r < a.ms.size() && r < b.ms.size(); ++r)
        if (b.ms[r] > 0) q.push_back(a.ms[r] / b.ms[r]);
    return q;
}

BOOL CALLBACK CountWindow(HWND, LPARAM lParam) {
    ++*reinterpret_cast<int*>(lParam);
    return TRUE;
}

int CountDescendants(HWND hWnd) {
    int n = 0;
    EnumChildWindows(hWnd, CountWindow, reinterpret_cast<LPARAM>(&n));
    return n;
}

std::wstring ClassOf(HWND h) {
    wchar_t s[128] = {};
    GetClassNameW(h, s, 128);
    return s;
}

// A press on tab position lTab as the system brings it over the band: the
// cursor over the tab, WM_SETCURSOR with hit-test code HTNOWHERE and the
// button message in the high word. Everything it leads to runs (pumped
// until no message is left); then the button goes up again, untimed.
struct PressResult {
    long lPasses;
    double dMs;
};

PressResult PressTab(zrMDITabs& oTabs, HWND hClient, long lTab) {
    const RECT r = Access::TabRect(oTabs, lTab);
    // Tab-row x to client x: the hit test adds 2 and the scroll offset.
    POINT pt = {(r.left + r.right) / 2 - Access::Scroll(oTabs) - 2, (r.top + r.bottom) / 2 - Access::StripHeight(oTabs)};
    ClientToScreen(hClient, &pt);
    SetCursorPos(pt.x, pt.y);
    Pump();
    PressResult result = {};
    {
        PassCounter counter(hClient);
        const double t0 = Now();
        SendMessageW(hClient, WM_SETCURSOR, reinterpret_cast<WPARAM>(hClient),
                     MAKELPARAM(HTNOWHERE, WM_LBUTTONDOWN));
        Pump();
        result.dMs = (Now() - t0) * 1e3;
        result.lPasses = counter.m_lPasses;
    }
    SendMessageW(hClient, WM_LBUTTONUP, 0, MAKELPARAM(pt.x, pt.y));
    Pump();
    return result;
}

// A held scroll arrow as the system brings it: the cursor moves onto the
// left arrow (WM_SETCURSOR over the band lights it and takes the capture),
// the press comes to the MDI client under the capture and starts the
// auto-repeat, and the button is held for a second with the queue running.
// Every tick of the repeat timer is timed with the passes it runs.
struct TickResult {
    long lTicks;
    double dPassesPerTick;
    double dMsPerTick;  // median tick
    std::vector<double> ms;
};

TickResult HoldScrollLeft(zrMDITabs& oTabs, HWND hClient, double dSeconds) {
    const RECT r = Access::ScrollLeftRect(oTabs);
    POINT pt = {(r.left + r.right) / 2 - 2, (r.top + r.bottom) / 2 - kStrip};
    ClientToScreen(hClient, &pt);
    SetCursorPos(pt.x, pt.y);
    SendMessageW(hClient, WM_SETCURSOR, reinterpret_cast<WPARAM>(hClient),
                 MAKELPARAM(HTNOWHERE, WM_MOUSEMOVE));
    Pump();
    TickResult result = {};
    std::vector<double> ms;
    long lPasses = 0;
    {
        PassCounter counter(hClient);
        POINT ptClient = pt;
        ScreenToClient(hClient, &ptClient);
        SendMessageW(hClient, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(ptClient.x, ptClient.y));
        const double t0 = Now();
        while (Now() - t0 < dSeconds) {
            MSG msg;
            if (!PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) {
                MsgWaitForMultipleObjects(0, nullptr, FALSE, 5, QS_ALLINPUT);
                continue;
            }
            const bool bTimer = msg.message == WM_TIMER && msg.hwnd == nullptr;
            const long lBefore = counter.m_lPasses;
            const int32_t lScroll = Access::Scroll(oTabs);
            const double t1 = Now();
            TranslateMessage(&msg);
            DispatchMessageW(&msg);
            // A tick of the repeat is a timer message that scrolled the row.
            if (bTimer && Access::Scroll(oTabs) != lScroll) {
                ms.push_back((Now() - t1) * 1e3);
                lPasses += counter.m_lPasses - lBefore;
            }
        }
        SendMessageW(hClient, WM_LBUTTONUP, 0, MAKELPARAM(ptClient.x, ptClient.y));
        Pump();
    }
    result.lTicks = static_cast<long>(ms.size());
    result.dPassesPerTick = ms.empty() ? 0.0 : static_cast<double>(lPasses) / ms.size();
    result.dMsPerTick = Median(ms);
    result.ms = ms;
    return result;
}

// Enter in the address box, posted as the keyboard brings it, with the
// address box holding an address: the program opens a new page. Timed
// until the queue is empty, with the passes run and the moment the last of
// them ended (when the band showed the new page).
struct NewPageResult {
    long lPasses;
    double dMs;  // Enter to the end of the last pass
    HWND hPage;
};

NewPageResult EnterNewPage(frmMain& oMain, HWND hClient) {
    SetFocus(oMain.Text1);
    SetWindowTextW(oMain.Text1, kPageUrl);
    Pump();
    NewPageResult result = {};
    PassCounter counter(hClient);
    const double t0 = Now();
    double tLast = t0;
    PostMessageW(oMain.Text1, WM_KEYDOWN, VK_RETURN, 0x001C0001);
    MSG msg;
    while (PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) {
        const long lBefore = counter.m_lPasses;
        TranslateMessage(&msg);
        DispatchMessageW(&msg);
        if (counter.m_lPasses != lBefore) tLast = Now();
    }
    result.lPasses = counter.m_lPasses;
    result.dMs = (tLast - t0) * 1e3;
    result.hPage = reinterpret_cast<HWND>(SendMessageW(hClient, WM_MDIGETACTIVE, 0, 0));
    return result;
}

}  // namespace

int main() {
    OleInitialize(nullptr);
    INITCOMMONCONTROLSEX icc = {sizeof(icc), ICC_WIN95_CLASSES | ICC_TAB_CLASSES};
    InitCommonControlsEx(&icc);

    frmMain oMain;
    if (!oMain.Create(false)) {
        std::printf("the main window could not be made\n");
        return 0;
    }
    oMain.Show();
    Pump();
    zrMDITabs& oTabs = *oMain.zrMDITabs1.Get();
    const HWND hClient = oMain.hMDIClient();
    RECT rcFrame = {}, rcClient = {};
    GetWindowRect(oMain.hWnd(), &rcFrame);
    GetWindowRect(hClient, &rcClient);
    const int W = rcClient.right - rcClient.left;
    std::printf("main window maximised at (%ld, %ld) %ld x %ld on a %d x %d screen; the band is %d wide\n",
                rcFrame.left, rcFrame.top, rcFrame.right - rcFrame.left,
                rcFrame.bottom - rcFrame.top, GetSystemMetrics(SM_CXSCREEN),
                GetSystemMetrics(SM_CYSCREEN), W);
    std::printf("tab strip: style %d, icons %s\n", oTabs.Style(), oTabs.DrawIcons() ? "on" : "off");

    FloorPass floor(hClient, W, SystemScale());
    FloorPass floor144(hClient, W, DpiScale(144));
    SystemTabPass system(W);

    const int counts[3] = {20, 100, 1000};
    double dOurs[3] = {};
    std::vector<double> qFloor20, qIcons20, qSystem100, qFloor144;
    std::vector<Variant> at144;
    std::vector<Variant> atSize[3];
    PressResult press = {};
    std::vector<double> pressMs;
    std::vector<double> pressPasses;
    std::vector<frmWebBrowser*> pages;

    TickResult tick = {};
    NewPageResult newPage = {};
    std::vector<double> newPageMs, newPagePasses;
    for (int k = 0; k < 3; ++k) {
        if (k == 2) {
            // At 300 pages: a held scroll arrow, then new pages from the
            // address box, each as the user makes it.
            const int32_t lStyle = oTabs.Style();
            oTabs.Style(99);
            while (pages.size() < kFeltPages) {
                frmWebBrowser* pPage = oMain.NewPage(kPageUrl);
                SetWindowTextW(pPage->hWnd(), PageTitle(static_cast<int>(pages.size())).c_str());
                pages.push_back(pPage);
                if (pages.size() % 50 == 0) Pump();
            }
            Pump();
            oTabs.Style(lStyle);
            Access::Redraw(oTabs);
            Pump();
            tick = HoldScrollLeft(oTabs, hClient, 1.0);
            for (int r = 0; r < kNewPageRounds; ++r) {
                NewPageResult n = EnterNewPage(oMain, hClient);
                newPageMs.push_back(n.dMs);
                newPagePasses.push_back(static_cast<double>(n.lPasses));
                frmWebBrowser* pPage = frmWebBrowser::FromHandle(n.hPage);
                if (pPage) pages.push_back(pPage);
            }
            newPage.dMs = Median(newPageMs);
            newPage.lPasses = static_cast<long>(Median(newPagePasses));
        }
        // The pages open with the band not drawn (an unknown style paints
        // nothing), so that opening 1,000 of them takes seconds, not minutes.
        const int32_t lStyle = oTabs.Style();
        oTabs.Style(99);
        const double tOpen = Now();
        while (static_cast<int>(pages.size()) < counts[k]) {
            frmWebBrowser* pPage = oMain.NewPage(kPageUrl);
            SetWindowTextW(pPage->hWnd(), PageTitle(static_cast<int>(pages.size())).c_str());
            pages.push_back(pPage);
            if (pages.size() % 50 == 0) Pump();
        }
        Pump();
        const double dOpen = Now() - tOpen;
        oTabs.Style(lStyle);
        Pump();
        system.Grow(counts[k]);
        Access::Redraw(oTabs);
        if (Access::TabCount(oTabs) != counts[k]) {
            std::printf("the tab strip has %ld tabs, expected %d\n", Access::TabCount(oTabs), counts[k]);
            return 0;
        }
        if (k == 0) {
            HWND hPage = pages[0]->hWnd();

            std::printf("a page window (%ls) holds:", ClassOf(hPage).c_str());
            for (HWND h = GetWindow(hPage, GW_CHILD); h; h = GetWindow(h, GW_CHILD))
                std::printf(" \"%ls\"", ClassOf(h).c_str());
            HICON hIcon = reinterpret_cast<HICON>(SendMessageW(hPage, WM_GETICON, ICON_SMALL, 0));
            ICONINFO ii = {};
            BITMAP bm = {};
            if (hIcon && GetIconInfo(hIcon, &ii)) {
                GetObjectW(ii.hbmColor ? ii.hbmColor : ii.hbmMask, sizeof(bm), &bm);
                if (ii.hbmColor) DeleteObject(ii.hbmColor);
                if (ii.hbmMask) DeleteObject(ii.hbmMask);
            }
            std::printf("; WM_GETICON gives a %ld x %ld icon\n", bm.bmWidth, bm.bmHeight);
        }
        std::printf("%d pages open (%.1f s), %d windows under the MDI client\n", counts[k], dOpen,
                    CountDescendants(hClient));
        std::fflush(stdout);

        std::vector<Variant>& v = atSize[k];
        v.push_back({"draw pass, icons on", [&] { oTabs.DrawIcons(true); },
                     [&] { Access::Redraw(oTabs); }, 1, {}});
        v.push_back({"draw pass, icons off", [&] { oTabs.DrawIcons(false); },
                     [&] { Access::Redraw(oTabs); }, 1, {}});
        v.push_back({"floor", [&] { oTabs.DrawIcons(true); }, [&] { floor.Pass(); }, 1, {}});
        v.push_back({"system tab control", nullptr, [&] { system.Pass(); }, 1, {}});
        v.push_back({"enumeration alone", nullptr, [&] { floor.Enumerate(); }, 1, {}});
        RunRounds(v);
        oTabs.DrawIcons(true);
        Access::Redraw(oTabs);

        dOurs[k] = Median(v[0].ms);
        if (k == 0) {
            qFloor20 = RoundRatios(v[0], v[2]);
            qIcons20 = RoundRatios(v[0], v[1]);
        }
        if (k == 1) qSystem100 = RoundRatios(v[0], v[3]);

        if (k == 0) {
            // Presses on two visible tabs in turn, each activating its page.
            SendMessageW(hClient, WM_MDIACTIVATE, reinterpret_cast<WPARAM>(pages[1]->hWnd()), 0);
            Pump();
            for (int r = 0; r < kPressRounds; ++r) {
                const long lTab = Access::TabPosition(oTabs, pages[(r % 2) ? 1 : 2]->hWnd());
                PressResult p = PressTab(oTabs, hClient, lTab);
                pressMs.push_back(p.dMs);
                pressPasses.push_back(static_cast<double>(p.lPasses));
            }
            press.dMs = Median(pressMs);
            press.lPasses = static_cast<long>(Median(pressPasses));
            HWND hNow = reinterpret_cast<HWND>(SendMessageW(hClient, WM_MDIGETACTIVE, 0, 0));
            std::printf("after %d presses the active page is the last one pressed: %s\n",
                        kPressRounds, hNow == pages[(kPressRounds - 1) % 2 ? 1 : 2]->hWnd() ? "yes" : "no");

            // The pass and its floor at 144 dpi.
            oTabs.Scale(DpiScale(144));
            Pump();
            at144.push_back({"draw pass at 144 dpi", [&] { oTabs.DrawIcons(true); },
                             [&] { Access::Redraw(oTabs); }, 1, {}});
            at144.push_back({"floor at 144 dpi", nullptr, [&] { floor144.Pass(); }, 1, {}});
            RunRounds(at144);
            qFloor144 = RoundRatios(at144[0], at144[1]);
            oTabs.Scale(SystemScale());
            Pump();
            Access::Redraw(oTabs);
        }
    }

    std::printf("\nmilliseconds per pass, median of %d interleaved rounds (lowest-highest round):\n",
                kRounds);
    std::printf("%7s %21s %21s %21s %21s %21s\n", "pages", "draw pass, icons on",
                "draw pass, icons off", "floor", "system tab control", "enumeration alone");
    for (int k = 0; k < 3; ++k) {
        std::printf("%7d", counts[k]);
        for (const Variant& v : atSize[k]) {
            char s[64];
            std::snprintf(s, sizeof(s), "%.2f (%s)", Median(v.ms), Spread(v.ms).c_str());
            std::printf(" %21s", s);
        }
        std::printf("\n");
    }
    std::printf("per-round ratios (lowest-highest round): pass vs floor at 20 pages %s, "
                "icons on vs off at 20 pages %s, pass vs tab control at 100 tabs %s\n",
                Spread2(qFloor20).c_str(), Spread2(qIcons20).c_str(), Spread2(qSystem100).c_str());
    std::printf("tab press at 20 pages over %d presses: passes %s, milliseconds %s\n", kPressRounds,
                Spread(pressPasses).c_str(), Spread(pressMs).c_str());
    std::printf("at 144 dpi, 20 pages: draw pass %.2f ms (%s), floor %.2f ms (%s), ratios %s\n",
                Median(at144[0].ms), Spread(at144[0].ms).c_str(), Median(at144[1].ms),
                Spread(at144[1].ms).c_str(), Spread2(qFloor144).c_str());

    std::printf("program draw pass vs floor at 20 pages: %.2f\n", Median(qFloor20));
    std::printf("draw pass vs floor at 144 dpi, 20 pages: %.2f\n", Median(qFloor144));
    std::printf("draw pass with icons vs without icons at 20 pages: %.2f\n", Median(qIcons20));
    std::printf("tab press to band drawn at 20 pages: %ld passes, %.1f ms\n", press.lPasses, press.dMs);
    std::printf("held scroll arrow at 300 pages: %ld steps in 1 s, a step's milliseconds %s\n",
                tick.lTicks, Spread(tick.ms).c_str());
    std::printf("new page at 300 pages over %d pages: passes %s, milliseconds %s\n", kNewPageRounds,
                Spread(newPagePasses).c_str(), Spread(newPageMs).c_str());
    std::printf("scroll tick at 300 pages: %.0f passes, %.1f ms\n", tick.dPassesPerTick, tick.dMsPerTick);
    std::printf("new page at 300 pages: %ld passes, %.1f ms\n", newPage.lPasses, newPage.dMs);
    std::printf("draw pass vs system tab control at 100 tabs: %.2f\n", Median(qSystem100));
    std::printf("draw pass growth 100 -> 1000 tabs: %.2f\n", dOurs[1] > 0 ? dOurs[2] / dOurs[1] : 0.0);
    std::fflush(stdout);

    oMain.Unload();
    Pump();
    OleUninitialize();
    return 0;
}
