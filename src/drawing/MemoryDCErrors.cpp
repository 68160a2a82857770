// The surface's error reporting: inner run-time errors, automation failures
// and the wrapped error 5000.
#include "MemoryDCErrors.h"

#include "Platform.h"

void RaiseRuntimeError(int32_t lNumber, const std::wstring& sDescription) {
    throw AppError(lNumber, ExecutableBaseName(), sDescription);
}

void RaiseComError(HRESULT hr, const EXCEPINFO* pExcep) {
    throw ComError(hr, ExecutableBaseName(), pExcep);
}

AppError MemoryDCFailure(const wchar_t* sOperation, int32_t lInnerNumber,
                         const std::wstring& sInnerDescription) {
    std::wstring sSource = ExecutableBaseName() + L".CMemoryDC." + sOperation;
    std::wstring sDescription = L"CMemoryDC component failure!\r\n\r\n" +
                                std::to_wstring(lInnerNumber) + L": " + sInnerDescription +
                                L"\r\nOn line: 0";
    return AppError(kErrMemoryDC, std::move(sSource), std::move(sDescription));
}

AppError CurrentMemoryDCFailure(const wchar_t* sOperation) {
    // Every other exception is an invalid call, its text the description.
    static const ExceptionRules kRules = {true, kErrInvalidCall, L""};
    AppError inner = CurrentExceptionAsError(std::wstring(), kRules);
    return MemoryDCFailure(sOperation, inner.Number(), inner.Description());
}
