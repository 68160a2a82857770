// The address bar (Go and Enter) and the toolbar commands of the main window.
#include <windows.h>
#include <commctrl.h>

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ErrorReport.h"
#include "FakeObjects.h"
#include "ShellTest.h"
#include "frmAbout.h"

namespace {

std::vector<AppError> g_uReports;
void RecordReport(const AppError& e) { g_uReports.push_back(e); }

// Shell tests that also watch the report path: nothing may be reported.
class CommandsTest : public ShellTest {
protected:
    void SetUp() override {
        g_uReports.clear();
        ResetErrorReportForTesting();
        m_pOldReporter = SetErrorReporter(RecordReport);
        ShellTest::SetUp();
    }
    void TearDown() override {
        ShellTest::TearDown();
        SetErrorReporter(m_pOldReporter);
        ResetErrorReportForTesting();
    }
    ErrorReporter m_pOldReporter = nullptr;
};

enum class Way { Click, Enter };

void Confirm(TestFrame& f, Way way) {
    if (way == Way::Click) {
        SendMessageW(f.Command1, BM_CLICK, 0, 0);
    } else {
        SendMessageW(f.Text1, WM_KEYDOWN, VK_RETURN, 0x001C0001);
    }
    PumpMessages();
}

struct GoRow {
    const char* sName;
    const wchar_t* sTyped;
    const wchar_t* sNavigated;  // nullptr: no page opens
};

// Go and Enter: spaces trimmed (spaces only), an empty result does nothing,
// anything else reaches a new page's browser exactly as it stands.
TEST_F(CommandsTest, GoAndEnterOpenANewPageOnTheTrimmedAddress) {
    const GoRow rows[] = {
        {"empty", L"", nullptr},
        {"only spaces", L"      ", nullptr},
        {"surrounding spaces", L"   http://127.0.0.1:1/x?a=1  ", L"http://127.0.0.1:1/x?a=1"},
        {"inner spaces kept", L" http://127.0.0.1:1/a b ", L"http://127.0.0.1:1/a b"},
        {"tabs are not spaces", L" \thttp://127.0.0.1:1/t\t ", L"\thttp://127.0.0.1:1/t\t"},
        {"control characters", L"http://127.0.0.1:1/\x01\x1f\x7f", L"http://127.0.0.1:1/\x01\x1f\x7f"},
        {"chinese", L" http://\x4F8B\x5B50.\x6D4B\x8BD5/\x8DEF\x5F84 ", L"http://\x4F8B\x5B50.\x6D4B\x8BD5/\x8DEF\x5F84"},
        {"not http", L"ftp://127.0.0.1:1/file.txt", L"ftp://127.0.0.1:1/file.txt"},
        {"no scheme", L"crm", L"crm"},
    };
    for (Way way : {Way::Click, Way::Enter}) {
        for (const GoRow& row : rows) {
            SCOPED_TRACE(std::string(row.sName) + (way == Way::Click ? " (click)" : " (Enter)"));
            TestFrame& f = Frame();
            size_t nPages = PageWindows(f).size();
            f.m_uNavigations.clear();
            SetWindowTextW(f.Text1, row.sTyped);
            Confirm(f, way);
            if (!row.sNavigated) {
                EXPECT_EQ(nPages, PageWindows(f).size());
                EXPECT_TRUE(f.m_uNavigations.empty());
                EXPECT_EQ(row.sTyped, TextOf(f.Text1));
            } else {
                EXPECT_EQ(nPages + 1, PageWindows(f).size());
                ASSERT_EQ(1u, f.m_uNavigations.size());
                EXPECT_EQ(row.sNavigated, f.m_uNavigations[0].sUrl);
                EXPECT_EQ(f.ActiveHwnd, f.m_uNavigations[0].hPage);
            }
        }
    }
    EXPECT_TRUE(g_uReports.empty());
}

TEST_F(CommandsTest, TheSameAddressTwiceOpensTwoPages) {
    TestFrame& f = Frame();
    SetWindowTextW(f.Text1, L"http://127.0.0.1:1/same");
    Confirm(f, Way::Click);
    SetWindowTextW(f.Text1, L"http://127.0.0.1:1/same");
    Confirm(f, Way::Enter);
    ASSERT_EQ(2u, PageWindows(f).size());
    ASSERT_EQ(2u, f.m_uNavigations.size());
    EXPECT_NE(f.m_uNavigations[0].hPage, f.m_uNavigations[1].hPage);
    EXPECT_EQ(L"http://127.0.0.1:1/same", f.m_uNavigations[0].sUrl);
    EXPECT_EQ(L"http://127.0.0.1:1/same", f.m_uNavigations[1].sUrl);
}

TEST_F(CommandsTest, OtherKeysInTheAddressBoxDoNothing) {
    TestFrame& f = Frame();
    SetWindowTextW(f.Text1, L"http://127.0.0.1:1/");
    for (WPARAM key : {WPARAM('A'), WPARAM(VK_SPACE), WPARAM(VK_ESCAPE), WPARAM(VK_TAB)}) {
        SendMessageW(f.Text1, WM_KEYDOWN, key, 0);
        PumpMessages();
    }
    EXPECT_TRUE(PageWindows(f).empty());
    EXPECT_TRUE(f.m_uNavigations.empty());
}

// The box takes 100,000 characters (its default limit is lifted) and keeps
// them; Go hands all of them on.
TEST_F(CommandsTest, AHundredThousandCharactersReachTheBrowser) {
    TestFrame& f = Frame();
    EXPECT_GE(static_cast<size_t>(SendMessageW(f.Text1, EM_GETLIMITTEXT, 0, 0)), 100000u);
    std::wstring sLong = L"http://127.0.0.1:1/" + std::wstring(100000 - 19, L'a');
    ASSERT_EQ(100000u, sLong.size());
    SetWindowTextW(f.Text1, (L"  " + sLong + L"  ").c_str());
    EXPECT_EQ(100004, GetWindowTextLengthW(f.Text1));
    Confirm(f, Way::Enter);
    ASSERT_EQ(1u, f.m_uNavigations.size());
    EXPECT_EQ(sLong, f.m_uNavigations[0].sUrl);
}

// Typing really goes through the box: characters typed into the focused
// box, then Enter.
TEST_F(CommandsTest, TypedAddressAndEnter) {
    TestFrame& f = Frame();
    SetForegroundWindow(f.hWnd());
    SetFocus(f.Text1);
    for (const wchar_t* p = L" http://127.0.0.1:1/typed "; *p; ++p) {
        SendMessageW(f.Text1, WM_CHAR, *p, 1);
    }
    EXPECT_EQ(L" http://127.0.0.1:1/typed ", TextOf(f.Text1));
    Confirm(f, Way::Enter);
    ASSERT_EQ(1u, f.m_uNavigations.size());
    EXPECT_EQ(L"http://127.0.0.1:1/typed", f.m_uNavigations[0].sUrl);
}

// Presses a Toolbar1 button with the mouse, as a user would.
void PressButton(TestFrame& f, int nIndex) {
    LRESULT n = SendMessageW(f.Toolbar1, TB_COMMANDTOINDEX, nIndex, 0);
    RECT rc = {};
    SendMessageW(f.Toolbar1, TB_GETITEMRECT, n, reinterpret_cast<LPARAM>(&rc));
    LPARAM pt = MAKELPARAM((rc.left + rc.right) / 2, (rc.top + rc.bottom) / 2);
    SendMessageW(f.Toolbar1, WM_MOUSEMOVE, 0, pt);
    SendMessageW(f.Toolbar1, WM_LBUTTONDOWN, MK_LBUTTON, pt);
    SendMessageW(f.Toolbar1, WM_LBUTTONUP, 0, pt);
    PumpMessages();
}

struct CommandRow {
    int nIndex;
    const char* sCall;  // what ActiveWeb is told, or nullptr
};

// Buttons 1 to 4 go to ActiveWeb, every error ignored.
TEST_F(CommandsTest, BrowserButtonsGoToTheActivePage) {
    const CommandRow rows[] = {
        {1, "GoBack"}, {2, "GoForward"}, {3, "Stop"}, {4, "Refresh"},
    };
    TestFrame& f = Frame();
    FakeWebBrowser oFake;
    f.ActiveWeb = &oFake;
    for (HRESULT hr : {S_OK, E_FAIL}) {
        oFake.m_hrResult = hr;
        for (const CommandRow& row : rows) {
            SCOPED_TRACE(row.nIndex);
            oFake.m_uCalls.clear();
            PressButton(f, row.nIndex);
            EXPECT_EQ((std::vector<std::string>{row.sCall}), oFake.m_uCalls);
        }
    }
    EXPECT_TRUE(PageWindows(f).empty());
    EXPECT_TRUE(g_uReports.empty());
    f.ActiveWeb.Reset();
    EXPECT_EQ(1, oFake.RefCount());
}

// Before any page was activated, the browser buttons do nothing.
TEST_F(CommandsTest, BrowserButtonsWithoutAPageDoNothing) {
    TestFrame& f = Frame();
    ASSERT_FALSE(f.ActiveWeb);
    for (int i = 1; i <= 4; ++i) PressButton(f, i);
    EXPECT_TRUE(PageWindows(f).empty());
    EXPECT_TRUE(g_uReports.empty());
    EXPECT_TRUE(IsWindow(f.hWnd()));
}

// The real control without history: Back and Forward fail, and nothing shows.
TEST_F(CommandsTest, BrowserButtonsOnARealPageWithoutHistory) {
    TestFrame& f = Frame();
    frmWebBrowser* pPage = f.NewPage(L"http://127.0.0.1:1/");
    for (int i = 1; i <= 4; ++i) PressButton(f, i);
    EXPECT_EQ((std::vector<HWND>{pPage->hWnd()}), PageWindows(f));
    EXPECT_TRUE(g_uReports.empty());
}

// Buttons 5, 7 and 8 open the portal in a new page at every click.
TEST_F(CommandsTest, PortalButtonsOpenANewPageEachClick) {
    TestFrame& f = Frame();
    const int buttons[] = {5, 7, 8, 5};
    size_t n = 0;
    for (int nIndex : buttons) {
        SCOPED_TRACE(nIndex);
        PressButton(f, nIndex);
        ++n;
        EXPECT_EQ(n, PageWindows(f).size());
        ASSERT_EQ(n, f.m_uNavigations.size());
        EXPECT_EQ(std::wstring(PortalUrl), f.m_uNavigations.back().sUrl);
    }
    EXPECT_EQ(0u, std::wstring(PortalUrl).find(L"http://"));
}

// Any other index (separators, unknown numbers) does nothing.
TEST_F(CommandsTest, OtherIndicesDoNothing) {
    TestFrame& f = Frame();
    FakeWebBrowser oFake;
    f.ActiveWeb = &oFake;
    for (int nIndex : {0, 6, 9, 11, 1000}) {
        SendMessageW(f.hWnd(), WM_COMMAND, MAKEWPARAM(nIndex, BN_CLICKED),
                     reinterpret_cast<LPARAM>(f.Toolbar1));
        PumpMessages();
    }
    EXPECT_TRUE(oFake.m_uCalls.empty());
    EXPECT_TRUE(PageWindows(f).empty());
    EXPECT_FALSE(frmAbout::Instance().hWnd());
    f.ActiveWeb.Reset();
}

}  // namespace
