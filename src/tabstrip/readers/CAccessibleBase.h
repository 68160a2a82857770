// CAccessibleBase: the COM plumbing that the band's accessible objects
// share (reference count, interface lookup, IDispatch, IOleWindow) and the
// small helpers for child ids and result values.
#pragma once

#include "CNoDispatch.h"
#include "CTabBandLink.h"

#include <windows.h>
#include <oleacc.h>
#include <wrl/client.h>

#include <memory>
#include <string>

class CAccessibleBase : public CNoDispatch<IAccessible>, public IOleWindow {
public:
    CAccessibleBase(const CAccessibleBase&) = delete;
    CAccessibleBase& operator=(const CAccessibleBase&) = delete;

    // --- IUnknown ---
    HRESULT STDMETHODCALLTYPE QueryInterface(REFIID riid, void** ppv) override;
    ULONG STDMETHODCALLTYPE AddRef() override;
    ULONG STDMETHODCALLTYPE Release() override;

    // IDispatch (CNoDispatch): no type information; clients use the method table.

    // The band's accessible objects alive in this process, of every kind.
    static LONG LiveObjects() { return s_lLive; }

    // --- IOleWindow: the window that holds the band ---
    HRESULT STDMETHODCALLTYPE GetWindow(HWND* phwnd) override;
    HRESULT STDMETHODCALLTYPE ContextSensitiveHelp(BOOL fEnterMode) override;

protected:
    explicit CAccessibleBase(std::shared_ptr<CTabBandLink> oLink);
    virtual ~CAccessibleBase();

    // Interfaces beyond IUnknown, IDispatch, IAccessible and IOleWindow.
    virtual void* OtherInterface(REFIID riid) {
        (void)riid;
        return nullptr;
    }

    // The band, or nullptr once the control has terminated.
    ITabBand* Band() const { return m_oLink->Band(); }

    std::shared_ptr<CTabBandLink> m_oLink;

private:
    LONG m_cRef = 1;
    static LONG s_lLive;
};

// --- helpers shared by the objects ---

// True for a VT_I4 child id of CHILDID_SELF.
bool IsSelf(const VARIANT& varChild);
// The id of a VT_I4 child id; false for any other type.
bool ChildIdOf(const VARIANT& varChild, LONG& lId);
// A new BSTR of sText in *pszOut: S_OK, or S_FALSE (and nullptr) for an
// empty text.
HRESULT ReturnText(const std::wstring& sText, BSTR* pszOut);
void SetI4(VARIANT* pv, LONG l);
// Hands an object to a VARIANT (VT_DISPATCH) or an IDispatch out-parameter;
// takes over the one reference the object was made with.
void SetDispatch(VARIANT* pv, CAccessibleBase* pObject);
HRESULT ReturnDispatch(IDispatch** ppdisp, CAccessibleBase* pObject);
// accLocation's four values from a screen rectangle.
void SetLocation(const RECT& rc, LONG* pxLeft, LONG* pyTop, LONG* pcxWidth, LONG* pcyHeight);
