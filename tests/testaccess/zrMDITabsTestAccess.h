// zrMDITabsTestAccess: reaches the tab strip control's private state and
// operations for the tests, the demo's log and the benchmarks. One struct
// for all of them: the control befriends it.
#pragma once

#include "zrMDITabs.h"
#include "CTimer.h"

#include <windows.h>
#include <wrl/client.h>

#include <cstdint>
#include <string>
#include <vector>

struct zrMDITabsTestAccess {
    using T = zrMDITabs;

    // --- windows, surfaces, subclassers, timer ---
    static HWND hMDIClient(T& o) { return o.m_hMDIClient; }
    static int32_t StripHeight(T& o) { return o.m_oProps.StripHeight(); }
    static bool FrameActive(T& o) { return o.m_oBand.FrameActive(); }
    // The band as its readers see it.
    static ITabBand& Band(T& o) { return o.m_oBand; }
    static bool HasSurfaces(T& o) { return o.m_oDraw.Painter().HasSurfaces(); }
    static const CMemoryDC& MemDC(T& o) { return o.m_oDraw.Painter().MemDC(); }
    static const CMemoryDC& TabDC(T& o) { return o.m_oDraw.Painter().TabDC(); }
    static bool HasSubclassers(T& o) { return o.m_oClientSubclass || o.m_oFrameSubclass; }
    static CEasySubclass_v1* ClientSubclass(T& o) { return o.m_oClientSubclass.get(); }
    static CEasySubclass_v1* FrameSubclass(T& o) { return o.m_oFrameSubclass.get(); }
    static const CTimer* Timer(T& o) { return o.m_oMouse.m_oTimer.get(); }
    static const CPageWatch* PageWatch(T& o) { return o.m_oPageWatch.get(); }
    static long PassCount(T& o) { return o.m_oSchedule.PassCount(); }

    // --- the tab list ---
    static const CTabList& TabList(T& o) { return o.m_oTabs; }
    // The list's two collections; only the list changes them.
    static const KeyedCollection<int32_t>& Tabs(T& o) { return o.m_oTabs.m_cTabs; }
    static const KeyedCollection<int32_t>& ColorIndex(T& o) { return o.m_oTabs.m_cColorIndex; }
    static long TabCount(T& o) { return o.m_oTabs.Count(); }
    // The tab list as window handles, in order.
    static std::vector<HWND> TabWindows(T& o) {
        std::vector<HWND> out;
        for (long i = 1; i <= o.m_oTabs.Count(); ++i) out.push_back(o.m_oTabs.Window(i));
        return out;
    }
    static int32_t NextColor(T& o) { return o.m_oTabs.m_lNextColor; }
    static const int32_t* Colors(T& o) { return o.m_oDraw.Painter().Colors(); }
    static void SyncTabs(T& o) { o.SyncTabs(); }
    static bool KeyExists(const KeyedCollection<int32_t>& c, const std::wstring& k) {
        return CTabList::KeyExists(c, k);
    }
    static std::wstring TabKey(int32_t h) { return CTabList::TabKey(h); }
    static void MoveTab(T& o, long lFrom, long lTo) { o.m_oMouse.MoveTab(lFrom, lTo); }

    // --- the layout of the last draw ---
    static const CBandLayout& Layout(T& o) { return o.m_oLayout; }
    static RECT TabRect(T& o, long i) { return o.m_oLayout.TabRect(i); }
    static long TabPosition(T& o, HWND h) { return o.m_oTabs.Position(h); }
    // Entry i - 1 is the rectangle of tab position i.
    static const std::vector<RECT>& TabRects(T& o) { return o.m_oLayout.m_uTabRects; }
    static const RECT& ScrollLeftRect(T& o) { return o.m_oLayout.m_rcScrollLeft; }
    static const RECT& ScrollRightRect(T& o) { return o.m_oLayout.m_rcScrollRight; }
    static const RECT& CloseRect(T& o) { return o.m_oLayout.m_rcClose; }
    static int32_t ButtonsWidth(T& o) { return o.m_oLayout.m_lButtonsWidth; }
    static int32_t Scroll(T& o) { return o.m_oLayout.m_lScroll; }
    static HWND LastActive(T& o) { return o.m_oLayout.m_hLastActive; }

    // --- mouse state ---
    static int32_t HotButton(T& o) { return o.m_oMouse.m_oState.m_lHotButton; }
    static int32_t PressedButton(T& o) { return o.m_oMouse.m_oState.m_lPressedButton; }
    static int32_t PressedTab(T& o) { return o.m_oMouse.m_oState.m_lPressedTab; }
    static bool DragHold(T& o) { return o.m_oMouse.m_oState.m_bDragHold; }
    static POINT DragAnchor(T& o) { return o.m_oMouse.m_oState.m_ptDragAnchor; }

    // --- mouse handling, scrolling, the MDI command sequences ---
    static void HitTest(T& o, int32_t& c, int32_t& t) { o.m_oMouse.HitTest(c, t); }
    static bool CanScrollLeft(T& o) { return o.m_oLayout.CanScrollLeft(); }
    static bool CanScrollRight(T& o) { return o.m_oLayout.CanScrollRight(); }
    static void ActivateTab(T& o, long p) { o.m_oCommands.ActivateTab(p); }
    static void CloseActiveTab(T& o) { o.m_oCommands.CloseActiveTab(); }

    // --- properties and drawing ---
    static int32_t StyleValue(T& o) { return o.m_oProps.m_lStyle; }
    static bool ShowFocus(T& o) { return o.m_oProps.m_bShowFocusRect; }
    static IFontDisp* Font(T& o) { return o.m_oProps.m_oFont.Get(); }
    static IFontDisp* OwnFont(T& o) { return o.m_oProps.m_oOwnFont.Get(); }
    static IPictureDisp* DefaultPicture(T& o) { return o.m_oDraw.Painter().DefaultPicture(); }
    static void Redraw(T& o) { o.m_oDraw.Redraw(o.m_hMDIClient); }
    static void RedrawWindow(T& o, HWND h) { o.m_oDraw.Redraw(h); }
    static Microsoft::WRL::ComPtr<IPictureDisp> GetTabIcon(T& o, HWND h) { return o.m_oDraw.Painter().TabIcon(h); }

    // The twelve colour slots, in a fixed order.
    static std::vector<int32_t> Slots(T& o) {
        const CColorSlots& c = o.m_oDraw.Painter().Slots();
        return {c.m_lClrBack,      c.m_lClrActiveTab,   c.m_lClrActiveText, c.m_lClrInactiveText,
                c.m_lClrHighlight, c.m_lClrBorder,      c.m_lClrShadow,     c.m_lClrFace,
                c.m_lClrGlyph,     c.m_lClrButtonLight, c.m_lClrButtonDark, c.m_lClrSeparator};
    }
    static int32_t ClrBack(T& o) { return o.m_oDraw.Painter().Slots().m_lClrBack; }
    static int32_t ClrBorder(T& o) { return o.m_oDraw.Painter().Slots().m_lClrBorder; }
    static int32_t ClrGlyph(T& o) { return o.m_oDraw.Painter().Slots().m_lClrGlyph; }

    // --- what the draw pass keeps between passes ---
    // Everything goes, as for a control that has not drawn yet: new
    // surfaces first (the old ones let go of the kept fonts), then the caches.
    static void DropPassCaches(T& o) {
        o.m_oDraw.Painter().CreateSurfaces();
        o.m_oDraw.Painter().ReleaseCaches();
    }
    static size_t KeptTabIcons(T& o) { return o.m_oDraw.Painter().KeptTabIcons(); }
    static size_t KeptCaptionWidths(T& o) { return o.m_oDraw.Painter().KeptCaptionWidths(); }
    static size_t KeptTabFonts(T& o) { return o.m_oDraw.Painter().KeptTabFonts(); }
    static size_t KeptGlyphFonts(T& o) { return o.m_oDraw.Painter().KeptGlyphFonts(); }
};
