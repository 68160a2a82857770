// DrawTabsFlat: styles 0 and 1, flat labels on a lightened band separated by
// thin lines; the active tab is a box, raised by highlight edges (style 0)
// or outlined in the shadow colour (style 1).
#include "zrMDITabs.h"

#include "RenderGdi.h"

using namespace render;

void zrMDITabs::DrawTabsFlat(HWND hWnd) {
    const int32_t S = m_lStripHeight;
    const bool bOutlined = (m_lStyle == 1);
    WindowDC oWindowDC(hWnd);
    const RECT rc = WindowRectAtOrigin(hWnd);
    const LONG W = rc.right, H = rc.bottom;
    SyncTabs();
    const HWND hActive = GetActiveChild(hWnd);
    SizeWindowSurface(rc);

    {
        CPenRun pen(oWindowDC.Get(), m_lClrBorder);
        pen.Line({{0, 0}, {W - 1, 0}, {W - 1, H - 1}, {0, H - 1}, {0, 0}});
    }
    {
        CPenRun pen(oWindowDC.Get(), m_lClrFace);
        pen.Line({{1, 1}, {1, H - 2}});
        pen.Line({{W - 2, 1}, {W - 2, H - 2}});
        pen.Line({{1, H - 2}, {W - 1, H - 2}});
    }
    {
        CPenRun pen(oWindowDC.Get(), m_lClrShadow);
        pen.Line({{2, S}, {2, H - 3}});
        pen.Line({{W - 3, S}, {W - 3, H - 3}});
        pen.Line({{2, H - 3}, {W - 2, H - 3}});
    }

    CMemoryDC& dc = *m_oMemDC;
    dc.DrawLine(0, 0, 0, S, m_lClrBorder);
    dc.DrawLine(1, 1, 1, S, m_lClrFace);
    dc.DrawLine(0, 0, W, 0, m_lClrBorder);
    dc.DrawLine(W - 1, 0, W - 1, S, m_lClrBorder);
    dc.DrawLine(W - 2, 1, W - 2, S, m_lClrFace);
    dc.FillRect(2, 1, W - 2, S - 3, m_lClrBack);
    dc.DrawLine(2, S - 3, W - 2, S - 3, m_lClrHighlight);
    dc.DrawLine(2, S - 1, W - 2, S - 1, kBtnFace);
    dc.DrawLine(2, S - 2, W - 2, S - 2, m_lClrFace);
    if (bOutlined) dc.DrawLine(0, S - 2, W - 2, S - 2, m_lClrShadow);

    if (m_oTabs.Count() == 0) {
        m_oTabDC->Cls(kAppWorkspace);
        dc.Cls(kAppWorkspace);
        dc.DrawLine(0, 0, 0, S, m_lClrBorder);
        dc.DrawLine(1, 0, 1, S, m_lClrFace);
        dc.DrawLine(2, 0, 2, S, m_lClrShadow);
        m_oTabDC->DrawLine(0, 0, 0, S, m_lClrShadow);
        dc.DrawLine(W - 1, 0, W - 1, S, m_lClrBorder);
        dc.DrawLine(W - 2, 0, W - 2, S, m_lClrFace);
        dc.DrawLine(W - 3, 0, W - 3, S, m_lClrShadow);
        m_oLayout.SetLastActive(nullptr);
        ComposeBand(oWindowDC.Get(), rc, false);
        return;
    }

    const long lActive = LayoutTabs(hActive, 4, 0);
    if (hActive != m_oLayout.LastActive() && lActive >= 1) {
        if (!OnActiveTabChanged(hActive, lActive, rc)) return;
    }

    SizeTabSurface();
    m_oTabDC->Cls(m_lClrBack);
    m_oTabDC->DrawLine(0, S - 3, m_oTabDC->Width(), S - 3, m_lClrHighlight);

    const long n = m_oTabs.Count();
    for (long i = 1; i <= n; ++i) {
        if (!IsTabVisible(i, rc)) continue;
        const HWND hTab = ToHwnd(m_oTabs.Item(i));
        const std::wstring sCaption = modSystem::GetWindowCaption(hTab);
        const bool A = (hTab == hActive);
        const RECT r = m_oLayout.TabRect(i);
        const int32_t L = r.left, T = r.top, R = r.right, B = r.bottom;
        if (A) {
            m_oTabDC->ForeColor(m_lClrActiveText);
            SetTabFont(true);
            m_oTabDC->FillRect(L, T, R, B, m_lClrActiveTab);
            if (bOutlined) {
                m_oTabDC->DrawLine(L, T, L, B + 5, kBtnShadow);
                m_oTabDC->DrawLine(L, T, R, T, kBtnShadow);
                m_oTabDC->DrawLine(R - 1, T + 1, R - 1, B, kBtnShadow);
            } else {
                m_oTabDC->DrawLine(L, T, L, B, m_lClrHighlight);
                m_oTabDC->DrawLine(L, T, R, T, m_lClrHighlight);
                m_oTabDC->DrawLine(R - 1, T + 1, R - 1, B, kAppWorkspace);
            }
            if (m_bShowFocusRect) {
                const RECT rcFocus = {L + 3, T + 3, R - 3, B - 2};
                DrawFocusRect(m_oTabDC->hDc(), &rcFocus);
            }
        } else {
            m_oTabDC->ForeColor(m_lClrInactiveText);
            SetTabFont(false);
            m_oTabDC->DrawLine(R, T + 2, R, B - 2, m_lClrSeparator);
        }
        DrawCaptionAndIcon(i, sCaption);
    }

    LayoutButtons(W);
    SetGlyphFont();
    dc.FillRect(W - 47, 1, W, S - 2, m_lClrBack);
    dc.DrawLine(W - 1, 1, W - 1, S - 2, m_lClrBorder);
    dc.DrawLine(W - 47, S - 3, W - 2, S - 3, m_lClrHighlight);
    dc.FillRect(W - 2, 1, W - 1, S - 2, m_lClrFace);
    dc.ForeColor(m_lClrGlyph);
    for (int32_t lButton : {3, 2, 1}) {
        if (m_lHotButton == lButton) {
            const RECT& b = m_oLayout.ButtonRect(lButton);
            if (m_lPressedButton == lButton)
                dc.Draw3DRect(b.left, b.top, b.right, b.bottom, m_lClrButtonDark, m_lClrButtonLight);
            else
                dc.Draw3DRect(b.left, b.top, b.right, b.bottom, m_lClrButtonLight, m_lClrButtonDark);
        }
        DrawButtonGlyph(lButton, m_lClrGlyph, m_lClrBack);
    }

    ComposeBand(oWindowDC.Get(), rc, true);
}
