// CBandPainter: draws the band, one pass at a time, from a read-only view of
// it (the tab list, the active page, the look, the properties, the lit and
// held buttons, the layout of the last pass), and makes the layout of the
// new pass. It owns what a pass draws with and keeps between passes: the
// window and tab-row surfaces, the caches (tab icons, drawn icons, fonts,
// caption widths), the buttons' symbol font, the default tab picture and
// the band's colours (the colour slots and the tab colour table).
//
// A pass runs in two steps, so that the caller can raise what the pass
// found between them: LayOut draws the border and the band and lays the
// tabs out; Finish scrolls, draws the row and the buttons and composes the
// band into the window.
#pragma once

#include "CBandLayout.h"
#include "CBandLook.h"
#include "CCaptionWidthCache.h"
#include "CColorSlots.h"
#include "CFontCache.h"
#include "CMemoryDC.h"
#include "CTabIconCache.h"
#include "CTabList.h"
#include "Owners.h"

#include <windows.h>
#include <ocidl.h>
#include <olectl.h>
#include <wrl/client.h>

#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace render {

// The band as one pass reads it; nothing in it is written by the pass but
// the Bold setting of the font object, as the caption of each tab needs it.
struct CBandView {
    HWND hWnd;                  // the MDI client
    int32_t lStripHeight;       // the band's height
    const CTabList& oTabs;
    HWND hActive;               // the active child; 0 when there are no tabs
    const CBandLook& oLook;
    const CBandLayout& oLayout; // the layout of the last pass
    IFontDisp* pFont;           // the tabs' font; none draws in the surface's own
    bool bDrawIcons;
    bool bShowFocusRect;
    bool bFrameActive;
    int32_t lHotButton;         // BandButton lit, and held
    int32_t lPressedButton;
    const DpiScale& uScale;     // the scale the band is drawn at
};

class CBandPainter {
public:
    // One pass between its steps: the window DC, the captions read, the
    // look's colours for the pass and the layout the pass makes.
    class CPass {
    public:
        // A pass of the painter's surfaces, which must be there.
        CPass(CBandPainter& oPainter, const CBandView& v);
        CPass(const CPass&) = delete;
        CPass& operator=(const CPass&) = delete;

        // The layout the pass has made so far.
        const CBandLayout& Layout() const { return m_oLayout; }
        // Nothing more to draw: the band had no tabs.
        bool Done() const { return m_bDone; }
        // The layout found another active tab than the last pass.
        bool ActiveTabChanged() const { return m_bActiveChanged; }
        long ActiveTab() const { return m_p.lActive; }

    private:
        friend class CBandPainter;
        const CBandLook& m_oLook;
        DpiScale m_uScale;
        const CBandLook::CNumbers m_uNumbers;  // the look's numbers at m_uScale
        int32_t m_lIconSize;                   // the small-icon size at m_uScale
        const CMemoryDC* m_pMemDC;   // the surfaces the pass began on
        const CMemoryDC* m_pTabDC;
        WindowDC m_oWindowDC;
        CBandLayout m_oLayout;
        CBandPass m_p;
        // Entry i - 1: the window of tab i and its caption, as the layout read them.
        std::vector<std::pair<HWND, std::wstring>> m_sCaptions;
        bool m_bDone = false;
        bool m_bActiveChanged = false;
    };

    CBandPainter();
    CBandPainter(const CBandPainter&) = delete;
    CBandPainter& operator=(const CBandPainter&) = delete;

    // --- the surfaces: made for a control that runs, gone at termination ---
    void CreateSurfaces();
    // The surfaces first, then every cache (they hold fonts the surfaces had).
    void Release();
    bool HasSurfaces() const { return m_oMemDC && m_oTabDC; }
    // The surfaces pass p began on are still there.
    bool Holds(const CPass& p) const {
        return HasSurfaces() && m_oMemDC.get() == p.m_pMemDC && m_oTabDC.get() == p.m_pTabDC;
    }
    CMemoryDC& MemDC() { return *m_oMemDC; }
    CMemoryDC& TabDC() { return *m_oTabDC; }

    // --- the band's colours ---
    CColorSlots& Slots() { return m_uSlots; }
    int32_t (&Colors())[8] { return m_lColors; }
    // The colours the border is drawn in may be others afterwards.
    void SetStyleColors(const CBandLook& oLook) {
        m_bBorderWanted = true;
        oLook.SetStyleColors(m_uSlots);
    }
    // The colour ColorChanged passes when pass p found another active tab:
    // the slot or table entry itself.
    int32_t& ActiveTabColor(const CPass& p) const { return p.m_oLook.ActiveTabColor(p.m_p); }

    // --- the pass ---
    // The window's frame was painted, moved or changed: the next pass draws
    // the border again, whatever it was drawn from.
    void WantBorder() { m_bBorderWanted = true; }
    // Steps 1 to 7: the look's colours for the pass, the window surface, the
    // border and the band; without tabs the empty band is composed and the
    // pass is done; otherwise the tabs are laid out, each caption read once.
    void LayOut(CPass& p, const CBandView& v);
    // Steps 8 to 12, over the layout the caller has now (v.oLayout): the
    // new active tab scrolled into view, the offset kept within the row, the
    // row surface and its tabs, the buttons, and the composition.
    void Finish(CPass& p, const CBandView& v);

    // --- what the pass keeps ---
    // The picture drawn for a tab's window: its small icon, else its big
    // one, else the default picture.
    Microsoft::WRL::ComPtr<IPictureDisp> TabIcon(HWND hWnd);
    IPictureDisp* DefaultPicture() const { return m_picDefault.Get(); }
    // Lets the caches go of what they keep for windows without a tab.
    void ForgetGoneTabs(const CTabList& oTabs);
    // Lets go of every cache; the surfaces must be gone or never draw again.
    void ReleaseCaches();
    size_t KeptTabIcons() const { return m_oTabIcons.Count(); }
    size_t KeptCaptionWidths() const { return m_oCaptionWidths.Count(); }
    size_t KeptTabFonts() const { return m_oTabFonts.Count(); }
    size_t KeptGlyphFonts() const { return m_oGlyphFonts.Count(); }

private:
    void CreateDefaultPicture();
    // The steps of the pass.
    void SizeWindowSurface(const RECT& rc);
    // True when pass p must draw the border on the window v.hWnd.
    bool BorderNeeded(const CPass& p, const CBandView& v);
    // The window shows a vertical or horizontal scroll bar of its own.
    static bool ShowsScrollBar(HWND hWnd);
    void LayoutTabs(CPass& p, const CBandView& v);
    void SizeTabSurface(const CPass& p);
    bool IsTabVisible(const CPass& p, long lTab) const;
    void SetTabFont(IFontDisp* pFont, bool bBold);
    int32_t CaptionWidth(HWND hTab, const std::wstring& sCaption);
    SIZE CaptionExtent(HWND hTab, const std::wstring& sCaption);
    void DrawCaptionAndIcon(const CPass& p, const CBandView& v, long lTab);
    void SetGlyphFont(const DpiScale& u);
    void DrawButtonGlyph(const CPass& p, int32_t lButton, int32_t lPressedButton);
    void ComposeBand(const CPass& p, bool bTabs);

    // What the pass keeps. Declared before the surfaces, so that it goes
    // after them.
    CTabIconCache m_oTabIcons;
    CFontCache m_oTabFonts;          // the captions' fonts, on m_oTabDC
    CFontCache m_oGlyphFonts;        // the buttons' symbol font, on m_oMemDC
    CCaptionWidthCache m_oCaptionWidths;
    bool m_bTabFontKnown = false;  // m_oTabFonts holds the row surface's font ...
    LOGFONTA m_lfTabFont = {};     // ... made from this, since the last SetTabFont
    Microsoft::WRL::ComPtr<IFontDisp> m_oGlyphFont;  // "Marlett", 7 points at the scale
    int m_lGlyphDpi = 0;                             // the scale's DPI it was made for
    std::unique_ptr<CMemoryDC> m_oMemDC;
    std::unique_ptr<CMemoryDC> m_oTabDC;
    // Colour slots filled per style by SetStyleColors (OLE colours), and the
    // tab colour table.
    CColorSlots m_uSlots;
    int32_t m_lColors[8] = {};
    // What the border on the window was last drawn from, and whether the
    // window's frame needs it drawn again whatever that was.
    struct CBorderDrawn {
        const CBandLook* pLook;
        int32_t W;
        int32_t H;
        int32_t lMiddle;
        CColorSlots uSlots;
    };
    CBorderDrawn m_uBorderDrawn = {};
    bool m_bBorderWanted = true;
    // The default tab picture (a 15 x 13, 24-bit bitmap).
    Microsoft::WRL::ComPtr<IPictureDisp> m_picDefault;
};

}  // namespace render
