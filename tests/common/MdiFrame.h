// MdiFrame: the tests' MDI frame, as the program's main window is one: a
// top-level frame with its MDI client (sunken edge), the tab strip control
// loaded on the frame through its site, an event recorder as its host's
// handlers, and page windows of the program's shape (TestPage). Under
// everything that subclasses the MDI client sits a counter of draw passes.
// The soak program, the fuzzer and every test fixture of the tab strip use it.
#pragma once

#include "EventRecorder.h"
#include "TestPage.h"
#include "WinTest.h"
#include "zrMDITabs.h"
#include "zrMDITabsSite.h"

#include <windows.h>
#include <wrl/client.h>

#include <memory>
#include <string>
#include <vector>

// Plain child windows that a page or the MDI client may hold.
extern const wchar_t kTestInnerClass[];

class CMdiFrame {
public:
    static constexpr int kS = 25;       // the band height
    static constexpr int kBorder = 3;   // the MDI client's border

    CMdiFrame() = default;
    ~CMdiFrame();
    CMdiFrame(const CMdiFrame&) = delete;
    CMdiFrame& operator=(const CMdiFrame&) = delete;

    // The frame at (x, y) with its MDI client, shown, made the foreground
    // window and painted.
    bool Create(int x, int y, int w, int h);
    // The control, made on a site of the frame and loaded from the site's
    // design; its events go to pEvents (nullptr: m_events).
    void Load(bool bUserMode = true, IzrMDITabsEvents* pEvents = nullptr);
    // The frame lays out its client again, so that the band is reserved now.
    void ReserveBand();
    // Load at run time and ReserveBand, as the main window does.
    void LoadAtRunTime(IzrMDITabsEvents* pEvents = nullptr);
    // The control's termination; the frame stays.
    void TerminateControl();
    void DestroyFrame();

    // A page (or another MDI child of the page procedure) in the MDI client.
    HWND OpenPage(const std::wstring& sCaption, const wchar_t* sClass = kTestPageClass,
                  DWORD dwStyle = 0);
    // A plain child window inside hParent (the MDI client or a page), of
    // the inner class or another.
    HWND NewInner(HWND hParent, const wchar_t* sClass = kTestInnerClass);

    // Every descendant of the MDI client whose class name contains "Form".
    std::vector<HWND> FormWindows() const;
    // The tab list as window handles, in order, and its colour numbers.
    std::vector<HWND> TabHandles();
    std::vector<int32_t> TabColors();
    HWND ActiveChild() const;

    // The window rectangle of the MDI client at (0, 0).
    RECT ClientWindowRect() const;
    // Cursor to strip coordinates (x, y) of the hit test: client + (2, 25),
    // or to client coordinates.
    void CursorToStrip(int x, int y) const;
    void CursorToClient(int x, int y) const;
    // A mouse message over the band as WM_SETCURSOR brings it.
    void BandMessage(UINT uMsg, WORD wHitTest = HTNOWHERE) const;
    // A mouse message in the client area (the control reads the cursor).
    void ClientMessage(UINT uMsg) const;

    // Draw passes that reached the MDI client's procedure under the
    // control: each asks it for the active child with a flag's address.
    long DrawPasses() const;

    HWND hFrame() const { return m_hFrame; }
    HWND hClient() const { return m_hClient; }
    zrMDITabs& Tabs() { return *m_tabs.Get(); }
    bool HasControl() const { return m_tabs != nullptr; }
    WNDPROC ClientProcBefore() const { return m_pClientProcBefore; }

    HWND m_hFrame = nullptr;
    HWND m_hClient = nullptr;
    WNDPROC m_pClientProcBefore = nullptr;  // the MDI client's procedure before the control
    std::unique_ptr<zrMDITabsSite> m_site;
    Microsoft::WRL::ComPtr<zrMDITabs> m_tabs;
    EventRecorder m_events;
};

// Messages sent to pages (WM_CLOSE) and to the MDI client (while a
// ClientRecorder is installed on it), each with its nesting depth: 0 for a
// message sent while no recorded message is being handled.
extern MessageLog g_log;
extern std::vector<int> g_logDepth;
void ClearLog();

// Installs a recording procedure over whatever the MDI client has now and
// takes it away again.
class ClientRecorder {
public:
    explicit ClientRecorder(HWND hClient);
    ~ClientRecorder();
    ClientRecorder(const ClientRecorder&) = delete;
    ClientRecorder& operator=(const ClientRecorder&) = delete;

private:
    HWND m_hClient;
};

// The messages at depth 0 that the two MDI command sequences can send.
std::vector<RecordedMessage> SequenceMessages();
