// Tests of CEasySubclass_v1 on real windows: message routing through the
// thunk, the filter lists, the lifecycle of the thunk block, the probe and
// the sink checks, re-entrant sends, and the block's self-release.
#include "PlumbingTest.h"
#include "WinTest.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

// Each test gets a fresh window, a sink holding one reference, and the block count from before the
// test, against which the tests check that no block is left over.
class SubclassTest : public testing::Test {
protected:
    void SetUp() override {
        Events().clear();
        m_hWnd = CreateTestWindow();
        ASSERT_NE(m_hWnd, nullptr);
        m_oSink = new TestSink();
        m_lBlocksBefore = CountThunkBlocks();
    }
    void TearDown() override {
        // Several tests destroy the window themselves, so it may already be gone here.
        if (IsWindow(m_hWnd)) DestroyWindow(m_hWnd);
        m_oSink->Release();
        EXPECT_TRUE(HeapValidate(CEasySubclass_v1::ThunkHeap(), 0, nullptr));
    }
    LRESULT Send(UINT uMsg, WPARAM wParam, LPARAM lParam = 0x77) {
        return SendMessageW(m_hWnd, uMsg, wParam, lParam);
    }
    int32_t Window() const { return AsLong(m_hWnd); }

    HWND m_hWnd = nullptr;
    TestSink* m_oSink = nullptr;
    int m_lBlocksBefore = 0;
};

// ---- Routing: which of Before, the previous procedure and After run -------

struct RoutingCase {
    const char* sName;
    std::vector<int32_t> uBefore, uAfter;
    UINT uMsg;
    // An empty callback leaves the sink recording the call only, with the handled flag and the
    // result untouched.
    TestSink::BeforeFn OnBefore;
    TestSink::AfterFn OnAfter;
    std::vector<std::string> expected;
    LRESULT lExpected;
};

TEST_F(SubclassTest, RoutesEachMessageByTheTwoLists) {
    auto consume1024 = [](VARIANT_BOOL* h, int32_t* r, int32_t*, int32_t*, int32_t*, int32_t*) {
        *h = VARIANT_TRUE;
        *r = 1024;
    };
    // VARIANT_TRUE is -1, so 1 checks that the thunk tests for non-zero and not for that one
    // value. The result is not set, so the sender gets 0.
    auto consumeWithOne = [](VARIANT_BOOL* h, int32_t*, int32_t*, int32_t*, int32_t*, int32_t*) {
        *h = 1;
    };
    auto wParamTo7 = [](VARIANT_BOOL*, int32_t*, int32_t*, int32_t*, int32_t* w, int32_t*) { *w = 7; };
    // After is chosen by the message number Before leaves behind: with M1 changed to M2, an After
    // list holding only M2 still matches.
    auto msgToM2 = [](VARIANT_BOOL*, int32_t*, int32_t*, int32_t* m, int32_t*, int32_t*) { *m = M2; };
    auto result99 = [](int32_t* r, int32_t, int32_t, int32_t, int32_t) { *r = 99; };

    // Each row sends wParam 5, so an untouched message answers 0x1005. Where Before consumes the
    // message, neither the window's procedure nor After may appear in the log, even with the
    // message on the After list.
    const RoutingCase cases[] = {
        {"both lists empty", {}, {}, M1, nullptr, nullptr, {"P M1 w5"}, 0x1005},
        {"Before list only", {M1}, {}, M1, nullptr, nullptr, {"B M1 w5 h0 r0", "P M1 w5"}, 0x1005},
        {"After list only", {}, {M1}, M1, nullptr, nullptr, {"P M1 w5", "A M1 w5 r1005"}, 0x1005},
        {"on both lists", {M1}, {M1}, M1, nullptr, nullptr,
         {"B M1 w5 h0 r0", "P M1 w5", "A M1 w5 r1005"}, 0x1005},
        {"on neither list", {M2}, {M3}, M1, nullptr, nullptr, {"P M1 w5"}, 0x1005},
        {"last of several Before entries", {M2, M3, M1}, {}, M1, nullptr, nullptr,
         {"B M1 w5 h0 r0", "P M1 w5"}, 0x1005},
        {"a Before entry is no After entry", {M1, M2}, {M3}, M2, nullptr, nullptr,
         {"B M2 w5 h0 r0", "P M2 w5"}, 0x1005},
        {"After entries follow the Before entries", {M1, M2}, {M4, M3}, M3, nullptr, nullptr,
         {"P M3 w5", "A M3 w5 r1005"}, 0x1005},
        {"Before consumes with 1024", {M1}, {M1}, M1, consume1024, nullptr, {"B M1 w5 h0 r0"}, 1024},
        {"any non-zero handled flag consumes", {M1}, {M1}, M1, consumeWithOne, nullptr,
         {"B M1 w5 h0 r0"}, 0},
        {"Before changes wParam", {M1}, {M1}, M1, wParamTo7, nullptr,
         {"B M1 w5 h0 r0", "P M1 w7", "A M1 w7 r1007"}, 0x1007},
        {"Before changes the message", {M1}, {M2}, M1, msgToM2, nullptr,
         {"B M1 w5 h0 r0", "P M2 w5", "A M2 w5 r1005"}, 0x1005},
        {"After replaces the result", {}, {M1}, M1, nullptr, result99,
         {"P M1 w5", "A M1 w5 r1005"}, 99},
    };
    for (const RoutingCase& c : cases) {
        SCOPED_TRACE(c.sName);
        m_oSink->OnBefore = c.OnBefore;
        m_oSink->OnAfter = c.OnAfter;
        // A new object per row, because filter lists stay with their object and would carry over
        // into the next row.
        CEasySubclass_v1 sc;
        sc.AddBeforeMsgs(c.uBefore);
        sc.AddAfterMsgs(c.uAfter);
        ASSERT_TRUE(sc.Subclass(Window(), m_oSink));
        Events().clear();
        LRESULT r = Send(c.uMsg, 5);
        EXPECT_EQ(c.expected, Events()) << Join(Events());
        EXPECT_EQ(c.lExpected, r);
        // The rows share one window, so each must detach before the next one subclasses it.
        EXPECT_TRUE(sc.UnSubclass());
    }
}

TEST_F(SubclassTest, SinkSeesTheWindowAndLParam) {
    int32_t lSeenHwnd = 0, lSeenLParam = 0, lAfterHwnd = 0, lAfterLParam = 0;
    // Before receives pointers and may change the values, while After receives plain copies; both
    // views of the window and lParam are checked.
    m_oSink->OnBefore = [&](VARIANT_BOOL*, int32_t*, int32_t* h, int32_t*, int32_t*, int32_t* l) {
        lSeenHwnd = *h;
        lSeenLParam = *l;
    };
    m_oSink->OnAfter = [&](int32_t*, int32_t h, int32_t, int32_t, int32_t l) {
        lAfterHwnd = h;
        lAfterLParam = l;
    };
    CEasySubclass_v1 sc;
    sc.AddBeforeMsgs({M1});
    sc.AddAfterMsgs({M1});
    ASSERT_TRUE(sc.Subclass(Window(), m_oSink));
    // The four bytes of this lParam all differ, so a truncated or byte-swapped value would show.
    Send(M1, 1, 0x12345678);
    EXPECT_EQ(Window(), lSeenHwnd);
    EXPECT_EQ(0x12345678, lSeenLParam);
    EXPECT_EQ(Window(), lAfterHwnd);
    EXPECT_EQ(0x12345678, lAfterLParam);
}

// ---- The filter lists ------------------------------------------------------

TEST_F(SubclassTest, AddMsgsResultsAndEffectBeforeAndAfterSubclass) {
    for (bool bBeforeList : {true, false}) {
        SCOPED_TRACE(bBeforeList ? "Before list" : "After list");
        CEasySubclass_v1 sc;
        auto add = [&](std::vector<int32_t> v) {
            return bBeforeList ? sc.AddBeforeMsgs(v) : sc.AddAfterMsgs(v);
        };
        // Returns how many sink calls one send caused: 0 means filtered out, 1 means listed once,
        // and 2 would mean a duplicate entry.
        auto reaches = [&](UINT uMsg) {
            int n = bBeforeList ? m_oSink->lBeforeCalls : m_oSink->lAfterCalls;
            Send(uMsg, 0);
            return (bBeforeList ? m_oSink->lBeforeCalls : m_oSink->lAfterCalls) - n;
        };
        EXPECT_TRUE(add({}));            // no numbers: nothing can be old
        EXPECT_TRUE(add({M1}));          // before Subclass
        EXPECT_FALSE(add({M1}));         // old number
        ASSERT_TRUE(sc.Subclass(Window(), m_oSink));
        EXPECT_EQ(1, reaches(M1));
        EXPECT_EQ(0, reaches(M2));
        // The false result reports the old number only; M2 and M3 are still added, as the sends
        // below show.
        EXPECT_FALSE(add({M2, M1, M3}));  // two new, one old: adds the two, false
        EXPECT_EQ(1, reaches(M1));        // still once: no duplicate entry
        EXPECT_EQ(1, reaches(M2));        // in effect at once
        EXPECT_EQ(1, reaches(M3));
        EXPECT_TRUE(add({M4}));
        EXPECT_EQ(1, reaches(M4));
        EXPECT_TRUE(sc.UnSubclass());
        // Once detached, the message no longer gets to the sink although M1 is still on the list.
        EXPECT_EQ(0, reaches(M1));
        // The lists survive UnSubclass: a later Subclass filters with them.
        ASSERT_TRUE(sc.Subclass(Window(), m_oSink));
        // M3 was added while the window was subclassed, so this also shows that such late
        // additions are kept for the next Subclass.
        EXPECT_EQ(1, reaches(M3));
        EXPECT_TRUE(sc.UnSubclass());
    }
}

// ---- Subclass, UnSubclass and the idle object ------------------------------

TEST_F(SubclassTest, IdleObjectRefusesAndReturnsEmpty) {
    CEasySubclass_v1 sc;
    EXPECT_EQ(0, sc.hWnd());
    EXPECT_FALSE(sc.UnSubclass());
    // VT_EMPTY means there was no procedure to call, which a caller can tell apart from a
    // procedure that answered 0.
    VARIANT v = sc.CallOrigWndProc(M1, 1, 2);
    EXPECT_EQ(VT_EMPTY, v.vt);
    VariantClear(&v);
}

TEST_F(SubclassTest, SecondSubclassIsRefusedAndChangesNothing) {
    HWND hOther = CreateTestWindow();
    // Both readings of a window's procedure use the same function, because the ANSI and Unicode
    // versions can report different values for one procedure.
    LONG lOtherProc = GetWindowLongA(hOther, GWL_WNDPROC);
    CEasySubclass_v1 sc;
    sc.AddBeforeMsgs({M1});
    ASSERT_TRUE(sc.Subclass(Window(), m_oSink));
    int32_t lBlock = sc.ThunkAddress();
    // The refusal must come before anything is changed: the object keeps its window and block, and
    // the other window keeps its procedure.
    EXPECT_FALSE(sc.Subclass(AsLong(hOther), m_oSink));
    EXPECT_EQ(Window(), sc.hWnd());
    EXPECT_EQ(lBlock, sc.ThunkAddress());
    EXPECT_EQ(lOtherProc, GetWindowLongA(hOther, GWL_WNDPROC));
    Events().clear();
    SendMessageW(hOther, M1, 2, 0);
    Send(M1, 3);
    // Only the send to the first window shows a Before entry; the other window answers as if never
    // subclassed.
    EXPECT_EQ((std::vector<std::string>{"P M1 w2", "B M1 w3 h0 r0", "P M1 w3"}), Events())
        << Join(Events());
    DestroyWindow(hOther);
}

TEST_F(SubclassTest, SubclassFillsTheSlotsOfTheBlock) {
    struct Case {
        const char* sName;
        bool bUnicode;
        const char *sCallWindowProc, *sSetWindowLong;
    } cases[] = {{"Unicode window", true, "CallWindowProcW", "SetWindowLongW"},
                 {"ANSI window", false, "CallWindowProcA", "SetWindowLongA"}};
    HMODULE hUser = GetModuleHandleA("user32");
    HMODULE hKernel = GetModuleHandleA("kernel32");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.sName);
        HWND hWnd = c.bUnicode ? CreateTestWindow() : CreateAnsiTestWindow();
        ASSERT_EQ(c.bUnicode, IsWindowUnicode(hWnd) != FALSE);
        // Read with the function of the window's own character set, because this value is compared
        // with the one saved in slot 101.
        LONG lPrev = c.bUnicode ? GetWindowLongW(hWnd, GWL_WNDPROC) : GetWindowLongA(hWnd, GWL_WNDPROC);
        CEasySubclass_v1 sc;
        sc.AddBeforeMsgs({M1, M2});
        sc.AddAfterMsgs({M3});
        ASSERT_TRUE(sc.Subclass(AsLong(hWnd), m_oSink));
        // The block is read as 32-bit slots: index 100 is byte 400, just behind the code, and
        // index 112 is byte 448, the last four of the 452 bytes.
        const int32_t* pBlock = reinterpret_cast<const int32_t*>(sc.ThunkAddress());
        ASSERT_NE(nullptr, pBlock);
        EXPECT_TRUE(IsLiveThunkBlock(sc.ThunkAddress()));
        EXPECT_EQ(AsLong(hWnd), pBlock[100]);
        EXPECT_EQ(lPrev, pBlock[101]);
        EXPECT_EQ(reinterpret_cast<int32_t>(m_oSink), pBlock[102]);
        // Both lists share one array, Before entries first. With counts 2 and 1, the After entries
        // start at index 2, where M3 is expected.
        const int32_t* pMsgs = reinterpret_cast<const int32_t*>(pBlock[103]);
        ASSERT_NE(nullptr, pMsgs);
        EXPECT_EQ(2, pBlock[104]);
        EXPECT_EQ(1, pBlock[105]);
        EXPECT_EQ(static_cast<int32_t>(M1), pMsgs[0]);
        EXPECT_EQ(static_cast<int32_t>(M2), pMsgs[1]);
        EXPECT_EQ(static_cast<int32_t>(M3), pMsgs[2]);
        // The procedure call and the window-long call must match the window's character set; the
        // wrong pair could convert text or turn the window into one of the other kind.
        EXPECT_EQ(reinterpret_cast<int32_t>(GetProcAddress(hUser, c.sCallWindowProc)), pBlock[106]);
        EXPECT_EQ(reinterpret_cast<int32_t>(GetProcAddress(hUser, c.sSetWindowLong)), pBlock[107]);
        EXPECT_EQ(0, pBlock[108]);  // no probe in a stand-alone process
        // The block carries the address of HeapFree and its heap handle, which it needs to release
        // itself when no object does it.
        EXPECT_EQ(reinterpret_cast<int32_t>(GetProcAddress(hKernel, "HeapFree")), pBlock[109]);
        EXPECT_EQ(reinterpret_cast<int32_t>(CEasySubclass_v1::ThunkHeap()), pBlock[110]);
        // The release routine lives in this program, not in the block.
        HMODULE hReleaseModule = nullptr;
        // The first flag makes the second argument an address inside a module instead of a name;
        // the other leaves the module's reference count alone, so nothing has to be freed
        // afterwards.
        EXPECT_TRUE(GetModuleHandleExW(GET_MODULE_HANDLE_EX_FLAG_FROM_ADDRESS |
                                           GET_MODULE_HANDLE_EX_FLAG_UNCHANGED_REFCOUNT,
                                       reinterpret_cast<LPCWSTR>(pBlock[111]), &hReleaseModule));
        EXPECT_EQ(GetModuleHandleW(nullptr), hReleaseModule);
        // The count is back at 0 between messages; it rises only while a call is inside the block.
        EXPECT_EQ(0, pBlock[112]);  // no call of the block running

        // The window keeps its character set, and the thunk works on it.
        EXPECT_EQ(c.bUnicode, IsWindowUnicode(hWnd) != FALSE);
        Events().clear();
        EXPECT_EQ(0x1002, SendMessageW(hWnd, M1, 2, 0));
        EXPECT_EQ((std::vector<std::string>{"B M1 w2 h0 r0", "P M1 w2"}), Events()) << Join(Events());
        // M3 is on the After list, yet this call goes straight to the saved procedure, so 4 gives
        // 0x1004.
        VARIANT v = sc.CallOrigWndProc(M3, 4, 0);
        EXPECT_EQ(0x1004, v.lVal);
        EXPECT_TRUE(sc.UnSubclass());
        EXPECT_EQ(lPrev, c.bUnicode ? GetWindowLongW(hWnd, GWL_WNDPROC) : GetWindowLongA(hWnd, GWL_WNDPROC));
        EXPECT_EQ(m_lBlocksBefore, CountThunkBlocks());
        DestroyWindow(hWnd);
    }
    // Thunk code needs executable memory, so its heap is kept apart from the process heap.
    EXPECT_NE(GetProcessHeap(), CEasySubclass_v1::ThunkHeap());
}

TEST_F(SubclassTest, ThunkAddressAllocatesOnFirstReadOnly) {
    // Held by pointer so that the object can be destroyed in the middle of the test and the blocks
    // counted afterwards.
    auto sc = std::make_unique<CEasySubclass_v1>();
    EXPECT_EQ(m_lBlocksBefore, CountThunkBlocks());
    int32_t lBlock = sc->ThunkAddress();
    EXPECT_NE(0, lBlock);
    EXPECT_EQ(m_lBlocksBefore + 1, CountThunkBlocks());
    // Later reads return the same block and allocate nothing more.
    EXPECT_EQ(lBlock, sc->ThunkAddress());
    EXPECT_EQ(m_lBlocksBefore + 1, CountThunkBlocks());
    sc.reset();  // a block that never ran is freed with its object
    EXPECT_EQ(m_lBlocksBefore, CountThunkBlocks());
}

TEST_F(SubclassTest, UnSubclassRestoresTheProcedureAndFreesTheBlock) {
    LONG lPrev = GetWindowLongA(m_hWnd, GWL_WNDPROC);
    {
        CEasySubclass_v1 sc;
        sc.AddBeforeMsgs({M1});
        ASSERT_TRUE(sc.Subclass(Window(), m_oSink));
        EXPECT_EQ(m_lBlocksBefore + 1, CountThunkBlocks());
        // With the thunk on top of the chain and no call running, UnSubclass can restore the
        // procedure and free the block at once.
        EXPECT_TRUE(sc.UnSubclass());
        EXPECT_EQ(0, sc.hWnd());
        EXPECT_EQ(lPrev, GetWindowLongA(m_hWnd, GWL_WNDPROC));
        EXPECT_EQ(m_lBlocksBefore, CountThunkBlocks());
        // A second UnSubclass finds nothing attached and returns false.
        EXPECT_FALSE(sc.UnSubclass());
        Events().clear();
        Send(M1, 1);
        EXPECT_EQ((std::vector<std::string>{"P M1 w1"}), Events()) << Join(Events());
    }
    EXPECT_EQ(m_lBlocksBefore, CountThunkBlocks());
}

TEST_F(SubclassTest, DestroyingTheObjectDetaches) {
    LONG lPrev = GetWindowLongA(m_hWnd, GWL_WNDPROC);
    {
        CEasySubclass_v1 sc;
        sc.AddBeforeMsgs({M1});
        ASSERT_TRUE(sc.Subclass(Window(), m_oSink));
        // One reference is the fixture's and one the subclasser's. Leaving the scope without
        // calling UnSubclass must give the second one back.
        EXPECT_EQ(2, m_oSink->RefCount());
    }
    EXPECT_EQ(lPrev, GetWindowLongA(m_hWnd, GWL_WNDPROC));
    EXPECT_EQ(1, m_oSink->RefCount());
    EXPECT_EQ(m_lBlocksBefore, CountThunkBlocks());
}

TEST_F(SubclassTest, CallOrigWndProcCallsThePreviousProcedureOnly) {
    CEasySubclass_v1 sc;
    sc.AddBeforeMsgs({M1});
    sc.AddAfterMsgs({M1});
    ASSERT_TRUE(sc.Subclass(Window(), m_oSink));
    Events().clear();
    // M1 is on both lists, but the call bypasses the block, so only the window's procedure logs it
    // and 9 gives 0x1009.
    VARIANT v = sc.CallOrigWndProc(M1, 9, 0);
    EXPECT_EQ(VT_I4, v.vt);
    EXPECT_EQ(0x1009, v.lVal);
    EXPECT_EQ((std::vector<std::string>{"P M1 w9"}), Events()) << Join(Events());
    VariantClear(&v);
    sc.UnSubclass();
    // After UnSubclass the saved procedure is no longer used, even though the window still exists.
    v = sc.CallOrigWndProc(M1, 9, 0);
    EXPECT_EQ(VT_EMPTY, v.vt);
}

TEST_F(SubclassTest, WeakAndCountedSinkReferences) {
    // A weak subclasser adds no reference, so its caller has to keep the sink alive for as long as
    // the window is subclassed.
    struct Case {
        bool bWeak;
        LONG lRefsWhileSubclassed;
    } cases[] = {{false, 2}, {true, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.bWeak ? "weak" : "counted");
        CEasySubclass_v1 sc;
        ASSERT_TRUE(sc.Subclass(Window(), m_oSink, c.bWeak));
        EXPECT_EQ(c.lRefsWhileSubclassed, m_oSink->RefCount());
        sc.UnSubclass();
        EXPECT_EQ(1, m_oSink->RefCount());
    }
}

TEST_F(SubclassTest, CountedReferenceKeepsTheSinkAlive) {
    int lLive = TestSink::lLiveSinks;
    // A sink of its own, because the fixture keeps a reference to m_oSink and that one would
    // survive anyway.
    auto* oSink = new TestSink();
    CEasySubclass_v1 sc;
    sc.AddBeforeMsgs({M1});
    ASSERT_TRUE(sc.Subclass(Window(), oSink));
    oSink->Release();  // the owner lets go; the subclasser still holds it
    EXPECT_EQ(lLive + 1, TestSink::lLiveSinks);
    Send(M1, 1);
    // The pointer is still valid here only through the subclasser's reference; after the
    // UnSubclass below it must not be used.
    EXPECT_EQ(1, oSink->lBeforeCalls);
    sc.UnSubclass();
    EXPECT_EQ(lLive, TestSink::lLiveSinks);
}

// The property must behave like a VARIANT copy: plain values, strings that are duplicated, and
// objects that are reference-counted.
TEST_F(SubclassTest, TagKeepsValuesAndObjects) {
    CEasySubclass_v1 sc;
    VARIANT v = sc.Tag();
    EXPECT_EQ(VT_EMPTY, v.vt);

    VARIANT vNumber;
    VariantInit(&vNumber);
    vNumber.vt = VT_I4;
    vNumber.lVal = 42;
    sc.Tag(vNumber);
    v = sc.Tag();
    EXPECT_EQ(VT_I4, v.vt);
    EXPECT_EQ(42, v.lVal);

    VARIANT vText;
    VariantInit(&vText);
    vText.vt = VT_BSTR;
    vText.bstrVal = SysAllocString(L"tab strip");
    sc.Tag(vText);
    // If Tag had kept only the pointer, this would free the string under it and the read below
    // would touch released memory.
    VariantClear(&vText);  // the subclasser keeps its own copy
    v = sc.Tag();
    ASSERT_EQ(VT_BSTR, v.vt);
    EXPECT_STREQ(L"tab strip", v.bstrVal);
    VariantClear(&v);

    VARIANT vObject;
    VariantInit(&vObject);
    vObject.vt = VT_UNKNOWN;
    // The pointer is stored without AddRef, so vObject owns no reference and must not be cleared;
    // the counts below include only the copies Tag makes.
    vObject.punkVal = m_oSink;
    sc.Tag(vObject);
    EXPECT_EQ(2, m_oSink->RefCount());
    v = sc.Tag();
    ASSERT_EQ(VT_UNKNOWN, v.vt);
    EXPECT_EQ(static_cast<IUnknown*>(m_oSink), v.punkVal);
    // Three references: the fixture's, the one stored in the subclasser and the one in the
    // returned copy, which the caller gives back with VariantClear.
    EXPECT_EQ(3, m_oSink->RefCount());
    VariantClear(&v);
    sc.Tag(vNumber);  // replacing the object releases it
    EXPECT_EQ(1, m_oSink->RefCount());
    // The object is left in the tag on purpose, so the subclasser's destructor has to release it
    // before TearDown drops the fixture's reference.
    sc.Tag(vObject);
    EXPECT_EQ(2, m_oSink->RefCount());
}

TEST_F(SubclassTest, TagObjectIsReleasedWithTheSubclasser) {
    {
        CEasySubclass_v1 sc;
        VARIANT vObject;
        VariantInit(&vObject);
        vObject.vt = VT_UNKNOWN;
        vObject.punkVal = m_oSink;
        sc.Tag(vObject);
        EXPECT_EQ(2, m_oSink->RefCount());
    }
    EXPECT_EQ(1, m_oSink->RefCount());
}

// ---- A procedure installed over the thunk ----------------------------------

WNDPROC g_pOverPrev = nullptr;
// What OverProc saw when WM_NCDESTROY came back from below. The -1 start value matches no expected
// value, so a message that never arrived fails the test.
LRESULT g_lOverNcDestroyResult = -1;
LONG_PTR g_lOverUserDataAfter = -1;

// Keeps its predecessor in one global, so it can sit on only one window at a time.
LRESULT CALLBACK OverProc(HWND hWnd, UINT uMsg, WPARAM wParam, LPARAM lParam) {
    if (uMsg >= M1 && uMsg <= M4) Events().push_back("O " + MsgName(uMsg));
    LRESULT r = CallWindowProcW(g_pOverPrev, hWnd, uMsg, wParam, lParam);
    if (uMsg == WM_NCDESTROY) {
        g_lOverNcDestroyResult = r;
        // Read after the chain below has returned, when a subclassed window's block may already
        // have released itself, so this shows whether the user data was put back.
        g_lOverUserDataAfter = GetWindowLongPtrW(hWnd, GWLP_USERDATA);
    }
    return r;
}

void InstallOverProc(HWND hWnd) {
    g_pOverPrev = reinterpret_cast<WNDPROC>(
        SetWindowLongPtrW(hWnd, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(OverProc)));
}

TEST_F(SubclassTest, UnSubclassUnderAnotherProcedureLeavesAPassThrough) {
    CEasySubclass_v1 sc;
    sc.AddBeforeMsgs({M1});
    sc.AddAfterMsgs({M1});
    ASSERT_TRUE(sc.Subclass(Window(), m_oSink));
    int32_t lBlock = sc.ThunkAddress();
    InstallOverProc(m_hWnd);
    // The block cannot be taken out here, because OverProc holds its address as predecessor. It
    // stays as a link that only forwards, and the sink's reference is given back at once.
    EXPECT_TRUE(sc.UnSubclass());
    EXPECT_EQ(0, sc.hWnd());
    EXPECT_EQ(1, m_oSink->RefCount());

    // The chain is intact: the other procedure, the left-behind block, the
    // window's own procedure; the sink is no longer called.
    EXPECT_EQ(reinterpret_cast<LONG_PTR>(OverProc), GetWindowLongPtrW(m_hWnd, GWLP_WNDPROC));
    EXPECT_TRUE(IsLiveThunkBlock(lBlock));
    // Clearing the window, the sink and both counts turns the block into a pass-through: no
    // message matches, so each goes on to the saved procedure.
    const int32_t* pBlock = reinterpret_cast<const int32_t*>(lBlock);
    EXPECT_EQ(0, pBlock[100]);  // window
    EXPECT_EQ(0, pBlock[102]);  // sink
    EXPECT_EQ(0, pBlock[104]);  // Before count
    EXPECT_EQ(0, pBlock[105]);  // After count
    Events().clear();
    EXPECT_EQ(0x1004, Send(M1, 4));
    EXPECT_EQ((std::vector<std::string>{"O M1", "P M1 w4"}), Events()) << Join(Events());

    // A new subclasser may take the window again, over the other procedure.
    CEasySubclass_v1 sc2;
    sc2.AddAfterMsgs({M2});
    ASSERT_TRUE(sc2.Subclass(Window(), m_oSink));
    Events().clear();
    EXPECT_EQ(0x1002, Send(M2, 2));
    // M2 now runs through the new block, OverProc, the old block and the window's procedure. After
    // is logged last because the new block is outermost.
    EXPECT_EQ((std::vector<std::string>{"O M2", "P M2 w2", "A M2 w2 r1002"}), Events())
        << Join(Events());
    EXPECT_TRUE(sc2.UnSubclass());
    // sc2 was on top, so its block can be removed completely and OverProc is first again.
    EXPECT_EQ(reinterpret_cast<LONG_PTR>(OverProc), GetWindowLongPtrW(m_hWnd, GWLP_WNDPROC));

    // The left-behind block frees itself when the window goes.
    EXPECT_EQ(m_lBlocksBefore + 1, CountThunkBlocks());
    // WM_NCDESTROY still travels through the left-behind block, which is its last chance to
    // release itself, as no object refers to it any more.
    DestroyWindow(m_hWnd);
    EXPECT_FALSE(IsLiveThunkBlock(lBlock));
    EXPECT_EQ(m_lBlocksBefore, CountThunkBlocks());
}

TEST_F(SubclassTest, DontFreeLeavesTheBlockBehindAsAPassThrough) {
    LONG lPrev = GetWindowLongA(m_hWnd, GWL_WNDPROC);
    CEasySubclass_v1 sc;
    sc.AddBeforeMsgs({M1});
    // The last argument is DontFree. The window does get its procedure back, but the block stays
    // allocated for callers that may still hold its address.
    ASSERT_TRUE(sc.Subclass(Window(), m_oSink, false, true));
    int32_t lBlock = sc.ThunkAddress();
    EXPECT_TRUE(sc.UnSubclass());
    EXPECT_EQ(lPrev, GetWindowLongA(m_hWnd, GWL_WNDPROC));
    ASSERT_TRUE(IsLiveThunkBlock(lBlock));
    // Whoever still calls the block reaches the window's own procedure.
    Events().clear();
    // Calls the block directly, as a procedure that saved its address would; the sink is not
    // called and 6 gives 0x1006.
    EXPECT_EQ(0x1006, CallWindowProcA(reinterpret_cast<WNDPROC>(lBlock), m_hWnd, M1, 6, 0));
    EXPECT_EQ((std::vector<std::string>{"P M1 w6"}), Events()) << Join(Events());
    // Nothing calls it any more: it waits to be released from a safe place.
    CEasySubclass_v1::ReleaseRetiredBlocks();
    EXPECT_FALSE(IsLiveThunkBlock(lBlock));
    EXPECT_EQ(m_lBlocksBefore, CountThunkBlocks());
    EXPECT_TRUE(HeapValidate(CEasySubclass_v1::ThunkHeap(), 0, nullptr));
}

// UnSubclass called by the window's own procedure while WM_NCDESTROY runs
// through the thunk: the running block must neither be freed under it nor
// free itself a second time once it is retired.
namespace {
// A window procedure gets no pointer to the test's object, so it goes through this global. It is
// null except during DestroyWindow, so other messages and later windows do not use a dead object.
CEasySubclass_v1* g_pUnSubclassOnNcDestroy = nullptr;
LRESULT CALLBACK UnSubclassingProc(HWND hWnd, UINT uMsg, WPARAM wParam, LPARAM lParam) {
    // At this point the block is waiting for this procedure to return, so UnSubclass runs
    // underneath it and the block's code is needed again afterwards.
    if (uMsg == WM_NCDESTROY && g_pUnSubclassOnNcDestroy) g_pUnSubclassOnNcDestroy->UnSubclass();
    return DefWindowProcW(hWnd, uMsg, wParam, lParam);
}
}  // namespace

TEST_F(SubclassTest, UnSubclassFromInsideNcDestroyWithDontFree) {
    RegisterTestClass(L"PlumbingUnSubclassingWindow", UnSubclassingProc);
    // Many rounds, because a double free or a write into a released block may do no visible harm
    // the first time.
    for (int i = 0; i < 200; ++i) {
        HWND hWnd = CreateWindowExW(0, L"PlumbingUnSubclassingWindow", L"", 0, 0, 0, 10, 10,
                                    HWND_MESSAGE, nullptr, GetModuleHandleW(nullptr), nullptr);
        ASSERT_NE(nullptr, hWnd);
        CEasySubclass_v1 sc;
        sc.AddAfterMsgs({WM_NCDESTROY});
        ASSERT_TRUE(sc.Subclass(reinterpret_cast<int32_t>(hWnd), m_oSink, false, true));
        g_pUnSubclassOnNcDestroy = &sc;
        DestroyWindow(hWnd);
        g_pUnSubclassOnNcDestroy = nullptr;
        EXPECT_EQ(0, sc.hWnd());
        // DontFree retires the block instead of freeing it, so one is still counted after the
        // window has gone. ReleaseRetiredBlocks may take it now, as no call is running inside it.
        EXPECT_EQ(m_lBlocksBefore + 1, CountThunkBlocks());
        CEasySubclass_v1::ReleaseRetiredBlocks();
        ASSERT_EQ(m_lBlocksBefore, CountThunkBlocks());
    }
    EXPECT_TRUE(HeapValidate(CEasySubclass_v1::ThunkHeap(), 0, nullptr));
    EXPECT_EQ(1, m_oSink->RefCount());
}

// ---- The window destroyed while subclassed ---------------------------------

TEST_F(SubclassTest, DestroyedWindowReleasesTheBlockAndUnSubclassLeavesIt) {
    CEasySubclass_v1 sc;
    sc.AddBeforeMsgs({M1});
    sc.AddAfterMsgs({WM_NCDESTROY});
    ASSERT_TRUE(sc.Subclass(Window(), m_oSink));
    int32_t lBlock = sc.ThunkAddress();
    Events().clear();
    // WM_NCDESTROY runs the window's procedure, then After, and only then may the block release
    // itself, so the sink still sees the last message.
    DestroyWindow(m_hWnd);
    EXPECT_EQ((std::vector<std::string>{"P NCDESTROY", "A NCDESTROY w0 r0"}), Events())
        << Join(Events());
    EXPECT_FALSE(IsLiveThunkBlock(lBlock));
    EXPECT_EQ(m_lBlocksBefore, CountThunkBlocks());
    EXPECT_EQ(Window(), sc.hWnd());  // the object learns it at UnSubclass
    // Returns true although the block has already gone. The heap check below would notice a second
    // release.
    EXPECT_TRUE(sc.UnSubclass());
    EXPECT_EQ(0, sc.hWnd());
    EXPECT_EQ(1, m_oSink->RefCount());
    EXPECT_TRUE(HeapValidate(CEasySubclass_v1::ThunkHeap(), 0, nullptr));
    EXPECT_EQ(m_lBlocksBefore, CountThunkBlocks());
}

// The self-release returns the thunk's result and gives the window's user
// data back unchanged (it carries the result past the release).
TEST_F(SubclassTest, SelfReleaseReturnsTheResult) {
    struct Case {
        const char* sName;
        bool bConsume;
        LRESULT lExpected;
    } cases[] = {{"After sets the result", false, 0x1234}, {"Before consumes", true, 77}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.sName);
        HWND hWnd = CreateTestWindow();
        // A recognisable value, because the self-release borrows the window's user data for the
        // result and has to restore it.
        SetWindowLongPtrW(hWnd, GWLP_USERDATA, 0xABCD);
        m_oSink->OnBefore = [&](VARIANT_BOOL* h, int32_t* r, int32_t*, int32_t*, int32_t*, int32_t*) {
            if (c.bConsume) {
                *h = VARIANT_TRUE;
                *r = 77;
            }
        };
        // Must not run when Before consumes the message: that row expects 77, and 0x1234 would
        // show that After was called.
        m_oSink->OnAfter = [](int32_t* r, int32_t, int32_t, int32_t, int32_t) { *r = 0x1234; };
        CEasySubclass_v1 sc;
        sc.AddBeforeMsgs({WM_NCDESTROY});
        sc.AddAfterMsgs({WM_NCDESTROY});
        ASSERT_TRUE(sc.Subclass(AsLong(hWnd), m_oSink));
        int32_t lBlock = sc.ThunkAddress();
        // DestroyWindow does not hand back the result of WM_NCDESTROY, so a procedure above the
        // thunk catches it.
        InstallOverProc(hWnd);
        g_lOverNcDestroyResult = -1;
        g_lOverUserDataAfter = -1;
        DestroyWindow(hWnd);
        EXPECT_EQ(c.lExpected, g_lOverNcDestroyResult);
        EXPECT_EQ(0xABCD, g_lOverUserDataAfter);
        EXPECT_FALSE(IsLiveThunkBlock(lBlock));
        EXPECT_TRUE(sc.UnSubclass());
    }
    EXPECT_EQ(m_lBlocksBefore, CountThunkBlocks());
}

TEST_F(SubclassTest, RepeatedSelfReleaseKeepsTheHeapAndRegistersSound) {
    // Every cycle frees its block from inside the block; a wrong stack or a
    // clobbered callee-saved register would crash or corrupt the loop state.
    volatile int32_t lGuard = 0x5A5A5A5A;
    for (int i = 0; i < 1000; ++i) {
        HWND hWnd = CreateTestWindow(true);
        CEasySubclass_v1 sc;
        // Even rounds leave both lists empty: the block must act on WM_NCDESTROY for its own
        // release even when the sink asked for no message.
        if (i % 2) sc.AddAfterMsgs({WM_NCDESTROY, M1});
        ASSERT_TRUE(sc.Subclass(AsLong(hWnd), m_oSink, i % 3 == 0));
        // For i = 10 the wParam is 3 and the answer 0x1003; the changing value would expose a
        // result left over from the round before.
        ASSERT_EQ(0x1000 + i % 7, SendMessageW(hWnd, M1, i % 7, 0));
        ASSERT_TRUE(DestroyWindow(hWnd));
        // The block has already released itself, and the object now only forgets the window.
        ASSERT_TRUE(sc.UnSubclass());
    }
    EXPECT_EQ(0x5A5A5A5A, lGuard);
    EXPECT_EQ(m_lBlocksBefore, CountThunkBlocks());
    EXPECT_TRUE(HeapValidate(CEasySubclass_v1::ThunkHeap(), 0, nullptr));
}

// ---- Re-entrant sends from inside the sink ---------------------------------

TEST_F(SubclassTest, SinkMaySendToTheSameWindowFromBeforeAndAfter) {
    LRESULT lNestedBefore = 0, lNestedAfter = 0;
    m_oSink->OnBefore = [&](VARIANT_BOOL* h, int32_t* r, int32_t*, int32_t* m, int32_t*, int32_t*) {
        if (*m == static_cast<int32_t>(M1)) {
            *r = 3;  // not consumed: the previous procedure's result replaces it
            // Enters the same block a second time while M1's Before is still running, so the
            // handled flag and the result must belong to each call. M2's flag and 555 must not
            // leak into M1.
            lNestedBefore = SendMessageW(m_hWnd, M2, 8, 0);
        } else if (*m == static_cast<int32_t>(M2)) {
            *h = VARIANT_TRUE;  // the nested message only
            *r = 555;
        }
    };
    m_oSink->OnAfter = [&](int32_t* r, int32_t, int32_t m, int32_t, int32_t) {
        if (m == static_cast<int32_t>(M1)) {
            // The third message passes the block from inside After: wParam 11 gives 0x100B, and
            // adding 1 makes M1's final result 0x100C.
            lNestedAfter = SendMessageW(m_hWnd, M3, 11, 0);
            *r = static_cast<int32_t>(lNestedAfter) + 1;
        }
    };
    CEasySubclass_v1 sc;
    sc.AddBeforeMsgs({M1, M2});
    sc.AddAfterMsgs({M1, M2, M3});
    ASSERT_TRUE(sc.Subclass(Window(), m_oSink));
    Events().clear();
    LRESULT r = Send(M1, 5);
    EXPECT_EQ(555, lNestedBefore);
    EXPECT_EQ(0x100B, lNestedAfter);
    EXPECT_EQ(0x100C, r);
    // M2 was consumed, so it shows neither P nor A although it is on the After list. M1's After
    // still finds 0x1005, the result of its own previous procedure.
    EXPECT_EQ((std::vector<std::string>{"B M1 w5 h0 r0", "B M2 w8 h0 r0", "P M1 w5",
                                        "A M1 w5 r1005", "P M3 w11", "A M3 w11 r100B"}),
              Events())
        << Join(Events());
}

// ---- The probe and the sink checks -----------------------------------------

int32_t g_lProbeResult = 0;
int g_lProbeCalls = 0;
// The block calls this from machine code, so the calling convention must match: __stdcall with no
// arguments and the answer as a 32-bit return value.
int32_t __stdcall TestProbe() {
    ++g_lProbeCalls;
    return g_lProbeResult;
}

TEST_F(SubclassTest, ProbeResults) {
    struct Case {
        const char* sName;
        int32_t lProbe;
        std::vector<int32_t> uBefore, uAfter;
        std::vector<std::string> expected;
        // The probe is asked once per phase that has a matching entry. With result 1 and M1 on
        // both lists that makes 2; with 2 in the Before phase the After phase is not reached, so
        // 1.
        int lProbeCalls;
        bool bRestored;  // the window got its previous procedure back
    } cases[] = {
        {"other result: the sink runs", 1, {M1}, {M1},
         {"B M1 w5 h0 r0", "P M1 w5", "A M1 w5 r1005"}, 2, false},
        {"2 in the Before phase: the previous procedure only", 2, {M1}, {M1}, {"P M1 w5"}, 1, false},
        {"2 in the After phase: After skipped", 2, {}, {M1}, {"P M1 w5"}, 1, false},
        {"0 in the Before phase: restores and forgets the sink", 0, {M1}, {M1}, {"P M1 w5"}, 2,
         true},
        {"0 in the After phase: After runs", 0, {}, {M1}, {"P M1 w5", "A M1 w5 r1005"}, 1, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.sName);
        LONG lPrev = GetWindowLongA(m_hWnd, GWL_WNDPROC);
        g_lProbeResult = c.lProbe;
        g_lProbeCalls = 0;
        // Set only around Subclass, which puts the probe into the block; the sends below still
        // reach it after the reset. Resetting before the assertion keeps a failure from leaving it
        // set for later tests.
        CEasySubclass_v1::SetProbeForTesting(TestProbe);
        CEasySubclass_v1 sc;
        sc.AddBeforeMsgs(c.uBefore);
        sc.AddAfterMsgs(c.uAfter);
        bool bOk = sc.Subclass(Window(), m_oSink);
        CEasySubclass_v1::SetProbeForTesting(nullptr);
        ASSERT_TRUE(bOk);
        int32_t lBlock = sc.ThunkAddress();
        Events().clear();
        // Whatever the probe answers, the window's procedure must run and its result come back.
        EXPECT_EQ(0x1005, Send(M1, 5));
        EXPECT_EQ(c.expected, Events()) << Join(Events());
        EXPECT_EQ(c.lProbeCalls, g_lProbeCalls);
        // In the row that restores, the procedure is already back before UnSubclass; in the others
        // the thunk must still be in place.
        EXPECT_EQ(c.bRestored, GetWindowLongA(m_hWnd, GWL_WNDPROC) == lPrev);
        Send(M2, 0);  // on no list: the probe is not asked
        EXPECT_EQ(c.lProbeCalls, g_lProbeCalls);
        EXPECT_TRUE(sc.UnSubclass());
        EXPECT_EQ(lPrev, GetWindowLongA(m_hWnd, GWL_WNDPROC));
        if (c.bRestored) {
            // The probe took the block out of the chain: UnSubclass left it
            // behind as a pass-through that nothing calls.
            ASSERT_TRUE(IsLiveThunkBlock(lBlock));
            // With the block out of the chain, WM_NCDESTROY can no longer reach it to trigger its
            // self-release, so the test frees it to bring the count back.
            HeapFree(CEasySubclass_v1::ThunkHeap(), 0, reinterpret_cast<void*>(lBlock));
        }
        EXPECT_EQ(m_lBlocksBefore, CountThunkBlocks());
    }
}

TEST_F(SubclassTest, SinkWithAnUnusableMethodTableIsSkipped) {
    // A COM object begins with the pointer to its method table, so a single field is enough to
    // stand for a sink with a bad one.
    struct FakeObject {
        uintptr_t uMethodTable;
    };
    struct Case {
        const char* sName;
        uintptr_t uMethodTable;
    } cases[] = {{"method table 0", 0}, {"bit 31 set", 0x80001000u}, {"all bits set", 0xFFFFFFFFu}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.sName);
        FakeObject fake = {c.uMethodTable};
        CEasySubclass_v1 sc;
        sc.AddBeforeMsgs({M1});
        sc.AddAfterMsgs({M1});
        // The reference must be weak: a counted one would call AddRef through the unusable table.
        ASSERT_TRUE(sc.Subclass(Window(), reinterpret_cast<ISubclassingSink*>(&fake), true));
        Events().clear();
        // Both phases must skip the sink without calling through the table, so the log holds only
        // the window's own procedure.
        EXPECT_EQ(0x1005, Send(M1, 5));
        EXPECT_EQ((std::vector<std::string>{"P M1 w5"}), Events()) << Join(Events());
        EXPECT_TRUE(sc.UnSubclass());
    }
}

TEST_F(SubclassTest, NoSinkPassesEverythingOn) {
    CEasySubclass_v1 sc;
    sc.AddBeforeMsgs({M1});
    sc.AddAfterMsgs({M1});
    // The lists are filled, so M1 matches in both phases and only the check for a missing sink
    // keeps the thunk from calling one.
    ASSERT_TRUE(sc.Subclass(Window(), nullptr));
    Events().clear();
    EXPECT_EQ(0x1005, Send(M1, 5));
    EXPECT_EQ((std::vector<std::string>{"P M1 w5"}), Events()) << Join(Events());
}

// ---- Text through the thunk -------------------------------------------------

TEST_F(SubclassTest, UnicodeTextPassesTheThunkUnchanged) {
    // Text outside the ANSI code page would be lost if the thunk made the
    // window an ANSI one.
    const wchar_t* sText = L"\x6D4B\x8BD5 page";  // two CJK characters
    CEasySubclass_v1 sc;
    // Setting the text passes through Before and reading it through After, so both ways round the
    // previous procedure are tried with a string pointer in lParam.
    sc.AddBeforeMsgs({WM_SETTEXT});
    sc.AddAfterMsgs({WM_GETTEXT});
    ASSERT_TRUE(sc.Subclass(Window(), m_oSink));
    EXPECT_TRUE(IsWindowUnicode(m_hWnd));
    SetWindowTextW(m_hWnd, sText);
    wchar_t sBack[32] = {};
    // The text is 7 characters long, so 32 leaves ample room and the comparison is not affected by
    // truncation.
    GetWindowTextW(m_hWnd, sBack, 32);
    EXPECT_STREQ(sText, sBack);
    EXPECT_EQ(1, m_oSink->lBeforeCalls);
    EXPECT_EQ(1, m_oSink->lAfterCalls);
}

// ---- Static helpers ---------------------------------------------------------

TEST(SubclassHelpers, GetExportAddressAndIsWinNT) {
    EXPECT_EQ(reinterpret_cast<int32_t>(GetProcAddress(GetModuleHandleA("user32"), "CallWindowProcA")),
              CEasySubclass_v1::GetExportAddress("user32", "CallWindowProcA"));
    // A missing export gives 0, and so does a module that is not loaded; callers have to test for
    // it before using the address.
    EXPECT_EQ(0, CEasySubclass_v1::GetExportAddress("user32", "NoSuchExport"));
    EXPECT_EQ(0, CEasySubclass_v1::GetExportAddress("nosuchmodule", "CallWindowProcA"));
    OSVERSIONINFOA vi = {};
    // GetVersionExA fails unless the structure states its own size first.
    vi.dwOSVersionInfoSize = sizeof(vi);
    ASSERT_TRUE(GetVersionExA(&vi));
    EXPECT_EQ(vi.dwPlatformId == VER_PLATFORM_WIN32_NT, CEasySubclass_v1::IsWinNT());
}

}  // namespace
