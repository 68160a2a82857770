// Fake automation objects for tests.
#include "FakeObjects.h"

// Gives back the one reference SetObject took for each object; texts and empty references have a
// null pObject and need nothing.
FakeObject::~FakeObject() {
    for (auto& p : m_uProps) {
        if (p.pObject) p.pObject->Release();
    }
}

// Keeps a reference of its own, so the caller still has to release the one it holds. A null pValue
// still sets bObject, which makes a read answer VT_DISPATCH with a null pointer instead of a text.
void FakeObject::SetObject(const std::wstring& sName, FakeObject* pValue) {
    Property p;
    p.sName = sName;
    p.bObject = true;
    p.pObject = pValue;
    if (pValue) pValue->AddRef();
    m_uProps.push_back(p);
}

void FakeObject::SetText(const std::wstring& sName, const std::wstring& sValue) {
    Property p;
    p.sName = sName;
    p.sText = sValue;
    m_uProps.push_back(p);
}

STDMETHODIMP FakeObject::QueryInterface(REFIID riid, void** ppv) {
    if (IsEqualIID(riid, IID_IUnknown) || IsEqualIID(riid, IID_IDispatch)) {
        *ppv = static_cast<IDispatch*>(this);
        AddRef();
        return S_OK;
    }
    *ppv = nullptr;
    return E_NOINTERFACE;
}

STDMETHODIMP_(ULONG) FakeObject::Release() {
    // The count is copied first because m_lRefs is gone once the object has deleted itself.
    LONG n = --m_lRefs;
    if (n == 0) delete this;
    return static_cast<ULONG>(n);
}

STDMETHODIMP FakeObject::GetIDsOfNames(REFIID, LPOLESTR* rgszNames, UINT cNames, LCID, DISPID* rgDispId) {
    if (cNames != 1) return E_INVALIDARG;
    for (size_t i = 0; i < m_uProps.size(); ++i) {
        // Names match without regard to case, and the first match wins if a name was added twice.
        if (lstrcmpiW(m_uProps[i].sName.c_str(), rgszNames[0]) == 0) {
            // Ids are the index plus one, so the second property gets 2 and Invoke subtracts one
            // to find it again. Starting at 1 keeps clear of DISPID_VALUE, which is 0.
            rgDispId[0] = static_cast<DISPID>(i + 1);
            return S_OK;
        }
    }
    rgDispId[0] = DISPID_UNKNOWN;
    return DISP_E_UNKNOWNNAME;
}

STDMETHODIMP FakeObject::Invoke(DISPID id, REFIID, LCID, WORD wFlags, DISPPARAMS* p, VARIANT* pResult,
                                EXCEPINFO*, UINT*) {
    // The test for ids below 1 comes first, since a negative id such as DISPID_UNKNOWN must not
    // reach the unsigned cast.
    if (id < 1 || static_cast<size_t>(id) > m_uProps.size()) return DISP_E_MEMBERNOTFOUND;
    Property& prop = m_uProps[static_cast<size_t>(id - 1)];
    if (wFlags & DISPATCH_PROPERTYPUT) {
        // A property put carries one argument, and that argument is named DISPID_PROPERTYPUT.
        if (!p || p->cArgs != 1 || p->cNamedArgs != 1 || p->rgdispidNamedArgs[0] != DISPID_PROPERTYPUT) {
            return DISP_E_BADPARAMCOUNT;
        }
        // A forced failure returns before anything is recorded, so m_uPuts and the stored text
        // stay as they were.
        if (FAILED(m_hrPut)) return m_hrPut;
        if (V_VT(&p->rgvarg[0]) != VT_BSTR) return DISP_E_TYPEMISMATCH;
        std::wstring s(V_BSTR(&p->rgvarg[0]), SysStringLen(V_BSTR(&p->rgvarg[0])));
        m_uPuts.emplace_back(prop.sName, s);
        prop.sText = s;
        return S_OK;
    }
    // Whatever is not a put is answered as a read; the other flags are not looked at.
    if (!pResult) return E_POINTER;
    VariantInit(pResult);
    if (prop.bObject) {
        V_VT(pResult) = VT_DISPATCH;
        V_DISPATCH(pResult) = prop.pObject;
        // The result carries its own reference, which the caller drops with VariantClear.
        if (prop.pObject) prop.pObject->AddRef();
    } else {
        V_VT(pResult) = VT_BSTR;
        V_BSTR(pResult) = SysAllocStringLen(prop.sText.data(), static_cast<UINT>(prop.sText.size()));
    }
    return S_OK;
}

// The interfaces form one chain of single inheritance from IUnknown up to IWebBrowser2, so the
// same pointer serves for all five.
STDMETHODIMP FakeWebBrowser::QueryInterface(REFIID riid, void** ppv) {
    if (IsEqualIID(riid, IID_IUnknown) || IsEqualIID(riid, IID_IDispatch) ||
        IsEqualIID(riid, IID_IWebBrowser) || IsEqualIID(riid, IID_IWebBrowserApp) ||
        IsEqualIID(riid, IID_IWebBrowser2)) {
        *ppv = static_cast<IWebBrowser2*>(this);
        AddRef();
        return S_OK;
    }
    *ppv = nullptr;
    return E_NOINTERFACE;
}
