// DrawTabsSlanted: the default style (4), slanted notebook tabs with a white
// active tab and gradient-filled inactive ones.
#include "CBandLook.h"
#include "RenderGdi.h"
#include "SlantedLook.h"

namespace render {

// Style 4, the default: slanted notebook tabs with a white active tab and
// gradient-filled inactive ones.
class DrawTabsSlanted final : public CBandLook {
public:
    DrawTabsSlanted();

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

const SlantedFace kFace = {false, kBtnFace, kBtnFace};  // the band face: plain button face

// The outline of the active tab; with high contrast on, the window text.
int32_t ActiveOutline() { return SystemHighContrast() ? kWindowText : RGB(127, 157, 185); }

}  // namespace

DrawTabsSlanted::DrawTabsSlanted()
    : CBandLook({/*lFirstLeft*/ 18, /*lShared*/ 1, /*lCloseInset*/ 17, /*lButtonsWidth*/ 47,
                 /*lRowInset*/ 2, /*lRowLess*/ 2, /*lBandLess*/ 0, /*bRowWithoutTabs*/ true}) {}

// Fixed colours: the slots keep their values. The top row of the band reads
// m_lClrBorder all the same, as an earlier style left it.
void DrawTabsSlanted::SetStyleColors(CColorSlots&) const {}

int32_t& DrawTabsSlanted::ActiveTabColor(const CBandPass& p) const {
    return TableColor(p.lColors, p.oTabs.ColorNumber(p.lActive));
}

int32_t DrawTabsSlanted::ClickColor(const int32_t (&)[8], int32_t) const { return 0; }

int32_t DrawTabsSlanted::GlyphColor(const CColorSlots&) const { return SlantedGlyphColor(kFace); }

int32_t DrawTabsSlanted::HollowColor(const CColorSlots&) const { return kBtnFace; }

void DrawTabsSlanted::BeginPass(CBandPass& p) const {
    p.lMiddle = p.hActive ? kBtnHighlight : kAppWorkspace;
}

void DrawTabsSlanted::DrawBorder(const CBandPass& p) const {
    DrawSlantedBorder(p.hWindowDC, p.rc, p.S, p.lMiddle);
}

void DrawTabsSlanted::DrawBand(const CBandPass& p) const {
    DrawSlantedBand(p.oMemDC, p.rc, p.S, p.LineWidth(), p.lMiddle, kFace, true);
}

void DrawTabsSlanted::DrawEmptyBand(const CBandPass& p) const {
    DrawSlantedEmptyBand(p.oMemDC, p.oTabDC, p.rc, p.S);
}

void DrawTabsSlanted::DrawRowBackground(const CBandPass& p) const {
    DrawSlantedRowBackground(p.oTabDC, p.S, p.LineWidth(), p.lMiddle, kFace);
}

void DrawTabsSlanted::DrawTab(const CBandPass& p, long i, bool A) const {
    const RECT r = p.oLayout.TabRect(i);
    const bool bSlanted = A || i == 1;
    if (bSlanted) {
        DrawSlantedLines(p.oTabDC, p.uScale, r, A ? ActiveOutline() : kBtnShadow,
                         A ? kBtnHighlight : kBtnFace, A ? kBtnHighlight : kBtnShadow);
    } else {
        DrawPlainLines(p.oTabDC, p.uScale, r);
    }
    // The active tab is white, the others run from white to the button face.
    const CInkOnFace c = ReadableTabColors(p, {kWindowText, kWhite, A ? kWhite : kBtnFace}, A);
    PaintTabBody(p.oTabDC, p.uScale, r, bSlanted, TabFace(c));
    p.oTabDC.ForeColor(c.lInk);
    if (A && p.bShowFocusRect && p.bFrameActive) {
        CWideLines(p.oTabDC, p.LineWidth())
            .FocusRect({r.left + p.Px(3), r.top + p.Px(3), r.right - p.Px(4), r.bottom - p.Px(2)});
    }
}

// The buttons never reach the top row, which ends in m_lClrBorder (the
// button shadow with high contrast on). The close glyph is drawn in the
// surface's text colour.
void DrawTabsSlanted::DrawButtonArea(const CBandPass& p) const {
    DrawSlantedButtonArea(p.oMemDC, p.rc, p.S, p.LineWidth(), p.Px(47), kFace);
    p.oMemDC.ForeColor(GlyphColor(p.uSlots));
    p.oMemDC.DrawLine(0, 0, p.W, 0, SystemHighContrast() ? kBtnShadow : p.uSlots.m_lClrBorder);
}

void DrawTabsSlanted::DrawHotButton(const CBandPass& p, int32_t lButton, bool) const {
    DrawSlantedHotButton(p.oMemDC, p.LineWidth(), p.oLayout.ButtonRect(lButton), lButton == 3, GlyphColor(p.uSlots));
}

// The look of style 4, for the table.
const CBandLook& LookSlanted() {
    static const DrawTabsSlanted kLook;
    return kLook;
}

}  // namespace render
