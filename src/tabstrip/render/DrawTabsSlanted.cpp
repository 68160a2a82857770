// DrawTabsSlanted: the default style (4), slanted notebook tabs with a white
// active tab and gradient-filled inactive ones.
#include "zrMDITabs.h"

#include "RenderGdi.h"
#include "SlantedLook.h"

using namespace render;

void zrMDITabs::DrawTabsSlanted(HWND hWnd) {
    const int32_t S = m_lStripHeight;
    WindowDC oWindowDC(hWnd);
    const RECT rc = WindowRectAtOrigin(hWnd);
    SyncTabs();
    const HWND hActive = GetActiveChild(hWnd);
    SizeWindowSurface(rc);

    const int32_t lMiddle = hActive ? kBtnHighlight : kAppWorkspace;
    const SlantedFace face = {false, kBtnFace, kBtnFace};
    DrawSlantedBorder(oWindowDC.Get(), rc, S, lMiddle);
    DrawSlantedBand(*m_oMemDC, rc, S, lMiddle, face, true);

    if (m_oTabs.Count() == 0) {
        DrawSlantedEmptyBand(*m_oMemDC, *m_oTabDC, rc, S);
        m_oLayout.SetLastActive(nullptr);
        ComposeBand(oWindowDC.Get(), rc, false);
        return;
    }

    const long lActive = LayoutTabs(hActive, 18, 1);
    if (hActive != m_oLayout.LastActive() && lActive >= 1) {
        if (!OnActiveTabChanged(hActive, lActive, rc)) return;
    }

    SizeTabSurface();
    DrawSlantedRowBackground(*m_oTabDC, S, lMiddle, face);

    const long n = m_oTabs.Count();
    for (long i = 1; i <= n; ++i) {
        if (!IsTabVisible(i, rc)) continue;
        const HWND hTab = ToHwnd(m_oTabs.Item(i));
        const std::wstring sCaption = modSystem::GetWindowCaption(hTab);
        const bool A = (hTab == hActive);
        const RECT r = m_oLayout.TabRect(i);
        const bool bSlanted = A || i == 1;
        if (bSlanted) {
            DrawSlantedLines(*m_oTabDC, r, A ? RGB(127, 157, 185) : kBtnShadow,
                             A ? kBtnHighlight : kBtnFace, A ? kBtnHighlight : kBtnShadow);
        } else {
            DrawPlainLines(*m_oTabDC, r);
        }
        if (A) {
            PaintTabBody(*m_oTabDC, r, bSlanted, SlantedFace{false, kWhite, kWhite});
        } else {
            PaintTabBody(*m_oTabDC, r, bSlanted, SlantedFace{true, kWhite, kBtnFace});
        }
        m_oTabDC->ForeColor(kWindowText);
        SetTabFont(A);
        if (A && m_bShowFocusRect && m_bFrameActive) {
            const RECT rcFocus = {r.left + 3, r.top + 3, r.right - 4, r.bottom - 2};
            DrawFocusRect(m_oTabDC->hDc(), &rcFocus);
        }
        DrawCaptionAndIcon(i, sCaption);
    }

    LayoutButtons(rc.right);
    SetGlyphFont();
    DrawSlantedButtonArea(*m_oMemDC, rc, S, face);
    for (int32_t lButton : {3, 2, 1}) {
        if (m_lHotButton == lButton) DrawSlantedHotButton(*m_oMemDC, m_oLayout.ButtonRect(lButton), lButton == 3);
        DrawButtonGlyph(lButton, kWindowText, kBtnFace);
    }
    m_oMemDC->DrawLine(0, 0, rc.right, 0, m_lClrBorder);

    ComposeBand(oWindowDC.Get(), rc, true);
}
