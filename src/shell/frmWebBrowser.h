// frmWebBrowser: a page window, an MDI child of the main window holding one
// web browser control, WebBrowser1, that fills its client area.
#pragma once

#include <windows.h>
#include <exdisp.h>

#include <string>

#include "CWebBrowserHost.h"
#include "Owners.h"

class frmMain;

// Sets document.body.style.border to "none" by late binding. A missing body
// or style (no such member, or an empty one) is skipped silently; a failing
// put of the border raises an AppError.
void SetBodyBorderNone(IDispatch* pDocument);

class frmWebBrowser final : public IWebBrowserEvents {
public:
    // The window class. The tab strip recognises page windows by "Form" in
    // their class name alone; no other window of ours carries it.
    static const wchar_t kClassName[];

    // Creates a page window as a visible, maximised MDI child of the main
    // window, with its browser control in place, and returns it. It lives
    // until its window is destroyed. Raises an AppError when the window or
    // the control cannot be made.
    static frmWebBrowser* Load(frmMain& oMain);

    // The page window of a window handle, or nullptr.
    static frmWebBrowser* FromHandle(HWND hWnd);

    HWND hWnd() const { return m_hWnd; }
    IWebBrowser2* WebBrowser1() const { return m_oWebBrowser1 ? m_oWebBrowser1->Browser() : nullptr; }
    CWebBrowserHost* BrowserHost() const { return m_oWebBrowser1.Get(); }
    const std::wstring& URL() const { return m_URL; }

    // IWebBrowser2 Navigate with the address as its only argument; raises an
    // AppError when the control refuses it.
    void Navigate(const std::wstring& sUrl);

    // Keys for the browser control (the message loop calls it).
    bool TranslateAcceleratorMessage(MSG* pMsg);

    // Window events.
    void Form_Activate();
    void Form_Resize();
    void Form_Unload();

    // Browser control events.
    void WebBrowser1_StatusTextChange(const std::wstring& sText) override;
    void WebBrowser1_TitleChange(const std::wstring& sText) override;
    void WebBrowser1_BeforeNavigate2(IDispatch* pDisp, const std::wstring& sURL,
                                     VARIANT_BOOL& bCancel) override;
    void WebBrowser1_NewWindow2(IDispatch** ppDisp, VARIANT_BOOL& bCancel) override;
    void WebBrowser1_DocumentComplete(IDispatch* pDisp, const std::wstring& sURL) override;

    // The 48 x 48 icon that the window answers to WM_GETICON.
    static HICON PageIcon();

private:
    explicit frmWebBrowser(frmMain& oMain) : m_oMain(oMain) {}
    ~frmWebBrowser() = default;
    frmWebBrowser(const frmWebBrowser&) = delete;
    frmWebBrowser& operator=(const frmWebBrowser&) = delete;

    static void RegisterClassOnce();
    static LRESULT CALLBACK WindowProc(HWND hWnd, UINT uMsg, WPARAM wParam, LPARAM lParam);
    // The page object that Load is making the window of, when the creation
    // parameters name it; nullptr for any other creation.
    static frmWebBrowser* PageOfCreation(LPARAM lParam);
    LRESULT OnMessage(UINT uMsg, WPARAM wParam, LPARAM lParam);
    LRESULT OnCreate();
    void OnDestroy();
    void OnNcDestroy();

    // The address-box rule: only the active page writes the address box,
    // and never while the user edits it.
    void ShowUrlInAddressBox();

    static frmWebBrowser* s_pLoading;  // the page Load is creating, or nullptr

    HWND m_hWnd = nullptr;
    frmMain& m_oMain;
    std::wstring m_URL;
    Microsoft::WRL::ComPtr<CWebBrowserHost> m_oWebBrowser1;
    HRESULT m_hrCreate = S_OK;
    bool m_bLoaded = false;  // the window exists and owns this object
};
