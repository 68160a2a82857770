// frmDemo: the demo's MDI frame with the tab strip control, its document
// windows and the log of the control's events and state.
#include "frmDemo.h"

#include "frmDemoPage.h"
#include "zrMDITabsTestAccess.h"

#include <cstdarg>
#include <cstdio>

namespace {

const wchar_t kDemoFrameClass[] = L"TabDemoFrame";
const UINT_PTR kStateTimer = 1;
// Counts the frames whose Create succeeded. OnDestroy lowers it, and the frame that brings it to
// zero ends the message loop.
int s_lOpenFrames = 0;

const wchar_t* const kCaptions[] = {
    L"Start page", L"Customers", L"Quarterly sales report", L"Tasks", L"Calendar", L"Contacts",
    L"Orders",     L"Invoices",  L"Product catalogue",      L"Leads", L"Inbox",    L"Settings",
};

// A square icon of one colour with a dark frame.
HICON MakeIcon(int lSize, COLORREF clr) {
    HDC hScreen = GetDC(nullptr);
    // Made from the screen DC because a fresh memory DC holds a 1x1 monochrome bitmap, and a
    // bitmap compatible with that would have no colour.
    HBITMAP hColor = CreateCompatibleBitmap(hScreen, lSize, lSize);
    HBITMAP hMask = CreateBitmap(lSize, lSize, 1, 1, nullptr);
    HDC hdc = CreateCompatibleDC(hScreen);
    HGDIOBJ hOld = SelectObject(hdc, hColor);
    RECT rc = {0, 0, lSize, lSize};
    HBRUSH hFrame = CreateSolidBrush(RGB(40, 40, 40));
    HBRUSH hFill = CreateSolidBrush(clr);
    FillRect(hdc, &rc, hFrame);
    // Leaves a dark border of 2 pixels: for a size of 16 the fill covers 2 to 14, a square of 12.
    InflateRect(&rc, -2, -2);
    FillRect(hdc, &rc, hFill);
    DeleteObject(hFill);
    DeleteObject(hFrame);
    // Selecting the mask also releases the colour bitmap from the DC, so both are free once hOld
    // is back.
    SelectObject(hdc, hMask);
    rc = RECT{0, 0, lSize, lSize};
    FillRect(hdc, &rc, static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH)));  // all opaque
    SelectObject(hdc, hOld);
    DeleteDC(hdc);
    ReleaseDC(nullptr, hScreen);
    ICONINFO ii = {TRUE, 0, 0, hMask, hColor};
    // CreateIconIndirect copies both bitmaps, so they are deleted here. The caller owns the icon
    // and must destroy it.
    HICON hIcon = CreateIconIndirect(&ii);
    DeleteObject(hMask);
    DeleteObject(hColor);
    return hIcon;
}

// Lets the message loop run, as it does between two pages that a user opens.
void PumpPendingMessages() {
    MSG msg;
    while (PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) {
        if (msg.message == WM_QUIT) {
            // PeekMessageW has taken WM_QUIT off the queue, so it is posted again; otherwise the
            // loop in WinMain would wait for a quit that was already consumed.
            PostQuitMessage(static_cast<int>(msg.wParam));
            return;
        }
        TranslateMessage(&msg);
        DispatchMessageW(&msg);
    }
}

}  // namespace

void frmDemo::RegisterClasses(HINSTANCE hInst) {
    WNDCLASSEXW wc = {};
    wc.cbSize = sizeof(wc);
    wc.lpfnWndProc = WndProc;
    wc.hInstance = hInst;
    wc.hCursor = LoadCursor(nullptr, IDC_ARROW);
    wc.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_APPWORKSPACE + 1);
    wc.lpszClassName = kDemoFrameClass;
    RegisterClassExW(&wc);
    RegisterDemoPage(hInst);
}

frmDemo::frmDemo(const DemoOptions& options, FILE* pLog, int lFrame)
    : m_options(options), m_pLog(pLog), m_lFrame(lFrame) {}

frmDemo::~frmDemo() {
    // DestroyWindow runs OnDestroy while the members still exist. If the user has closed the
    // frame, OnDestroy has already cleared m_hWnd and this is skipped.
    if (m_hWnd) DestroyWindow(m_hWnd);
    // The pages display these icons, so they go after the windows.
    for (HICON h : m_hIcons) DestroyIcon(h);
}

bool frmDemo::Create(HINSTANCE hInst) {
    wchar_t sTitle[64];
    wsprintfW(sTitle, L"Tab strip demo - style %d", m_options.lStyle);
    // WM_NCCREATE and WM_CREATE arrive inside this call, so the MDI client and the control exist
    // when it returns. WndProc picks up the last argument, this, as the object.
    m_hWnd = CreateWindowExW(0, kDemoFrameClass, sTitle, WS_OVERLAPPEDWINDOW | WS_CLIPCHILDREN,
                             m_options.x, m_options.y, m_options.w, m_options.h, nullptr, nullptr,
                             hInst, this);
    if (!m_hWnd) return false;
    ++s_lOpenFrames;
    ShowWindow(m_hWnd, SW_SHOWNORMAL);
    UpdateWindow(m_hWnd);
    OpenPages();
    // The state is polled every 20 ms, so a change that comes and goes between two ticks is not
    // logged.
    SetTimer(m_hWnd, kStateTimer, 20, nullptr);
    return true;
}

LRESULT CALLBACK frmDemo::WndProc(HWND hWnd, UINT uMsg, WPARAM wParam, LPARAM lParam) {
    frmDemo* pThis = reinterpret_cast<frmDemo*>(GetWindowLongPtrW(hWnd, GWLP_USERDATA));
    if (uMsg == WM_NCCREATE) {
        pThis = static_cast<frmDemo*>(reinterpret_cast<CREATESTRUCTW*>(lParam)->lpCreateParams);
        SetWindowLongPtrW(hWnd, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(pThis));
        // Set here because CreateWindowExW has not returned yet and OnCreate already needs the
        // handle.
        pThis->m_hWnd = hWnd;
    }
    // Some messages, such as WM_GETMINMAXINFO, arrive before WM_NCCREATE, when no object is
    // attached yet.
    if (!pThis) return DefWindowProcW(hWnd, uMsg, wParam, lParam);
    return pThis->OnMessage(uMsg, wParam, lParam);
}

LRESULT frmDemo::OnMessage(UINT uMsg, WPARAM wParam, LPARAM lParam) {
    switch (uMsg) {
    case WM_CREATE:
        OnCreate();
        return 0;
    case WM_SIZE:
        OnSize();
        return 0;
    case WM_TIMER:
        if (wParam == kStateTimer) OnTimer();
        return 0;
    case WM_SYSCOLORCHANGE:
    case WM_SETTINGCHANGE:
        // The system tells top-level windows only; the band listens on the
        // MDI client.
        SendMessageW(m_hClient, uMsg, wParam, lParam);
        return DefFrameProcW(m_hWnd, m_hClient, uMsg, wParam, lParam);
    case WM_DESTROY:
        OnDestroy();
        return 0;
    default:
        return DefFrameProcW(m_hWnd, m_hClient, uMsg, wParam, lParam);
    }
}

void frmDemo::OnCreate() {
    HINSTANCE hInst = reinterpret_cast<HINSTANCE>(GetWindowLongPtrW(m_hWnd, GWLP_HINSTANCE));
    // No window menu, so no list of the open pages; the child identifiers count up from 50000.
    CLIENTCREATESTRUCT ccs = {nullptr, 50000};
    // Created with no size; OnSize stretches it over the frame's client area.
    m_hClient = CreateWindowExW(WS_EX_CLIENTEDGE, L"MDIClient", nullptr,
                                WS_CHILD | WS_CLIPCHILDREN | WS_VSCROLL | WS_HSCROLL | WS_VISIBLE,
                                0, 0, 0, 0, m_hWnd, nullptr, hInst, &ccs);
    // The control on the frame, loaded at run time with the demo's style.
    m_site = std::make_unique<zrMDITabsSite>(m_hWnd, true);
    zrMDITabs1 = zrMDITabs::Create(m_site.get());
    // Set before LoadControl so that an event raised during loading already has a receiver.
    // OnDestroy takes the sink back.
    zrMDITabs1->SetEventSink(this);
    m_site->LoadControl(*zrMDITabs1.Get());
    zrMDITabs1->Style(m_options.lStyle);
    zrMDITabs1->DrawIcons(m_options.bIcons);
}

void frmDemo::OnSize() {
    RECT rc;
    GetClientRect(m_hWnd, &rc);
    if (m_hClient) MoveWindow(m_hClient, 0, 0, rc.right, rc.bottom, TRUE);
}

void frmDemo::OpenPages() {
    HINSTANCE hInst = reinterpret_cast<HINSTANCE>(GetWindowLongPtrW(m_hWnd, GWLP_HINSTANCE));
    const int nCaptions = static_cast<int>(sizeof(kCaptions) / sizeof(kCaptions[0]));
    for (int i = 1; i <= m_options.lChildren; ++i) {
        wchar_t sCaption[64];
        // The first twelve pages take their caption from the table; the 13th becomes "Page 13".
        if (i <= nCaptions)
            lstrcpynW(sCaption, kCaptions[i - 1], 64);
        else
            wsprintfW(sCaption, L"Page %d", i);
        HWND hPage = CreateMDIWindowW(kDemoPageClass, sCaption, WS_VISIBLE | WS_OVERLAPPEDWINDOW,
                                      CW_USEDEFAULT, CW_USEDEFAULT, 300, 160, m_hClient, hInst, 0);
        if (!hPage) continue;
        m_hPages.push_back(hPage);
        if (m_options.bIcons) SetPageIcon(hPage, i);
        PumpPendingMessages();
    }
    if (m_options.bMaximize && !m_hPages.empty())
        SendMessageW(m_hClient, WM_MDIMAXIMIZE, reinterpret_cast<WPARAM>(m_hPages.back()), 0);
}

// Pages 1, 4, 7...: a small icon of their own; 2, 5, 8...: a large one only;
// the others the program's page icon, so that every way to a tab icon shows.
void frmDemo::SetPageIcon(HWND hPage, int i) {
    // The remainders keep red within 60 to 239, green within 90 to 239 and blue within 51 to 200.
    // Page 1 gets (107, 121, 177), page 8 gets (76, 188, 166).
    const COLORREF clr = RGB(60 + (i * 47) % 180, 90 + (i * 31) % 150, 200 - (i * 23) % 150);
    if (i % 3 == 1) {
        HICON hSmall = MakeIcon(16, clr);
        m_hIcons.push_back(hSmall);
        SendMessageW(hPage, WM_SETICON, ICON_SMALL, reinterpret_cast<LPARAM>(hSmall));
    } else if (i % 3 == 2) {
        HICON hBig = MakeIcon(32, clr);
        m_hIcons.push_back(hBig);
        // A page starts with the program's icon in both kinds, so the small one is cleared to
        // leave the large one as the only icon of its own.
        SendMessageW(hPage, WM_SETICON, ICON_SMALL, 0);
        SendMessageW(hPage, WM_SETICON, ICON_BIG, reinterpret_cast<LPARAM>(hBig));
    }
}

void frmDemo::OnTimer() {
    std::string s = StateLine();
    if (s != m_sLastState) {
        m_sLastState = s;
        Log("%s", s.c_str());
    }
}

void frmDemo::OnDestroy() {
    // The timer goes first because StateLine dereferences the control that is released below.
    KillTimer(m_hWnd, kStateTimer);
    if (zrMDITabs1) {
        // The sink is cleared before the control shuts down, so its last steps raise nothing into
        // this frame. WM_DESTROY reaches the frame before its children are destroyed, so the MDI
        // client still exists here.
        zrMDITabs1->SetEventSink(nullptr);
        zrMDITabs1->UserControl_Terminate();
        zrMDITabs1.Reset();
    }
    // Keeps the destructor from destroying the window a second time.
    m_hWnd = nullptr;
    // The demo ends when its last frame closes.
    if (--s_lOpenFrames == 0) PostQuitMessage(0);
}

int frmDemo::PageNumber(HWND hPage) const {
    // Closed pages stay in m_hPages, so the numbers of the others do not shift during a run.
    for (size_t i = 0; i < m_hPages.size(); ++i)
        if (m_hPages[i] == hPage) return static_cast<int>(i) + 1;
    return 0;
}

std::string frmDemo::StateLine() {
    using A = zrMDITabsTestAccess;
    zrMDITabs& o = *zrMDITabs1.Get();
    char buf[96];
    std::string s = "state";
    RECT rcWindow = {};
    GetWindowRect(m_hClient, &rcWindow);
    // Screen position followed by width and height, unlike the button rectangles below, which are
    // written as left, top, right, bottom.
    wsprintfA(buf, " geom=%d,%d,%d,%d", rcWindow.left, rcWindow.top,
              rcWindow.right - rcWindow.left, rcWindow.bottom - rcWindow.top);
    s += buf;
    HWND hActive = reinterpret_cast<HWND>(SendMessageW(m_hClient, WM_MDIGETACTIVE, 0, 0));
    wsprintfA(buf, " active=%d scroll=%d hot=%d pressed=%d ptab=%d capture=%d", PageNumber(hActive),
              A::Scroll(o), A::HotButton(o), A::PressedButton(o), A::PressedTab(o),
              GetCapture() == m_hClient ? 1 : 0);
    s += buf;
    const auto& cTabs = A::Tabs(o);
    s += " order=";
    // The collection counts from 1 and holds window handles as integers. The pages appear by
    // number in tab order: "3,1,2" means the third page opened is the first tab.
    for (long i = 1; i <= cTabs.Count(); ++i) {
        wsprintfA(buf, i > 1 ? ",%d" : "%d",
                  PageNumber(reinterpret_cast<HWND>(static_cast<intptr_t>(cTabs.Item(i)))));
        s += buf;
    }
    s += " rects=";
    const auto& rects = A::TabRects(o);
    for (size_t i = 0; i < rects.size(); ++i) {
        // Only the horizontal extent of each tab, as left:right.
        wsprintfA(buf, i > 0 ? ",%d:%d" : "%d:%d", rects[i].left, rects[i].right);
        s += buf;
    }
    const RECT& c = A::CloseRect(o);
    const RECT& r = A::ScrollRightRect(o);
    const RECT& l = A::ScrollLeftRect(o);
    wsprintfA(buf, " close=%d,%d,%d,%d", c.left, c.top, c.right, c.bottom);
    s += buf;
    wsprintfA(buf, " right=%d,%d,%d,%d", r.left, r.top, r.right, r.bottom);
    s += buf;
    wsprintfA(buf, " left=%d,%d,%d,%d", l.left, l.top, l.right, l.bottom);
    s += buf;
    return s;
}

void frmDemo::Log(const char* sFormat, ...) {
    // WinMain passes null when the log file could not be opened; the demo then runs without a log.
    if (!m_pLog) return;
    char buf[8192];
    va_list args;
    va_start(args, sFormat);
    // A longer text is cut to 8191 characters and still terminated.
    vsnprintf(buf, sizeof(buf), sFormat, args);
    va_end(args);
    // Frame number and milliseconds since system start lead each line, as in "f0 t=51200 TabClick
    // page=2 button=1 x=40 y=8".
    fprintf(m_pLog, "f%d t=%lu %s\n", m_lFrame, GetTickCount(), buf);
    // Flushed line by line, so the file can be followed while the demo runs.
    fflush(m_pLog);
}

void frmDemo::TabBarClick(int16_t& Button, int32_t& X, int32_t& Y) {
    Log("TabBarClick button=%d x=%d y=%d", Button, X, Y);
}

void frmDemo::TabClick(int32_t& hWnd, int16_t& Button, int32_t& X, int32_t& Y) {
    // The handle comes as a 32-bit integer and is widened before the lookup; a window that
    // OpenPages did not open is logged as page 0.
    Log("TabClick page=%d button=%d x=%d y=%d",
        PageNumber(reinterpret_cast<HWND>(static_cast<intptr_t>(hWnd))), Button, X, Y);
}

void frmDemo::ColorChanged(int32_t& Color) {
    // Unsigned, so a colour with the top bit set prints as its bits: -2147483633 gives 0x8000000F.
    Log("ColorChanged color=0x%08X", static_cast<unsigned>(Color));
}
