// Helpers shared by the subclasser tests.
#include "PlumbingTest.h"
#include "WinTest.h"

#include <cstdio>

// Records in one shared list the order in which messages reach a sink and a window procedure, and
// provides the windows and heap checks that go with it. Entries begin with B for the sink's
// Before, A for its After and P for the window procedure, so a test can compare the joined list
// with an expected sequence. The list lives as long as the process, and entries add up until a
// caller clears it. The heap helpers look at the blocks that hold the subclasser's thunks.
int TestSink::lLiveSinks = 0;

std::vector<std::string>& Events() {
    static std::vector<std::string> events;
    return events;
}

// WM_APP to WM_APP + 9 become M0 to M9, so WM_APP + 2 reads "M2". Other messages except
// WM_NCDESTROY appear as hexadecimal numbers.
std::string MsgName(UINT uMsg) {
    if (uMsg >= WM_APP && uMsg < WM_APP + 10) return "M" + std::to_string(uMsg - WM_APP);
    if (uMsg == WM_NCDESTROY) return "NCDESTROY";
    char s[16];
    std::snprintf(s, sizeof(s), "0x%X", uMsg);
    return s;
}

std::string Join(const std::vector<std::string>& v) {
    std::string s;
    // The separator goes in front of an entry once there is text before it: "a" and "b" give "a |
    // b", and an empty list gives an empty string.
    for (const auto& e : v) s += (s.empty() ? "" : " | ") + e;
    return s;
}

HRESULT TestSink::QueryInterface(REFIID riid, void** ppv) {
    if (riid == IID_IUnknown || riid == IID_IDispatch || riid == IID_ISubclassingSink) {
        *ppv = static_cast<ISubclassingSink*>(this);
        // The pointer handed out counts as a reference that the caller must release.
        AddRef();
        return S_OK;
    }
    *ppv = nullptr;
    return E_NOINTERFACE;
}

ULONG TestSink::Release() {
    // The count is kept in a local because the object, and m_lRefs with it, may be gone when the
    // function returns.
    LONG n = --m_lRefs;
    if (n == 0) delete this;
    return static_cast<ULONG>(n);
}

HRESULT TestSink::After(int32_t* lReturn, int32_t hWnd, int32_t uMsg, int32_t wParam,
                        int32_t lParam) {
    ++lAfterCalls;
    char s[96];
    // For M1 with wParam 5 and a result of 0x1005 the entry is "A M1 w5 r1005". It is written
    // before OnAfter runs, so it shows the result as it arrived, not as the hook leaves it.
    std::snprintf(s, sizeof(s), "A %s w%ld r%lX", MsgName(static_cast<UINT>(uMsg)).c_str(),
                  static_cast<long>(wParam), static_cast<unsigned long>(*lReturn));
    Events().push_back(s);
    if (OnAfter) OnAfter(lReturn, hWnd, uMsg, wParam, lParam);
    return S_OK;
}

HRESULT TestSink::Before(VARIANT_BOOL* bHandled, int32_t* lReturn, int32_t* hWnd, int32_t* uMsg,
                         int32_t* wParam, int32_t* lParam) {
    ++lBeforeCalls;
    char s[96];
    // bHandled is read as a full 32-bit value, so the upper half shows in the entry too. The
    // caller must therefore provide four bytes behind the pointer.
    std::snprintf(s, sizeof(s), "B %s w%ld h%ld r%lX", MsgName(static_cast<UINT>(*uMsg)).c_str(),
                  static_cast<long>(*wParam), static_cast<long>(*reinterpret_cast<int32_t*>(bHandled)),
                  static_cast<unsigned long>(*lReturn));
    Events().push_back(s);
    // The hook receives the pointers themselves, so it can change the message, its parameters, the
    // result and the handled flag.
    if (OnBefore) OnBefore(bHandled, lReturn, hWnd, uMsg, wParam, lParam);
    return S_OK;
}

LRESULT CALLBACK TestWndProc(HWND hWnd, UINT uMsg, WPARAM wParam, LPARAM lParam) {
    if (uMsg >= M1 && uMsg <= M4) {
        Events().push_back("P " + MsgName(uMsg) + " w" + std::to_string(static_cast<long>(wParam)));
        // The result depends on wParam, 5 giving 0x1005, so a test can tell that it came from this
        // procedure and from which call.
        return 0x1000 + static_cast<LRESULT>(wParam);
    }
    if (uMsg == WM_NCDESTROY) Events().push_back("P NCDESTROY");
    return DefWindowProcW(hWnd, uMsg, wParam, lParam);
}

namespace {
LRESULT CALLBACK TestWndProcA(HWND hWnd, UINT uMsg, WPARAM wParam, LPARAM lParam) {
    // This range returns inside TestWndProc before its DefWindowProcW call, so an ANSI window gets
    // its default handling from DefWindowProcA alone.
    if (uMsg >= M1 && uMsg <= M4) return TestWndProc(hWnd, uMsg, wParam, lParam);
    if (uMsg == WM_NCDESTROY) Events().push_back("P NCDESTROY");
    return DefWindowProcA(hWnd, uMsg, wParam, lParam);
}
}  // namespace

HWND CreateAnsiTestWindow() {
    WNDCLASSA wc = {};
    // A class name can be registered once per module, so later calls find the class and go
    // straight to creating the window.
    if (!GetClassInfoA(GetModuleHandleA(nullptr), "PlumbingAnsiWindow", &wc)) {
        wc.lpfnWndProc = TestWndProcA;
        wc.hInstance = GetModuleHandleA(nullptr);
        wc.lpszClassName = "PlumbingAnsiWindow";
        RegisterClassA(&wc);
    }
    return CreateWindowExA(0, "PlumbingAnsiWindow", "ansi", WS_OVERLAPPEDWINDOW, 0, 0, 200, 100,
                           nullptr, nullptr, GetModuleHandleA(nullptr), nullptr);
}

// A message-only window has HWND_MESSAGE as its parent: it is never shown and gets no broadcast
// messages.
HWND CreateTestWindow(bool bMessageOnly) {
    RegisterTestClass(L"PlumbingTestWindow", TestWndProc);
    return CreateWindowExW(0, L"PlumbingTestWindow", L"test", bMessageOnly ? 0 : WS_OVERLAPPEDWINDOW,
                           0, 0, 200, 100, bMessageOnly ? HWND_MESSAGE : nullptr, nullptr,
                           GetModuleHandleW(nullptr), nullptr);
}

int CountThunkBlocks() { return CountBusyHeapBlocks(CEasySubclass_v1::ThunkHeap()); }

bool IsLiveThunkBlock(int32_t lAddress) {
    HANDLE hHeap = CEasySubclass_v1::ThunkHeap();
    bool bFound = false;
    // The lock keeps other threads from changing the heap during the walk. The loop has no early
    // return, so the unlock below is always reached.
    HeapLock(hHeap);
    // HeapWalk starts at the first block when lpData is null, so the entry must be zeroed.
    PROCESS_HEAP_ENTRY entry = {};
    while (HeapWalk(hHeap, &entry)) {
        // A freed block can still be listed at the same address, hence the busy flag. The address
        // must be the start of a block; one inside it does not match.
        if ((entry.wFlags & PROCESS_HEAP_ENTRY_BUSY) &&
            reinterpret_cast<int32_t>(entry.lpData) == lAddress) {
            bFound = true;
        }
    }
    HeapUnlock(hHeap);
    return bFound;
}
