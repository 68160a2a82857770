// CBandLayout: where the last draw put the parts of the band: the tab
// rectangles, the three buttons at the right end and the width reserved for
// them, the scroll offset of the tab row and the active window of that draw,
// with the hit test and the can-scroll checks that read them. A draw pass
// makes a new one from the last, which the control keeps; the mouse
// handling, and anything else that needs to know what is where on the
// band, reads it. The distances it scrolls by are the look's numbers.
#pragma once

#include "BandButton.h"
#include "CTabList.h"

#include <windows.h>

#include <cstdint>
#include <vector>

// What lies under a point of the band.
struct CBandHit {
    int32_t lButton;  // a BandButton
    int32_t lTab;     // tab position; 0 none, -1 over a button
};

class CBandLayout {
public:
    // The layout is read against the tab list: tab position i of the list
    // is entry i of the layout.
    explicit CBandLayout(const CTabList& oTabs) : m_oTabs(oTabs) {}
    // A copy reads the same tab list; assignment takes what the other
    // layout holds and keeps its own tab list.
    CBandLayout(const CBandLayout&) = default;
    CBandLayout& operator=(const CBandLayout& o);

    // --- what the last draw left ---
    // Tabs laid out by the last draw that found tabs.
    long TabRectCount() const { return static_cast<long>(m_uTabRects.size()); }
    // The rectangle of tab position i (1..TabRectCount) in tab-row
    // coordinates (a tab is shown Scroll() pixels further left); throws
    // std::out_of_range for a position the last draw did not lay out.
    const RECT& TabRect(long i) const;
    const std::vector<RECT>& TabRects() const { return m_uTabRects; }
    const RECT& ScrollLeftRect() const { return m_rcScrollLeft; }
    const RECT& ScrollRightRect() const { return m_rcScrollRight; }
    const RECT& CloseRect() const { return m_rcClose; }
    // The rectangle of a button (kScrollLeftButton, kScrollRightButton or
    // kCloseButton).
    const RECT& ButtonRect(int32_t lButton) const;
    int32_t ButtonsWidth() const { return m_lButtonsWidth; }
    int32_t Scroll() const { return m_lScroll; }
    // The active child at the last draw with tabs; 0 after one without.
    HWND LastActive() const { return m_hLastActive; }

    // What lies under a point in strip coordinates (client x + 2, client y
    // + the band height). Buttons and tabs include their edges; a disabled
    // scroll button gives code 0; of two tabs sharing a column the lower
    // position wins; a tab is not hit in the buttons' area, where it does
    // not show.
    CBandHit HitTest(POINT ptStrip) const;
    bool CanScrollLeft() const { return m_lScroll > 0; }
    // True while the last tab still reaches under the buttons.
    bool CanScrollRight() const;

    // --- written by the draw pass ---
    // n tabs, to be given their rectangles.
    void ResetTabs(long n) { m_uTabRects.assign(static_cast<size_t>(n), RECT{}); }
    RECT& TabRectToSet(long i);
    // Where the buttons sit: the close button lCloseInset pixels left of the
    // right edge, the two scroll buttons left of it, each lWidth x lHeight
    // at y = lTop; lReserved pixels at the right end are kept for them.
    struct CButtonPlace {
        int32_t lCloseInset;
        int32_t lReserved;
        int32_t lTop;
        int32_t lWidth;
        int32_t lHeight;
    };
    void LayoutButtons(int32_t lRight, const CButtonPlace& uPlace);
    void SetLastActive(HWND hWnd) { m_hLastActive = hWnd; }
    // How far the row scrolls: the shown row ends lEdge pixels left of the
    // window's right edge, and a tab scrolled into view is shown lMargin
    // pixels in from an end.
    struct CScrollReach {
        int32_t lEdge;
        int32_t lMargin;
    };
    // Scrolls the row so that tab lTab shows in a window lWidth wide.
    void ScrollIntoView(long lTab, int32_t lWidth, const CScrollReach& uReach);
    // Once the row or the window's width changed since the last call: the
    // offset kept within what the row needs (ClampScroll), and the tab
    // lActive (0 for none) scrolled into view if that left it out of view.
    void KeepInView(long lActive, int32_t lWidth, const CScrollReach& uReach);

    // --- written by the mouse handling ---
    void SetScroll(int32_t lScroll) { m_lScroll = lScroll; }
    // Keeps the last tab from scrolling further left than the buttons' edge
    // of a window lWidth wide.
    void ClampScroll(int32_t lWidth, const CScrollReach& uReach);
    // Tab position i left the list since the last draw.
    void RemoveTab(long i);

    friend struct zrMDITabsTestAccess;

private:
    const CTabList& m_oTabs;
    std::vector<RECT> m_uTabRects;  // entry i - 1 is tab position i
    RECT m_rcScrollLeft = {};
    RECT m_rcScrollRight = {};
    RECT m_rcClose = {};
    int32_t m_lButtonsWidth = 0;
    // Where the buttons' area begins: no tab shows from there on.
    int32_t m_lRowEnd = INT32_MAX;
    int32_t m_lScroll = 0;          // never negative
    HWND m_hLastActive = nullptr;
    // The row's and the window's width at the last KeepInView.
    int32_t m_lRowWidth = 0;
    int32_t m_lWidth = 0;
};
