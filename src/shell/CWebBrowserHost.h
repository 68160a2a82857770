// CWebBrowserHost: a small OLE in-place container for the system's web
// browser control (Shell.Explorer.2), which also receives the control's
// DWebBrowserEvents2 through its connection point and hands them to a
// listener as plain values.
#pragma once

#include <windows.h>
#include <exdisp.h>
#include <ole2.h>

#include <string>

#include "Owners.h"

// What the page window gets from its browser control. Called synchronously
// on the user-interface thread, often from inside a call made on the control.
class IWebBrowserEvents {
public:
    virtual void WebBrowser1_StatusTextChange(const std::wstring& sText) = 0;
    virtual void WebBrowser1_TitleChange(const std::wstring& sText) = 0;
    virtual void WebBrowser1_BeforeNavigate2(IDispatch* pDisp, const std::wstring& sURL,
                                             VARIANT_BOOL& bCancel) = 0;
    virtual void WebBrowser1_NewWindow2(IDispatch** ppDisp, VARIANT_BOOL& bCancel) = 0;
    virtual void WebBrowser1_DocumentComplete(IDispatch* pDisp, const std::wstring& sURL) = 0;

protected:
    ~IWebBrowserEvents() = default;
};

class CWebBrowserHost : public IOleClientSite,
                        public IOleInPlaceSite,
                        public IOleInPlaceFrame,
                        public IDispatch {
public:
    // Creates the control, activates it in place inside hWndParent over rc
    // and connects its events to pEvents. Returns the failing HRESULT.
    static HRESULT Create(HWND hWndParent, const RECT& rc, IWebBrowserEvents* pEvents,
                          Microsoft::WRL::ComPtr<CWebBrowserHost>& oHost);

    IWebBrowser2* Browser() const { return m_oBrowser.Get(); }

    // Moves the control (position and clip rectangle) within the parent.
    HRESULT SetRect(const RECT& rc);
    const RECT& Rect() const { return m_rcPos; }

    // Disconnects the events, deactivates and closes the control and lets it
    // go. Safe to call twice; events stop at once.
    void Close();

    // Decodes one DWebBrowserEvents2 call and hands it to the listener.
    // Public so that the decoding can be tried with made-up arguments.
    HRESULT DispatchEvent(DISPID dispId, DISPPARAMS* pParams);

    // IUnknown
    STDMETHODIMP QueryInterface(REFIID riid, void** ppv) override;
    STDMETHODIMP_(ULONG) AddRef() override;
    STDMETHODIMP_(ULONG) Release() override;

    // IOleClientSite
    STDMETHODIMP SaveObject() override;
    STDMETHODIMP GetMoniker(DWORD dwAssign, DWORD dwWhichMoniker, IMoniker** ppmk) override;
    STDMETHODIMP GetContainer(IOleContainer** ppContainer) override;
    STDMETHODIMP ShowObject() override;
    STDMETHODIMP OnShowWindow(BOOL fShow) override;
    STDMETHODIMP RequestNewObjectLayout() override;

    // IOleWindow (shared by the site and the frame)
    STDMETHODIMP GetWindow(HWND* phwnd) override;
    STDMETHODIMP ContextSensitiveHelp(BOOL fEnterMode) override;

    // IOleInPlaceSite
    STDMETHODIMP CanInPlaceActivate() override;
    STDMETHODIMP OnInPlaceActivate() override;
    STDMETHODIMP OnUIActivate() override;
    STDMETHODIMP GetWindowContext(IOleInPlaceFrame** ppFrame, IOleInPlaceUIWindow** ppDoc,
                                  LPRECT lprcPosRect, LPRECT lprcClipRect,
                                  LPOLEINPLACEFRAMEINFO lpFrameInfo) override;
    STDMETHODIMP Scroll(SIZE scrollExtant) override;
    STDMETHODIMP OnUIDeactivate(BOOL fUndoable) override;
    STDMETHODIMP OnInPlaceDeactivate() override;
    STDMETHODIMP DiscardUndoState() override;
    STDMETHODIMP DeactivateAndUndo() override;
    STDMETHODIMP OnPosRectChange(LPCRECT lprcPosRect) override;

    // IOleInPlaceUIWindow / IOleInPlaceFrame
    STDMETHODIMP GetBorder(LPRECT lprectBorder) override;
    STDMETHODIMP RequestBorderSpace(LPCBORDERWIDTHS pborderwidths) override;
    STDMETHODIMP SetBorderSpace(LPCBORDERWIDTHS pborderwidths) override;
    STDMETHODIMP SetActiveObject(IOleInPlaceActiveObject* pActiveObject,
                                 LPCOLESTR pszObjName) override;
    STDMETHODIMP InsertMenus(HMENU hmenuShared, LPOLEMENUGROUPWIDTHS lpMenuWidths) override;
    STDMETHODIMP SetMenu(HMENU hmenuShared, HOLEMENU holemenu, HWND hwndActiveObject) override;
    STDMETHODIMP RemoveMenus(HMENU hmenuShared) override;
    STDMETHODIMP SetStatusText(LPCOLESTR pszStatusText) override;
    STDMETHODIMP EnableModeless(BOOL fEnable) override;
    STDMETHODIMP TranslateAccelerator(LPMSG lpmsg, WORD wID) override;

    // IDispatch: DWebBrowserEvents2 (and the control's ambient queries,
    // which are all left at their defaults)
    STDMETHODIMP GetTypeInfoCount(UINT* pctinfo) override;
    STDMETHODIMP GetTypeInfo(UINT iTInfo, LCID lcid, ITypeInfo** ppTInfo) override;
    STDMETHODIMP GetIDsOfNames(REFIID riid, LPOLESTR* rgszNames, UINT cNames, LCID lcid,
                               DISPID* rgDispId) override;
    STDMETHODIMP Invoke(DISPID dispIdMember, REFIID riid, LCID lcid, WORD wFlags,
                        DISPPARAMS* pDispParams, VARIANT* pVarResult, EXCEPINFO* pExcepInfo,
                        UINT* puArgErr) override;

    // The keyboard hand-off for the message loop: lets the control's active
    // object see keys meant for it. True when it used the message.
    bool TranslateAcceleratorMessage(MSG* pMsg);

    CWebBrowserHost(HWND hWndParent, IWebBrowserEvents* pEvents);
    virtual ~CWebBrowserHost();

private:
    HRESULT Start(const RECT& rc);

    LONG m_lRefs = 1;
    HWND m_hWndParent;
    IWebBrowserEvents* m_pEvents;
    RECT m_rcPos = {};
    Microsoft::WRL::ComPtr<IOleObject> m_oObject;
    Microsoft::WRL::ComPtr<IWebBrowser2> m_oBrowser;
    Microsoft::WRL::ComPtr<IOleInPlaceActiveObject> m_oActive;
    Microsoft::WRL::ComPtr<IConnectionPoint> m_oConnection;
    DWORD m_dwCookie = 0;
};
