// CFoundWindows: the windows one enumeration under the MDI client reports
// (modSystem::EnumChildProc), each kept once, in the order found.
#pragma once

#include "KeyedCollection.h"
#include "modSystem.h"

#include <windows.h>

#include <cstdint>

class CFoundWindows : public modSystem::IFoundWindowSink {
public:
    // Enumerates hParent's descendants into the collection; nothing for no
    // window.
    void Enumerate(HWND hParent);
    // Called from inside EnumChildWindows, which no exception may cross; a
    // window reported twice is kept once.
    void AddFoundWindow(HWND hWnd) override;
    // The windows found, as 32-bit handles keyed as the tab list keys them.
    const KeyedCollection<int32_t>& Windows() const { return m_cFound; }

private:
    KeyedCollection<int32_t> m_cFound;
};
