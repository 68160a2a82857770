// Colour contrast: how far an ink stands off the face it is drawn on, by the
// relative luminance of the two colours, and the choice between a look's own
// colours and the system colours that belong together (window and window
// text, button face and button text, highlight and highlight text).
// Colours are OLE colours; system colours are read from the running system.
#pragma once

#include <cstdint>
#include <initializer_list>

// The least contrast of text and of glyphs (arrows, the close cross).
const double kTextContrast = 4.5;
const double kGlyphContrast = 3.0;

// An ink and the face under it: a plain colour (top and bottom alike) or a
// vertical gradient from the top colour to the bottom one.
struct CInkOnFace {
    int32_t lInk;
    int32_t lFaceTop;
    int32_t lFaceBottom;
};

// The system colours that belong together.
extern const CInkOnFace kWindowColors;     // COLOR_WINDOWTEXT on COLOR_WINDOW
extern const CInkOnFace kButtonColors;     // COLOR_BTNTEXT on COLOR_BTNFACE
extern const CInkOnFace kHighlightColors;  // COLOR_HIGHLIGHTTEXT on COLOR_HIGHLIGHT

// Relative luminance, 0 (black) to 1 (white), of the sRGB value of a colour.
double RelativeLuminance(int32_t lColor);

// (lighter + 0.05) / (darker + 0.05): 1 for equal luminance, 21 for black
// and white.
double ContrastRatio(int32_t lOne, int32_t lTwo);

// The lowest contrast between the ink and any row of its face.
double LowestContrast(const CInkOnFace& c);

// True when the system says high contrast is on (SPI_GETHIGHCONTRAST with
// HCF_HIGHCONTRASTON).
bool SystemHighContrast();
// What SystemHighContrast answers instead of asking the system: 1 on, 0
// off, -1 the system's own answer (the default). For tests of the
// high-contrast looks on systems that never report high contrast.
void SetHighContrastAnswer(int nAnswer);

// The first of the system pairs whose ink stands off its own face by
// dRatio, or, when none does, the pair of the highest contrast.
CInkOnFace ReadablePair(std::initializer_list<CInkOnFace> pairs, double dRatio);

// The colours to draw with: c itself when high contrast is off and its ink
// stands off its face by dRatio; otherwise ReadablePair of the pairs.
CInkOnFace ReadableColors(const CInkOnFace& c, double dRatio,
                          std::initializer_list<CInkOnFace> pairs, bool bHighContrast);
// The same, with high contrast as the system says.
CInkOnFace ReadableColors(const CInkOnFace& c, double dRatio,
                          std::initializer_list<CInkOnFace> pairs);

// The ink alone, for a face that stays as it is: c's ink when high contrast
// is off and it stands off the face by dRatio; otherwise the first of the
// inks that does, or, when none does, the ink of the highest contrast.
int32_t ReadableInk(const CInkOnFace& c, double dRatio, std::initializer_list<int32_t> inks,
                    bool bHighContrast);
int32_t ReadableInk(const CInkOnFace& c, double dRatio, std::initializer_list<int32_t> inks);
