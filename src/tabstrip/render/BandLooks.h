// The looks of the five styles, each drawn by its own renderer: DrawTabsFlat
// (styles 0 and 1), DrawTabsRaised (2), DrawTabsColored (3) and
// DrawTabsSlanted (4). Each is defined in the file of its name.
#pragma once

#include "CBandLook.h"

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

}  // namespace render
