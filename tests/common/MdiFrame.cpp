// MdiFrame: the frame, its MDI client, the control and the pages.
#include "MdiFrame.h"

#include "zrMDITabsTestAccess.h"

#include <cstring>

const wchar_t kTestInnerClass[] = L"TestInnerPanel";

// Two lists in step: entry i of g_logDepth is the nesting depth at which message i of g_log
// arrived. Whatever adds to or clears one must do the same to the other.
MessageLog g_log;
std::vector<int> g_logDepth;

namespace {

using Access = zrMDITabsTestAccess;

const wchar_t kFrameClass[] = L"TestMdiFrame";
const wchar_t kPrevProcProp[] = L"TestMdiFramePrevProc";

// Counts on for the life of the process, across frames, and is not reset, so a test has to compare
// readings taken before and after.
long g_lDrawPasses = 0;
WNDPROC g_pRecorderNext = nullptr;
int g_depth = 0;

// The client's handle is read from the frame's user data. It is null until Create stores it, which
// covers the messages that arrive while the frame is being created.
LRESULT CALLBACK FrameProc(HWND hWnd, UINT uMsg, WPARAM wParam, LPARAM lParam) {
    HWND hClient = reinterpret_cast<HWND>(GetWindowLongPtrW(hWnd, GWLP_USERDATA));
    return DefFrameProcW(hWnd, hClient, uMsg, wParam, lParam);
}

// Under the control's thunk on the MDI client: a draw pass asks for the
// active child with the address of a flag; the command sequences and the
// mouse handling ask without one.
LRESULT CALLBACK ClientCountingProc(HWND hWnd, UINT uMsg, WPARAM wParam, LPARAM lParam) {
    // The next procedure is fetched before the call, and the property is removed only after
    // WM_NCDESTROY, the window's last message, has been passed on.
    WNDPROC pNext = reinterpret_cast<WNDPROC>(GetPropW(hWnd, kPrevProcProp));
    if (uMsg == WM_MDIGETACTIVE && lParam != 0) ++g_lDrawPasses;
    const LRESULT r = CallWindowProcW(pNext, hWnd, uMsg, wParam, lParam);
    if (uMsg == WM_NCDESTROY) RemovePropW(hWnd, kPrevProcProp);
    return r;
}

// Logs a message before passing it on, so the log is in order of arrival. Depth 0 means it came
// from outside; a message sent to the client while another is being handled gets 1 or more. The
// pages are given the same counter through TestPage::LogTo.
LRESULT CALLBACK RecorderProc(HWND hWnd, UINT uMsg, WPARAM wParam, LPARAM lParam) {
    g_log.Add(hWnd, uMsg, wParam, lParam);
    g_logDepth.push_back(g_depth);
    ++g_depth;
    LRESULT r = CallWindowProcW(g_pRecorderNext, hWnd, uMsg, wParam, lParam);
    --g_depth;
    return r;
}

void Register(const wchar_t* sName, WNDPROC proc, HBRUSH hbr) {
    WNDCLASSEXW wc = {};
    // A window class stays registered after its windows are gone, so a second frame in the same
    // process finds it here and registers nothing.
    if (GetClassInfoExW(GetModuleHandleW(nullptr), sName, &wc)) return;
    wc.cbSize = sizeof(wc);
    wc.lpfnWndProc = proc;
    wc.hInstance = GetModuleHandleW(nullptr);
    wc.hCursor = LoadCursorW(nullptr, IDC_ARROW);
    wc.hbrBackground = hbr;
    wc.lpszClassName = sName;
    RegisterClassExW(&wc);
}

BOOL CALLBACK CollectFormWindow(HWND hWnd, LPARAM lParam) {
    char sClass[260] = {};
    GetClassNameA(hWnd, sClass, sizeof(sClass));
    // Matches "Form" anywhere in the class name, with case. Returning TRUE keeps the enumeration
    // going after a match.
    if (std::strstr(sClass, "Form")) reinterpret_cast<std::vector<HWND>*>(lParam)->push_back(hWnd);
    return TRUE;
}

}  // namespace

void ClearLog() {
    g_log.Clear();
    g_logDepth.clear();
}

// The control goes first, while the frame and the client it works on still exist.
CMdiFrame::~CMdiFrame() {
    TerminateControl();
    DestroyFrame();
}

bool CMdiFrame::Create(int x, int y, int w, int h) {
    Register(kFrameClass, FrameProc, reinterpret_cast<HBRUSH>(COLOR_APPWORKSPACE + 1));
    Register(kTestInnerClass, DefWindowProcW, reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1));
    TestPage::RegisterClasses();
    TestPage::LogTo(&g_log, &g_logDepth, &g_depth);
    HINSTANCE hInst = GetModuleHandleW(nullptr);
    m_hFrame = CreateWindowExW(0, kFrameClass, L"frame", WS_OVERLAPPEDWINDOW | WS_CLIPCHILDREN, x, y,
                               w, h, nullptr, nullptr, hInst, nullptr);
    if (!m_hFrame) return false;
    CLIENTCREATESTRUCT ccs = {nullptr, 50000};
    m_hClient = CreateWindowExW(WS_EX_CLIENTEDGE, L"MDIClient", nullptr,
                                WS_CHILD | WS_CLIPCHILDREN | WS_VISIBLE, 0, 0, 0, 0, m_hFrame,
                                reinterpret_cast<HMENU>(0xCAC), hInst, &ccs);
    if (!m_hClient) return false;
    // Must come before ShowWindow: the WM_SIZE that follows then reaches DefFrameProcW with a
    // client, which it sizes from 0 by 0 to fill the frame.
    SetWindowLongPtrW(m_hFrame, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(m_hClient));
    WNDPROC pPrev = reinterpret_cast<WNDPROC>(GetWindowLongPtrW(m_hClient, GWLP_WNDPROC));
    // Set before the procedure is swapped, since ClientCountingProc looks it up on every message.
    // All this happens before Load, so the control's own hook ends up above the counter.
    SetPropW(m_hClient, kPrevProcProp, reinterpret_cast<HANDLE>(pPrev));
    SetWindowLongPtrW(m_hClient, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(ClientCountingProc));
    m_pClientProcBefore = ClientCountingProc;
    ShowWindow(m_hFrame, SW_SHOWNORMAL);
    SetForegroundWindow(m_hFrame);
    UpdateWindow(m_hFrame);
    PumpMessages();
    return true;
}

void CMdiFrame::Load(bool bUserMode, IzrMDITabsEvents* pEvents) {
    m_site = std::make_unique<zrMDITabsSite>(m_hFrame, bUserMode);
    m_tabs = zrMDITabs::Create(m_site.get());
    // Without a sink from the caller the frame's own recorder is used. It is set before
    // LoadControl, so events raised during loading are not missed.
    m_tabs->SetEventSink(pEvents ? pEvents : &m_events);
    m_site->LoadControl(*m_tabs.Get());
}

void CMdiFrame::ReserveBand() {
    // Nothing moves or changes size; SWP_FRAMECHANGED alone makes Windows send WM_NCCALCSIZE, so
    // the client's non-client area is worked out again with the control in place.
    SetWindowPos(m_hClient, nullptr, 0, 0, 0, 0,
                 SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE | SWP_FRAMECHANGED);
}

void CMdiFrame::LoadAtRunTime(IzrMDITabsEvents* pEvents) {
    Load(true, pEvents);
    ReserveBand();
}

void CMdiFrame::TerminateControl() {
    // Makes a repeated call harmless, such as the destructor's after a test has already ended the
    // control. The sink is detached before the termination, so nothing raised by it reaches a
    // recorder.
    if (!m_tabs) return;
    m_tabs->SetEventSink(nullptr);
    m_tabs->UserControl_Terminate();
    m_tabs.Reset();
}

void CMdiFrame::DestroyFrame() {
    // Destroying the frame takes the client and its pages with it, hence both handles are cleared.
    // IsWindow covers a frame that a test has already destroyed.
    if (m_hFrame && IsWindow(m_hFrame)) DestroyWindow(m_hFrame);
    m_hFrame = m_hClient = nullptr;
}

HWND CMdiFrame::OpenPage(const std::wstring& sCaption, const wchar_t* sClass, DWORD dwStyle) {
    return TestPage::Create(m_hClient, sClass, sCaption, 200, 120, dwStyle);
}

HWND CMdiFrame::NewInner(HWND hParent, const wchar_t* sClass) {
    return CreateWindowExW(0, sClass, L"inner", WS_CHILD | WS_VISIBLE, 4, 4, 60, 30, hParent,
                           nullptr, GetModuleHandleW(nullptr), nullptr);
}

std::vector<HWND> CMdiFrame::FormWindows() const {
    std::vector<HWND> out;
    // EnumChildWindows visits all descendants, so windows inside the pages are looked at too.
    if (m_hClient) EnumChildWindows(m_hClient, CollectFormWindow, reinterpret_cast<LPARAM>(&out));
    return out;
}

std::vector<HWND> CMdiFrame::TabHandles() { return Access::TabWindows(*m_tabs.Get()); }

std::vector<int32_t> CMdiFrame::TabColors() {
    std::vector<int32_t> out;
    const auto& c = Access::ColorIndex(*m_tabs.Get());
    for (long i = 1; i <= c.Count(); ++i) out.push_back(c.Item(i));
    return out;
}

HWND CMdiFrame::ActiveChild() const {
    // The zero lParam keeps this query out of the draw pass count in ClientCountingProc.
    return reinterpret_cast<HWND>(SendMessageW(m_hClient, WM_MDIGETACTIVE, 0, 0));
}

RECT CMdiFrame::ClientWindowRect() const {
    RECT rc = {};
    GetWindowRect(m_hClient, &rc);
    // Moved to start at 0, 0, so the rectangle is in window coordinates: left 100 and right 500
    // become 0 and 400.
    OffsetRect(&rc, -rc.left, -rc.top);
    return rc;
}

void CMdiFrame::CursorToClient(int x, int y) const {
    POINT pt = {x, y};
    ClientToScreen(m_hClient, &pt);
    SetCursorPos(pt.x, pt.y);
}

// Strip point (10, 5) becomes client point (8, 5 - kS); a negative y lies above the client area.
void CMdiFrame::CursorToStrip(int x, int y) const { CursorToClient(x - 2, y - kS); }

void CMdiFrame::BandMessage(UINT uMsg, WORD wHitTest) const {
    // WM_SETCURSOR carries the hit test in the low word and the mouse message in the high word. It
    // holds no point, so the cursor has to be placed first.
    SendMessageW(m_hClient, WM_SETCURSOR, reinterpret_cast<WPARAM>(m_hClient),
                 MAKELPARAM(wHitTest, uMsg));
}

// The control reads the cursor, not the message's point. The point given is
// inside the client area: a right-button release elsewhere would make the
// default handling open the frame's system menu, a modal loop.
void CMdiFrame::ClientMessage(UINT uMsg) const {
    SendMessageW(m_hClient, uMsg, uMsg == WM_MOUSEMOVE ? 0 : MK_LBUTTON, MAKELPARAM(1, 1));
}

long CMdiFrame::DrawPasses() const { return g_lDrawPasses; }

ClientRecorder::ClientRecorder(HWND hClient) : m_hClient(hClient) {
    // The previous procedure is kept in one global, so only one recorder may live at a time. A
    // second on the same client would get RecorderProc as its own next procedure and call itself
    // without end.
    g_pRecorderNext = reinterpret_cast<WNDPROC>(
        SetWindowLongPtrW(hClient, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(RecorderProc)));
}

ClientRecorder::~ClientRecorder() {
    // Restored only if RecorderProc is still on top; if something hooked the client later, writing
    // the old procedure back would cut that hook out.
    if (reinterpret_cast<WNDPROC>(GetWindowLongPtrW(m_hClient, GWLP_WNDPROC)) == RecorderProc)
        SetWindowLongPtrW(m_hClient, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(g_pRecorderNext));
}

std::vector<RecordedMessage> SequenceMessages() {
    std::vector<RecordedMessage> out;
    for (size_t i = 0; i < g_log.Items().size(); ++i) {
        const RecordedMessage& m = g_log.Items()[i];
        // Keeps only messages sent from outside any logged handling; those that arise while
        // another is being processed are left out. The switch then drops kinds that are not part
        // of a command sequence, and the order stays as logged.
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
