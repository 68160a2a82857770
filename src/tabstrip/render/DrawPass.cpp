// The steps of a draw pass that all tab styles share: the active child,
// surface sizes, tab layout, the active-tab change and scrolling into view,
// visibility, caption and icon, the tab icon, the buttons and their glyphs,
// and the composition of the band into the window.
#include "zrMDITabs.h"

#include "CBandLook.h"
#include "RenderGdi.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <vector>

using namespace render;

// --- small helpers ---

int32_t render::ToRGB(int32_t lColor) { return CMemoryDC::TranslateColor(lColor); }

// The font object is told only when its Bold setting changes: a change
// makes it build its font again the next time it is read.
void render::SetBold(IFont* pFont, bool bBold) {
    BOOL bNow = FALSE;
    if (SUCCEEDED(pFont->get_Bold(&bNow)) && (bNow != FALSE) == bBold) return;
    pFont->put_Bold(bBold ? TRUE : FALSE);
}

RECT render::WindowRectAtOrigin(HWND hWnd) {
    RECT rc = {};
    GetWindowRect(hWnd, &rc);
    OffsetRect(&rc, -rc.left, -rc.top);
    return rc;
}

// --- the shared steps ---

HWND zrMDITabs::GetActiveChild(HWND hWnd) {
    if (m_oTabs.Count() == 0) return nullptr;
    BOOL bMaximized = FALSE;  // asked for by the message, not used
    return reinterpret_cast<HWND>(
        SendMessageA(hWnd, WM_MDIGETACTIVE, 0, reinterpret_cast<LPARAM>(&bMaximized)));
}

void zrMDITabs::SizeWindowSurface(const RECT& rc) {
    m_oMemDC->Width(rc.right);
    m_oMemDC->Height(rc.bottom + 1);
}

long zrMDITabs::LayoutTabs(HWND hActive, int32_t lFirstLeft, int32_t lShared) {
    const long n = m_oTabs.Count();
    m_oLayout.ResetTabs(n);
    // Without a surface the captions would measure 0 wide; give the row
    // surface its height so that the first pass already measures them.
    if (!m_oTabDC->IsCreated()) {
        m_oTabDC->Width(1);
        m_oTabDC->Height(m_lStripHeight);
    }
    long lActive = 0;
    int32_t x = lFirstLeft;
    // The bold setting goes to the font object for every tab; the surface is
    // given the font again only when that setting changes, since tabs of the
    // same weight would get the same GDI font.
    int lGiven = -1;
    Microsoft::WRL::ComPtr<IFont> pFont;
    if (m_oFont) m_oFont.As(&pFont);
    for (long i = 1; i <= n; ++i) {
        const HWND hTab = ToHwnd(m_oTabs.Item(i));
        const std::wstring sCaption = modSystem::GetWindowCaption(hTab);
        const bool bActive = (hTab == hActive);
        if (bActive) lActive = i;
        if (pFont) SetBold(pFont.Get(), bActive);
        if (m_oFont && lGiven != static_cast<int>(bActive)) {
            m_oTabFonts.GiveFont(*m_oTabDC, m_oFont.Get());
            lGiven = bActive;
        }
        RECT& r = m_oLayout.TabRectToSet(i);
        r.left = x;
        r.top = 3;
        r.bottom = m_lStripHeight - 2;
        r.right = r.left + CaptionWidth(hTab, sCaption) + 12;
        if (m_bDrawIcons) r.right += 20;
        x = r.right - lShared;
    }
    return lActive;
}

bool zrMDITabs::OnActiveTabChanged(const CBandLook& oLook, const CBandPass& p) {
    const long n = m_oTabs.Count();
    RaiseColorChanged(oLook.ActiveTabColor(p));
    // A handler that changed the tab list has had it drawn by a pass of its
    // own; this pass stops rather than draw a layout that no longer holds.
    if (m_oTabs.Count() != n || m_oLayout.TabRectCount() != n) return false;
    m_oLayout.SetLastActive(p.hActive);
    m_oLayout.ScrollIntoView(p.lActive, p.rc.right);
    return true;
}

// The row surface follows the row down as well as up (with room to spare
// either way, so that a tab more or less keeps it).
void zrMDITabs::SizeTabSurface() {
    m_oTabDC->FitWidth(m_oLayout.TabRect(m_oTabs.Count()).right + 10);
    m_oTabDC->Height(m_lStripHeight);
}

bool zrMDITabs::IsTabVisible(long lTab, const RECT& rc) {
    RECT r = m_oLayout.TabRect(lTab);
    OffsetRect(&r, -m_oLayout.Scroll(), 0);
    RECT rcShown = {};
    return IntersectRect(&rcShown, &r, &rc) != FALSE;
}

void zrMDITabs::SetTabFont(bool bBold) {
    if (!m_oFont) return;
    Microsoft::WRL::ComPtr<IFont> pFont;
    if (SUCCEEDED(m_oFont.As(&pFont))) SetBold(pFont.Get(), bBold);
    m_oTabFonts.GiveFont(*m_oTabDC, m_oFont.Get());
}

// A caption is measured again only when it or the font it is measured in
// changed since it was measured for that tab.
int32_t zrMDITabs::CaptionWidth(HWND hTab, const std::wstring& sCaption) {
    LOGFONTA lf;
    const bool bKnown = m_oTabFonts.Holds(*m_oTabDC, lf);
    int32_t lWidth = 0;
    if (bKnown && m_oCaptionWidths.FindWidth(hTab, sCaption, lf, lWidth)) return lWidth;
    lWidth = m_oTabDC->TextWidth(sCaption);
    if (bKnown) m_oCaptionWidths.StoreWidth(hTab, sCaption, lf, lWidth);
    return lWidth;
}

int32_t zrMDITabs::CaptionHeight(HWND hTab, const std::wstring& sCaption) {
    LOGFONTA lf;
    const bool bKnown = m_oTabFonts.Holds(*m_oTabDC, lf);
    int32_t lHeight = 0;
    if (bKnown && m_oCaptionWidths.FindHeight(hTab, sCaption, lf, lHeight)) return lHeight;
    lHeight = m_oTabDC->TextHeight(sCaption);
    if (bKnown) m_oCaptionWidths.StoreHeight(hTab, sCaption, lf, lHeight);
    return lHeight;
}

void zrMDITabs::DrawCaptionAndIcon(long lTab, const std::wstring& sCaption) {
    const RECT r = m_oLayout.TabRect(lTab);
    const HWND hTab = m_oTabs.Window(lTab);
    const int32_t th = CaptionHeight(hTab, sCaption);
    int32_t lTop = static_cast<int32_t>(
        std::nearbyint((r.bottom - r.top) / 2.0 - th / 2.0 + r.top));
    int32_t lLeft = m_bDrawIcons ? r.left + 20 : r.left;
    int32_t lRight = r.right;
    int32_t lBottom = r.bottom;
    m_oTabDC->DrawText(sCaption, lLeft, lTop, lRight, lBottom, DT_CENTER);
    if (!m_bDrawIcons) return;
    Microsoft::WRL::ComPtr<IPictureDisp> oIcon = GetTabIcon(hTab);
    if (oIcon) m_oTabIcons.Draw(*m_oTabDC, oIcon.Get(), r.left + 5, r.top + 3);
}

Microsoft::WRL::ComPtr<IPictureDisp> zrMDITabs::GetTabIcon(HWND hWnd) {
    // The icon is asked for at every pass; its picture is made again only
    // when the window answers with another handle. The picture owns a copy:
    // the window keeps its own icon.
    HICON hIcon = reinterpret_cast<HICON>(SendMessageA(hWnd, WM_GETICON, ICON_SMALL, 0));
    Microsoft::WRL::ComPtr<IPictureDisp> oPicture;
    if (hIcon) oPicture = m_oTabIcons.Picture(hWnd, hIcon, false);
    if (!oPicture) {
        hIcon = reinterpret_cast<HICON>(SendMessageA(hWnd, WM_GETICON, ICON_BIG, 0));
        if (hIcon) oPicture = m_oTabIcons.Picture(hWnd, hIcon, true);
    }
    if (oPicture) return oPicture;
    m_oTabIcons.Forget(hWnd);  // what it had is not its icon any more
    return picDefault;
}

void zrMDITabs::LayoutButtons(int32_t lWidth, const CBandLook& oLook) {
    m_oLayout.LayoutButtons(lWidth, oLook.Numbers().lCloseInset, oLook.Numbers().lButtonsWidth);
}

void zrMDITabs::SetGlyphFont() {
    if (!m_oGlyphFont) {
        FONTDESC fd = {};
        fd.cbSizeofstruct = sizeof(fd);
        fd.lpstrName = const_cast<LPOLESTR>(L"Marlett");
        fd.cySize.int64 = 7 * 10000;  // 7 points
        fd.sWeight = FW_NORMAL;
        fd.sCharset = SYMBOL_CHARSET;
        OleCreateFontIndirect(&fd, IID_IFontDisp, reinterpret_cast<void**>(m_oGlyphFont.GetAddressOf()));
    }
    if (m_oGlyphFont) m_oGlyphFonts.GiveFont(*m_oMemDC, m_oGlyphFont.Get());
}

void zrMDITabs::DrawButtonGlyph(int32_t lButton, int32_t lGlyphColor, int32_t lHollowColor) {
    const RECT& r = m_oLayout.ButtonRect(lButton);
    const bool bPressed = (m_lPressedButton == lButton);
    CMemoryDC& dc = *m_oMemDC;
    if (lButton == 3) {
        // The x of the symbol font.
        int32_t lLeft = r.left + (bPressed ? 4 : 3);
        int32_t lTop = r.top + (bPressed ? 4 : 3);
        int32_t lRight = r.right;
        int32_t lBottom = r.bottom;
        dc.DrawText(L"r", lLeft, lTop, lRight, lBottom, 0);
    } else if (lButton == 2) {
        const int32_t x0 = r.left + (bPressed ? 5 : 4);
        const int32_t y0 = r.top + (bPressed ? 3 : 2);
        for (int32_t k = 0; k <= 4; ++k) dc.DrawLine(x0 + k, y0 + k, x0 + k, y0 + 9 - k, lGlyphColor);
        if (!CanScrollRight()) {
            for (int32_t k = 1; k <= 3; ++k)
                dc.DrawLine(x0 + k, y0 + k + 1, x0 + k, y0 + 8 - k, lHollowColor);
        }
    } else {
        const int32_t xr = r.right - (bPressed ? 5 : 6);
        const int32_t y0 = r.top + (bPressed ? 3 : 2);
        for (int32_t k = 4; k >= 0; --k) dc.DrawLine(xr - k, y0 + k, xr - k, y0 + 9 - k, lGlyphColor);
        if (!CanScrollLeft()) {
            for (int32_t k = 3; k >= 1; --k)
                dc.DrawLine(xr - k, y0 + k + 1, xr - k, y0 + 8 - k, lHollowColor);
        }
    }
}

// The row from x = m_lScroll into the window surface, then the window
// surface into the window, where the look's numbers say.
void zrMDITabs::ComposeBand(HDC hWindowDC, const RECT& rc, const CBandLook& oLook, bool bTabs) {
    const CBandLook::CNumbers& n = oLook.Numbers();
    const int32_t W = rc.right;
    const int32_t S = m_lStripHeight;
    const int32_t lRowWidth = W - m_oLayout.ButtonsWidth();
    if ((bTabs || n.bRowWithoutTabs) && lRowWidth > 0)
        m_oTabDC->BitBlt(m_oMemDC->hDc(), n.lRowInset, n.lRowInset, lRowWidth, S - n.lRowLess,
                         m_oLayout.Scroll(), n.lRowInset);
    m_oMemDC->BitBlt(hWindowDC, 0, 0, W, bTabs ? S - n.lBandLess : S, 0, 0);
}

void zrMDITabs::ForgetGoneTabs() {
    if (m_oTabIcons.WindowCount() == 0 && m_oCaptionWidths.Count() == 0) return;
    std::vector<HWND> hTabs;
    hTabs.reserve(static_cast<size_t>(m_oTabs.Count()));
    for (long i = 1; i <= m_oTabs.Count(); ++i) hTabs.push_back(m_oTabs.Window(i));
    std::sort(hTabs.begin(), hTabs.end());
    m_oTabIcons.KeepOnly(hTabs);
    m_oCaptionWidths.KeepOnly(hTabs);
}

// The surfaces must be gone (or never draw again) before the fonts go.
void zrMDITabs::ReleaseTabCaches() {
    m_oTabIcons.Clear();
    m_oCaptionWidths.Clear();
    m_oTabFonts.Clear();
    m_oGlyphFonts.Clear();
    m_oGlyphFont.Reset();
}
