// What brings the band back on the screen: the band is painted over with a
// marker colour, then a message reaches the frame or the MDI client (or the
// mouse acts on the band); where a redraw is due, the band on the screen
// must then be what a fresh draw pass paints, without a message pumped in
// between, and elsewhere it must still be the marker.
#include "RenderExpect.h"

#include <functional>
#include <string>
#include <vector>

namespace {

const COLORREF kMarker = RGB(255, 0, 255);

class RedrawTriggersTest : public RenderTest {
protected:
    void SetUp() override {
        RenderTest::SetUp();
        CreateFrame(640, 300);
        LoadControl(4);
        for (const wchar_t* s : {L"Alpha", L"Beta", L"Gamma"}) m_hPages.push_back(NewChild(s));
        Activate(m_hPages[0]);
        Draw();
        ASSERT_EQ(TabCount(), 3);
    }
    // Three rows of the band as the screen shows them: the top row, the
    // middle of the tabs and the middle line.
    std::vector<COLORREF> Band() {
        std::vector<COLORREF> v;
        HDC hdc = GetWindowDC(m_hClient);
        for (int y : {0, 12, kS - 2})
            for (int x = 0; x < W(); ++x) v.push_back(GetPixel(hdc, x, y));
        ReleaseDC(m_hClient, hdc);
        return v;
    }
    void PaintBandOver() {
        HDC hdc = GetWindowDC(m_hClient);
        RECT rc = {0, 0, W(), kS};
        HBRUSH hBrush = CreateSolidBrush(kMarker);
        ::FillRect(hdc, &rc, hBrush);
        DeleteObject(hBrush);
        ReleaseDC(m_hClient, hdc);
        GdiFlush();
    }
    static bool AllMarker(const std::vector<COLORREF>& v) {
        for (COLORREF c : v)
            if (c != kMarker) return false;
        return true;
    }
    // Runs act with the band painted over; true when the band then shows
    // exactly what a draw pass paints, false when it still shows the
    // marker (anything else fails the test).
    bool BandDrawnBy(const std::function<void()>& act) {
        PaintBandOver();
        EXPECT_TRUE(AllMarker(Band()));
        act();
        GdiFlush();
        const std::vector<COLORREF> after = Band();
        if (AllMarker(after)) return false;
        Draw();
        EXPECT_TRUE(after == Band()) << "the band shows something other than a draw pass";
        return true;
    }
    std::vector<HWND> m_hPages;
};

struct TriggerRow {
    const char* sName;
    bool bToFrame;  // else to the MDI client
    UINT uMsg;
    WPARAM wParam;
    bool bRedraws;
};

}  // namespace

// The messages of the two subclassers' lists that ask for a draw, each sent
// on its own, and one message on no list.
TEST_F(RedrawTriggersTest, MessagesThatRedrawTheBand) {
    // A position change that moves and sizes nothing, so that the MDI
    // client's own handling adds no message of its own.
    WINDOWPOS wp = {m_hClient, nullptr, 0, 0, 0, 0,
                    SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE};
    const TriggerRow rows[] = {
        {"frame WM_GETICON", true, WM_GETICON, ICON_SMALL, true},
        {"frame message 0x00AE", true, 0x00AE, 0, true},
        {"frame WM_NCPAINT", true, WM_NCPAINT, 1, true},
        {"frame WM_ACTIVATE", true, WM_ACTIVATE, WA_ACTIVE, true},
        {"client WM_WINDOWPOSCHANGING", false, WM_WINDOWPOSCHANGING, 0, true},
        {"client WM_WINDOWPOSCHANGED", false, WM_WINDOWPOSCHANGED, 0, true},
        {"client WM_MDIACTIVATE", false, WM_MDIACTIVATE, 0, true},
        {"frame WM_NULL (on no list)", true, WM_NULL, 0, false},
        {"client WM_NULL (on no list)", false, WM_NULL, 0, false},
    };
    for (const TriggerRow& row : rows) {
        SCOPED_TRACE(row.sName);
        WPARAM wParam = row.wParam;
        LPARAM lParam = 0;
        if (row.uMsg == WM_WINDOWPOSCHANGING || row.uMsg == WM_WINDOWPOSCHANGED)
            lParam = reinterpret_cast<LPARAM>(&wp);
        if (row.uMsg == WM_MDIACTIVATE) wParam = reinterpret_cast<WPARAM>(m_hPages[1]);
        const bool bDrawn = BandDrawnBy([&] {
            SendMessageW(row.bToFrame ? m_hFrame : m_hClient, row.uMsg, wParam, lParam);
        });
        EXPECT_EQ(row.bRedraws, bDrawn);
        PumpMessages();
    }
}

// A press on a tab runs the activation sequence, which ends with a draw of
// its own: the band shows the pressed tab active before the button goes up.
TEST_F(RedrawTriggersTest, PressOnATabDrawsTheBandWithItActive) {
    const RECT r2 = Tab(2);
    CursorToStrip(r2.left - Access::Scroll(*m_tabs.Get()) + 20, 12);
    const bool bDrawn = BandDrawnBy([&] {
        SendMessageW(m_hClient, WM_SETCURSOR, reinterpret_cast<WPARAM>(m_hClient),
                     MAKELPARAM(HTNOWHERE, WM_LBUTTONDOWN));
    });
    EXPECT_TRUE(bDrawn);
    EXPECT_EQ(reinterpret_cast<HWND>(SendMessageW(m_hClient, WM_MDIGETACTIVE, 0, 0)), m_hPages[1]);
    // The line under the active tab of style 4 runs under the pressed tab.
    const RECT r = Tab(TabIndex(m_hPages[1]));
    EXPECT_PX(WinPx(RowToWindowX(r.left + 4), r.bottom - 1), Sys(COLOR_BTNHIGHLIGHT));
    SendMessageW(m_hClient, WM_LBUTTONUP, 0, 0);
}

// A page closed without a draw after it (not the active one) keeps its tab
// until the mouse next acts on the band: its tab leaves the list then, and
// the band is drawn again without it.
TEST_F(RedrawTriggersTest, VanishedTabLeavesTheBandAtTheNextMouseMessage) {
    Activate(m_hPages[0]);
    Draw();
    DestroyWindow(m_hPages[1]);
    ASSERT_EQ(TabCount(), 3);
    // Over the empty part of the band, where a move changes nothing else.
    CursorToStrip(Tab(3).right + 60, 12);
    const bool bDrawn = BandDrawnBy([&] {
        SendMessageW(m_hClient, WM_SETCURSOR, reinterpret_cast<WPARAM>(m_hClient),
                     MAKELPARAM(HTNOWHERE, WM_MOUSEMOVE));
    });
    EXPECT_TRUE(bDrawn);
    EXPECT_EQ(TabCount(), 2);
    EXPECT_EQ(TabIndex(m_hPages[1]), 0);
}
