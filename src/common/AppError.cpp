// AppError, the one mapping from a caught exception and the one from a
// failed COM call to it, and the small text helpers that go with them.
#include "AppError.h"

#include <new>
#include <stdexcept>

// m_sWhat is converted from the member m_sDescription, not from the parameter, which has been
// moved from by then. This relies on m_sDescription being declared before m_sWhat in the class,
// since members are initialised in declaration order.
AppError::AppError(int32_t number, std::wstring source, std::wstring description)
    : m_lNumber(number),
      m_sSource(std::move(source)),
      m_sDescription(std::move(description)),
      m_sWhat(ToUtf8(m_sDescription)) {}

AppError CurrentExceptionAsError(const std::wstring& sSource, const ExceptionRules& rules) {
    try {
        // Rethrows the exception being handled so that the handlers below can sort it by type.
        // With no exception in flight, this ends the process through std::terminate. The specific
        // handlers must stay above the std::exception one, which would otherwise take their cases.
        throw;
    } catch (const AppError& e) {
        return e;
    } catch (const std::bad_alloc&) {
        return AppError(kErrOutOfMemory, sSource, L"Out of memory");
    } catch (const std::length_error& e) {
        if (rules.bSizeErrors) return AppError(kErrOutOfMemory, sSource, L"Out of memory");
        return AppError(rules.lOtherNumber, sSource, rules.sOtherPrefix + FromUtf8(e.what()));
    } catch (const std::overflow_error& e) {
        if (rules.bSizeErrors) return AppError(kErrOverflow, sSource, L"Overflow");
        return AppError(rules.lOtherNumber, sSource, rules.sOtherPrefix + FromUtf8(e.what()));
    } catch (const std::exception& e) {
        return AppError(rules.lOtherNumber, sSource, rules.sOtherPrefix + FromUtf8(e.what()));
    } catch (...) {
        return AppError(kErrInternal, sSource, L"Internal error");
    }
}

AppError ComError(HRESULT hr, const std::wstring& sSource, const EXCEPINFO* pExcep) {
    if (hr == DISP_E_EXCEPTION && pExcep) {
        // An object fills in either scode or the 16-bit wCode, so a zero scode means the number is
        // in wCode: scode 0 with wCode 1004 gives 1004.
        HRESULT scode = pExcep->scode ? pExcep->scode : static_cast<HRESULT>(pExcep->wCode);
        if (pExcep->bstrDescription && *pExcep->bstrDescription)
            return AppError(static_cast<int32_t>(scode), sSource, pExcep->bstrDescription);
        // Without a description the object's own code goes through the switch, so an scode of
        // E_OUTOFMEMORY ends up as error 7. With one, the code was returned above unmapped.
        hr = scode;
    }
    switch (hr) {
    case E_OUTOFMEMORY:
        return AppError(kErrOutOfMemory, sSource, L"Out of memory");
    case DISP_E_OVERFLOW:
        return AppError(kErrOverflow, sSource, L"Overflow");
    case DISP_E_TYPEMISMATCH:
        return AppError(kErrTypeMismatch, sSource, L"Type mismatch");
    case DISP_E_MEMBERNOTFOUND:
    case DISP_E_UNKNOWNNAME:
        return AppError(kErrNoSuchMember, sSource, L"Object doesn't support this property or method");
    default: {
        std::wstring sText = SystemMessageText(hr);
        return AppError(static_cast<int32_t>(hr), sSource,
                        sText.empty() ? std::wstring(L"Automation error")
                                      : L"Automation error: " + sText);
    }
    }
}

std::wstring FromUtf8(const char* sText) {
    if (!sText || !*sText) return std::wstring();
    // Length -1 makes the count include the terminator: "abc" gives 4. So 1 means no text and 0 a
    // failed call, and both return empty.
    int n = MultiByteToWideChar(CP_UTF8, 0, sText, -1, nullptr, 0);
    if (n <= 1) return std::wstring();
    std::wstring out(static_cast<size_t>(n), L'\0');
    MultiByteToWideChar(CP_UTF8, 0, sText, -1, &out[0], n);
    // Drops the terminator that the call wrote, which would otherwise count as part of the string.
    out.resize(static_cast<size_t>(n - 1));
    return out;
}

std::wstring SystemMessageText(long lCode) {
    wchar_t* pText = nullptr;
    // With ALLOCATE_BUFFER the system allocates the text and stores its address in pText, hence
    // the cast and the LocalFree below. IGNORE_INSERTS leaves markers such as %1 as they are,
    // because no arguments are passed for them.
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
    // The length is passed explicitly, so unlike in FromUtf8 no terminator is counted and null
    // characters inside the text are kept.
    int n = WideCharToMultiByte(CP_UTF8, 0, sText.data(), static_cast<int>(sText.size()),
                                nullptr, 0, nullptr, nullptr);
    std::string out(static_cast<size_t>(n), '\0');
    WideCharToMultiByte(CP_UTF8, 0, sText.data(), static_cast<int>(sText.size()),
                        &out[0], n, nullptr, nullptr);
    return out;
}
