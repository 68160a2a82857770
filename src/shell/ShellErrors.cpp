// COM failures as raised errors.
#include "ShellErrors.h"

#include <string>

AppError ComError(HRESULT hr, const wchar_t* sSource) {
    wchar_t* pText = nullptr;
    DWORD n = FormatMessageW(FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM |
                                 FORMAT_MESSAGE_IGNORE_INSERTS,
                             nullptr, static_cast<DWORD>(hr), 0,
                             reinterpret_cast<wchar_t*>(&pText), 0, nullptr);
    std::wstring sDescription;
    if (n && pText) {
        sDescription.assign(pText, n);
        while (!sDescription.empty() &&
               (sDescription.back() == L'\n' || sDescription.back() == L'\r')) {
            sDescription.pop_back();
        }
    }
    if (pText) LocalFree(pText);
    if (sDescription.empty()) {
        wchar_t sHex[16];
        wsprintfW(sHex, L"0x%08X", static_cast<unsigned>(hr));
        sDescription = std::wstring(L"Automation error ") + sHex;
    }
    return AppError(static_cast<int32_t>(hr), sSource, sDescription);
}
