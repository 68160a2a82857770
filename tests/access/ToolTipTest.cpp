// The band's tooltip in one process: it shows once the pointer has rested on
// a tab for the system's hover time (not later), just below the band, and
// above the band when the band is too low on the screen for it to fit
// below.
#include "AccessReaders.h"

#include <commctrl.h>

namespace {

BOOL CALLBACK FindOwnedTip(HWND hWnd, LPARAM lParam) {
    auto* p = reinterpret_cast<std::pair<HWND, HWND>*>(lParam);
    wchar_t sClass[64] = {};
    GetClassNameW(hWnd, sClass, 64);
    if (_wcsicmp(sClass, TOOLTIPS_CLASSW) == 0 && GetWindow(hWnd, GW_OWNER) == p->first) p->second = hWnd;
    return TRUE;
}

UINT HoverTime() {
    UINT u = 0;
    return SystemParametersInfoW(SPI_GETMOUSEHOVERTIME, 0, &u, 0) && u > 0 ? u : 400;
}

}  // namespace

class ToolTipTest : public AccessTest {
protected:
    HWND Tip() {
        std::pair<HWND, HWND> found(m_hFrame, nullptr);
        EnumThreadWindows(GetCurrentThreadId(), FindOwnedTip, reinterpret_cast<LPARAM>(&found));
        return found.second;
    }
    // The pointer comes to rest in the middle of the first tab, as a move of
    // the mouse over the band brings it (WM_SETCURSOR with HTNOWHERE); the
    // milliseconds until the tip shows, or -1 within ms.
    long RestOnFirstTab(DWORD ms) {
        const RECT rcTab = Info(Items(m_hClient)[0].Get()).rc;
        SetCursorPos((rcTab.left + rcTab.right) / 2, (rcTab.top + rcTab.bottom) / 2);
        PumpMessages();
        const DWORD dwStart = GetTickCount();
        SendMessageW(m_hClient, WM_SETCURSOR, reinterpret_cast<WPARAM>(m_hClient),
                     MAKELPARAM(HTNOWHERE, WM_MOUSEMOVE));
        const HWND hTip = Tip();
        while (GetTickCount() - dwStart < ms) {
            PumpMessages(5);
            if (hTip && IsWindowVisible(hTip)) return static_cast<long>(GetTickCount() - dwStart);
        }
        return -1;
    }
};

// The tip waits for the hover time and comes within one look at the pointer
// (the tooltip looks every 50 ms) after it, with a tick's slack.
TEST_F(ToolTipTest, ShowsAfterTheSystemHoverTimeNotLater) {
    Open(1);
    ASSERT_TRUE(Tip());
    const long lHover = static_cast<long>(HoverTime());
    const long lShown = RestOnFirstTab(3 * lHover + 1000);
    ASSERT_GE(lShown, 0) << "the tip did not show";
    EXPECT_GE(lShown, lHover - 16) << "before the hover time";
    EXPECT_LE(lShown, lHover + 50 + 40) << "later than the hover time of " << lHover << " ms";
}

struct PlaceCase {
    const char* sName;
    bool bLow;  // the frame's band a few pixels above the work area's bottom
};

class ToolTipPlaceTest : public ToolTipTest, public ::testing::WithParamInterface<PlaceCase> {};

TEST_P(ToolTipPlaceTest, BelowTheBandOrAboveItWhenThereIsNoRoom) {
    Open(1);
    RECT rcWork = {};
    SystemParametersInfoW(SPI_GETWORKAREA, 0, &rcWork, 0);
    if (GetParam().bLow) {
        // The band ends 8 pixels above the work area's bottom.
        RECT rcFrame, rcClient;
        GetWindowRect(m_hFrame, &rcFrame);
        GetWindowRect(m_hClient, &rcClient);
        const int lBandFromFrameTop = rcClient.top - rcFrame.top;
        SetWindowPos(m_hFrame, nullptr, 0, rcWork.bottom - 8 - kS - lBandFromFrameTop, 0, 0,
                     SWP_NOSIZE | SWP_NOZORDER);
        PumpMessages();
        RepaintFrame();
    }
    const RECT rcBand = Band();
    ASSERT_GE(RestOnFirstTab(3 * HoverTime() + 1000), 0) << "the tip did not show";
    RECT rcTip;
    GetWindowRect(Tip(), &rcTip);
    ASSERT_GT(rcTip.bottom - rcTip.top, 8) << "a tip this low would fit below";
    if (GetParam().bLow) {
        EXPECT_EQ(rcTip.bottom, rcBand.top) << "the tip is not just above the band";
    } else {
        EXPECT_EQ(rcTip.top, rcBand.bottom) << "the tip is not just below the band";
    }
    RECT rcOver;
    EXPECT_FALSE(IntersectRect(&rcOver, &rcTip, &rcBand)) << "the tip covers the band";
}

INSTANTIATE_TEST_SUITE_P(Places, ToolTipPlaceTest,
                         ::testing::Values(PlaceCase{"high", false}, PlaceCase{"low", true}),
                         [](const testing::TestParamInfo<PlaceCase>& i) { return std::string(i.param.sName); });
