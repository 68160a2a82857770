// CBandMouseHook: one WH_MOUSE hook per thread, shared by the bands of that
// thread, turning wheel turns over a band into steps of its row or pages
// and noting right presses over it.
#include "CBandMouseHook.h"

#include <algorithm>
#include <vector>

namespace {

struct ThreadHook {
    DWORD dwThread;
    HHOOK hHook;
};

// The bands that listen, and the hook of each thread that has any.
std::vector<CBandMouseHook*>& Bands() {
    static std::vector<CBandMouseHook*> v;
    return v;
}

std::vector<ThreadHook>& Hooks() {
    static std::vector<ThreadHook> v;
    return v;
}

HHOOK HookOfThread(DWORD dwThread) {
    for (const ThreadHook& h : Hooks())
        if (h.dwThread == dwThread) return h.hHook;
    return nullptr;
}

bool IsControlDown() { return GetKeyState(VK_CONTROL) < 0; }

bool IsPress(WPARAM uMsg) {
    switch (uMsg) {
    case WM_LBUTTONDOWN:
    case WM_RBUTTONDOWN:
    case WM_MBUTTONDOWN:
    case WM_XBUTTONDOWN:
    case WM_NCLBUTTONDOWN:
    case WM_NCRBUTTONDOWN:
    case WM_NCMBUTTONDOWN:
    case WM_NCXBUTTONDOWN: return true;
    default: return false;
    }
}

}  // namespace

CBandMouseHook::CBandMouseHook(ITabBand& oBand, std::function<void(bool)> scroll,
                               std::function<void(bool)> page)
    : m_oBand(oBand), m_fnScroll(std::move(scroll)), m_fnPage(std::move(page)),
      m_dwThread(GetCurrentThreadId()) {
    if (!HookOfThread(m_dwThread)) {
        HHOOK hHook = SetWindowsHookExW(WH_MOUSE, MouseProc, nullptr, m_dwThread);
        if (hHook) Hooks().push_back(ThreadHook{m_dwThread, hHook});
    }
    Bands().push_back(this);
}

CBandMouseHook::~CBandMouseHook() {
    std::vector<CBandMouseHook*>& bands = Bands();
    bands.erase(std::remove(bands.begin(), bands.end(), this), bands.end());
    for (const CBandMouseHook* p : bands)
        if (p->m_dwThread == m_dwThread) return;
    std::vector<ThreadHook>& hooks = Hooks();
    for (auto it = hooks.begin(); it != hooks.end(); ++it) {
        if (it->dwThread != m_dwThread) continue;
        UnhookWindowsHookEx(it->hHook);
        hooks.erase(it);
        return;
    }
}

LRESULT CALLBACK CBandMouseHook::MouseProc(int nCode, WPARAM wParam, LPARAM lParam) {
    const DWORD dwThread = GetCurrentThreadId();
    if (nCode == HC_ACTION && IsPress(wParam)) {
        const auto* p = reinterpret_cast<const MOUSEHOOKSTRUCT*>(lParam);
        for (CBandMouseHook* b : Bands())
            if (b->m_dwThread == dwThread) b->OnPress(wParam, p->pt);
    }
    if (nCode == HC_ACTION && (wParam == WM_MOUSEWHEEL || wParam == WM_MOUSEHWHEEL)) {
        const auto* p = reinterpret_cast<const MOUSEHOOKSTRUCTEX*>(lParam);
        const int lDelta = static_cast<short>(HIWORD(p->mouseData));
        // A copy: a step may end a band (its page closed), and its hook with it.
        const std::vector<CBandMouseHook*> bands = Bands();
        for (CBandMouseHook* b : bands) {
            if (b->m_dwThread == dwThread && b->OnWheel(wParam, p->pt, lDelta)) return 1;
        }
    }
    return CallNextHookEx(HookOfThread(dwThread), nCode, wParam, lParam);
}

// Over the band means over the band's rows of its own window, with no other
// window of the thread holding the mouse capture (a menu, a drag elsewhere).
bool CBandMouseHook::IsOverBand(POINT pt) {
    const HWND hBand = m_oBand.BandWindow();
    if (!hBand || WindowFromPoint(pt) != hBand) return false;
    const HWND hCapture = GetCapture();
    if (hCapture && hCapture != hBand) return false;
    const RECT rcBand = m_oBand.BandRect();
    return PtInRect(&rcBand, pt) != FALSE;
}

void CBandMouseHook::OnPress(WPARAM uMsg, POINT pt) {
    m_bRightPress = (uMsg == WM_RBUTTONDOWN || uMsg == WM_NCRBUTTONDOWN) && IsOverBand(pt);
}

bool CBandMouseHook::TakeRightPress() {
    const bool b = m_bRightPress;
    m_bRightPress = false;
    return b;
}

// Up (away from the user) and left go towards the row's start and the
// previous page; down and right towards its end and the next page. A turn
// the other way drops what was left of the last one.
bool CBandMouseHook::OnWheel(WPARAM uMsg, POINT pt, int lDelta) {
    if (!IsOverBand(pt)) return false;
    const bool bHorizontal = uMsg == WM_MOUSEHWHEEL;
    int& lRest = bHorizontal ? m_lHorizontal : m_lVertical;
    if ((lRest > 0 && lDelta < 0) || (lRest < 0 && lDelta > 0)) lRest = 0;
    lRest += lDelta;
    const bool bPages = IsControlDown();
    while (lRest >= WHEEL_DELTA || lRest <= -WHEEL_DELTA) {
        const bool bPositive = lRest > 0;
        lRest += bPositive ? -WHEEL_DELTA : WHEEL_DELTA;
        const bool bTowardsEnd = bHorizontal ? bPositive : !bPositive;
        if (bPages) {
            if (m_fnPage) m_fnPage(bTowardsEnd);
        } else if (m_fnScroll) {
            m_fnScroll(bTowardsEnd);
        }
    }
    return true;
}
