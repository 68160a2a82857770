// Helpers shared by the shell's tests.
#include "TestFrame.h"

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
    s.resize(static_cast<size_t>(n > 0 ? n : 0));
    return s;
}

#include "ShellTest.h"

int Px(int lTwips) {
    HDC hDC = GetDC(nullptr);
    int dpi = GetDeviceCaps(hDC, LOGPIXELSX);
    ReleaseDC(nullptr, hDC);
    return MulDiv(lTwips, dpi, 1440);
}

bool TakeQuitMessage(int* pCode) {
    MSG msg;
    bool bFound = false;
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
    while (GetTickCount() - start < 200) {
        while (PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) {
            if (msg.message == WM_QUIT) {
                nCode = static_cast<int>(msg.wParam);
                continue;
            }
            TranslateMessage(&msg);
            DispatchMessageW(&msg);
        }
        MsgWaitForMultipleObjects(0, nullptr, FALSE, 5, QS_ALLINPUT);
    }
    return nCode;
}
