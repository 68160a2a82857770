// CFontCache: the GDI fonts that one drawing surface is given, kept and
// given again whenever the same font is asked for, instead of a new GDI
// font for every tab.
#pragma once

#include "CMemoryDC.h"

#include <windows.h>
#include <ocidl.h>

#include <cstdint>
#include <string>
#include <vector>

class CFontCache {
public:
    CFontCache() = default;
    // Deletes the fonts: the surface must have let go of them (it was
    // destroyed first, or is never to draw with them again).
    ~CFontCache() { Clear(); }
    CFontCache(const CFontCache&) = delete;
    CFontCache& operator=(const CFontCache&) = delete;

    // Gives dc the font that dc.Font(oFont) makes, from the fonts kept here
    // (or made now and kept). A font object that is also an IFont is read
    // through it: while its properties are those a kept font was made from,
    // that font is given without describing the object again.
    void GiveFont(CMemoryDC& dc, IFontDisp* oFont);

    // True when dc's current font is the one given last; lf is then its
    // description.
    bool Holds(const CMemoryDC& dc, LOGFONTA& lf) const;

    // Deletes every font kept.
    void Clear();
    size_t Count() const { return m_uFonts.size(); }

private:
    // What a font's description is made of: the font object's properties
    // and the surface's resolution.
    struct Properties {
        std::wstring sName;
        int64_t cySize;
        SHORT sWeight;
        SHORT sCharset;
        BOOL bItalic;
        BOOL bUnderline;
        BOOL bStrikethrough;
        int lDpiY;
        bool operator==(const Properties& o) const;
    };
    struct Kept {
        LOGFONTA lf;
        HFONT hFont;
        bool bKnownProperties;
        Properties properties;  // those it was last given for, when known
    };
    static const size_t kMaxFonts = 8;

    static bool ReadProperties(IFontDisp* oFont, HDC hDC, Properties& p);

    std::vector<Kept> m_uFonts;  // the last one given at the end
};
