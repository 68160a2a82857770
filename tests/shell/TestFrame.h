// A main window for tests: records every address that NewPage hands to a
// page's browser control, and passes it on only when asked to.
#pragma once

#include <windows.h>

#include <string>
#include <vector>

#include "frmMain.h"
#include "frmWebBrowser.h"

class TestFrame : public frmMain {
public:
    struct Navigation {
        HWND hPage;
        std::wstring sUrl;
    };

    explicit TestFrame(bool bRealNavigate = false) : m_bRealNavigate(bRealNavigate) {}

    std::vector<Navigation> m_uNavigations;

protected:
    void NavigatePage(frmWebBrowser& oPage, const std::wstring& sUrl) override {
        m_uNavigations.push_back({oPage.hWnd(), sUrl});
        if (m_bRealNavigate) frmMain::NavigatePage(oPage, sUrl);
    }

private:
    bool m_bRealNavigate;
};

// The MDI children of a frame, in z-order.
std::vector<HWND> PageWindows(const frmMain& oMain);

// A window's rectangle in its parent's client coordinates.
RECT RectInParent(HWND hWnd);

// Class name of a window.
std::wstring ClassNameOf(HWND hWnd);

// Text of a window.
std::wstring TextOf(HWND hWnd);

// A window's client width and height.
int ClientWidth(HWND hWnd);
int ClientHeight(HWND hWnd);

// Sets the frame's client width (restored, not maximised).
void SetClientWidth(HWND hFrame, int lWidth);

// A toolbar button that is not a separator: its command, its label and its
// place in the bar's client area.
struct ToolbarButton {
    int idCommand;
    std::wstring sText;
    RECT rc;
};

// The buttons of a toolbar, separators left out, in order.
std::vector<ToolbarButton> ToolbarButtons(HWND hBar);
