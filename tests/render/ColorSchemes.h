// Colour schemes for the tests: the system colours of four schemes set in
// the test process with SetSysColors (and put back afterwards), the band as
// drawn on the window read back into memory, and the ink of a caption or
// glyph measured against its background by relative luminance.
#pragma once

#include <windows.h>

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

struct ColorScheme {
    const char* sName;
    std::vector<std::pair<int, COLORREF>> uColors;  // system colour index, value
};

// The system's colours as the process started with them (nothing set).
const ColorScheme& DefaultScheme();
// Windows' "High Contrast Black": black window and button faces, white text.
const ColorScheme& HighContrastBlackScheme();
// Windows' "High Contrast White": white faces, black text.
const ColorScheme& HighContrastWhiteScheme();
// A dark scheme of our own with grey button faces and light text.
const ColorScheme& DarkGreyScheme();
std::vector<const ColorScheme*> AllSchemes();

// Sets a scheme's colours in this process (SetSysColors, which sends
// WM_SYSCOLORCHANGE to the top-level windows); the colours the process had
// come back when the object goes.
class SchemeInProcess {
public:
    SchemeInProcess();
    ~SchemeInProcess();
    SchemeInProcess(const SchemeInProcess&) = delete;
    SchemeInProcess& operator=(const SchemeInProcess&) = delete;
    void Set(const ColorScheme& oScheme);
    void Restore();

private:
    std::vector<int> m_uIndices;
    std::vector<COLORREF> m_uSaved;
};

// Contrast by relative luminance (sRGB), written out here so that the
// tests do not measure with the code they test.
double LuminanceOf(COLORREF c);
double ContrastOf(COLORREF a, COLORREF b);

// The pixels of a window's top rows, read from its window DC.
class WindowPixels {
public:
    WindowPixels(HWND hWnd, int nRows);
    COLORREF At(int x, int y) const;
    int Width() const { return m_nWidth; }
    int Height() const { return m_nHeight; }

private:
    int m_nWidth = 0;
    int m_nHeight = 0;
    std::vector<uint32_t> m_uBits;  // top-down rows of 0x00RRGGBB
};

// What a caption or glyph in a rectangle measures. In each row the colour
// that most pixels of the row have is the background. The ink is the pixel
// that stands off its row's background most (text is smoothed: its edges
// are blends of ink and background), dContrast how far it stands off, and
// nReadable the number of pixels that stand off their row's background by
// at least the ratio asked for, of nInk pixels that differ from it at all.
struct InkReading {
    COLORREF ink = 0;
    COLORREF back = 0;
    double dContrast = 1;
    int nInk = 0;
    int nReadable = 0;
    // Ink is there (nMinInk pixels, a few of them in full contrast) and
    // stands off its background by dRatio.
    bool Readable(double dRatio, int nMinInk) const {
        return nInk >= nMinInk && nReadable >= 3 && dContrast >= dRatio;
    }
    std::string Text() const;
};
InkReading ReadInk(const WindowPixels& px, const RECT& rc, double dRatio);

// Where a tab's caption is read, in window coordinates: inside its focus
// rectangle and right of its icon. lRowToWindow is what the tab-row x adds
// to become a window x.
RECT CaptionInkBox(const RECT& rTab, int lRowToWindow, bool bIcons);
// Where a button's glyph is read: inside the button's edges.
RECT GlyphInkBox(const RECT& rButton);
