// StressChecks: what the soak program and the fuzzer check of the tab strip
// on the shared MDI frame: the invariants of the control's state, and a
// read-back of the band and border as they are on screen.
#pragma once

#include "MdiFrame.h"
#include "zrMDITabsTestAccess.h"

#include <windows.h>

#include <cstdint>
#include <string>
#include <vector>

using Access = zrMDITabsTestAccess;

// Violations of the control's invariants on the frame, empty when there is
// none. bAfterDraw: the last thing that happened was a draw pass, so the tab
// list must hold exactly the windows FormWindows() finds.
std::string CheckInvariants(CMdiFrame& oFrame, bool bAfterDraw);

// Reads the band (rows 0 to 24) and the 3-pixel border of an MDI client's
// window as they are on screen. Everything it needs (the window DC, a
// memory DC, a DIB section and a brush) is made when it is constructed, so
// that it still reads when the process can make no GDI object any more.
class NonClientReader {
public:
    explicit NonClientReader(HWND hClient);
    ~NonClientReader();
    NonClientReader(const NonClientReader&) = delete;
    NonClientReader& operator=(const NonClientReader&) = delete;

    bool Ready() const { return m_pBits != nullptr; }
    int Width() const { return m_w; }
    // Every pixel of the window row by row (RGB); the client area reads as
    // 0xFF000000. Empty when not ready.
    std::vector<COLORREF> Read() const;
    // Paints the band and border with a colour no style uses, so that a
    // draw that paints nothing shows.
    void Blank() const;

private:
    HWND m_hClient;
    int m_w = 0, m_h = 0;
    HDC m_hWindowDC = nullptr;
    HDC m_hMem = nullptr;
    HBITMAP m_hBmp = nullptr;
    HGDIOBJ m_hOld = nullptr;
    HBRUSH m_hBlank = nullptr;
    void* m_pBits = nullptr;
};

// Allocated blocks in the heap that holds the subclass thunks.
long ThunkHeapBlocks();

std::string Narrow(const std::wstring& s);
