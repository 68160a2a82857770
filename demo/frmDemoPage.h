// frmDemoPage: the demo's document window class (its name contains "Form",
// so the tab strip gives each one a tab).
#pragma once

#include <windows.h>

extern const wchar_t kDemoPageClass[];

void RegisterDemoPage(HINSTANCE hInst);
