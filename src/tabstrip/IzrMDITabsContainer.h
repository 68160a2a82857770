// IzrMDITabsContainer: the services a host form gives the tab strip control
// (run-mode flag, host window, change notification, the control's extent,
// its about box),
// and CPropertyBag, the store of the control's saved properties.
#pragma once

#include <windows.h>
#include <oaidl.h>

#include <cstdint>
#include <map>
#include <string>

// The saved properties of one control: name -> value. A value equal to the
// default it is written with is not stored. Object values (fonts) are kept
// as a copy of their own, and every read hands out a fresh copy, so a loaded
// control never shares an object with the store.
class CPropertyBag {
public:
    CPropertyBag() = default;
    ~CPropertyBag();
    CPropertyBag(const CPropertyBag& other);
    CPropertyBag& operator=(const CPropertyBag& other);

    // The stored value, or a copy of vDefault when sName is not stored. The
    // caller owns the result (VariantClear).
    VARIANT ReadProperty(const std::wstring& sName, const VARIANT& vDefault) const;

    // Stores vValue under sName, or removes sName when vValue equals vDefault
    // (same type and value; objects: the same object).
    void WriteProperty(const std::wstring& sName, const VARIANT& vValue, const VARIANT& vDefault);

    bool Exists(const std::wstring& sName) const;
    long Count() const { return static_cast<long>(m_values.size()); }
    void Clear();

private:
    static HRESULT CopyValue(VARIANT* pDest, const VARIANT& vSource);

    std::map<std::wstring, VARIANT> m_values;
};

// What the control asks of the form that hosts it. Units of the extent are
// the container's (twips, 15 per pixel at 96 dots per inch).
class IzrMDITabsContainer {
public:
    // True at run time, false in a designer.
    virtual bool UserMode() const = 0;
    // The window of the host form (the MDI frame in the program).
    virtual HWND hWnd() const = 0;
    // A property of the control was written.
    virtual void PropertyChanged(const std::wstring& sName) = 0;
    // The control sets its own size. A container raises the control's resize
    // only when the extent really changes, so this cannot recurse forever.
    virtual void SetExtent(int32_t lWidth, int32_t lHeight) = 0;
    // Shows the control's about box (the control's About method), modeless.
    virtual void ShowAbout() = 0;

protected:
    ~IzrMDITabsContainer() = default;
};
