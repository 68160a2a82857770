// The band follows the pages: after every path that changes the MDI
// children, the active child or a child's caption, the band is drawn again
// once the system has finished, without any other message from the host.
#include "MdiFrameTest.h"

#include <algorithm>
#include <functional>

namespace {

// Draws the slanted style, so that every pass lays out the tabs.
class FollowTest : public MdiFrameTest {
protected:
    void SetUp() override {
        MdiFrameTest::SetUp();
        CreateFrameAt(40, 40, 700, 400);
        LoadDesigned();
        m_tabs->Style(4);
        for (const wchar_t* s : {L"First", L"Second", L"Third"}) {
            m_hPages.push_back(OpenPage(s));
            PumpMessages(30);
        }
    }

    // Lets the queue run as it does between two user actions.
    static void Settle() { PumpMessages(60); }

    std::vector<HWND> Pages() {
        std::vector<HWND> out;
        for (HWND h = GetWindow(m_hClient, GW_CHILD); h; h = GetWindow(h, GW_HWNDNEXT)) {
            wchar_t sClass[64] = {};
            GetClassNameW(h, sClass, 64);
            if (std::wstring(sClass) == kTestPageClass) out.push_back(h);
        }
        std::sort(out.begin(), out.end());
        return out;
    }

    // What the last draw showed agrees with the windows: one tab per page,
    // and the active page drawn as the active one.
    void ExpectBandFollows(const char* sWhat) {
        std::vector<HWND> tabs = TabHandles();
        std::sort(tabs.begin(), tabs.end());
        EXPECT_EQ(Pages(), tabs) << sWhat << ": the tabs are not the pages";
        EXPECT_EQ(ActiveChild(), Access::LastActive(*m_tabs.Get()))
            << sWhat << ": the band does not show the active page as active";
    }
};

TEST_F(FollowTest, EveryPathThatChangesThePagesIsFollowed) {
    const HINSTANCE hInst = GetModuleHandleW(nullptr);
    // Every path that changes what the band shows costs one pass, once the
    // system has finished; the tile and the cascade move the pages and keep
    // them and the active one, and cost none.
    const struct {
        const char* sPath;
        long lPasses;
        std::function<void()> act;
    } cases[] = {
        {"WM_MDICREATE", 1,
         [this, hInst] {
             MDICREATESTRUCTW mcs = {};
             mcs.szClass = kTestPageClass;
             mcs.szTitle = L"by WM_MDICREATE";
             mcs.hOwner = hInst;
             mcs.x = mcs.y = mcs.cx = mcs.cy = CW_USEDEFAULT;
             mcs.style = WS_OVERLAPPEDWINDOW | WS_VISIBLE;
             SendMessageW(m_hClient, WM_MDICREATE, 0, reinterpret_cast<LPARAM>(&mcs));
         }},
        {"CreateMDIWindow", 1, [this] { OpenPage(L"by CreateMDIWindow"); }},
        {"CreateWindowEx with WS_EX_MDICHILD", 1,
         [this, hInst] {
             CreateWindowExW(WS_EX_MDICHILD, kTestPageClass, L"by CreateWindowEx",
                             WS_OVERLAPPEDWINDOW | WS_VISIBLE, CW_USEDEFAULT, CW_USEDEFAULT, 200,
                             150, m_hClient, nullptr, hInst, nullptr);
         }},
        {"WM_MDIDESTROY of the active page", 1,
         [this] {
             SendMessageW(m_hClient, WM_MDIDESTROY, reinterpret_cast<WPARAM>(ActiveChild()), 0);
         }},
        {"WM_CLOSE to the active page", 1,
         [this] { SendMessageW(ActiveChild(), WM_CLOSE, 0, 0); }},
        {"DestroyWindow of a background page", 1,
         [this] {
             for (HWND h : Pages())
                 if (h != ActiveChild()) {
                     DestroyWindow(h);
                     break;
                 }
         }},
        {"WM_MDINEXT", 1, [this] { SendMessageW(m_hClient, WM_MDINEXT, 0, 0); }},
        {"WM_MDINEXT backwards", 1, [this] { SendMessageW(m_hClient, WM_MDINEXT, 0, 1); }},
        {"Ctrl+F6 (SC_NEXTWINDOW to the active page)", 1,
         [this] { SendMessageW(ActiveChild(), WM_SYSCOMMAND, SC_NEXTWINDOW, 0); }},
        {"WM_MDIMAXIMIZE of a background page", 1,
         [this] {
             for (HWND h : Pages())
                 if (h != ActiveChild()) {
                     SendMessageW(m_hClient, WM_MDIMAXIMIZE, reinterpret_cast<WPARAM>(h), 0);
                     break;
                 }
         }},
        {"WM_MDIRESTORE", 1,
         [this] {
             SendMessageW(m_hClient, WM_MDIRESTORE, reinterpret_cast<WPARAM>(ActiveChild()), 0);
         }},
        {"WM_MDITILE", 0, [this] { SendMessageW(m_hClient, WM_MDITILE, MDITILE_VERTICAL, 0); }},
        {"WM_MDICASCADE", 0, [this] { SendMessageW(m_hClient, WM_MDICASCADE, 0, 0); }},
        {"a page activated as by a click (WM_CHILDACTIVATE)", 1,
         [this] {
             for (HWND h : Pages())
                 if (h != ActiveChild()) {
                     SendMessageW(h, WM_CHILDACTIVATE, 0, 0);
                     break;
                 }
         }},
    };
    Settle();
    ExpectBandFollows("before");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.sPath);
        const HWND hActiveBefore = ActiveChild();
        const size_t nPagesBefore = Pages().size();
        const long nPassesBefore = Access::PassCount(*m_tabs.Get());
        c.act();
        Settle();
        ExpectBandFollows(c.sPath);
        EXPECT_EQ(c.lPasses, Access::PassCount(*m_tabs.Get()) - nPassesBefore) << "draw passes";
        // Each path really changed something, or the check above proves
        // nothing (the tile, cascade and restore keep the pages and the
        // active one, and are checked for not losing the band).
        const std::string sPath = c.sPath;
        if (sPath != "WM_MDITILE" && sPath != "WM_MDICASCADE" && sPath != "WM_MDIRESTORE") {
            EXPECT_TRUE(ActiveChild() != hActiveBefore || Pages().size() != nPagesBefore);
        }
    }
}

// A background page's caption changes by WM_SETTEXT to it alone; its tab is
// laid out for the new caption at the draw that follows.
TEST_F(FollowTest, CaptionOfABackgroundPage) {
    Settle();
    const HWND hBackground = m_hPages[0];
    ASSERT_NE(ActiveChild(), hBackground);
    auto width = [&] {
        const auto& r = Access::TabRects(*m_tabs.Get());
        const std::vector<HWND> tabs = TabHandles();
        for (size_t i = 0; i < tabs.size(); ++i)
            if (tabs[i] == hBackground) return r.at(i).right - r.at(i).left;
        return 0L;
    };
    const long lBefore = width();
    SetWindowTextW(hBackground, L"A caption much wider than the first one");
    Settle();
    EXPECT_GT(width(), lBefore + 20) << "the tab kept the width of its old caption";
}

// A burst of changes is drawn once, after the burst.
TEST_F(FollowTest, BurstOfChangesCostsOneDeferredDraw) {
    Settle();
    MSG msg;
    int nPosted = 0;
    for (HWND h : m_hPages) SetWindowTextW(h, L"renamed");
    OpenPage(L"Fourth");
    while (PeekMessageW(&msg, m_hClient, zrMDITabs::DeferredRedrawMessage(),
                        zrMDITabs::DeferredRedrawMessage(), PM_REMOVE)) {
        ++nPosted;
        DispatchMessageW(&msg);
    }
    EXPECT_EQ(1, nPosted);
    ExpectBandFollows("after the burst");
}

// The pages that have tabs are watched, and only they; termination lets
// them all go.
TEST_F(FollowTest, PageWatchFollowsTheTabs) {
    Settle();
    const CPageWatch* pWatch = Access::PageWatch(*m_tabs.Get());
    ASSERT_NE(nullptr, pWatch);
    EXPECT_EQ(3u, pWatch->Count());
    for (HWND h : m_hPages) EXPECT_TRUE(pWatch->IsWatching(h));
    DestroyWindow(m_hPages[1]);
    Settle();
    EXPECT_EQ(2u, pWatch->Count());
    EXPECT_FALSE(pWatch->IsWatching(m_hPages[1]));
    m_tabs->UserControl_Terminate();
    EXPECT_EQ(nullptr, Access::PageWatch(*m_tabs.Get()));
    // The pages' own procedures are back.
    for (HWND h : {m_hPages[0], m_hPages[2]})
        EXPECT_EQ(static_cast<LONG_PTR>(GetClassLongPtrW(h, GCLP_WNDPROC)),
                  GetWindowLongPtrW(h, GWLP_WNDPROC));
}

}  // namespace

namespace {

// A press on a tab and its release, with the pages maximised as in the
// program: the band is drawn for the new active page by the activation
// sequence itself, and the page watch's request that the activation raised
// needs no further pass once that draw has shown it.
TEST_F(FollowTest, TabPressCostsTheSequencesOwnPasses) {
    SendMessageW(m_hClient, WM_MDIMAXIMIZE, reinterpret_cast<WPARAM>(ActiveChild()), 0);
    Settle();
    const RECT r = Access::Layout(*m_tabs.Get()).TabRect(1);
    CursorToStrip((r.left + r.right) / 2 - Access::Scroll(*m_tabs.Get()), 12);
    const long nBefore = Access::PassCount(*m_tabs.Get());
    BandMessage(WM_LBUTTONDOWN);
    ClientMessage(WM_LBUTTONUP);
    Settle();
    ExpectBandFollows("after the press");
    EXPECT_EQ(m_hPages[0], ActiveChild());
    const long nPasses = Access::PassCount(*m_tabs.Get()) - nBefore;
    EXPECT_EQ(1, nPasses) << "draw passes for a press on a tab and its release";
}

}  // namespace
