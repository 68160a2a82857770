// frmAbout: the about box, one object for the process whose window is made
// anew at every show, modal with an owner or modeless.
#pragma once

#include <windows.h>
#include <ocidl.h>
#include <olectl.h>

#include "Owners.h"

class frmAbout {
public:
    // Control identifiers (Command1 is the dialog's IDOK: Enter presses it).
    enum : int {
        IDC_Command1 = IDOK,
        IDC_lblDescription = 1001,
        IDC_Label1,
        IDC_Label2,
        IDC_Label3,
        IDC_Label4,
        IDC_Label5,
        IDC_Label6,
    };

    // The one about box of the process, created on first use.
    static frmAbout& Instance();

    // Shows the box modally, owned by hOwner (its owner is disabled meanwhile);
    // returns when the box is closed. A modeless box that is open is closed
    // first, so the modal one starts fresh.
    void ShowModal(HWND hOwner);

    // Shows the box modeless (made if it is not open, else brought forward).
    void ShowModeless();

    // The box's window, or nullptr while it is not loaded.
    HWND hWnd() const { return m_hWnd; }
    bool IsModal() const { return m_hWnd != nullptr && m_bModal; }

    // For the message loop that serves a modeless box: gives the box its
    // keyboard handling (Enter, Escape, Tab). True when the message was used.
    static bool PreTranslateMessage(MSG* pMsg);

    // Command1 Click: closes and unloads the box.
    void Command1_Click();

    frmAbout(const frmAbout&) = delete;
    frmAbout& operator=(const frmAbout&) = delete;

private:
    frmAbout() = default;

    static INT_PTR CALLBACK DialogProc(HWND hWnd, UINT uMsg, WPARAM wParam, LPARAM lParam);
    INT_PTR OnMessage(UINT uMsg, WPARAM wParam, LPARAM lParam);
    void OnInitDialog();
    INT_PTR OnCtlColorStatic(HDC hDC, HWND hControl);
    void OnPaint();
    void OnNcDestroy();

    void PlaceWindow();
    HWND AddControl(const wchar_t* sClass, const wchar_t* sText, DWORD dwStyle, int nId,
                    int lLeft, int lTop, int lWidth, int lHeight, HFONT hFont);
    HFONT MakeFont(const wchar_t* sFace, double dPoints);
    void LoadPicture();
    static void DrawSeparatorLine(HDC hDC, COLORREF clr, int lLeft, int lTop);

    HWND m_hWnd = nullptr;
    bool m_bModal = false;
    OwnedFont m_oFontLabel1;
    OwnedFont m_oFontLabel2;
    OwnedFont m_oFontTahoma;
    OwnedFont m_oFontVerdana;
    Microsoft::WRL::ComPtr<IPicture> m_oPicture;
    int m_lPictureSize = 0;  // pixels, across and down
};
