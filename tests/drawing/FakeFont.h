// A stand-in font object for the surface tests: an IFontDisp whose
// properties are given as variants, or as failures of the property read.
#pragma once

#include <windows.h>
#include <ocidl.h>
#include <olectl.h>

#include <cstdint>
#include <map>

// Answers late-bound property reads from a map keyed by DISPID, which the constructor fills with a
// plain Tahoma font. The setters build a variant and store it through Set, while Fail marks an
// entry so that Invoke returns an error for it. The map owns the strings and arrays in its
// variants, and Invoke hands out copies. Reference counting is only recorded, since the object's
// lifetime is that of its C++ scope.
class FakeFont : public IFontDisp {
public:
    struct Property {
        VARIANT value;
        HRESULT hrFailure;         // returned instead of the value when not S_OK
        // The pointer is kept, not the text, so the string must outlive the reads; a literal does.
        const wchar_t* sException;  // with DISP_E_EXCEPTION: the description
    };

    FakeFont() {
        SetString(DISPID_FONT_NAME, L"Tahoma");
        // Currency is scaled by 10000, so 82500 is a size of 8.25.
        SetCurrency(DISPID_FONT_SIZE, 82500);
        SetBool(DISPID_FONT_BOLD, false);
        SetBool(DISPID_FONT_ITALIC, false);
        SetBool(DISPID_FONT_UNDER, false);
        SetBool(DISPID_FONT_STRIKE, false);
        SetShort(DISPID_FONT_WEIGHT, 400);
        SetShort(DISPID_FONT_CHARSET, 0);
    }
    void RemoveAll() {
        // VARIANT has no destructor, so strings and arrays must be released before the map drops
        // its entries.
        for (auto& p : m_props) VariantClear(&p.second.value);
        m_props.clear();
    }
    ~FakeFont() {
        for (auto& p : m_props) VariantClear(&p.second.value);
    }

    void SetString(DISPID id, const wchar_t* s) {
        VARIANT v;
        V_VT(&v) = VT_BSTR;
        V_BSTR(&v) = SysAllocString(s);
        Set(id, v);
    }
    void SetCurrency(DISPID id, int64_t cy) {
        VARIANT v;
        V_VT(&v) = VT_CY;
        V_CY(&v).int64 = cy;
        Set(id, v);
    }
    void SetBool(DISPID id, bool b) {
        VARIANT v;
        V_VT(&v) = VT_BOOL;
        V_BOOL(&v) = b ? VARIANT_TRUE : VARIANT_FALSE;
        Set(id, v);
    }
    void SetShort(DISPID id, int16_t n) {
        VARIANT v;
        V_VT(&v) = VT_I2;
        V_I2(&v) = n;
        Set(id, v);
    }
    void SetEmptyArray(DISPID id) {  // a value that converts to nothing
        VARIANT v;
        V_VT(&v) = VT_ARRAY | VT_I4;
        // One element with lower bound 0; the array itself is what cannot become a string or
        // number.
        V_ARRAY(&v) = SafeArrayCreateVector(VT_I4, 0, 1);
        Set(id, v);
    }
    void Fail(DISPID id, HRESULT hr, const wchar_t* sException = nullptr) {
        // An id not in the map gets a zeroed entry, which is VT_EMPTY. An existing value stays
        // stored but unread until a setter lifts the failure.
        m_props[id].hrFailure = hr;
        m_props[id].sException = sException;
    }

    // IUnknown
    HRESULT STDMETHODCALLTYPE QueryInterface(REFIID riid, void** ppv) override {
        if (riid == IID_IUnknown || riid == IID_IDispatch || riid == IID_IFontDisp) {
            *ppv = static_cast<IFontDisp*>(this);
            AddRef();
            return S_OK;
        }
        *ppv = nullptr;
        return E_NOINTERFACE;
    }
    ULONG STDMETHODCALLTYPE AddRef() override { return ++m_refs; }
    ULONG STDMETHODCALLTYPE Release() override { return --m_refs; }  // lives on the stack

    // IDispatch
    HRESULT STDMETHODCALLTYPE GetTypeInfoCount(UINT* pn) override {
        *pn = 0;
        return S_OK;
    }
    HRESULT STDMETHODCALLTYPE GetTypeInfo(UINT, LCID, ITypeInfo**) override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE GetIDsOfNames(REFIID, LPOLESTR*, UINT, LCID, DISPID*) override {
        return DISP_E_UNKNOWNNAME;
    }
    HRESULT STDMETHODCALLTYPE Invoke(DISPID id, REFIID, LCID, WORD wFlags, DISPPARAMS*,
                                     VARIANT* pResult, EXCEPINFO* pExcep, UINT*) override {
        // Counts every call, including those that fail below.
        ++m_reads;
        auto it = m_props.find(id);
        if (it == m_props.end() || !(wFlags & DISPATCH_PROPERTYGET)) return DISP_E_MEMBERNOTFOUND;
        if (it->second.hrFailure != S_OK) {
            if (it->second.hrFailure == DISP_E_EXCEPTION && pExcep) {
                pExcep->scode = CTL_E_ILLEGALFUNCTIONCALL;
                // The caller receives both strings and must free them.
                pExcep->bstrDescription = SysAllocString(it->second.sException);
                pExcep->bstrSource = SysAllocString(L"FakeFont");
            }
            return it->second.hrFailure;
        }
        return VariantCopy(pResult, &it->second.value);
    }

    // Starts at 1 for the owner, so a balanced user leaves it at 1.
    ULONG m_refs = 1;
    int m_reads = 0;

private:
    // Takes over what v holds, so callers must not clear it. The old value is freed first and any
    // earlier failure is cancelled.
    void Set(DISPID id, const VARIANT& v) {
        Property& p = m_props[id];
        VariantClear(&p.value);
        p.value = v;
        p.hrFailure = S_OK;
    }
    std::map<DISPID, Property> m_props;
};
