// Helpers shared by the shell's tests.
#include "TestFrame.h"

#include <commctrl.h>

#include "WinTest.h"

// Walks the client's direct children from the top of the z-order down, so the order follows
// activation, not creation. The class test leaves out other children; without a client the list is
// empty.
std::vector<HWND> PageWindows(const frmMain& oMain) {
    std::vector<HWND> out;
    if (!oMain.hMDIClient()) return out;
    for (HWND h = GetWindow(oMain.hMDIClient(), GW_CHILD); h; h = GetWindow(h, GW_HWNDNEXT)) {
        if (ClassNameOf(h) == frmWebBrowser::kClassName) out.push_back(h);
    }
    return out;
}

RECT RectInParent(HWND hWnd) {
    RECT rc;
    GetWindowRect(hWnd, &rc);
    // Passing two points makes the call treat them as one rectangle. For a window without a
    // parent, GetParent gives null and the result stays in screen coordinates.
    MapWindowPoints(HWND_DESKTOP, GetParent(hWnd), reinterpret_cast<POINT*>(&rc), 2);
    return rc;
}

std::wstring ClassNameOf(HWND hWnd) {
    wchar_t s[256] = {};
    GetClassNameW(hWnd, s, 256);
    return s;
}

std::wstring TextOf(HWND hWnd) {
    int n = GetWindowTextLengthW(hWnd);
    std::wstring s(static_cast<size_t>(n) + 1, L'\0');
    n = GetWindowTextW(hWnd, &s[0], n + 1);
    // The first length may be larger than the real text, so the string is cut to what was copied,
    // which also drops the terminator.
    s.resize(static_cast<size_t>(n > 0 ? n : 0));
    return s;
}

int ClientWidth(HWND hWnd) {
    RECT rc;
    GetClientRect(hWnd, &rc);
    return rc.right;
}

int ClientHeight(HWND hWnd) {
    RECT rc;
    GetClientRect(hWnd, &rc);
    return rc.bottom;
}

void SetClientWidth(HWND hFrame, int lWidth) {
    // A zoomed or minimised frame is restored first, so that the width applies to its normal
    // state.
    if (IsZoomed(hFrame) || IsIconic(hFrame)) ShowWindow(hFrame, SW_RESTORE);
    RECT rcWin, rcClient;
    GetWindowRect(hFrame, &rcWin);
    GetClientRect(hFrame, &rcClient);
    // The borders' share of the width: a 816 wide window with an 800 client gives 16, so asking
    // for 600 sets 616.
    int extra = (rcWin.right - rcWin.left) - rcClient.right;
    SetWindowPos(hFrame, nullptr, 0, 0, lWidth + extra, rcWin.bottom - rcWin.top,
                 SWP_NOZORDER | SWP_NOMOVE | SWP_NOACTIVATE);
    PumpMessages();
}

std::vector<ToolbarButton> ToolbarButtons(HWND hBar) {
    std::vector<ToolbarButton> out;
    const int n = static_cast<int>(SendMessageW(hBar, TB_BUTTONCOUNT, 0, 0));
    for (int i = 0; i < n; ++i) {
        TBBUTTON tb = {};
        SendMessageW(hBar, TB_GETBUTTON, i, reinterpret_cast<LPARAM>(&tb));
        // Separators are skipped, so a position in the result may differ from the toolbar's own
        // index.
        if (tb.fsStyle & BTNS_SEP) continue;
        wchar_t sText[64] = {};
        // Text is asked for by command id, whereas the button and its rectangle go by index.
        SendMessageW(hBar, TB_GETBUTTONTEXTW, tb.idCommand, reinterpret_cast<LPARAM>(sText));
        RECT rc = {};
        SendMessageW(hBar, TB_GETITEMRECT, i, reinterpret_cast<LPARAM>(&rc));
        out.push_back({tb.idCommand, sText, rc});
    }
    return out;
}

#include "ShellTest.h"

int Px(int lTwips) {
    HDC hDC = GetDC(nullptr);
    int dpi = GetDeviceCaps(hDC, LOGPIXELSX);
    ReleaseDC(nullptr, hDC);
    // MulDiv rounds to the nearest: at 96 dpi, 300 twips give 20 pixels and 100 give 7.
    return MulDiv(lTwips, dpi, 1440);
}

bool TakeQuitMessage(int* pCode) {
    MSG msg;
    bool bFound = false;
    // The filter leaves other messages queued; *pCode is untouched when no quit is found.
    while (PeekMessageW(&msg, nullptr, WM_QUIT, WM_QUIT, PM_REMOVE)) {
        bFound = true;
        if (pCode) *pCode = static_cast<int>(msg.wParam);
    }
    return bFound;
}

int PumpAndTakeQuit() {
    int nCode = -1;
    MSG msg;
    DWORD start = GetTickCount();
    // Pumps for the full 200 ms even after a quit, so late messages are handled too; the last
    // quit's code wins. The unsigned difference survives a wrap of the tick count.
    while (GetTickCount() - start < 200) {
        while (PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) {
            if (msg.message == WM_QUIT) {
                nCode = static_cast<int>(msg.wParam);
                continue;
            }
            TranslateMessage(&msg);
            DispatchMessageW(&msg);
        }
        // Sleeps up to 5 ms or until input arrives, instead of spinning.
        MsgWaitForMultipleObjects(0, nullptr, FALSE, 5, QS_ALLINPUT);
    }
    return nCode;
}
