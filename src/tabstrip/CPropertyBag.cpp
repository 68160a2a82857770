// CPropertyBag: the store of a control's saved properties, name -> value.
#include "IzrMDITabsContainer.h"

#include <ocidl.h>
#include <olectl.h>

namespace {

// The IUnknown identity of an object value, or null for any other value.
IUnknown* ObjectOf(const VARIANT& v) {
    if (v.vt != VT_DISPATCH && v.vt != VT_UNKNOWN) return nullptr;
    IUnknown* p = v.vt == VT_DISPATCH ? static_cast<IUnknown*>(v.pdispVal) : v.punkVal;
    if (!p) return nullptr;
    IUnknown* pIdentity = nullptr;
    if (FAILED(p->QueryInterface(IID_IUnknown, reinterpret_cast<void**>(&pIdentity)))) return nullptr;
    pIdentity->Release();  // only the address is compared
    return pIdentity;
}

bool IsObject(const VARIANT& v) { return v.vt == VT_DISPATCH || v.vt == VT_UNKNOWN; }

// Objects are equal when they are the same object; other values when VarCmp
// finds them equal.
bool SameValue(const VARIANT& a, const VARIANT& b) {
    if (IsObject(a) || IsObject(b)) {
        if (!IsObject(a) || !IsObject(b)) return false;
        return ObjectOf(a) == ObjectOf(b);
    }
    VARIANT va = a, vb = b;  // VarCmp takes non-const pointers; it does not change them
    return VarCmp(&va, &vb, LOCALE_USER_DEFAULT, 0) == static_cast<HRESULT>(VARCMP_EQ);
}

}  // namespace

CPropertyBag::~CPropertyBag() { Clear(); }

CPropertyBag::CPropertyBag(const CPropertyBag& other) { *this = other; }

CPropertyBag& CPropertyBag::operator=(const CPropertyBag& other) {
    if (this == &other) return *this;
    Clear();
    for (const auto& item : other.m_values) {
        VARIANT v;
        VariantInit(&v);
        if (SUCCEEDED(CopyValue(&v, item.second))) m_values.emplace(item.first, v);
    }
    return *this;
}

// A font is copied with IFont::Clone; every other value with VariantCopy.
HRESULT CPropertyBag::CopyValue(VARIANT* pDest, const VARIANT& vSource) {
    VariantInit(pDest);
    IUnknown* pObject = IsObject(vSource) ? ObjectOf(vSource) : nullptr;
    if (pObject) {
        IFont* pFont = nullptr;
        if (SUCCEEDED(pObject->QueryInterface(IID_IFont, reinterpret_cast<void**>(&pFont)))) {
            IFont* pClone = nullptr;
            HRESULT hr = pFont->Clone(&pClone);
            pFont->Release();
            if (FAILED(hr)) return hr;
            IDispatch* pDisp = nullptr;
            hr = pClone->QueryInterface(IID_IDispatch, reinterpret_cast<void**>(&pDisp));
            pClone->Release();
            if (FAILED(hr)) return hr;
            pDest->vt = VT_DISPATCH;
            pDest->pdispVal = pDisp;
            return S_OK;
        }
    }
    return VariantCopy(pDest, const_cast<VARIANT*>(&vSource));
}

VARIANT CPropertyBag::ReadProperty(const std::wstring& sName, const VARIANT& vDefault) const {
    VARIANT v;
    VariantInit(&v);
    auto it = m_values.find(sName);
    if (it != m_values.end()) {
        if (SUCCEEDED(CopyValue(&v, it->second))) return v;
        VariantInit(&v);
    }
    // The default is handed back as it is: an object default is the caller's
    // own object, not a copy.
    VariantCopy(&v, const_cast<VARIANT*>(&vDefault));
    return v;
}

void CPropertyBag::WriteProperty(const std::wstring& sName, const VARIANT& vValue,
                                 const VARIANT& vDefault) {
    auto it = m_values.find(sName);
    if (it != m_values.end()) {
        VariantClear(&it->second);
        m_values.erase(it);
    }
    if (SameValue(vValue, vDefault)) return;
    VARIANT v;
    if (SUCCEEDED(CopyValue(&v, vValue))) m_values.emplace(sName, v);
}

bool CPropertyBag::Exists(const std::wstring& sName) const { return m_values.count(sName) != 0; }

void CPropertyBag::Clear() {
    for (auto& item : m_values) VariantClear(&item.second);
    m_values.clear();
}
