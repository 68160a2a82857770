// CTabList: the tab list and the four ways it changes (sync with the found
// windows, remove, move, drop the tabs of windows that are gone); only here
// are the window list and the colour list changed, always both alike.
#include "CTabList.h"

long CTabList::Position(HWND hWnd) const {
    for (long i = 1; i <= m_cTabs.Count(); ++i)
        if (Window(i) == hWnd) return i;
    return 0;
}

void CTabList::Sync(const KeyedCollection<int32_t>& cFound) {
    for (long i = 1; i <= cFound.Count(); ++i) {
        const int32_t h = cFound.Item(i);
        const std::wstring k = TabKey(h);
        if (!KeyExists(m_cTabs, k)) {
            m_cTabs.Add(h, k);
            m_lNextColor = m_lNextColor + 1;
            if (m_lNextColor > 8) m_lNextColor = 1;
            m_cColorIndex.Add(m_lNextColor, k);
            if (m_pSink) m_pSink->TabAdded(ToHwnd(h));
        }
    }
    for (long i = m_cTabs.Count(); i >= 1; --i) {
        const std::wstring k = TabKey(m_cTabs.Item(i));
        if (!KeyExists(cFound, k)) Remove(i);
    }
}

void CTabList::Remove(long i) {
    const HWND hWnd = Window(i);
    m_cTabs.Remove(i);
    m_cColorIndex.Remove(i);
    if (m_pSink) m_pSink->TabRemoved(i, hWnd);
}

// Builds both lists anew: copying position i appends its window and its
// colour number under the window's key.
long CTabList::Move(long lFrom, long lTo) {
    const long n = m_cTabs.Count();
    if (lFrom == lTo || lFrom < 1 || lFrom > n || lTo < 1 || lTo > n) return 0;

    KeyedCollection<int32_t> cTabs, cColors;
    auto copy = [&](long i) {
        const int32_t h = m_cTabs.Item(i);
        const std::wstring k = TabKey(h);
        cTabs.Add(h, k);
        cColors.Add(m_cColorIndex.Item(i), k);
    };
    long lMoved = 0;
    if (lTo < lFrom) {
        for (long i = 1; i <= lTo - 1; ++i)
            if (i != lFrom) copy(i);
        copy(lFrom);
        lMoved = cTabs.Count();
        for (long i = lTo; i <= n; ++i)
            if (i != lFrom) copy(i);
    } else {
        for (long i = 1; i <= lTo; ++i)
            if (i != lFrom) copy(i);
        copy(lFrom);
        lMoved = cTabs.Count();
        for (long i = lTo + 1; i <= n; ++i)
            if (i != lFrom) copy(i);
    }
    m_cTabs = cTabs;
    m_cColorIndex = cColors;
    return lMoved;
}

std::vector<long> CTabList::DropVanished() {
    std::vector<long> lGone;
    for (long i = m_cTabs.Count(); i >= 1; --i) {
        if (!IsWindow(Window(i))) {
            Remove(i);
            lGone.push_back(i);
        }
    }
    return lGone;
}

void CTabList::Clear() {
    m_cTabs.Clear();
    m_cColorIndex.Clear();
}

std::wstring CTabList::TabKey(int32_t h) { return std::to_wstring(h) + L"H"; }

bool CTabList::KeyExists(const KeyedCollection<int32_t>& cCollection, const std::wstring& sKey) {
    try {
        (void)cCollection.Item(sKey);
        return true;
    } catch (...) {
        return false;
    }
}
