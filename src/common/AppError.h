// AppError: the error every component raises (number, source, description).
#pragma once

#include <cstdint>
#include <exception>
#include <string>

class AppError : public std::exception {
public:
    AppError(int32_t number, std::wstring source, std::wstring description);

    int32_t Number() const { return m_lNumber; }
    const std::wstring& Source() const { return m_sSource; }
    const std::wstring& Description() const { return m_sDescription; }

    // The description as UTF-8, for std::exception users.
    const char* what() const noexcept override { return m_sWhat.c_str(); }

private:
    int32_t m_lNumber;
    std::wstring m_sSource;
    std::wstring m_sDescription;
    std::string m_sWhat;
};

// The running executable's file name without folder and extension
// ("KivoCrm" for C:\apps\KivoCrm.exe).
std::wstring ExecutableBaseName();

// UTF-16 to UTF-8, for messages written to a byte stream.
std::string ToUtf8(const std::wstring& sText);

// UTF-8 (an exception's what()) to UTF-16; empty for nullptr.
std::wstring FromUtf8(const char* sText);

// The system's text for an error code, without its trailing line break and
// spaces; empty when the system has none.
std::wstring SystemMessageText(long lCode);
