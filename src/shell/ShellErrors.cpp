// COM failures as raised errors.
#include "ShellErrors.h"

#include <string>

AppError ComError(HRESULT hr, const wchar_t* sSource) {
    std::wstring sDescription = SystemMessageText(hr);
    // When the system has no text for hr, the description carries the code itself, as in
    // "Automation error 0x80041234"; sHex needs 11 characters.
    if (sDescription.empty()) {
        wchar_t sHex[16];
        wsprintfW(sHex, L"0x%08X", static_cast<unsigned>(hr));
        sDescription = std::wstring(L"Automation error ") + sHex;
    }
    return AppError(static_cast<int32_t>(hr), sSource, sDescription);
}
