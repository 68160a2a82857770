// CTimer: a window-less system timer that raises Timer at a fixed interval;
// modSystem's registry finds the object for each tick.
#include "CTimer.h"

#include "AppError.h"
#include "modSystem.h"

#include <string>

namespace {

std::wstring g_sFailSource;  // tests only: see FailAtStatementForTesting
int32_t g_lFailStatement = 0;

// Marks the statement reached; a test may make it fail there.
void Statement(const wchar_t* sSource, int32_t& lLine, int32_t lStatement) {
    lLine = lStatement;
    if (g_lFailStatement == lStatement && g_sFailSource == sSource) {
        g_lFailStatement = 0;
        g_sFailSource.clear();
        throw AppError(kErrInvalidCall, sSource, L"Invalid procedure call or argument");
    }
}

// The error a property operation reports for an unexpected failure.
[[noreturn]] void RaiseComponentFailure(const wchar_t* sSource, int32_t lLine,
                                        int32_t lInnerNumber, const std::wstring& sInner) {
    throw AppError(kErrTimer, sSource,
                   L"CTimer component failure!\r\n\r\n" + std::to_wstring(lInnerNumber) + L": " +
                       sInner + L"\r\nOn line: " + std::to_wstring(lLine));
}

// Every std::exception other than the out-of-memory one is an invalid call,
// its text the description.
const ExceptionRules kTimerRules = {false, kErrInvalidCall, L""};

// Runs one property operation, turning the errors that escape it (an
// AppError as itself, std::bad_alloc as 7 "Out of memory", any other
// std::exception as 5 with its text) into the component's error.
template <typename Body>
auto Guarded(const wchar_t* sSource, int32_t& lLine, Body body) -> decltype(body()) {
    try {
        return body();
    } catch (const std::exception&) {
        AppError inner = CurrentExceptionAsError(sSource, kTimerRules);
        RaiseComponentFailure(sSource, lLine, inner.Number(), inner.Description());
    }
}

const wchar_t kInterval[] = L"CTimer.Interval";
const wchar_t kEnabled[] = L"CTimer.Enabled";

}  // namespace

std::shared_ptr<CTimer> CTimer::Create() { return std::shared_ptr<CTimer>(new CTimer()); }

CTimer::~CTimer() {
    try {
        Enabled(VARIANT_FALSE);
    } catch (...) {
    }
}

int32_t CTimer::Interval() const {
    int32_t lLine = 0;
    return Guarded(kInterval, lLine, [&] {
        Statement(kInterval, lLine, 100);
        return m_lInterval;
    });
}

void CTimer::Interval(int32_t lValue) {
    int32_t lLine = 0;
    Guarded(kInterval, lLine, [&] {
        Statement(kInterval, lLine, 100);
        if (lValue == m_lInterval) return;
        Statement(kInterval, lLine, 102);
        if (lValue > 0) {
            Statement(kInterval, lLine, 104);
            Enabled(VARIANT_FALSE);
            Statement(kInterval, lLine, 106);
            m_lInterval = lValue;
            Statement(kInterval, lLine, 108);
            Enabled(VARIANT_TRUE);
        } else {
            Statement(kInterval, lLine, 110);
            Enabled(VARIANT_FALSE);
        }
    });
}

VARIANT_BOOL CTimer::Enabled() const {
    int32_t lLine = 0;
    return Guarded(kEnabled, lLine, [&] {
        Statement(kEnabled, lLine, 100);
        return m_bEnabled;
    });
}

void CTimer::Enabled(VARIANT_BOOL bValue) {
    // Any non-zero value is true; kept as -1 so that a later comparison with
    // VARIANT_TRUE cannot start a second system timer.
    bValue = bValue ? VARIANT_TRUE : VARIANT_FALSE;
    int32_t lLine = 0;
    Guarded(kEnabled, lLine, [&] {
        Statement(kEnabled, lLine, 100);
        if (static_cast<int16_t>(bValue) == static_cast<int16_t>(m_bEnabled)) return;
        Statement(kEnabled, lLine, 102);
        m_bEnabled = bValue;
        Statement(kEnabled, lLine, 104);
        if (bValue) {
            Statement(kEnabled, lLine, 106);
            m_lTimerId = SetTimer(nullptr, 0, static_cast<UINT>(m_lInterval), modSystem::TimerProc);
            Statement(kEnabled, lLine, 108);
            modSystem::AddTimer(shared_from_this(), static_cast<int32_t>(m_lTimerId));
        } else {
            Statement(kEnabled, lLine, 110);
            KillTimer(nullptr, m_lTimerId);
            Statement(kEnabled, lLine, 112);
            modSystem::RemoveTimer(static_cast<int32_t>(m_lTimerId));
        }
    });
}

void CTimer::RaiseTimerEvent() {
    try {
        if (Timer) Timer();
    } catch (...) {
    }
}

void CTimer::FailAtStatementForTesting(const wchar_t* sSource, int32_t lStatement) {
    g_sFailSource = sSource ? sSource : L"";
    g_lFailStatement = lStatement;
}
