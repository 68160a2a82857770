// DrawTabsRaised: style 2, raised three-dimensional tabs; the active tab is
// two pixels wider on each side and opens into the page below.
#include "zrMDITabs.h"

#include "RenderGdi.h"

using namespace render;

namespace {

void DrawRaisedBorder(HDC hDC, const RECT& rc, int32_t S, int32_t lActiveTab) {
    const LONG W = rc.right, H = rc.bottom;
    {
        CPenRun pen(hDC, kBtnHighlight);
        pen.Line({{0, H - 2}, {0, S - 3}});
    }
    {
        CPenRun pen(hDC, k3DDkShadow);
        pen.Line({{W - 1, S - 3}, {W - 1, H - 1}, {-1, H - 1}});
    }
    {
        CPenRun pen(hDC, lActiveTab);
        pen.Line({{1, H - 2}, {1, S - 2}, {W - 2, S - 2}});
    }
    {
        CPenRun pen(hDC, kBtnShadow);
        pen.Line({{1, H - 2}, {W - 1, H - 2}});
        pen.Line({{W - 2, S - 2}, {W - 2, H - 2}});
    }
    {
        CPenRun pen(hDC, kBtnShadow);
        pen.Line({{2, H - 3}, {2, S - 1}, {W - 3, S - 1}});
    }
    {
        CPenRun pen(hDC, kBtnHighlight);
        pen.Line({{2, H - 3}, {W - 2, H - 3}});
        pen.Line({{W - 3, S - 1}, {W - 3, H - 3}});
    }
}

// The active tab, on its widened rectangle.
void DrawRaisedActiveTab(CMemoryDC& dc, const RECT& r, int32_t lActiveTab) {
    const int32_t L = r.left, T = r.top, R = r.right, B = r.bottom;
    dc.FillRect(L, T, R, B, lActiveTab);
    dc.DrawLine(L + 1, T - 1, R - 1, T - 1, lActiveTab);
    dc.DrawLine(L, T, L, B, kBtnHighlight);
    dc.SetPixel(L + 1, T - 1, ToRGB(kBtnHighlight));
    dc.DrawLine(L + 2, T - 2, R - 2, T - 2, kBtnHighlight);
    dc.SetPixel(R - 2, T - 1, ToRGB(k3DDkShadow));
    dc.DrawLine(R - 1, T, R - 1, B - 1, k3DDkShadow);
    dc.DrawLine(R - 2, T, R - 2, B - 1, kBtnShadow);
    dc.DrawLine(R - 2, B - 1, R, B - 1, kBtnHighlight);
}

// An inactive tab; the one right after the active tab has no left edge,
// since the widened active tab overlaps it.
void DrawRaisedInactiveTab(CMemoryDC& dc, const RECT& r, bool bAfterActive) {
    const int32_t L = r.left, T = r.top, R = r.right, B = r.bottom;
    if (bAfterActive) {
        dc.FillRect(L + 2, T + 2, R, B - 1, kBtnFace);
        dc.DrawLine(L + 2, T + 1, R - 1, T + 1, kBtnFace);
        dc.DrawLine(L + 2, T, R - 2, T, kBtnHighlight);
    } else {
        dc.FillRect(L, T + 2, R, B - 1, kBtnFace);
        dc.DrawLine(L + 1, T + 1, R - 1, T + 1, kBtnFace);
        dc.DrawLine(L, T + 2, L, B, kBtnHighlight);
        dc.SetPixel(L + 1, T + 1, ToRGB(kBtnHighlight));
        dc.DrawLine(L + 2, T, R - 2, T, kBtnHighlight);
    }
    dc.SetPixel(R - 2, T + 1, ToRGB(k3DDkShadow));
    dc.DrawLine(R - 1, T + 2, R - 1, B - 1, k3DDkShadow);
    dc.DrawLine(R - 2, T + 2, R - 2, B - 1, kBtnShadow);
}

}  // namespace

void zrMDITabs::DrawTabsRaised(HWND hWnd) {
    const int32_t S = m_lStripHeight;
    WindowDC oWindowDC(hWnd);
    const RECT rc = WindowRectAtOrigin(hWnd);
    const int32_t W = rc.right;
    SyncTabs();
    const HWND hActive = GetActiveChild(hWnd);
    SizeWindowSurface(rc);

    DrawRaisedBorder(oWindowDC.Get(), rc, S, m_lClrActiveTab);
    m_oMemDC->FillRect(0, 0, W, S - 3, m_lClrBack);
    m_oMemDC->DrawLine(0, S - 3, W - 1, S - 3, kBtnHighlight);
    m_oMemDC->SetPixel(W - 1, S - 3, ToRGB(k3DDkShadow));

    if (m_oTabs.Count() == 0) {
        m_oTabDC->Cls(kAppWorkspace);
        m_oMemDC->Cls(kAppWorkspace);
        m_oMemDC->DrawLine(0, 0, 0, S, kBtnHighlight);
        m_oMemDC->DrawLine(1, 0, 1, S, m_lClrActiveTab);
        m_oMemDC->DrawLine(2, 0, 2, S, kBtnShadow);
        m_oMemDC->DrawLine(W - 1, 0, W - 1, S, k3DDkShadow);
        m_oMemDC->DrawLine(W - 2, 0, W - 2, S, kBtnShadow);
        m_oMemDC->DrawLine(W - 3, 0, W - 3, S, kBtnHighlight);
        m_oLayout.SetLastActive(nullptr);
        ComposeBand(oWindowDC.Get(), rc, false);
        return;
    }

    const long lActive = LayoutTabs(hActive, 2, 0);
    if (hActive != m_oLayout.LastActive() && lActive >= 1) {
        if (!OnActiveTabChanged(hActive, lActive, rc)) return;
    }

    SizeTabSurface();
    m_oTabDC->Cls(m_lClrBack);
    m_oTabDC->DrawLine(0, S - 3, m_oTabDC->Width(), S - 3, kBtnHighlight);

    const long n = m_oTabs.Count();
    for (long i = 1; i <= n; ++i) {
        if (!IsTabVisible(i, rc)) continue;
        const HWND hTab = ToHwnd(m_oTabs.Item(i));
        const std::wstring sCaption = modSystem::GetWindowCaption(hTab);
        const bool A = (hTab == hActive);
        if (A) {
            // Kept widened until the next pass, so hit testing sees it.
            RECT& rWide = m_oLayout.TabRectToSet(i);
            rWide.left -= 2;
            rWide.right += 2;
            DrawRaisedActiveTab(*m_oTabDC, rWide, m_lClrActiveTab);
        } else {
            DrawRaisedInactiveTab(*m_oTabDC, m_oLayout.TabRect(i), i == lActive + 1);
        }
        m_oTabDC->ForeColor(kWindowText);
        SetTabFont(A);
        if (A && m_bShowFocusRect) {
            const RECT& r = m_oLayout.TabRect(i);
            const RECT rcFocus = {r.left + 4, r.top + 2, r.right - 5, r.bottom - 3};
            DrawFocusRect(m_oTabDC->hDc(), &rcFocus);
        }
        DrawCaptionAndIcon(i, sCaption);
    }

    LayoutButtons(W);
    SetGlyphFont();
    m_oMemDC->FillRect(W - 47, 1, W, S - 2, m_lClrBack);
    m_oMemDC->DrawLine(W - 47, S - 3, W, S - 3, kBtnHighlight);
    m_oMemDC->ForeColor(m_lClrGlyph);
    for (int32_t lButton : {3, 2, 1}) {
        if (m_lHotButton == lButton) {
            const RECT& b = m_oLayout.ButtonRect(lButton);
            if (m_lPressedButton == lButton)
                m_oMemDC->Draw3DRect(b.left, b.top, b.right, b.bottom, m_lClrButtonDark, m_lClrButtonLight);
            else
                m_oMemDC->Draw3DRect(b.left, b.top, b.right, b.bottom, m_lClrButtonLight, m_lClrButtonDark);
        }
        DrawButtonGlyph(lButton, m_lClrGlyph, m_lClrBack);
    }

    ComposeBand(oWindowDC.Get(), rc, true);
}
