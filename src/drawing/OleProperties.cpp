// Property reads through IDispatch::Invoke, with the value converted by the
// system's own variant conversion.
#include "OleProperties.h"

#include "MemoryDCErrors.h"
#include "Owners.h"

#include <oleauto.h>

namespace {

// Reads the property and converts it to vt in place.
void GetDispProperty(IDispatch* pObject, DISPID dispid, VARTYPE vt, VARIANT* pValue) {
    if (!pObject)
        RaiseRuntimeError(kErrNoObject, L"Object variable or With block variable not set");
    DISPPARAMS noArgs = {nullptr, nullptr, 0, 0};
    // Zeroed so that fields Invoke leaves untouched are null, which SysFreeString accepts.
    EXCEPINFO excep = {};
    HRESULT hr = pObject->Invoke(dispid, IID_NULL, LOCALE_USER_DEFAULT, DISPATCH_PROPERTYGET,
                                 &noArgs, pValue, &excep, nullptr);
    if (FAILED(hr)) {
        // The exception fields are ours to free once read.
        struct ExcepFields {
            // The destructor runs while the exception from RaiseComError unwinds, so the strings
            // are still valid when the error is built from them.
            EXCEPINFO& e;
            ~ExcepFields() {
                SysFreeString(e.bstrSource);
                SysFreeString(e.bstrDescription);
                SysFreeString(e.bstrHelpFile);
            }
        } fields{excep};
        RaiseComError(hr, &excep);
    }
    // VariantChangeType allows source and destination to be the same variant. A value that can't
    // be converted, such as 40000 to VT_I2, fails here and raises.
    hr = VariantChangeType(pValue, pValue, 0, vt);
    if (FAILED(hr)) RaiseComError(hr);
}

}  // namespace

std::wstring GetDispString(IDispatch* pObject, DISPID dispid) {
    OwnedVariant v;
    GetDispProperty(pObject, dispid, VT_BSTR, v.Get());
    BSTR s = V_BSTR(v.Get());
    // A null BSTR means an empty string. Taking the length from SysStringLen keeps embedded null
    // characters, and the text is copied before v goes out of scope.
    return s ? std::wstring(s, SysStringLen(s)) : std::wstring();
}

bool GetDispBool(IDispatch* pObject, DISPID dispid) {
    OwnedVariant v;
    GetDispProperty(pObject, dispid, VT_BOOL, v.Get());
    // VARIANT_TRUE is -1, not 1, so the test is against VARIANT_FALSE.
    return V_BOOL(v.Get()) != VARIANT_FALSE;
}

int16_t GetDispShort(IDispatch* pObject, DISPID dispid) {
    OwnedVariant v;
    GetDispProperty(pObject, dispid, VT_I2, v.Get());
    return V_I2(v.Get());
}

int32_t GetDispLong(IDispatch* pObject, DISPID dispid) {
    OwnedVariant v;
    GetDispProperty(pObject, dispid, VT_I4, v.Get());
    return V_I4(v.Get());
}

int64_t GetDispCurrency(IDispatch* pObject, DISPID dispid) {
    OwnedVariant v;
    GetDispProperty(pObject, dispid, VT_CY, v.Get());
    // The raw scaled integer, with no floating point: 8.25 comes back as 82500.
    return V_CY(v.Get()).int64;
}
