// Small owners of handles (COM references, GDI objects, icons) and a scoped
// select-into-DC helper, so that nothing leaks when an error unwinds.
#pragma once

#include <windows.h>
#include <unknwn.h>

#include <utility>

// A counted COM reference, released when the owner goes.
template <typename T>
class ComPtr {
public:
    ComPtr() = default;
    ComPtr(T* p) : m_p(p) { if (m_p) m_p->AddRef(); }
    ComPtr(const ComPtr& other) : ComPtr(other.m_p) {}
    ComPtr(ComPtr&& other) noexcept : m_p(other.m_p) { other.m_p = nullptr; }
    ~ComPtr() { Reset(); }

    ComPtr& operator=(const ComPtr& other) {
        ComPtr(other).Swap(*this);
        return *this;
    }
    ComPtr& operator=(ComPtr&& other) noexcept {
        ComPtr(std::move(other)).Swap(*this);
        return *this;
    }
    ComPtr& operator=(T* p) {
        ComPtr(p).Swap(*this);
        return *this;
    }

    void Reset() {
        if (m_p) {
            T* p = m_p;
            m_p = nullptr;
            p->Release();
        }
    }
    // Releases what is held and gives the address for an out parameter.
    T** Put() {
        Reset();
        return &m_p;
    }
    // Takes over a reference without adding one.
    void Attach(T* p) {
        Reset();
        m_p = p;
    }
    T* Get() const { return m_p; }
    T* operator->() const { return m_p; }
    explicit operator bool() const { return m_p != nullptr; }
    void Swap(ComPtr& other) noexcept { std::swap(m_p, other.m_p); }

    template <typename U>
    HRESULT As(ComPtr<U>& out) const {
        if (!m_p) return E_POINTER;
        return m_p->QueryInterface(__uuidof(U), reinterpret_cast<void**>(out.Put()));
    }

private:
    T* m_p = nullptr;
};

// A GDI object (font, pen, brush, bitmap), deleted when the owner goes.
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

    void Reset(H h = nullptr) {
        if (m_h) DeleteObject(m_h);
        m_h = h;
    }
    H Get() const { return m_h; }
    explicit operator bool() const { return m_h != nullptr; }

private:
    H m_h = nullptr;
};

// An icon made by LoadImage or CreateIcon, destroyed when the owner goes.
class IconHandle {
public:
    IconHandle() = default;
    explicit IconHandle(HICON h) : m_h(h) {}
    IconHandle(const IconHandle&) = delete;
    IconHandle& operator=(const IconHandle&) = delete;
    ~IconHandle() { Reset(); }

    void Reset(HICON h = nullptr) {
        if (m_h) DestroyIcon(m_h);
        m_h = h;
    }
    HICON Get() const { return m_h; }

private:
    HICON m_h = nullptr;
};

// Selects an object into a DC for one scope and puts the old one back.
class SelectInDC {
public:
    SelectInDC(HDC hDC, HGDIOBJ hObject) : m_hDC(hDC), m_hOld(SelectObject(hDC, hObject)) {}
    SelectInDC(const SelectInDC&) = delete;
    SelectInDC& operator=(const SelectInDC&) = delete;
    ~SelectInDC() {
        if (m_hOld && m_hOld != HGDI_ERROR) SelectObject(m_hDC, m_hOld);
    }

private:
    HDC m_hDC;
    HGDIOBJ m_hOld;
};

// A BSTR owned for one scope.
class BStr {
public:
    BStr() = default;
    explicit BStr(const wchar_t* s, UINT n) : m_b(SysAllocStringLen(s, n)) {}
    BStr(const BStr&) = delete;
    BStr& operator=(const BStr&) = delete;
    ~BStr() { SysFreeString(m_b); }
    BSTR Get() const { return m_b; }
    BSTR* Put() {
        SysFreeString(m_b);
        m_b = nullptr;
        return &m_b;
    }

private:
    BSTR m_b = nullptr;
};
