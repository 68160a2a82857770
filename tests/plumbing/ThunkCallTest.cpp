// Calls a thunk block directly, as the system would, from a caller that puts
// known values in the callee-saved registers: they, the stack pointer and the
// result must come back on the ordinary return and on the return after the
// block has released itself. (The system's own callers save registers
// themselves, so a message sent through SendMessage cannot show this.)
#include "PlumbingTest.h"

#include <gtest/gtest.h>

#include <cstring>

// uint32_t CallWithCanaries(WNDPROC proc, HWND, UINT, WPARAM, LPARAM, uint32_t* pBad)
// returns what proc returned; *pBad gets a bit for every register that did
// not come back: 1 ebx, 2 esi, 4 edi, 8 ebp, 16 esp.
asm(R"(
        .intel_syntax noprefix
        .data
        .balign 4
_g_lCanaryFrame:
        .long   0
        .text
        .globl  _CallWithCanaries
_CallWithCanaries:
        push    ebp
        push    ebx
        push    esi
        push    edi
        mov     [_g_lCanaryFrame], esp
        mov     eax, esp
        push    dword ptr [eax + 36]
        push    dword ptr [eax + 32]
        push    dword ptr [eax + 28]
        push    dword ptr [eax + 24]
        mov     ecx, [eax + 20]
        mov     ebx, 0x11111111
        mov     esi, 0x22222222
        mov     edi, 0x33333333
        mov     ebp, 0x44444444
        call    ecx
        xor     edx, edx
        cmp     ebx, 0x11111111
        je      1f
        or      edx, 1
1:      cmp     esi, 0x22222222
        je      2f
        or      edx, 2
2:      cmp     edi, 0x33333333
        je      3f
        or      edx, 4
3:      cmp     ebp, 0x44444444
        je      4f
        or      edx, 8
4:      cmp     esp, [_g_lCanaryFrame]
        je      5f
        or      edx, 16
5:      mov     esp, [_g_lCanaryFrame]
        mov     ecx, [esp + 40]
        mov     [ecx], edx
        pop     edi
        pop     esi
        pop     ebx
        pop     ebp
        ret
        .att_syntax prefix
)");

extern "C" LRESULT CallWithCanaries(void* pProc, HWND hWnd, UINT uMsg, WPARAM wParam,
                                    LPARAM lParam, uint32_t* pBad);

namespace {

LRESULT CALLBACK StubProc(HWND, UINT uMsg, WPARAM wParam, LPARAM) {
    return uMsg == WM_NCDESTROY ? 0x55 : 0x2000 + static_cast<LRESULT>(wParam);
}

// A copy of a subclasser's block (kBlockSize bytes, no call of it running)
// at another address of the thunk heap, with StubProc as its previous
// procedure: it runs on its own and its release at WM_NCDESTROY touches no
// window.
int32_t CopyOfBlock(CEasySubclass_v1& sc) {
    void* pCopy = HeapAlloc(CEasySubclass_v1::ThunkHeap(), 0, kBlockSize);
    std::memcpy(pCopy, reinterpret_cast<void*>(sc.ThunkAddress()), kBlockSize);
    reinterpret_cast<int32_t*>(pCopy)[101] = reinterpret_cast<int32_t>(StubProc);
    return reinterpret_cast<int32_t>(pCopy);
}

TEST(ThunkCall, RegistersStackAndResultSurviveBothReturns) {
    struct Case {
        const char* sName;
        bool bSink;  // Before and After on both messages
    } cases[] = {{"no sink call", false}, {"Before and After called", true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.sName);
        HWND hWnd = CreateTestWindow(true);
        auto* oSink = new TestSink();
        oSink->OnAfter = [](int32_t* r, int32_t, int32_t uMsg, int32_t, int32_t) {
            if (uMsg == WM_NCDESTROY) *r = 0x1234;
        };
        CEasySubclass_v1 sc;
        if (c.bSink) {
            sc.AddBeforeMsgs({M1, WM_NCDESTROY});
            sc.AddAfterMsgs({M1, WM_NCDESTROY});
        }
        ASSERT_TRUE(sc.Subclass(AsLong(hWnd), oSink));
        int lBlocks = CountThunkBlocks();
        int32_t lCopy = CopyOfBlock(sc);
        void* pCopy = reinterpret_cast<void*>(lCopy);

        uint32_t uBad = 0xFF;
        EXPECT_EQ(0x2007, CallWithCanaries(pCopy, hWnd, M1, 7, 0, &uBad));
        EXPECT_EQ(0u, uBad) << "registers not restored (bits: 1 ebx 2 esi 4 edi 8 ebp 16 esp)";
        EXPECT_TRUE(IsLiveThunkBlock(lCopy));

        uBad = 0xFF;
        LRESULT r = CallWithCanaries(pCopy, hWnd, WM_NCDESTROY, 0, 0, &uBad);
        EXPECT_EQ(c.bSink ? 0x1234 : 0x55, r);
        EXPECT_EQ(0u, uBad) << "registers not restored (bits: 1 ebx 2 esi 4 edi 8 ebp 16 esp)";
        EXPECT_FALSE(IsLiveThunkBlock(lCopy));
        EXPECT_EQ(lBlocks, CountThunkBlocks());
        EXPECT_EQ(c.bSink ? 2 : 0, oSink->lBeforeCalls);  // M1 and WM_NCDESTROY
        EXPECT_EQ(c.bSink ? 2 : 0, oSink->lAfterCalls);

        EXPECT_TRUE(sc.UnSubclass());
        DestroyWindow(hWnd);
        oSink->Release();
    }
    EXPECT_TRUE(HeapValidate(CEasySubclass_v1::ThunkHeap(), 0, nullptr));
}

}  // namespace
