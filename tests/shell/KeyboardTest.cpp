// The main window's keyboard, with real key and mouse input (SendInput)
// through the program's own message loop step: Tab and Shift+Tab among the
// frame's controls, Enter, Alt+D and F6, and Ctrl+Tab, Ctrl+Shift+Tab,
// Ctrl+PageDown and Ctrl+PageUp through three pages that a drag reordered.
#include <windows.h>
#include <commctrl.h>

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <vector>

#include "ShellTest.h"
#include "frmWebBrowser.h"

#include "zrMDITabsTestAccess.h"

using Access = zrMDITabsTestAccess;

namespace {

// One pass of the program's message loop for ms milliseconds: the frame's
// PreTranslateMessage first, then translation and dispatch.
void RunLoop(frmMain& f, DWORD ms) {
    DWORD start = GetTickCount();
    do {
        MSG msg;
        while (PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) {
            if (msg.message == WM_QUIT) continue;
            if (f.PreTranslateMessage(&msg)) continue;
            TranslateMessage(&msg);
            DispatchMessageW(&msg);
        }
        MsgWaitForMultipleObjects(0, nullptr, FALSE, 5, QS_ALLINPUT);
    } while (GetTickCount() - start < ms);
}

INPUT Key(WORD nKey, bool bUp) {
    INPUT in = {};
    in.type = INPUT_KEYBOARD;
    in.ki.wVk = nKey;
    in.ki.wScan = static_cast<WORD>(MapVirtualKeyW(nKey, MAPVK_VK_TO_VSC));
    if (nKey == VK_PRIOR || nKey == VK_NEXT) in.ki.dwFlags |= KEYEVENTF_EXTENDEDKEY;
    if (bUp) in.ki.dwFlags |= KEYEVENTF_KEYUP;
    return in;
}

// Presses the keys in order and releases them in the reverse order, as a
// person does a chord like Ctrl+Shift+Tab; then lets the loop run.
void Press(frmMain& f, std::initializer_list<WORD> uKeys) {
    std::vector<INPUT> in;
    for (WORD k : uKeys) in.push_back(Key(k, false));
    for (auto it = uKeys.end(); it != uKeys.begin();) in.push_back(Key(*--it, true));
    SendInput(static_cast<UINT>(in.size()), in.data(), sizeof(INPUT));
    RunLoop(f, 80);
}

void MouseInput(DWORD dwFlags, POINT pt) {
    INPUT in = {};
    in.type = INPUT_MOUSE;
    in.mi.dx = (pt.x * 65536 + GetSystemMetrics(SM_CXSCREEN) - 1) / GetSystemMetrics(SM_CXSCREEN);
    in.mi.dy = (pt.y * 65536 + GetSystemMetrics(SM_CYSCREEN) - 1) / GetSystemMetrics(SM_CYSCREEN);
    in.mi.dwFlags = dwFlags | MOUSEEVENTF_MOVE | MOUSEEVENTF_ABSOLUTE;
    SendInput(1, &in, sizeof(INPUT));
}

std::pair<DWORD, DWORD> Selection(HWND hEdit) {
    DWORD dwStart = 0, dwEnd = 0;
    SendMessageW(hEdit, EM_GETSEL, reinterpret_cast<WPARAM>(&dwStart), reinterpret_cast<LPARAM>(&dwEnd));
    return {dwStart, dwEnd};
}

HWND ActiveChild(const frmMain& f) {
    return reinterpret_cast<HWND>(SendMessageW(f.hMDIClient(), WM_MDIGETACTIVE, 0, 0));
}

// Counts the Tab keys that reach a window, and the system commands it gets:
// those that switch to the next or previous MDI window, and any other.
struct KeyCounter {
    int nTabDowns = 0;
    int nWindowSwitches = 0;
    int nOtherSysCommands = 0;
};

LRESULT CALLBACK CountingProc(HWND hWnd, UINT uMsg, WPARAM wParam, LPARAM lParam, UINT_PTR,
                              DWORD_PTR dwRef) {
    auto* p = reinterpret_cast<KeyCounter*>(dwRef);
    if (uMsg == WM_KEYDOWN && wParam == VK_TAB) ++p->nTabDowns;
    if (uMsg == WM_SYSCOMMAND) {
        const WPARAM uCommand = wParam & 0xFFF0;
        if (uCommand == SC_NEXTWINDOW || uCommand == SC_PREVWINDOW) ++p->nWindowSwitches;
        else ++p->nOtherSysCommands;
    }
    return DefSubclassProc(hWnd, uMsg, wParam, lParam);
}

class KeyboardTest : public ShellTest {
protected:
    void SetUp() override {
        ShellTest::SetUp();
        m_pPage = Frame().NewPage(L"http://127.0.0.1:1/a");
        ASSERT_TRUE(m_pPage);
        SetAddress(m_pPage, L"http://127.0.0.1:1/a");
        SetForegroundWindow(Frame().hWnd());
        RunLoop(Frame(), 50);
    }
    // What the page's browser reports at the start of its navigation.
    static void SetAddress(frmWebBrowser* pPage, const wchar_t* sUrl) {
        VARIANT_BOOL bCancel = VARIANT_FALSE;
        pPage->WebBrowser1_BeforeNavigate2(nullptr, sUrl, bCancel);
    }
    frmWebBrowser* m_pPage = nullptr;
};

enum class Stop { Toolbar1, Toolbar2, Command1, Picture1, Text1, Page };

const char* Name(Stop s) {
    switch (s) {
    case Stop::Toolbar1: return "Toolbar1";
    case Stop::Toolbar2: return "Toolbar2";
    case Stop::Command1: return "Command1";
    case Stop::Picture1: return "Picture1";
    case Stop::Text1: return "Text1";
    default: return "the page";
    }
}

struct TabRow {
    Stop from;
    bool bShift;
    Stop to;
};

// Tab and Shift+Tab from each of the frame's controls: the order is
// Toolbar1, Toolbar2, Command1, Picture1, Text1, wrapping; the empty second
// toolbar and the address group show nothing of their own and pass the
// focus on. In a page Tab is the page's own.
TEST_F(KeyboardTest, TabAndShiftTabFromEachControl) {
    TestFrame& f = Frame();
    auto Control = [&](Stop s) -> HWND {
        switch (s) {
        case Stop::Toolbar1: return f.Toolbar1;
        case Stop::Toolbar2: return f.Toolbar2;
        case Stop::Command1: return f.Command1;
        case Stop::Picture1: return f.Picture1;
        case Stop::Text1: return f.Text1;
        default: return m_pPage->hWnd();
        }
    };
    const TabRow rows[] = {
        {Stop::Toolbar1, false, Stop::Command1}, {Stop::Toolbar1, true, Stop::Text1},
        {Stop::Toolbar2, false, Stop::Command1}, {Stop::Toolbar2, true, Stop::Toolbar1},
        {Stop::Command1, false, Stop::Text1},    {Stop::Command1, true, Stop::Toolbar1},
        {Stop::Picture1, false, Stop::Text1},    {Stop::Picture1, true, Stop::Command1},
        {Stop::Text1, false, Stop::Toolbar1},    {Stop::Text1, true, Stop::Command1},
        {Stop::Page, false, Stop::Page},         {Stop::Page, true, Stop::Page},
    };
    for (const TabRow& row : rows) {
        SCOPED_TRACE(std::string(Name(row.from)) + (row.bShift ? " Shift+Tab" : " Tab"));
        SetFocus(Control(row.from));
        RunLoop(f, 20);
        HWND hBefore = GetFocus();
        ASSERT_TRUE(hBefore == Control(row.from) || IsChild(Control(row.from), hBefore));
        KeyCounter counter;
        SetWindowSubclass(hBefore, CountingProc, 77, reinterpret_cast<DWORD_PTR>(&counter));
        if (row.bShift) Press(f, {VK_SHIFT, VK_TAB});
        else Press(f, {VK_TAB});
        RemoveWindowSubclass(hBefore, CountingProc, 77);

        if (row.to == Stop::Page) {
            EXPECT_EQ(hBefore, GetFocus()) << "the focus stays in the page";
            EXPECT_EQ(1, counter.nTabDowns) << "the page's window gets its Tab";
            continue;
        }
        EXPECT_EQ(Control(row.to), GetFocus()) << "goes to " << Name(row.to);
        EXPECT_EQ(0, counter.nTabDowns) << "the frame took the Tab";
        // The focus is visible: cues shown, the toolbar's button lit, the
        // whole address selected.
        EXPECT_EQ(0, SendMessageW(f.Command1, WM_QUERYUISTATE, 0, 0) & UISF_HIDEFOCUS);
        LRESULT nHot = SendMessageW(f.Toolbar1, TB_GETHOTITEM, 0, 0);
        if (row.to == Stop::Toolbar1) EXPECT_EQ(0, nHot);
        else EXPECT_EQ(-1, nHot) << "no toolbar button stays lit";
        if (row.to == Stop::Text1) {
            EXPECT_EQ(std::make_pair(DWORD{0}, static_cast<DWORD>(GetWindowTextLengthW(f.Text1))),
                      Selection(f.Text1));
        }
    }
}

struct EnterRow {
    const char* sName;
    Stop focus;
    WORD nKey;
    bool bOpens;
};

// Enter in the address box still runs Go (the box's KeyDown); on the Go
// button Enter and Space press it; elsewhere Enter opens nothing.
TEST_F(KeyboardTest, EnterAndSpace) {
    TestFrame& f = Frame();
    const EnterRow rows[] = {
        {"Enter in the address box", Stop::Text1, VK_RETURN, true},
        {"Enter on the Go button", Stop::Command1, VK_RETURN, true},
        {"Space on the Go button", Stop::Command1, VK_SPACE, true},
        {"Enter in the page", Stop::Page, VK_RETURN, false},
    };
    for (const EnterRow& row : rows) {
        SCOPED_TRACE(row.sName);
        SetWindowTextW(f.Text1, L" http://127.0.0.1:1/typed ");
        HWND hFocus = row.focus == Stop::Text1 ? f.Text1
                      : row.focus == Stop::Command1 ? f.Command1
                                                    : m_pPage->hWnd();
        SetFocus(hFocus);
        RunLoop(f, 20);
        f.m_uNavigations.clear();
        Press(f, {row.nKey});
        if (!row.bOpens) {
            EXPECT_TRUE(f.m_uNavigations.empty());
            continue;
        }
        ASSERT_EQ(1u, f.m_uNavigations.size());
        EXPECT_EQ(L"http://127.0.0.1:1/typed", f.m_uNavigations[0].sUrl);
    }
}

// Alt+D and F6 put the focus in the address box with its text selected,
// from the page and from the frame's controls; Ctrl+F6 is not one of them.
TEST_F(KeyboardTest, AltDAndF6GoToTheAddressBox) {
    TestFrame& f = Frame();
    struct Row {
        const char* sName;
        std::initializer_list<WORD> uKeys;
        bool bFromPage;
    };
    const Row rows[] = {
        {"Alt+D from the page", {VK_MENU, 'D'}, true},
        {"F6 from the page", {VK_F6}, true},
        {"Alt+D from the Go button", {VK_MENU, 'D'}, false},
        {"F6 from the Go button", {VK_F6}, false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.sName);
        SetFocus(row.bFromPage ? m_pPage->hWnd() : f.Command1);
        RunLoop(f, 20);
        ASSERT_NE(f.Text1, GetFocus());
        ASSERT_FALSE(f.isEditUrl);
        Press(f, row.uKeys);
        EXPECT_EQ(f.Text1, GetFocus());
        EXPECT_TRUE(f.isEditUrl);
        EXPECT_EQ(L"http://127.0.0.1:1/a", TextOf(f.Text1));
        EXPECT_EQ(std::make_pair(DWORD{0}, static_cast<DWORD>(GetWindowTextLengthW(f.Text1))),
                  Selection(f.Text1));
    }
    SetFocus(m_pPage->hWnd());
    RunLoop(f, 20);
    Press(f, {VK_CONTROL, VK_F6});
    EXPECT_NE(f.Text1, GetFocus());
}

// Three pages, A, B and C in the order of their tabs; a drag with the mouse
// takes A's tab to the end, so that the tabs read B, C, A.
class PageKeysTest : public KeyboardTest {
protected:
    void SetUp() override {
        KeyboardTest::SetUp();
        TestFrame& f = Frame();
        SetAddress(f.NewPage(L"http://127.0.0.1:1/x"), L"http://127.0.0.1:1/x");
        SetAddress(f.NewPage(L"http://127.0.0.1:1/y"), L"http://127.0.0.1:1/y");
        RunLoop(f, 50);
        // A draw brings the band up to date with the three pages.
        SendMessageW(f.hMDIClient(), WM_MDIACTIVATE, reinterpret_cast<WPARAM>(m_pPage->hWnd()), 0);
        RunLoop(f, 50);
        std::vector<HWND> tabs = Access::TabWindows(Tabs());
        ASSERT_EQ(3u, tabs.size());
        m_hA = tabs[0];
        m_hB = tabs[1];
        m_hC = tabs[2];
        DragTab(1, 3);
        ASSERT_EQ((std::vector<HWND>{m_hB, m_hC, m_hA}), Access::TabWindows(Tabs()))
            << "the drag did not reorder the tabs";
    }
    zrMDITabs& Tabs() { return *Frame().zrMDITabs1.Get(); }
    // Screen point over the middle of tab i, as the band shows it now.
    POINT OverTab(long i) {
        RECT rcClient;
        GetWindowRect(Frame().hMDIClient(), &rcClient);
        RECT r = Access::Layout(Tabs()).TabRect(i);
        return {rcClient.left + (r.left + r.right) / 2 - Access::Scroll(Tabs()) + 2,
                rcClient.top + 12};
    }
    // Presses tab lFrom, moves the mouse in small steps over tab lTo and a
    // little past its middle, and releases it there.
    void DragTab(long lFrom, long lTo) {
        TestFrame& f = Frame();
        POINT pt = OverTab(lFrom);
        const POINT ptEnd = {OverTab(lTo).x + 10, pt.y};
        MouseInput(0, pt);
        RunLoop(f, 30);
        MouseInput(MOUSEEVENTF_LEFTDOWN, pt);
        RunLoop(f, 30);
        while (pt.x < ptEnd.x) {
            pt.x += 6;
            MouseInput(0, pt);
            RunLoop(f, 15);
        }
        MouseInput(MOUSEEVENTF_LEFTUP, pt);
        RunLoop(f, 50);
        // Away from the band, so that no button is lit.
        MouseInput(0, {pt.x, pt.y + 200});
        RunLoop(f, 30);
    }
    // The tab the band shows in the active look: the default style fills
    // the active tab white to its bottom row, the others shade to the
    // button face there. 0 when not exactly one tab looks active.
    long DrawnActiveTab() {
        HWND hClient = Frame().hMDIClient();
        HDC hDC = GetWindowDC(hClient);
        long lFound = 0;
        int nFound = 0;
        for (long i = 1; i <= 3; ++i) {
            RECT r = Access::Layout(Tabs()).TabRect(i);
            int x = (r.left + r.right) / 2 - Access::Scroll(Tabs()) + 2;
            if (GetPixel(hDC, x, r.bottom - 2) == RGB(255, 255, 255)) {
                lFound = i;
                ++nFound;
            }
        }
        ReleaseDC(hClient, hDC);
        return nFound == 1 ? lFound : 0;
    }
    HWND m_hA = nullptr, m_hB = nullptr, m_hC = nullptr;
};

struct PageStep {
    const char* sKeys;
    std::initializer_list<WORD> uKeys;
    char to;
};

// From B, the keys step through the tabs in their order, B, C, A, and wrap
// at both ends; every step leaves the active page, the band's active tab,
// the address box and the focus in agreement.
TEST_F(PageKeysTest, StepThroughTheTabsInTheirOrder) {
    TestFrame& f = Frame();
    SendMessageW(f.hMDIClient(), WM_MDIACTIVATE, reinterpret_cast<WPARAM>(m_hB), 0);
    RunLoop(f, 50);
    ASSERT_EQ(m_hB, ActiveChild(f));
    const PageStep steps[] = {
        {"Ctrl+Tab", {VK_CONTROL, VK_TAB}, 'C'},
        {"Ctrl+Tab", {VK_CONTROL, VK_TAB}, 'A'},
        {"Ctrl+Tab at the last tab", {VK_CONTROL, VK_TAB}, 'B'},
        {"Ctrl+Shift+Tab at the first tab", {VK_CONTROL, VK_SHIFT, VK_TAB}, 'A'},
        {"Ctrl+Shift+Tab", {VK_CONTROL, VK_SHIFT, VK_TAB}, 'C'},
        {"Ctrl+PageDown", {VK_CONTROL, VK_NEXT}, 'A'},
        {"Ctrl+PageDown at the last tab", {VK_CONTROL, VK_NEXT}, 'B'},
        {"Ctrl+PageUp at the first tab", {VK_CONTROL, VK_PRIOR}, 'A'},
        {"Ctrl+PageUp", {VK_CONTROL, VK_PRIOR}, 'C'},
    };
    auto TabOf = [](char c) { return c == 'B' ? 1L : c == 'C' ? 2L : 3L; };
    auto Page = [&](char c) { return c == 'A' ? m_hA : c == 'B' ? m_hB : m_hC; };
    auto Url = [&](HWND h) { return frmWebBrowser::FromHandle(h)->URL(); };
    for (const PageStep& step : steps) {
        SCOPED_TRACE(std::string(step.sKeys) + " to " + step.to);
        KeyCounter counter;
        HWND hFrom = ActiveChild(f);
        SetWindowSubclass(hFrom, CountingProc, 77, reinterpret_cast<DWORD_PTR>(&counter));
        Press(f, step.uKeys);
        RemoveWindowSubclass(hFrom, CountingProc, 77);
        HWND hTo = Page(step.to);
        EXPECT_EQ(hTo, ActiveChild(f));
        EXPECT_EQ(hTo, f.ActiveHwnd);
        EXPECT_EQ(Url(hTo), TextOf(f.Text1)) << "the address box shows the page's address";
        EXPECT_TRUE(GetFocus() == hTo || IsChild(hTo, GetFocus())) << "the page has the focus";
        EXPECT_EQ(TabOf(step.to), DrawnActiveTab()) << "the band shows the page's tab as the active one";
        EXPECT_EQ(0, counter.nWindowSwitches) << "not the system's window order";
        // The order the drag made stays.
        EXPECT_EQ((std::vector<HWND>{m_hB, m_hC, m_hA}), Access::TabWindows(Tabs()));
    }
}

// Ctrl+F6 keeps the system's own window order: it goes to the MDI keys,
// which ask the active page to switch to another window.
TEST_F(PageKeysTest, CtrlF6IsTheSystemsNextWindow) {
    TestFrame& f = Frame();
    HWND hFrom = ActiveChild(f);
    KeyCounter counter;
    SetWindowSubclass(hFrom, CountingProc, 77, reinterpret_cast<DWORD_PTR>(&counter));
    Press(f, {VK_CONTROL, VK_F6});
    RemoveWindowSubclass(hFrom, CountingProc, 77);
    EXPECT_EQ(1, counter.nWindowSwitches);
    EXPECT_EQ(0, counter.nOtherSysCommands);
    EXPECT_NE(hFrom, ActiveChild(f));
}

}  // namespace
