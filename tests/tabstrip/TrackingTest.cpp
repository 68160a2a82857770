// Tests of the control on a real MDI frame: the reserved band, the tab
// list's tracking of the document windows, the activation and close
// sequences, the routing of the frame's and client's messages, termination.
#include "MdiFrameTest.h"

#include "CEasySubclass_v1.h"
#include "CFoundWindows.h"
#include "MessageSequence.h"

#include <algorithm>
#include <string>

namespace {

// The client area of a window in its own window coordinates.
RECT ClientInWindow(HWND h) {
    RECT rcWindow, rcClient;
    GetWindowRect(h, &rcWindow);
    GetClientRect(h, &rcClient);
    POINT pt = {0, 0};
    ClientToScreen(h, &pt);
    return Rc(pt.x - rcWindow.left, pt.y - rcWindow.top, pt.x - rcWindow.left + rcClient.right,
              pt.y - rcWindow.top + rcClient.bottom);
}

HWND H(int32_t h) { return reinterpret_cast<HWND>(static_cast<intptr_t>(h)); }

}  // namespace

class TrackingTest : public MdiFrameTest {
protected:
    void SetUp() override {
        MdiFrameTest::SetUp();
        CreateDesignedFrame();  // the frame lays out its client: the band is reserved
        // No style paints: the tests below control the layout themselves.
        m_tabs->Style(99);
    }
};

// ---------------------------------------------------------------------------
// The band and the client area
// ---------------------------------------------------------------------------

struct FrameSize {
    int w, h;
};

class ClientGeometryTest : public TrackingTest, public ::testing::WithParamInterface<FrameSize> {};

TEST_P(ClientGeometryTest, ClientAreaIsTheWindowLessBandAndBorders) {
    ResizeFrame(GetParam().w, GetParam().h);
    RECT rcWindow;
    GetWindowRect(m_hClient, &rcWindow);
    const int W = rcWindow.right - rcWindow.left, Hh = rcWindow.bottom - rcWindow.top;
    RECT rc = ClientInWindow(m_hClient);
    EXPECT_EQ(rc.left, 3);
    EXPECT_EQ(rc.top, 25);
    EXPECT_EQ(rc.right, W - 3);
    EXPECT_EQ(rc.bottom, Hh - 3);
    // The client window fills the frame's client area.
    RECT rcFrameClient;
    GetClientRect(m_hFrame, &rcFrameClient);
    EXPECT_EQ(W, rcFrameClient.right);
    EXPECT_EQ(Hh, rcFrameClient.bottom);
}

INSTANTIATE_TEST_SUITE_P(Sizes, ClientGeometryTest,
                         ::testing::Values(FrameSize{640, 480}, FrameSize{300, 200},
                                           FrameSize{900, 700}, FrameSize{200, 120}));

TEST_F(TrackingTest, ClientEdgeIsRemovedAtLoad) {
    EXPECT_EQ(GetWindowLongW(m_hClient, GWL_EXSTYLE) & WS_EX_CLIENTEDGE, 0);
}

TEST_F(TrackingTest, MaximisedChildKeepsTheBand) {
    HWND a = OpenPage(L"one");
    OpenPage(L"two");
    SendMessageW(m_hClient, WM_MDIMAXIMIZE, reinterpret_cast<WPARAM>(a), 0);
    PumpMessages();
    ASSERT_TRUE(IsZoomed(a));
    ResizeFrame(700, 500);
    RECT rcWindow;
    GetWindowRect(m_hClient, &rcWindow);
    RECT rc = ClientInWindow(m_hClient);
    EXPECT_EQ(rc.left, 3);
    EXPECT_EQ(rc.top, 25);
    EXPECT_EQ(rc.right, rcWindow.right - rcWindow.left - 3);
    EXPECT_EQ(rc.bottom, rcWindow.bottom - rcWindow.top - 3);
    // The maximised child covers the client area, not the band.
    RECT rcChildClient;
    GetClientRect(a, &rcChildClient);
    POINT pt = {0, 0};
    ClientToScreen(a, &pt);
    POINT ptClient = {0, 0};
    ClientToScreen(m_hClient, &ptClient);
    EXPECT_GE(pt.y, ptClient.y);
}

TEST_F(TrackingTest, NcCalcSizeWithWParamTrueReservesTheBand) {
    WINDOWPOS wp = {};
    wp.hwnd = m_hClient;
    wp.x = 10;
    wp.y = 20;
    wp.cx = 300;
    wp.cy = 200;
    NCCALCSIZE_PARAMS ncp = {};
    ncp.rgrc[0] = Rc(10, 20, 310, 220);
    ncp.rgrc[1] = Rc(1, 2, 3, 4);
    ncp.rgrc[2] = Rc(5, 6, 7, 8);
    ncp.lppos = &wp;
    LRESULT r = SendMessageW(m_hClient, WM_NCCALCSIZE, TRUE, reinterpret_cast<LPARAM>(&ncp));
    EXPECT_EQ(r, WVR_VALIDRECTS);
    const RECT expected = Rc(13, 45, 307, 217);
    EXPECT_TRUE(EqualRect(&ncp.rgrc[0], &expected));
    EXPECT_TRUE(EqualRect(&ncp.rgrc[1], &expected));
    const RECT untouched = Rc(5, 6, 7, 8);
    EXPECT_TRUE(EqualRect(&ncp.rgrc[2], &untouched));
    EXPECT_EQ(ncp.lppos, &wp);
}

TEST_F(TrackingTest, NcCalcSizeWithWParamZeroIsTheDefaultCalculation) {
    // A second client of the same styles, not subclassed, gives the default.
    CLIENTCREATESTRUCT ccs = {nullptr, 50000};
    HWND hOther = CreateWindowExW(0, L"MDIClient", nullptr, WS_CHILD | WS_CLIPCHILDREN, 0, 0, 100,
                                  100, m_hFrame, nullptr, GetModuleHandleW(nullptr), &ccs);
    ASSERT_NE(hOther, nullptr);
    ASSERT_EQ(GetWindowLongW(hOther, GWL_STYLE) & ~WS_VISIBLE,
              GetWindowLongW(m_hClient, GWL_STYLE) & ~WS_VISIBLE);
    RECT rcOurs = Rc(10, 20, 310, 220), rcDefault = rcOurs;
    SendMessageW(m_hClient, WM_NCCALCSIZE, FALSE, reinterpret_cast<LPARAM>(&rcOurs));
    SendMessageW(hOther, WM_NCCALCSIZE, FALSE, reinterpret_cast<LPARAM>(&rcDefault));
    EXPECT_TRUE(EqualRect(&rcOurs, &rcDefault));
    EXPECT_NE(rcOurs.top, 20 + 25);
    DestroyWindow(hOther);
}

// ---------------------------------------------------------------------------
// The tab list
// ---------------------------------------------------------------------------

TEST_F(TrackingTest, TabListFollowsTheDocumentWindows) {
    HWND a = OpenPage(L"A"), b = OpenPage(L"B"), c = OpenPage(L"C");
    Access::SyncTabs(*m_tabs.Get());
    EXPECT_EQ(TabHandles().size(), 3u);
    // Enumeration order decides the first order; whatever it was, keep it.
    std::vector<HWND> first = TabHandles();
    EXPECT_EQ(TabColors(), (std::vector<int32_t>{1, 2, 3}));
    auto colorOf = [&](HWND h) {
        for (size_t i = 0; i < first.size(); ++i)
            if (first[i] == h) return static_cast<int32_t>(i + 1);
        return 0;
    };

    DestroyWindow(b);
    Access::SyncTabs(*m_tabs.Get());
    std::vector<HWND> expected;
    std::vector<int32_t> expectedColors;
    for (HWND h : first) {
        if (h == b) continue;
        expected.push_back(h);
        expectedColors.push_back(colorOf(h));
    }
    EXPECT_EQ(TabHandles(), expected);
    EXPECT_EQ(TabColors(), expectedColors);

    // A new window joins at the right end with the next colour number.
    HWND d = OpenPage(L"D");
    Access::SyncTabs(*m_tabs.Get());
    expected.push_back(d);
    expectedColors.push_back(4);
    EXPECT_EQ(TabHandles(), expected);
    EXPECT_EQ(TabColors(), expectedColors);

    // Changing the windows' order (activation changes the enumeration
    // order) keeps the tabs' order and colours.
    SendMessageW(m_hClient, WM_MDIACTIVATE, reinterpret_cast<WPARAM>(a), 0);
    SendMessageW(m_hClient, WM_MDIACTIVATE, reinterpret_cast<WPARAM>(c), 0);
    SetWindowPos(d, HWND_BOTTOM, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
    Access::SyncTabs(*m_tabs.Get());
    EXPECT_EQ(TabHandles(), expected);
    EXPECT_EQ(TabColors(), expectedColors);

    // Keys are the signed decimal handle followed by "H", in both lists.
    auto& tabs = Access::Tabs(*m_tabs.Get());
    auto& colors = Access::ColorIndex(*m_tabs.Get());
    for (long i = 1; i <= tabs.Count(); ++i) {
        const std::wstring k = std::to_wstring(tabs.Item(i)) + L"H";
        EXPECT_EQ(tabs.Key(i), k);
        EXPECT_EQ(colors.Key(i), k);
    }
}

TEST_F(TrackingTest, NewWindowsJoinInEnumerationOrder) {
    HWND a = OpenPage(L"A"), b = OpenPage(L"B");
    // The pages in the order of the enumeration (their browser controls'
    // windows have no "Form" in their class names).
    std::vector<HWND> order = FormWindows();
    Access::SyncTabs(*m_tabs.Get());
    ASSERT_EQ(order.size(), 2u);
    EXPECT_EQ(TabHandles(), order);
    EXPECT_TRUE((order == std::vector<HWND>{a, b}) || (order == std::vector<HWND>{b, a}));
}

struct ClassCase {
    const wchar_t* sClass;
    bool bTab;
};

class ClassNameTest : public TrackingTest, public ::testing::WithParamInterface<ClassCase> {};

LRESULT CALLBACK PlainChildProc(HWND h, UINT m, WPARAM w, LPARAM l) {
    return DefMDIChildProcW(h, m, w, l);
}

TEST_P(ClassNameTest, OnlyClassNamesContainingFormGetATab) {
    RegisterTestClass(GetParam().sClass, PlainChildProc);
    HWND h = OpenPage(L"x", GetParam().sClass);
    Access::SyncTabs(*m_tabs.Get());
    std::vector<HWND> tabs = TabHandles();
    EXPECT_EQ(tabs.size(), GetParam().bTab ? 1u : 0u);
    if (GetParam().bTab && !tabs.empty()) {
        EXPECT_EQ(tabs[0], h);
    }
}

INSTANTIATE_TEST_SUITE_P(Names, ClassNameTest,
                         ::testing::Values(ClassCase{L"TestFORMDoc", false},
                                           ClassCase{L"testformdoc", false},
                                           ClassCase{L"TestForMDoc", false},
                                           ClassCase{L"PlainDocument", false},
                                           ClassCase{L"Form", true},
                                           ClassCase{L"MainFormDoc", true}));

LRESULT CALLBACK InnerProc(HWND h, UINT m, WPARAM w, LPARAM l) { return DefWindowProcW(h, m, w, l); }

TEST_F(TrackingTest, EveryDescendantIsEnumerated) {
    HWND a = OpenPage(L"A");
    RegisterTestClass(L"InnerFormPanel", InnerProc);
    RegisterTestClass(L"InnerPanel", InnerProc);
    HWND inner = CreateWindowExW(0, L"InnerFormPanel", nullptr, WS_CHILD | WS_VISIBLE, 0, 0, 20,
                                 20, a, nullptr, GetModuleHandleW(nullptr), nullptr);
    HWND plain = CreateWindowExW(0, L"InnerPanel", nullptr, WS_CHILD | WS_VISIBLE, 0, 0, 20, 20, a,
                                 nullptr, GetModuleHandleW(nullptr), nullptr);
    ASSERT_NE(inner, nullptr);
    ASSERT_NE(plain, nullptr);
    Access::SyncTabs(*m_tabs.Get());
    std::vector<HWND> tabs = TabHandles();
    ASSERT_EQ(tabs.size(), 2u);
    EXPECT_EQ(tabs[0], a);  // a window comes before its own children
    EXPECT_EQ(tabs[1], inner);
}

TEST_F(TrackingTest, ColourNumbersCycleOneToEight) {
    for (int i = 0; i < 9; ++i) {
        OpenPage(L"doc");
        Access::SyncTabs(*m_tabs.Get());  // one at a time: each joins at the end
    }
    EXPECT_EQ(TabColors(), (std::vector<int32_t>{1, 2, 3, 4, 5, 6, 7, 8, 1}));
    EXPECT_EQ(Access::NextColor(*m_tabs.Get()), 1);
}

TEST_F(TrackingTest, TabAddedAfterClosesContinuesTheCycle) {
    std::vector<HWND> docs;
    for (int i = 0; i < 3; ++i) docs.push_back(OpenPage(L"doc"));
    Access::SyncTabs(*m_tabs.Get());
    for (HWND h : docs) DestroyWindow(h);
    Access::SyncTabs(*m_tabs.Get());
    EXPECT_TRUE(TabHandles().empty());
    HWND e = OpenPage(L"E");
    Access::SyncTabs(*m_tabs.Get());
    EXPECT_EQ(TabHandles(), (std::vector<HWND>{e}));
    EXPECT_EQ(TabColors(), (std::vector<int32_t>{4}));
}

TEST_F(TrackingTest, KeyExistsOnlyForStoredKeys) {
    KeyedCollection<int32_t> c;
    c.Add(1312, L"1312H");
    EXPECT_TRUE(Access::KeyExists(c, L"1312H"));
    EXPECT_FALSE(Access::KeyExists(c, L"1312"));
    EXPECT_FALSE(Access::KeyExists(c, L""));
    EXPECT_FALSE(Access::KeyExists(KeyedCollection<int32_t>(), L"1312H"));
    EXPECT_EQ(Access::TabKey(1312), L"1312H");
    EXPECT_EQ(Access::TabKey(-5), L"-5H");
}

TEST_F(TrackingTest, WindowReportedTwiceIsKeptOnce) {
    HWND a = OpenPage(L"A");
    CFoundWindows oFound;
    oFound.AddFoundWindow(a);
    oFound.AddFoundWindow(a);
    ASSERT_EQ(oFound.Windows().Count(), 1);
    EXPECT_EQ(oFound.Windows().Item(1), CTabList::FromHwnd(a));
    // An enumeration reports the page among the client's windows once.
    CFoundWindows oEnumerated;
    oEnumerated.Enumerate(m_hClient);
    EXPECT_EQ(oEnumerated.Windows().Count(), 1);
}

// ---------------------------------------------------------------------------
// The activation sequence
// ---------------------------------------------------------------------------

TEST_F(TrackingTest, ActivationOfAnotherTab) {
    HWND a = OpenPage(L"A");
    OpenPage(L"B");
    Access::SyncTabs(*m_tabs.Get());
    long p = 0;
    std::vector<HWND> tabs = TabHandles();
    for (size_t i = 0; i < tabs.size(); ++i)
        if (tabs[i] == a) p = static_cast<long>(i + 1);
    ASSERT_NE(ActiveChild(), a);
    PumpMessages();
    ValidateRect(m_hClient, nullptr);
    ValidateRect(a, nullptr);
    {
        ClientRecorder rec(m_hClient);
        ClearLog();
        Access::ActivateTab(*m_tabs.Get(), p);
    }
    EXPECT_TRUE(OkSequence(SequenceMessages(), {{WM_SETREDRAW, kWParam, FALSE},
                                                {WM_MDIGETACTIVE},
                                                {WM_MDIACTIVATE, kWParam, reinterpret_cast<WPARAM>(a)},
                                                {WM_SETREDRAW, kWParam, TRUE},
                                                {WM_SETFOCUS}}));
    EXPECT_EQ(ActiveChild(), a);
    // Invalidated with its children, not yet repainted.
    EXPECT_TRUE(GetUpdateRect(m_hClient, nullptr, FALSE));
    EXPECT_TRUE(GetUpdateRect(a, nullptr, FALSE));
}

TEST_F(TrackingTest, ActivationOfTheActiveTabSendsNoActivate) {
    OpenPage(L"A");
    HWND b = OpenPage(L"B");
    Access::SyncTabs(*m_tabs.Get());
    ASSERT_EQ(ActiveChild(), b);
    long p = 0;
    std::vector<HWND> tabs = TabHandles();
    for (size_t i = 0; i < tabs.size(); ++i)
        if (tabs[i] == b) p = static_cast<long>(i + 1);
    PumpMessages();
    ValidateRect(m_hClient, nullptr);
    ValidateRect(b, nullptr);
    {
        ClientRecorder rec(m_hClient);
        ClearLog();
        Access::ActivateTab(*m_tabs.Get(), p);
    }
    ASSERT_TRUE(OkSequence(SequenceMessages(), {{WM_SETREDRAW, kWParam, FALSE},
                                                {WM_MDIGETACTIVE},
                                                {WM_SETREDRAW, kWParam, TRUE},
                                                {WM_SETFOCUS}}));
    EXPECT_EQ(ActiveChild(), b);
    EXPECT_TRUE(GetUpdateRect(m_hClient, nullptr, FALSE));
    EXPECT_TRUE(GetUpdateRect(b, nullptr, FALSE));
}

// ---------------------------------------------------------------------------
// The close sequence
// ---------------------------------------------------------------------------

struct CloseCase {
    int iChildren;
    bool bRefuse;
};

class CloseSequenceTest : public TrackingTest, public ::testing::WithParamInterface<CloseCase> {};

TEST_P(CloseSequenceTest, RedrawPairOnlyWithSeveralTabs) {
    std::vector<HWND> docs;
    for (int i = 0; i < GetParam().iChildren; ++i) docs.push_back(OpenPage(L"doc"));
    HWND active = ActiveChild();
    ASSERT_NE(active, nullptr);
    if (GetParam().bRefuse) TestPage::RefuseClose(active, true);
    Access::SyncTabs(*m_tabs.Get());
    std::vector<HWND> before = TabHandles();
    // A pass of a style that paints lays the tabs out; back at the style
    // that paints nothing, the close below draws nothing in its sequence.
    m_tabs->Style(4);
    Draw();
    m_tabs->Style(99);
    ASSERT_EQ(Access::Layout(*m_tabs.Get()).TabRectCount(), GetParam().iChildren);
    {
        ClientRecorder rec(m_hClient);
        ClearLog();
        Access::CloseActiveTab(*m_tabs.Get());
    }
    std::vector<RecordedMessage> seq = SequenceMessages();
    SCOPED_TRACE("all of the sequence:\n" + DumpMessages(seq));
    std::vector<RecordedMessage> ours;  // the MDI activation caused by the close aside
    for (const auto& m : seq)
        if (m.uMsg != WM_MDIACTIVATE && m.uMsg != WM_SETFOCUS) ours.push_back(m);
    const bool bPair = GetParam().iChildren > 1;
    std::vector<ExpectedMessage> expected;
    if (bPair) expected.push_back({WM_SETREDRAW, kWParam, FALSE});
    expected.push_back({WM_MDIGETACTIVE, kWindow, 0, 0, m_hClient});
    expected.push_back({WM_CLOSE, kWindow, 0, 0, active});
    if (bPair) expected.push_back({WM_SETREDRAW, kWParam, TRUE});
    ASSERT_TRUE(OkSequence(ours, expected));
    EXPECT_NE(ours[bPair ? 1 : 0].lParam, 0);  // the address of the maximised flag
    // Redrawing is on again.
    EXPECT_TRUE(IsWindow(m_hClient));

    Access::SyncTabs(*m_tabs.Get());
    if (GetParam().bRefuse) {
        EXPECT_TRUE(IsWindow(active));
        EXPECT_EQ(TabHandles(), before);
    } else {
        EXPECT_FALSE(IsWindow(active));
        EXPECT_EQ(TabHandles().size(), before.size() - 1);
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, CloseSequenceTest,
                         ::testing::Values(CloseCase{1, false}, CloseCase{2, false},
                                           CloseCase{3, false}, CloseCase{1, true},
                                           CloseCase{3, true}));

// ---------------------------------------------------------------------------
// What the sequences change while the client's redraw is off is repainted
// ---------------------------------------------------------------------------

namespace {

// Counts the WM_NCPAINT messages the MDI client gets while it is installed.
int g_iClientNcPaints = 0;
WNDPROC g_pNcPaintNext = nullptr;
LRESULT CALLBACK CountNcPaint(HWND h, UINT m, WPARAM w, LPARAM l) {
    if (m == WM_NCPAINT) ++g_iClientNcPaints;
    return CallWindowProcW(g_pNcPaintNext, h, m, w, l);
}

COLORREF WindowPixel(HWND h, int x, int y) {
    HDC hdc = GetWindowDC(h);
    const COLORREF c = GetPixel(hdc, x, y);
    ReleaseDC(h, hdc);
    return c;
}

COLORREF ClientPixel(HWND h, int x, int y) {
    HDC hdc = GetDC(h);
    const COLORREF c = GetPixel(hdc, x, y);
    ReleaseDC(h, hdc);
    return c;
}

// A point of a page's caption bar, in its window coordinates.
POINT CaptionPoint(HWND h) {
    RECT rc;
    GetWindowRect(h, &rc);
    return POINT{(rc.right - rc.left) / 2, GetSystemMetrics(SM_CYFRAME) + GetSystemMetrics(SM_CYCAPTION) / 2};
}

// The pixel that a full repaint of a page's frame shows at its caption.
COLORREF RepaintedCaption(HWND h) {
    RedrawWindow(h, nullptr, nullptr, RDW_FRAME | RDW_INVALIDATE | RDW_UPDATENOW);
    const POINT pt = CaptionPoint(h);
    return WindowPixel(h, pt.x, pt.y);
}

}  // namespace

enum class Sequence { Activate, Close };

// The band in the look the design gives it, so that draws lay out the tabs
// and the buttons where a click finds them.
class RedrawOnAgainTest : public MdiFrameTest, public ::testing::WithParamInterface<Sequence> {
protected:
    void SetUp() override {
        MdiFrameTest::SetUp();
        CreateDesignedFrame();
    }
    // A click (press and release) in the middle of a rectangle of the band.
    void ClickAt(const RECT& rcWindow) {
        MouseAt(rcWindow, WM_LBUTTONDOWN);
        MouseAt(rcWindow, WM_LBUTTONUP);
    }
};

// Three restored pages; the active one, on its own at the right, is closed
// with the band's close button (or the first page's tab is clicked).
// Afterwards the document area where the closed page was shows the client's
// background, and every page's caption shows its active or inactive state
// as a full repaint draws it, without the band (the client's non-client
// area) being repainted by the system.
TEST_P(RedrawOnAgainTest, DocumentAreaAndPageFramesAreRepainted) {
    HWND a = OpenPage(L"A");
    HWND b = OpenPage(L"B");
    HWND c = OpenPage(L"C");
    MoveWindow(a, 0, 0, 200, 150, TRUE);
    MoveWindow(b, 40, 40, 200, 150, TRUE);
    MoveWindow(c, 330, 120, 200, 150, TRUE);
    SendMessageW(m_hClient, WM_MDIACTIVATE, reinterpret_cast<WPARAM>(c), 0);
    PumpMessages();
    Draw();
    RedrawWindow(m_hFrame, nullptr, nullptr, RDW_FRAME | RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN | RDW_UPDATENOW);
    PumpMessages();
    ASSERT_EQ(ActiveChild(), c);
    ASSERT_EQ(TabCount(), 3);
    ASSERT_NE(ClientPixel(m_hClient, 430, 200), GetSysColor(COLOR_APPWORKSPACE)) << "page C is not shown";
    const RECT rcTarget = GetParam() == Sequence::Close ? Access::Layout(*m_tabs.Get()).CloseRect()
                                                        : TabOnWindow(TabIndex(a));

    g_iClientNcPaints = 0;
    g_pNcPaintNext = reinterpret_cast<WNDPROC>(
        SetWindowLongPtrW(m_hClient, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(CountNcPaint)));
    ClickAt(rcTarget);
    PumpMessages();
    SetWindowLongPtrW(m_hClient, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(g_pNcPaintNext));
    EXPECT_EQ(g_iClientNcPaints, 0) << "the band was repainted by the system";

    std::vector<HWND> pages = {a, b};
    if (GetParam() == Sequence::Close) {
        ASSERT_FALSE(IsWindow(c));
        EXPECT_EQ(ClientPixel(m_hClient, 430, 200), GetSysColor(COLOR_APPWORKSPACE))
            << "the closed page is still shown";
        EXPECT_EQ(ActiveChild(), b);
    } else {
        pages.push_back(c);
        EXPECT_EQ(ActiveChild(), a);
    }
    std::vector<COLORREF> shown;
    for (HWND h : pages) {
        const POINT pt = CaptionPoint(h);
        shown.push_back(WindowPixel(h, pt.x, pt.y));
    }
    for (size_t i = 0; i < pages.size(); ++i) {
        EXPECT_EQ(shown[i], RepaintedCaption(pages[i])) << "caption of page " << i + 1;
    }
}

INSTANTIATE_TEST_SUITE_P(Sequences, RedrawOnAgainTest,
                         ::testing::Values(Sequence::Activate, Sequence::Close));

// ---------------------------------------------------------------------------
// Messages of the frame and the client reach the control
// ---------------------------------------------------------------------------

TEST_F(TrackingTest, FrameActivationIsTracked) {
    SendMessageW(m_hFrame, WM_ACTIVATE, WA_ACTIVE, 0);
    EXPECT_TRUE(Access::FrameActive(*m_tabs.Get()));
    SendMessageW(m_hFrame, WM_ACTIVATE, WA_INACTIVE, 0);
    EXPECT_FALSE(Access::FrameActive(*m_tabs.Get()));
    SendMessageW(m_hFrame, WM_ACTIVATE, MAKEWPARAM(WA_CLICKACTIVE, 1), 0);
    EXPECT_TRUE(Access::FrameActive(*m_tabs.Get()));
    SendMessageW(m_hFrame, WM_ACTIVATE, MAKEWPARAM(WA_INACTIVE, 1), 0);
    EXPECT_FALSE(Access::FrameActive(*m_tabs.Get()));
}

// The raised style's glyphs are the window text while it stands off the
// button face, else the button text. The window text is made the colour of
// the button face in this process (the frame gets the system's
// WM_SYSCOLORCHANGE, the client does not): the slot changes only with the
// client's WM_SYSCOLORCHANGE, and changes back with the next one once the
// colour is back.
TEST_F(TrackingTest, SysColorChangeRefillsTheColourSlots) {
    m_tabs->Style(2);
    ASSERT_EQ(Access::ClrGlyph(*m_tabs.Get()), Ole(COLOR_WINDOWTEXT));
    const INT nIndex = COLOR_WINDOWTEXT;
    const COLORREF clrSaved = GetSysColor(COLOR_WINDOWTEXT);
    const COLORREF clrFace = GetSysColor(COLOR_BTNFACE);
    ASSERT_TRUE(SetSysColors(1, &nIndex, &clrFace));
    PumpMessages();
    EXPECT_EQ(Access::ClrGlyph(*m_tabs.Get()), Ole(COLOR_WINDOWTEXT)) << "refilled without the client's message";
    SendMessageW(m_hClient, WM_SYSCOLORCHANGE, 0, 0);
    EXPECT_EQ(Access::ClrGlyph(*m_tabs.Get()), Ole(COLOR_BTNTEXT));
    SetSysColors(1, &nIndex, &clrSaved);
    PumpMessages();
    SendMessageW(m_hClient, WM_SYSCOLORCHANGE, 0, 0);
    EXPECT_EQ(Access::ClrGlyph(*m_tabs.Get()), Ole(COLOR_WINDOWTEXT));
}

TEST_F(TrackingTest, ActivationThroughTheClientStillActivates) {
    HWND a = OpenPage(L"A");
    OpenPage(L"B");
    LRESULT r = SendMessageW(m_hClient, WM_MDIACTIVATE, reinterpret_cast<WPARAM>(a), 0);
    EXPECT_EQ(r, 0);
    EXPECT_EQ(ActiveChild(), a);
}

TEST_F(TrackingTest, SubclassersHaveTheirWindowsAndLists) {
    ASSERT_NE(Access::ClientSubclass(*m_tabs.Get()), nullptr);
    ASSERT_NE(Access::FrameSubclass(*m_tabs.Get()), nullptr);
    EXPECT_EQ(H(Access::ClientSubclass(*m_tabs.Get())->hWnd()), m_hClient);
    EXPECT_EQ(H(Access::FrameSubclass(*m_tabs.Get())->hWnd()), m_hFrame);
    // Every message was added already, so adding them again adds nothing.
    EXPECT_FALSE(Access::ClientSubclass(*m_tabs.Get())->AddBeforeMsgs({WM_NCCALCSIZE}));
    EXPECT_FALSE(Access::ClientSubclass(*m_tabs.Get())->AddAfterMsgs({WM_RBUTTONUP}));
    EXPECT_FALSE(Access::FrameSubclass(*m_tabs.Get())->AddAfterMsgs({0x00AE}));
    EXPECT_FALSE(Access::FrameSubclass(*m_tabs.Get())->AddBeforeMsgs({WM_ACTIVATE}));
}

// ---------------------------------------------------------------------------
// Termination
// ---------------------------------------------------------------------------

TEST_F(TrackingTest, TerminationDetachesAndGivesTheEdgeBack) {
    ASSERT_NE(reinterpret_cast<WNDPROC>(GetWindowLongPtrW(m_hClient, GWLP_WNDPROC)),
              m_pClientProcBefore);
    SendFrameActivation(false);  // heard while the control is on the frame
    ASSERT_FALSE(Access::FrameActive(*m_tabs.Get()));
    m_tabs->UserControl_Terminate();
    EXPECT_NE(GetWindowLongW(m_hClient, GWL_EXSTYLE) & WS_EX_CLIENTEDGE, 0);
    EXPECT_EQ(reinterpret_cast<WNDPROC>(GetWindowLongPtrW(m_hClient, GWLP_WNDPROC)),
              m_pClientProcBefore);
    EXPECT_FALSE(Access::HasSurfaces(*m_tabs.Get()));
    EXPECT_FALSE(Access::HasSubclassers(*m_tabs.Get()));
    EXPECT_EQ(Access::Timer(*m_tabs.Get()), nullptr);
    // The subclassers' references are gone: ours is the only one left.
    m_tabs->AddRef();
    EXPECT_EQ(m_tabs->Release(), 1u);
    // The frame no longer reaches the control.
    SendMessageW(m_hFrame, WM_ACTIVATE, WA_ACTIVE, 0);
    EXPECT_FALSE(Access::FrameActive(*m_tabs.Get()));
}

TEST_F(TrackingTest, SubclassersHoldTheControlUntilTermination) {
    m_tabs->AddRef();
    EXPECT_EQ(m_tabs->Release(), 3u);  // ours and one per subclasser
}

namespace {

// Allocated blocks in the heap that holds the subclass thunks.
long ThunkHeapBlocks() { return CountBusyHeapBlocks(CEasySubclass_v1::ThunkHeap()); }

}  // namespace

// Terminated once its windows are destroyed (as a frame does from its last
// message), the control leaves no thunk block behind: each thunk released
// itself when its window went.
TEST(TabStripShutdownTest, TerminationAfterTheWindowsAreGoneLeavesNoThunkBlock) {
    const long before = ThunkHeapBlocks();
    HINSTANCE hInst = GetModuleHandleW(nullptr);
    HWND hFrame = CreateWindowExW(0, L"STATIC", L"frame", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 20, 20,
                                  400, 300, nullptr, nullptr, hInst, nullptr);
    CLIENTCREATESTRUCT ccs = {nullptr, 50000};
    HWND hClient = CreateWindowExW(WS_EX_CLIENTEDGE, L"MDIClient", nullptr,
                                   WS_CHILD | WS_CLIPCHILDREN | WS_VISIBLE, 0, 0, 400, 300, hFrame,
                                   nullptr, hInst, &ccs);
    ASSERT_NE(hClient, nullptr);
    zrMDITabsSite site(hFrame, true);
    Microsoft::WRL::ComPtr<zrMDITabs> tabs = zrMDITabs::Create(&site);
    site.LoadControl(*tabs.Get());
    EXPECT_GT(ThunkHeapBlocks(), before);
    DestroyWindow(hFrame);
    PumpMessages();
    tabs->UserControl_Terminate();
    EXPECT_EQ(ThunkHeapBlocks(), before);
    tabs->AddRef();
    EXPECT_EQ(tabs->Release(), 1u);
}
