// Lifecycle storm for CEasySubclass_v1: thousands of windows subclassed,
// unsubclassed, subclassed over by other procedures (and those removed) and
// destroyed in random orders; at the end the executable heap holds no thunk
// block. The seed is printed; PLUMBING_STORM_SEED repeats a run.
#include "PlumbingTest.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <map>
#include <memory>
#include <random>

namespace {

// Other procedures installed over whatever a window has; N tells them apart,
// so that several can sit in one chain.
template <int N>
struct OverProc {
    // The static sits inside a class template, so each N has a map of its own, from a window to
    // the procedure Install found on it.
    static std::map<HWND, WNDPROC>& Prev() {
        static std::map<HWND, WNDPROC> prev;
        return prev;
    }
    static LRESULT CALLBACK Proc(HWND hWnd, UINT uMsg, WPARAM wParam, LPARAM lParam) {
        WNDPROC pPrev = Prev()[hWnd];
        LRESULT r = CallWindowProcW(pPrev, hWnd, uMsg, wParam, lParam);
        // The entry goes only after the rest of the chain has run. Windows may give the same
        // handle to a later window, and a stale entry would make Installed report true for it.
        if (uMsg == WM_NCDESTROY) Prev().erase(hWnd);
        return r;
    }
    static bool Installed(HWND hWnd) { return Prev().count(hWnd) != 0; }
    static void Install(HWND hWnd) {
        Prev()[hWnd] = reinterpret_cast<WNDPROC>(
            SetWindowLongPtrW(hWnd, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&Proc)));
    }
    // Only from the top of the chain, as a well-behaved subclasser does.
    static bool RemoveIfOnTop(HWND hWnd) {
        if (!Installed(hWnd)) return false;
        // If something else is on top, writing the saved procedure back would cut that newer one
        // out of the chain, so the call refuses.
        if (GetWindowLongPtrW(hWnd, GWLP_WNDPROC) != reinterpret_cast<LONG_PTR>(&Proc)) return false;
        SetWindowLongPtrW(hWnd, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(Prev()[hWnd]));
        Prev().erase(hWnd);
        return true;
    }
};

// A slot has three states: free (hWnd null), live (bAlive true), and window gone but perhaps still
// held by a subclasser (hWnd set, bAlive false).
struct Slot {
    HWND hWnd = nullptr;
    bool bAlive = false;
    std::unique_ptr<CEasySubclass_v1> sc[2];
};

unsigned StormSeed() {
    if (const char* s = std::getenv("PLUMBING_STORM_SEED")) return static_cast<unsigned>(std::strtoul(s, nullptr, 10));
    return static_cast<unsigned>(GetTickCount() ^ (GetCurrentProcessId() << 16));
}

TEST(SubclassStorm, RandomLifecyclesLeaveNoThunkBlock) {
    const unsigned uSeed = StormSeed();
    std::printf("storm seed: %u (PLUMBING_STORM_SEED=%u repeats this run)\n", uSeed, uSeed);
    std::fflush(stdout);
    testing::Test::RecordProperty("seed", std::to_string(uSeed));
    SCOPED_TRACE("storm seed " + std::to_string(uSeed));

    std::mt19937 rng(uSeed);
    // Gives 0 to n-1, so pick(4) is 0, 1, 2 or 3. The choices in the storm come from this
    // generator, which is what lets a seed repeat them.
    auto pick = [&](int n) { return static_cast<int>(rng() % static_cast<unsigned>(n)); };
    const int baseline = CountThunkBlocks();
    auto* oSink = new TestSink();

    const int kSlots = 48;
    const int kWindows = 3000;
    Slot slots[kSlots];
    int lWindowsMade = 0, lSubclasses = 0, lOvers = 0, lSends = 0;

    // Zero to three numbers out of M1 to M4, possibly with repeats, and in one of four draws
    // WM_NCDESTROY too. An empty list is a valid outcome.
    auto randomMsgs = [&]() {
        std::vector<int32_t> v;
        for (int i = pick(4); i > 0; --i) v.push_back(static_cast<int32_t>(M1 + pick(4)));
        if (pick(4) == 0) v.push_back(WM_NCDESTROY);
        return v;
    };
    auto subclass = [&](Slot& s, int i) {
        if (!s.sc[i]) s.sc[i] = std::make_unique<CEasySubclass_v1>();
        s.sc[i]->AddBeforeMsgs(randomMsgs());
        s.sc[i]->AddAfterMsgs(randomMsgs());
        // The sink is held weakly about half the time. DontFree stays false, so no block should
        // need ReleaseRetiredBlocks, which the storm never calls.
        ASSERT_TRUE(s.sc[i]->Subclass(AsLong(s.hWnd), oSink, pick(2) == 0, false));
        ++lSubclasses;
    };

    while (lWindowsMade < kWindows) {
        Slot& s = slots[pick(kSlots)];
        int i = pick(2);
        if (!s.hWnd) {
            s.hWnd = CreateTestWindow(true);
            ASSERT_NE(nullptr, s.hWnd);
            s.bAlive = true;
            ++lWindowsMade;
            subclass(s, i);
            continue;
        }
        if (!s.bAlive) {
            // The window is gone: each subclasser must UnSubclass (or go)
            // before anything else; then the slot is free again.
            if (s.sc[i]) {
                if (pick(2)) s.sc[i]->UnSubclass();
                else s.sc[i].reset();
            }
            // A subclasser keeps reporting the dead window until its UnSubclass, so the slot is
            // reused only when neither object still holds the old handle.
            bool bBusy = (s.sc[0] && s.sc[0]->hWnd()) || (s.sc[1] && s.sc[1]->hWnd());
            if (!bBusy) {
                s.sc[0].reset();
                s.sc[1].reset();
                s.hWnd = nullptr;
            }
            continue;
        }
        switch (pick(9)) {
        case 0:
        case 1: {  // messages pass whatever chain there is unchanged
            UINT uMsg = M1 + static_cast<UINT>(pick(4));
            WPARAM wParam = static_cast<WPARAM>(pick(100));
            // The sink has no callbacks set and the other procedures only forward, so whatever the
            // chain, wParam 42 must come back as 0x102A.
            ASSERT_EQ(static_cast<LRESULT>(0x1000 + wParam), SendMessageW(s.hWnd, uMsg, wParam, 0));
            ++lSends;
            break;
        }
        case 2:  // subclass (again)
            // Subclass refuses an object that is already attached, so only an idle one is used.
            // The slot's other object may hold the same window, which puts two blocks in one
            // chain.
            if (!s.sc[i] || s.sc[i]->hWnd() == 0) subclass(s, i);
            break;
        case 3:
            if (s.sc[i]) s.sc[i]->UnSubclass();
            break;
        case 4:
            s.sc[i].reset();
            break;
        case 5:
            // Each procedure goes in at most once per window. A second Install from the top would
            // save Proc as its own predecessor, and the next message would recurse without end.
            if (pick(2) == 0 && !OverProc<0>::Installed(s.hWnd)) OverProc<0>::Install(s.hWnd), ++lOvers;
            else if (!OverProc<1>::Installed(s.hWnd)) OverProc<1>::Install(s.hWnd), ++lOvers;
            break;
        case 6:
            if (!OverProc<0>::RemoveIfOnTop(s.hWnd)) OverProc<1>::RemoveIfOnTop(s.hWnd);
            break;
        case 7:
            if (s.sc[i] && s.sc[i]->hWnd() == 0) s.sc[i]->AddAfterMsgs(randomMsgs());
            break;
        default:
            // The subclassers are left attached on purpose: their blocks must release themselves
            // during WM_NCDESTROY, and the objects find out later in the branch for dead windows.
            ASSERT_TRUE(DestroyWindow(s.hWnd));
            s.bAlive = false;
            break;
        }
        // An ASSERT inside the subclass lambda leaves only the lambda, so the loop has to look for
        // the failure itself.
        if (::testing::Test::HasFatalFailure()) return;
    }

    // Everything goes, in a random order of windows and subclassers.
    for (int n = 0; n < kSlots; ++n) {
        // Slots are drawn with repeats, so some are never drawn and others come up twice; bAlive
        // keeps a window from being destroyed a second time.
        Slot& s = slots[pick(kSlots)];
        if (s.bAlive && pick(2)) {
            DestroyWindow(s.hWnd);
            s.bAlive = false;
        }
    }
    for (Slot& s : slots) {
        // This may detach one subclasser while the other stays on the window, so the remaining
        // object is destroyed only after its window has gone.
        if (s.bAlive && pick(2)) s.sc[pick(2)].reset();
        if (s.bAlive) DestroyWindow(s.hWnd);
        s.sc[0].reset();
        s.sc[1].reset();
    }
    std::printf("storm: %d windows, %d subclasses, %d procedures installed over, %d sends\n",
                lWindowsMade, lSubclasses, lOvers, lSends);

    EXPECT_EQ(baseline, CountThunkBlocks());
    EXPECT_TRUE(HeapValidate(CEasySubclass_v1::ThunkHeap(), 0, nullptr));
    EXPECT_TRUE(HeapValidate(GetProcessHeap(), 0, nullptr));
    EXPECT_EQ(1, oSink->RefCount());
    // An empty map shows that WM_NCDESTROY passed through every procedure that was still installed
    // when its window went.
    EXPECT_TRUE(OverProc<0>::Prev().empty());
    EXPECT_TRUE(OverProc<1>::Prev().empty());
    oSink->Release();
}

}  // namespace
