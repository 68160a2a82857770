// CBandLayout: the layout the last draw left, its hit test, the can-scroll
// checks, and the scrolling that keeps a tab in view or the row at the
// buttons.
#include "CBandLayout.h"

#include <cstddef>
#include <stdexcept>

namespace {

bool Contains(const RECT& rc, int32_t x, int32_t y) {
    return x >= rc.left && x <= rc.right && y >= rc.top && y <= rc.bottom;
}

}  // namespace

const RECT& CBandLayout::TabRect(long i) const {
    if (i < 1 || i > TabRectCount()) throw std::out_of_range("tab not laid out");
    return m_uTabRects[static_cast<size_t>(i - 1)];
}

RECT& CBandLayout::TabRectToSet(long i) {
    if (i < 1 || i > TabRectCount()) throw std::out_of_range("tab not laid out");
    return m_uTabRects[static_cast<size_t>(i - 1)];
}

const RECT& CBandLayout::ButtonRect(int32_t lButton) const {
    switch (lButton) {
    case 1: return m_rcScrollLeft;
    case 2: return m_rcScrollRight;
    default: return m_rcClose;
    }
}

// The button rectangles are compared in strip coordinates, the tabs in
// tab-row coordinates; tab positions are those of the tab list.
CBandHit CBandLayout::HitTest(POINT ptStrip) const {
    int32_t x = ptStrip.x;
    const int32_t y = ptStrip.y;
    if (Contains(m_rcClose, x, y)) return {3, -1};
    if (Contains(m_rcScrollRight, x, y)) return {CanScrollRight() ? 2 : 0, -1};
    if (Contains(m_rcScrollLeft, x, y)) return {CanScrollLeft() ? 1 : 0, -1};
    x += m_lScroll;
    for (long i = 1; i <= m_oTabs.Count(); ++i) {
        if (Contains(TabRect(i), x, y)) return {0, static_cast<int32_t>(i)};
    }
    return {0, 0};
}

// The scroll-left button is the leftmost of the three.
bool CBandLayout::CanScrollRight() const {
    if (m_oTabs.Count() == 0) return false;
    const int32_t r = TabRect(m_oTabs.Count()).right;
    return r - m_lScroll + 1 > m_rcScrollLeft.left;
}

void CBandLayout::LayoutButtons(int32_t lRight, int32_t lCloseInset, int32_t lButtonsWidth) {
    const int32_t c = lCloseInset;
    m_rcClose = RECT{lRight - c, 5, lRight - c + 14, 20};
    m_rcScrollRight = RECT{m_rcClose.left - 14, 5, m_rcClose.left, 20};
    m_rcScrollLeft = RECT{m_rcScrollRight.left - 14, 5, m_rcScrollRight.left, 20};
    m_lButtonsWidth = lButtonsWidth;
}

// A tab left of the shown part starts 30 pixels into it; one beyond the
// buttons' edge (W - 49) ends 30 pixels before it, and the last tab at it.
void CBandLayout::ScrollIntoView(long lTab, int32_t lWidth) {
    const int32_t W = lWidth;
    const RECT& r = TabRect(lTab);
    if (r.left - m_lScroll < 0) {
        m_lScroll = r.left - 30;
    } else if (r.right - m_lScroll > W - 49) {
        m_lScroll = r.right - (W - 49) + 30;
        if (TabRect(m_oTabs.Count()).right - m_lScroll == W - 79) m_lScroll -= 30;
    }
    if (m_lScroll <= 30) m_lScroll = 0;
}

void CBandLayout::ClampScroll(int32_t lWidth) {
    if (m_oTabs.Count() == 0) return;
    const int32_t v = lWidth - 49;
    const int32_t r = TabRect(m_oTabs.Count()).right;
    if (r < v) {
        m_lScroll = 0;
    } else if (r > v && r - m_lScroll < v) {
        m_lScroll = r - v;
    }
}

void CBandLayout::RemoveTab(long i) {
    if (i >= 1 && i <= TabRectCount())
        m_uTabRects.erase(m_uTabRects.begin() + static_cast<std::ptrdiff_t>(i - 1));
}
