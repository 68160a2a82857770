// A ZLV.dll for the program's tests that does what a real skinning library
// does to the MDI client: SkinH_Attach subclasses it, over the procedure the
// tab strip installed there, and the library's procedure removes itself at
// WM_NCDESTROY. It also watches the procedure under it: when a call into it
// returns while an outer call into the same procedure is still running, the
// memory that procedure lives in must still be allocated, or the outer call
// is about to return into freed memory. That is what a program crash shows
// only when the memory happens to be reused; here the library ends the
// process at once with kFreedUnderItsCall instead, so the fault always shows.
// When the procedure under it lives in no heap block (no tab strip attached
// there), it ends the process with kNoBlockUnderIt at once: the test would
// then prove nothing. Every call of SkinH_Attach is counted in the MDI
// client's property kAttachCallsProperty, which the test reads.
#include <windows.h>

namespace {

const UINT kFreedUnderItsCall = 0xB10CF2EE;
const UINT kNoBlockUnderIt = 0xB10C0000;
const wchar_t kAttachCallsProperty[] = L"KivoTestSkinAttachCalls";

HWND g_hClient = nullptr;
int g_nAttachCalls = 0;
WNDPROC g_pPrev = nullptr;
int g_nCallsIntoPrev = 0;     // calls of this procedure into g_pPrev now running
HANDLE g_hPrevHeap = nullptr;  // the heap block that holds g_pPrev, if any
void* g_pPrevBlock = nullptr;

// The busy heap block that holds pAddress: its heap and start, or false.
bool FindHeapBlock(void* pAddress, HANDLE& hHeap, void*& pBlock) {
    HANDLE hHeaps[64];
    DWORD n = GetProcessHeaps(64, hHeaps);
    if (n > 64) n = 64;
    for (DWORD i = 0; i < n; ++i) {
        bool bFound = false;
        HeapLock(hHeaps[i]);
        PROCESS_HEAP_ENTRY e = {};
        while (!bFound && HeapWalk(hHeaps[i], &e)) {
            const char* p = static_cast<const char*>(e.lpData);
            if ((e.wFlags & PROCESS_HEAP_ENTRY_BUSY) && p <= pAddress && pAddress < p + e.cbData) {
                bFound = true;
                hHeap = hHeaps[i];
                pBlock = e.lpData;
            }
        }
        HeapUnlock(hHeaps[i]);
        if (bFound) return true;
    }
    return false;
}

bool IsBusyBlock(HANDLE hHeap, void* pBlock) {
    bool bBusy = false;
    HeapLock(hHeap);
    PROCESS_HEAP_ENTRY e = {};
    while (!bBusy && HeapWalk(hHeap, &e)) {
        bBusy = (e.wFlags & PROCESS_HEAP_ENTRY_BUSY) && e.lpData == pBlock;
    }
    HeapUnlock(hHeap);
    return bBusy;
}

LRESULT CALLBACK SkinClientProc(HWND hWnd, UINT uMsg, WPARAM wParam, LPARAM lParam) {
    WNDPROC pPrev = g_pPrev;
    ++g_nCallsIntoPrev;
    LRESULT r = CallWindowProcW(pPrev, hWnd, uMsg, wParam, lParam);
    --g_nCallsIntoPrev;
    if (g_pPrevBlock && g_nCallsIntoPrev > 0 && !IsBusyBlock(g_hPrevHeap, g_pPrevBlock)) {
        TerminateProcess(GetCurrentProcess(), kFreedUnderItsCall);
    }
    if (uMsg == WM_NCDESTROY && hWnd == g_hClient) {
        SetWindowLongPtrW(hWnd, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(pPrev));
        RemovePropW(hWnd, kAttachCallsProperty);
        g_hClient = nullptr;
    }
    return r;
}

BOOL CALLBACK FindClient(HWND hWnd, LPARAM lParam) {
    HWND hClient = FindWindowExW(hWnd, nullptr, L"MDIClient", nullptr);
    if (!hClient) return TRUE;
    *reinterpret_cast<HWND*>(lParam) = hClient;
    return FALSE;
}

}  // namespace

extern "C" __declspec(dllexport) int SkinH_Attach() {
    HWND hClient = nullptr;
    EnumThreadWindows(GetCurrentThreadId(), FindClient, reinterpret_cast<LPARAM>(&hClient));
    if (!hClient) return 0;
    ++g_nAttachCalls;
    SetPropW(hClient, kAttachCallsProperty, reinterpret_cast<HANDLE>(static_cast<INT_PTR>(g_nAttachCalls)));
    if (g_hClient) return 0;
    g_hClient = hClient;
    g_pPrev = reinterpret_cast<WNDPROC>(SetWindowLongPtrW(
        hClient, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(SkinClientProc)));
    if (!FindHeapBlock(reinterpret_cast<void*>(g_pPrev), g_hPrevHeap, g_pPrevBlock)) {
        TerminateProcess(GetCurrentProcess(), kNoBlockUnderIt);
    }
    return 0;
}

BOOL WINAPI DllMain(HINSTANCE, DWORD, LPVOID) { return TRUE; }
