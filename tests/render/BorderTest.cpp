// The border down the MDI client window's sides and along its bottom is
// drawn on the window itself, where nothing else paints. A pass draws it
// when the window's frame needs it: the frame was painted, the window moved
// or changed size, the colours were set (a style, the system's colours), or
// what the border is drawn in changed (the middle colour of the slanted
// styles follows the active tab), and every pass while the window shows a
// scroll bar of its own: the system draws that bar over the border whenever
// the MDI client sets its range, as the pages change, and says nothing.
// Any other pass leaves it as it is. A mark
// put on the border shows whether a pass drew it; where it did, the border
// has the look's colours.
#include "RenderExpect.h"

#include <functional>

namespace {

const COLORREF kMark = RGB(255, 0, 255);

class BorderTest : public RenderTest {
public:
    // What the cases below do to the fixture.
    using RenderTest::Activate;
    using RenderTest::Draw;
    using RenderTest::m_hClient;
    using RenderTest::m_hFrame;
    using RenderTest::m_tabs;
    using RenderTest::MouseAt;
    using RenderTest::MouseOffBand;
    std::vector<HWND> m_hChildren;

    // Where the mark goes: the outer and the middle column of the left
    // side, the outer column of the right side and the bottom row.
    struct Spot {
        int x, y;
    };
    std::vector<Spot> Spots() {
        const int y = WindowHeight() / 2;
        return {{0, y}, {1, y}, {W() - 1, y}, {W() / 2, WindowHeight() - 1}};
    }

    // The client with both scroll styles, as the demo makes it: the client
    // keeps its scroll bars in line with the pages from then on.
    void GiveScrollBars() {
        SetWindowLongW(m_hClient, GWL_STYLE,
                       GetWindowLongW(m_hClient, GWL_STYLE) | WS_VSCROLL | WS_HSCROLL);
        SetWindowPos(m_hClient, nullptr, 0, 0, 0, 0,
                     SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE | SWP_FRAMECHANGED);
        PumpMessages(30);
    }
    // Page h made lHeight high, as a user drags its bottom edge; the client
    // follows with its scroll bars.
    void SizePage(HWND h, int lHeight) {
        RECT rc = {};
        GetWindowRect(h, &rc);
        SetWindowPos(h, nullptr, 0, 0, rc.right - rc.left, lHeight,
                     SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
        PumpMessages(30);
    }
    bool VerticalBarShown() { return (GetWindowLongW(m_hClient, GWL_STYLE) & WS_VSCROLL) != 0; }
    // The outer column of the right side, where the system draws the
    // client's vertical scroll bar: the client area leaves no room for it.
    COLORREF RightColumn() { return WinPx(W() - 1, WindowHeight() / 2); }
    void Mark() {
        HDC hdc = GetWindowDC(m_hClient);
        for (const Spot& s : Spots()) SetPixel(hdc, s.x, s.y, kMark);
        ReleaseDC(m_hClient, hdc);
        GdiFlush();
        for (const Spot& s : Spots()) ASSERT_PX(WinPx(s.x, s.y), kMark);
    }

protected:
    // Three pages, and as many more as asked for, the third one active.
    void Open(int32_t lStyle, int nMorePages) {
        CreateFrame(640, 300);
        LoadControl(lStyle);
        for (const wchar_t* s : {L"First", L"Second", L"Third"}) m_hChildren.push_back(NewChild(s));
        for (int i = 1; i <= nMorePages; ++i) m_hChildren.push_back(NewChild(L"More " + std::to_wstring(i)));
        Activate(m_hChildren[2]);
        Draw();
    }
    // The colour-table entry of the tab of window h.
    COLORREF Own(HWND h) {
        const int32_t k = Access::ColorIndex(*m_tabs.Get()).Item(TabIndex(h));
        return static_cast<COLORREF>(Access::Colors(*m_tabs.Get())[k - 1]);
    }
    // The slanted styles' border at the spots, with middle colour M.
    std::vector<COLORREF> SlantedBorder(COLORREF M) {
        return {Sys(COLOR_BTNSHADOW), M, Sys(COLOR_BTNSHADOW), Sys(COLOR_BTNSHADOW)};
    }
};

struct BorderCase {
    const char* sWhat;
    int32_t lStyle;
    std::function<void(BorderTest&)> act;  // ends with the band drawn
    bool bDrawn;
    int nMorePages = 0;                     // pages beyond the three
};

void PrintTo(const BorderCase& c, std::ostream* os) { *os << c.sWhat; }

class BorderCaseTest : public BorderTest, public ::testing::WithParamInterface<BorderCase> {};

TEST_P(BorderCaseTest, DrawnOnlyWhenTheFrameNeedsIt) {
    const BorderCase& c = GetParam();
    Open(c.lStyle, c.nMorePages);
    Mark();
    c.act(*this);
    PumpMessages();
    const std::vector<Spot> spots = Spots();
    // What the border is at the end, for a case that draws it.
    const HWND hActive = ActiveChild();
    const COLORREF M = Access::StyleValue(*m_tabs.Get()) == 3 ? Own(hActive) : Sys(COLOR_BTNHIGHLIGHT);
    const std::vector<COLORREF> border = SlantedBorder(M);
    for (size_t i = 0; i < spots.size(); ++i) {
        const COLORREF want = c.bDrawn ? border[i] : kMark;
        EXPECT_PX(WinPx(spots[i].x, spots[i].y), want) << c.sWhat << ", at " << spots[i].x << ","
                                                       << spots[i].y;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Passes, BorderCaseTest,
    ::testing::Values(
        BorderCase{"a pass with nothing changed", 4, [](BorderTest& t) { t.Draw(); }, false},
        BorderCase{"a scroll of the row", 4,
                   [](BorderTest& t) {
                       // The right arrow lit and held: the repeat's steps
                       // are each drawn by a pass of their own.
                       const CBandLayout& layout = Access::Layout(*t.m_tabs.Get());
                       const RECT rcRight = layout.ScrollRightRect();
                       t.MouseAt(rcRight, WM_MOUSEMOVE);
                       t.MouseAt(rcRight, WM_LBUTTONDOWN);
                       const int32_t lPressed = layout.Scroll();
                       PumpMessages(160);
                       ASSERT_GT(layout.Scroll(), lPressed) << "the held arrow did not scroll the row";
                   },
                   false, 12},
        BorderCase{"a lit button", 4,
                   [](BorderTest& t) {
                       t.MouseAt(Access::CloseRect(*t.m_tabs.Get()), WM_MOUSEMOVE);
                       t.MouseOffBand(WM_MOUSEMOVE);
                   },
                   false},
        BorderCase{"another active page in style 4", 4,
                   [](BorderTest& t) { t.Activate(t.m_hChildren[0]); }, false},
        BorderCase{"a caption changed", 4,
                   [](BorderTest& t) {
                       SetWindowTextW(t.m_hChildren[1], L"Renamed");
                       PumpMessages(30);
                   },
                   false},
        BorderCase{"the frame's non-client area painted", 4,
                   [](BorderTest& t) {
                       RedrawWindow(t.m_hFrame, nullptr, nullptr,
                                    RDW_INVALIDATE | RDW_FRAME | RDW_UPDATENOW);
                   },
                   true},
        BorderCase{"the window resized", 4,
                   [](BorderTest& t) {
                       SetWindowPos(t.m_hFrame, nullptr, 0, 0, 600, 320,
                                    SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
                   },
                   true},
        BorderCase{"the style set", 4, [](BorderTest& t) { t.m_tabs->Style(3); }, true},
        BorderCase{"the system's colours changed", 4,
                   [](BorderTest& t) {
                       SendMessageW(t.m_hClient, WM_SYSCOLORCHANGE, 0, 0);
                       t.Draw();
                   },
                   true},
        BorderCase{"another active page in style 3 (the middle colour follows it)", 3,
                   [](BorderTest& t) { t.Activate(t.m_hChildren[0]); }, true},
        BorderCase{"a page made taller below the document area: the client's scroll bar drawn again", 4,
                   [](BorderTest& t) {
                       t.GiveScrollBars();
                       t.SizePage(t.m_hChildren[0], 400);
                       ASSERT_TRUE(t.VerticalBarShown());
                       t.Draw();
                       t.Mark();
                       t.SizePage(t.m_hChildren[0], 500);
                       // The system drew the bar (its range is another) where
                       // the border is, and told the band nothing.
                       ASSERT_NE(t.RightColumn(), kMark);
                       t.Draw();
                   },
                   true},
        BorderCase{"a pass after the client's scroll bars went again", 4,
                   [](BorderTest& t) {
                       t.GiveScrollBars();
                       t.SizePage(t.m_hChildren[0], 400);
                       ASSERT_TRUE(t.VerticalBarShown());
                       t.SizePage(t.m_hChildren[0], 100);
                       ASSERT_FALSE(t.VerticalBarShown());
                       t.Draw();
                       t.Mark();
                       t.Draw();
                   },
                   false}),
    [](const ::testing::TestParamInfo<BorderCase>& i) { return "Case" + std::to_string(i.index); });

}  // namespace
