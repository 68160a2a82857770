// StressChecks: the invariants of the control's state and the read-back
// of the band and border.
#include "StressChecks.h"

#include "CEasySubclass_v1.h"
#include "WinTest.h"

#include <cstdio>
#include <set>

namespace {

// Checks the tab control's private state and the MDI client's geometry rule by rule, and copies
// the band and border off the screen into memory so that two states can be compared.
// CheckInvariants stops at the first broken rule and returns it as text. NonClientReader works
// straight on the window DC: Blank paints over the non-client parts, a draw by the control should
// cover that paint, and Read then fetches the pixels.
const int kStrip = CMdiFrame::kS;
const int kBorder = CMdiFrame::kBorder;

// For a window that is gone GetClassNameA writes nothing, so the zeroed buffer shows an empty
// class name.
std::string DescribeWindow(const char* sWhat, HWND h) {
    char sClass[260] = {};
    GetClassNameA(h, sClass, sizeof(sClass));
    char buf[400];
    std::snprintf(buf, sizeof(buf), "%s%p (class \"%s\", %s, parent %p)", sWhat, static_cast<void*>(h),
                  sClass, IsWindow(h) ? "exists" : "gone", static_cast<void*>(GetParent(h)));
    return buf;
}

// Window handles have only 32 significant bits, so widening the stored number gives back a value
// that compares equal to the HWND from Windows.
HWND H(int32_t h) { return reinterpret_cast<HWND>(static_cast<intptr_t>(h)); }

}  // namespace

// Works per wchar_t, so a character stored as a surrogate pair comes out as two question marks.
std::string Narrow(const std::wstring& s) {
    std::string out;
    for (wchar_t c : s) out += (c >= 32 && c < 127) ? static_cast<char>(c) : '?';
    return out;
}

std::string CheckInvariants(CMdiFrame& oFrame, bool bAfterDraw) {
    zrMDITabs& o = oFrame.Tabs();
    const auto& cTabs = Access::Tabs(o);
    const auto& cColors = Access::ColorIndex(o);
    char buf[256];
    // Has to come first: the loop below uses one position for both collections.
    if (cTabs.Count() != cColors.Count()) {
        std::snprintf(buf, sizeof(buf), "m_cTabs has %ld items, m_cColorIndex %ld", cTabs.Count(),
                      cColors.Count());
        return buf;
    }
    std::set<std::wstring> keys;
    for (long i = 1; i <= cTabs.Count(); ++i) {
        const std::wstring& k = cTabs.Key(i);
        if (k != cColors.Key(i))
            return "key at position " + std::to_string(i) + " differs: " + Narrow(k) + " / " +
                   Narrow(cColors.Key(i));
        if (k != Access::TabKey(cTabs.Item(i)))
            return "key " + Narrow(k) + " is not the key of its handle";
        // One set serves both collections, as their keys were just found equal at this position.
        if (!keys.insert(k).second) return "key " + Narrow(k) + " is there twice";
        const int32_t c = cColors.Item(i);
        if (c < 1 || c > 8)
            return "colour number " + std::to_string(c) + " at position " + std::to_string(i);
    }
    if (Access::Scroll(o) < 0) return "m_lScroll is " + std::to_string(Access::Scroll(o));
    // The data model: button codes 0..3, a pressed tab 0 or a position.
    for (int32_t b : {Access::HotButton(o), Access::PressedButton(o)})
        if (b < 0 || b > 3) return "button code " + std::to_string(b);
    // Catches a pressed position left over after the tab list became shorter.
    if (Access::PressedTab(o) < 0 || Access::PressedTab(o) > cTabs.Count())
        return "m_lPressedTab " + std::to_string(Access::PressedTab(o)) + " with " +
               std::to_string(cTabs.Count()) + " tabs";
    if (Access::NextColor(o) < 0 || Access::NextColor(o) > 8)
        return "m_lNextColor " + std::to_string(Access::NextColor(o));
    // The band stays reserved whatever the size, once there is room for it.
    const RECT rcW = oFrame.ClientWindowRect();
    if (rcW.right >= 2 * kBorder && rcW.bottom >= kStrip + kBorder) {
        RECT rcC = {};
        GetClientRect(oFrame.hClient(), &rcC);
        POINT pt = {0, 0};
        // The client origin in screen coordinates, less the window's corner, gives the width of
        // the left border and the height of the band.
        ClientToScreen(oFrame.hClient(), &pt);
        RECT rcScreen = {};
        GetWindowRect(oFrame.hClient(), &rcScreen);
        if (pt.x - rcScreen.left != kBorder || pt.y - rcScreen.top != kStrip ||
            rcC.right != rcW.right - 2 * kBorder || rcC.bottom != rcW.bottom - kStrip - kBorder) {
            std::snprintf(buf, sizeof(buf),
                          "client area at (%ld, %ld) size %ld x %ld in a window of %ld x %ld",
                          pt.x - rcScreen.left, pt.y - rcScreen.top, rcC.right, rcC.bottom,
                          rcW.right, rcW.bottom);
            return buf;
        }
    }
    if (bAfterDraw) {
        std::vector<HWND> found = oFrame.FormWindows();
        std::set<HWND> want(found.begin(), found.end());
        std::set<HWND> have;
        for (long i = 1; i <= cTabs.Count(); ++i) have.insert(H(cTabs.Item(i)));
        // A set drops duplicates, so the number of tabs is compared as well as the handles.
        if (want != have || static_cast<long>(want.size()) != cTabs.Count()) {
            std::snprintf(buf, sizeof(buf), "after a draw: %ld tabs for %u Form windows",
                          cTabs.Count(), static_cast<unsigned>(want.size()));
            std::string s = buf;
            for (HWND h : want)
                if (!have.count(h)) s += DescribeWindow(", no tab for ", h);
            for (HWND h : have)
                if (!want.count(h)) s += DescribeWindow(", a tab for ", h);
            return s;
        }
    }
    return std::string();
}

NonClientReader::NonClientReader(HWND hClient) : m_hClient(hClient) {
    RECT rc = {};
    GetWindowRect(hClient, &rc);
    m_w = rc.right - rc.left;
    m_h = rc.bottom - rc.top;
    // An empty window leaves every handle null and Ready() false; Read then returns nothing and
    // Blank does nothing.
    if (m_w <= 0 || m_h <= 0) return;
    m_hWindowDC = GetWindowDC(hClient);
    m_hMem = CreateCompatibleDC(m_hWindowDC);
    BITMAPINFO bmi = {};
    bmi.bmiHeader.biSize = sizeof(BITMAPINFOHEADER);
    bmi.bmiHeader.biWidth = m_w;
    // The negative height makes the DIB top-down, so row 0 comes first in memory and y * m_w + x
    // finds a pixel. At 32 bits per pixel the rows have no padding.
    bmi.bmiHeader.biHeight = -m_h;
    bmi.bmiHeader.biPlanes = 1;
    bmi.bmiHeader.biBitCount = 32;
    bmi.bmiHeader.biCompression = BI_RGB;
    m_hBmp = CreateDIBSection(m_hMem, &bmi, DIB_RGB_COLORS, &m_pBits, nullptr, 0);
    m_hBlank = CreateSolidBrush(RGB(255, 0, 255));
    // Clearing m_pBits is what makes Ready() false. Whatever was made stays in its member for the
    // destructor to free.
    if (!m_hWindowDC || !m_hMem || !m_hBmp || !m_hBlank) {
        m_pBits = nullptr;
        return;
    }
    m_hOld = SelectObject(m_hMem, m_hBmp);
}

NonClientReader::~NonClientReader() {
    // The bitmap must leave the memory DC before it can be deleted.
    if (m_hOld) SelectObject(m_hMem, m_hOld);
    if (m_hBmp) DeleteObject(m_hBmp);
    if (m_hMem) DeleteDC(m_hMem);
    if (m_hBlank) DeleteObject(m_hBlank);
    if (m_hWindowDC) ReleaseDC(m_hClient, m_hWindowDC);
}

std::vector<COLORREF> NonClientReader::Read() const {
    std::vector<COLORREF> out;
    if (!Ready()) return out;
    ::BitBlt(m_hMem, 0, 0, m_w, m_h, m_hWindowDC, 0, 0, SRCCOPY);
    // GDI may batch the copy; without the flush the bits could be read before it has happened.
    GdiFlush();
    const auto* p = static_cast<const uint32_t*>(m_pBits);
    out.resize(static_cast<size_t>(m_w) * m_h);
    for (int y = 0; y < m_h; ++y) {
        for (int x = 0; x < m_w; ++x) {
            const bool bClient = x >= kBorder && x < m_w - kBorder && y >= kStrip && y < m_h - kBorder;
            // The mask drops the unused top byte, so no real pixel can equal the client marker.
            // Red is in bits 16 to 23 here, unlike in RGB(), so compare these values only with
            // other results of Read.
            out[static_cast<size_t>(y) * m_w + x] = bClient ? 0xFF000000u : (p[y * m_w + x] & 0xFFFFFFu);
        }
    }
    return out;
}

void NonClientReader::Blank() const {
    if (!Ready()) return;
    const RECT parts[4] = {{0, 0, m_w, kStrip},
                           {0, kStrip, kBorder, m_h},
                           {m_w - kBorder, kStrip, m_w, m_h},
                           {0, m_h - kBorder, m_w, m_h}};
    // Painting through the window DC invalidates nothing, so the colour stays until something
    // draws over it.
    for (const RECT& r : parts) ::FillRect(m_hWindowDC, &r, m_hBlank);
    GdiFlush();
}

long ThunkHeapBlocks() { return CountBusyHeapBlocks(CEasySubclass_v1::ThunkHeap()); }
