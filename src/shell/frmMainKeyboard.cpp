// frmMain: the keyboard (the focus order of the frame's own controls, the
// keys that step through the pages and the keys that go to the address box).
#include "frmMain.h"

#include "MdiClient.h"
#include "ShellErrors.h"
#include "frmAbout.h"
#include "frmWebBrowser.h"

namespace {

bool IsKeyDown(int nVirtKey) { return GetKeyState(nVirtKey) < 0; }

}  // namespace

bool frmMain::PreTranslateMessage(MSG* pMsg) {
    if (frmAbout::PreTranslateMessage(pMsg)) return true;
    if (TranslateFrameKey(*pMsg)) return true;
    if (m_hMDIClient && TranslateMDISysAccel(m_hMDIClient, pMsg)) return true;
    if (pMsg->message >= WM_KEYFIRST && pMsg->message <= WM_KEYLAST && m_hMDIClient) {
        HWND hActive = mdi::ActiveChild(m_hMDIClient);
        frmWebBrowser* pPage = frmWebBrowser::FromHandle(hActive);
        if (pPage && IsChild(hActive, pMsg->hwnd)) return pPage->TranslateAcceleratorMessage(pMsg);
    }
    return false;
}

// The frame's keys, before the MDI keys (which would take Ctrl+Tab for the
// system's window order) and before the active page's keys. Only keys for
// the frame's own windows count.
bool frmMain::TranslateFrameKey(const MSG& msg) {
    if (!m_hWnd || (msg.hwnd != m_hWnd && !IsChild(m_hWnd, msg.hwnd))) return false;
    switch (msg.message) {
    case WM_KEYDOWN:
        return OnFrameKeyDown(msg.wParam);
    case WM_SYSKEYDOWN:
        return OnFrameSysKeyDown(msg.wParam);
    default:
        return false;
    }
}

bool frmMain::OnFrameKeyDown(WPARAM nKey) {
    const bool bControl = IsKeyDown(VK_CONTROL);
    const bool bShift = IsKeyDown(VK_SHIFT);
    // With Ctrl held, Alt+key comes as a plain key: Ctrl+Alt+Down, the page list.
    if (IsKeyDown(VK_MENU)) return bControl && !bShift && nKey == VK_DOWN && ShowPageList();
    if (bControl) {
        // Ctrl+Tab, Ctrl+Shift+Tab, Ctrl+PageDown, Ctrl+PageUp: the pages in
        // the order of the tabs. Ctrl+F6 stays with the MDI keys.
        if (!bShift && nKey >= '1' && nKey <= '9') return ActivateNumberedPage(static_cast<int>(nKey - '0'));
        switch (nKey) {
        case VK_TAB: return ActivateNextPage(!bShift);
        case VK_NEXT: return !bShift && ActivateNextPage(true);
        case VK_PRIOR: return !bShift && ActivateNextPage(false);
        default: return false;
        }
    }
    switch (nKey) {
    case VK_TAB:
        // Tab among the frame's controls; a page keeps its own Tab.
        return MoveFocus(!bShift);
    case VK_F6:
        if (bShift) return false;
        FocusAddressBox();
        return true;
    case VK_RETURN:
        // Enter presses the Go button when it has the focus, as it does a
        // dialog's focused button. (Enter in the address box goes on to the
        // box, whose KeyDown runs Go.)
        if (GetFocus() != Command1 || !Command1) return false;
        SendMessageW(Command1, BM_CLICK, 0, 0);
        return true;
    default:
        return false;
    }
}

// Alt+D: the address box, as in browsers.
bool frmMain::OnFrameSysKeyDown(WPARAM nKey) {
    if (nKey != 'D' || IsKeyDown(VK_CONTROL) || IsKeyDown(VK_SHIFT)) return false;
    FocusAddressBox();
    return true;
}

bool frmMain::ActivateNextPage(bool bForward) {
    if (!zrMDITabs1) return false;
    RunEventHandler(L"frmMain", [this, bForward] { zrMDITabs1->ActivateNextTab(bForward); });
    return true;
}

bool frmMain::ActivateNumberedPage(int nDigit) {
    if (!zrMDITabs1) return false;
    RunEventHandler(L"frmMain", [this, nDigit] { zrMDITabs1->ActivateNumberedTab(nDigit); });
    return true;
}

bool frmMain::ShowPageList() {
    if (!zrMDITabs1) return false;
    RunEventHandler(L"frmMain", [this] { zrMDITabs1->ShowPageList(); });
    return true;
}

void frmMain::FocusAddressBox() { FocusControl(Text1); }

// Escape in the address box gives up the edit: the active page's address
// comes back and the focus goes back into the page.
void frmMain::CancelAddressEdit() {
    if (!m_hMDIClient) return;
    HWND hActive = mdi::ActiveChild(m_hMDIClient);
    frmWebBrowser* pPage = frmWebBrowser::FromHandle(hActive);
    if (!pPage) return;
    SetFocus(hActive);
    SetWindowTextW(Text1, pPage->URL().c_str());
}

// The frame's controls in their focus order.
std::array<HWND, 5> frmMain::FocusOrder() const {
    return {Toolbar1, Toolbar2, Command1, Picture1, Text1};
}

// A stop for Tab: a visible, enabled control with something of its own to
// show the focus on. A toolbar without buttons (Toolbar2) and the address
// group (Picture1, whose only focusable content is Text1, next in the
// order) are passed over.
bool frmMain::TakesFocus(HWND hControl) const {
    if (!hControl || !IsWindowVisible(hControl) || !IsWindowEnabled(hControl)) return false;
    if (hControl == Picture1) return false;
    if (hControl == Toolbar1 || hControl == Toolbar2)
        return SendMessageW(hControl, TB_BUTTONCOUNT, 0, 0) > 0;
    return true;
}

// Position in the focus order of the control that holds the focus, or of
// the nearest of them that contains it; -1 when the focus is elsewhere (in
// a page, or outside the frame).
int frmMain::FocusedPosition() const {
    const std::array<HWND, 5> order = FocusOrder();
    for (HWND h = GetFocus(); h && h != m_hWnd; h = GetParent(h)) {
        for (size_t i = 0; i < order.size(); ++i) {
            if (order[i] && order[i] == h) return static_cast<int>(i);
        }
    }
    return -1;
}

HWND frmMain::NextInFocusOrder(int nFrom, bool bForward) const {
    const std::array<HWND, 5> order = FocusOrder();
    const int n = static_cast<int>(order.size());
    int i = nFrom;
    for (int nStep = 0; nStep < n; ++nStep) {
        i = bForward ? (i + 1) % n : (i + n - 1) % n;
        if (TakesFocus(order[static_cast<size_t>(i)])) return order[static_cast<size_t>(i)];
    }
    return nullptr;
}

bool frmMain::MoveFocus(bool bForward) {
    const int nFrom = FocusedPosition();
    if (nFrom < 0) return false;
    HWND hNext = NextInFocusOrder(nFrom, bForward);
    if (hNext) FocusControl(hNext);
    return true;
}

// Gives a control the focus as the keyboard does: focus cues shown, and the
// whole address selected so that typing replaces it.
void frmMain::FocusControl(HWND hControl) {
    if (!hControl) return;
    SendMessageW(m_hWnd, WM_CHANGEUISTATE, MAKEWPARAM(UIS_CLEAR, UISF_HIDEFOCUS), 0);
    SetFocus(hControl);
    if (hControl == Text1) SendMessageW(Text1, EM_SETSEL, 0, -1);
}
