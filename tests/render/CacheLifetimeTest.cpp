// How long what the draw pass keeps lives: pages that answer WM_GETICON
// with one handle share one picture, also after the first of them goes;
// the pictures and the scratch bitmap they are drawn through go once no
// tab has an icon; and termination lets go of everything the passes made
// (fonts, pictures, caption widths, scratch) before the host releases the
// control. Objects are counted as the soak counts them: how many the
// process can still make.
#include "RenderExpect.h"
#include "TestPage.h"

#include <functional>
#include <string>
#include <vector>

namespace {

class CacheLifetimeTest : public RenderTest {
protected:
    void SetUp() override {
        RenderTest::SetUp();
        // Icons the system keeps for good: setting them makes no object.
        m_hIconA = LoadIconW(nullptr, IDI_APPLICATION);
        m_hIconB = LoadIconW(nullptr, IDI_WARNING);
        ASSERT_TRUE(m_hIconA && m_hIconB);
    }
    static void SetIcon(HWND h, HICON hIcon) {
        SendMessageW(h, WM_SETICON, ICON_SMALL, reinterpret_cast<LPARAM>(hIcon));
    }
    void ReleaseControl() {
        m_tabs->SetEventSink(nullptr);
        m_tabs.Reset();
        m_site.reset();
        PumpMessages();
    }
    HICON m_hIconA = nullptr;
    HICON m_hIconB = nullptr;
};

TEST_F(CacheLifetimeTest, PagesSharingAnIconKeepSharingOnePictureWhenTheFirstGoes) {
    CreateFrame(640, 300);
    LoadControl(4);
    m_tabs->DrawIcons(true);
    const HWND hFirst = NewChild(L"First");
    const HWND hSecond = NewChild(L"Second");
    const HWND hThird = NewChild(L"Third");
    for (HWND h : {hFirst, hSecond, hThird}) TestPage::RemoveIcons(h);  // only the icons set below
    SetIcon(hFirst, m_hIconA);
    SetIcon(hSecond, m_hIconA);
    SetIcon(hThird, m_hIconB);
    Draw();
    zrMDITabs& o = *m_tabs.Get();
    ASSERT_EQ(2u, Access::KeptTabIcons(o));
    const Microsoft::WRL::ComPtr<IPictureDisp> oShared = Access::GetTabIcon(o, hSecond);
    EXPECT_EQ(Access::GetTabIcon(o, hFirst).Get(), oShared.Get());

    DestroyWindow(hFirst);
    PumpMessages();
    Draw();
    EXPECT_EQ(2u, Access::KeptTabIcons(o)) << "the shared picture went with the first page";
    EXPECT_EQ(oShared.Get(), Access::GetTabIcon(o, hSecond).Get())
        << "the second page got a picture of its own";
}

struct IconsGoCase {
    const char* sHow;
    std::function<void(const std::vector<HWND>&)> removeIcons;
};

void PrintTo(const IconsGoCase& c, std::ostream* os) { *os << c.sHow; }

class IconsGoTest : public CacheLifetimeTest, public ::testing::WithParamInterface<IconsGoCase> {};

// From a band whose pages have no icon: pages with icons come and are
// drawn, then no tab has an icon any more, and the process can make as
// many objects as it could before they came. The same is done once with a
// control before this one, so that what the system makes for good when an
// icon is first drawn (or windows are first made) is there before counting.
TEST_P(IconsGoTest, PicturesAndTheirScratchGoWhenNoTabHasAnIcon) {
    CreateFrame(640, 300);
    for (bool bCounted : {false, true}) {
        SCOPED_TRACE(bCounted ? "counted" : "once before");
        LoadControl(4);
        m_tabs->DrawIcons(true);
        std::vector<HWND> hPages = {NewChild(L"Without an icon"), NewChild(L"Nor this one")};
        for (HWND h : hPages) TestPage::RemoveIcons(h);
        Activate(hPages[0]);
        Draw();
        const long lGdi = bCounted ? FreeGdiHandles() : 0;
        std::vector<HWND> hWithIcons;
        for (int i = 0; i < 2; ++i) {
            hWithIcons.push_back(NewChild(L"With an icon " + std::to_wstring(i + 1)));
            TestPage::RemoveIcons(hWithIcons.back());  // only the small icon set below
            SetIcon(hWithIcons.back(), i ? m_hIconB : m_hIconA);
        }
        Draw();
        ASSERT_EQ(2u, Access::KeptTabIcons(*m_tabs.Get()));
        if (bCounted) {
            ASSERT_LT(FreeGdiHandles(), lGdi) << "drawing the icons kept nothing";
        }
        GetParam().removeIcons(hWithIcons);
        PumpMessages();
        Draw();
        EXPECT_EQ(0u, Access::KeptTabIcons(*m_tabs.Get()));
        if (bCounted) {
            EXPECT_EQ(lGdi, FreeGdiHandles()) << "objects kept for icons no tab has";
        }
        m_tabs->UserControl_Terminate();
        ReleaseControl();
        for (HWND h : hPages) DestroyWindow(h);
        for (HWND h : hWithIcons)
            if (IsWindow(h)) DestroyWindow(h);
        PumpMessages();
    }
}

INSTANTIATE_TEST_SUITE_P(
    Ways, IconsGoTest,
    ::testing::Values(IconsGoCase{"IconsTakenOffThePages",
                                  [](const std::vector<HWND>& h) {
                                      for (HWND w : h) SendMessageW(w, WM_SETICON, ICON_SMALL, 0);
                                  }},
                      IconsGoCase{"PagesWithIconsDestroyed",
                                  [](const std::vector<HWND>& h) {
                                      for (HWND w : h) DestroyWindow(w);
                                  }}),
    [](const ::testing::TestParamInfo<IconsGoCase>& i) { return std::string(i.param.sHow); });

// Two lives of the control over pages drawn alike, each ended by
// termination and counted before the host releases the control (with its
// pages gone): in the first no page has an icon, in the second they have
// icons of their own. Termination lets go of the icons' pictures and their
// scratch, so both leave as many objects as each other, and of the fonts
// and the caption widths in both. A life with icons comes before both, so
// that what the system makes for good when an icon is first drawn is not
// counted.
TEST_F(CacheLifetimeTest, TerminationLetsGoOfEverythingThePassesKeptBeforeTheRelease) {
    CreateFrame(640, 300);
    auto Life = [&](bool bIcons, long* plGdi, long* plUser) {
        LoadControl(4);
        m_tabs->DrawIcons(true);
        std::vector<HWND> hPages;
        for (int i = 0; i < 4; ++i) {
            hPages.push_back(NewChild(L"Page " + std::to_wstring(i + 1)));
            TestPage::RemoveIcons(hPages.back());
            if (bIcons && i < 3) SetIcon(hPages.back(), i == 2 ? m_hIconB : m_hIconA);
        }
        for (HWND h : hPages) {
            Activate(h);
            Draw();
        }
        MouseAt(Access::CloseRect(*m_tabs.Get()), WM_MOUSEMOVE);  // the close button lit
        ASSERT_EQ(3, Access::HotButton(*m_tabs.Get()));
        MouseOffBand(WM_MOUSEMOVE);  // and let go, with the capture it held
        ASSERT_NE(m_hClient, GetCapture());
        zrMDITabs& o = *m_tabs.Get();
        ASSERT_EQ(bIcons ? 2u : 0u, Access::KeptTabIcons(o));
        ASSERT_GT(Access::KeptCaptionWidths(o), 0u);
        ASSERT_GT(Access::KeptTabFonts(o), 0u);
        ASSERT_GT(Access::KeptGlyphFonts(o), 0u);
        m_tabs->UserControl_Terminate();
        EXPECT_EQ(0u, Access::KeptTabIcons(o));
        EXPECT_EQ(0u, Access::KeptCaptionWidths(o));
        EXPECT_EQ(0u, Access::KeptTabFonts(o));
        EXPECT_EQ(0u, Access::KeptGlyphFonts(o));
        for (HWND h : hPages) DestroyWindow(h);
        PumpMessages();
        if (plGdi) *plGdi = FreeGdiHandles();
        if (plUser) *plUser = FreeUserHandles();
        ReleaseControl();
    };
    Life(true, nullptr, nullptr);
    long lGdi = 0, lUser = 0, lGdiWithIcons = 0, lUserWithIcons = 0;
    Life(false, &lGdi, &lUser);
    Life(true, &lGdiWithIcons, &lUserWithIcons);
    EXPECT_EQ(lGdi, lGdiWithIcons) << "GDI objects still held for icons after termination";
    EXPECT_EQ(lUser, lUserWithIcons) << "USER objects still held for icons after termination";
}

}  // namespace
