// modSystem: the module's free functions: the registry of running timers and
// their callback, the tab strip's window-text function and its enumeration
// callback.
#pragma once

#include <windows.h>

#include <cstdint>
#include <memory>
#include <string>

class CTimer;

namespace modSystem {

// Timer registry, keyed by the decimal text of the system timer identifier.
void AddTimer(const std::shared_ptr<CTimer>& oTimer, int32_t lId);  // errors ignored
void RemoveTimer(int32_t lId);                                      // errors ignored
void CALLBACK TimerProc(HWND hWnd, UINT uMsg, UINT_PTR idEvent, DWORD dwTime);
long TimerCount();  // number of registered timers (for tests)

// At most the first 10 characters of the text that the system stores for a
// window (its own window procedure is not asked).
std::wstring GetWindowCaption(HWND hWnd);
// The whole of that text.
std::wstring GetWholeWindowText(HWND hWnd);

}  // namespace modSystem

namespace modSystem {

// What EnumChildProc reports each window whose class name contains "Form" to
// (the tab strip control implements it).
class IFoundWindowSink {
public:
    virtual void AddFoundWindow(HWND hWnd) = 0;
protected:
    ~IFoundWindowSink() = default;
};

// EnumChildWindows callback. lParam is an IFoundWindowSink*; 0 stops the
// enumeration. Reports every window whose class name (GetClassNameA, 260
// characters) contains "Form", case-sensitive, and goes on.
BOOL CALLBACK EnumChildProc(HWND hWnd, LPARAM lParam);

}  // namespace modSystem
