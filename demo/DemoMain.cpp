// The tab strip demo: one MDI frame (or five, one per style) hosting the
// tab strip control with a number of document windows.
//
//   tabdemo [STYLE|all] [CHILDREN] [icons|noicons] [max] [log=FILE]
//           [x=N] [y=N] [w=N] [h=N]
//
// STYLE is one of the looks' styles, 0..4 today (default 4); "all" opens one
// frame per look stacked on the screen, style 0 at the top, as wide as the
// screen unless w= is given. The events of the control and every change of
// its layout and mouse state are written to FILE (default: standard output).
#include "frmDemo.h"

#include "CBandLook.h"

#include <windows.h>
#include <shellapi.h>

#include <cstdio>
#include <cwchar>
#include <memory>
#include <vector>

namespace {

bool StartsWith(const wchar_t* s, const wchar_t* sPrefix) {
    return std::wcsncmp(s, sPrefix, std::wcslen(sPrefix)) == 0;
}

}  // namespace

int WINAPI WinMain(HINSTANCE hInst, HINSTANCE, LPSTR, int) {
    OleInitialize(nullptr);
    DemoOptions options;
    bool bAll = false;
    const wchar_t* sLog = nullptr;
    int argc = 0;
    wchar_t** argv = CommandLineToArgvW(GetCommandLineW(), &argc);
    int lPositional = 0;
    bool bWidthGiven = false;
    for (int i = 1; argv && i < argc; ++i) {
        const wchar_t* a = argv[i];
        if (std::wcscmp(a, L"all") == 0) {
            bAll = true;
            ++lPositional;
        } else if (std::wcscmp(a, L"icons") == 0) {
            options.bIcons = true;
        } else if (std::wcscmp(a, L"noicons") == 0) {
            options.bIcons = false;
        } else if (std::wcscmp(a, L"max") == 0) {
            options.bMaximize = true;
        } else if (StartsWith(a, L"log=")) {
            sLog = a + 4;
        } else if (StartsWith(a, L"x=")) {
            options.x = _wtoi(a + 2);
        } else if (StartsWith(a, L"y=")) {
            options.y = _wtoi(a + 2);
        } else if (StartsWith(a, L"w=")) {
            options.w = _wtoi(a + 2);
            bWidthGiven = true;
        } else if (StartsWith(a, L"h=")) {
            options.h = _wtoi(a + 2);
        } else if (lPositional == 0) {
            options.lStyle = _wtoi(a);
            ++lPositional;
        } else {
            options.lChildren = _wtoi(a);
            ++lPositional;
        }
    }

    FILE* pLog = stdout;
    if (sLog) pLog = _wfopen(sLog, L"w");

    frmDemo::RegisterClasses(hInst);
    std::vector<std::unique_ptr<frmDemo>> frames;
    if (bAll) {
        const int h = GetSystemMetrics(SM_CYSCREEN) / render::LookCount();
        for (int lStyle = 0; lStyle < render::LookCount(); ++lStyle) {
            DemoOptions o = options;
            o.lStyle = lStyle;
            o.x = 0;
            o.y = lStyle * h;
            o.w = bWidthGiven ? options.w : GetSystemMetrics(SM_CXSCREEN);
            o.h = h;
            frames.push_back(std::make_unique<frmDemo>(o, pLog, lStyle));
        }
    } else {
        frames.push_back(std::make_unique<frmDemo>(options, pLog, 0));
    }
    for (auto& f : frames) f->Create(hInst);

    MSG msg;
    while (GetMessageW(&msg, nullptr, 0, 0) > 0) {
        TranslateMessage(&msg);
        DispatchMessageW(&msg);
    }
    frames.clear();
    if (pLog && pLog != stdout) fclose(pLog);
    if (argv) LocalFree(argv);
    OleUninitialize();
    return 0;
}
