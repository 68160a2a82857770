// Tests of the tab list on its own: what its sink is told as tabs join and
// leave, and what Move and DropVanished report.
#include "CTabList.h"
#include "WinTest.h"

#include <gtest/gtest.h>
#include <windows.h>

#include <string>
#include <vector>

namespace {

// What the list told its sink, in order: "+h" for a tab added, "-h@i" for
// the tab of h removed from position i.
class SinkRecorder : public CTabList::ISink {
public:
    void TabAdded(HWND hWnd) override { m_items.push_back("+" + Name(hWnd)); }
    void TabRemoved(long lPosition, HWND hWnd) override {
        m_items.push_back("-" + Name(hWnd) + "@" + std::to_string(lPosition));
    }
    static std::string Name(HWND hWnd) { return std::to_string(CTabList::FromHwnd(hWnd)); }
    std::vector<std::string> m_items;
};

KeyedCollection<int32_t> Found(const std::vector<int32_t>& handles) {
    KeyedCollection<int32_t> c;
    for (int32_t h : handles) c.Add(h, CTabList::TabKey(h));
    return c;
}

std::vector<int32_t> Windows(const CTabList& o) {
    std::vector<int32_t> out;
    for (long i = 1; i <= o.Count(); ++i) out.push_back(o.Item(i));
    return out;
}

std::vector<int32_t> Colors(const CTabList& o) {
    std::vector<int32_t> out;
    for (long i = 1; i <= o.Count(); ++i) out.push_back(o.ColorNumber(i));
    return out;
}

LRESULT CALLBACK PlainProc(HWND h, UINT m, WPARAM w, LPARAM l) { return DefWindowProcW(h, m, w, l); }

}  // namespace

class TabListTest : public ::testing::Test {
protected:
    SinkRecorder m_sink;
    CTabList m_list{&m_sink};
};

TEST_F(TabListTest, SyncTellsEveryTabThatJoinsAndLeaves) {
    m_list.Sync(Found({11, 12, 13, 14}));
    EXPECT_EQ(m_sink.m_items, (std::vector<std::string>{"+11", "+12", "+13", "+14"}));
    EXPECT_EQ(Colors(m_list), (std::vector<int32_t>{1, 2, 3, 4}));

    // Two go and one comes: the new one joins at the right end, the gone
    // ones leave from the highest position down.
    m_sink.m_items.clear();
    m_list.Sync(Found({13, 15, 11}));
    EXPECT_EQ(m_sink.m_items, (std::vector<std::string>{"+15", "-14@4", "-12@2"}));
    EXPECT_EQ(Windows(m_list), (std::vector<int32_t>{11, 13, 15}));
    EXPECT_EQ(Colors(m_list), (std::vector<int32_t>{1, 3, 5}));
    for (long i = 1; i <= m_list.Count(); ++i) {
        EXPECT_EQ(m_list.Tabs().Key(i), CTabList::TabKey(m_list.Item(i)));
        EXPECT_EQ(m_list.ColorIndex().Key(i), m_list.Tabs().Key(i));
    }
    EXPECT_EQ(m_list.Position(CTabList::ToHwnd(15)), 3);
    EXPECT_EQ(m_list.Position(CTabList::ToHwnd(12)), 0);
}

TEST_F(TabListTest, RemoveTellsThePositionTheTabHeld) {
    m_list.Sync(Found({21, 22, 23}));
    m_sink.m_items.clear();
    m_list.Remove(2);
    EXPECT_EQ(m_sink.m_items, (std::vector<std::string>{"-22@2"}));
    EXPECT_EQ(Windows(m_list), (std::vector<int32_t>{21, 23}));
    EXPECT_EQ(Colors(m_list), (std::vector<int32_t>{1, 3}));
    EXPECT_THROW(m_list.Remove(3), std::out_of_range);
    EXPECT_EQ(m_list.Count(), 2);
}

// (A name of its own: MouseTest.cpp has a MoveCase of another shape.)
struct ListMoveCase {
    long from, to;
    long result;                  // the moved tab's new position, 0 for no move
    std::vector<int32_t> order;   // windows afterwards
};

class TabListMoveTest : public TabListTest, public ::testing::WithParamInterface<ListMoveCase> {};

// A move changes no membership: the sink hears nothing, colours go along.
TEST_P(TabListMoveTest, MovesWithoutTellingTheSink) {
    m_list.Sync(Found({31, 32, 33, 34}));
    m_sink.m_items.clear();
    EXPECT_EQ(m_list.Move(GetParam().from, GetParam().to), GetParam().result);
    EXPECT_EQ(Windows(m_list), GetParam().order);
    std::vector<int32_t> colors;
    for (int32_t h : GetParam().order) colors.push_back(h - 30);
    EXPECT_EQ(Colors(m_list), colors);
    EXPECT_TRUE(m_sink.m_items.empty());
}

INSTANTIATE_TEST_SUITE_P(Moves, TabListMoveTest,
                         ::testing::Values(ListMoveCase{1, 3, 3, {32, 33, 31, 34}},
                                           ListMoveCase{4, 2, 2, {31, 34, 32, 33}},
                                           ListMoveCase{2, 2, 0, {31, 32, 33, 34}},
                                           ListMoveCase{0, 2, 0, {31, 32, 33, 34}},
                                           ListMoveCase{2, 5, 0, {31, 32, 33, 34}}));

TEST_F(TabListTest, DropVanishedTakesOutTheTabsOfDestroyedWindows) {
    RegisterTestClass(L"TabListTestPlain", PlainProc);
    std::vector<HWND> h;
    for (int i = 0; i < 4; ++i)
        h.push_back(CreateWindowExW(0, L"TabListTestPlain", L"", WS_POPUP, 0, 0, 10, 10, nullptr,
                                    nullptr, GetModuleHandleW(nullptr), nullptr));
    std::vector<int32_t> handles;
    for (HWND w : h) handles.push_back(CTabList::FromHwnd(w));
    m_list.Sync(Found(handles));
    EXPECT_TRUE(m_list.DropVanished().empty());

    DestroyWindow(h[0]);
    DestroyWindow(h[2]);
    m_sink.m_items.clear();
    EXPECT_EQ(m_list.DropVanished(), (std::vector<long>{3, 1}));
    EXPECT_EQ(m_sink.m_items,
              (std::vector<std::string>{"-" + SinkRecorder::Name(h[2]) + "@3",
                                        "-" + SinkRecorder::Name(h[0]) + "@1"}));
    EXPECT_EQ(Windows(m_list), (std::vector<int32_t>{handles[1], handles[3]}));
    EXPECT_EQ(Colors(m_list), (std::vector<int32_t>{2, 4}));
    DestroyWindow(h[1]);
    DestroyWindow(h[3]);
}

// Clear empties the list without telling the sink; the colour numbers go on
// where they stood, and wrap from 8 to 1.
TEST_F(TabListTest, ColourNumbersGoOnAfterClear) {
    m_list.Sync(Found({41, 42, 43, 44, 45, 46}));
    m_sink.m_items.clear();
    m_list.Clear();
    EXPECT_EQ(m_list.Count(), 0);
    EXPECT_TRUE(m_sink.m_items.empty());
    EXPECT_EQ(m_list.NextColor(), 6);
    m_list.Sync(Found({51, 52, 53, 54}));
    EXPECT_EQ(Colors(m_list), (std::vector<int32_t>{7, 8, 1, 2}));
}
