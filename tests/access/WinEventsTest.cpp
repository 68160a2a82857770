// The band's system events, caught with SetWinEventHook as a screen reader
// catches them: which come, with child ids that name the tab they are
// about, in the order the changes happened.
#include "AccessReaders.h"

namespace {

struct Caught {
    DWORD dwEvent;
    LONG lChild;
    std::wstring sName;  // of the object the event names, read when it came
};

std::vector<Caught> g_caught;
HWND g_hWatched = nullptr;

void CALLBACK OnWinEvent(HWINEVENTHOOK, DWORD dwEvent, HWND hWnd, LONG idObject, LONG idChild,
                         DWORD, DWORD) {
    if (hWnd != g_hWatched || idObject != OBJID_CLIENT) return;
    if (dwEvent != EVENT_OBJECT_REORDER && dwEvent != EVENT_OBJECT_NAMECHANGE &&
        dwEvent != EVENT_OBJECT_SELECTION && dwEvent != EVENT_OBJECT_LOCATIONCHANGE)
        return;
    Caught c = {dwEvent, idChild, L""};
    ComPtr<IAccessible> p;
    VARIANT v;
    VariantInit(&v);
    if (SUCCEEDED(AccessibleObjectFromEvent(hWnd, static_cast<DWORD>(idObject),
                                            static_cast<DWORD>(idChild), p.GetAddressOf(), &v)) &&
        p) {
        AccInfo info = Info(p.Get(), v);
        c.sName = info.lRole == ROLE_SYSTEM_PAGETABLIST ? L"<list>" : info.sName;
    }
    g_caught.push_back(c);
}

std::string Describe(const std::vector<Caught>& caught) {
    std::string s;
    for (const Caught& c : caught) {
        char buf[32];
        std::snprintf(buf, sizeof(buf), "%04lX %ld ", c.dwEvent & 0xFFFF, c.lChild);
        s += buf;
        s += std::string(c.sName.begin(), c.sName.end()) + "\n";
    }
    return s;
}

}  // namespace

class WinEventsTest : public AccessTest {
protected:
    void SetUp() override {
        AccessTest::SetUp();
        g_caught.clear();
    }
    void TearDown() override {
        if (m_hHook) UnhookWinEvent(m_hHook);
        g_hWatched = nullptr;
        AccessTest::TearDown();
    }
    void Listen() {
        g_hWatched = m_hClient;
        m_hHook = SetWinEventHook(EVENT_OBJECT_REORDER, EVENT_OBJECT_NAMECHANGE, nullptr, OnWinEvent,
                                  GetCurrentProcessId(), 0, WINEVENT_OUTOFCONTEXT);
        ASSERT_NE(m_hHook, nullptr);
        PumpMessages(50);
        g_caught.clear();
    }
    // The events caught since the last call, of one kind or all.
    std::vector<Caught> Take(DWORD dwOnly = 0) {
        PumpMessages(100);
        std::vector<Caught> out;
        for (const Caught& c : g_caught)
            if (!dwOnly || c.dwEvent == dwOnly) out.push_back(c);
        g_caught.clear();
        return out;
    }
    HWINEVENTHOOK m_hHook = nullptr;
};

TEST_F(WinEventsTest, EachChangeRaisesItsEventNamingTheTab) {
    Open(3);
    Listen();

    // A caption changes: its tab's name changes at the next draw.
    SetWindowTextW(m_hPages[0], L"Customer account 1 renamed");
    RepaintFrame();
    std::vector<Caught> e = Take();
    SCOPED_TRACE(Describe(e));
    ASSERT_EQ(e.size(), 1u);
    EXPECT_EQ(e[0].dwEvent, static_cast<DWORD>(EVENT_OBJECT_NAMECHANGE));
    EXPECT_EQ(e[0].sName, L"Customer account 1 renamed");
    const LONG lFirstTab = e[0].lChild;
    EXPECT_LT(lFirstTab, 0);

    // Another tab becomes active: selection, for that tab.
    Activate(m_hPages[0]);
    e = Take(EVENT_OBJECT_SELECTION);
    ASSERT_EQ(e.size(), 1u);
    EXPECT_EQ(e[0].lChild, lFirstTab);  // the same tab keeps its child id
    EXPECT_EQ(e[0].sName, L"Customer account 1 renamed");

    // A page opens: the list is reordered, and its new tab is selected.
    NewPage(CaptionOf(4));
    e = Take();
    ASSERT_GE(e.size(), 2u);
    EXPECT_EQ(e[0].dwEvent, static_cast<DWORD>(EVENT_OBJECT_REORDER));
    EXPECT_EQ(e[0].sName, L"<list>");
    std::vector<Caught> sel;
    for (const Caught& c : e)
        if (c.dwEvent == EVENT_OBJECT_SELECTION) sel.push_back(c);
    ASSERT_EQ(sel.size(), 1u);
    EXPECT_EQ(sel[0].sName, CaptionOf(4));

    // A page closes: reordered again.
    DestroyWindow(m_hPages[1]);
    RepaintFrame();
    e = Take(EVENT_OBJECT_REORDER);
    EXPECT_EQ(e.size(), 1u);

    // Nothing changes: nothing is raised.
    RepaintFrame();
    EXPECT_TRUE(Take().empty());
}

TEST_F(WinEventsTest, ScrollingRaisesLocationChangesForTheTabsThatMoved) {
    Open(20);
    std::vector<ComPtr<IAccessible>> items = Items(m_hClient);
    ASSERT_EQ(items.size(), 23u);
    Listen();
    ASSERT_EQ(items[20]->accDoDefaultAction(SelfId()), S_OK);  // scroll left one step
    std::vector<Caught> e = Take();
    SCOPED_TRACE(Describe(e));
    ASSERT_EQ(e.size(), 20u);  // every tab moved 33 pixels
    for (const Caught& c : e) EXPECT_EQ(c.dwEvent, static_cast<DWORD>(EVENT_OBJECT_LOCATIONCHANGE));
    EXPECT_EQ(e.front().sName, CaptionOf(1));
    EXPECT_EQ(e.back().sName, CaptionOf(20));
}

TEST_F(WinEventsTest, ChangesComeInTheOrderTheyHappened) {
    Open(3);
    Listen();
    SetWindowTextW(m_hPages[2], L"Third page, renamed");
    RepaintFrame();
    Activate(m_hPages[0]);
    SetWindowTextW(m_hPages[1], L"Second page, renamed");
    RepaintFrame();
    Activate(m_hPages[1]);
    std::vector<Caught> e;
    for (const Caught& c : Take())
        if (c.dwEvent != EVENT_OBJECT_LOCATIONCHANGE) e.push_back(c);
    SCOPED_TRACE(Describe(e));
    ASSERT_EQ(e.size(), 4u);
    EXPECT_EQ(e[0].dwEvent, static_cast<DWORD>(EVENT_OBJECT_NAMECHANGE));
    EXPECT_EQ(e[0].sName, L"Third page, renamed");
    EXPECT_EQ(e[1].dwEvent, static_cast<DWORD>(EVENT_OBJECT_SELECTION));
    EXPECT_EQ(e[1].sName, CaptionOf(1));
    EXPECT_EQ(e[2].dwEvent, static_cast<DWORD>(EVENT_OBJECT_NAMECHANGE));
    EXPECT_EQ(e[2].sName, L"Second page, renamed");
    EXPECT_EQ(e[3].dwEvent, static_cast<DWORD>(EVENT_OBJECT_SELECTION));
    EXPECT_EQ(e[3].sName, L"Second page, renamed");
}

TEST_F(WinEventsTest, AChildIdOfATabThatWentNamesNothing) {
    Open(2);
    Listen();
    Activate(m_hPages[0]);
    std::vector<Caught> e = Take(EVENT_OBJECT_SELECTION);
    ASSERT_EQ(e.size(), 1u);
    DestroyWindow(m_hPages[0]);
    RepaintFrame();
    ComPtr<IAccessible> pClient = ClientObject(m_hClient);
    VARIANT v;
    VariantInit(&v);
    v.vt = VT_I4;
    v.lVal = e[0].lChild;
    IDispatch* pDisp = nullptr;
    EXPECT_EQ(pClient->get_accChild(v, &pDisp), E_INVALIDARG);
    EXPECT_EQ(pDisp, nullptr);
}

// An MDI child that is not a page (no tab) becomes active: no selection
// event, since no tab could be named; the next page made active gets one.
TEST_F(WinEventsTest, NoSelectionForAnActiveWindowWithoutATab) {
    Open(2);
    Listen();
    HWND hTool = OpenPage(L"tool", kTestPlainDocClass);
    ASSERT_NE(hTool, nullptr);
    Activate(hTool);
    RepaintFrame();
    ASSERT_EQ(ActivePage(), hTool);
    std::vector<Caught> e = Take(EVENT_OBJECT_SELECTION);
    EXPECT_TRUE(e.empty()) << Describe(e);
    Activate(m_hPages[0]);
    e = Take(EVENT_OBJECT_SELECTION);
    ASSERT_EQ(e.size(), 1u) << Describe(e);
    EXPECT_EQ(e[0].sName, CaptionOf(1));
}

// Activating the first of twenty pages scrolls the row back to its start:
// the selection comes first, then the location changes it caused.
TEST_F(WinEventsTest, SelectionComesBeforeTheLocationChangesItCauses) {
    Open(20);
    Listen();
    Activate(m_hPages[0]);
    std::vector<Caught> e = Take();
    SCOPED_TRACE(Describe(e));
    ASSERT_GE(e.size(), 2u);
    EXPECT_EQ(e[0].dwEvent, static_cast<DWORD>(EVENT_OBJECT_SELECTION));
    EXPECT_EQ(e[0].sName, CaptionOf(1));
    for (size_t i = 1; i < e.size(); ++i)
        EXPECT_EQ(e[i].dwEvent, static_cast<DWORD>(EVENT_OBJECT_LOCATIONCHANGE)) << "event " << i;
}
