// DrawTabsColored: style 3, slanted tabs each filled with its window's own
// colour from the colour table; the active tab's colour also runs along
// the line under the row and the middle line of the border.
#include "CBandLook.h"
#include "RenderGdi.h"
#include "SlantedLook.h"

namespace render {

// Style 3: slanted tabs each filled with its window's own colour from the
// colour table; the active tab's colour also runs along the line under the
// row and the middle line of the border.
class DrawTabsColored final : public CBandLook {
public:
    DrawTabsColored();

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

// The band face: a vertical gradient from the button face at the top to a
// lighter button face at the bottom; the plain button face with high
// contrast on.
SlantedFace ColoredFace() {
    if (SystemHighContrast()) return SlantedFace{false, kBtnFace, kBtnFace};
    const int32_t lFaceBottom = CMemoryDC::LightenColor(ToRGB(kBtnFace), ToRGB(kWindow), 205);
    return SlantedFace{true, kBtnFace, lFaceBottom};
}

// A tab's own colour where it runs along the lines; the highlight colour with
// high contrast on.
int32_t LineColor(int32_t lOwn) { return SystemHighContrast() ? kHighlight : lOwn; }

}  // namespace

DrawTabsColored::DrawTabsColored()
    : CBandLook({/*lFirstLeft*/ 18, /*lShared*/ 1, /*lCloseInset*/ 17, /*lButtonsWidth*/ 47,
                 /*lRowInset*/ 2, /*lRowLess*/ 2, /*lBandLess*/ 0, /*bRowWithoutTabs*/ true}) {}

// Fixed colours: the slots keep their values.
void DrawTabsColored::SetStyleColors(CColorSlots&) const {}

int32_t& DrawTabsColored::ActiveTabColor(const CBandPass& p) const {
    return TableColor(p.lColors, p.oTabs.ColorNumber(p.lActive));
}

int32_t DrawTabsColored::ClickColor(const int32_t (&lColors)[8], int32_t k) const {
    return TableColor(lColors, k);
}

int32_t DrawTabsColored::GlyphColor(const CColorSlots&) const {
    return SlantedGlyphColor(ColoredFace());
}

int32_t DrawTabsColored::HollowColor(const CColorSlots&) const { return kBtnFace; }

// The active tab's own colour is the middle colour of this pass.
void DrawTabsColored::BeginPass(CBandPass& p) const {
    p.lMiddle = kAppWorkspace;
    const long i = p.hActive ? p.oTabs.Position(p.hActive) : 0;
    if (i > 0) p.lMiddle = LineColor(TableColor(p.lColors, p.oTabs.ColorNumber(i)));
}

void DrawTabsColored::DrawBorder(const CBandPass& p) const {
    DrawSlantedBorder(p.hWindowDC, p.rc, p.S, p.lMiddle);
}

void DrawTabsColored::DrawBand(const CBandPass& p) const {
    DrawSlantedBand(p.oMemDC, p.rc, p.S, p.LineWidth(), p.lMiddle, ColoredFace(), false);
}

void DrawTabsColored::DrawEmptyBand(const CBandPass& p) const {
    DrawSlantedEmptyBand(p.oMemDC, p.oTabDC, p.rc, p.S);
}

void DrawTabsColored::DrawRowBackground(const CBandPass& p) const {
    DrawSlantedRowBackground(p.oTabDC, p.S, p.LineWidth(), p.lMiddle, ColoredFace());
}

void DrawTabsColored::DrawTab(const CBandPass& p, long i, bool A) const {
    const RECT r = p.oLayout.TabRect(i);
    // Read at every tab: a ColorChanged handler may have changed the table.
    const int32_t Cx = TableColor(p.lColors, p.oTabs.ColorNumber(i));
    const bool bSlanted = A || i == 1;
    if (bSlanted) {
        DrawSlantedLines(p.oTabDC, p.uScale, r, kBtnShadow, A ? kBtnHighlight : kBtnFace,
                         A ? LineColor(Cx) : kBtnShadow);
    } else {
        DrawPlainLines(p.oTabDC, p.uScale, r);
    }
    const int32_t lBodyTop = CMemoryDC::LightenColor(ToRGB(Cx), kWhite, 240);
    const CInkOnFace c = ReadableTabColors(p, {kWindowText, lBodyTop, Cx}, A);
    PaintTabBody(p.oTabDC, p.uScale, r, bSlanted, TabFace(c));
    p.oTabDC.ForeColor(c.lInk);
    if (A && p.bShowFocusRect && p.bFrameActive) {
        CWideLines(p.oTabDC, p.LineWidth())
            .FocusRect({r.left + p.Px(3), r.top + p.Px(3), r.right - p.Px(4), r.bottom - p.Px(2)});
    }
}

// The close glyph is drawn in the surface's text colour.
void DrawTabsColored::DrawButtonArea(const CBandPass& p) const {
    DrawSlantedButtonArea(p.oMemDC, p.rc, p.S, p.LineWidth(), p.Px(47), ColoredFace());
    p.oMemDC.ForeColor(GlyphColor(p.uSlots));
}

void DrawTabsColored::DrawHotButton(const CBandPass& p, int32_t lButton, bool) const {
    DrawSlantedHotButton(p.oMemDC, p.LineWidth(), p.oLayout.ButtonRect(lButton), lButton == 3, GlyphColor(p.uSlots));
}

// The look of style 3, for the table.
const CBandLook& LookColored() {
    static const DrawTabsColored kLook;
    return kLook;
}

}  // namespace render
