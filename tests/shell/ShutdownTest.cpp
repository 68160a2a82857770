// Shut-down by each path, through the program's own run: it ends with exit
// code 0, the tab strip gives the MDI client its edge back while the client
// still exists, and no subclass block is left in the executable heap.
#include <windows.h>

#include <gtest/gtest.h>

#include "CEasySubclass_v1.h"
#include "Program.h"
#include "WinTest.h"
#include "frmMain.h"
#include "frmWebBrowser.h"

namespace {

enum class Path { CloseButton, FrameCloseBox, CloseToPage, FrameDestroyed };

struct Watch {
    Path ePath = Path::FrameCloseBox;
    HWND hClient = nullptr;
    bool bActed = false;
    bool bAttached = false;      // the band was reserved and the edge taken away
    int nBlocksWhileRunning = 0;
    bool bClientDestroyed = false;
    bool bEdgeBackAtDestroy = false;
    HHOOK hHook = nullptr;
} g_watch;

int CountThunkBlocks() { return CountBusyHeapBlocks(CEasySubclass_v1::ThunkHeap()); }

// Sees the MDI client's WM_NCDESTROY before its procedure does.
LRESULT CALLBACK WatchClient(int nCode, WPARAM wParam, LPARAM lParam) {
    const CWPSTRUCT* p = reinterpret_cast<const CWPSTRUCT*>(lParam);
    if (nCode == HC_ACTION && p->hwnd == g_watch.hClient && p->message == WM_NCDESTROY) {
        g_watch.bClientDestroyed = true;
        g_watch.bEdgeBackAtDestroy =
            (GetWindowLongW(p->hwnd, GWL_EXSTYLE) & WS_EX_CLIENTEDGE) != 0;
    }
    return CallNextHookEx(g_watch.hHook, nCode, wParam, lParam);
}

// The tab strip's close button, pressed and released with the cursor on it.
void PressCloseButton(HWND hClient) {
    RECT rc;
    GetWindowRect(hClient, &rc);
    const int lWidth = rc.right - rc.left;
    // The close button spans x = W - 16 .. W - 2 and y = 5 .. 20 of the window.
    SetCursorPos(rc.left + lWidth - 9, rc.top + 12);
    SendMessageW(hClient, WM_SETCURSOR, reinterpret_cast<WPARAM>(hClient),
                 MAKELPARAM(HTNOWHERE, WM_MOUSEMOVE));
    SendMessageW(hClient, WM_LBUTTONDOWN, MK_LBUTTON, 0);
    SendMessageW(hClient, WM_LBUTTONUP, 0, 0);
}

void CALLBACK Act(HWND, UINT, UINT_PTR idEvent, DWORD) {
    KillTimer(nullptr, idEvent);
    if (g_watch.bActed) return;
    g_watch.bActed = true;
    HWND hFrame = FindWindowW(frmMain::kClassName, nullptr);
    HWND hClient = hFrame ? FindWindowExW(hFrame, nullptr, L"MDIClient", nullptr) : nullptr;
    HWND hPage = hClient ? FindWindowExW(hClient, nullptr, frmWebBrowser::kClassName, nullptr) : nullptr;
    if (!hFrame || !hClient || !hPage) {
        if (hFrame) DestroyWindow(hFrame);
        return;
    }
    g_watch.hClient = hClient;
    RECT rcWindow, rcClient;
    GetWindowRect(hClient, &rcWindow);
    GetClientRect(hClient, &rcClient);
    POINT pt = {0, 0};
    ClientToScreen(hClient, &pt);
    g_watch.bAttached = (GetWindowLongW(hClient, GWL_EXSTYLE) & WS_EX_CLIENTEDGE) == 0 &&
                        pt.y - rcWindow.top == 25 && pt.x - rcWindow.left == 3;
    g_watch.nBlocksWhileRunning = CountThunkBlocks();
    g_watch.hHook = SetWindowsHookExW(WH_CALLWNDPROC, WatchClient, nullptr, GetCurrentThreadId());

    switch (g_watch.ePath) {
    case Path::CloseButton: PressCloseButton(hClient); break;
    case Path::FrameCloseBox: PostMessageW(hFrame, WM_SYSCOMMAND, SC_CLOSE, 0); break;
    case Path::CloseToPage: PostMessageW(hPage, WM_CLOSE, 0, 0); break;
    case Path::FrameDestroyed: DestroyWindow(hFrame); break;
    }
}

// Gives up after a while so that a path that does not end the program fails
// the test instead of hanging it.
void CALLBACK GiveUp(HWND, UINT, UINT_PTR idEvent, DWORD) {
    KillTimer(nullptr, idEvent);
    HWND hFrame = FindWindowW(frmMain::kClassName, nullptr);
    if (hFrame) DestroyWindow(hFrame);
    PostQuitMessage(99);
}

}  // namespace

TEST(Shutdown, EveryPathEndsCleanly) {
    const struct {
        Path ePath;
        const char* sName;
    } cases[] = {
        {Path::CloseButton, "the tab strip's close button"},
        {Path::FrameCloseBox, "the frame's close box"},
        {Path::CloseToPage, "WM_CLOSE to the page"},
        {Path::FrameDestroyed, "the frame destroyed"},
    };
    const int nBlocksBefore = CountThunkBlocks();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.sName);
        g_watch = Watch();
        g_watch.ePath = c.ePath;
        UINT_PTR idAct = SetTimer(nullptr, 0, 500, Act);
        UINT_PTR idGiveUp = SetTimer(nullptr, 0, 20000, GiveUp);
        int nExitCode = RunProgram();
        KillTimer(nullptr, idAct);
        KillTimer(nullptr, idGiveUp);
        if (g_watch.hHook) UnhookWindowsHookEx(g_watch.hHook);

        EXPECT_TRUE(g_watch.bActed);
        EXPECT_TRUE(g_watch.bAttached) << "the tab strip was not attached to the MDI client";
        // One block each for the MDI client and the frame, and one for the
        // page, which the tab strip watches for its caption and activation.
        EXPECT_EQ(nBlocksBefore + 3, g_watch.nBlocksWhileRunning);
        EXPECT_EQ(0, nExitCode);
        EXPECT_TRUE(g_watch.bClientDestroyed);
        EXPECT_TRUE(g_watch.bEdgeBackAtDestroy) << "the MDI client had no edge when it went";
        EXPECT_EQ(nBlocksBefore, CountThunkBlocks());
        EXPECT_EQ(nullptr, FindWindowW(frmMain::kClassName, nullptr));
        // The quit message of this run must not end the next one.
        MSG msg;
        while (PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) {
        }
    }
}
