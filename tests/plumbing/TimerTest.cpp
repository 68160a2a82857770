// Tests of CTimer and the modSystem timer registry: real window-less system
// timers ticking through the message loop.
#include "CTimer.h"
#include "modSystem.h"

#include "AppError.h"
#include "WinTest.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

// A timer with a tick counter as its Timer handler.
struct CountedTimer {
    std::shared_ptr<CTimer> oTimer = CTimer::Create();
    std::shared_ptr<int> lTicks = std::make_shared<int>(0);
    CountedTimer() {
        // The handler captures a copy of the shared counter, not the struct, so the count stays
        // valid even if the timer outlives this object.
        auto ticks = lTicks;
        oTimer->Timer = [ticks] { ++*ticks; };
    }
    // Letting go of oTimer is not enough: a running timer is also held by the registry. Stopping
    // it here, at the end of the test body, brings the count back before TearDown compares it.
    ~CountedTimer() { oTimer->Enabled(VARIANT_FALSE); }
    // Ticks arrive through the message loop, so they are counted while PumpMessages runs; the
    // count starts from zero on each call.
    int TicksDuring(DWORD ms) {
        *lTicks = 0;
        PumpMessages(ms);
        return *lTicks;
    }
};

class TimerTest : public testing::Test {
protected:
    // The tests compare against this starting count, not against zero, so entries already in the
    // registry do not disturb them.
    void SetUp() override { m_lRegistered = modSystem::TimerCount(); }
    // Runs after the test's locals are destroyed, so a timer that a test leaves registered fails
    // that test.
    void TearDown() override { EXPECT_EQ(m_lRegistered, modSystem::TimerCount()); }
    long m_lRegistered = 0;
};

TEST_F(TimerTest, NewTimerIsStoppedWithInterval1000) {
    CountedTimer t;
    EXPECT_EQ(1000, t.oTimer->Interval());
    EXPECT_EQ(VARIANT_FALSE, t.oTimer->Enabled());
    EXPECT_EQ(0, t.TicksDuring(300));
    EXPECT_EQ(m_lRegistered, modSystem::TimerCount());
}

TEST_F(TimerTest, EnabledTicksAtTheIntervalAndRegistersOnce) {
    CountedTimer t;
    t.oTimer->Interval(50);  // starts it
    EXPECT_EQ(VARIANT_TRUE, t.oTimer->Enabled());
    EXPECT_EQ(m_lRegistered + 1, modSystem::TimerCount());
    t.oTimer->Enabled(VARIANT_TRUE);  // true twice: still one system timer
    t.oTimer->Enabled(1);             // any non-zero value is the same true
    EXPECT_EQ(m_lRegistered + 1, modSystem::TimerCount());
    // Nominally 1000 / 50 = 20 ticks. The bounds are wide because system timers are coarse: if
    // each tick came after about 62 ms there would be 16.
    int n = t.TicksDuring(1000);
    EXPECT_GE(n, 12) << "a 50 ms timer ticked " << n << " times in 1 s";
    EXPECT_LE(n, 22) << "a 50 ms timer ticked " << n << " times in 1 s";
    t.oTimer->Enabled(VARIANT_FALSE);
    EXPECT_EQ(m_lRegistered, modSystem::TimerCount());
    // Pumps again after the stop, so a tick that was still waiting in the queue would show up
    // here.
    EXPECT_EQ(0, t.TicksDuring(200));
}

TEST_F(TimerTest, IntervalWrites) {
    CountedTimer t;
    t.oTimer->Interval(1000);  // the same value: does not start a stopped timer
    EXPECT_EQ(VARIANT_FALSE, t.oTimer->Enabled());
    EXPECT_EQ(m_lRegistered, modSystem::TimerCount());

    t.oTimer->Interval(50);
    EXPECT_EQ(50, t.oTimer->Interval());
    EXPECT_EQ(VARIANT_TRUE, t.oTimer->Enabled());
    t.oTimer->Interval(50);  // the same value: no restart
    EXPECT_EQ(m_lRegistered + 1, modSystem::TimerCount());
    // Nominally 400 / 50 = 8 ticks; half of them is enough to show that the timer still runs.
    EXPECT_GE(t.TicksDuring(400), 4);

    for (int32_t lStop : {0, -5}) {
        SCOPED_TRACE(lStop);
        t.oTimer->Interval(50);
        t.oTimer->Interval(lStop);  // stops, keeps the old interval
        EXPECT_EQ(VARIANT_FALSE, t.oTimer->Enabled());
        EXPECT_EQ(50, t.oTimer->Interval());
        EXPECT_EQ(m_lRegistered, modSystem::TimerCount());
        EXPECT_EQ(0, t.TicksDuring(200));
    }
    t.oTimer->Enabled(VARIANT_TRUE);  // ticks at the old interval
    EXPECT_GE(t.TicksDuring(400), 4);
}

TEST_F(TimerTest, IntervalChangeRestartsWithANewIdentifier) {
    CountedTimer t;
    t.oTimer->Interval(200);
    // The pump is shorter than the 200 ms interval, so no tick is due before the change.
    EXPECT_EQ(0, t.TicksDuring(100));
    t.oTimer->Interval(30);
    // Still one entry: the restart must take the old identifier out of the registry as well as add
    // the new one.
    EXPECT_EQ(m_lRegistered + 1, modSystem::TimerCount());
    // At 30 ms about 13 ticks fit into 400 ms, at the old 200 ms only 2, so six or more prove that
    // the new interval is in force.
    EXPECT_GE(t.TicksDuring(400), 6);
}

TEST_F(TimerTest, TwoTimersTickSeparately) {
    CountedTimer fast, slow;
    fast.oTimer->Interval(40);
    slow.oTimer->Interval(400);
    EXPECT_EQ(m_lRegistered + 2, modSystem::TimerCount());
    *fast.lTicks = 0;
    *slow.lTicks = 0;
    PumpMessages(1000);
    EXPECT_GE(*fast.lTicks, 12);
    EXPECT_GE(*slow.lTicks, 1);
    // 1000 / 400 gives 2 full intervals; one tick either way is tolerated.
    EXPECT_LE(*slow.lTicks, 3);
    slow.oTimer->Enabled(VARIANT_FALSE);
    *slow.lTicks = 0;
    // This resets the fast counter alone, but its pump would deliver ticks of the slow timer too,
    // which is why the slow count is checked afterwards.
    EXPECT_GE(fast.TicksDuring(300), 3);
    EXPECT_EQ(0, *slow.lTicks);
}

TEST_F(TimerTest, RunningTimerOutlivesItsOwnerUntilStopped) {
    auto lTicks = std::make_shared<int>(0);
    // A weak reference watches the timer's lifetime without prolonging it.
    std::weak_ptr<CTimer> wTimer;
    {
        auto oTimer = CTimer::Create();
        oTimer->Timer = [lTicks] { ++*lTicks; };
        oTimer->Interval(40);
        wTimer = oTimer;
    }  // the owner's reference is gone
    PumpMessages(400);
    EXPECT_FALSE(wTimer.expired());
    EXPECT_GE(*lTicks, 4);
    // The temporary from lock() keeps the timer alive until the end of this statement, so Enabled
    // can drop the registry's reference without destroying the object it is running on.
    wTimer.lock()->Enabled(VARIANT_FALSE);
    EXPECT_TRUE(wTimer.expired());  // the registry held the last reference
    int n = *lTicks;
    PumpMessages(200);
    EXPECT_EQ(n, *lTicks);
}

TEST_F(TimerTest, HandlerMayStopItsOwnTimer) {
    std::weak_ptr<CTimer> wTimer;
    int lTicks = 0;
    {
        auto oTimer = CTimer::Create();
        // A raw pointer, because a shared_ptr captured in the timer's own handler would form a
        // cycle and the timer would never expire.
        CTimer* pTimer = oTimer.get();
        oTimer->Timer = [pTimer, &lTicks] {
            ++lTicks;
            // From here on the registry no longer holds the timer, and the owner's reference is
            // already gone, so whoever raises the event must keep its own reference until the
            // handler returns.
            pTimer->Enabled(VARIANT_FALSE);  // drops the registry's reference
        };
        oTimer->Interval(30);
        wTimer = oTimer;
    }
    PumpMessages(300);
    // About ten intervals of 30 ms fit into the pump, so a count of 1 shows that the stop took
    // effect within the first tick.
    EXPECT_EQ(1, lTicks);
    EXPECT_TRUE(wTimer.expired());
}

TEST_F(TimerTest, TicksForUnknownIdentifiersOrWindowsDoNothing) {
    CountedTimer t;
    t.oTimer->Interval(100000);  // registered, but far from its first tick
    PumpMessages(50);
    // Which identifier did it get? Find the one the registry answers to.
    UINT_PTR id = SetTimer(nullptr, 0, 100000, modSystem::TimerProc);
    KillTimer(nullptr, id);  // a fresh identifier that is not registered
    *t.lTicks = 0;
    modSystem::TimerProc(nullptr, WM_TIMER, id, 0);
    modSystem::TimerProc(nullptr, WM_TIMER, 0, 0);
    EXPECT_EQ(0, *t.lTicks);
    t.oTimer->Enabled(VARIANT_FALSE);
}

TEST_F(TimerTest, TimerProcRaisesOnlyForWindowlessRegisteredTicks) {
    auto oTimer = CTimer::Create();
    int lTicks = 0;
    oTimer->Timer = [&lTicks] { ++lTicks; };
    // Registers the timer under a made-up key without starting a system timer, so the ticks here
    // come from the direct TimerProc calls.
    modSystem::AddTimer(oTimer, 4242);
    modSystem::AddTimer(oTimer, 4242);  // duplicate key: ignored
    EXPECT_EQ(m_lRegistered + 1, modSystem::TimerCount());
    modSystem::TimerProc(nullptr, WM_TIMER, 4242, 0);
    EXPECT_EQ(1, lTicks);
    HWND hWnd = CreateWindowExW(0, L"STATIC", L"", 0, 0, 0, 1, 1, HWND_MESSAGE, nullptr, nullptr, nullptr);
    modSystem::TimerProc(hWnd, WM_TIMER, 4242, 0);  // a window's timer: not ours
    EXPECT_EQ(1, lTicks);
    DestroyWindow(hWnd);
    // The entry must go before the test ends: it holds the timer, whose handler refers to the
    // local lTicks, and TearDown would count it.
    modSystem::RemoveTimer(4242);
    modSystem::RemoveTimer(4242);  // missing key: ignored
    modSystem::TimerProc(nullptr, WM_TIMER, 4242, 0);
    EXPECT_EQ(1, lTicks);
}

TEST_F(TimerTest, ErrorsLeftByTheHandlerAreIgnored) {
    CountedTimer t;
    // Replaces the counting handler. It counts before it throws, so a tick is recorded even though
    // the handler fails.
    t.oTimer->Timer = [lTicks = t.lTicks] {
        ++*lTicks;
        throw AppError(13, L"handler", L"Type mismatch");
    };
    // Called directly, outside the message loop: an exception that got out of RaiseTimerEvent
    // would fail the test at this point.
    t.oTimer->RaiseTimerEvent();
    t.oTimer->Interval(30);
    EXPECT_GE(t.TicksDuring(300), 3);  // keeps ticking
}

// ---- The component's error -------------------------------------------------

struct ErrorCase {
    // Serves both to arm the failure and as the expected Source of the error.
    const wchar_t* sSource;
    // The statement to fail at, expected again as the number after "On line:" in the description.
    int32_t lStatement;
    // Run on a fresh timer; it must reach the armed statement. A plain function pointer suffices
    // because the lambdas capture nothing.
    void (*op)(CTimer&);
    const wchar_t* sInner;  // the inner error as the description shows it
};

// A failure between the store and KillTimer leaves the flag false while the
// system timer still runs under the stored identifier. A true that fails at
// SetTimer keeps that identifier, and the false after it stops and
// unregisters whatever runs.
void StopWhateverTheFailureLeft(CTimer& oTimer) {
    CTimer::FailAtStatementForTesting(L"CTimer.Enabled", 106);
    try {
        oTimer.Enabled(VARIANT_TRUE);
    } catch (const AppError&) {
    }
    CTimer::FailAtStatementForTesting(L"", 0);
    oTimer.Enabled(VARIANT_FALSE);
}

TEST_F(TimerTest, UnexpectedFailuresRaiseTheComponentError) {
    const wchar_t* kInvalid = L"5: Invalid procedure call or argument";
    // The operation in each row is chosen to reach its statement. Interval 110 needs a write of 0,
    // and Enabled 110 and 112 need a running timer, so those rows first set true, which passes,
    // and then false, which fails. Statement 100 appears twice per property, once for the read and
    // once for the write.
    const ErrorCase cases[] = {
        {L"CTimer.Interval", 100, [](CTimer& t) { (void)t.Interval(); }, kInvalid},
        {L"CTimer.Interval", 100, [](CTimer& t) { t.Interval(50); }, kInvalid},
        {L"CTimer.Interval", 102, [](CTimer& t) { t.Interval(50); }, kInvalid},
        {L"CTimer.Interval", 104, [](CTimer& t) { t.Interval(50); }, kInvalid},
        {L"CTimer.Interval", 106, [](CTimer& t) { t.Interval(50); }, kInvalid},
        {L"CTimer.Interval", 108, [](CTimer& t) { t.Interval(50); }, kInvalid},
        {L"CTimer.Interval", 110, [](CTimer& t) { t.Interval(0); }, kInvalid},
        {L"CTimer.Enabled", 100, [](CTimer& t) { (void)t.Enabled(); }, kInvalid},
        {L"CTimer.Enabled", 100, [](CTimer& t) { t.Enabled(VARIANT_TRUE); }, kInvalid},
        {L"CTimer.Enabled", 102, [](CTimer& t) { t.Enabled(VARIANT_TRUE); }, kInvalid},
        {L"CTimer.Enabled", 104, [](CTimer& t) { t.Enabled(VARIANT_TRUE); }, kInvalid},
        {L"CTimer.Enabled", 106, [](CTimer& t) { t.Enabled(VARIANT_TRUE); }, kInvalid},
        {L"CTimer.Enabled", 108, [](CTimer& t) { t.Enabled(VARIANT_TRUE); }, kInvalid},
        {L"CTimer.Enabled", 110, [](CTimer& t) { t.Enabled(VARIANT_TRUE); t.Enabled(VARIANT_FALSE); }, kInvalid},
        {L"CTimer.Enabled", 112, [](CTimer& t) { t.Enabled(VARIANT_TRUE); t.Enabled(VARIANT_FALSE); }, kInvalid},
    };
    for (const ErrorCase& c : cases) {
        SCOPED_TRACE(testing::Message() << ToUtf8(c.sSource) << " " << c.lStatement);
        auto oTimer = CTimer::Create();
        // Armed after Create, so that the operation under test is what meets the failure.
        CTimer::FailAtStatementForTesting(c.sSource, c.lStatement);
        try {
            c.op(*oTimer);
            ADD_FAILURE() << "no error raised";
        } catch (const AppError& e) {
            // The cast is needed because the hexadecimal literal is unsigned, while Number() is
            // compared as a signed value.
            EXPECT_EQ(static_cast<int32_t>(0x800406CC), e.Number());
            EXPECT_EQ(std::wstring(c.sSource), e.Source());
            EXPECT_EQ(std::wstring(L"CTimer component failure!\r\n\r\n") + c.sInner +
                          L"\r\nOn line: " + std::to_wstring(c.lStatement),
                      e.Description())
                << ToUtf8(e.Description());
        }
        // Also needed after a failed case: a timer left registered would be carried into the next
        // case and into TearDown's count.
        StopWhateverTheFailureLeft(*oTimer);
    }
}

TEST_F(TimerTest, FailureInsideEnabledReachesIntervalAsItsInnerError) {
    auto oTimer = CTimer::Create();
    CTimer::FailAtStatementForTesting(L"CTimer.Enabled", 106);
    try {
        oTimer->Interval(50);  // statement 108 starts it through Enabled
        ADD_FAILURE() << "no error raised";
    } catch (const AppError& e) {
        EXPECT_EQ(static_cast<int32_t>(0x800406CC), e.Number());
        EXPECT_EQ(L"CTimer.Interval", e.Source());
        EXPECT_EQ(L"CTimer component failure!\r\n\r\n-2147219764: CTimer component failure!\r\n\r\n"
                  L"5: Invalid procedure call or argument\r\nOn line: 106\r\nOn line: 108",
                  e.Description())
            << ToUtf8(e.Description());
    }
    StopWhateverTheFailureLeft(*oTimer);
}

}  // namespace
