// Loading the skin library by full path and calling SkinH_Attach.
#include <windows.h>

#include "SkinLibrary.h"

#include "AppError.h"
#include "Platform.h"

std::wstring SkinLibraryPath() { return ExecutableFolder() + L"\\ZLV.dll"; }

void AttachSkin(const std::wstring& sPath) {
    // A full path, and the library's own folder for what it needs in turn.
    HMODULE hLib = LoadLibraryExW(sPath.c_str(), nullptr, LOAD_WITH_ALTERED_SEARCH_PATH);
    if (!hLib) {
        throw AppError(kErrFileNotFound, ExecutableBaseName(), L"File not found: ZLV.dll");
    }
    using SkinH_AttachProc = int (*)();
    auto pAttach = reinterpret_cast<SkinH_AttachProc>(
        reinterpret_cast<void*>(GetProcAddress(hLib, "SkinH_Attach")));
    if (!pAttach) {
        FreeLibrary(hLib);
        throw AppError(kErrNoEntryPoint, ExecutableBaseName(),
                       L"Can't find DLL entry point SkinH_Attach in ZLV.dll");
    }
    pAttach();
}
