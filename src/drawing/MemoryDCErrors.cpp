// The surface's error reporting: inner run-time errors, automation failures
// and the wrapped error 5000.
#include "MemoryDCErrors.h"

void RaiseRuntimeError(int32_t lNumber, const std::wstring& sDescription) {
    throw AppError(lNumber, ExecutableBaseName(), sDescription);
}

static std::wstring SystemMessage(HRESULT hr) {
    std::wstring s = SystemMessageText(hr);
    return s.empty() ? std::wstring(L"Automation error") : L"Automation error: " + s;
}

void RaiseComError(HRESULT hr, const EXCEPINFO* pExcep) {
    if (hr == DISP_E_EXCEPTION && pExcep) {
        HRESULT scode = pExcep->scode ? pExcep->scode : static_cast<HRESULT>(pExcep->wCode);
        if (pExcep->bstrDescription && *pExcep->bstrDescription)
            throw AppError(static_cast<int32_t>(scode), ExecutableBaseName(),
                           pExcep->bstrDescription);
        hr = scode;
    }
    switch (hr) {
    case E_OUTOFMEMORY:
        RaiseRuntimeError(kErrOutOfMemory, L"Out of memory");
    case DISP_E_OVERFLOW:
        RaiseRuntimeError(kErrOverflow, L"Overflow");
    case DISP_E_TYPEMISMATCH:
        RaiseRuntimeError(kErrTypeMismatch, L"Type mismatch");
    case DISP_E_MEMBERNOTFOUND:
    case DISP_E_UNKNOWNNAME:
        RaiseRuntimeError(kErrNoSuchMember, L"Object doesn't support this property or method");
    default:
        RaiseRuntimeError(static_cast<int32_t>(hr), SystemMessage(hr));
    }
}

AppError MemoryDCFailure(const wchar_t* sOperation, int32_t lInnerNumber,
                         const std::wstring& sInnerDescription) {
    std::wstring sSource = ExecutableBaseName() + L".CMemoryDC." + sOperation;
    std::wstring sDescription = L"CMemoryDC component failure!\r\n\r\n" +
                                std::to_wstring(lInnerNumber) + L": " + sInnerDescription +
                                L"\r\nOn line: 0";
    return AppError(kErrMemoryDC, std::move(sSource), std::move(sDescription));
}
