// CFoundWindows: the windows one enumeration under the MDI client reports.
#include "CFoundWindows.h"

#include "CTabList.h"

#include <string>

// Passes itself through EnumChildWindows as the sink and gathers the handles before the call
// returns, adding to whatever earlier calls left in the collection.
void CFoundWindows::Enumerate(HWND hParent) {
    if (!hParent) return;
    EnumChildWindows(hParent, modSystem::EnumChildProc,
                     reinterpret_cast<LPARAM>(static_cast<modSystem::IFoundWindowSink*>(this)));
}

void CFoundWindows::AddFoundWindow(HWND hWnd) {
    try {
        const int32_t h = CTabList::FromHwnd(hWnd);
        const std::wstring k = CTabList::TabKey(h);
        // Checked first, so a repeat keeps its original place.
        if (!m_cFound.Exists(k)) m_cFound.Add(h, k);
    } catch (...) {
    }
}
