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

CBandLayout& CBandLayout::operator=(const CBandLayout& o) {
    m_uTabRects = o.m_uTabRects;
    m_rcScrollLeft = o.m_rcScrollLeft;
    m_rcScrollRight = o.m_rcScrollRight;
    m_rcClose = o.m_rcClose;
    m_lButtonsWidth = o.m_lButtonsWidth;
    m_lRowEnd = o.m_lRowEnd;
    m_lScroll = o.m_lScroll;
    m_hLastActive = o.m_hLastActive;
    m_lRowWidth = o.m_lRowWidth;
    m_lWidth = o.m_lWidth;
    return *this;
}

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
    case kScrollLeftButton: return m_rcScrollLeft;
    case kScrollRightButton: return m_rcScrollRight;
    default: return m_rcClose;
    }
}

// The button rectangles are compared in strip coordinates, the tabs in
// tab-row coordinates; tab positions are those of the tab list.
CBandHit CBandLayout::HitTest(POINT ptStrip) const {
    int32_t x = ptStrip.x;
    const int32_t y = ptStrip.y;
    if (Contains(m_rcClose, x, y)) return {kCloseButton, -1};
    if (Contains(m_rcScrollRight, x, y)) return {CanScrollRight() ? kScrollRightButton : kNoButton, -1};
    if (Contains(m_rcScrollLeft, x, y)) return {CanScrollLeft() ? kScrollLeftButton : kNoButton, -1};
    // A tab scrolled under the buttons' area does not show there.
    if (x >= m_lRowEnd) return {0, 0};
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

void CBandLayout::LayoutButtons(int32_t lRight, const CButtonPlace& u) {
    const int32_t c = u.lCloseInset, t = u.lTop, b = u.lTop + u.lHeight, w = u.lWidth;
    m_rcClose = RECT{lRight - c, t, lRight - c + w, b};
    m_rcScrollRight = RECT{m_rcClose.left - w, t, m_rcClose.left, b};
    m_rcScrollLeft = RECT{m_rcScrollRight.left - w, t, m_rcScrollRight.left, b};
    m_lButtonsWidth = u.lReserved;
    m_lRowEnd = lRight - u.lReserved;
}

// A tab left of the shown part starts lMargin pixels into it; one beyond the
// buttons' edge (W - lEdge) ends lMargin pixels before it, and the last tab
// at it. An offset of lMargin or less becomes none.
void CBandLayout::ScrollIntoView(long lTab, int32_t lWidth, const CScrollReach& u) {
    const int32_t W = lWidth, m = u.lMargin;
    const RECT& r = TabRect(lTab);
    if (r.left - m_lScroll < 0) {
        m_lScroll = r.left - m;
    } else if (r.right - m_lScroll > W - u.lEdge) {
        m_lScroll = r.right - (W - u.lEdge) + m;
        if (TabRect(m_oTabs.Count()).right - m_lScroll == W - u.lEdge - m) m_lScroll -= m;
    }
    if (m_lScroll <= m) m_lScroll = 0;
}

void CBandLayout::KeepInView(long lActive, int32_t lWidth, const CScrollReach& u) {
    const long n = TabRectCount();
    const int32_t lRowWidth = n > 0 ? TabRect(n).right : 0;
    if (lRowWidth == m_lRowWidth && lWidth == m_lWidth) return;
    m_lRowWidth = lRowWidth;
    m_lWidth = lWidth;
    if (n == 0 || n != m_oTabs.Count()) return;
    ClampScroll(lWidth, u);
    if (lActive < 1 || lActive > n) return;
    const RECT& r = TabRect(lActive);
    if (r.left - m_lScroll < 0 || r.right - m_lScroll > lWidth - u.lEdge)
        ScrollIntoView(lActive, lWidth, u);
}

void CBandLayout::ClampScroll(int32_t lWidth, const CScrollReach& u) {
    if (m_oTabs.Count() == 0) return;
    const int32_t v = lWidth - u.lEdge;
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
