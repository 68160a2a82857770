// MdiClient: the MDI client's own messages as the band and the frame send
// them: which child is active, activating a child, and the client's redraw
// switched off and on again.
#pragma once

#include <windows.h>

namespace mdi {

// WM_MDIGETACTIVE; pMaximized (optional) is told whether that child is
// maximised.
inline HWND ActiveChild(HWND hClient, BOOL* pMaximized = nullptr) {
    return reinterpret_cast<HWND>(
        SendMessageW(hClient, WM_MDIGETACTIVE, 0, reinterpret_cast<LPARAM>(pMaximized)));
}

// WM_MDIACTIVATE for hChild.
inline void Activate(HWND hClient, HWND hChild) {
    SendMessageW(hClient, WM_MDIACTIVATE, reinterpret_cast<WPARAM>(hChild), 0);
}

// WM_SETREDRAW: FALSE switches the client's drawing off, TRUE on again
// (which repaints nothing by itself).
inline void SetRedraw(HWND hClient, bool bOn) {
    SendMessageW(hClient, WM_SETREDRAW, bOn ? TRUE : FALSE, 0);
}

}  // namespace mdi
