// CBandLook: what sets one style of the tab strip apart in a draw pass: its
// numbers (where the tabs start and how they join, where the buttons sit,
// how the band is composed, how far the row scrolls), where its colours
// come from, and its own drawing steps. The one draw pass (CBandPainter)
// runs the steps all styles share and calls the look's steps in between;
// LookOfStyle is the table of the looks, LookCount how many it holds.
#pragma once

#include "CBandLayout.h"
#include "CColorSlots.h"
#include "CMemoryDC.h"
#include "CTabList.h"
#include "ColorContrast.h"
#include "Dpi.h"

#include <windows.h>

#include <cstdint>
#include <vector>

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
    const CBandLayout& oLayout;  // the layout this pass makes
    bool bShowFocusRect;
    bool bFrameActive;
    HWND hActive;            // the active child; 0 when there are no tabs
    long lActive;            // its tab position, from the layout on; 0 for none
    // The look's own colour for the pass, worked out by BeginPass.
    int32_t lMiddle;
    // The scale of the pass; every length a step draws at is a length at
    // 96 dpi brought to it by Px.
    const DpiScale& uScale;

    int32_t Px(int32_t lPixels96) const { return uScale.Scale(lPixels96); }
    // The width of every line the pass draws.
    int32_t LineWidth() const { return uScale.LineWidth(); }

    // The inks a look has worked out for the tabs of this pass (a tab's own
    // colours and whether it is active, and the colours it is drawn in), so
    // that tabs alike are worked out once: the system's colours hold still
    // while the tabs are drawn.
    struct CKnownInk {
        CInkOnFace uLook;
        bool bActive;
        CInkOnFace uInk;
    };
    mutable std::vector<CKnownInk> uKnownInks = {};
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
        // The active tab is drawn this much wider on each side than laid
        // out, and hit where it is drawn.
        int32_t lActiveWiden = 0;
        // The tabs: top at lTabTop, bottom lTabBottomLess above the band's
        // bottom (the frame's rows, whatever the scale), the caption's
        // width plus lCaptionRoom wide, and lIconRoom more with icons (the
        // caption then starts lIconRoom in, the icon at (lIconLeft,
        // lIconTop) in the tab); the row surface is lRowSlack wider than
        // the row.
        int32_t lTabTop = 3;
        int32_t lTabBottomLess = 2;
        int32_t lCaptionRoom = 12;
        int32_t lIconRoom = 20;
        int32_t lIconLeft = 5;
        int32_t lIconTop = 3;
        int32_t lRowSlack = 10;
        // The buttons: lButtonWidth x lButtonHeight at y = lButtonTop.
        int32_t lButtonTop = 5;
        int32_t lButtonWidth = 14;
        int32_t lButtonHeight = 15;
        // Scrolling: the shown row ends lScrollEdge pixels left of the
        // window's right edge; a tab scrolled into view shows lScrollMargin
        // pixels in from an end; a scroll button moves the row lScrollStep.
        int32_t lScrollEdge = 49;
        int32_t lScrollMargin = 30;
        int32_t lScrollStep = 33;
        // A dragged tab drops at the first or the last place up to
        // lDragMargin pixels outside the row's ends.
        int32_t lDragMargin = 3;

        CBandLayout::CButtonPlace ButtonPlace() const {
            return {lCloseInset, lButtonsWidth, lButtonTop, lButtonWidth, lButtonHeight};
        }
        CBandLayout::CScrollReach Reach() const { return {lScrollEdge, lScrollMargin}; }

        // These numbers, written at 96 dpi, at scale u: every length through
        // the one rule (DpiScale::Scale), so that at 96 dpi they are these.
        CNumbers Scaled(const DpiScale& u) const;
    };

    explicit CBandLook(const CNumbers& uNumbers) : m_uNumbers(uNumbers) {}
    CBandLook(const CBandLook&) = delete;
    CBandLook& operator=(const CBandLook&) = delete;

    // The numbers at 96 dpi, and at scale u.
    const CNumbers& Numbers() const { return m_uNumbers; }
    CNumbers Numbers(const DpiScale& u) const { return m_uNumbers.Scaled(u); }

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
    // One visible tab: its shape, the text colour and, for the active tab,
    // the focus rectangle. The caption follows, bold for the active tab,
    // and the icon.
    virtual void DrawTab(const CBandPass& p, long i, bool bActive) const = 0;
    // The area behind the three buttons, on the window surface.
    virtual void DrawButtonArea(const CBandPass& p) const = 0;
    // The look of the button under the cursor (a BandButton); its glyph
    // follows.
    virtual void DrawHotButton(const CBandPass& p, int32_t lButton, bool bPressed) const = 0;

protected:
    ~CBandLook() = default;

private:
    CNumbers m_uNumbers;
};

// The look of a Style value; none for a value outside 0..LookCount() - 1.
const CBandLook* LookOfStyle(int32_t lStyle);
// How many looks the table holds: the styles that paint.
int32_t LookCount();

}  // namespace render
