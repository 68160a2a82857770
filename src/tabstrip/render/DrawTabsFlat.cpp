// DrawTabsFlat: styles 0 and 1, flat labels on a lightened band separated by
// thin lines; the active tab is a box, raised by highlight edges (style 0)
// or outlined in the shadow colour (style 1).
#include "CBandLook.h"

#include "ColorContrast.h"
#include "RenderGdi.h"

namespace render {

// Styles 0 and 1: flat labels on a lightened band separated by thin lines;
// the active tab is a box raised by highlight edges (style 0) or outlined
// in the shadow colour (style 1, bOutlined).
class DrawTabsFlat final : public CBandLook {
public:
    explicit DrawTabsFlat(bool bOutlined);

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

private:
    bool m_bOutlined;
};

DrawTabsFlat::DrawTabsFlat(bool bOutlined)
    : CBandLook({/*lFirstLeft*/ 4, /*lShared*/ 0, /*lCloseInset*/ 19, /*lButtonsWidth*/ 49,
                 /*lRowInset*/ 2, /*lRowLess*/ 4, /*lBandLess*/ 0, /*bRowWithoutTabs*/ true}),
      m_bOutlined(bOutlined) {}

// The same slots for both styles. The active caption stands off the active
// tab, the other captions and the glyphs off the band; where they would not
// (or high contrast is on), that surface and its inks take system colours
// that belong together.
void DrawTabsFlat::SetStyleColors(CColorSlots& c) const {
    const bool bHighContrast = SystemHighContrast();
    const CInkOnFace active = ReadableColors({kWindowText, kBtnFace, kBtnFace}, kTextContrast,
                                             {kButtonColors, kWindowColors}, bHighContrast);
    c.m_lClrActiveTab = active.lFaceTop;
    c.m_lClrActiveText = active.lInk;
    c.m_lClrBack = CMemoryDC::ShiftColor(kBtnFace, 18, false);
    c.m_lClrInactiveText = CMemoryDC::AlphaBlend(kWindowText, kBtnShadow, 100);
    c.m_lClrGlyph = k3DDkShadow;
    const CInkOnFace text = {c.m_lClrInactiveText, c.m_lClrBack, c.m_lClrBack};
    const CInkOnFace glyph = {c.m_lClrGlyph, c.m_lClrBack, c.m_lClrBack};
    if (bHighContrast || LowestContrast(text) < kTextContrast ||
        LowestContrast(glyph) < kGlyphContrast) {
        const CInkOnFace band = ReadablePair({kButtonColors, kWindowColors}, kTextContrast);
        c.m_lClrBack = band.lFaceTop;
        c.m_lClrInactiveText = band.lInk;
        c.m_lClrGlyph = band.lInk;
    }
    c.m_lClrHighlight = kBtnHighlight;
    c.m_lClrBorder = kBtnShadow;
    c.m_lClrShadow = kBtnShadow;
    c.m_lClrFace = kBtnFace;
    c.m_lClrButtonLight = k3DLight;
    c.m_lClrButtonDark = kWindowText;
    c.m_lClrSeparator = kBtnShadow;
}

int32_t& DrawTabsFlat::ActiveTabColor(const CBandPass& p) const { return p.uSlots.m_lClrBack; }

int32_t DrawTabsFlat::ClickColor(const int32_t (&)[8], int32_t) const {
    return m_bOutlined ? 0 : kBtnFace;
}

int32_t DrawTabsFlat::GlyphColor(const CColorSlots& c) const { return c.m_lClrGlyph; }

int32_t DrawTabsFlat::HollowColor(const CColorSlots& c) const { return c.m_lClrBack; }

void DrawTabsFlat::BeginPass(CBandPass&) const {}

void DrawTabsFlat::DrawBorder(const CBandPass& p) const {
    const LONG W = p.W, H = p.H, S = p.S;
    const CColorSlots& c = p.uSlots;
    {
        CPenRun pen(p.hWindowDC, c.m_lClrBorder);
        pen.Line({{0, 0}, {W - 1, 0}, {W - 1, H - 1}, {0, H - 1}, {0, 0}});
    }
    {
        CPenRun pen(p.hWindowDC, c.m_lClrFace);
        pen.Line({{1, 1}, {1, H - 2}});
        pen.Line({{W - 2, 1}, {W - 2, H - 2}});
        pen.Line({{1, H - 2}, {W - 1, H - 2}});
    }
    {
        CPenRun pen(p.hWindowDC, c.m_lClrShadow);
        pen.Line({{2, S}, {2, H - 3}});
        pen.Line({{W - 3, S}, {W - 3, H - 3}});
        pen.Line({{2, H - 3}, {W - 2, H - 3}});
    }
}

// The frame's lines (the outer two columns each side, the top row and the
// last two rows) stay one pixel wide; the line under the row is a line wide.
void DrawTabsFlat::DrawBand(const CBandPass& p) const {
    const int32_t W = p.W, S = p.S;
    const CColorSlots& c = p.uSlots;
    CMemoryDC& dc = p.oMemDC;
    dc.DrawLine(0, 0, 0, S, c.m_lClrBorder);
    dc.DrawLine(1, 1, 1, S, c.m_lClrFace);
    dc.DrawLine(0, 0, W, 0, c.m_lClrBorder);
    dc.DrawLine(W - 1, 0, W - 1, S, c.m_lClrBorder);
    dc.DrawLine(W - 2, 1, W - 2, S, c.m_lClrFace);
    const int32_t lLine = RowLineTop(S, p.LineWidth());
    dc.FillRect(2, 1, W - 2, lLine, c.m_lClrBack);
    CWideLines(dc, p.LineWidth()).Line(2, lLine, W - 2, lLine, c.m_lClrHighlight);
    dc.DrawLine(2, S - 1, W - 2, S - 1, kBtnFace);
    dc.DrawLine(2, S - 2, W - 2, S - 2, c.m_lClrFace);
    if (m_bOutlined) dc.DrawLine(0, S - 2, W - 2, S - 2, c.m_lClrShadow);
}

void DrawTabsFlat::DrawEmptyBand(const CBandPass& p) const {
    const int32_t W = p.W, S = p.S;
    const CColorSlots& c = p.uSlots;
    CMemoryDC& dc = p.oMemDC;
    p.oTabDC.Cls(kAppWorkspace);
    dc.Cls(kAppWorkspace);
    dc.DrawLine(0, 0, 0, S, c.m_lClrBorder);
    dc.DrawLine(1, 0, 1, S, c.m_lClrFace);
    dc.DrawLine(2, 0, 2, S, c.m_lClrShadow);
    p.oTabDC.DrawLine(0, 0, 0, S, c.m_lClrShadow);
    dc.DrawLine(W - 1, 0, W - 1, S, c.m_lClrBorder);
    dc.DrawLine(W - 2, 0, W - 2, S, c.m_lClrFace);
    dc.DrawLine(W - 3, 0, W - 3, S, c.m_lClrShadow);
}

void DrawTabsFlat::DrawRowBackground(const CBandPass& p) const {
    const int32_t lLine = RowLineTop(p.S, p.LineWidth());
    p.oTabDC.Cls(p.uSlots.m_lClrBack);
    CWideLines(p.oTabDC, p.LineWidth()).Line(0, lLine, p.oTabDC.Width(), lLine, p.uSlots.m_lClrHighlight);
}

// Only the active tab is a box; inactive tabs show the row background with
// a separator that falls on the first column of the next tab.
void DrawTabsFlat::DrawTab(const CBandPass& p, long i, bool A) const {
    const CColorSlots& c = p.uSlots;
    CMemoryDC& dc = p.oTabDC;
    CWideLines ln(dc, p.LineWidth());
    const int32_t w = ln.Width();
    const RECT r = p.oLayout.TabRect(i);
    const int32_t L = r.left, T = r.top, R = r.right, B = r.bottom;
    if (A) {
        dc.ForeColor(c.m_lClrActiveText);
        dc.FillRect(L, T, R, B, c.m_lClrActiveTab);
        if (m_bOutlined) {
            ln.Line(L, T, L, B + p.Px(5), kBtnShadow);
            ln.Line(L, T, R, T, kBtnShadow);
            ln.Line(R - w, T + w, R - w, B, kBtnShadow);
        } else {
            ln.Line(L, T, L, B, c.m_lClrHighlight);
            ln.Line(L, T, R, T, c.m_lClrHighlight);
            ln.Line(R - w, T + w, R - w, B, kAppWorkspace);
        }
        if (p.bShowFocusRect) ln.FocusRect({L + p.Px(3), T + p.Px(3), R - p.Px(3), B - p.Px(2)});
    } else {
        dc.ForeColor(c.m_lClrInactiveText);
        ln.Line(R, T + p.Px(2), R, B - p.Px(2), c.m_lClrSeparator);
    }
}

void DrawTabsFlat::DrawButtonArea(const CBandPass& p) const {
    const int32_t W = p.W, S = p.S, w = p.Px(47);
    const CColorSlots& c = p.uSlots;
    CMemoryDC& dc = p.oMemDC;
    const int32_t lLine = RowLineTop(S, p.LineWidth());
    dc.FillRect(W - w, 1, W, S - 2, c.m_lClrBack);
    dc.DrawLine(W - 1, 1, W - 1, S - 2, c.m_lClrBorder);
    CWideLines(dc, p.LineWidth()).Line(W - w, lLine, W - 2, lLine, c.m_lClrHighlight);
    dc.FillRect(W - 2, 1, W - 1, S - 2, c.m_lClrFace);
    dc.ForeColor(c.m_lClrGlyph);
}

// Raised when only lit, sunken while held; the button is not filled.
void DrawTabsFlat::DrawHotButton(const CBandPass& p, int32_t lButton, bool bPressed) const {
    const CColorSlots& c = p.uSlots;
    const RECT& b = p.oLayout.ButtonRect(lButton);
    CWideLines ln(p.oMemDC, p.LineWidth());
    if (bPressed)
        ln.Edges3D(b.left, b.top, b.right, b.bottom, c.m_lClrButtonDark, c.m_lClrButtonLight);
    else
        ln.Edges3D(b.left, b.top, b.right, b.bottom, c.m_lClrButtonLight, c.m_lClrButtonDark);
}

// The look of style 0, for the table.
const CBandLook& LookFlat() {
    static const DrawTabsFlat kLook(false);
    return kLook;
}

// The look of style 1, for the table.
const CBandLook& LookFlatOutlined() {
    static const DrawTabsFlat kLook(true);
    return kLook;
}

}  // namespace render
