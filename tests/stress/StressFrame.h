// StressFrame: a real MDI frame with its MDI client, document windows of
// several classes and the tab strip control loaded on it at run time, as
// the soak program and the fuzzer drive it; the invariants of the control's
// state; and a read-back of the band and border as they are on screen.
#pragma once

#include "WinTest.h"
#include "zrMDITabs.h"
#include "zrMDITabsSite.h"
#include "zrMDITabsTestAccess.h"

#include <windows.h>
#include <wrl/client.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

using Access = zrMDITabsTestAccess;

// Window classes of the windows the stress runs put into the MDI client.
extern const wchar_t kStressFormClass[];    // document windows: "...Form..."
extern const wchar_t kStressPlainClass[];   // MDI children without "Form" in the name
extern const wchar_t kStressLowerClass[];   // "...form...": the word in other capitals
extern const wchar_t kStressInnerClass[];   // windows inside a document window

class StressFrame {
public:
    StressFrame() = default;
    ~StressFrame();
    StressFrame(const StressFrame&) = delete;
    StressFrame& operator=(const StressFrame&) = delete;

    // Registers the window classes (once per process).
    static void RegisterClasses();

    // The frame at (x, y) with its MDI client (sunken edge), shown and made
    // the foreground window. A recording procedure is put on the MDI client
    // before anything else subclasses it (see DrawPasses).
    bool Create(int x, int y, int w, int h);
    // The control, loaded from an empty design at run time, like the main
    // window's.
    void LoadControl(IzrMDITabsEvents* pEvents);
    // The control's termination; the frame stays.
    void TerminateControl();
    void DestroyFrame();

    // A document window (or any MDI child) of the given class.
    HWND NewChild(const wchar_t* sClass, const std::wstring& sCaption, DWORD dwStyle = 0);
    // A plain child window inside hParent (the MDI client or a document).
    HWND NewInner(HWND hParent, const wchar_t* sClass);
    // The window refuses WM_CLOSE while bRefuse is set.
    static void RefuseClose(HWND hWnd, bool bRefuse);
    // The next time hWnd is activated it has hTarget destroyed (WM_MDIDESTROY)
    // from inside its own activation.
    static void CloseOnActivation(HWND hWnd, HWND hTarget);

    // Every descendant of the MDI client whose class name contains "Form".
    std::vector<HWND> FormWindows() const;

    // Violations of the control's invariants, empty when there is none.
    // bAfterDraw: the last thing that happened was a draw pass, so the tab
    // list must hold exactly the windows FormWindows() finds.
    std::string CheckInvariants(bool bAfterDraw);

    // The window rectangle of the MDI client at (0, 0).
    RECT ClientWindowRect() const;
    // Cursor to strip coordinates (x, y) of the hit test: client + (2, 25).
    void CursorToStrip(int x, int y) const;
    // A mouse message over the band as WM_SETCURSOR brings it.
    void BandMessage(UINT uMsg, WORD wHitTest = HTNOWHERE) const;
    void ClientMessage(UINT uMsg) const;

    // Number of draw passes that reached the MDI client's previous
    // procedure: each asks it for the active child with a flag address.
    long DrawPasses() const;
    // WM_CLOSE messages that document windows refused.
    static long RefusedCloses();

    HWND hFrame() const { return m_hFrame; }
    HWND hClient() const { return m_hClient; }
    zrMDITabs& Tabs() { return *m_tabs.Get(); }
    bool HasControl() const { return m_tabs != nullptr; }
    WNDPROC ClientProcBefore() const { return m_pClientProcBefore; }

private:
    HWND m_hFrame = nullptr;
    HWND m_hClient = nullptr;
    WNDPROC m_pClientProcBefore = nullptr;  // the MDI client's procedure before the control
    std::unique_ptr<zrMDITabsSite> m_site;
    Microsoft::WRL::ComPtr<zrMDITabs> m_tabs;
};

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


// A square icon of one colour, lSize pixels.
HICON MakeStressIcon(int lSize, COLORREF clr);

std::string Narrow(const std::wstring& s);
