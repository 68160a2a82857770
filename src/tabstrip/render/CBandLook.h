// CBandLook: what sets one style of the tab strip apart in a draw pass: its
// numbers (where the tabs start and how they join, where the buttons sit,
// how the band is composed), where its colours come from, and its own
// drawing steps. The one draw pass (zrMDITabs::DrawPass, Redraw.cpp) runs
// the steps all styles share and calls the look's steps in between;
// LookOfStyle is the table of the five looks.
#pragma once

#include "CBandLayout.h"
#include "CColorSlots.h"
#include "CMemoryDC.h"
#include "CTabList.h"

#include <windows.h>

#include <cstdint>
#include <functional>

namespace render {

// One draw pass as a look's steps see it.
struct CBandPass {
    HDC hWindowDC;           // the MDI client's window DC
    RECT rc;                 // its window rectangle moved to (0, 0): (0, 0, W, H)
    int32_t W, H, S;         // window width and height, band height
    CMemoryDC& oMemDC;       // window surface: the band is composed here
    CMemoryDC& oTabDC;       // tab-row surface: the whole, unscrolled row
    CColorSlots& uSlots;
    int32_t (&lColors)[8];   // the tab colour table
    const CTabList& oTabs;
    CBandLayout& oLayout;
    bool bShowFocusRect;
    bool bFrameActive;
    HWND hActive;            // the active child; 0 when there are no tabs
    long lActive;            // its tab position, from the layout on; 0 for none
    // Sets the Bold of the control's font and gives the font to the
    // tab-row surface.
    std::function<void(bool)> SetTabFont;
    // The look's own colour for the pass, worked out by BeginPass.
    int32_t lMiddle;
};

class CBandLook {
public:
    struct CNumbers {
        int32_t lFirstLeft;     // left edge of the first tab
        int32_t lShared;        // columns neighbouring tabs share: next left = R - lShared
        int32_t lCloseInset;    // the close button starts this far left of the right edge
        int32_t lButtonsWidth;  // width reserved at the right end for the buttons
        // Composition: the row is copied to (lRowInset, lRowInset) of the
        // window surface from (scroll, lRowInset), S - lRowLess rows high;
        // the window surface then goes to the window, S - lBandLess rows
        // high (S rows without tabs). Without tabs the row is copied only
        // when bRowWithoutTabs.
        int32_t lRowInset;
        int32_t lRowLess;
        int32_t lBandLess;
        bool bRowWithoutTabs;
    };

    explicit CBandLook(const CNumbers& uNumbers) : m_uNumbers(uNumbers) {}
    CBandLook(const CBandLook&) = delete;
    CBandLook& operator=(const CBandLook&) = delete;

    const CNumbers& Numbers() const { return m_uNumbers; }

    // --- colours ---
    // Fills the slots this style reads.
    virtual void SetStyleColors(CColorSlots& uSlots) const = 0;
    // What ColorChanged passes when the active tab changed (tab p.lActive):
    // the slot or table entry itself, so that a handler's change stays.
    virtual int32_t& ActiveTabColor(const CBandPass& p) const = 0;
    // The colour passed with the ColorChanged that follows a click on a tab
    // with colour number k.
    virtual int32_t ClickColor(const int32_t (&lColors)[8], int32_t k) const = 0;
    // The button glyphs, and the hollow of a disabled scroll arrow.
    virtual int32_t GlyphColor(const CColorSlots& uSlots) const = 0;
    virtual int32_t HollowColor(const CColorSlots& uSlots) const = 0;

    // --- drawing steps, in the order of the pass ---
    // Once the active child is known: the look's colours for the pass.
    virtual void BeginPass(CBandPass& p) const = 0;
    // The 3-pixel border of the MDI client window, with pens on the window DC.
    virtual void DrawBorder(const CBandPass& p) const = 0;
    // The band on the window surface.
    virtual void DrawBand(const CBandPass& p) const = 0;
    // Both surfaces when there are no tabs.
    virtual void DrawEmptyBand(const CBandPass& p) const = 0;
    // The tab row's background, over the whole sized row surface.
    virtual void DrawRowBackground(const CBandPass& p) const = 0;
    // One visible tab: its shape, the text colour, the font's Bold (through
    // p.SetTabFont) and, for the active tab, the focus rectangle. The
    // caption and icon follow.
    virtual void DrawTab(const CBandPass& p, long i, bool bActive) const = 0;
    // The area behind the three buttons, on the window surface.
    virtual void DrawButtonArea(const CBandPass& p) const = 0;
    // The look of the button under the cursor (code 1, 2 or 3); its glyph
    // follows.
    virtual void DrawHotButton(const CBandPass& p, int32_t lButton, bool bPressed) const = 0;

protected:
    ~CBandLook() = default;

private:
    CNumbers m_uNumbers;
};

// The look of a Style value; none for a value outside 0..4.
const CBandLook* LookOfStyle(int32_t lStyle);

}  // namespace render
