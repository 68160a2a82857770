// Tests of the band's interface to its accessible objects (ITabBand) while a
// page has gone and no draw has run since: its tab is still in the list, but
// selecting it fails without moving the focus, and the buttons act on the
// tabs that are left.
#include "MdiFrameTest.h"

#include "BandButton.h"
#include "ITabBand.h"

#include <algorithm>

class BandInterfaceTest : public MdiFrameTest {
protected:
    void SetUp() override {
        MdiFrameTest::SetUp();
        CreateDesignedFrame();
        for (const wchar_t* s : {L"Accounts", L"Contacts", L"Calendar"}) OpenPage(s);
        PumpMessages();
        Draw();
        m_hTabs = TabHandles();
        ASSERT_EQ(m_hTabs.size(), 3u);
    }
    ITabBand& Interface() { return Access::Band(*m_tabs.Get()); }
    // Closes a page that is not the active one: nothing draws the band
    // until the messages are pumped.
    void CloseWithoutDraw(HWND hPage) {
        ASSERT_NE(hPage, ActiveChild());
        SendMessageW(m_hClient, WM_MDIDESTROY, reinterpret_cast<WPARAM>(hPage), 0);
        ASSERT_EQ(TabHandles().size(), 3u) << "a draw ran";
    }
    std::vector<HWND> m_hTabs;
};

TEST_F(BandInterfaceTest, SelectingTheTabOfAGonePageFailsAndLeavesTheFocus) {
    HWND hActive = ActiveChild();
    SetFocus(hActive);
    ASSERT_EQ(GetFocus(), hActive);
    const long lGone = hActive == m_hTabs[0] ? 2 : 1;
    CloseWithoutDraw(m_hTabs[lGone - 1]);
    EXPECT_FALSE(Interface().SelectTab(lGone));
    EXPECT_EQ(GetFocus(), hActive);
    EXPECT_EQ(ActiveChild(), hActive);
    // A live tab is selected as a press selects it.
    const long lActive = static_cast<long>(std::find(m_hTabs.begin(), m_hTabs.end(), hActive) - m_hTabs.begin()) + 1;
    const long lLive = 6 - lGone - lActive;
    ASSERT_TRUE(IsWindow(m_hTabs[lLive - 1]));
    EXPECT_TRUE(Interface().SelectTab(lLive));
    EXPECT_EQ(ActiveChild(), m_hTabs[lLive - 1]);
}

// The band is made just too narrow for the three tabs: the right arrow
// scrolls. With the middle page active and the row scrolled back to its
// start, the first page goes: the two tabs left fit, and a press of the
// right arrow does nothing.
TEST_F(BandInterfaceTest, ButtonsActOnTheTabsThatAreLeft) {
    const CBandLayout& oLayout = Access::Layout(*m_tabs.Get());
    const RECT rcFirst = oLayout.TabRect(1), rcLast = oLayout.TabRect(3);
    const int lFirstWidth = rcFirst.right - rcFirst.left;
    RECT rcFrame, rcClient;
    GetWindowRect(m_hFrame, &rcFrame);
    GetWindowRect(m_hClient, &rcClient);
    // The row ends 49 pixels before the window's right edge at most (the
    // buttons); the first tab's width decides between scrolling and not.
    const int W = rcLast.right + 49 - lFirstWidth / 2;
    ResizeFrame(W + (rcFrame.right - rcFrame.left) - (rcClient.right - rcClient.left), 480);
    Draw();
    ASSERT_TRUE(Access::CanScrollRight(*m_tabs.Get()) || Access::CanScrollLeft(*m_tabs.Get()))
        << "the three tabs do not overflow";
    SendMessageW(m_hClient, WM_MDIACTIVATE, reinterpret_cast<WPARAM>(m_hTabs[1]), 0);
    PumpMessages();
    Draw();
    // Back to the row's start with the left arrow, as a reader presses it.
    for (int i = 0; i < 50 && Access::Scroll(*m_tabs.Get()) > 0; ++i)
        ASSERT_TRUE(Interface().PressButton(kScrollLeftButton));
    ASSERT_EQ(Access::Scroll(*m_tabs.Get()), 0);
    ASSERT_TRUE(Access::CanScrollRight(*m_tabs.Get())) << "the three tabs do not overflow";
    CloseWithoutDraw(m_hTabs[0]);
    EXPECT_FALSE(Interface().PressButton(kScrollRightButton)) << "the right arrow scrolled over a gone page's tab";
    EXPECT_EQ(Access::Scroll(*m_tabs.Get()), 0);
    EXPECT_EQ(TabHandles(), (std::vector<HWND>{m_hTabs[1], m_hTabs[2]}));
    // The close button closes the active page, the middle one of the three.
    EXPECT_TRUE(Interface().PressButton(kCloseButton));
    PumpMessages();
    EXPECT_FALSE(IsWindow(m_hTabs[1]));
    EXPECT_EQ(TabHandles(), (std::vector<HWND>{m_hTabs[2]}));
}
