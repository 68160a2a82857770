// Small owners of handles and values that must be given back: GDI objects,
// the scoped select-into-DC helpers, device contexts (made or borrowed),
// icons, VARIANTs and BSTRs, and taking over a new COM object's first
// reference. Each releases what it holds when it goes out of scope, also when
// an error unwinds. COM references are Microsoft::WRL::ComPtr.
#pragma once

#include <windows.h>
#include <oleauto.h>
#include <wrl/client.h>

// ---------------------------------------------------------------- GDI objects

// Owns a pen, brush, bitmap, palette, font or region: DeleteObject on exit.
template <typename H>
class GdiObject {
public:
    GdiObject() = default;
    explicit GdiObject(H h) : m_h(h) {}
    GdiObject(const GdiObject&) = delete;
    GdiObject& operator=(const GdiObject&) = delete;
    GdiObject(GdiObject&& other) noexcept : m_h(other.m_h) { other.m_h = nullptr; }
    GdiObject& operator=(GdiObject&& other) noexcept {
        if (this != &other) {
            Reset(other.m_h);
            other.m_h = nullptr;
        }
        return *this;
    }
    ~GdiObject() { Reset(); }

    // Deletes what is held and holds h instead.
    void Reset(H h = nullptr) {
        if (m_h) DeleteObject(m_h);
        m_h = h;
    }
    H Get() const { return m_h; }
    explicit operator bool() const { return m_h != nullptr; }

private:
    H m_h = nullptr;
};

using OwnedPen = GdiObject<HPEN>;
using OwnedBrush = GdiObject<HBRUSH>;
using OwnedBitmap = GdiObject<HBITMAP>;
using OwnedPalette = GdiObject<HPALETTE>;
using OwnedFont = GdiObject<HFONT>;
using OwnedRegion = GdiObject<HRGN>;

// Selects an object into a DC and selects the previous one back on exit.
// Declare it after the owner of the object, so that the object is out of the
// DC before it is deleted. A null object or DC selects nothing.
class SelectInDC {
public:
    SelectInDC(HDC hDC, HGDIOBJ hObject)
        : m_hDC(hDC), m_hOld(hDC && hObject ? SelectObject(hDC, hObject) : nullptr) {}
    ~SelectInDC() {
        if (m_hOld && m_hOld != HGDI_ERROR) SelectObject(m_hDC, m_hOld);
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

// ---------------------------------------------------------- device contexts

// A device context made by CreateDC or CreateCompatibleDC: DeleteDC on exit.
class OwnedDC {
public:
    explicit OwnedDC(HDC h = nullptr) : m_h(h) {}
    ~OwnedDC() {
        if (m_h) DeleteDC(m_h);
    }
    OwnedDC(const OwnedDC&) = delete;
    OwnedDC& operator=(const OwnedDC&) = delete;

    HDC Get() const { return m_h; }

private:
    HDC m_h;
};

// A device context borrowed from a window: ReleaseDC on exit. ClientDC and
// WindowDC below say which one is borrowed.
class ReleasedDC {
public:
    ~ReleasedDC() {
        if (m_h) ReleaseDC(m_hWnd, m_h);
    }
    ReleasedDC(const ReleasedDC&) = delete;
    ReleasedDC& operator=(const ReleasedDC&) = delete;

    HDC Get() const { return m_h; }

protected:
    ReleasedDC(HWND hWnd, HDC hDC) : m_hWnd(hWnd), m_h(hDC) {}

private:
    HWND m_hWnd;
    HDC m_h;
};

// The client area's device context of a window (GetDC); the screen's for a
// null window.
class ClientDC : public ReleasedDC {
public:
    explicit ClientDC(HWND hWnd) : ReleasedDC(hWnd, GetDC(hWnd)) {}
};

// The whole window's device context, non-client area included (GetWindowDC).
class WindowDC : public ReleasedDC {
public:
    explicit WindowDC(HWND hWnd) : ReleasedDC(hWnd, GetWindowDC(hWnd)) {}
};

// ------------------------------------------------------------------- icons

// Owns an icon made by CreateIcon, CopyIcon, CopyImage or LoadImage:
// DestroyIcon on exit.
class OwnedIcon {
public:
    explicit OwnedIcon(HICON h = nullptr) : m_h(h) {}
    ~OwnedIcon() { Reset(); }
    OwnedIcon(const OwnedIcon&) = delete;
    OwnedIcon& operator=(const OwnedIcon&) = delete;

    // Destroys what is held and holds h instead.
    void Reset(HICON h = nullptr) {
        if (m_h) DestroyIcon(m_h);
        m_h = h;
    }
    HICON Get() const { return m_h; }

private:
    HICON m_h;
};

// ------------------------------------------------------- automation values

// Owns a VARIANT: VariantClear on exit. Made empty, or taking over one that
// a call returned (its contents are then this owner's to clear).
class OwnedVariant {
public:
    OwnedVariant() { VariantInit(&m_v); }
    explicit OwnedVariant(const VARIANT& v) : m_v(v) {}
    ~OwnedVariant() { VariantClear(&m_v); }
    OwnedVariant(const OwnedVariant&) = delete;
    OwnedVariant& operator=(const OwnedVariant&) = delete;

    VARIANT* Get() { return &m_v; }

private:
    VARIANT m_v;
};

// Owns a BSTR: SysFreeString on exit.
class OwnedBstr {
public:
    OwnedBstr() = default;
    OwnedBstr(const wchar_t* s, UINT n) : m_b(SysAllocStringLen(s, n)) {}
    ~OwnedBstr() { SysFreeString(m_b); }
    OwnedBstr(const OwnedBstr&) = delete;
    OwnedBstr& operator=(const OwnedBstr&) = delete;

    BSTR Get() const { return m_b; }
    // Frees what is held and gives the address for an out parameter.
    BSTR* Put() {
        SysFreeString(m_b);
        m_b = nullptr;
        return &m_b;
    }

private:
    BSTR m_b = nullptr;
};

// ---------------------------------------------------------- COM references

// Takes over the one reference that a newly made object (new T, counted 1)
// starts with, without adding another. MinGW's ComPtr::Attach adds a
// reference, unlike other implementations of it, so it is not used for this.
template <typename T>
Microsoft::WRL::ComPtr<T> AdoptNew(T* pNew) {
    Microsoft::WRL::ComPtr<T> o;
    *o.GetAddressOf() = pNew;
    return o;
}
