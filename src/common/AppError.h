// The error every component raises (number, source, description): the error
// numbers of the program, how a caught exception and a failed COM call
// become such an error, and the text helpers they use.
#pragma once

#include <windows.h>
#include <oaidl.h>

#include <cstdint>
#include <exception>
#include <string>

// The error numbers the program raises. The description each one is raised
// with stands beside it.
enum ErrorNumber : int32_t {
    kErrInvalidCall = 5,             // "Invalid procedure call or argument"
    kErrOverflow = 6,                // "Overflow"
    kErrOutOfMemory = 7,             // "Out of memory"
    kErrDivisionByZero = 11,         // "Division by zero"
    kErrTypeMismatch = 13,           // "Type mismatch"
    kErrInternal = 51,               // "Internal error"
    kErrFileNotFound = 53,           // "File not found: ..."
    kErrNoObject = 91,               // "Object variable (or With block variable) not set"
    kErrInvalidPropertyValue = 380,  // "Invalid property value"
    kErrNoSuchMember = 438,          // "Object doesn't support this property or method"
    kErrNoEntryPoint = 453,          // "Can't find DLL entry point ..."
    kErrMemoryDC = 5000,             // the drawing surface's "CMemoryDC component failure!"
    kErrTimer = static_cast<int32_t>(0x800406CC)  // the timer's "CTimer component failure!"
};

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

// How the exceptions that are not AppErrors become one; each place that
// catches exceptions has its own rules.
struct ExceptionRules {
    // std::length_error (a buffer too large to allocate) as 7 "Out of memory"
    // and std::overflow_error as 6 "Overflow"; otherwise they are like any
    // other std::exception.
    bool bSizeErrors;
    // Any other std::exception: this number, and this text before its what().
    int32_t lOtherNumber;
    const wchar_t* sOtherPrefix;
};

// Call inside a catch block: the error that the exception being handled
// stands for. An AppError is itself; std::bad_alloc is 7 "Out of memory";
// the other std::exceptions follow the rules; anything else is 51 "Internal
// error". Those that were not AppErrors get sSource as their source.
AppError CurrentExceptionAsError(const std::wstring& sSource, const ExceptionRules& rules);

// The error of a failed COM call. An exception the object filled in
// (DISP_E_EXCEPTION with pExcep) gives its code and, when it has one, its
// description; the HRESULTs that stand for run-time errors give those
// (E_OUTOFMEMORY 7, DISP_E_OVERFLOW 6, DISP_E_TYPEMISMATCH 13,
// DISP_E_MEMBERNOTFOUND and DISP_E_UNKNOWNNAME 438); any other keeps the
// HRESULT as its number, described as "Automation error" and the system's
// text for it.
AppError ComError(HRESULT hr, const std::wstring& sSource, const EXCEPINFO* pExcep = nullptr);

// UTF-16 to UTF-8, for messages written to a byte stream.
std::string ToUtf8(const std::wstring& sText);

// UTF-8 (an exception's what()) to UTF-16; empty for nullptr.
std::wstring FromUtf8(const char* sText);

// The system's text for an error code, without its trailing line break and
// spaces; empty when the system has none.
std::wstring SystemMessageText(long lCode);
