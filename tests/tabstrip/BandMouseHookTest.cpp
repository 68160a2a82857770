// The band's mouse hook on its own, over a band that is a plain window on
// the screen: what a wheel message over it turns into (notches, a
// high-resolution wheel's small turns adding up, a turn the other way
// dropping what was left, the horizontal wheel, Ctrl for pages), that a
// turn elsewhere is left alone, which presses count as a right press over
// the band, and that one hook of the thread, fed with real input, serves
// every band of it and lets turns go on once none listens.
#include "CBandMouseHook.h"

#include <gtest/gtest.h>
#include <windows.h>

#include <string>
#include <vector>

namespace {

// A band that is a whole window: its rectangle on the screen is the band.
// (A static control answers hit tests only with SS_NOTIFY.)
class WindowBand : public ITabBand {
public:
    explicit WindowBand(HWND hWnd) : m_hWnd(hWnd) {}
    HWND BandWindow() override { return m_hWnd; }
    RECT BandRect() override {
        RECT rc = {};
        GetWindowRect(m_hWnd, &rc);
        return rc;
    }
    long TabCount() override { return 0; }
    HWND TabWindow(long) override { return nullptr; }
    std::wstring TabCaption(long) override { return std::wstring(); }
    bool ScreenTabRect(long, RECT& rc) override {
        rc = RECT{};
        return false;
    }
    HWND ActiveWindow() override { return nullptr; }
    bool FrameActive() override { return true; }
    bool ScreenButtonRect(int32_t, RECT& rc) override {
        rc = RECT{};
        return false;
    }
    bool ButtonEnabled(int32_t) override { return false; }
    bool SelectTab(long) override { return false; }
    bool PressButton(int32_t) override { return false; }

private:
    HWND m_hWnd;
};

class BandMouseHookTest : public ::testing::Test {
protected:
    void SetUp() override {
        m_hWnd = CreateWindowExW(WS_EX_TOPMOST, L"Static", L"", WS_POPUP | WS_VISIBLE | SS_NOTIFY, 100, 100, 300, 25,
                                 nullptr, nullptr, GetModuleHandleW(nullptr), nullptr);
        ASSERT_NE(nullptr, m_hWnd);
        m_pBand = std::make_unique<WindowBand>(m_hWnd);
        m_steps.clear();
        m_pHook = std::make_unique<CBandMouseHook>(
            *m_pBand, [this](bool bEnd) { m_steps += bEnd ? "E" : "S"; },
            [this](bool bNext) { m_steps += bNext ? "N" : "P"; });
    }
    void TearDown() override {
        m_pHook.reset();
        if (m_hWnd) DestroyWindow(m_hWnd);
    }
    POINT Inside() const { return POINT{250, 112}; }
    POINT Outside() const { return POINT{250, 300}; }

    HWND m_hWnd = nullptr;
    std::unique_ptr<WindowBand> m_pBand;
    std::unique_ptr<CBandMouseHook> m_pHook;
    std::string m_steps;  // S and E: row steps to the start and end; P and N: pages
};

struct WheelCase {
    const char* sName;
    std::vector<std::pair<UINT, int>> turns;  // message and delta, in order
    const char* sSteps;
};

TEST_F(BandMouseHookTest, WheelTurnsOverTheBandBecomeSteps) {
    const WheelCase cases[] = {
        {"a notch up: one step to the start", {{WM_MOUSEWHEEL, 120}}, "S"},
        {"a notch down: one step to the end", {{WM_MOUSEWHEEL, -120}}, "E"},
        {"two notches at once: two steps", {{WM_MOUSEWHEEL, -240}}, "EE"},
        {"small turns add up to a notch", {{WM_MOUSEWHEEL, 40}, {WM_MOUSEWHEEL, 40}, {WM_MOUSEWHEEL, 40}}, "S"},
        {"what is left carries over", {{WM_MOUSEWHEEL, 90}, {WM_MOUSEWHEEL, 90}, {WM_MOUSEWHEEL, 60}}, "SS"},
        {"a turn the other way drops the rest", {{WM_MOUSEWHEEL, 100}, {WM_MOUSEWHEEL, -100}, {WM_MOUSEWHEEL, -20}}, "E"},
        {"tilted right: to the end", {{WM_MOUSEHWHEEL, 120}}, "E"},
        {"tilted left: to the start", {{WM_MOUSEHWHEEL, -120}}, "S"},
        {"each axis adds up its own turns", {{WM_MOUSEWHEEL, 60}, {WM_MOUSEHWHEEL, 60}, {WM_MOUSEWHEEL, 60}}, "S"},
    };
    for (const WheelCase& c : cases) {
        SCOPED_TRACE(c.sName);
        TearDown();
        SetUp();
        for (const auto& t : c.turns) EXPECT_TRUE(m_pHook->OnWheel(t.first, Inside(), t.second));
        EXPECT_EQ(c.sSteps, m_steps);
    }
}

TEST_F(BandMouseHookTest, WithControlHeldTheTurnsStepThroughThePages) {
    BYTE keys[256] = {};
    GetKeyboardState(keys);
    const BYTE bWas = keys[VK_CONTROL];
    keys[VK_CONTROL] = 0x80;
    SetKeyboardState(keys);
    m_pHook->OnWheel(WM_MOUSEWHEEL, Inside(), -120);
    m_pHook->OnWheel(WM_MOUSEWHEEL, Inside(), 240);
    keys[VK_CONTROL] = bWas;
    SetKeyboardState(keys);
    EXPECT_EQ("NPP", m_steps);
}

TEST_F(BandMouseHookTest, TurnsElsewhereAreLeftAlone) {
    EXPECT_FALSE(m_pHook->OnWheel(WM_MOUSEWHEEL, Outside(), 120));
    EXPECT_FALSE(m_pHook->OnWheel(WM_MOUSEHWHEEL, Outside(), 120));
    EXPECT_EQ("", m_steps);
    // Another window of the thread holding the capture has the mouse.
    HWND hOther = CreateWindowExW(0, L"Static", L"", WS_POPUP, 0, 0, 10, 10, nullptr, nullptr,
                                  GetModuleHandleW(nullptr), nullptr);
    SetCapture(hOther);
    EXPECT_FALSE(m_pHook->OnWheel(WM_MOUSEWHEEL, Inside(), 120));
    ReleaseCapture();
    DestroyWindow(hOther);
    EXPECT_EQ("", m_steps);
}

TEST_F(BandMouseHookTest, OnlyARightPressOverTheBandCounts) {
    const struct {
        UINT uMsg;
        bool bInside;
        bool bCounts;
    } rows[] = {
        {WM_NCRBUTTONDOWN, true, true}, {WM_RBUTTONDOWN, true, true},   {WM_RBUTTONDOWN, false, false},
        {WM_NCLBUTTONDOWN, true, false}, {WM_MBUTTONDOWN, true, false},
    };
    for (const auto& r : rows) {
        m_pHook->OnPress(r.uMsg, r.bInside ? Inside() : Outside());
        EXPECT_EQ(r.bCounts, m_pHook->TakeRightPress()) << "message " << r.uMsg << (r.bInside ? " inside" : " outside");
        EXPECT_FALSE(m_pHook->TakeRightPress()) << "a press counts once";
    }
    // A press of another button after the right one: no right-click.
    m_pHook->OnPress(WM_NCRBUTTONDOWN, Inside());
    m_pHook->OnPress(WM_NCLBUTTONDOWN, Inside());
    EXPECT_FALSE(m_pHook->TakeRightPress());
}

// Real wheel input at a point: the messages the thread's queue got for it
// (a turn the hook used up never arrives).
int WheelMessagesAfterRealTurn(POINT pt) {
    SetCursorPos(pt.x, pt.y);
    INPUT in = {};
    in.type = INPUT_MOUSE;
    in.mi.dwFlags = MOUSEEVENTF_WHEEL;
    in.mi.mouseData = static_cast<DWORD>(WHEEL_DELTA);
    SendInput(1, &in, sizeof(INPUT));
    int n = 0;
    const DWORD t0 = GetTickCount();
    while (GetTickCount() - t0 < 300) {
        MSG msg;
        while (PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) {
            if (msg.message == WM_MOUSEWHEEL) ++n;
            DispatchMessageW(&msg);
        }
        Sleep(10);
    }
    return n;
}

// One hook of the thread serves every band of it; a band that goes stops
// listening, and with none left a turn goes on to its window.
TEST_F(BandMouseHookTest, TheThreadsHookServesEveryBandAndLetsTurnsGoOnWhenNoneListens) {
    HWND hSecond = CreateWindowExW(WS_EX_TOPMOST, L"Static", L"", WS_POPUP | WS_VISIBLE | SS_NOTIFY, 100, 200, 300, 25,
                                   nullptr, nullptr, GetModuleHandleW(nullptr), nullptr);
    ASSERT_NE(nullptr, hSecond);
    WindowBand oSecond(hSecond);
    std::string sSecond;
    auto pSecond = std::make_unique<CBandMouseHook>(
        oSecond, [&](bool bEnd) { sSecond += bEnd ? "E" : "S"; }, nullptr);
    EXPECT_EQ(0, WheelMessagesAfterRealTurn(POINT{250, 212})) << "the turn over the second band was used up";
    EXPECT_EQ("S", sSecond);
    pSecond.reset();
    EXPECT_EQ(0, WheelMessagesAfterRealTurn(Inside())) << "the first band's turn, after the second band went";
    EXPECT_EQ("S", m_steps);
    m_pHook.reset();
    EXPECT_EQ(1, WheelMessagesAfterRealTurn(Inside())) << "with no band left the turn goes on as before";
    EXPECT_EQ("S", m_steps);
    DestroyWindow(hSecond);
}

}  // namespace
