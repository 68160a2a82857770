// SwallowedFaults: a vectored exception handler that notes access
// violations with the faulting module, read from the test's own thread at
// the end of each test.
#include "SwallowedFaults.h"

#include <windows.h>

#include <cstdio>

namespace {

struct NotedFault {
    void* pAddress;        // where the faulting instruction is
    ULONG_PTR uOperation;  // 0 read, 1 write, 8 execute
    ULONG_PTR uTarget;     // the address read, written or executed
    wchar_t sModule[MAX_PATH];
};

// The handler runs in the middle of the fault and may not allocate: a
// fixed table, and a count of those that did not fit.
const LONG kKept = 16;
NotedFault g_faults[kKept];
volatile LONG g_lNoted = 0;

void NameModule(void* pAddress, wchar_t* sModule) {
    HMODULE hModule = nullptr;
    sModule[0] = 0;
    if (!GetModuleHandleExW(GET_MODULE_HANDLE_EX_FLAG_FROM_ADDRESS |
                                GET_MODULE_HANDLE_EX_FLAG_UNCHANGED_REFCOUNT,
                            static_cast<LPCWSTR>(pAddress), &hModule) ||
        !GetModuleFileNameW(hModule, sModule, MAX_PATH)) {
        lstrcpyW(sModule, L"(no module)");
    }
}

LONG CALLBACK NoteAccessViolation(EXCEPTION_POINTERS* pInfo) {
    const EXCEPTION_RECORD* pRecord = pInfo->ExceptionRecord;
    if (pRecord->ExceptionCode != EXCEPTION_ACCESS_VIOLATION) return EXCEPTION_CONTINUE_SEARCH;
    const LONG i = InterlockedIncrement(&g_lNoted) - 1;
    if (i < kKept) {
        NotedFault& f = g_faults[i];
        f.pAddress = pRecord->ExceptionAddress;
        f.uOperation = pRecord->NumberParameters >= 2 ? pRecord->ExceptionInformation[0] : 0;
        f.uTarget = pRecord->NumberParameters >= 2 ? pRecord->ExceptionInformation[1] : 0;
        NameModule(f.pAddress, f.sModule);
    }
    return EXCEPTION_CONTINUE_SEARCH;
}

std::string Narrow(const wchar_t* s) {
    char sOut[MAX_PATH * 3] = {};
    WideCharToMultiByte(CP_UTF8, 0, s, -1, sOut, sizeof(sOut), nullptr, nullptr);
    return sOut;
}

const char* OperationName(ULONG_PTR uOperation) {
    return uOperation == 1 ? "writing" : uOperation == 8 ? "executing" : "reading";
}

}  // namespace

void WatchForAccessViolations() {
    static PVOID pHandler = AddVectoredExceptionHandler(1, NoteAccessViolation);
    (void)pHandler;
}

std::vector<std::string> TakeAccessViolations() {
    std::vector<std::string> uOut;
    const LONG lNoted = InterlockedExchange(&g_lNoted, 0);
    for (LONG i = 0; i < lNoted && i < kKept; ++i) {
        const NotedFault& f = g_faults[i];
        char s[160];
        std::snprintf(s, sizeof(s), "access violation at %p %s %p in ", f.pAddress,
                      OperationName(f.uOperation), reinterpret_cast<void*>(f.uTarget));
        uOut.push_back(s + Narrow(f.sModule));
    }
    if (lNoted > kKept) uOut.push_back("and " + std::to_string(lNoted - kKept) + " more");
    return uOut;
}
