// End to end over the program's own run at 40 pages, with real X input
// (xdotool): the ways to reach any page at once. The wheel over the band
// moves the row by steps and stops at both ends, Ctrl+wheel steps through
// the pages, a wheel turn over a page leaves the row alone and reaches the
// page; a tab dragged onto an arrow is dropped at that end of the scrolled
// row; the page list (Ctrl+Alt+Down, a right-click on the band where there
// is no tab) shows every page's whole caption and chooses by mouse, arrow
// keys and digit; Ctrl+1, Ctrl+5, Ctrl+9; the tooltip's reshow time; Escape
// in the address box; a minimised page whose tab is pressed.
//
// The program runs on this thread; the scenario on a second one, which
// drives X, reads the windows and runs the few in-process reads and the
// set-up (40 pages with long titles) on the program's thread.
#include <windows.h>
#include <commctrl.h>
#include <oleacc.h>

#include <gtest/gtest.h>

#include <cstdarg>
#include <cstdio>
#include <functional>
#include <string>
#include <vector>

#include "ProgramRun.h"
#include "frmMain.h"
#include "frmWebBrowser.h"
#include "zrMDITabs.h"
#include "zrMDITabsTestAccess.h"

using Access = zrMDITabsTestAccess;

namespace {

const int kPages = 40;
const int kStep = 33;  // one scroll step of the row, in pixels

// The wheel messages that the program's message loop got, with the window
// each was for: a turn that goes to its window passes the loop.
std::vector<HWND> g_wheelTargets;
HHOOK g_hLoopHook = nullptr;

LRESULT CALLBACK LoopHook(int nCode, WPARAM wParam, LPARAM lParam) {
    const MSG* p = reinterpret_cast<const MSG*>(lParam);
    if (nCode == HC_ACTION && wParam == PM_REMOVE && p->message == WM_MOUSEWHEEL)
        g_wheelTargets.push_back(p->hwnd);
    return CallNextHookEx(g_hLoopHook, nCode, wParam, lParam);
}

// --- real input ---

// xdotool with printf-style arguments, started as a Unix program; waits for
// it and lets the program take the input in.
void X(const char* sFormat, ...) {
    char s[256];
    va_list args;
    va_start(args, sFormat);
    std::vsnprintf(s, sizeof(s), sFormat, args);
    va_end(args);
    std::wstring sCmd = L"Z:\\usr\\bin\\xdotool ";
    for (const char* c = s; *c; ++c) sCmd += static_cast<wchar_t>(*c);
    STARTUPINFOW si = {};
    si.cb = sizeof(si);
    PROCESS_INFORMATION pi = {};
    if (!CreateProcessW(nullptr, &sCmd[0], nullptr, nullptr, FALSE, 0, nullptr, nullptr, &si, &pi)) {
        ADD_FAILURE() << "xdotool could not be started";
        return;
    }
    WaitForSingleObject(pi.hProcess, 20000);
    CloseHandle(pi.hThread);
    CloseHandle(pi.hProcess);
    Sleep(120);
}

// Moves twice, so that the program sees a move at the place itself.
void MoveTo(POINT pt) {
    X("mousemove %ld %ld", pt.x - 1, pt.y);
    X("mousemove %ld %ld", pt.x, pt.y);
}

bool WaitFor(const std::function<bool()>& condition, DWORD ms = 5000) {
    const DWORD t0 = GetTickCount();
    while (!condition()) {
        if (GetTickCount() - t0 > ms) return false;
        Sleep(50);
    }
    return true;
}

// --- the program as the scenario sees it ---

class Program;
// The row's scroll offset comes to lWant, once the program has taken in
// the input queued for it, and stays there.
::testing::AssertionResult ScrollSettlesAt(const Program& p, int32_t lWant);

struct Band {
    std::vector<HWND> tabs;
    std::vector<RECT> rects;  // tab-row coordinates
    RECT rcLeft = {}, rcRight = {}, rcClose = {};
    int32_t lScroll = 0;
};

class Program {
public:
    bool Find() {
        m_hFrame = FindWindowW(frmMain::kClassName, nullptr);
        m_hClient = m_hFrame ? FindWindowExW(m_hFrame, nullptr, L"MDIClient", nullptr) : nullptr;
        m_pMain = m_hFrame ? reinterpret_cast<frmMain*>(GetWindowLongPtrW(m_hFrame, GWLP_USERDATA)) : nullptr;
        return m_hClient && m_pMain;
    }
    frmMain& Main() const { return *m_pMain; }
    HWND Client() const { return m_hClient; }
    HWND Active() const { return reinterpret_cast<HWND>(SendMessageW(m_hClient, WM_MDIGETACTIVE, 0, 0)); }

    Band Read() const {
        Band b;
        OnProgramThread([&] {
            if (!IsWindow(m_hFrame) || !m_pMain->zrMDITabs1) return;
            zrMDITabs& o = *m_pMain->zrMDITabs1.Get();
            b.tabs = Access::TabWindows(o);
            b.rects = Access::TabRects(o);
            b.rcLeft = Access::ScrollLeftRect(o);
            b.rcRight = Access::ScrollRightRect(o);
            b.rcClose = Access::CloseRect(o);
            b.lScroll = Access::Scroll(o);
        });
        return b;
    }
    int32_t Scroll() const { return Read().lScroll; }
    RECT Window() const {
        RECT rc = {};
        GetWindowRect(m_hClient, &rc);
        return rc;
    }
    int Width() const {
        const RECT rc = Window();
        return rc.right - rc.left;
    }
    // The scroll offset of a row scrolled to its end: the last tab ends at
    // the buttons' edge, W - 49.
    int32_t EndScroll() const {
        const Band b = Read();
        const int32_t l = b.rects.back().right - (Width() - 49);
        return l > 0 ? l : 0;
    }
    // Points on the screen: the middle of tab position i (1-based) as it
    // shows now, of a button, of the active page's body.
    POINT TabPoint(long i) const {
        const Band b = Read();
        const RECT& r = b.rects.at(static_cast<size_t>(i - 1));
        return POINT{Window().left + 1 + (r.left + r.right) / 2 - b.lScroll, Window().top + 12};
    }
    POINT ButtonPoint(const RECT& r) const {
        return POINT{Window().left + 1 + (r.left + r.right) / 2, Window().top + (r.top + r.bottom) / 2};
    }
    // A point of the band over the row, away from its ends.
    POINT BandPoint() const {
        const RECT rc = Window();
        return POINT{rc.left + (rc.right - rc.left - 49) / 2, rc.top + 12};
    }
    POINT PageBodyPoint() const {
        const RECT rc = Window();
        return POINT{(rc.left + rc.right) / 2, (rc.top + rc.bottom) / 2};
    }
    long TabOf(HWND h) const {
        const Band b = Read();
        for (size_t i = 0; i < b.tabs.size(); ++i)
            if (b.tabs[i] == h) return static_cast<long>(i) + 1;
        return 0;
    }
    HWND TabWindow(long i) const { return Read().tabs.at(static_cast<size_t>(i - 1)); }
    // Tab i shows whole between the row's start and the buttons.
    bool TabInView(long i) const {
        const Band b = Read();
        const RECT& r = b.rects.at(static_cast<size_t>(i - 1));
        return r.left - b.lScroll >= 0 && r.right - b.lScroll <= Width() - 49;
    }
    std::wstring Title(HWND h) const {
        wchar_t s[256] = {};
        GetWindowTextW(h, s, 256);
        return s;
    }

private:
    HWND m_hFrame = nullptr;
    HWND m_hClient = nullptr;
    frmMain* m_pMain = nullptr;
};

::testing::AssertionResult ScrollSettlesAt(const Program& p, int32_t lWant) {
    WaitFor([&] { return p.Scroll() == lWant; }, 4000);
    Sleep(400);
    const int32_t lNow = p.Scroll();
    if (lNow == lWant) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "the row's scroll offset is " << lNow << ", not " << lWant;
}

std::wstring TitleOf(int i) {
    wchar_t s[96];
    std::swprintf(s, 96, L"%02d \x5BA2\x6237 customer orders, contacts and tasks", i);
    return s;
}

// --- the page list, read as a screen reader reads a system menu ---

HWND ShownMenu() {
    HWND h = FindWindowW(L"#32768", nullptr);
    return h && IsWindowVisible(h) ? h : nullptr;
}

struct MenuItem {
    std::wstring sText;
    bool bChecked;
};

std::vector<MenuItem> MenuItems(HWND hMenuWnd) {
    std::vector<MenuItem> out;
    HMENU hMenu = reinterpret_cast<HMENU>(SendMessageW(hMenuWnd, MN_GETHMENU, 0, 0));
    const int n = hMenu ? GetMenuItemCount(hMenu) : 0;
    for (int i = 0; i < n; ++i) {
        wchar_t s[256] = {};
        GetMenuStringW(hMenu, static_cast<UINT>(i), s, 256, MF_BYPOSITION);
        out.push_back({s, (GetMenuState(hMenu, static_cast<UINT>(i), MF_BYPOSITION) & MF_CHECKED) != 0});
    }
    return out;
}

// The names and the role that the system's accessible object of the menu
// window gives.
std::vector<std::wstring> AccessibleMenuNames(HWND hMenuWnd, long* pRole) {
    std::vector<std::wstring> out;
    IAccessible* p = nullptr;
    if (FAILED(AccessibleObjectFromWindow(hMenuWnd, static_cast<DWORD>(OBJID_CLIENT), IID_IAccessible,
                                          reinterpret_cast<void**>(&p))) || !p)
        return out;
    VARIANT vSelf;
    vSelf.vt = VT_I4;
    vSelf.lVal = CHILDID_SELF;
    VARIANT vRole;
    VariantInit(&vRole);
    if (SUCCEEDED(p->get_accRole(vSelf, &vRole)) && vRole.vt == VT_I4) *pRole = vRole.lVal;
    long n = 0;
    p->get_accChildCount(&n);
    for (long i = 1; i <= n; ++i) {
        VARIANT v;
        v.vt = VT_I4;
        v.lVal = i;
        BSTR b = nullptr;
        p->get_accName(v, &b);
        out.push_back(b ? std::wstring(b, SysStringLen(b)) : std::wstring());
        SysFreeString(b);
    }
    p->Release();
    return out;
}

// --- the tooltip ---

BOOL CALLBACK FindShownTip(HWND hWnd, LPARAM lParam) {
    wchar_t sClass[64] = {};
    GetClassNameW(hWnd, sClass, 64);
    DWORD dwPid = 0;
    GetWindowThreadProcessId(hWnd, &dwPid);
    if (dwPid == GetCurrentProcessId() && _wcsicmp(sClass, TOOLTIPS_CLASSW) == 0 && IsWindowVisible(hWnd)) {
        *reinterpret_cast<HWND*>(lParam) = hWnd;
        return FALSE;
    }
    return TRUE;
}

// The text of the tip that shows, empty for none.
std::wstring ShownTip() {
    HWND hTip = nullptr;
    EnumWindows(FindShownTip, reinterpret_cast<LPARAM>(&hTip));
    if (!hTip) return std::wstring();
    wchar_t s[512] = {};
    SendMessageW(hTip, WM_GETTEXT, 512, reinterpret_cast<LPARAM>(s));
    return s;
}

// --- the scenario ---

void OpenPages(Program& p) {
    OnProgramThread([&] {
        for (int i = 2; i <= kPages; ++i) {
            wchar_t sUrl[64];
            std::swprintf(sUrl, 64, L"http://127.0.0.1:9/page%d", i);
            p.Main().NewPage(sUrl);
        }
    });
    ASSERT_TRUE(WaitFor([&] { return p.Read().tabs.size() == static_cast<size_t>(kPages); }, 30000))
        << "the program did not open " << kPages << " pages";
    // Each page's title as its browser would report it.
    const Band b = p.Read();
    OnProgramThread([&] {
        for (size_t i = 0; i < b.tabs.size(); ++i) {
            frmWebBrowser* pPage = frmWebBrowser::FromHandle(b.tabs[i]);
            if (pPage) pPage->WebBrowser1_TitleChange(TitleOf(static_cast<int>(i) + 1));
        }
    });
    Sleep(500);
}

void WheelOverTheBand(Program& p) {
    SCOPED_TRACE("the wheel over the band");
    const int32_t lEnd = p.EndScroll();
    ASSERT_GT(lEnd, 20 * kStep) << "40 pages do not fill the row";
    MoveTo(p.BandPoint());
    X("click --repeat 40 --delay 20 5");
    ASSERT_TRUE(ScrollSettlesAt(p, lEnd)) << "the row near its end did not reach it";
    const int32_t lStart = lEnd;
    X("click 5");
    EXPECT_TRUE(ScrollSettlesAt(p, lStart)) << "at the end a turn down does not move the row";
    X("click 4");
    EXPECT_TRUE(ScrollSettlesAt(p, lStart - kStep)) << "one notch up is one step towards the start";
    X("click --repeat 3 --delay 60 4");
    EXPECT_TRUE(ScrollSettlesAt(p, lStart - 4 * kStep)) << "three more notches, three more steps";
    X("click --repeat 80 --delay 15 4");
    EXPECT_TRUE(ScrollSettlesAt(p, 0)) << "many notches up reach the start";
    X("click 4");
    EXPECT_TRUE(ScrollSettlesAt(p, 0)) << "at the start a turn up does not move the row";
    X("click --repeat 3 --delay 60 5");
    EXPECT_TRUE(ScrollSettlesAt(p, 3 * kStep)) << "three notches down, three steps towards the end";
    X("click --repeat 80 --delay 15 5");
    EXPECT_TRUE(ScrollSettlesAt(p, lEnd)) << "many notches down reach the end";

    // Over the lit scroll-left arrow (which holds the mouse capture) the
    // horizontal wheel arrives with its direction: right towards the end.
    X("click --repeat 2 --delay 60 4");
    ASSERT_TRUE(ScrollSettlesAt(p, lEnd - 2 * kStep));
    const Band b = p.Read();
    MoveTo(p.ButtonPoint(b.rcLeft));
    X("click 6");
    EXPECT_TRUE(ScrollSettlesAt(p, lEnd - 3 * kStep)) << "the wheel tilted left is a step towards the start";
    X("click 7");
    EXPECT_TRUE(ScrollSettlesAt(p, lEnd - 2 * kStep)) << "the wheel tilted right is a step towards the end";
}

void WheelOverAPage(Program& p) {
    SCOPED_TRACE("the wheel over a page");
    MoveTo(p.PageBodyPoint());
    const int32_t s0 = p.Scroll();
    OnProgramThread([] { g_wheelTargets.clear(); });
    X("click 4");
    X("click 5");
    EXPECT_TRUE(ScrollSettlesAt(p, s0)) << "a turn over a page does not move the row";
    std::vector<HWND> targets;
    OnProgramThread([&] { targets = g_wheelTargets; });
    const HWND hPage = p.Active();
    ASSERT_EQ(2u, targets.size()) << "the turns over the page did not reach the message loop";
    for (HWND h : targets) EXPECT_TRUE(h == hPage || IsChild(hPage, h)) << "a turn went to " << h;

    // Over the band the turns are used up there.
    MoveTo(p.BandPoint());
    OnProgramThread([] { g_wheelTargets.clear(); });
    X("click 4");
    EXPECT_TRUE(ScrollSettlesAt(p, s0 - kStep));
    OnProgramThread([&] { targets = g_wheelTargets; });
    EXPECT_TRUE(targets.empty()) << "a turn over the band went on to a window";
}

void ControlWheel(Program& p) {
    SCOPED_TRACE("Ctrl+wheel over the band");
    const long n = static_cast<long>(p.Read().tabs.size());
    const long lActive = p.TabOf(p.Active());
    MoveTo(p.BandPoint());
    const long lNext = lActive == n ? 1 : lActive + 1;
    X("keydown ctrl");
    X("click 5");
    X("keyup ctrl");
    EXPECT_TRUE(WaitFor([&] { return p.Active() == p.TabWindow(lNext); })) << "Ctrl+down: the next page";
    X("keydown ctrl");
    X("click --repeat 2 --delay 80 4");
    X("keyup ctrl");
    const long lPrevious = lActive == 1 ? n : lActive - 1;
    EXPECT_TRUE(WaitFor([&] { return p.Active() == p.TabWindow(lPrevious); }))
        << "Ctrl+up twice: back past the page it started on";
}

// Pressed, moved onto an arrow and held there: the row scrolls under the
// tab to that end and the tab is dropped there.
void DragOntoArrow(Program& p, long lTab, bool bRight) {
    const HWND hDragged = p.TabWindow(lTab);
    MoveTo(p.TabPoint(lTab));
    X("mousedown 1");
    const Band b = p.Read();
    MoveTo(p.ButtonPoint(bRight ? b.rcRight : b.rcLeft));
    const int32_t lWant = bRight ? p.EndScroll() : 0;
    EXPECT_TRUE(WaitFor([&] { return p.Scroll() == lWant; }, 10000))
        << "held on the arrow the row did not reach its end: " << p.Scroll() << ", not " << lWant;
    Sleep(200);
    X("mouseup 1");
    const long n = static_cast<long>(p.Read().tabs.size());
    EXPECT_EQ(bRight ? n : 1, p.TabOf(hDragged)) << "the dragged tab's place";
    EXPECT_EQ(hDragged, p.Active());
    EXPECT_TRUE(p.TabInView(p.TabOf(hDragged))) << "the dropped tab shows";
}

void DragPastTheEnds(Program& p) {
    SCOPED_TRACE("a tab dragged past the ends");
    X("key ctrl+1");
    ASSERT_TRUE(WaitFor([&] { return p.Scroll() == 0; }));
    DragOntoArrow(p, 2, true);
    DragOntoArrow(p, p.TabOf(p.Active()) - 3, false);
}

void ExpectListShows(Program& p, HWND hMenuWnd, const char* sHow) {
    SCOPED_TRACE(sHow);
    const Band b = p.Read();
    const std::vector<MenuItem> items = MenuItems(hMenuWnd);
    ASSERT_EQ(b.tabs.size(), items.size()) << "one item per page";
    const HWND hActive = p.Active();
    for (size_t i = 0; i < items.size(); ++i) {
        std::wstring sWant = p.Title(b.tabs[i]);
        if (i < 9) sWant = L"&" + std::to_wstring(i + 1) + L" " + sWant;
        EXPECT_EQ(sWant, items[i].sText) << "item " << i + 1;
        EXPECT_EQ(b.tabs[i] == hActive, items[i].bChecked) << "item " << i + 1 << " checked";
    }
    RECT rc = {};
    GetWindowRect(hMenuWnd, &rc);
    EXPECT_EQ(p.Window().top + 25, rc.top) << "the list opens just below the band";
    EXPECT_EQ(p.Window().left, rc.left) << "at the band's left edge";
    long lRole = 0;
    const std::vector<std::wstring> names = AccessibleMenuNames(hMenuWnd, &lRole);
    std::printf("  the menu's accessible object: role %ld, %u children\n", lRole, unsigned(names.size()));
    if (!names.empty()) {
        EXPECT_EQ(ROLE_SYSTEM_MENUPOPUP, lRole);
        ASSERT_EQ(items.size(), names.size());
        EXPECT_EQ(p.Title(b.tabs[20]), names[20]) << "a screen reader reads the whole caption";
    }
}

HWND OpenListByKeys(Program& p) {
    X("key ctrl+alt+Down");
    HWND h = nullptr;
    EXPECT_TRUE(WaitFor([&] { return (h = ShownMenu()) != nullptr; })) << "Ctrl+Alt+Down opened no list";
    (void)p;
    return h;
}

void PageList(Program& p) {
    SCOPED_TRACE("the page list");
    // By digit.
    HWND hMenu = OpenListByKeys(p);
    if (!hMenu) return;
    ExpectListShows(p, hMenu, "opened by Ctrl+Alt+Down");
    X("key 7");
    EXPECT_TRUE(WaitFor([&] { return p.Active() == p.TabWindow(7) && !ShownMenu(); })) << "7 chooses page 7";
    EXPECT_TRUE(p.TabInView(7));

    // By arrow keys: the first Down reaches the first item.
    hMenu = OpenListByKeys(p);
    if (!hMenu) return;
    X("key Down Down Down Return");
    EXPECT_TRUE(WaitFor([&] { return p.Active() == p.TabWindow(3) && !ShownMenu(); }))
        << "Down three times and Enter choose page 3";

    // By mouse, opened by a right-click on the band where there is no tab
    // (the buttons): an item far down the row, scrolled into view.
    const Band b = p.Read();
    MoveTo(p.ButtonPoint(b.rcClose));
    X("click 3");
    hMenu = nullptr;
    ASSERT_TRUE(WaitFor([&] { return (hMenu = ShownMenu()) != nullptr; })) << "the right-click opened no list";
    ExpectListShows(p, hMenu, "opened by a right-click");
    HMENU hm = reinterpret_cast<HMENU>(SendMessageW(hMenu, MN_GETHMENU, 0, 0));
    RECT rcItem = {};
    ASSERT_TRUE(GetMenuItemRect(nullptr, hm, 29, &rcItem));
    MoveTo(POINT{(rcItem.left + rcItem.right) / 2, (rcItem.top + rcItem.bottom) / 2});
    X("click 1");
    EXPECT_TRUE(WaitFor([&] { return p.Active() == p.TabWindow(30) && !ShownMenu(); }))
        << "a click on item 30 chooses page 30";
    EXPECT_TRUE(p.TabInView(30)) << "the chosen page's tab is scrolled into view";
    EXPECT_EQ(static_cast<size_t>(kPages), p.Read().tabs.size()) << "no page closed";
}

void ControlDigits(Program& p) {
    SCOPED_TRACE("Ctrl+digit");
    const long n = static_cast<long>(p.Read().tabs.size());
    const struct {
        const char* sKeys;
        long lTab;
    } rows[] = {{"ctrl+1", 1}, {"ctrl+5", 5}, {"ctrl+9", n}, {"ctrl+8", 8}};
    for (const auto& r : rows) {
        X("key %s", r.sKeys);
        EXPECT_TRUE(WaitFor([&] { return p.Active() == p.TabWindow(r.lTab); }))
            << r.sKeys << " should activate tab " << r.lTab;
        EXPECT_TRUE(p.TabInView(r.lTab)) << r.sKeys;
    }
}

void TooltipReshow(Program& p) {
    SCOPED_TRACE("the tooltip's reshow time");
    // A long hover time, so that the reshow time (a fifth of the
    // double-click time by default) is far from it.
    UINT uHover = 0;
    SystemParametersInfoW(SPI_GETMOUSEHOVERTIME, 0, &uHover, 0);
    SystemParametersInfoW(SPI_SETMOUSEHOVERTIME, 2000, nullptr, 0);
    const long lTab = p.TabOf(p.Active());
    const long lOther = lTab + 1;  // the active tab is in view, and the next one starts there
    MoveTo(p.TabPoint(lTab));
    EXPECT_TRUE(WaitFor([&] { return ShownTip() == p.Title(p.TabWindow(lTab)); }, 4000))
        << "resting on a tab shows its caption";
    const DWORD t0 = GetTickCount();
    MoveTo(p.TabPoint(lOther));
    EXPECT_TRUE(WaitFor([&] { return ShownTip() == p.Title(p.TabWindow(lOther)); }, 4000));
    const DWORD dwAfter = GetTickCount() - t0;
    std::printf("  the next tab's tip after %lu ms (hover time 2000 ms)\n", dwAfter);
    EXPECT_LT(dwAfter, 1000u) << "the next tab's tip waited the whole hover time";
    MoveTo(p.PageBodyPoint());
    SystemParametersInfoW(SPI_SETMOUSEHOVERTIME, uHover, nullptr, 0);
    Sleep(300);
}

void EscapeInTheAddressBox(Program& p) {
    SCOPED_TRACE("Escape in the address box");
    RECT rc = {};
    GetWindowRect(p.Main().Text1, &rc);
    MoveTo(POINT{(rc.left + rc.right) / 2, (rc.top + rc.bottom) / 2});
    X("click 1");
    X("type --delay 10 /half-typed");
    HWND hFocus = nullptr;
    OnProgramThread([&] { hFocus = GetFocus(); });
    ASSERT_EQ(p.Main().Text1, hFocus);
    X("key Escape");
    const HWND hActive = p.Active();
    std::wstring sUrl, sText;
    OnProgramThread([&] {
        hFocus = GetFocus();
        sUrl = frmWebBrowser::FromHandle(hActive)->URL();
        wchar_t s[512] = {};
        GetWindowTextW(p.Main().Text1, s, 512);
        sText = s;
    });
    EXPECT_FALSE(sUrl.empty());
    EXPECT_EQ(sUrl, sText) << "the address box shows the active page's address again";
    EXPECT_TRUE(hFocus == hActive || IsChild(hActive, hFocus)) << "the focus is back in the page";
}

// A background page minimised; its tab pressed with real input.
// The first tab is active and the row at its start; tab lTab's page is
// minimised.
void PressMinimisedTab(Program& p, bool bMaximised, long lTab) {
    X("key ctrl+1");
    ASSERT_TRUE(WaitFor([&] { return p.Active() == p.TabWindow(1) && p.Scroll() == 0; }));
    const HWND hPage = p.TabWindow(lTab);
    OnProgramThread([&] {
        if (bMaximised) SendMessageW(p.Client(), WM_MDIMAXIMIZE, reinterpret_cast<WPARAM>(p.Active()), 0);
        else SendMessageW(p.Client(), WM_MDIRESTORE, reinterpret_cast<WPARAM>(p.Active()), 0);
        ShowWindow(hPage, SW_MINIMIZE);
    });
    Sleep(500);
    ASSERT_TRUE(IsIconic(hPage));
    ASSERT_EQ(bMaximised, IsZoomed(p.Active()) != FALSE);
    const POINT pt = p.TabPoint(lTab);
    MoveTo(pt);
    X("click 1");
    EXPECT_TRUE(WaitFor([&] { return p.Active() == hPage; }))
        << "the click at " << pt.x << ", " << pt.y << " did not activate tab " << lTab << " (scroll "
        << p.Scroll() << ")";
    EXPECT_FALSE(IsIconic(hPage)) << "the page stays minimised";
    EXPECT_EQ(bMaximised, IsZoomed(hPage) != FALSE)
        << (bMaximised ? "the others were maximised: so is it" : "the others were restored: so is it");
}

void MinimisedPage(Program& p) {
    SCOPED_TRACE("a minimised page");
    PressMinimisedTab(p, false, 3);
    PressMinimisedTab(p, true, 4);
}

void RunScenario(Program& p) {
    ASSERT_TRUE(WaitFor([&] { return p.Find() && p.Read().tabs.size() == 1; }, 20000))
        << "the program did not open its first page";
    OnProgramThread([] { g_hLoopHook = SetWindowsHookExW(WH_GETMESSAGE, LoopHook, nullptr, GetCurrentThreadId()); });
    OpenPages(p);
    if (::testing::Test::HasFatalFailure()) return;
    const struct {
        const char* sName;
        void (*run)(Program&);
    } steps[] = {
        {"wheel over the band", WheelOverTheBand}, {"wheel over a page", WheelOverAPage},
        {"Ctrl+wheel", ControlWheel},              {"drag past the ends", DragPastTheEnds},
        {"page list", PageList},                   {"Ctrl+digit", ControlDigits},
        {"tooltip reshow", TooltipReshow},         {"Escape", EscapeInTheAddressBox},
        {"minimised page", MinimisedPage},
    };
    for (const auto& s : steps) {
        std::printf("step: %s\n", s.sName);
        s.run(p);
        if (ShownMenu()) X("key Escape");
    }
    OnProgramThread([] { UnhookWindowsHookEx(g_hLoopHook); });
}

}  // namespace

TEST(ProgramReach, AnyPageAtOnceAtFortyPages) {
    Program p;
    EXPECT_EQ(0, RunProgramWithScenario([&] { RunScenario(p); }));
}
