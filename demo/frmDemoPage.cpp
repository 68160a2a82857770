// frmDemoPage: the demo's document window: a plain MDI child that paints a
// line of text with its caption.
#include "frmDemoPage.h"

const wchar_t kDemoPageClass[] = L"DemoPageForm";

namespace {

void OnPaint(HWND hWnd) {
    PAINTSTRUCT ps;
    HDC hdc = BeginPaint(hWnd, &ps);
    wchar_t sText[256] = {};
    GetWindowTextW(hWnd, sText, 256);
    RECT rc;
    GetClientRect(hWnd, &rc);
    rc.left += 8;
    rc.top += 8;
    DrawTextW(hdc, sText, -1, &rc, DT_LEFT | DT_TOP | DT_SINGLELINE);
    EndPaint(hWnd, &ps);
}

LRESULT CALLBACK PageProc(HWND hWnd, UINT uMsg, WPARAM wParam, LPARAM lParam) {
    switch (uMsg) {
    case WM_PAINT:
        OnPaint(hWnd);
        return 0;
    default:
        return DefMDIChildProcW(hWnd, uMsg, wParam, lParam);
    }
}

}  // namespace

void RegisterDemoPage(HINSTANCE hInst) {
    WNDCLASSEXW wc = {};
    wc.cbSize = sizeof(wc);
    wc.lpfnWndProc = PageProc;
    wc.hInstance = hInst;
    wc.hCursor = LoadCursor(nullptr, IDC_ARROW);
    wc.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_WINDOW + 1);
    wc.lpszClassName = kDemoPageClass;
    RegisterClassExW(&wc);
}
