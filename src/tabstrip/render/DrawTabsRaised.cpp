// DrawTabsRaised: style 2, raised three-dimensional tabs; the active tab is
// two pixels wider on each side and opens into the page below.
#include "CBandLook.h"

#include "ColorContrast.h"
#include "RenderGdi.h"

namespace render {

// Style 2: raised three-dimensional tabs; the active tab is two pixels wider
// on each side and opens into the page below.
class DrawTabsRaised final : public CBandLook {
public:
    DrawTabsRaised();

    void SetStyleColors(CColorSlots& uSlots) const override;
    int32_t& ActiveTabColor(const CBandPass& p) const override;
    int32_t ClickColor(const int32_t (&lColors)[8], int32_t k) const override;
    int32_t GlyphColor(const CColorSlots& uSlots) const override;
    int32_t HollowColor(const CColorSlots& uSlots) const override;

    void BeginPass(CBandPass& p) const override;
    void DrawBorder(const CBandPass& p) const override;
    void DrawBand(const CBandPass& p) const override;
    void DrawEmptyBand(const CBandPass& p) const override;
    void DrawRowBackground(const CBandPass& p) const override;
    void DrawTab(const CBandPass& p, long i, bool bActive) const override;
    void DrawButtonArea(const CBandPass& p) const override;
    void DrawHotButton(const CBandPass& p, int32_t lButton, bool bPressed) const override;
};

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
// since the active tab, lWiden wider each side, overlaps it.
void DrawRaisedInactiveTab(CMemoryDC& dc, const RECT& r, bool bAfterActive, int32_t lWiden) {
    const int32_t L = r.left, T = r.top, R = r.right, B = r.bottom;
    if (bAfterActive) {
        dc.FillRect(L + lWiden, T + 2, R, B - 1, kBtnFace);
        dc.DrawLine(L + lWiden, T + 1, R - 1, T + 1, kBtnFace);
        dc.DrawLine(L + lWiden, T, R - 2, T, kBtnHighlight);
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

namespace {

CBandLook::CNumbers RaisedNumbers() {
    CBandLook::CNumbers n = {/*lFirstLeft*/ 2, /*lShared*/ 0, /*lCloseInset*/ 17, /*lButtonsWidth*/ 47,
                             /*lRowInset*/ 0, /*lRowLess*/ 2, /*lBandLess*/ 2, /*bRowWithoutTabs*/ false};
    n.lActiveWiden = 2;  // the active tab opens wider into the page below
    return n;
}

}  // namespace

DrawTabsRaised::DrawTabsRaised() : CBandLook(RaisedNumbers()) {}

namespace {

// Every surface of this style is the button face: an ink that does not stand
// off it gives way to the button text.
int32_t RaisedInk(int32_t lFace, double dRatio) {
    return ReadableInk({kWindowText, lFace, lFace}, dRatio, {kButtonColors.lInk, kWindowColors.lInk});
}

}  // namespace

void DrawTabsRaised::SetStyleColors(CColorSlots& c) const {
    c.m_lClrBack = kBtnFace;
    c.m_lClrActiveTab = kBtnFace;
    c.m_lClrGlyph = RaisedInk(kBtnFace, kGlyphContrast);
    c.m_lClrButtonLight = kBtnHighlight;
    c.m_lClrButtonDark = kBtnShadow;
}

int32_t& DrawTabsRaised::ActiveTabColor(const CBandPass& p) const { return p.uSlots.m_lClrBack; }

int32_t DrawTabsRaised::ClickColor(const int32_t (&)[8], int32_t) const { return kBtnFace; }

int32_t DrawTabsRaised::GlyphColor(const CColorSlots& c) const { return c.m_lClrGlyph; }

int32_t DrawTabsRaised::HollowColor(const CColorSlots& c) const { return c.m_lClrBack; }

void DrawTabsRaised::BeginPass(CBandPass&) const {}

void DrawTabsRaised::DrawBorder(const CBandPass& p) const {
    DrawRaisedBorder(p.hWindowDC, p.rc, p.S, p.uSlots.m_lClrActiveTab);
}

// The two rows below the band's highlight line come from the border drawn
// on the window: the composition leaves them alone.
void DrawTabsRaised::DrawBand(const CBandPass& p) const {
    const int32_t W = p.W, S = p.S;
    p.oMemDC.FillRect(0, 0, W, S - 3, p.uSlots.m_lClrBack);
    p.oMemDC.DrawLine(0, S - 3, W - 1, S - 3, kBtnHighlight);
    p.oMemDC.SetPixel(W - 1, S - 3, ToRGB(k3DDkShadow));
}

void DrawTabsRaised::DrawEmptyBand(const CBandPass& p) const {
    const int32_t W = p.W, S = p.S;
    p.oTabDC.Cls(kAppWorkspace);
    p.oMemDC.Cls(kAppWorkspace);
    p.oMemDC.DrawLine(0, 0, 0, S, kBtnHighlight);
    p.oMemDC.DrawLine(1, 0, 1, S, p.uSlots.m_lClrActiveTab);
    p.oMemDC.DrawLine(2, 0, 2, S, kBtnShadow);
    p.oMemDC.DrawLine(W - 1, 0, W - 1, S, k3DDkShadow);
    p.oMemDC.DrawLine(W - 2, 0, W - 2, S, kBtnShadow);
    p.oMemDC.DrawLine(W - 3, 0, W - 3, S, kBtnHighlight);
}

void DrawTabsRaised::DrawRowBackground(const CBandPass& p) const {
    const int32_t S = p.S;
    p.oTabDC.Cls(p.uSlots.m_lClrBack);
    p.oTabDC.DrawLine(0, S - 3, p.oTabDC.Width(), S - 3, kBtnHighlight);
}

void DrawTabsRaised::DrawTab(const CBandPass& p, long i, bool A) const {
    if (A) {
        // The layout holds the active tab widened by lActiveWiden.
        DrawRaisedActiveTab(p.oTabDC, p.oLayout.TabRect(i), p.uSlots.m_lClrActiveTab);
    } else {
        DrawRaisedInactiveTab(p.oTabDC, p.oLayout.TabRect(i), i == p.lActive + 1, p.Px(2));
    }
    p.oTabDC.ForeColor(RaisedInk(A ? p.uSlots.m_lClrActiveTab : kBtnFace, kTextContrast));
    if (A && p.bShowFocusRect) {
        const RECT& r = p.oLayout.TabRect(i);
        const RECT rcFocus = {r.left + p.Px(4), r.top + p.Px(2), r.right - p.Px(5),
                               r.bottom - p.Px(3)};
        DrawFocusRect(p.oTabDC.hDc(), &rcFocus);
    }
}

void DrawTabsRaised::DrawButtonArea(const CBandPass& p) const {
    const int32_t W = p.W, S = p.S, w = p.Px(47);
    p.oMemDC.FillRect(W - w, 1, W, S - 2, p.uSlots.m_lClrBack);
    p.oMemDC.DrawLine(W - w, S - 3, W, S - 3, kBtnHighlight);
    p.oMemDC.ForeColor(p.uSlots.m_lClrGlyph);
}

// Raised when only lit, sunken while held; the button is not filled.
void DrawTabsRaised::DrawHotButton(const CBandPass& p, int32_t lButton, bool bPressed) const {
    const CColorSlots& c = p.uSlots;
    const RECT& b = p.oLayout.ButtonRect(lButton);
    if (bPressed)
        p.oMemDC.Draw3DRect(b.left, b.top, b.right, b.bottom, c.m_lClrButtonDark, c.m_lClrButtonLight);
    else
        p.oMemDC.Draw3DRect(b.left, b.top, b.right, b.bottom, c.m_lClrButtonLight, c.m_lClrButtonDark);
}

// The look of style 2, for the table.
const CBandLook& LookRaised() {
    static const DrawTabsRaised kLook;
    return kLook;
}

}  // namespace render
