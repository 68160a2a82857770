// frmMain: the main window, an MDI frame with the command toolbar, the
// address bar and the page windows as its documents.
#pragma once

#include <windows.h>
#include <commctrl.h>
#include <exdisp.h>

#include <array>
#include <memory>
#include <string>

#include "Owners.h"
#include "zrMDITabs.h"
#include "zrMDITabsSite.h"

class frmWebBrowser;

// The program's two addresses, build-time settings.
extern const wchar_t StartUrl[];
extern const wchar_t PortalUrl[];

class frmMain {
public:
    // The window classes of the frame and of the address group. Neither
    // contains "Form": that marks page windows only.
    static const wchar_t kClassName[];
    static const wchar_t kPictureClassName[];

    // Toolbar1 button indices, as ButtonClick receives them.
    enum : int {
        kBack = 1, kForward, kStop, kRefresh, kHome, kSeparator1, kSearch, kShopping,
        kSeparator2, kAbout
    };

    frmMain() = default;
    virtual ~frmMain();
    frmMain(const frmMain&) = delete;
    frmMain& operator=(const frmMain&) = delete;

    // Creates the frame (hidden, its restored client area 761 x 511 pixels
    // centred on the screen), its toolbars, the address bar, the MDI client
    // and the controls hosted on the frame, then runs Load when asked to.
    // An error that escapes Load is reported and ends the program.
    bool Create(bool bRunLoad = true);

    HWND hWnd() const { return m_hWnd; }
    HWND hMDIClient() const { return m_hMDIClient; }

    // Shows the frame maximised (the first time only).
    void Show();

    // Creates a page window, shows it as an MDI child of this frame, tells
    // its browser control to navigate to sUrl unchanged and returns it.
    frmWebBrowser* NewPage(const std::wstring& sUrl);

    // Closes the frame and all page windows with it; a second request while
    // it is closing does nothing.
    void Unload();
    bool IsUnloading() const { return m_bUnloading; }

    // For the message loop (frmMainKeyboard.cpp): a modeless about box, the
    // frame's keys (Tab and Shift+Tab among its controls; Ctrl+Tab,
    // Ctrl+Shift+Tab, Ctrl+PageDown and Ctrl+PageUp through the pages in the
    // order of the tabs; Ctrl+1 to Ctrl+9 to a page by its number and
    // Ctrl+Alt+Down to the page list; Alt+D and F6 to the address box), the MDI keys and
    // the active page's browser keys. True when the message was used.
    bool PreTranslateMessage(MSG* pMsg);

    // Event handlers.
    void Form_Load();
    void Form_Resize();
    void Text1_GotFocus();
    void Text1_LostFocus();
    void Text1_KeyDown(int nKeyCode);
    void Command1_Click();
    void Toolbar1_ButtonClick(int nIndex);

    // State shared with the page windows.
    HWND ActiveHwnd = nullptr;                       // the page window activated last
    Microsoft::WRL::ComPtr<IWebBrowser2> ActiveWeb;  // its browser control
    bool isEditUrl = false;                          // the address box has the focus

    // Controls.
    HWND Toolbar1 = nullptr;
    HWND Toolbar2 = nullptr;
    HWND Picture1 = nullptr;
    HWND Image1 = nullptr;
    HWND Text1 = nullptr;
    HWND Command1 = nullptr;
    HIMAGELIST ImageList1 = nullptr;
    // The tab strip over the document area. The frame stores no property of
    // it and handles none of its events; its only call is ActivateNextTab,
    // for the keys that step through the pages.
    Microsoft::WRL::ComPtr<zrMDITabs> zrMDITabs1;

protected:
    // Tells a new page's browser control where to go (NewPage's last step).
    virtual void NavigatePage(frmWebBrowser& oPage, const std::wstring& sUrl);

private:
    static void RegisterClassesOnce();
    static LRESULT CALLBACK WindowProc(HWND hWnd, UINT uMsg, WPARAM wParam, LPARAM lParam);
    static LRESULT CALLBACK PictureProc(HWND hWnd, UINT uMsg, WPARAM wParam, LPARAM lParam);
    static LRESULT CALLBACK Toolbar1Proc(HWND hWnd, UINT uMsg, WPARAM wParam, LPARAM lParam,
                                         UINT_PTR uId, DWORD_PTR dwRef);
    static LRESULT CALLBACK Toolbar2Proc(HWND hWnd, UINT uMsg, WPARAM wParam, LPARAM lParam,
                                         UINT_PTR uId, DWORD_PTR dwRef);
    static LRESULT CALLBACK Text1Proc(HWND hWnd, UINT uMsg, WPARAM wParam, LPARAM lParam,
                                      UINT_PTR uId, DWORD_PTR dwRef);
    LRESULT OnMessage(UINT uMsg, WPARAM wParam, LPARAM lParam);
    LRESULT OnCreate();
    void OnSize();
    LRESULT OnCommand(WPARAM wParam, LPARAM lParam);
    void OnDestroy();
    void OnNcDestroy();
    void PassOnToChildren(UINT uMsg, WPARAM wParam, LPARAM lParam);

    // --- keyboard (frmMainKeyboard.cpp) ---
    bool TranslateFrameKey(const MSG& msg);
    bool OnFrameKeyDown(WPARAM nKey);
    bool OnFrameSysKeyDown(WPARAM nKey);
    bool ActivateNextPage(bool bForward);
    // Ctrl+1 to Ctrl+9 and Ctrl+Alt+Down: a page by its number, the page list.
    bool ActivateNumberedPage(int nDigit);
    bool ShowPageList();
    // Escape in the address box.
    void CancelAddressEdit();
    // Puts the focus in the address box with its whole text selected.
    void FocusAddressBox();
    std::array<HWND, 5> FocusOrder() const;
    bool TakesFocus(HWND hControl) const;
    int FocusedPosition() const;
    HWND NextInFocusOrder(int nFrom, bool bForward) const;
    bool MoveFocus(bool bForward);
    void FocusControl(HWND hControl);

    void CreateToolbar1();
    void CreateToolbar2();
    void CreateMDIClient();
    void CreateHostedControls();
    void TerminateHostedControls();
    void PlaceControls();

    HWND m_hWnd = nullptr;
    HWND m_hMDIClient = nullptr;
    bool m_bShown = false;
    bool m_bUnloading = false;
    OwnedFont m_oFont;  // the system's message font for Text1 and Command1
    OwnedIcon m_oIconBig;
    OwnedIcon m_oIconSmall;
    OwnedIcon m_oAddressIcon;
    std::unique_ptr<zrMDITabsSite> m_oTabsSite;  // the tab strip's container
};
