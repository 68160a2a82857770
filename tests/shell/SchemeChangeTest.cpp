// A change of colour scheme while the program runs: the main window passes
// WM_SYSCOLORCHANGE on to the windows that need it, and the band shows the
// new colours at once, with no other input. The scheme is set in this
// process (SetSysColors), as another process's change does not reach a
// running process here.
#include <windows.h>
#include <commctrl.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <map>

#include "ColorSchemes.h"
#include "ShellTest.h"
#include "zrMDITabsTestAccess.h"

using Access = zrMDITabsTestAccess;

namespace {

const int kS = 25;  // the band's height

// Counts the messages of one kind a window gets.
LRESULT CALLBACK CountMessages(HWND hWnd, UINT uMsg, WPARAM wParam, LPARAM lParam, UINT_PTR uId,
                               DWORD_PTR dwCounts) {
    auto& counts = *reinterpret_cast<std::map<HWND, int>*>(dwCounts);
    if (uMsg == static_cast<UINT>(uId)) ++counts[hWnd];
    return DefSubclassProc(hWnd, uMsg, wParam, lParam);
}

}  // namespace

class SchemeChangeTest : public ShellTest {
protected:
    void SetUp() override {
        ShellTest::SetUp();
        Frame().NewPage(L"about:blank");
        PumpMessages(200);
    }
    void TearDown() override {
        for (HWND h : m_hCounted) RemoveWindowSubclass(h, CountMessages, m_uCounted);
        m_scheme.Restore();
        ShellTest::TearDown();
    }

    void CountOn(UINT uMsg, std::initializer_list<HWND> windows) {
        m_uCounted = uMsg;
        for (HWND h : windows) {
            m_hCounted.push_back(h);
            SetWindowSubclass(h, CountMessages, uMsg, reinterpret_cast<DWORD_PTR>(&m_counts));
        }
    }

    zrMDITabs& Tabs() { return *Frame().zrMDITabs1.Get(); }

    // The active tab's caption and the close glyph as the band shows them.
    InkReading ActiveCaption() {
        const WindowPixels px(Frame().hMDIClient(), kS);
        const RECT r = Access::TabRect(Tabs(), 1);
        return ReadInk(px, CaptionInkBox(r, 2 - Access::Scroll(Tabs()), Tabs().DrawIcons()), 4.5);
    }
    InkReading CloseGlyph() {
        const WindowPixels px(Frame().hMDIClient(), kS);
        return ReadInk(px, GlyphInkBox(Access::CloseRect(Tabs())), 3.0);
    }
    // A pixel of the active tab's body, left of its caption.
    COLORREF ActiveBody() {
        const WindowPixels px(Frame().hMDIClient(), kS);
        const RECT r = Access::TabRect(Tabs(), 1);
        return px.At(r.left + 2 - Access::Scroll(Tabs()) + 24, r.top + 5);
    }

    SchemeInProcess m_scheme;
    std::map<HWND, int> m_counts;
    std::vector<HWND> m_hCounted;
    UINT m_uCounted = 0;
};

TEST_F(SchemeChangeTest, TheBandFollowsAChangeOfSchemeAtOnce) {
    ASSERT_EQ(Access::TabCount(Tabs()), 1);
    ASSERT_EQ(Tabs().Style(), 4);
    EXPECT_EQ(ActiveBody(), RGB(255, 255, 255));  // the default style's white tab
    const HWND hClient = Frame().hMDIClient();
    CountOn(WM_SYSCOLORCHANGE, {hClient, Frame().Toolbar1, Frame().Toolbar2, Frame().Picture1});
    const long lPasses = Access::PassCount(Tabs());

    m_scheme.Set(HighContrastBlackScheme());
    PumpMessages(100);

    // Every window that keeps colours of its own heard of the change once.
    for (HWND h : {hClient, Frame().Toolbar1, Frame().Toolbar2, Frame().Picture1})
        EXPECT_EQ(m_counts[h], 1) << "window " << h;
    const long lNewPasses = Access::PassCount(Tabs()) - lPasses;
    EXPECT_EQ(lNewPasses, 1);
    // The band in the new colours: the active tab in the window colours,
    // its caption and the close glyph in contrast.
    EXPECT_EQ(ActiveBody(), GetSysColor(COLOR_WINDOW));
    const InkReading caption = ActiveCaption();
    EXPECT_TRUE(caption.Readable(4.5, 10)) << caption.Text();
    const InkReading cross = CloseGlyph();
    EXPECT_TRUE(cross.Readable(3.0, 6)) << cross.Text();

    // And back: the white tab again.
    m_scheme.Restore();
    PumpMessages(100);
    EXPECT_EQ(ActiveBody(), RGB(255, 255, 255));
    EXPECT_TRUE(ActiveCaption().Readable(4.5, 10)) << ActiveCaption().Text();
}

// A style whose colours are worked out once, from the system colours of the
// moment (the flat style's band is the button face lightened): they are
// worked out again when the scheme changes.
TEST_F(SchemeChangeTest, AFlatBandTakesItsNewColours) {
    Tabs().Style(0);
    PumpMessages(100);
    const HWND hClient = Frame().hMDIClient();
    auto bandFace = [&] { return WindowPixels(hClient, kS).At(Access::CloseRect(Tabs()).left - 20, 3); };
    const auto lightened = [](COLORREF c) {
        return RGB(std::min(GetRValue(c) + 18, 255), std::min(GetGValue(c) + 18, 255),
                   std::min(GetBValue(c) + 18, 255));
    };
    EXPECT_EQ(bandFace(), lightened(GetSysColor(COLOR_BTNFACE)));

    m_scheme.Set(DarkGreyScheme());
    PumpMessages(100);
    // Lightened, the dark grey face would not carry the captions: the band
    // is the button face itself, its captions and glyphs the button text.
    EXPECT_EQ(bandFace(), GetSysColor(COLOR_BTNFACE));
    EXPECT_TRUE(ActiveCaption().Readable(4.5, 10)) << ActiveCaption().Text();
    EXPECT_TRUE(CloseGlyph().Readable(3.0, 6)) << CloseGlyph().Text();

    m_scheme.Set(HighContrastWhiteScheme());
    PumpMessages(100);
    EXPECT_EQ(bandFace(), lightened(GetSysColor(COLOR_BTNFACE)));
}

// A change of the non-client metrics reaches the band through the frame:
// the client's frame, which holds the band, is worked out again and the
// band drawn once; a change the band does not use draws nothing.
TEST_F(SchemeChangeTest, SettingChangesThatTheBandUsesRedrawIt) {
    const HWND hClient = Frame().hMDIClient();
    CountOn(WM_SETTINGCHANGE, {hClient, Frame().Toolbar1, Frame().Toolbar2});
    long lPasses = Access::PassCount(Tabs());
    SendMessageW(Frame().hWnd(), WM_SETTINGCHANGE, SPI_SETNONCLIENTMETRICS,
                 reinterpret_cast<LPARAM>(L"WindowMetrics"));
    PumpMessages(100);
    for (HWND h : {hClient, Frame().Toolbar1, Frame().Toolbar2})
        EXPECT_EQ(m_counts[h], 1) << "window " << h;
    EXPECT_GE(Access::PassCount(Tabs()) - lPasses, 1);
    RECT rcWindow;
    GetWindowRect(hClient, &rcWindow);
    POINT pt = {0, 0};
    ClientToScreen(hClient, &pt);
    EXPECT_EQ(pt.y - rcWindow.top, kS);  // the band is still reserved

    lPasses = Access::PassCount(Tabs());
    SendMessageW(Frame().hWnd(), WM_SETTINGCHANGE, SPI_SETMOUSEHOVERTIME, 0);
    PumpMessages(100);
    EXPECT_EQ(m_counts[hClient], 2);
    EXPECT_EQ(Access::PassCount(Tabs()), lPasses);
}
