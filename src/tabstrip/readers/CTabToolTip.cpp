// CTabToolTip: the band's tracked tooltip: waits for the pointer to rest on
// a tab or a button, shows the whole caption or the button's name just below
// the band, and follows or hides it as the pointer and the band change.
#include "CTabToolTip.h"

#include "CTimer.h"

#include <commctrl.h>

#include <cstdlib>

namespace {

const UINT_PTR kToolId = 1;
const int32_t kPollInterval = 50;  // ms between looks at the pointer while an item is under it

bool AnyMouseButtonDown() {
    return GetKeyState(VK_LBUTTON) < 0 || GetKeyState(VK_RBUTTON) < 0 ||
           GetKeyState(VK_MBUTTON) < 0;
}

UINT SystemValue(UINT uAction, UINT uDefault) {
    UINT u = 0;
    return SystemParametersInfoW(uAction, 0, &u, 0) && u > 0 ? u : uDefault;
}

}  // namespace

CTabToolTip::CTabToolTip(ITabBand& oBand) : m_oBand(oBand) {
    INITCOMMONCONTROLSEX icc = {sizeof(icc), ICC_BAR_CLASSES};
    InitCommonControlsEx(&icc);
    const HWND hBand = m_oBand.BandWindow();
    m_hWnd = CreateWindowExW(WS_EX_TOPMOST, TOOLTIPS_CLASSW, nullptr,
                             WS_POPUP | TTS_NOPREFIX | TTS_ALWAYSTIP, CW_USEDEFAULT,
                             CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT,
                             GetAncestor(hBand, GA_ROOT), nullptr, GetModuleHandleW(nullptr),
                             nullptr);
    if (m_hWnd) {
        // The smallest tool record every version of the control takes.
        TTTOOLINFOW ti = {};
        ti.cbSize = TTTOOLINFOW_V2_SIZE;
        ti.uFlags = TTF_TRACK | TTF_ABSOLUTE;
        ti.hwnd = hBand;
        ti.uId = kToolId;
        ti.lpszText = const_cast<LPWSTR>(L"");
        SendMessageW(m_hWnd, TTM_ADDTOOLW, 0, reinterpret_cast<LPARAM>(&ti));
    }
    m_oTimer = CTimer::Create();
    m_oTimer->Timer = [this] { Poll(); };
    m_oTimer->Interval(kPollInterval);  // a new interval starts the timer
    m_oTimer->Enabled(VARIANT_FALSE);
}

CTabToolTip::~CTabToolTip() {
    // A running timer is kept alive by the timer registry: stop it and drop
    // its handler so that no tick reaches a tooltip that is gone.
    if (m_oTimer) {
        try {
            m_oTimer->Enabled(VARIANT_FALSE);
        } catch (...) {
        }
        m_oTimer->Timer = nullptr;
    }
    if (m_hWnd) DestroyWindow(m_hWnd);
}

void CTabToolTip::PointerMoved() { Poll(); }

void CTabToolTip::Pressed() {
    Poll();
    Hide();
    m_bPressed = true;
    m_bShownLeft = false;
}

// Only the band changed: the item is found again where the last look left
// the pointer (the pointer's moves over the band and the polling timer
// read it; reading it at every draw cost more than the draw's other work
// after the band is drawn). The tip shows only on a look that read it.
void CTabToolTip::BandDrawn() {
    if (!m_bShown && m_item.lButton == 0 && !m_item.hTab) return;
    Follow(ItemAtLook(), false);
}

void CTabToolTip::Poll() {
    m_ptLook = POINT{};
    GetCursorPos(&m_ptLook);
    const HWND hBand = m_oBand.BandWindow();
    m_bOverBand = hBand && WindowFromPoint(m_ptLook) == hBand;
    Follow(ItemAtLook(), true);
}

BandItem CTabToolTip::ItemAtLook() {
    if (!m_bOverBand) return BandItem();
    const RECT rcBand = m_oBand.BandRect();
    return PtInRect(&rcBand, m_ptLook) ? BandItemAt(m_oBand, m_ptLook) : BandItem();
}

void CTabToolTip::Follow(const BandItem& item, bool bMayShow) {
    const POINT pt = m_ptLook;
    const DWORD dwNow = GetTickCount();
    if (item != m_item) {
        // Once a tip has shown, an item reached soon after it was left
        // shows its tip after the control's short reshow time.
        if (m_bShown) {
            m_dwShownLeft = dwNow;
            m_bShownLeft = true;
        }
        m_bReshow = m_bShownLeft && dwNow - m_dwShownLeft < HoverTime();
        Hide();
        m_item = item;
        m_bPressed = false;
        m_dwRestSince = dwNow;
        m_ptRest = pt;
        if (item.lButton == 0 && !item.hTab) {
            StopPolling();
        } else {
            StartPolling();
        }
        return;
    }
    if (item.lButton == 0 && !item.hTab) {
        StopPolling();
        return;
    }
    if (m_bShown) {
        const std::wstring sText = TextOf(item);
        if (sText.empty()) {
            Hide();
        } else if (sText != m_sText) {
            SetText(sText);
            Track(m_ptTrack.x, m_ptTrack.y);  // lays the tip out for its new text
            PlaceFor(item);
        }
        return;
    }
    if (m_bPressed) return;
    // Resting means staying within the system's hover rectangle with no
    // button held; any other move starts the wait again.
    const LONG cx = static_cast<LONG>(SystemValue(SPI_GETMOUSEHOVERWIDTH, 4));
    const LONG cy = static_cast<LONG>(SystemValue(SPI_GETMOUSEHOVERHEIGHT, 4));
    if (2 * std::labs(pt.x - m_ptRest.x) > cx || 2 * std::labs(pt.y - m_ptRest.y) > cy ||
        AnyMouseButtonDown()) {
        m_ptRest = pt;
        m_dwRestSince = dwNow;
        return;
    }
    if (bMayShow && dwNow - m_dwRestSince >= (m_bReshow ? ReshowTime() : HoverTime())) Show();
}

DWORD CTabToolTip::HoverTime() { return SystemValue(SPI_GETMOUSEHOVERTIME, 400); }

DWORD CTabToolTip::ReshowTime() {
    const LRESULT l = m_hWnd ? SendMessageW(m_hWnd, TTM_GETDELAYTIME, TTDT_RESHOW, 0) : 0;
    return l > 0 ? static_cast<DWORD>(l) : HoverTime();
}

std::wstring CTabToolTip::TextOf(const BandItem& item) {
    if (item.lButton != 0)
        return m_oBand.ButtonEnabled(item.lButton) ? BandButtonName(item.lButton) : L"";
    const long n = m_oBand.TabCount();
    for (long i = 1; i <= n; ++i) {
        if (m_oBand.TabWindow(i) != item.hTab) continue;
        RECT rc;
        if (!m_oBand.ScreenTabRect(i, rc)) return std::wstring();  // scrolled out of view
        return m_oBand.TabCaption(i);
    }
    return std::wstring();  // the tab went
}

void CTabToolTip::Show() {
    if (!m_hWnd) return;
    const std::wstring sText = TextOf(m_item);
    if (sText.empty()) return;
    SetText(sText);
    // A caption wider than the screen wraps instead of running off it.
    const RECT rcBand = m_oBand.BandRect();
    MONITORINFO mi = {};
    mi.cbSize = sizeof(mi);
    GetMonitorInfoW(MonitorFromRect(&rcBand, MONITOR_DEFAULTTONEAREST), &mi);
    SendMessageW(m_hWnd, TTM_SETMAXTIPWIDTH, 0, mi.rcWork.right - mi.rcWork.left);
    Track(rcBand.left, rcBand.bottom);
    TTTOOLINFOW ti = {};
    ti.cbSize = TTTOOLINFOW_V2_SIZE;
    ti.hwnd = m_oBand.BandWindow();
    ti.uId = kToolId;
    SendMessageW(m_hWnd, TTM_TRACKACTIVATE, TRUE, reinterpret_cast<LPARAM>(&ti));
    m_bShown = true;
    PlaceFor(m_item);
}

void CTabToolTip::Hide() {
    if (!m_bShown) return;
    m_bShown = false;
    if (!m_hWnd) return;
    TTTOOLINFOW ti = {};
    ti.cbSize = TTTOOLINFOW_V2_SIZE;
    ti.hwnd = m_oBand.BandWindow();
    ti.uId = kToolId;
    SendMessageW(m_hWnd, TTM_TRACKACTIVATE, FALSE, reinterpret_cast<LPARAM>(&ti));
}

void CTabToolTip::SetText(const std::wstring& sText) {
    m_sText = sText;
    if (!m_hWnd) return;
    TTTOOLINFOW ti = {};
    ti.cbSize = TTTOOLINFOW_V2_SIZE;
    ti.hwnd = m_oBand.BandWindow();
    ti.uId = kToolId;
    ti.lpszText = const_cast<LPWSTR>(m_sText.c_str());  // the control keeps a copy
    SendMessageW(m_hWnd, TTM_UPDATETIPTEXTW, 0, reinterpret_cast<LPARAM>(&ti));
}

// Placed from the tooltip window's own rectangle once it shows: the control
// may put its window a border away from the point it is given.
void CTabToolTip::PlaceFor(const BandItem& item) {
    if (!m_hWnd || !m_bShown) return;
    RECT rcItem = {};
    if (item.lButton != 0) {
        m_oBand.ScreenButtonRect(item.lButton, rcItem);
    } else {
        const long n = m_oBand.TabCount();
        for (long i = 1; i <= n; ++i) {
            if (m_oBand.TabWindow(i) == item.hTab) {
                m_oBand.ScreenTabRect(i, rcItem);
                break;
            }
        }
    }
    const RECT rcBand = m_oBand.BandRect();
    MONITORINFO mi = {};
    mi.cbSize = sizeof(mi);
    GetMonitorInfoW(MonitorFromRect(&rcBand, MONITOR_DEFAULTTONEAREST), &mi);
    const RECT& rcWork = mi.rcWork;

    RECT rcTip = {};
    GetWindowRect(m_hWnd, &rcTip);
    const LONG cx = rcTip.right - rcTip.left, cy = rcTip.bottom - rcTip.top;
    LONG x = rcItem.left, y = rcBand.bottom;
    if (x + cx > rcWork.right) x = rcWork.right - cx;
    if (x < rcWork.left) x = rcWork.left;
    if (y + cy > rcWork.bottom) y = rcBand.top - cy;  // no room below: above the band
    if (y < rcWork.top) y = rcWork.top;
    // The window lies where the last position put it, off by what the
    // control adds: give the position that puts the window at (x, y). The
    // control also keeps its window on the screen, so a position it had to
    // move tells nothing of that offset: a second look corrects by what is
    // left.
    for (int iLook = 0; iLook < 2; ++iLook) {
        if (x == rcTip.left && y == rcTip.top) return;
        Track(m_ptTrack.x + x - rcTip.left, m_ptTrack.y + y - rcTip.top);
        GetWindowRect(m_hWnd, &rcTip);
    }
}

void CTabToolTip::Track(LONG x, LONG y) {
    m_ptTrack = POINT{x, y};
    SendMessageW(m_hWnd, TTM_TRACKPOSITION, 0, MAKELPARAM(static_cast<SHORT>(x), static_cast<SHORT>(y)));
}

void CTabToolTip::StartPolling() {
    if (m_oTimer && !m_oTimer->Enabled()) m_oTimer->Enabled(VARIANT_TRUE);
}

void CTabToolTip::StopPolling() {
    if (m_oTimer && m_oTimer->Enabled()) m_oTimer->Enabled(VARIANT_FALSE);
}
