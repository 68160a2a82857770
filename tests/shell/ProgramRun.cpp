// ProgramRun: the program on this thread, the scenario on another, and the
// message window through which the scenario reaches the program's thread.
#include "ProgramRun.h"

#include "Program.h"
#include "frmMain.h"

#include <objbase.h>

#include <thread>

namespace {

const UINT kCall = WM_APP + 23;
const wchar_t kCallerClass[] = L"ProgramRunCaller";
HWND g_hCaller = nullptr;

// Windows calls this on the thread that created the window, which is how a function sent from the
// scenario's thread comes to run on the program's.
LRESULT CALLBACK CallerProc(HWND hWnd, UINT uMsg, WPARAM wParam, LPARAM lParam) {
    if (uMsg != kCall) return DefWindowProcW(hWnd, uMsg, wParam, lParam);
    (*reinterpret_cast<const std::function<void()>*>(lParam))();
    return 0;
}

}  // namespace

void OnProgramThread(const std::function<void()>& fn, DWORD ms) {
    DWORD_PTR r = 0;
    SendMessageTimeoutW(g_hCaller, kCall, 0, reinterpret_cast<LPARAM>(&fn), SMTO_NORMAL, ms, &r);
}

int RunProgramWithScenario(const std::function<void()>& scenario) {
    WNDCLASSW wc = {};
    wc.lpfnWndProc = CallerProc;
    wc.hInstance = GetModuleHandleW(nullptr);
    wc.lpszClassName = kCallerClass;
    // On a second run in one process this fails because the class is still registered, and the
    // window is created from the earlier registration.
    RegisterClassW(&wc);
    // Must exist before the thread starts, since the scenario may call OnProgramThread at once.
    g_hCaller = CreateWindowW(kCallerClass, nullptr, 0, 0, 0, 0, 0, HWND_MESSAGE, nullptr, wc.hInstance,
                              nullptr);
    if (!g_hCaller) return -1;
    std::thread thread([&] {
        CoInitializeEx(nullptr, COINIT_MULTITHREADED);
        scenario();
        HWND hFrame = FindWindowW(frmMain::kClassName, nullptr);
        // Posted, so this thread does not wait for the frame to close.
        if (hFrame) PostMessageW(hFrame, WM_CLOSE, 0, 0);
        CoUninitialize();
    });
    const int nExitCode = RunProgram();
    // The scenario captures by reference and uses g_hCaller, so it has to end before the window
    // goes.
    thread.join();
    DestroyWindow(g_hCaller);
    g_hCaller = nullptr;
    return nExitCode;
}
