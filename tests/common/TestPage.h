// TestPage: the tests' page window, built as the program builds its own: an
// MDI child whose class name holds "Form", with the system's web browser
// control in its client area (so that it holds the control's windows
// "Shell Embedding" > "Shell DocObject View"), answering WM_GETICON with the
// program's 48 x 48 page icon. WM_SETICON gives it another icon of a kind
// (0: none), as it does any window. It logs WM_CLOSE to a message log when
// one is given, refuses WM_CLOSE while told to, and can be told to destroy
// another window from inside its own activation.
#pragma once

#include "WinTest.h"

#include <windows.h>

#include <string>

// Page windows (the program's shape).
extern const wchar_t kTestPageClass[];
// Windows of the same procedure that are not pages and hold no browser
// control: a class without "Form" and one with "form" in other capitals.
extern const wchar_t kTestPlainDocClass[];
extern const wchar_t kTestLowerDocClass[];

class TestPage {
public:
    // Registers the classes (once per process).
    static void RegisterClasses();

    // An MDI child of hClient of one of the classes above, w x h, visible.
    static HWND Create(HWND hClient, const wchar_t* sClass, const std::wstring& sCaption, int w,
                       int h, DWORD dwStyle = 0);

    // Messages the pages log (WM_CLOSE), with the given depth counter read
    // at each; nullptr stops the logging.
    static void LogTo(MessageLog* pLog, std::vector<int>* pDepths, const int* pDepth);

    // The page refuses WM_CLOSE while bRefuse is set.
    static void RefuseClose(HWND hWnd, bool bRefuse);
    // The next time the page is activated it has hTarget destroyed
    // (WM_MDIDESTROY) from inside its own activation.
    static void CloseOnActivation(HWND hWnd, HWND hTarget);
    // WM_CLOSE messages that pages refused.
    static long RefusedCloses();

    // The page answers WM_GETICON with no icon of either kind, as a window
    // without an icon of its own does.
    static void RemoveIcons(HWND hWnd);

    // The program's page icon.
    static HICON ProgramIcon();
};
