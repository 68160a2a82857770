// The program's entry point: OLE and the common controls, the main window
// and the message loop.
#include <windows.h>
#include <commctrl.h>
#include <ole2.h>

#include "frmMain.h"

namespace {

int RunMessageLoop(frmMain& oMain) {
    MSG msg;
    for (;;) {
        BOOL r = GetMessageW(&msg, nullptr, 0, 0);
        if (r == 0) return static_cast<int>(msg.wParam);
        if (r == -1) return 1;
        if (oMain.PreTranslateMessage(&msg)) continue;
        TranslateMessage(&msg);
        DispatchMessageW(&msg);
    }
}

}  // namespace

int WINAPI wWinMain(HINSTANCE, HINSTANCE, PWSTR, int) {
    if (FAILED(OleInitialize(nullptr))) return 1;
    INITCOMMONCONTROLSEX icc = {sizeof(icc), ICC_WIN95_CLASSES | ICC_BAR_CLASSES};
    InitCommonControlsEx(&icc);

    int nExitCode = 1;
    {
        frmMain oMain;
        if (oMain.Create()) nExitCode = RunMessageLoop(oMain);
    }
    OleUninitialize();
    return nExitCode;
}
