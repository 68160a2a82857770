// modSystem: the registry of running timers and its callback, and the tab
// strip's window-text function and enumeration callback.
#include "modSystem.h"

#include "CTimer.h"
#include "KeyedCollection.h"

#include <cstring>

namespace modSystem {

namespace {

// m_colTimers: created on first use and never destroyed, so that timers
// released while the process exits never find it gone.
KeyedCollection<std::shared_ptr<CTimer>>& m_colTimers() {
    static auto* colTimers = new KeyedCollection<std::shared_ptr<CTimer>>();
    return *colTimers;
}

std::wstring TimerKey(int32_t lId) { return std::to_wstring(lId); }

}  // namespace

void AddTimer(const std::shared_ptr<CTimer>& oTimer, int32_t lId) {
    try {
        m_colTimers().Add(oTimer, TimerKey(lId));
    } catch (...) {
    }
}

void RemoveTimer(int32_t lId) {
    try {
        m_colTimers().Remove(TimerKey(lId));
    } catch (...) {
    }
}

void CALLBACK TimerProc(HWND hWnd, UINT /*uMsg*/, UINT_PTR idEvent, DWORD /*dwTime*/) {
    if (hWnd != nullptr) return;  // every timer of the registry is window-less
    std::shared_ptr<CTimer> oTimer;  // keeps the timer alive while its handler runs
    try {
        oTimer = m_colTimers().Item(TimerKey(static_cast<int32_t>(idEvent)));
    } catch (...) {
        return;  // no longer registered (a tick queued before the timer stopped)
    }
    try {
        oTimer->RaiseTimerEvent();
    } catch (...) {
    }
}

long TimerCount() { return m_colTimers().Count(); }

namespace {

// The first n characters (at most) of the text the system stores for hWnd.
std::wstring ReadStoredText(HWND hWnd, LRESULT n) {
    if (n <= 0) return std::wstring();
    std::wstring sText(static_cast<size_t>(n) + 1, L'\0');
    LRESULT nGot = DefWindowProcW(hWnd, WM_GETTEXT, static_cast<WPARAM>(n + 1),
                                  reinterpret_cast<LPARAM>(&sText[0]));
    if (nGot < 0) nGot = 0;
    sText.resize(static_cast<size_t>(nGot < n ? nGot : n));
    return sText;
}

}  // namespace

std::wstring GetWindowCaption(HWND hWnd) {
    LRESULT n = DefWindowProcW(hWnd, WM_GETTEXTLENGTH, 0, 0);
    bool bCut = n > 10;
    if (bCut) n = 10;
    std::wstring sText = ReadStoredText(hWnd, n);
    // Cut at whole characters: never keep the first half of a surrogate pair.
    if (bCut && !sText.empty() && IS_HIGH_SURROGATE(sText.back())) sText.pop_back();
    return sText;
}

std::wstring GetWholeWindowText(HWND hWnd) {
    return ReadStoredText(hWnd, DefWindowProcW(hWnd, WM_GETTEXTLENGTH, 0, 0));
}

BOOL CALLBACK EnumChildProc(HWND hWnd, LPARAM lParam) {
    if (lParam == 0) return FALSE;
    char sClass[260] = {};
    GetClassNameA(hWnd, sClass, sizeof(sClass));
    if (sClass[0] != '\0' && std::strstr(sClass, "Form") != nullptr) {
        reinterpret_cast<IFoundWindowSink*>(lParam)->AddFoundWindow(hWnd);
    }
    return TRUE;
}

}  // namespace modSystem
