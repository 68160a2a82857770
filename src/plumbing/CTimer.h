// CTimer: raises Timer at a fixed interval through a window-less system
// timer. While running, the module registry (modSystem) holds a counted
// reference to the timer, so a running timer outlives its owner's reference.
#pragma once

#include <windows.h>
#include <oaidl.h>

#include <cstdint>
#include <functional>
#include <memory>

class CTimer : public std::enable_shared_from_this<CTimer> {
public:
    // Timers live in shared_ptr: the registry keeps a reference while running.
    static std::shared_ptr<CTimer> Create();
    ~CTimer();  // sets Enabled false, ignoring any error

    int32_t Interval() const;                 // 1000 after construction
    void Interval(int32_t lValue);            // a new positive value (re)starts the timer
    VARIANT_BOOL Enabled() const;             // VARIANT_FALSE after construction
    void Enabled(VARIANT_BOOL bValue);

    // Raises Timer; any error that the handler leaves behind is ignored.
    void RaiseTimerEvent();

    // The Timer event: one handler, called on the UI thread at every tick.
    std::function<void()> Timer;

    // Tests only: the next property operation with this source
    // ("CTimer.Interval" or "CTimer.Enabled") that reaches this statement
    // number fails there with an inner error (5, "Invalid procedure call or
    // argument"), as an unexpected failure would. Nothing else sets it.
    static void FailAtStatementForTesting(const wchar_t* sSource, int32_t lStatement);

private:
    CTimer() = default;
    UINT_PTR m_lTimerId = 0;
    int32_t m_lInterval = 1000;
    VARIANT_BOOL m_bEnabled = VARIANT_FALSE;
};
