// The running executable's path and the platform.
#include "Platform.h"

#include <windows.h>

std::wstring ExecutablePath() {
    std::wstring sPath(MAX_PATH, L'\0');
    for (;;) {
        DWORD n = GetModuleFileNameW(nullptr, &sPath[0], static_cast<DWORD>(sPath.size()));
        if (n == 0) return std::wstring();
        // On success n leaves out the terminator, so it is below the buffer size; a cut path
        // returns the full size. The buffer then grows from 260 to 520, 1040 and so on.
        if (n < sPath.size()) {
            sPath.resize(n);
            return sPath;
        }
        sPath.resize(sPath.size() * 2);  // cut short: try a larger buffer
    }
}

std::wstring ExecutableFolder() {
    std::wstring sPath = ExecutablePath();
    size_t slash = sPath.find_last_of(L"\\/");
    return slash == std::wstring::npos ? std::wstring() : sPath.substr(0, slash);
}

std::wstring ExecutableBaseName() {
    std::wstring s = ExecutablePath();
    size_t slash = s.find_last_of(L"\\/");
    if (slash != std::wstring::npos) s.erase(0, slash + 1);
    // The folder is already gone, so a dot in its name cannot be taken for the extension. Only the
    // last dot counts: "a.b.exe" gives "a.b".
    size_t dot = s.find_last_of(L'.');
    if (dot != std::wstring::npos) s.erase(dot);
    return s;
}

bool IsWindowsNT() {
    OSVERSIONINFOA info = {};
    // Five 4-byte fields and 128 one-byte characters make 148; the wide structure would be larger.
    static_assert(sizeof(info) == 148, "OSVERSIONINFOA");
    info.dwOSVersionInfoSize = 148;
#if defined(__GNUC__)
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wdeprecated-declarations"
#endif
    BOOL bGot = GetVersionExA(&info);
#if defined(__GNUC__)
#pragma GCC diagnostic pop
#endif
    return bGot && info.dwPlatformId == VER_PLATFORM_WIN32_NT;
}
