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

// The active tab, on its widened rectangle; w is the line width, the step
// of each line of its edges' stacks.
void DrawRaisedActiveTab(CMemoryDC& dc, int32_t w, const RECT& r, int32_t lActiveTab) {
    const int32_t L = r.left, T = r.top, R = r.right, B = r.bottom;
    CWideLines ln(dc, w);
    dc.FillRect(L, T, R, B, lActiveTab);
    ln.Line(L + w, T - w, R - w, T - w, lActiveTab);
    ln.Line(L, T, L, B, kBtnHighlight);
    ln.Dot(L + w, T - w, ToRGB(kBtnHighlight));
    ln.Line(L + 2 * w, T - 2 * w, R - 2 * w, T - 2 * w, kBtnHighlight);
    ln.Dot(R - 2 * w, T - w, ToRGB(k3DDkShadow));
    ln.Line(R - w, T, R - w, B - w, k3DDkShadow);
    ln.Line(R - 2 * w, T, R - 2 * w, B - w, kBtnShadow);
    ln.Line(R - 2 * w, B - w, R, B - w, kBtnHighlight);
}

// An inactive tab; the one right after the active tab has no left edge,
// since the active tab, lWiden wider each side, overlaps it.
void DrawRaisedInactiveTab(CMemoryDC& dc, int32_t w, const RECT& r, bool bAfterActive,
                           int32_t lWiden) {
    const int32_t L = r.left, T = r.top, R = r.right, B = r.bottom;
    CWideLines ln(dc, w);
    if (bAfterActive) {
        dc.FillRect(L + lWiden, T + 2 * w, R, B - w, kBtnFace);
        ln.Line(L + lWiden, T + w, R - w, T + w, kBtnFace);
        ln.Line(L + lWiden, T, R - 2 * w, T, kBtnHighlight);
    } else {
        dc.FillRect(L, T + 2 * w, R, B - w, kBtnFace);
        ln.Line(L + w, T + w, R - w, T + w, kBtnFace);
        ln.Line(L, T + 2 * w, L, B, kBtnHighlight);
        ln.Dot(L + w, T + w, ToRGB(kBtnHighlight));
        ln.Line(L + 2 * w, T, R - 2 * w, T, kBtnHighlight);
    }
    ln.Dot(R - 2 * w, T + w, ToRGB(k3DDkShadow));
    ln.Line(R - w, T + 2 * w, R - w, B - w, k3DDkShadow);
    ln.Line(R - 2 * w, T + 2 * w, R - 2 * w, B - w, kBtnShadow);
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
// on the window: the composition leaves them alone. The highlight line is a
// line wide; the frame's dark right column runs up beside it.
void DrawTabsRaised::DrawBand(const CBandPass& p) const {
    const int32_t W = p.W, S = p.S, w = p.LineWidth(), lLine = RowLineTop(S, w);
    p.oMemDC.FillRect(0, 0, W, lLine, p.uSlots.m_lClrBack);
    CWideLines(p.oMemDC, w).Line(0, lLine, W - 1, lLine, kBtnHighlight);
    for (int32_t k = 0; k < w; ++k) p.oMemDC.SetPixel(W - 1, lLine + k, ToRGB(k3DDkShadow));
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
    const int32_t lLine = RowLineTop(p.S, p.LineWidth());
    p.oTabDC.Cls(p.uSlots.m_lClrBack);
    CWideLines(p.oTabDC, p.LineWidth()).Line(0, lLine, p.oTabDC.Width(), lLine, kBtnHighlight);
}

void DrawTabsRaised::DrawTab(const CBandPass& p, long i, bool A) const {
    if (A) {
        // The layout holds the active tab widened by lActiveWiden.
        DrawRaisedActiveTab(p.oTabDC, p.LineWidth(), p.oLayout.TabRect(i), p.uSlots.m_lClrActiveTab);
    } else {
        DrawRaisedInactiveTab(p.oTabDC, p.LineWidth(), p.oLayout.TabRect(i), i == p.lActive + 1,
                              p.Px(2));
    }
    p.oTabDC.ForeColor(RaisedInk(A ? p.uSlots.m_lClrActiveTab : kBtnFace, kTextContrast));
    if (A && p.bShowFocusRect) {
        const RECT& r = p.oLayout.TabRect(i);
        CWideLines(p.oTabDC, p.LineWidth())
            .FocusRect({r.left + p.Px(4), r.top + p.Px(2), r.right - p.Px(5), r.bottom - p.Px(3)});
    }
}

void DrawTabsRaised::DrawButtonArea(const CBandPass& p) const {
    const int32_t W = p.W, S = p.S, w = p.Px(47), lLine = RowLineTop(S, p.LineWidth());
    p.oMemDC.FillRect(W - w, 1, W, S - 2, p.uSlots.m_lClrBack);
    CWideLines(p.oMemDC, p.LineWidth()).Line(W - w, lLine, W, lLine, kBtnHighlight);
    p.oMemDC.ForeColor(p.uSlots.m_lClrGlyph);
}

// Raised when only lit, sunken while held; the button is not filled.
void DrawTabsRaised::DrawHotButton(const CBandPass& p, int32_t lButton, bool bPressed) const {
    const CColorSlots& c = p.uSlots;
    const RECT& b = p.oLayout.ButtonRect(lButton);
    CWideLines ln(p.oMemDC, p.LineWidth());
    if (bPressed)
        ln.Edges3D(b.left, b.top, b.right, b.bottom, c.m_lClrButtonDark, c.m_lClrButtonLight);
    else
        ln.Edges3D(b.left, b.top, b.right, b.bottom, c.m_lClrButtonLight, c.m_lClrButtonDark);
}

// The look of style 2, for the table.
const CBandLook& LookRaised() {
    static const DrawTabsRaised kLook;
    return kLook;
}

}  // namespace render
