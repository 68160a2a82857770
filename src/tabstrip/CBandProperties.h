// CBandProperties: the tab strip control's properties: the font with the
// control's own default font, the style, the focus rectangle, the icons and
// the scale with the band's height at it; and their load from and save to
// the property bag.
#pragma once

#include "CBandLook.h"
#include "Dpi.h"
#include "IzrMDITabsContainer.h"

#include <windows.h>
#include <ocidl.h>
#include <olectl.h>
#include <wrl/client.h>

#include <cstdint>

struct CBandProperties {
    // The own font made, the icons drawn, the band's height at the system's
    // scale; the style stays 0 until the properties are read.
    CBandProperties();

    // The stored values, or their defaults; a value of the wrong type
    // raises a type mismatch (the values read before it are kept).
    void Read(const CPropertyBag& PropBag);
    // Each value that is not its default.
    void Write(CPropertyBag& PropBag) const;

    // Stores another font, held by reference: true when its face name is
    // not that of the stored one (another face replaces it; the same face
    // keeps the stored object).
    bool SetFont(IFontDisp* oValue);
    void SetScale(const DpiScale& uScale) { m_uScale = uScale; }
    // The band's height at its scale.
    int32_t StripHeight() const;

    // The look of m_lStyle; none for a style that paints nothing.
    const render::CBandLook* Look() const;
    // The numbers of that look at the band's scale; those of the default
    // style's look for a style that paints nothing.
    render::CBandLook::CNumbers LookNumbers() const;

    Microsoft::WRL::ComPtr<IFontDisp> m_oFont;
    // The control's own design-time font (Tahoma 8.25 pt), the default of Font.
    Microsoft::WRL::ComPtr<IFontDisp> m_oOwnFont;
    int32_t m_lStyle = 0;
    bool m_bShowFocusRect = false;
    bool m_bDrawIcons = false;
    // The scale the band is drawn at.
    DpiScale m_uScale = SystemScale();
};
