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

std::wstring FromUtf8(const char* sText) {
    if (!sText || !*sText) return std::wstring();
    int n = MultiByteToWideChar(CP_UTF8, 0, sText, -1, nullptr, 0);
    if (n <= 1) return std::wstring();
    std::wstring out(static_cast<size_t>(n), L'\0');
    MultiByteToWideChar(CP_UTF8, 0, sText, -1, &out[0], n);
    out.resize(static_cast<size_t>(n - 1));
    return out;
}

std::wstring SystemMessageText(long lCode) {
    wchar_t* pText = nullptr;
    DWORD n = FormatMessageW(FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM |
                                 FORMAT_MESSAGE_IGNORE_INSERTS,
                             nullptr, static_cast<DWORD>(lCode), 0,
                             reinterpret_cast<wchar_t*>(&pText), 0, nullptr);
    std::wstring s;
    if (n && pText) {
        s.assign(pText, n);
        while (!s.empty() && (s.back() == L'\r' || s.back() == L'\n' || s.back() == L' '))
            s.pop_back();
    }
    if (pText) LocalFree(pText);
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
