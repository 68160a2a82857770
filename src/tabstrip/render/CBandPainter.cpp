// CBandPainter: the one draw pass over the look of the style, in its two
// steps, with the steps all looks share (surface sizes, tab layout,
// scrolling into view, visibility, caption and icon, the buttons and their
// glyphs, the composition of the band into the window), and what the pass
// keeps between passes.
#include "CBandPainter.h"

#include "RenderGdi.h"
#include "modSystem.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <stdexcept>
#include <vector>

using namespace render;

namespace {

// The tab colour table: colour number n is entry n - 1.
const int32_t kTabColors[8] = {
    RGB(138, 168, 228), RGB(255, 219, 117), RGB(189, 205, 159), RGB(240, 158, 159),
    RGB(186, 166, 225), RGB(154, 191, 180), RGB(247, 182, 131), RGB(216, 171, 192),
};

}  // namespace

// --- small helpers ---

int32_t render::ToRGB(int32_t lColor) { return CMemoryDC::TranslateColor(lColor); }

// The font object is told only when its Bold setting changes: a change
// makes it build its font again the next time it is read.
void render::SetBold(IFont* pFont, bool bBold) {
    BOOL bNow = FALSE;
    if (SUCCEEDED(pFont->get_Bold(&bNow)) && (bNow != FALSE) == bBold) return;
    pFont->put_Bold(bBold ? TRUE : FALSE);
}

// The system's small-icon size at its own DPI; at another scale, 16 at 96
// dpi scaled, as the system's is.
static int32_t SmallIconSize(const DpiScale& u) {
    if (u.Dpi() == SystemDpi()) return GetSystemMetrics(SM_CXSMICON);
    return u.Scale(16);
}

RECT render::WindowRectAtOrigin(HWND hWnd) {
    RECT rc = {};
    GetWindowRect(hWnd, &rc);
    OffsetRect(&rc, -rc.left, -rc.top);
    return rc;
}

// --- the pass ---

CBandPainter::CPass::CPass(CBandPainter& o, const CBandView& v)
    : m_oLook(v.oLook),
      m_uScale(v.uScale),
      m_uNumbers(v.oLook.Numbers(v.uScale)),
      m_lIconSize(SmallIconSize(v.uScale)),
      m_pMemDC(o.m_oMemDC.get()),
      m_pTabDC(o.m_oTabDC.get()),
      m_oWindowDC(v.hWnd),
      m_oLayout(v.oLayout),
      m_p{m_oWindowDC.Get(), WindowRectAtOrigin(v.hWnd), 0, 0, v.lStripHeight, *o.m_oMemDC,
          *o.m_oTabDC, o.m_uSlots, o.m_lColors, v.oTabs, m_oLayout, v.bShowFocusRect,
          v.bFrameActive, v.hActive, 0, 0, m_uScale} {
    m_p.W = m_p.rc.right;
    m_p.H = m_p.rc.bottom;
}

CBandPainter::CBandPainter() {
    for (int i = 0; i < 8; ++i) m_lColors[i] = kTabColors[i];
    CreateDefaultPicture();
}

void CBandPainter::CreateSurfaces() {
    m_oMemDC = std::make_unique<CMemoryDC>();
    m_oTabDC = std::make_unique<CMemoryDC>();
}

void CBandPainter::Release() {
    m_oMemDC.reset();
    m_oTabDC.reset();
    ReleaseCaches();
}

// The steps of every pass, in this order; the look draws what is its own.
// 1. the window DC and the window rectangle at (0, 0) (the pass's own);
// 2. and 3. the tab list and the active child (the caller's view).
void CBandPainter::LayOut(CPass& p, const CBandView& v) {
    const CBandLook& oLook = p.m_oLook;
    // 3. The look's colours for the pass.
    oLook.BeginPass(p.m_p);
    // 4. The window surface the size of the window.
    SizeWindowSurface(p.m_p.rc);
    // 5. The border when the window's frame needs it, and the band.
    if (BorderNeeded(p, v)) oLook.DrawBorder(p.m_p);
    oLook.DrawBand(p.m_p);
    // 6. No tabs: the empty band, and the layout stays as it was.
    if (v.oTabs.Count() == 0) {
        oLook.DrawEmptyBand(p.m_p);
        p.m_oLayout.SetLastActive(nullptr);
        ComposeBand(p, false);
        p.m_bDone = true;
        return;
    }
    // 7. The tabs laid out.
    LayoutTabs(p, v);
    p.m_bActiveChanged = p.m_p.hActive != p.m_oLayout.LastActive() && p.m_p.lActive >= 1;
}

void CBandPainter::Finish(CPass& p, const CBandView& v) {
    const CBandLook& oLook = p.m_oLook;
    const CBandLook::CNumbers& n = p.m_uNumbers;
    const RECT& rc = p.m_p.rc;
    p.m_oLayout = v.oLayout;
    // 8. A new active tab scrolled into view; the offset kept within what
    // the row needs once the row or the window's width changed.
    if (p.m_bActiveChanged) {
        p.m_oLayout.SetLastActive(p.m_p.hActive);
        p.m_oLayout.ScrollIntoView(p.m_p.lActive, rc.right, n.Reach());
    }
    p.m_oLayout.KeepInView(p.m_p.lActive, rc.right, n.Reach());
    // 9. The row surface and its background.
    SizeTabSurface(p);
    oLook.DrawRowBackground(p.m_p);
    // 10. The visible tabs, in tab order, each with its caption and icon;
    // the active one widened as the look draws it. The surface is given the
    // tab font when the weight changes: nothing else gives it a font here.
    const long lTabs = v.oTabs.Count();
    int lGiven = -1;
    for (long i = 1; i <= lTabs; ++i) {
        if (!IsTabVisible(p, i)) continue;
        const bool bActive = v.oTabs.Window(i) == p.m_p.hActive;
        if (bActive && n.lActiveWiden != 0) {
            RECT& r = p.m_oLayout.TabRectToSet(i);
            r.left -= n.lActiveWiden;
            r.right += n.lActiveWiden;
        }
        oLook.DrawTab(p.m_p, i, bActive);
        if (lGiven != static_cast<int>(bActive)) {
            SetTabFont(v.pFont, bActive);
            lGiven = bActive;
        }
        DrawCaptionAndIcon(p, v, i);
    }
    // 11. The buttons: their area, the lit one, the glyphs.
    p.m_oLayout.LayoutButtons(rc.right, n.ButtonPlace());
    SetGlyphFont(p.m_uScale);
    oLook.DrawButtonArea(p.m_p);
    for (int32_t lButton : {kCloseButton, kScrollRightButton, kScrollLeftButton}) {
        if (v.lHotButton == lButton)
            oLook.DrawHotButton(p.m_p, lButton, v.lPressedButton == lButton);
        DrawButtonGlyph(p, lButton, v.lPressedButton);
    }
    // 12. The row into the window surface, that into the window.
    ComposeBand(p, true);
}

// The default tab picture: a 15 x 13, 24-bit bitmap of a small document
// window (frame, title bar with two buttons, white page).
void CBandPainter::CreateDefaultPicture() {
    static const char* const kRows[13] = {
        "KKKKKKKKKKKKKKK",
        "KBBBBBBBBBBBBBK",
        "KBBBBBBBBWWBWWK",
        "KKKKKKKKKKKKKKK",
        "KWWWWWWWWWWWWWK",
        "KWGGGGGGGGGGGWK",
        "KWWWWWWWWWWWWWK",
        "KWGGGGGGGGWWWWK",
        "KWWWWWWWWWWWWWK",
        "KWGGGGGGGGGGGWK",
        "KWWWWWWWWWWWWWK",
        "KWWWWWWWWWWWWWK",
        "KKKKKKKKKKKKKKK",
    };
    const int w = 15, h = 13;
    BITMAPINFO bmi = {};
    bmi.bmiHeader.biSize = sizeof(BITMAPINFOHEADER);
    bmi.bmiHeader.biWidth = w;
    bmi.bmiHeader.biHeight = -h;  // top-down
    bmi.bmiHeader.biPlanes = 1;
    bmi.bmiHeader.biBitCount = 24;
    bmi.bmiHeader.biCompression = BI_RGB;
    void* pBits = nullptr;
    HBITMAP hBmp = CreateDIBSection(nullptr, &bmi, DIB_RGB_COLORS, &pBits, nullptr, 0);
    if (!hBmp || !pBits) {
        if (hBmp) DeleteObject(hBmp);
        return;
    }
    const int stride = (w * 3 + 3) & ~3;
    auto* pRow = static_cast<BYTE*>(pBits);
    for (int y = 0; y < h; ++y, pRow += stride) {
        for (int x = 0; x < w; ++x) {
            COLORREF c;
            switch (kRows[y][x]) {
                case 'K': c = RGB(64, 64, 64); break;
                case 'B': c = RGB(10, 36, 106); break;
                case 'G': c = RGB(160, 160, 160); break;
                default: c = RGB(255, 255, 255); break;
            }
            pRow[x * 3 + 0] = GetBValue(c);
            pRow[x * 3 + 1] = GetGValue(c);
            pRow[x * 3 + 2] = GetRValue(c);
        }
    }
    GdiFlush();
    PICTDESC pd = {};
    pd.cbSizeofstruct = sizeof(pd);
    pd.picType = PICTYPE_BITMAP;
    pd.bmp.hbitmap = hBmp;
    pd.bmp.hpal = nullptr;
    if (FAILED(OleCreatePictureIndirect(&pd, IID_IPictureDisp, TRUE,
                                        reinterpret_cast<void**>(m_picDefault.GetAddressOf())))) {
        DeleteObject(hBmp);
        m_picDefault.Reset();
    }
}

// --- the shared steps ---

void CBandPainter::SizeWindowSurface(const RECT& rc) {
    m_oMemDC->Width(rc.right);
    m_oMemDC->Height(rc.bottom + 1);
}

// The border is drawn on the window itself: it stays as the last pass drew
// it until the window's frame is painted, moved or sized (m_bBorderWanted),
// or until what it is drawn from changes (the look, the window's size, the
// look's colour for the pass, the slots). While the window is not shown
// (its redraw off) a border drawn does not reach the screen, and it is
// still wanted afterwards.
// A shown scroll bar of the window's own lies where the border is (the
// client area leaves no room for it), and the system draws it again
// whenever its range or position is set, with no message: the MDI client
// sets them as its pages are made, moved or sized. While the window shows
// one, every pass draws the border.
bool CBandPainter::BorderNeeded(const CPass& p, const CBandView& v) {
    CBorderDrawn now = {};
    now.pLook = &p.m_oLook;
    now.W = p.m_p.W;
    now.H = p.m_p.H;
    now.lMiddle = p.m_p.lMiddle;
    now.uSlots = p.m_p.uSlots;
    if (!m_bBorderWanted && !ShowsScrollBar(v.hWnd) &&
        std::memcmp(&now, &m_uBorderDrawn, sizeof(now)) == 0)
        return false;
    m_uBorderDrawn = now;
    m_bBorderWanted = IsWindowVisible(v.hWnd) == FALSE;
    return true;
}

bool CBandPainter::ShowsScrollBar(HWND hWnd) {
    return (GetWindowLongW(hWnd, GWL_STYLE) & (WS_VSCROLL | WS_HSCROLL)) != 0;
}

void CBandPainter::LayoutTabs(CPass& p, const CBandView& v) {
    const CBandLook::CNumbers& N = p.m_uNumbers;
    const long n = v.oTabs.Count();
    p.m_oLayout.ResetTabs(n);
    m_oTabIcons.SetIconSize(p.m_lIconSize);
    // Without a surface the captions would measure 0 wide; give the row
    // surface its height so that the first pass already measures them.
    if (!m_oTabDC->IsCreated()) {
        m_oTabDC->Width(1);
        m_oTabDC->Height(v.lStripHeight);
    }
    long lActive = 0;
    int32_t x = N.lFirstLeft;
    // The surface is given the font (and the font object its bold setting)
    // only when the weight changes, since tabs of the same weight would get
    // the same GDI font.
    int lGiven = -1;
    p.m_sCaptions.clear();
    p.m_sCaptions.reserve(static_cast<size_t>(n));
    for (long i = 1; i <= n; ++i) {
        const HWND hTab = v.oTabs.Window(i);
        p.m_sCaptions.emplace_back(hTab, modSystem::GetWindowCaption(hTab));
        const std::wstring& sCaption = p.m_sCaptions.back().second;
        const bool bActive = (hTab == p.m_p.hActive);
        if (bActive) lActive = i;
        if (lGiven != static_cast<int>(bActive)) {
            SetTabFont(v.pFont, bActive);
            lGiven = bActive;
        }
        RECT& r = p.m_oLayout.TabRectToSet(i);
        r.left = x;
        r.top = N.lTabTop;
        r.bottom = v.lStripHeight - N.lTabBottomLess;
        r.right = r.left + CaptionWidth(hTab, sCaption) + N.lCaptionRoom;
        if (v.bDrawIcons) r.right += N.lIconRoom;
        x = r.right - N.lShared;
    }
    p.m_p.lActive = lActive;
}

// The row surface follows the row down as well as up (with room to spare
// either way, so that a tab more or less keeps it).
void CBandPainter::SizeTabSurface(const CPass& p) {
    m_oTabDC->FitWidth(p.m_oLayout.TabRect(p.m_p.oTabs.Count()).right + p.m_uNumbers.lRowSlack);
    m_oTabDC->Height(p.m_p.S);
}

bool CBandPainter::IsTabVisible(const CPass& p, long lTab) const {
    RECT r = p.m_oLayout.TabRect(lTab);
    OffsetRect(&r, -p.m_oLayout.Scroll(), 0);
    RECT rcShown = {};
    return IntersectRect(&rcShown, &r, &p.m_p.rc) != FALSE;
}

// The font the surface then holds is noted for the captions' measures:
// within a pass nothing else gives the row surface a font.
void CBandPainter::SetTabFont(IFontDisp* pFontDisp, bool bBold) {
    if (pFontDisp) {
        Microsoft::WRL::ComPtr<IFont> pFont;
        if (SUCCEEDED(pFontDisp->QueryInterface(IID_IFont, reinterpret_cast<void**>(pFont.GetAddressOf()))))
            SetBold(pFont.Get(), bBold);
        m_oTabFonts.GiveFont(*m_oTabDC, pFontDisp);
    }
    m_bTabFontKnown = m_oTabFonts.Holds(*m_oTabDC, m_lfTabFont);
}

// A caption is measured again only when it or the font it is measured in
// changed since it was measured for that tab.
int32_t CBandPainter::CaptionWidth(HWND hTab, const std::wstring& sCaption) {
    const LOGFONTA& lf = m_lfTabFont;
    const bool bKnown = m_bTabFontKnown;
    int32_t lWidth = 0;
    if (bKnown && m_oCaptionWidths.FindWidth(hTab, sCaption, lf, lWidth)) return lWidth;
    lWidth = m_oTabDC->TextWidth(sCaption);
    if (bKnown) m_oCaptionWidths.StoreWidth(hTab, sCaption, lf, lWidth);
    return lWidth;
}

// Its width as the layout measured it, and its height, in the font the
// surface was given; each measured only when not kept for that font.
SIZE CBandPainter::CaptionExtent(HWND hTab, const std::wstring& sCaption) {
    SIZE extent = {CaptionWidth(hTab, sCaption), 0};
    const LOGFONTA& lf = m_lfTabFont;
    const bool bKnown = m_bTabFontKnown;
    int32_t lHeight = 0;
    if (bKnown && m_oCaptionWidths.FindHeight(hTab, sCaption, lf, lHeight)) {
        extent.cy = lHeight;
    } else {
        extent.cy = m_oTabDC->TextHeight(sCaption);
        if (bKnown) m_oCaptionWidths.StoreHeight(hTab, sCaption, lf, extent.cy);
    }
    return extent;
}

// The caption the layout read, unless a handler of the pass's event has
// put another window at that position since.
void CBandPainter::DrawCaptionAndIcon(const CPass& p, const CBandView& v, long lTab) {
    const CBandLook::CNumbers& N = p.m_uNumbers;
    const RECT r = p.m_oLayout.TabRect(lTab);
    const HWND hTab = v.oTabs.Window(lTab);
    const size_t k = static_cast<size_t>(lTab - 1);
    const bool bRead = k < p.m_sCaptions.size() && p.m_sCaptions[k].first == hTab;
    const std::wstring sCaption = bRead ? p.m_sCaptions[k].second : modSystem::GetWindowCaption(hTab);
    const SIZE extent = CaptionExtent(hTab, sCaption);
    const int32_t lTop = static_cast<int32_t>(
        std::nearbyint((r.bottom - r.top) / 2.0 - extent.cy / 2.0 + r.top));
    const int32_t lLeft = v.bDrawIcons ? r.left + N.lIconRoom : r.left;
    m_oTabDC->DrawCentredText(sCaption, extent.cx, RECT{lLeft, lTop, r.right, r.bottom});
    if (!v.bDrawIcons) return;
    Microsoft::WRL::ComPtr<IPictureDisp> oIcon = TabIcon(hTab);
    if (oIcon) m_oTabIcons.Draw(*m_oTabDC, oIcon.Get(), r.left + N.lIconLeft, r.top + N.lIconTop);
}

Microsoft::WRL::ComPtr<IPictureDisp> CBandPainter::TabIcon(HWND hWnd) {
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
    return m_picDefault;
}

// The font object turns points into pixels at the screen's DPI; at another
// scale the glyphs are given the points that make 7 points at that scale.
void CBandPainter::SetGlyphFont(const DpiScale& u) {
    // The cache keeps the GDI font of each size it was given: the surface
    // may still hold the old one.
    if (m_oGlyphFont && m_lGlyphDpi != u.Dpi()) m_oGlyphFont.Reset();
    if (!m_oGlyphFont) {
        ClientDC screen(nullptr);
        const int lScreenDpi = screen.Get() ? GetDeviceCaps(screen.Get(), LOGPIXELSY) : 96;
        FONTDESC fd = {};
        fd.cbSizeofstruct = sizeof(fd);
        fd.lpstrName = const_cast<LPOLESTR>(L"Marlett");
        fd.cySize.int64 = MulDiv(7 * 10000, u.Dpi(), lScreenDpi > 0 ? lScreenDpi : 96);
        fd.sWeight = FW_NORMAL;
        fd.sCharset = SYMBOL_CHARSET;
        OleCreateFontIndirect(&fd, IID_IFontDisp, reinterpret_cast<void**>(m_oGlyphFont.GetAddressOf()));
        m_lGlyphDpi = u.Dpi();
    }
    if (m_oGlyphFont) m_oGlyphFonts.GiveFont(*m_oMemDC, m_oGlyphFont.Get());
}

// The glyphs as drawn at 96 dpi, scaled: the x 3 pixels in (4 while held);
// each arrow a triangle w = 5 columns wide and 2w - 1 = 9 rows high, 2 rows
// down (3 while held), the right one 4 columns in, the left one ending 6
// columns from the right edge (5 while held); a disabled arrow is hollow
// inside a rim a line wide.
void CBandPainter::DrawButtonGlyph(const CPass& p, int32_t lButton, int32_t lPressedButton) {
    const CBandLayout& oLayout = p.m_oLayout;
    const DpiScale& u = p.m_uScale;
    const int32_t lGlyphColor = p.m_oLook.GlyphColor(m_uSlots);
    const int32_t lHollowColor = p.m_oLook.HollowColor(m_uSlots);
    const RECT& r = oLayout.ButtonRect(lButton);
    const bool bPressed = (lPressedButton == lButton);
    const int32_t lHeld = bPressed ? u.Scale(1) : 0;
    const int32_t w = u.Scale(5), h = 2 * w - 1, lRim = u.LineWidth();
    CMemoryDC& dc = *m_oMemDC;
    // An arrow is filled column by column with one pen of each colour.
    CWideLines columns(dc, 1);
    if (lButton == kCloseButton) {
        // The x of the symbol font.
        int32_t lLeft = r.left + u.Scale(3) + lHeld;
        int32_t lTop = r.top + u.Scale(3) + lHeld;
        int32_t lRight = r.right;
        int32_t lBottom = r.bottom;
        dc.DrawText(L"r", lLeft, lTop, lRight, lBottom, 0);
    } else if (lButton == kScrollRightButton) {
        const int32_t x0 = r.left + u.Scale(4) + lHeld;
        const int32_t y0 = r.top + u.Scale(2) + lHeld;
        for (int32_t k = 0; k < w; ++k) columns.Line(x0 + k, y0 + k, x0 + k, y0 + h - k, lGlyphColor);
        if (!oLayout.CanScrollRight()) {
            for (int32_t k = lRim; k < w - lRim; ++k)
                columns.Line(x0 + k, y0 + k + lRim, x0 + k, y0 + h - lRim - k, lHollowColor);
        }
    } else {
        const int32_t xr = r.right - u.Scale(6) + lHeld;
        const int32_t y0 = r.top + u.Scale(2) + lHeld;
        for (int32_t k = w - 1; k >= 0; --k) columns.Line(xr - k, y0 + k, xr - k, y0 + h - k, lGlyphColor);
        if (!oLayout.CanScrollLeft()) {
            for (int32_t k = w - 1 - lRim; k >= lRim; --k)
                columns.Line(xr - k, y0 + k + lRim, xr - k, y0 + h - lRim - k, lHollowColor);
        }
    }
}

// The row from x = the scroll offset into the window surface, then the
// window surface into the window, where the look's numbers say.
void CBandPainter::ComposeBand(const CPass& p, bool bTabs) {
    const CBandLook::CNumbers& n = p.m_uNumbers;
    const int32_t W = p.m_p.rc.right;
    const int32_t S = p.m_p.S;
    const int32_t lRowWidth = W - p.m_oLayout.ButtonsWidth();
    if ((bTabs || n.bRowWithoutTabs) && lRowWidth > 0)
        m_oTabDC->BitBlt(m_oMemDC->hDc(), n.lRowInset, n.lRowInset, lRowWidth, S - n.lRowLess,
                         p.m_oLayout.Scroll(), n.lRowInset);
    m_oMemDC->BitBlt(p.m_p.hWindowDC, 0, 0, W, bTabs ? S - n.lBandLess : S, 0, 0);
}

void CBandPainter::ForgetGoneTabs(const CTabList& oTabs) {
    if (m_oTabIcons.WindowCount() == 0 && m_oCaptionWidths.Count() == 0) return;
    std::vector<HWND> hTabs;
    hTabs.reserve(static_cast<size_t>(oTabs.Count()));
    for (long i = 1; i <= oTabs.Count(); ++i) hTabs.push_back(oTabs.Window(i));
    std::sort(hTabs.begin(), hTabs.end());
    m_oTabIcons.KeepOnly(hTabs);
    m_oCaptionWidths.KeepOnly(hTabs);
}

// The surfaces must be gone (or never draw again) before the fonts go.
void CBandPainter::ReleaseCaches() {
    m_oTabIcons.Clear();
    m_oCaptionWidths.Clear();
    m_oTabFonts.Clear();
    m_bTabFontKnown = false;
    m_oGlyphFonts.Clear();
    m_oGlyphFont.Reset();
}
