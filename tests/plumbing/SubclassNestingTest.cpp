// Tests of a thunk block whose window goes away, or whose subclasser lets
// go, while a call of the same block is still running: from inside After the
// sink unsubclasses and destroys the window, and just before After returns
// into the block the test reads whether the block is still allocated. It
// must be: the block may be released only once its outermost call returns.
#include "PlumbingTest.h"
#include "WinTest.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

// A procedure of someone else's, installed over whatever the window has.
WNDPROC g_pNestOverPrev = nullptr;
LRESULT CALLBACK NestOverProc(HWND hWnd, UINT uMsg, WPARAM wParam, LPARAM lParam) {
    if (uMsg == M1) Events().push_back("O M1");
    return CallWindowProcW(g_pNestOverPrev, hWnd, uMsg, wParam, lParam);
}
void InstallNestOverProc(HWND hWnd) {
    g_pNestOverPrev = reinterpret_cast<WNDPROC>(
        SetWindowLongPtrW(hWnd, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(NestOverProc)));
}

struct NestedEndRow {
    const char* sName;
    bool bDontFree;
    bool bOverProc;         // another procedure sits over the thunk
    bool bUnSubclassFirst;  // After calls UnSubclass before destroying the window
};

class SubclassNestingTest : public testing::Test {
protected:
    void SetUp() override {
        Events().clear();
        m_oSink = new TestSink();
        m_lBlocksBefore = CountThunkBlocks();
    }
    void TearDown() override {
        m_oSink->Release();
        EXPECT_TRUE(HeapValidate(CEasySubclass_v1::ThunkHeap(), 0, nullptr));
    }
    TestSink* m_oSink = nullptr;
    int m_lBlocksBefore = 0;
};

TEST_F(SubclassNestingTest, BlockOutlivesTheCallThatEndedItsWindow) {
    const NestedEndRow rows[] = {
        {"DontFree, thunk on top, UnSubclass then destroy", true, false, true},
        {"DontFree, another procedure on top, UnSubclass then destroy", true, true, true},
        {"destroyed from inside After, no UnSubclass, without DontFree", false, false, false},
        {"destroyed from inside After, no UnSubclass, with DontFree", true, false, false},
        {"thunk on top, UnSubclass then destroy, without DontFree", false, false, true},
        {"another procedure on top, UnSubclass then destroy, without DontFree", false, true, true},
        {"another procedure on top, destroyed without UnSubclass", false, true, false},
        {"DontFree, another procedure on top, destroyed without UnSubclass", true, true, false},
    };
    for (const NestedEndRow& row : rows) {
        SCOPED_TRACE(row.sName);
        HWND hWnd = CreateTestWindow(true);
        ASSERT_NE(nullptr, hWnd);
        auto sc = std::make_unique<CEasySubclass_v1>();
        sc->AddAfterMsgs({M1, WM_NCDESTROY});
        ASSERT_TRUE(sc->Subclass(AsLong(hWnd), m_oSink, false, row.bDontFree));
        const int32_t lBlock = sc->ThunkAddress();
        if (row.bOverProc) InstallNestOverProc(hWnd);

        int lAfterM1 = 0;
        bool bAllocatedAtReturn = false;
        m_oSink->OnAfter = [&](int32_t* r, int32_t, int32_t uMsg, int32_t, int32_t) {
            if (uMsg != static_cast<int32_t>(M1) || lAfterM1++ > 0) return;
            if (row.bUnSubclassFirst) {
                EXPECT_TRUE(sc->UnSubclass());
            }
            EXPECT_TRUE(DestroyWindow(hWnd));
            *r = 0x4321;
            // The last thing before After returns into the block.
            bAllocatedAtReturn = IsLiveThunkBlock(lBlock);
        };
        Events().clear();
        // The result comes back through whatever return the block takes.
        EXPECT_EQ(0x4321, SendMessageW(hWnd, M1, 5, 0));
        m_oSink->OnAfter = nullptr;
        EXPECT_EQ(1, lAfterM1);
        EXPECT_TRUE(bAllocatedAtReturn) << "the block was released while its call still ran";
        EXPECT_FALSE(IsWindow(hWnd));
        // WM_NCDESTROY reaches the sink only while the window is subclassed.
        const std::string sNcDestroy = "A NCDESTROY w0 r0";
        bool bSawNcDestroy = false;
        for (const auto& e : Events()) bSawNcDestroy |= e == sNcDestroy;
        EXPECT_EQ(!row.bUnSubclassFirst, bSawNcDestroy) << Join(Events());

        // Once the outermost call has returned, nothing is left behind: the
        // block released itself, or waits for the safe place.
        EXPECT_EQ(!row.bUnSubclassFirst, sc->UnSubclass());
        sc.reset();
        CEasySubclass_v1::ReleaseRetiredBlocks();
        EXPECT_FALSE(IsLiveThunkBlock(lBlock));
        EXPECT_EQ(m_lBlocksBefore, CountThunkBlocks());
        EXPECT_EQ(1, m_oSink->RefCount());
        ASSERT_TRUE(HeapValidate(CEasySubclass_v1::ThunkHeap(), 0, nullptr));
    }
}

}  // namespace

namespace {

// Three calls of one block deep: M1's Before sends M2, M2's After sends M3,
// and M3's Before destroys the window. Each level reads the block on its way
// back; only the return of the outermost call may release it.
TEST_F(SubclassNestingTest, DestroyedThreeCallsDeepFromBefore) {
    for (bool bDontFree : {false, true}) {
        SCOPED_TRACE(bDontFree ? "DontFree" : "without DontFree");
        HWND hWnd = CreateTestWindow(true);
        ASSERT_NE(nullptr, hWnd);
        CEasySubclass_v1 sc;
        sc.AddBeforeMsgs({M1, M3});
        sc.AddAfterMsgs({M2});
        ASSERT_TRUE(sc.Subclass(AsLong(hWnd), m_oSink, false, bDontFree));
        const int32_t lBlock = sc.ThunkAddress();
        std::vector<bool> allocated;
        LRESULT lM2 = 0;
        m_oSink->OnBefore = [&](VARIANT_BOOL* h, int32_t* r, int32_t*, int32_t* m, int32_t*,
                                int32_t*) {
            if (*m == static_cast<int32_t>(M1)) {
                lM2 = SendMessageW(hWnd, M2, 2, 0);
                allocated.push_back(IsLiveThunkBlock(lBlock));
            } else if (*m == static_cast<int32_t>(M3)) {
                EXPECT_TRUE(DestroyWindow(hWnd));
                *h = VARIANT_TRUE;
                *r = 0x33;
                allocated.push_back(IsLiveThunkBlock(lBlock));
            }
        };
        m_oSink->OnAfter = [&](int32_t* r, int32_t, int32_t m, int32_t, int32_t) {
            if (m != static_cast<int32_t>(M2)) return;
            *r = static_cast<int32_t>(SendMessageW(hWnd, M3, 3, 0)) + 1;
            allocated.push_back(IsLiveThunkBlock(lBlock));
        };
        // M1 is not consumed: its previous procedure runs after the window
        // has gone (the test procedure answers without looking at it).
        EXPECT_EQ(0x1001, SendMessageW(hWnd, M1, 1, 0));
        m_oSink->OnBefore = nullptr;
        m_oSink->OnAfter = nullptr;
        EXPECT_EQ(0x34, lM2);
        EXPECT_EQ((std::vector<bool>{true, true, true}), allocated);
        EXPECT_FALSE(IsLiveThunkBlock(lBlock));
        EXPECT_TRUE(sc.UnSubclass());
        EXPECT_EQ(m_lBlocksBefore, CountThunkBlocks());
    }
}

struct LetGoRow {
    const char* sName;
    bool bDontFree;
    bool bOverProc;
    bool bLeftWhileWindowLives;  // a block remains after the call returned
};

// UnSubclass from inside After while the window lives on: the block passes
// its running call on to the end, and is then released (on its own last
// return), retired (DontFree) or left in the chain under the other procedure.
TEST_F(SubclassNestingTest, UnSubclassFromInsideACallWhileTheWindowLives) {
    const LetGoRow rows[] = {
        {"thunk on top, without DontFree", false, false, false},
        {"thunk on top, DontFree", true, false, true},
        {"another procedure on top, without DontFree", false, true, true},
        {"another procedure on top, DontFree", true, true, true},
    };
    for (const LetGoRow& row : rows) {
        SCOPED_TRACE(row.sName);
        HWND hWnd = CreateTestWindow(true);
        ASSERT_NE(nullptr, hWnd);
        CEasySubclass_v1 sc;
        sc.AddAfterMsgs({M1});
        ASSERT_TRUE(sc.Subclass(AsLong(hWnd), m_oSink, false, row.bDontFree));
        const int32_t lBlock = sc.ThunkAddress();
        if (row.bOverProc) InstallNestOverProc(hWnd);
        bool bAllocatedAtReturn = false;
        m_oSink->OnAfter = [&](int32_t*, int32_t, int32_t, int32_t, int32_t) {
            EXPECT_TRUE(sc.UnSubclass());
            bAllocatedAtReturn = IsLiveThunkBlock(lBlock);
        };
        EXPECT_EQ(0x1005, SendMessageW(hWnd, M1, 5, 0));
        m_oSink->OnAfter = nullptr;
        EXPECT_TRUE(bAllocatedAtReturn);
        EXPECT_EQ(row.bLeftWhileWindowLives, IsLiveThunkBlock(lBlock));
        // The chain still works, the sink is called no more.
        Events().clear();
        EXPECT_EQ(0x1006, SendMessageW(hWnd, M1, 6, 0));
        EXPECT_EQ(1, m_oSink->lAfterCalls);
        EXPECT_TRUE(DestroyWindow(hWnd));
        CEasySubclass_v1::ReleaseRetiredBlocks();
        EXPECT_FALSE(IsLiveThunkBlock(lBlock));
        EXPECT_EQ(m_lBlocksBefore, CountThunkBlocks());
        m_oSink->lAfterCalls = 0;
    }
}

// A block left behind under another procedure keeps its heap slot on
// Windows NT, DontFree or not, and so releases itself when its window goes.
TEST_F(SubclassNestingTest, PassThroughKeepsItsHeapSlotOnNT) {
    ASSERT_TRUE(CEasySubclass_v1::IsWinNT());
    for (bool bDontFree : {false, true}) {
        SCOPED_TRACE(bDontFree ? "DontFree" : "without DontFree");
        HWND hWnd = CreateTestWindow(true);
        ASSERT_NE(nullptr, hWnd);
        CEasySubclass_v1 sc;
        sc.AddAfterMsgs({M1});
        ASSERT_TRUE(sc.Subclass(AsLong(hWnd), m_oSink, false, bDontFree));
        const int32_t lBlock = sc.ThunkAddress();
        InstallNestOverProc(hWnd);
        EXPECT_TRUE(sc.UnSubclass());
        ASSERT_TRUE(IsLiveThunkBlock(lBlock));
        EXPECT_EQ(reinterpret_cast<int32_t>(CEasySubclass_v1::ThunkHeap()),
                  reinterpret_cast<const int32_t*>(lBlock)[110]);
        EXPECT_EQ(0x1007, SendMessageW(hWnd, M1, 7, 0));
        EXPECT_TRUE(DestroyWindow(hWnd));
        EXPECT_FALSE(IsLiveThunkBlock(lBlock));
        EXPECT_EQ(m_lBlocksBefore, CountThunkBlocks());
    }
}

}  // namespace
