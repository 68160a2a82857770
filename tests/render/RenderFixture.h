// Fixture of the rendering tests: a real MDI frame at a known place on the
// screen with its MDI client and document windows, the tab strip control
// loaded on it at run time, and ways to read back what a draw pass left on
// the window and on the two surfaces.
#pragma once

#include "WinTest.h"
#include "zrMDITabs.h"
#include "zrMDITabsSite.h"

#include <gtest/gtest.h>
#include <windows.h>
#include <wrl/client.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

// Reaches the control's private state and drawing operations.
struct zrMDITabsTestAccess {
    using T = zrMDITabs;
    static void Redraw(T& o) { o.Redraw(o.m_hMDIClient); }
    static void RedrawWindow(T& o, HWND h) { o.Redraw(h); }
    static void SetStyleColors(T& o) { o.SetStyleColors(); }
    static Microsoft::WRL::ComPtr<IPictureDisp> GetTabIcon(T& o, HWND h) { return o.GetTabIcon(h); }
    static void HitTest(T& o, int32_t& c, int32_t& t) { o.HitTest(c, t); }
    static bool CanScrollLeft(T& o) { return o.CanScrollLeft(); }
    static bool CanScrollRight(T& o) { return o.CanScrollRight(); }

    static std::vector<RECT>& TabRects(T& o) { return o.m_uTabRects; }
    static KeyedCollection<int32_t>& Tabs(T& o) { return o.m_cTabs; }
    static KeyedCollection<int32_t>& ColorIndex(T& o) { return o.m_cColorIndex; }
    static int32_t* Colors(T& o) { return o.m_lColors; }
    static RECT& CloseRect(T& o) { return o.m_rcClose; }
    static RECT& ScrollRightRect(T& o) { return o.m_rcScrollRight; }
    static RECT& ScrollLeftRect(T& o) { return o.m_rcScrollLeft; }
    static int32_t& ButtonsWidth(T& o) { return o.m_lButtonsWidth; }
    static int32_t& Scroll(T& o) { return o.m_lScroll; }
    static HWND& LastActive(T& o) { return o.m_hLastActive; }
    static int32_t& HotButton(T& o) { return o.m_lHotButton; }
    static int32_t& PressedButton(T& o) { return o.m_lPressedButton; }
    static bool& FrameActive(T& o) { return o.m_bFrameActive; }
    static int32_t& StyleValue(T& o) { return o.m_lStyle; }
    static bool& ShowFocus(T& o) { return o.m_bShowFocusRect; }
    static CMemoryDC& MemDC(T& o) { return *o.m_oMemDC; }
    static CMemoryDC& TabDC(T& o) { return *o.m_oTabDC; }
    static IFontDisp* Font(T& o) { return o.m_oFont.Get(); }
    static IPictureDisp* DefaultPicture(T& o) { return o.picDefault.Get(); }

    // The twelve colour slots, in a fixed order.
    static std::vector<int32_t> Slots(T& o) {
        return {o.m_lClrBack,      o.m_lClrActiveTab,   o.m_lClrActiveText, o.m_lClrInactiveText,
                o.m_lClrHighlight, o.m_lClrBorder,      o.m_lClrShadow,     o.m_lClrFace,
                o.m_lClrGlyph,     o.m_lClrButtonLight, o.m_lClrButtonDark, o.m_lClrSeparator};
    }
    static int32_t& ClrBack(T& o) { return o.m_lClrBack; }
    static int32_t& ClrBorder(T& o) { return o.m_lClrBorder; }
    static int32_t& ClrGlyph(T& o) { return o.m_lClrGlyph; }

    // Everything the draw pass keeps between passes goes, as for a control
    // that has not drawn yet: new surfaces first (the old ones let go of
    // the kept fonts), then the caches.
    static void DropPassCaches(T& o) {
        o.m_oMemDC = std::make_unique<CMemoryDC>();
        o.m_oTabDC = std::make_unique<CMemoryDC>();
        o.ReleaseTabCaches();
    }
    static size_t KeptTabIcons(T& o) { return o.m_oTabIcons.Count(); }
    static size_t KeptCaptionWidths(T& o) { return o.m_oCaptionWidths.Count(); }
    static size_t KeptTabFonts(T& o) { return o.m_oTabFonts.Count(); }
};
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
