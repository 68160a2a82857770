// CBandLayout: where the last draw put the parts of the band: the tab
// rectangles, the three buttons at the right end and the width reserved for
// them, the scroll offset of the tab row and the active window of that draw,
// with the hit test and the can-scroll checks that read them. The draw pass
// writes it; the mouse handling, and anything else that needs to know what
// is where on the band, reads it.
#pragma once

#include "CTabList.h"

#include <windows.h>

#include <cstdint>
#include <vector>

// What lies under a point of the band.
struct CBandHit {
    int32_t lButton;  // 0 none, 1 scroll left, 2 scroll right, 3 close
    int32_t lTab;     // tab position; 0 none, -1 over a button
};

class CBandLayout {
public:
    // The layout is read against the tab list: tab position i of the list
    // is entry i of the layout.
    explicit CBandLayout(const CTabList& oTabs) : m_oTabs(oTabs) {}
    CBandLayout(const CBandLayout&) = delete;
    CBandLayout& operator=(const CBandLayout&) = delete;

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
    // The rectangle of button code 1, 2 or 3.
    const RECT& ButtonRect(int32_t lButton) const;
    int32_t ButtonsWidth() const { return m_lButtonsWidth; }
    int32_t Scroll() const { return m_lScroll; }
    // The active child at the last draw with tabs; 0 after one without.
    HWND LastActive() const { return m_hLastActive; }

    // What lies under a point in strip coordinates (client x + 2, client y
    // + the band height). Buttons and tabs include their edges; a disabled
    // scroll button gives code 0; of two tabs sharing a column the lower
    // position wins.
    CBandHit HitTest(POINT ptStrip) const;
    bool CanScrollLeft() const { return m_lScroll > 0; }
    // True while the last tab still reaches under the buttons.
    bool CanScrollRight() const;

    // --- written by the draw pass ---
    // n tabs, to be given their rectangles.
    void ResetTabs(long n) { m_uTabRects.assign(static_cast<size_t>(n), RECT{}); }
    RECT& TabRectToSet(long i);
    // The buttons from the right edge lRight: the close button lCloseInset
    // pixels in, the two scroll buttons left of it, all 14 x 15 at y = 5.
    void LayoutButtons(int32_t lRight, int32_t lCloseInset, int32_t lButtonsWidth);
    void SetLastActive(HWND hWnd) { m_hLastActive = hWnd; }
    // Scrolls the row so that tab lTab shows in a window lWidth wide.
    void ScrollIntoView(long lTab, int32_t lWidth);

    // --- written by the mouse handling ---
    void SetScroll(int32_t lScroll) { m_lScroll = lScroll; }
    // Keeps the last tab from scrolling further left than the buttons' edge
    // of a window lWidth wide.
    void ClampScroll(int32_t lWidth);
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
    int32_t m_lScroll = 0;          // never negative
    HWND m_hLastActive = nullptr;
};
