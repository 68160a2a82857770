// A page whose own WM_DESTROY handling has the band drawn while it is still
// there (it repaints the frame at once): that draw shows its tab, and the
// page still loses its tab once its destruction is over, whichever way it
// is destroyed.
#include "MdiFrameTest.h"

#include <functional>
#include <string>

namespace {

// The passes the control had run when the page's WM_DESTROY repainted the
// frame, and how many there were after it.
long g_lPassesBefore = -1;
long g_lPassesAfter = -1;
long g_lTabThen = -1;  // the page's tab position after that draw
zrMDITabs* g_pTabs = nullptr;
WNDPROC g_pPageProc = nullptr;  // the page's own procedure

// A page of the program's shape whose WM_DESTROY first repaints the frame.
LRESULT CALLBACK RepaintingPageProc(HWND hWnd, UINT uMsg, WPARAM wParam, LPARAM lParam) {
    if (uMsg == WM_DESTROY && g_pTabs) {
        HWND hFrame = GetParent(GetParent(hWnd));
        g_lPassesBefore = Access::PassCount(*g_pTabs);
        RedrawWindow(hFrame, nullptr, nullptr, RDW_INVALIDATE | RDW_FRAME | RDW_UPDATENOW);
        g_lPassesAfter = Access::PassCount(*g_pTabs);
        g_lTabThen = Access::TabPosition(*g_pTabs, hWnd);
    }
    return CallWindowProcW(g_pPageProc, hWnd, uMsg, wParam, lParam);
}

struct DestroyCase {
    const char* sHow;
    std::function<void(HWND hClient, HWND hPage)> destroy;
};

void PrintTo(const DestroyCase& c, std::ostream* os) { *os << c.sHow; }

class DestroyDrawTest : public MdiFrameTest, public ::testing::WithParamInterface<DestroyCase> {
protected:
    void SetUp() override {
        MdiFrameTest::SetUp();
        CreateFrameAt(40, 40, 700, 400);
        LoadControl(4);
        g_pTabs = m_tabs.Get();
    }
    void TearDown() override {
        g_pTabs = nullptr;
        MdiFrameTest::TearDown();
    }
    // A page that repaints the frame inside its own WM_DESTROY.
    HWND NewRepaintingChild(const std::wstring& sCaption) {
        const HWND h = NewChild(sCaption);
        g_pPageProc = reinterpret_cast<WNDPROC>(SetWindowLongPtrW(
            h, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&RepaintingPageProc)));
        return h;
    }
};

TEST_P(DestroyDrawTest, APageThatHasTheBandDrawnInItsDestroyLosesItsTab) {
    NewChild(L"First");
    const HWND hPage = NewRepaintingChild(L"Repainting");
    NewChild(L"Third");
    PumpMessages(60);
    ASSERT_EQ(3u, TabHandles().size());

    g_lPassesBefore = g_lPassesAfter = g_lTabThen = -1;
    GetParam().destroy(m_hClient, hPage);
    PumpMessages(60);
    ASSERT_FALSE(IsWindow(hPage));
    // The frame's repaint drew the band in the middle of the destruction.
    EXPECT_GT(g_lPassesAfter, g_lPassesBefore) << "no pass ran inside WM_DESTROY";
    EXPECT_GT(g_lTabThen, 0) << "the pass inside WM_DESTROY no longer saw the page";
    const std::vector<HWND> tabs = TabHandles();
    EXPECT_EQ(2u, tabs.size());
    for (HWND h : tabs) EXPECT_NE(hPage, h) << "the destroyed page kept its tab";
    EXPECT_EQ(ActiveChild(), Access::LastActive(*m_tabs.Get()));
}

INSTANTIATE_TEST_SUITE_P(
    Ways, DestroyDrawTest,
    ::testing::Values(DestroyCase{"DestroyWindow", [](HWND, HWND h) { DestroyWindow(h); }},
                      DestroyCase{"WM_MDIDESTROY",
                                  [](HWND hClient, HWND h) {
                                      SendMessageW(hClient, WM_MDIDESTROY, reinterpret_cast<WPARAM>(h), 0);
                                  }},
                      DestroyCase{"WM_CLOSE", [](HWND, HWND h) { SendMessageW(h, WM_CLOSE, 0, 0); }}),
    [](const ::testing::TestParamInfo<DestroyCase>& i) { return std::string(i.param.sHow); });

}  // namespace
