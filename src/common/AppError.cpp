// AppError and the small text helpers that go with it.
#include "AppError.h"

#include <windows.h>

AppError::AppError(int32_t number, std::wstring source, std::wstring description)
    : m_lNumber(number),
      m_sSource(std::move(source)),
      m_sDescription(std::move(description)),
      m_sWhat(ToUtf8(m_sDescription)) {}

std::wstring ExecutableBaseName() {
    wchar_t path[MAX_PATH] = {};
    DWORD n = GetModuleFileNameW(nullptr, path, MAX_PATH);
    std::wstring s(path, n);
    size_t slash = s.find_last_of(L"\\/");
    if (slash != std::wstring::npos) s.erase(0, slash + 1);
    size_t dot = s.find_last_of(L'.');
    if (dot != std::wstring::npos) s.erase(dot);
    return s;
}

std::string ToUtf8(const std::wstring& sText) {
    if (sText.empty()) return std::string();
    int n = WideCharToMultiByte(CP_UTF8, 0, sText.data(), static_cast<int>(sText.size()),
                                nullptr, 0, nullptr, nullptr);
    std::string out(static_cast<size_t>(n), '\0');
    WideCharToMultiByte(CP_UTF8, 0, sText.data(), static_cast<int>(sText.size()),
                        &out[0], n, nullptr, nullptr);
    return out;
}
