// Fixture of the tab strip tests: a real MDI frame with its MDI client and
// document windows, the control loaded on the frame through its site, an
// event recorder, and the access struct that reaches the control's state.
#pragma once

#include "WinTest.h"
#include "zrMDITabs.h"
#include "zrMDITabsSite.h"
#include "zrMDITabsTestAccess.h"

#include <gtest/gtest.h>
#include <windows.h>
#include <wrl/client.h>

#include <memory>
#include <string>
#include <vector>

using Access = zrMDITabsTestAccess;

// What the control raised, in order.
struct RaisedEvent {
    enum Kind { TabBarClick, TabClick, ColorChanged } kind;
    int32_t hWnd;
    int16_t button;
    int32_t x, y;
    int32_t color;
};

class EventRecorder : public IzrMDITabsEvents {
public:
    void TabBarClick(int16_t& Button, int32_t& X, int32_t& Y) override {
        m_items.push_back({RaisedEvent::TabBarClick, 0, Button, X, Y, 0});
    }
    void TabClick(int32_t& hWnd, int16_t& Button, int32_t& X, int32_t& Y) override {
        m_items.push_back({RaisedEvent::TabClick, hWnd, Button, X, Y, 0});
    }
    void ColorChanged(int32_t& Color) override {
        m_items.push_back({RaisedEvent::ColorChanged, 0, 0, 0, 0, Color});
    }
    std::vector<RaisedEvent> m_items;
};

// Messages sent to document windows and to the MDI client (while a
// recorder is installed on it), each with its nesting depth: 0 for a
// message sent while no recorded message is being handled.
extern MessageLog g_log;
extern std::vector<int> g_logDepth;
void ClearLog();

extern const wchar_t kFrameClass[];
extern const wchar_t kFormClass[];  // the document windows' class ("...Form...")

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

class TabStripTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // Creates the frame and its MDI client (with its sunken edge).
    void CreateFrame(int x = 40, int y = 40, int w = 600, int h = 440);
    // Creates the site and the control and loads it from the site's design.
    void LoadControl(bool bUserMode = true);
    void ResizeFrame(int w, int h);
    HWND NewChild(const wchar_t* sCaption, const wchar_t* sClass = kFormClass);

    // The tab list as window handles, in order.
    std::vector<HWND> TabHandles();
    std::vector<int32_t> TabColors();
    HWND ActiveChild();

    // A layout like one a draw leaves: tab rectangles given in tab-row
    // coordinates and the buttons at the right end.
    void SetLayout(const std::vector<RECT>& rcTabs);
    // Places the cursor at strip coordinates (x, y) or client coordinates.
    void CursorToStrip(int x, int y);
    void CursorToClient(int x, int y);
    // A mouse message over the band as WM_SETCURSOR brings it.
    void BandMessage(UINT uMsg);
    void ClientMessage(UINT uMsg);
    int WindowWidth();

    HWND m_hFrame = nullptr;
    HWND m_hClient = nullptr;
    std::unique_ptr<zrMDITabsSite> m_site;
    Microsoft::WRL::ComPtr<zrMDITabs> m_tabs;
    EventRecorder m_events;
    WNDPROC m_pClientProcBefore = nullptr;
};

inline RECT Rc(int l, int t, int r, int b) { return RECT{l, t, r, b}; }
