// Fixture of the tab strip tests: a real MDI frame with its MDI client and
// document windows, the control loaded on the frame through its site, an
// event recorder, and the access struct that reaches the control's state.
#pragma once

#include "WinTest.h"
#include "zrMDITabs.h"
#include "zrMDITabsSite.h"

#include <gtest/gtest.h>
#include <windows.h>
#include <wrl/client.h>

#include <memory>
#include <string>
#include <vector>

// Reaches the control's private state and operations.
struct zrMDITabsTestAccess {
    using T = zrMDITabs;
    static HWND& hMDIClient(T& o) { return o.m_hMDIClient; }
    static int32_t& StripHeight(T& o) { return o.m_lStripHeight; }
    static bool& FrameActive(T& o) { return o.m_bFrameActive; }
    static KeyedCollection<int32_t>& Tabs(T& o) { return o.m_cTabs; }
    static KeyedCollection<int32_t>& ColorIndex(T& o) { return o.m_cColorIndex; }
    static KeyedCollection<int32_t>& Found(T& o) { return o.m_cFound; }
    static int32_t& NextColor(T& o) { return o.m_lNextColor; }
    static int32_t* Colors(T& o) { return o.m_lColors; }
    static std::vector<RECT>& TabRects(T& o) { return o.m_uTabRects; }
    static RECT& ScrollLeftRect(T& o) { return o.m_rcScrollLeft; }
    static RECT& ScrollRightRect(T& o) { return o.m_rcScrollRight; }
    static RECT& CloseRect(T& o) { return o.m_rcClose; }
    static int32_t& ButtonsWidth(T& o) { return o.m_lButtonsWidth; }
    static int32_t& Scroll(T& o) { return o.m_lScroll; }
    static int32_t& HotButton(T& o) { return o.m_lHotButton; }
    static int32_t& PressedButton(T& o) { return o.m_lPressedButton; }
    static int32_t& PressedTab(T& o) { return o.m_lPressedTab; }
    static bool& DragHold(T& o) { return o.m_bDragHold; }
    static POINT& DragAnchor(T& o) { return o.m_ptDragAnchor; }
    static int32_t& StyleValue(T& o) { return o.m_lStyle; }
    static int32_t& ClrGlyph(T& o) { return o.m_lClrGlyph; }
    static int32_t& ClrBack(T& o) { return o.m_lClrBack; }
    static bool HasSurfaces(T& o) { return o.m_oMemDC != nullptr || o.m_oTabDC != nullptr; }
    static bool HasSubclassers(T& o) { return o.m_oClientSubclass || o.m_oFrameSubclass; }
    static CEasySubclass_v1* ClientSubclass(T& o) { return o.m_oClientSubclass.get(); }
    static CEasySubclass_v1* FrameSubclass(T& o) { return o.m_oFrameSubclass.get(); }
    static CTimer* Timer(T& o) { return o.m_oTimer.get(); }
    static IFontDisp* OwnFont(T& o) { return o.m_oOwnFont.Get(); }
    static IPictureDisp* DefaultPicture(T& o) { return o.picDefault.Get(); }

    static void SyncTabs(T& o) { o.SyncTabs(); }
    static bool KeyExists(const KeyedCollection<int32_t>& c, const std::wstring& k) {
        return T::KeyExists(c, k);
    }
    static std::wstring TabKey(int32_t h) { return T::TabKey(h); }
    static void ActivateTab(T& o, long p) { o.ActivateTab(p); }
    static void CloseActiveTab(T& o) { o.CloseActiveTab(); }
    static void HitTest(T& o, int32_t& c, int32_t& t) { o.HitTest(c, t); }
    static bool CanScrollLeft(T& o) { return o.CanScrollLeft(); }
    static bool CanScrollRight(T& o) { return o.CanScrollRight(); }
    static void ScrollLeft(T& o) { o.ScrollLeft(); }
    static void ScrollRight(T& o) { o.ScrollRight(); }
    static void ClampScroll(T& o) { o.ClampScroll(); }
    static void MoveTab(T& o, long f, long t) { o.MoveTab(f, t); }
    static void Redraw(T& o) { o.Redraw(o.m_hMDIClient); }
    static HWND LastActive(T& o) { return o.m_hLastActive; }
    static long PassCount(T& o) { return o.m_lPassCount; }
    static CPageWatch* PageWatch(T& o) { return o.m_oPageWatch.get(); }
};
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
