// Colour contrast by relative luminance, and the choice of readable colours.
#include "ColorContrast.h"

#include "CMemoryDC.h"

#include <windows.h>

#include <algorithm>
#include <cmath>

namespace {

// Judges whether an ink stands off its face and picks a substitute when it doesn't. Each colour
// goes through CMemoryDC::TranslateColor, is split into channels, made linear and weighted into a
// luminance, and LowestContrast takes the worst ratio over the face. ReadableColors and
// ReadableInk keep the given colours if that ratio suffices, and otherwise try the candidates in
// order of preference. The overloads without bHighContrast get it from SystemHighContrast, which
// g_nHighContrastAnswer can override.
int32_t OleSystemColor(int nIndex) {
    return static_cast<int32_t>(0x80000000u | static_cast<unsigned>(nIndex));
}

// One sRGB channel (0..255) as linear light.
double LinearChannel(int32_t c) {
    const double v = c / 255.0;
    return v <= 0.04045 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
}

// k is 0 for red, 1 for green and 2 for blue, as in a COLORREF.
int32_t Channel(int32_t lRGB, int k) { return (lRGB >> (8 * k)) & 0xFF; }

// The gradient's colour a fraction t of the way from top to bottom.
int32_t GradientAt(int32_t lTop, int32_t lBottom, double t) {
    int32_t lRGB = 0;
    for (int k = 0; k < 3; ++k) {
        // The difference may be negative: from 200 to 100 at t = 0.25 gives 175. With t in 0..1
        // the result stays within a byte, so no channel spills into the next.
        const double v = Channel(lTop, k) + (Channel(lBottom, k) - Channel(lTop, k)) * t;
        lRGB |= static_cast<int32_t>(std::lround(v)) << (8 * k);
    }
    return lRGB;
}

int g_nHighContrastAnswer = -1;

// Rows of a gradient looked at: enough for the band's faces (about 20 rows).
const int kGradientSteps = 32;

}  // namespace

const CInkOnFace kWindowColors = {OleSystemColor(COLOR_WINDOWTEXT), OleSystemColor(COLOR_WINDOW),
                                  OleSystemColor(COLOR_WINDOW)};
const CInkOnFace kButtonColors = {OleSystemColor(COLOR_BTNTEXT), OleSystemColor(COLOR_BTNFACE),
                                  OleSystemColor(COLOR_BTNFACE)};
const CInkOnFace kHighlightColors = {OleSystemColor(COLOR_HIGHLIGHTTEXT),
                                     OleSystemColor(COLOR_HIGHLIGHT),
                                     OleSystemColor(COLOR_HIGHLIGHT)};

double RelativeLuminance(int32_t lColor) {
    const int32_t c = CMemoryDC::TranslateColor(lColor) & 0xFFFFFF;
    return 0.2126 * LinearChannel(Channel(c, 0)) + 0.7152 * LinearChannel(Channel(c, 1)) +
           0.0722 * LinearChannel(Channel(c, 2));
}

namespace {

// The contrast of two relative luminances.
double LuminanceRatio(double a, double b) {
    // Adding 0.05 keeps the divisor above zero for black. Luminances 0.5 and 0.1 give 0.55 / 0.15,
    // about 3.67, in either order.
    return a > b ? (a + 0.05) / (b + 0.05) : (b + 0.05) / (a + 0.05);
}

}  // namespace

double ContrastRatio(int32_t lOne, int32_t lTwo) {
    return LuminanceRatio(RelativeLuminance(lOne), RelativeLuminance(lTwo));
}

double LowestContrast(const CInkOnFace& c) {
    const double dInk = RelativeLuminance(c.lInk);
    // Both ends must be plain RGB before GradientAt can mix their channels.
    const int32_t lTop = CMemoryDC::TranslateColor(c.lFaceTop);
    const int32_t lBottom = CMemoryDC::TranslateColor(c.lFaceBottom);
    double dLowest = LuminanceRatio(dInk, RelativeLuminance(lTop));
    if (lTop == lBottom) return dLowest;
    // The ends alone are not enough. Ink 0x808080 on a black to white face has about 5.3 at the
    // top and 3.9 at the bottom, but step 16 gives 128 per channel, the ink itself, and a ratio of
    // 1. The last step has t = 1, the bottom colour.
    for (int i = 1; i <= kGradientSteps; ++i) {
        const int32_t lRow = GradientAt(lTop, lBottom, double(i) / kGradientSteps);
        dLowest = std::min(dLowest, LuminanceRatio(dInk, RelativeLuminance(lRow)));
    }
    return dLowest;
}

bool SystemHighContrast() {
    if (g_nHighContrastAnswer >= 0) return g_nHighContrastAnswer != 0;
    HIGHCONTRASTW hc = {};
    hc.cbSize = sizeof(hc);
    // A failed query counts as high contrast off.
    return SystemParametersInfoW(SPI_GETHIGHCONTRAST, sizeof(hc), &hc, 0) &&
           (hc.dwFlags & HCF_HIGHCONTRASTON) != 0;
}

void SetHighContrastAnswer(int nAnswer) { g_nHighContrastAnswer = nAnswer; }

CInkOnFace ReadablePair(std::initializer_list<CInkOnFace> pairs, double dRatio) {
    CInkOnFace best = pairs.size() ? *pairs.begin() : kWindowColors;
    double dBest = 0;
    for (const CInkOnFace& pair : pairs) {
        const double d = LowestContrast(pair);
        // List order outranks contrast: with dRatio 4.5, a pair at 5 wins over a later one at 12.
        if (d >= dRatio) return pair;
        if (d > dBest) {
            dBest = d;
            best = pair;
        }
    }
    return best;
}

CInkOnFace ReadableColors(const CInkOnFace& c, double dRatio,
                          std::initializer_list<CInkOnFace> pairs, bool bHighContrast) {
    if (!bHighContrast && LowestContrast(c) >= dRatio) return c;
    // With no pairs c is kept, so ReadablePair's fallback to kWindowColors is not used here.
    return pairs.size() ? ReadablePair(pairs, dRatio) : c;
}

CInkOnFace ReadableColors(const CInkOnFace& c, double dRatio,
                          std::initializer_list<CInkOnFace> pairs) {
    return ReadableColors(c, dRatio, pairs, SystemHighContrast());
}

int32_t ReadableInk(const CInkOnFace& c, double dRatio, std::initializer_list<int32_t> inks,
                    bool bHighContrast) {
    if (!bHighContrast && LowestContrast(c) >= dRatio) return c.lInk;
    int32_t lBest = inks.size() ? *inks.begin() : c.lInk;
    double dBest = 0;
    for (int32_t lInk : inks) {
        // Only the ink varies; each candidate is measured against c's own face.
        const double d = LowestContrast({lInk, c.lFaceTop, c.lFaceBottom});
        if (d >= dRatio) return lInk;
        if (d > dBest) {
            dBest = d;
            lBest = lInk;
        }
    }
    return lBest;
}

int32_t ReadableInk(const CInkOnFace& c, double dRatio, std::initializer_list<int32_t> inks) {
    return ReadableInk(c, dRatio, inks, SystemHighContrast());
}
