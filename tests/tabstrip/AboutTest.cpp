// Test of the control's About method: the about box its host gives it.
#include "MdiFrameTest.h"

#include "frmAbout.h"

// ---------------------------------------------------------------------------
// About
// ---------------------------------------------------------------------------

TEST(TabStripAboutTest, AboutShowsTheAboutBoxModeless) {
    zrMDITabsSite site(nullptr, false);
    site.SetAboutBox([] { frmAbout::Instance().ShowModeless(); });
    Microsoft::WRL::ComPtr<zrMDITabs> tabs = zrMDITabs::Create(&site);
    tabs->About();  // returns at once: the box is modeless
    HWND hAbout = frmAbout::Instance().hWnd();
    ASSERT_NE(hAbout, nullptr);
    EXPECT_TRUE(IsWindowVisible(hAbout));
    EXPECT_FALSE(frmAbout::Instance().IsModal());
    tabs->About();  // a second call shows the same box
    EXPECT_EQ(frmAbout::Instance().hWnd(), hAbout);
    frmAbout::Instance().Command1_Click();
    PumpMessages();
    EXPECT_FALSE(IsWindow(hAbout));
}

TEST(TabStripAboutTest, AboutWithoutAHostAboutBoxShowsNothing) {
    zrMDITabsSite site(nullptr, false);
    Microsoft::WRL::ComPtr<zrMDITabs> tabs = zrMDITabs::Create(&site);
    tabs->About();
    EXPECT_EQ(frmAbout::Instance().hWnd(), nullptr);
}
