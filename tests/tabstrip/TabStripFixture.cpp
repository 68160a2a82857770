// Fixture of the tab strip tests: frame, MDI client, document windows.
#include "TabStripFixture.h"

// The log and the depths run in parallel: entry i of g_logDepth says how deeply message i of g_log
// was nested in the client's handling of others. LogMessage adds to both, ClearLog empties both,
// and SequenceMessages uses the depth to pick out the outermost messages. Adding to one alone
// would pair messages with the wrong depths.
MessageLog g_log;
std::vector<int> g_logDepth;

void ClearLog() {
    g_log.Clear();
    g_logDepth.clear();
}

const wchar_t kFrameClass[] = L"TabStripTestFrame";
const wchar_t kFormClass[] = L"TabStripTestFormDoc";

namespace {

// One global holds the procedure to call next, so only one ClientRecorder can be in place at a
// time.
WNDPROC g_pRecorderNext = nullptr;
int g_depth = 0;

void LogMessage(HWND hWnd, UINT uMsg, WPARAM wParam, LPARAM lParam) {
    g_log.Add(hWnd, uMsg, wParam, lParam);
    g_logDepth.push_back(g_depth);
}

// The user data is null until CreateFrame stores the client there; DefFrameProcW accepts a null
// client for the messages sent during creation.
LRESULT CALLBACK FrameProc(HWND hWnd, UINT uMsg, WPARAM wParam, LPARAM lParam) {
    HWND hClient = reinterpret_cast<HWND>(GetWindowLongPtrW(hWnd, GWLP_USERDATA));
    return DefFrameProcW(hWnd, hClient, uMsg, wParam, lParam);
}

// Document windows: log WM_CLOSE; refuse it while the "refuse" property is set.
LRESULT CALLBACK ChildProc(HWND hWnd, UINT uMsg, WPARAM wParam, LPARAM lParam) {
    // Both accepted and refused closes are logged. Returning 0 without the default handling keeps
    // the window alive.
    if (uMsg == WM_CLOSE) {
        LogMessage(hWnd, uMsg, wParam, lParam);
        if (GetPropW(hWnd, L"refuse")) return 0;
    }
    return DefMDIChildProcW(hWnd, uMsg, wParam, lParam);
}

// Logs before raising the depth, so a message from outside gets 0 and one sent to the client while
// that is being handled gets 1.
LRESULT CALLBACK RecorderProc(HWND hWnd, UINT uMsg, WPARAM wParam, LPARAM lParam) {
    LogMessage(hWnd, uMsg, wParam, lParam);
    ++g_depth;
    LRESULT r = CallWindowProcW(g_pRecorderNext, hWnd, uMsg, wParam, lParam);
    --g_depth;
    return r;
}

}  // namespace

ClientRecorder::ClientRecorder(HWND hClient) : m_hClient(hClient) {
    g_pRecorderNext = reinterpret_cast<WNDPROC>(
        SetWindowLongPtrW(hClient, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(RecorderProc)));
}

ClientRecorder::~ClientRecorder() {
    // Restores the procedure only while the recorder is still the outermost one. Otherwise this
    // would cut off whoever subclassed the client later.
    if (reinterpret_cast<WNDPROC>(GetWindowLongPtrW(m_hClient, GWLP_WNDPROC)) == RecorderProc)
        SetWindowLongPtrW(m_hClient, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(g_pRecorderNext));
}

// Keeps the outermost messages of five kinds. A WM_CLOSE that a document window receives while the
// client is handling a message has a depth above 0 and is left out.
std::vector<RecordedMessage> SequenceMessages() {
    std::vector<RecordedMessage> out;
    for (size_t i = 0; i < g_log.Items().size(); ++i) {
        const RecordedMessage& m = g_log.Items()[i];
        if (g_logDepth[i] != 0) continue;
        switch (m.uMsg) {
            case WM_SETREDRAW:
            case WM_MDIGETACTIVE:
            case WM_MDIACTIVATE:
            case WM_SETFOCUS:
            case WM_CLOSE: out.push_back(m); break;
            default: break;
        }
    }
    return out;
}

void TabStripTest::SetUp() {
    RegisterTestClass(kFrameClass, FrameProc);
    RegisterTestClass(kFormClass, ChildProc);
    ClearLog();
}

// The order matters: the sink goes first so that ending the control raises nothing into the test,
// the control ends while its windows still exist, and the site, which the control was created
// with, goes last.
void TabStripTest::TearDown() {
    if (m_tabs) {
        m_tabs->SetEventSink(nullptr);
        m_tabs->UserControl_Terminate();
        m_tabs.Reset();
    }
    if (m_hFrame) DestroyWindow(m_hFrame);
    m_hFrame = m_hClient = nullptr;
    ReleaseCapture();
    PumpMessages();
    m_site.reset();
}

void TabStripTest::CreateFrame(int x, int y, int w, int h) {
    HINSTANCE hInst = GetModuleHandleW(nullptr);
    m_hFrame = CreateWindowExW(0, kFrameClass, L"frame", WS_OVERLAPPEDWINDOW | WS_CLIPCHILDREN, x,
                               y, w, h, nullptr, nullptr, hInst, nullptr);
    ASSERT_NE(m_hFrame, nullptr);
    CLIENTCREATESTRUCT ccs = {nullptr, 50000};
    m_hClient = CreateWindowExW(WS_EX_CLIENTEDGE, L"MDIClient", nullptr,
                                WS_CHILD | WS_CLIPCHILDREN | WS_VISIBLE, 0, 0, 0, 0, m_hFrame,
                                reinterpret_cast<HMENU>(0xCAC), hInst, &ccs);
    ASSERT_NE(m_hClient, nullptr);
    // Must come before ShowWindow: the client is created with no size, and DefFrameProcW fits it
    // to the frame on WM_SIZE only if it knows the client.
    SetWindowLongPtrW(m_hFrame, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(m_hClient));
    // Taken before a control is loaded, so tests can tell whether the client is subclassed.
    m_pClientProcBefore = reinterpret_cast<WNDPROC>(GetWindowLongPtrW(m_hClient, GWLP_WNDPROC));
    ShowWindow(m_hFrame, SW_SHOWNORMAL);
    UpdateWindow(m_hFrame);
    PumpMessages();
}

void TabStripTest::LoadControl(bool bUserMode) {
    m_site = std::make_unique<zrMDITabsSite>(m_hFrame, bUserMode);
    m_tabs = zrMDITabs::Create(m_site.get());
    // Connected before the load, so events raised during it are recorded too.
    m_tabs->SetEventSink(&m_events);
    m_site->LoadControl(*m_tabs.Get());
}

void TabStripTest::ResizeFrame(int w, int h) {
    SetWindowPos(m_hFrame, nullptr, 0, 0, w, h, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    PumpMessages();
}

HWND TabStripTest::NewChild(const wchar_t* sCaption, const wchar_t* sClass) {
    HWND h = CreateMDIWindowW(sClass, sCaption, WS_VISIBLE | WS_OVERLAPPEDWINDOW, CW_USEDEFAULT,
                              CW_USEDEFAULT, 200, 150, m_hClient, GetModuleHandleW(nullptr), 0);
    EXPECT_NE(h, nullptr);
    return h;
}

// The collection counts from 1 and holds handles as 32-bit numbers, which are sign-extended to
// make a HWND.
std::vector<HWND> TabStripTest::TabHandles() {
    std::vector<HWND> out;
    auto& c = Access::Tabs(*m_tabs.Get());
    for (long i = 1; i <= c.Count(); ++i)
        out.push_back(reinterpret_cast<HWND>(static_cast<intptr_t>(c.Item(i))));
    return out;
}

std::vector<int32_t> TabStripTest::TabColors() {
    std::vector<int32_t> out;
    auto& c = Access::ColorIndex(*m_tabs.Get());
    for (long i = 1; i <= c.Count(); ++i) out.push_back(c.Item(i));
    return out;
}

HWND TabStripTest::ActiveChild() {
    return reinterpret_cast<HWND>(SendMessageW(m_hClient, WM_MDIGETACTIVE, 0, 0));
}

// The whole window's width, borders included, because the strip is measured from the window's
// edge.
int TabStripTest::WindowWidth() {
    RECT rc;
    GetWindowRect(m_hClient, &rc);
    return rc.right - rc.left;
}

// Puts a known layout in place of the computed one. Three buttons, each 14 wide and 15 high, touch
// each other: for W = 600, scroll left is 555 to 569, scroll right 569 to 583 and close 583 to
// 597.
void TabStripTest::SetLayout(const std::vector<RECT>& rcTabs) {
    Access::TabRects(*m_tabs.Get()) = rcTabs;
    const int W = WindowWidth();
    Access::CloseRect(*m_tabs.Get()) = Rc(W - 17, 5, W - 3, 20);
    Access::ScrollRightRect(*m_tabs.Get()) = Rc(W - 31, 5, W - 17, 20);
    Access::ScrollLeftRect(*m_tabs.Get()) = Rc(W - 45, 5, W - 31, 20);
    Access::ButtonsWidth(*m_tabs.Get()) = 47;
}

void TabStripTest::CursorToClient(int x, int y) {
    POINT pt = {x, y};
    ClientToScreen(m_hClient, &pt);
    SetCursorPos(pt.x, pt.y);
}

// Strip coordinates are client coordinates moved by (2, 25).
void TabStripTest::CursorToStrip(int x, int y) { CursorToClient(x - 2, y - 25); }

// WM_SETCURSOR carries the mouse message in the high word but no position, so the cursor has to be
// placed with CursorToStrip first.
void TabStripTest::BandMessage(UINT uMsg) {
    SendMessageW(m_hClient, WM_SETCURSOR, reinterpret_cast<WPARAM>(m_hClient),
                 MAKELPARAM(HTNOWHERE, uMsg));
}

// The position sent is a fixed (1, 1), so it does not follow the cursor the test has placed.
void TabStripTest::ClientMessage(UINT uMsg) {
    SendMessageW(m_hClient, uMsg, uMsg == WM_MOUSEMOVE ? 0 : MK_LBUTTON, MAKELPARAM(1, 1));
}
