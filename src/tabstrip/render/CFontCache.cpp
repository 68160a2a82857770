// CFontCache: the GDI fonts that one drawing surface is given, kept and
// given again whenever the same font is asked for.
#include "CFontCache.h"

#include <wrl/client.h>

#include <cstring>

namespace {

bool SameFont(const LOGFONTA& a, const LOGFONTA& b) {
    // Both are built from a zeroed structure, face name padding included.
    return std::memcmp(&a, &b, sizeof(LOGFONTA)) == 0;
}

}  // namespace

bool CFontCache::Properties::operator==(const Properties& o) const {
    return sName == o.sName && cySize == o.cySize && sWeight == o.sWeight &&
           sCharset == o.sCharset && bItalic == o.bItalic && bUnderline == o.bUnderline &&
           bStrikethrough == o.bStrikethrough && lDpiY == o.lDpiY;
}

bool CFontCache::ReadProperties(IFontDisp* oFont, HDC hDC, Properties& p) {
    Microsoft::WRL::ComPtr<IFont> pFont;
    if (!oFont || FAILED(oFont->QueryInterface(IID_IFont, reinterpret_cast<void**>(pFont.GetAddressOf()))))
        return false;
    BSTR bsName = nullptr;
    CY cy = {};
    if (FAILED(pFont->get_Name(&bsName))) return false;
    p.sName.assign(bsName ? bsName : L"", SysStringLen(bsName));
    SysFreeString(bsName);
    if (FAILED(pFont->get_Size(&cy)) || FAILED(pFont->get_Weight(&p.sWeight)) ||
        FAILED(pFont->get_Charset(&p.sCharset)) || FAILED(pFont->get_Italic(&p.bItalic)) ||
        FAILED(pFont->get_Underline(&p.bUnderline)) ||
        FAILED(pFont->get_Strikethrough(&p.bStrikethrough)))
        return false;
    p.cySize = cy.int64;
    p.lDpiY = GetDeviceCaps(hDC, LOGPIXELSY);
    return true;
}

void CFontCache::GiveFont(CMemoryDC& dc, IFontDisp* oFont) {
    if (!dc.IsCreated()) return;
    Properties props;
    const bool bKnown = ReadProperties(oFont, dc.hDc(), props);
    size_t i = 0;
    if (bKnown) {
        while (i < m_uFonts.size() && !(m_uFonts[i].bKnownProperties && m_uFonts[i].properties == props))
            ++i;
    } else {
        i = m_uFonts.size();
    }
    if (i == m_uFonts.size()) {
        // Described as the surface describes it (its errors included).
        const LOGFONTA lf = dc.FontDescription(oFont);
        i = 0;
        while (i < m_uFonts.size() && !SameFont(m_uFonts[i].lf, lf)) ++i;
        if (i == m_uFonts.size()) {
            HFONT hFont = CreateFontIndirectA(&lf);
            if (!hFont) {
                dc.Font(oFont);  // what the surface does when no font can be made
                return;
            }
            m_uFonts.push_back(Kept{lf, hFont, false, Properties{}});
        }
        m_uFonts[i].bKnownProperties = bKnown;
        if (bKnown) m_uFonts[i].properties = props;
    }
    if (i + 1 != m_uFonts.size()) {
        // The font given last stays at the end.
        Kept k = m_uFonts[i];
        m_uFonts.erase(m_uFonts.begin() + static_cast<std::ptrdiff_t>(i));
        m_uFonts.push_back(k);
    }
    dc.SelectFont(m_uFonts.back().hFont);
    // The surface holds only the font given last, so the oldest others can go.
    while (m_uFonts.size() > kMaxFonts) {
        DeleteObject(m_uFonts.front().hFont);
        m_uFonts.erase(m_uFonts.begin());
    }
}

bool CFontCache::Holds(const CMemoryDC& dc, LOGFONTA& lf) const {
    if (m_uFonts.empty() || !dc.IsCreated()) return false;
    if (GetCurrentObject(dc.hDc(), OBJ_FONT) != m_uFonts.back().hFont) return false;
    lf = m_uFonts.back().lf;
    return true;
}

void CFontCache::Clear() {
    for (const Kept& k : m_uFonts) DeleteObject(k.hFont);
    m_uFonts.clear();
}
