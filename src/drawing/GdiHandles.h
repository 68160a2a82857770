// Small owners of GDI handles (objects, device contexts) and the scoped
// select-into-DC helpers, so that whatever a drawing operation makes is
// released before it returns, also when an error unwinds it.
#pragma once

#include <windows.h>

// Owns a pen, brush, bitmap, palette, font or region: DeleteObject on exit.
template <class H>
class GdiObject {
public:
    explicit GdiObject(H h = nullptr) : m_h(h) {}
    ~GdiObject() {
        if (m_h) DeleteObject(m_h);
    }
    GdiObject(const GdiObject&) = delete;
    GdiObject& operator=(const GdiObject&) = delete;

    H get() const { return m_h; }

private:
    H m_h;
};

using OwnedPen = GdiObject<HPEN>;
using OwnedBrush = GdiObject<HBRUSH>;
using OwnedBitmap = GdiObject<HBITMAP>;
using OwnedPalette = GdiObject<HPALETTE>;

// Owns an icon: DestroyIcon on exit.
class OwnedIcon {
public:
    explicit OwnedIcon(HICON h = nullptr) : m_h(h) {}
    ~OwnedIcon() {
        if (m_h) DestroyIcon(m_h);
    }
    OwnedIcon(const OwnedIcon&) = delete;
    OwnedIcon& operator=(const OwnedIcon&) = delete;

    HICON get() const { return m_h; }

private:
    HICON m_h;
};

// Owns a device context made by CreateDC or CreateCompatibleDC: DeleteDC on exit.
class OwnedDC {
public:
    explicit OwnedDC(HDC h = nullptr) : m_h(h) {}
    ~OwnedDC() {
        if (m_h) DeleteDC(m_h);
    }
    OwnedDC(const OwnedDC&) = delete;
    OwnedDC& operator=(const OwnedDC&) = delete;

    HDC get() const { return m_h; }

private:
    HDC m_h;
};

// A window's device context (the screen's for a null window): ReleaseDC on exit.
class WindowDC {
public:
    explicit WindowDC(HWND hWnd = nullptr) : m_hWnd(hWnd), m_h(GetDC(hWnd)) {}
    ~WindowDC() {
        if (m_h) ReleaseDC(m_hWnd, m_h);
    }
    WindowDC(const WindowDC&) = delete;
    WindowDC& operator=(const WindowDC&) = delete;

    HDC get() const { return m_h; }

private:
    HWND m_hWnd;
    HDC m_h;
};

// Selects an object into a DC and selects the previous one back on exit.
// Declare it after the owner of the object, so that the object is out of the
// DC before it is deleted. A null object is not selected.
class SelectInDC {
public:
    SelectInDC(HDC hDC, HGDIOBJ hObj)
        : m_hDC(hDC), m_hOld(hDC && hObj ? SelectObject(hDC, hObj) : nullptr) {}
    ~SelectInDC() {
        if (m_hOld) SelectObject(m_hDC, m_hOld);
    }
    SelectInDC(const SelectInDC&) = delete;
    SelectInDC& operator=(const SelectInDC&) = delete;

private:
    HDC m_hDC;
    HGDIOBJ m_hOld;
};

// The same for a logical palette, which SelectObject does not take; the
// palette is realised when it goes in.
class SelectPaletteInDC {
public:
    SelectPaletteInDC(HDC hDC, HPALETTE hPal)
        : m_hDC(hDC), m_hOld(hDC && hPal ? SelectPalette(hDC, hPal, FALSE) : nullptr) {
        if (m_hOld) RealizePalette(m_hDC);
    }
    ~SelectPaletteInDC() {
        if (m_hOld) SelectPalette(m_hDC, m_hOld, FALSE);
    }
    SelectPaletteInDC(const SelectPaletteInDC&) = delete;
    SelectPaletteInDC& operator=(const SelectPaletteInDC&) = delete;

private:
    HDC m_hDC;
    HPALETTE m_hOld;
};
