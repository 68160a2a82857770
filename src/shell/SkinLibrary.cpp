// Loading the skin library by full path and calling SkinH_Attach.
#include <windows.h>

#include "SkinLibrary.h"

#include "AppError.h"

std::wstring ExecutableFolder() {
    std::wstring sPath(MAX_PATH, L'\0');
    for (;;) {
        DWORD n = GetModuleFileNameW(nullptr, &sPath[0], static_cast<DWORD>(sPath.size()));
        if (n == 0) return std::wstring();
        if (n < sPath.size()) {
            sPath.resize(n);
            break;
        }
        sPath.resize(sPath.size() * 2);
    }
    size_t slash = sPath.find_last_of(L"\\/");
    return slash == std::wstring::npos ? std::wstring() : sPath.substr(0, slash);
}

std::wstring SkinLibraryPath() { return ExecutableFolder() + L"\\ZLV.dll"; }

void AttachSkin(const std::wstring& sPath) {
    // A full path, and the library's own folder for what it needs in turn.
    HMODULE hLib = LoadLibraryExW(sPath.c_str(), nullptr, LOAD_WITH_ALTERED_SEARCH_PATH);
    if (!hLib) {
        throw AppError(53, ExecutableBaseName(), L"File not found: ZLV.dll");
    }
    using SkinH_AttachProc = int (*)();
    auto pAttach = reinterpret_cast<SkinH_AttachProc>(
        reinterpret_cast<void*>(GetProcAddress(hLib, "SkinH_Attach")));
    if (!pAttach) {
        FreeLibrary(hLib);
        throw AppError(453, ExecutableBaseName(), L"Can't find DLL entry point SkinH_Attach in ZLV.dll");
    }
    pAttach();
}
