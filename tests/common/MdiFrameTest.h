// MdiFrameTest: the test fixture of the tab strip's tests: the MDI frame of
// MdiFrame (the control on it, the event recorder, pages of the program's
// shape), the steps tests take with it, and the read-back of what a draw
// pass left on the window and on the two surfaces.
#pragma once

#include "MdiFrame.h"
#include "WinTest.h"
#include "zrMDITabsTestAccess.h"

#include <gtest/gtest.h>
#include <windows.h>

#include <string>
#include <vector>

using Access = zrMDITabsTestAccess;

// A plain child window class of the MDI client (not an MDI child) whose
// name holds "Form".
extern const wchar_t kPlainFormClass[];

class MdiFrameTest : public ::testing::Test, public CMdiFrame {
protected:
    void SetUp() override;
    void TearDown() override;

    // --- the frame and the control ---
    // The frame at (0, 0) of the screen, or at (x, y), with its MDI client.
    void CreateFrame(int w = 640, int h = 300);
    void CreateFrameAt(int x, int y, int w, int h);
    // The control made on the frame's site and loaded from its design.
    void LoadDesigned(bool bUserMode = true);
    // The control loaded at run time with the band reserved, in a style.
    void LoadControl(int32_t lStyle);
    // The frame at (40, 40), the control loaded from its design, and the
    // frame made 640 x 480, which lays out its client with the band reserved.
    void CreateDesignedFrame();
    // Frame, control in a style and n pages with long captions, each
    // activated through the MDI client as the program does with a page it
    // opens.
    void Open(int n, int32_t lStyle = 4, int w = 640);
    void ResizeFrame(int w, int h);

    // --- pages ---
    // A page, then a pass that gives it its tab at the right end.
    HWND NewChild(const std::wstring& sCaption);
    // A window inside the MDI client that is not an MDI child, then a pass.
    HWND NewPlainChild(const std::wstring& sCaption);
    // A page activated as a user opens one, kept in m_hPages.
    HWND NewPage(const std::wstring& sCaption);
    static std::wstring CaptionOf(int i);  // "Customer account 1 of the region"
    // Activation as the menu or the system does it.
    void Activate(HWND hChild);
    // Activation as a click on the page does: the page brought to the top,
    // which the system tells the pages (WM_CHILDACTIVATE, WM_MDIACTIVATE)
    // and not the MDI client. Nothing is pumped: the band's draw that the
    // page's activation asks for is still posted.
    void ActivateAsAClickDoes(HWND hChild);
    HWND ActivePage() const { return ActiveChild(); }

    // --- real input ---
    // The frame's activation or deactivation as the system tells it.
    void SendFrameActivation(bool bActive);
    // The pointer to the middle of a rectangle in the MDI client's window
    // coordinates (a button's, or a tab's shifted by the scroll), and the
    // mouse message there as the control gets it: through WM_SETCURSOR
    // over the band, as the MDI client's own message while the control
    // holds the capture.
    void MouseAt(const RECT& rcWindow, UINT uMsg);
    // The pointer off the band into the client area, and the message there
    // when the control holds the capture (otherwise a page gets it).
    void MouseOffBand(UINT uMsg);

    // --- drawing ---
    // One draw pass.
    void Draw();
    // A draw that changes nothing itself (the frame's non-client area is
    // painted again).
    void RepaintFrame();

    // --- what was drawn ---
    // A pixel of the MDI client's window (window coordinates), as seen on screen.
    COLORREF WinPx(int x, int y);
    // A pixel at screen coordinates, read through the MDI client's window DC.
    COLORREF ScreenPx(int x, int y);
    // A pixel of the tab-row surface (tab-row coordinates).
    COLORREF RowPx(int x, int y);
    // A pixel of the window surface.
    COLORREF MemPx(int x, int y);
    // Where tab-row column x shows in the window.
    int RowToWindowX(int x);
    // Paints the whole band of the MDI client's window in one colour.
    void FillBand(COLORREF c);
    // The band's rectangle on the screen.
    RECT Band();

    // --- layout ---
    int W();  // window width of the MDI client
    int WindowHeight();
    int WindowWidth() { return W(); }
    RECT Tab(long i);
    // Tab i's rectangle where the window shows it (window coordinates).
    RECT TabOnWindow(long i);
    long TabCount();
    long TabIndex(HWND hChild);
    // Width of a caption in the control's font (Tahoma 8.25 pt), measured
    // on a DC of our own.
    int CaptionWidth(const std::wstring& sCaption, bool bBold);
    // A caption of at most ten characters (a tab shows no more) that is
    // lWidth pixels wide in that font, bold or not; a failure when the
    // font's characters make none.
    std::wstring CaptionOfWidth(int lWidth, bool bBold);

    std::vector<HWND> m_hPages;
};

inline RECT Rc(int l, int t, int r, int b) { return RECT{l, t, r, b}; }

// A system colour as GDI gives it.
inline COLORREF Sys(int nIndex) { return GetSysColor(nIndex); }

// The OLE colour of a system colour index.
inline int32_t Ole(int nIndex) { return static_cast<int32_t>(0x80000000u | static_cast<unsigned>(nIndex)); }

// Prints a colour for failure messages, as #RRGGBB.
std::string Hex(COLORREF c);

#define EXPECT_PX(actual, expected) EXPECT_EQ(Hex(actual), Hex(expected))
#define ASSERT_PX(actual, expected) ASSERT_EQ(Hex(actual), Hex(expected))
