// CTabList: the tab strip's tab list: one entry per tab, in display order
// (position 1 is the leftmost tab), each the MDI child window it stands for
// and the colour number 1..8 it was given when it was added.
#pragma once

#include "KeyedCollection.h"

#include <windows.h>

#include <cstdint>
#include <string>
#include <vector>

class CTabList {
public:
    // Told of every tab that joins or leaves the list, as it happens.
    class ISink {
    public:
        virtual void TabAdded(HWND hWnd) = 0;
        // lPosition: where the tab stood; the list no longer holds it.
        virtual void TabRemoved(long lPosition, HWND hWnd) = 0;

    protected:
        ~ISink() = default;
    };

    explicit CTabList(ISink* pSink = nullptr) : m_pSink(pSink) {}

    long Count() const { return m_cTabs.Count(); }
    // The window of tab position i (1..Count) as a 32-bit handle, and as
    // a window handle; the colour number of that tab. Each throws
    // std::out_of_range for a position the list does not have.
    int32_t Item(long i) const { return m_cTabs.Item(i); }
    HWND Window(long i) const { return ToHwnd(m_cTabs.Item(i)); }
    int32_t ColorNumber(long i) const { return m_cColorIndex.Item(i); }
    // The position of the tab of hWnd, 0 when it has none.
    long Position(HWND hWnd) const;
    // The colour number handed to the tab added last; 0 before the first.
    int32_t NextColor() const { return m_lNextColor; }

    // The two keyed collections, for reading: the windows and the colour
    // numbers, at the same positions under the same keys.
    const KeyedCollection<int32_t>& Tabs() const { return m_cTabs; }
    const KeyedCollection<int32_t>& ColorIndex() const { return m_cColorIndex; }

    // Brings the list in line with the windows found: found windows without
    // a tab join at the right end in the order found, each with the next
    // colour number; tabs of windows not found leave. The others keep their
    // order and colours.
    void Sync(const KeyedCollection<int32_t>& cFound);
    // Takes position i out of the list.
    void Remove(long i);
    // Moves the tab at lFrom to lTo (both positions, different); the others
    // keep their order, every tab its colour. Returns the moved tab's new
    // position, or 0 when the positions do not allow a move.
    long Move(long lFrom, long lTo);
    // Takes the tabs of windows that no longer exist out of the list;
    // returns the positions they stood at, the highest first.
    std::vector<long> DropVanished();
    // Empties the list; the colour numbers go on where they stood.
    void Clear();

    // Key of a tab: the handle as signed decimal text followed by "H".
    static std::wstring TabKey(int32_t h);
    // True when the collection holds an item under the key; a lookup that
    // fails for any reason gives false.
    static bool KeyExists(const KeyedCollection<int32_t>& cCollection, const std::wstring& sKey);

    // Handles are 32-bit; the collections hold them as int32_t.
    static HWND ToHwnd(int32_t h) { return reinterpret_cast<HWND>(static_cast<intptr_t>(h)); }
    static int32_t FromHwnd(HWND h) { return static_cast<int32_t>(reinterpret_cast<intptr_t>(h)); }

    friend struct zrMDITabsTestAccess;

private:
    ISink* m_pSink;
    KeyedCollection<int32_t> m_cTabs;        // window handles, keyed "<handle>H"
    KeyedCollection<int32_t> m_cColorIndex;  // colour number 1..8, same keys
    int32_t m_lNextColor = 0;
};
