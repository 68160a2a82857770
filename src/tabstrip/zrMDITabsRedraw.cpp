// The tab strip's draw entry: the one draw pass that runs in the look of
// the current style, and the colour slots that the look fills.
#include "zrMDITabs.h"

#include "BandLooks.h"
#include "RenderGdi.h"

using namespace render;

void zrMDITabs::Redraw(HWND hWnd) {
    // No surfaces in a designer; no band without an MDI client.
    if (!m_oMemDC || hWnd == nullptr) return;
    const CBandLook* pLook = LookOfStyle(m_lStyle);
    if (!pLook) return;  // any other style paints nothing
    if (m_lRedrawHold > 0) return;  // the sequence that holds it draws afterwards
    // This pass shows every finished change asked for so far.
    if (!m_bChangeInProgress) m_bDeferredWanted = false;
    ++m_lPassCount;
    DrawPass(hWnd, *pLook);
    ForgetGoneTabs();
    BandDrawn();
}

// The steps of every pass, in this order; the look draws what is its own.
void zrMDITabs::DrawPass(HWND hWnd, const CBandLook& oLook) {
    const CBandLook::CNumbers& n = oLook.Numbers();
    // 1. The window DC and the window rectangle at (0, 0).
    WindowDC oWindowDC(hWnd);
    const RECT rc = WindowRectAtOrigin(hWnd);
    // 2. The tab list in line with the MDI children.
    SyncTabs();
    // 3. The active child; the look's colours for the pass.
    CBandPass p = {oWindowDC.Get(), rc, rc.right, rc.bottom, m_lStripHeight,
                   *m_oMemDC, *m_oTabDC, m_uSlots, m_lColors, m_oTabs, m_oLayout,
                   m_bShowFocusRect, m_bFrameActive, GetActiveChild(hWnd), 0,
                   [this](bool bBold) { SetTabFont(bBold); }, 0};
    oLook.BeginPass(p);
    // 4. The window surface the size of the window.
    SizeWindowSurface(rc);
    // 5. The border and the band.
    oLook.DrawBorder(p);
    oLook.DrawBand(p);
    // 6. No tabs: the empty band, and the layout stays as it was.
    if (m_oTabs.Count() == 0) {
        oLook.DrawEmptyBand(p);
        m_oLayout.SetLastActive(nullptr);
        ComposeBand(oWindowDC.Get(), rc, oLook, false);
        return;
    }
    // 7. The tabs laid out.
    p.lActive = LayoutTabs(p.hActive, n.lFirstLeft, n.lShared);
    // 8. A new active tab: ColorChanged, and the tab scrolled into view.
    if (p.hActive != m_oLayout.LastActive() && p.lActive >= 1) {
        if (!OnActiveTabChanged(oLook, p)) return;
    }
    // 9. The row surface and its background.
    SizeTabSurface();
    oLook.DrawRowBackground(p);
    // 10. The visible tabs, in tab order, each with its caption and icon.
    const long lTabs = m_oTabs.Count();
    for (long i = 1; i <= lTabs; ++i) {
        if (!IsTabVisible(i, rc)) continue;
        const HWND hTab = ToHwnd(m_oTabs.Item(i));
        const std::wstring sCaption = modSystem::GetWindowCaption(hTab);
        oLook.DrawTab(p, i, hTab == p.hActive);
        DrawCaptionAndIcon(i, sCaption);
    }
    // 11. The buttons: their area, the lit one, the glyphs.
    LayoutButtons(rc.right, oLook);
    SetGlyphFont();
    oLook.DrawButtonArea(p);
    for (int32_t lButton : {3, 2, 1}) {
        if (m_lHotButton == lButton) oLook.DrawHotButton(p, lButton, m_lPressedButton == lButton);
        DrawButtonGlyph(lButton, oLook.GlyphColor(m_uSlots), oLook.HollowColor(m_uSlots));
    }
    // 12. The row into the window surface, that into the window.
    ComposeBand(oWindowDC.Get(), rc, oLook, true);
}

void zrMDITabs::SetStyleColors() {
    if (!m_oMemDC) return;
    if (const CBandLook* pLook = LookOfStyle(m_lStyle)) pLook->SetStyleColors(m_uSlots);
}
