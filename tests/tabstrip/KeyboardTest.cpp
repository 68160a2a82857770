// Tests of stepping through the pages from the keyboard (ActivateNextTab):
// the order of the tabs after a reordering, wrapping at both ends, the tab
// list brought up to date before the step, and the activation sequence of a
// tab press.
#include "MdiFrameTest.h"
#include "MessageSequence.h"

class KeyboardStepTest : public MdiFrameTest {
protected:
    void SetUp() override {
        MdiFrameTest::SetUp();
        CreateDesignedFrame();
        for (const wchar_t* s : {L"A", L"B", L"C"}) OpenPage(s);
        PumpMessages();
        Access::Redraw(*m_tabs.Get());
        // A, B and C name the tabs in the order the first draw gave them.
        std::vector<HWND> tabs = TabHandles();
        ASSERT_EQ(tabs.size(), 3u);
        m_a = tabs[0];
        m_b = tabs[1];
        m_c = tabs[2];
        // A drag of the first tab to the last place with the mouse, the
        // button released there.
        MouseAt(TabOnWindow(1), WM_LBUTTONDOWN);
        MouseAt(TabOnWindow(3), WM_MOUSEMOVE);
        MouseAt(TabOnWindow(3), WM_LBUTTONUP);
        PumpMessages();
        ASSERT_EQ(Access::PressedTab(*m_tabs.Get()), 0);
        ASSERT_EQ(TabHandles(), (std::vector<HWND>{m_b, m_c, m_a}));
        m_events.m_items.clear();
    }
    void Activate(HWND hChild) {
        SendMessageW(m_hClient, WM_MDIACTIVATE, reinterpret_cast<WPARAM>(hChild), 0);
        PumpMessages();
        ASSERT_EQ(ActiveChild(), hChild);
    }
    HWND m_a = nullptr, m_b = nullptr, m_c = nullptr;
};

struct StepCase {
    char from;
    bool bForward;
    char to;
};

class KeyboardStepCase : public KeyboardStepTest, public ::testing::WithParamInterface<StepCase> {
protected:
    HWND Page(char c) { return c == 'A' ? m_a : c == 'B' ? m_b : m_c; }
};

// The tabs read B, C, A: each step goes to the neighbouring tab in that
// order, not in the order the pages were opened, and wraps at both ends.
TEST_P(KeyboardStepCase, FollowsTheOrderOfTheTabs) {
    const StepCase& sc = GetParam();
    Activate(Page(sc.from));
    m_tabs->ActivateNextTab(sc.bForward);
    PumpMessages();
    EXPECT_EQ(ActiveChild(), Page(sc.to));
    EXPECT_EQ(GetFocus(), Page(sc.to)) << "the page gets the focus, as on a tab press";
    // The tabs keep the order the drag made.
    EXPECT_EQ(TabHandles(), (std::vector<HWND>{m_b, m_c, m_a}));
}

INSTANTIATE_TEST_SUITE_P(Steps, KeyboardStepCase,
                         ::testing::Values(StepCase{'B', true, 'C'}, StepCase{'C', true, 'A'},
                                           StepCase{'A', true, 'B'},    // last to first
                                           StepCase{'B', false, 'A'},   // first to last
                                           StepCase{'A', false, 'C'}, StepCase{'C', false, 'B'}));

// The active MDI child is a window without a tab (not a page): a step
// forward goes to the first tab, a step back to the last, in the order of
// the tabs.
TEST_F(KeyboardStepTest, FromAChildThatIsNotAPageToTheFirstOrLastTab) {
    for (bool bForward : {true, false}) {
        SCOPED_TRACE(bForward ? "forward" : "back");
        HWND hTool = OpenPage(L"tool", kTestPlainDocClass);
        Activate(hTool);
        Draw();
        ASSERT_EQ(TabHandles(), (std::vector<HWND>{m_b, m_c, m_a})) << "the tool window has no tab";
        m_tabs->ActivateNextTab(bForward);
        PumpMessages();
        EXPECT_EQ(ActiveChild(), bForward ? m_b : m_a);
        DestroyWindow(hTool);
        PumpMessages();
    }
}

// A step reads which page is active, then runs the activation sequence of a
// press on the tab it goes to, whose closing draw reads the active page.
TEST_F(KeyboardStepTest, RunsTheActivationSequence) {
    Activate(m_c);
    PumpMessages();
    std::vector<RecordedMessage> seq;
    {
        ClientRecorder rec(m_hClient);
        ClearLog();
        m_tabs->ActivateNextTab(true);
        seq = SequenceMessages();
    }
    ASSERT_TRUE(OkSequence(seq, {{WM_MDIGETACTIVE},
                                 {WM_SETREDRAW, kWParam, FALSE},
                                 {WM_MDIGETACTIVE},
                                 {WM_MDIACTIVATE, kWParam, reinterpret_cast<WPARAM>(m_a)},
                                 {WM_SETREDRAW, kWParam, TRUE},
                                 {WM_SETFOCUS},
                                 {WM_MDIGETACTIVE}}))
        << g_log.Dump();
    EXPECT_EQ(ActiveChild(), m_a);
    // Drawn again: the layout holds the three tabs.
    EXPECT_EQ(Access::TabRects(*m_tabs.Get()).size(), 3u);
}

// With one page the step stays on it: no activation, but the sequence's
// suspend, resume and focus still run.
TEST_F(KeyboardStepTest, OnePageStaysActive) {
    DestroyWindow(m_a);
    DestroyWindow(m_b);
    PumpMessages();
    Activate(m_c);
    std::vector<RecordedMessage> seq;
    {
        ClientRecorder rec(m_hClient);
        ClearLog();
        m_tabs->ActivateNextTab(false);
        seq = SequenceMessages();
    }
    EXPECT_TRUE(OkSequence(seq, {{WM_MDIGETACTIVE}, {WM_SETREDRAW}, {WM_MDIGETACTIVE}, {WM_SETREDRAW},
                                 {WM_SETFOCUS}, {WM_MDIGETACTIVE}}))
        << g_log.Dump();
    EXPECT_EQ(ActiveChild(), m_c);
}

// A page that went since the last draw is not stepped to: the tab list is
// brought up to date first. (Closing a page that is not the active one
// redraws nothing, so its tab is still in the list until then.)
TEST_F(KeyboardStepTest, APageClosedSinceTheLastDrawIsPassedOver) {
    Activate(m_c);
    ASSERT_EQ(TabHandles(), (std::vector<HWND>{m_b, m_c, m_a}));
    DestroyWindow(m_a);
    ASSERT_EQ(TabHandles().size(), 3u) << "no draw since";
    m_tabs->ActivateNextTab(true);
    PumpMessages();
    EXPECT_EQ(ActiveChild(), m_b) << "from C past the gone A to the first tab";
    EXPECT_EQ(TabHandles(), (std::vector<HWND>{m_b, m_c}));
}

// A page opened since the last draw takes its place at the right end before
// the step is chosen.
TEST_F(KeyboardStepTest, APageOpenedSinceTheLastDrawJoinsAtTheEnd) {
    Activate(m_b);
    HWND d = OpenPage(L"D");
    ASSERT_EQ(ActiveChild(), d);
    m_tabs->ActivateNextTab(false);
    PumpMessages();
    EXPECT_EQ(ActiveChild(), m_a) << "D's tab follows A's";
    EXPECT_EQ(TabHandles(), (std::vector<HWND>{m_b, m_c, m_a, d}));
    m_tabs->ActivateNextTab(true);
    PumpMessages();
    EXPECT_EQ(ActiveChild(), d);
}

TEST_F(KeyboardStepTest, WithoutPagesNothingIsSent) {
    for (HWND h : {m_a, m_b, m_c}) DestroyWindow(h);
    PumpMessages();
    std::vector<RecordedMessage> seq;
    {
        ClientRecorder rec(m_hClient);
        ClearLog();
        m_tabs->ActivateNextTab(true);
        seq = SequenceMessages();
    }
    EXPECT_TRUE(OkSequence(seq, {})) << g_log.Dump();
    EXPECT_TRUE(TabHandles().empty());
}
