// The program's run: the main window, the message loop and the clean-up.
#include "Program.h"

#include <windows.h>

#include "CEasySubclass_v1.h"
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

int RunProgram() {
    int nExitCode = 1;
    {
        frmMain oMain;
        if (oMain.Create()) nExitCode = RunMessageLoop(oMain);
    }
    // No window procedure runs any more: the subclass blocks that were taken
    // out of their windows' chains while they ran can go now.
    CEasySubclass_v1::ReleaseRetiredBlocks();
    return nExitCode;
}
