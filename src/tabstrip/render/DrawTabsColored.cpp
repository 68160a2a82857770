// DrawTabsColored: style 3, slanted tabs each filled with its window's own
// colour from the colour table; the active tab's colour also runs along
// the line under the row and the middle line of the border.
#include "zrMDITabs.h"

#include "RenderGdi.h"
#include "SlantedLook.h"

#include <stdexcept>

using namespace render;

namespace {

// The colour-table entry of colour number k (1..8).
int32_t TableColor(const int32_t (&lColors)[8], int32_t k) {
    if (k < 1 || k > 8) throw std::out_of_range("colour number");
    return lColors[k - 1];
}

}  // namespace

void zrMDITabs::DrawTabsColored(HWND hWnd) {
    const int32_t S = m_lStripHeight;
    WindowDC oWindowDC(hWnd);
    const RECT rc = WindowRectAtOrigin(hWnd);
    SyncTabs();
    const HWND hActive = GetActiveChild(hWnd);
    // The active tab's own colour is the middle colour of this pass.
    int32_t lMiddle = kAppWorkspace;
    for (long i = 1; hActive && i <= m_oTabs.Count(); ++i) {
        if (ToHwnd(m_oTabs.Item(i)) == hActive) {
            lMiddle = TableColor(m_lColors, m_oTabs.ColorNumber(i));
            break;
        }
    }
    SizeWindowSurface(rc);

    const int32_t lFaceBottom =
        CMemoryDC::LightenColor(ToRGB(kBtnFace), ToRGB(kWindow), 205);
    const SlantedFace face = {true, kBtnFace, lFaceBottom};
    DrawSlantedBorder(oWindowDC.Get(), rc, S, lMiddle);
    DrawSlantedBand(*m_oMemDC, rc, S, lMiddle, face, false);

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
        // Read at every tab: a ColorChanged handler may have changed the table.
        const int32_t Cx = TableColor(m_lColors, m_oTabs.ColorNumber(i));
        const bool bSlanted = A || i == 1;
        if (bSlanted) {
            DrawSlantedLines(*m_oTabDC, r, kBtnShadow, A ? kBtnHighlight : kBtnFace,
                             A ? Cx : kBtnShadow);
        } else {
            DrawPlainLines(*m_oTabDC, r);
        }
        const int32_t lBodyTop = CMemoryDC::LightenColor(ToRGB(Cx), kWhite, 240);
        PaintTabBody(*m_oTabDC, r, bSlanted, SlantedFace{true, lBodyTop, Cx});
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

    ComposeBand(oWindowDC.Get(), rc, true);
}
