// Property reads of OLE font and picture objects by dispatch identifier,
// converted to the type the caller needs; a failure raises an error.
#pragma once

#include <windows.h>
#include <oaidl.h>

#include <cstdint>
#include <string>

// Raises 91 for a null object, otherwise the error of the failed call or
// conversion (see RaiseComError).
std::wstring GetDispString(IDispatch* pObject, DISPID dispid);
bool GetDispBool(IDispatch* pObject, DISPID dispid);
int16_t GetDispShort(IDispatch* pObject, DISPID dispid);
int32_t GetDispLong(IDispatch* pObject, DISPID dispid);
int64_t GetDispCurrency(IDispatch* pObject, DISPID dispid);  // ten-thousandths
