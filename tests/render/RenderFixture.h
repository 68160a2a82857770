// Fixture of the rendering tests: a real MDI frame at a known place on the
// screen with its MDI client and document windows, the tab strip control
// loaded on it at run time, and ways to read back what a draw pass left on
// the window and on the two surfaces.
#pragma once

#include "WinTest.h"
#include "zrMDITabs.h"
#include "zrMDITabsSite.h"
#include "zrMDITabsTestAccess.h"

#include <gtest/gtest.h>
#include <windows.h>
#include <wrl/client.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

using Access = zrMDITabsTestAccess;

// What the control raised, in order. A ColorChanged handler can be given a
// colour to write into the colour it is passed, or told to raise an error.
class RenderEvents : public IzrMDITabsEvents {
public:
    void TabBarClick(int16_t&, int32_t&, int32_t&) override { ++m_lTabBarClicks; }
    void TabClick(int32_t&, int16_t&, int32_t&, int32_t&) override { ++m_lTabClicks; }
    void ColorChanged(int32_t& Color) override;

    std::vector<int32_t> m_lColors;  // the colour of every ColorChanged
    int m_lTabBarClicks = 0;
    int m_lTabClicks = 0;
    bool m_bReplace = false;         // write m_lReplacement into Color
    int32_t m_lReplacement = 0;
    bool m_bThrow = false;           // raise an error out of the handler
    std::function<void()> m_onColorChanged;  // run inside the handler
};

extern const wchar_t kRenderFrameClass[];
extern const wchar_t kRenderFormClass[];   // document windows ("...Form...")
extern const wchar_t kPlainFormClass[];    // a plain child window of the MDI client

class RenderTest : public ::testing::Test {
protected:
    static constexpr int kS = 25;  // the band height

    void SetUp() override;
    void TearDown() override;

    // Frame at (0, 0) of the screen with its MDI client, and the control on
    // it in the given style; the frame is made the active window.
    void CreateFrame(int w = 640, int h = 300);
    void LoadControl(int32_t lStyle);
    HWND NewChild(const std::wstring& sCaption);
    // A window inside the MDI client that is not an MDI child.
    HWND NewPlainChild(const std::wstring& sCaption);
    void Activate(HWND hChild);
    // One draw pass.
    void Draw();

    // --- what was drawn ---
    // A pixel of the MDI client's window (window coordinates), as seen on screen.
    COLORREF WinPx(int x, int y);
    // A pixel of the tab-row surface (tab-row coordinates).
    COLORREF RowPx(int x, int y);
    // A pixel of the window surface.
    COLORREF MemPx(int x, int y);
    // Where tab-row column x shows in the window.
    int RowToWindowX(int x);
    // Paints the whole band of the MDI client's window in one colour.
    void FillBand(COLORREF c);

    // --- layout ---
    int W();  // window width of the MDI client
    int H();
    RECT Tab(long i);
    long TabCount();
    long TabIndex(HWND hChild);
    // Width of a caption in the control's font (Tahoma 8.25 pt), measured
    // on a DC of our own.
    int CaptionWidth(const std::wstring& sCaption, bool bBold);

    // The cursor to tab-row or band coordinates of the hit test.
    void CursorToStrip(int x, int y);

    HWND m_hFrame = nullptr;
    HWND m_hClient = nullptr;
    std::unique_ptr<zrMDITabsSite> m_site;
    Microsoft::WRL::ComPtr<zrMDITabs> m_tabs;
    RenderEvents m_events;
};

// A system colour as GDI gives it.
inline COLORREF Sys(int nIndex) { return GetSysColor(nIndex); }

// The OLE colour of a system colour index.
inline int32_t Ole(int nIndex) { return static_cast<int32_t>(0x80000000u | static_cast<unsigned>(nIndex)); }

// The hot colour of a button in the slanted styles.
COLORREF SlantedHotColor();

// One row of a vertical gradient from top to bottom over h rows, as the
// drawing surface computes it.
COLORREF GradientRow(COLORREF top, COLORREF bottom, int h, int row);

// The body of a tab in the slanted styles: the slanted or the plain shape.
struct TabBody {
    TabBody(const RECT& r, bool bSlanted);
    ~TabBody();
    TabBody(const TabBody&) = delete;
    TabBody& operator=(const TabBody&) = delete;
    bool Contains(int x, int y) const { return PtInRegion(hRgn, x, y) != FALSE; }
    // The body's gradient at row y (top colour in the box's first row).
    COLORREF Gradient(COLORREF top, COLORREF bottom, int y) const;
    HRGN hRgn;
    RECT box;
};

// Prints a colour for failure messages.
std::string Hex(COLORREF c);

#define EXPECT_PX(actual, expected) EXPECT_EQ(Hex(actual), Hex(expected))
#define ASSERT_PX(actual, expected) ASSERT_EQ(Hex(actual), Hex(expected))
