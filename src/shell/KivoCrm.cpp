// The program's entry point: OLE and the common controls, then the run.
#include <windows.h>
#include <commctrl.h>
#include <ole2.h>

#include "Dpi.h"
#include "Program.h"

int WINAPI wWinMain(HINSTANCE, HINSTANCE, PWSTR, int) {
    if (FAILED(OleInitialize(nullptr))) return 1;
    INITCOMMONCONTROLSEX icc = {sizeof(icc), ICC_WIN95_CLASSES | ICC_BAR_CLASSES};
    InitCommonControlsEx(&icc);
    // The system DPI is read once, before any window is made, and kept.
    SystemDpi();
    int nExitCode = RunProgram();
    OleUninitialize();
    return nExitCode;
}
