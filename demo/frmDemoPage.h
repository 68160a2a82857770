// frmDemoPage: the demo's page window, built as the program's page window
// is: an MDI child whose class name holds "Form" (so the tab strip gives each
// one a tab), with the system's web browser control filling its client area
// (the control's "Shell Embedding" > "Shell DocObject View" inside it), and
// answering WM_GETICON with the program's page icon until it is given
// another icon of a kind with WM_SETICON (0: none).
#pragma once

#include <windows.h>

extern const wchar_t kDemoPageClass[];

void RegisterDemoPage(HINSTANCE hInst);
