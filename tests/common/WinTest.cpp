// Helpers for tests on real windows.
#include "WinTest.h"

#include <cstdio>
#include <vector>

void PumpMessages(DWORD ms) {
    DWORD start = GetTickCount();
    for (;;) {
        MSG msg;
        // The queue is emptied before the clock is looked at, so ms = 0 still makes one full pass.
        while (PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) {
            TranslateMessage(&msg);
            DispatchMessageW(&msg);
        }
        // The unsigned difference stays right when the tick count wraps round to 0.
        if (GetTickCount() - start >= ms) break;
        // Sleeps until input arrives or 5 ms pass, so the loop neither spins nor overruns its time
        // by much when idle.
        MsgWaitForMultipleObjects(0, nullptr, FALSE, 5, QS_ALLINPUT);
    }
}

std::vector<UINT> MessageLog::Numbers() const {
    std::vector<UINT> out;
    for (const auto& m : m_items) out.push_back(m.uMsg);
    return out;
}

std::string DumpMessages(const std::vector<RecordedMessage>& items) {
    std::string out;
    char line[128];
    for (size_t i = 0; i < items.size(); ++i) {
        const RecordedMessage& m = items[i];
        std::snprintf(line, sizeof(line), "  [%u] hwnd %p msg 0x%04x wp 0x%08lx lp 0x%08lx\n",
                      static_cast<unsigned>(i), static_cast<void*>(m.hWnd), m.uMsg,
                      static_cast<unsigned long>(m.wParam), static_cast<unsigned long>(m.lParam));
        out += line;
    }
    return out;
}

int CountBusyHeapBlocks(HANDLE hHeap) {
    int n = 0;
    // The lock keeps other threads from changing the heap during the walk; the zeroed entry makes
    // HeapWalk start at the first block.
    HeapLock(hHeap);
    PROCESS_HEAP_ENTRY entry = {};
    while (HeapWalk(hHeap, &entry))
        if (entry.wFlags & PROCESS_HEAP_ENTRY_BUSY) ++n;
    HeapUnlock(hHeap);
    return n;
}

ATOM RegisterTestClass(const wchar_t* name, WNDPROC proc) {
    WNDCLASSEXW wc = {};
    // Returns 1, not the class's atom, when the name is taken, so use the result only as true or
    // false. The class then keeps its earlier procedure.
    if (GetClassInfoExW(GetModuleHandleW(nullptr), name, &wc)) return 1;
    wc.cbSize = sizeof(wc);
    wc.lpfnWndProc = proc;
    wc.hInstance = GetModuleHandleW(nullptr);
    wc.hCursor = LoadCursorW(nullptr, IDC_ARROW);
    wc.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_WINDOW + 1);
    wc.lpszClassName = name;
    return RegisterClassExW(&wc);
}

long FreeGdiHandles() {
    std::vector<HPEN> pens;
    // Reserved first, so that the vector need not grow while the handles are running out.
    pens.reserve(70000);
    for (int i = 0; i < 200000; ++i) {
        HPEN hPen = CreatePen(PS_SOLID, 1, static_cast<COLORREF>(i & 0xFFFFFF));
        // A failed creation marks the limit; otherwise the count stops at 200000. Until the pens
        // are deleted, other GDI calls of the process may fail too.
        if (!hPen) break;
        pens.push_back(hPen);
    }
    for (HPEN hPen : pens) DeleteObject(hPen);
    return static_cast<long>(pens.size());
}

long FreeUserHandles() {
    std::vector<HMENU> menus;
    menus.reserve(40000);
    for (int i = 0; i < 200000; ++i) {
        HMENU hMenu = CreateMenu();
        if (!hMenu) break;
        menus.push_back(hMenu);
    }
    for (HMENU hMenu : menus) DestroyMenu(hMenu);
    return static_cast<long>(menus.size());
}

std::vector<uint32_t> ReadPixels(HDC hFrom, const RECT& rc) {
    const int w = rc.right - rc.left, h = rc.bottom - rc.top;
    std::vector<uint32_t> out;
    // An empty or inverted rectangle yields no pixels, as does a bitmap that cannot be made.
    if (w <= 0 || h <= 0) return out;
    HDC hdc = CreateCompatibleDC(hFrom);
    BITMAPINFO bmi = {};
    bmi.bmiHeader.biSize = sizeof(BITMAPINFOHEADER);
    bmi.bmiHeader.biWidth = w;
    bmi.bmiHeader.biHeight = -h;
    bmi.bmiHeader.biPlanes = 1;
    bmi.bmiHeader.biBitCount = 32;
    void* pBits = nullptr;
    HBITMAP hBmp = CreateDIBSection(hdc, &bmi, DIB_RGB_COLORS, &pBits, nullptr, 0);
    if (hBmp) {
        HGDIOBJ hOld = SelectObject(hdc, hBmp);
        BitBlt(hdc, 0, 0, w, h, hFrom, rc.left, rc.top, SRCCOPY);
        // GDI may batch its drawing; the flush makes sure the copy has reached pBits before it is
        // read directly.
        GdiFlush();
        const auto* p = static_cast<const uint32_t*>(pBits);
        out.assign(p, p + static_cast<size_t>(w) * h);
        // The top byte is not part of the colour and may hold anything, so it is cleared for
        // comparisons.
        for (uint32_t& px : out) px &= 0xFFFFFF;
        // A bitmap cannot be deleted while selected, so the old one goes back first.
        SelectObject(hdc, hOld);
        DeleteObject(hBmp);
    }
    DeleteDC(hdc);
    return out;
}

bool RunXdotool(const std::string& sArgs) {
    // Widened character by character, so the arguments must be ASCII. CreateProcessW may write to
    // its command line, hence the modifiable string.
    std::wstring sCmd = L"Z:\\usr\\bin\\xdotool " + std::wstring(sArgs.begin(), sArgs.end());
    STARTUPINFOW si = {};
    si.cb = sizeof(si);
    PROCESS_INFORMATION pi = {};
    if (!CreateProcessW(nullptr, &sCmd[0], nullptr, nullptr, FALSE, 0, nullptr, nullptr, &si, &pi)) {
        return false;
    }
    // Waits at most 10 seconds and does not look at the exit code: true means only that the
    // program started.
    WaitForSingleObject(pi.hProcess, 10000);
    CloseHandle(pi.hThread);
    CloseHandle(pi.hProcess);
    Sleep(150);
    return true;
}
