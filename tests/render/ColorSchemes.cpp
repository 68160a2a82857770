// The colour schemes of the tests, their setting in the process, and the
// read-back and measure of inks.
#include "ColorSchemes.h"

#include "WinTest.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <map>

namespace {

// The colours the schemes set, all of them.
const int kSchemeIndices[] = {
    COLOR_SCROLLBAR,     COLOR_BACKGROUND,  COLOR_ACTIVECAPTION, COLOR_INACTIVECAPTION,
    COLOR_MENU,          COLOR_WINDOW,      COLOR_WINDOWFRAME,   COLOR_MENUTEXT,
    COLOR_WINDOWTEXT,    COLOR_CAPTIONTEXT, COLOR_ACTIVEBORDER,  COLOR_INACTIVEBORDER,
    COLOR_APPWORKSPACE,  COLOR_HIGHLIGHT,   COLOR_HIGHLIGHTTEXT, COLOR_BTNFACE,
    COLOR_BTNSHADOW,     COLOR_GRAYTEXT,    COLOR_BTNTEXT,       COLOR_INACTIVECAPTIONTEXT,
    COLOR_BTNHIGHLIGHT,  COLOR_3DDKSHADOW,  COLOR_3DLIGHT,       COLOR_INFOTEXT,
    COLOR_INFOBK,        COLOR_HOTLIGHT,    COLOR_GRADIENTACTIVECAPTION,
    COLOR_GRADIENTINACTIVECAPTION, COLOR_MENUHILIGHT, COLOR_MENUBAR,
};

// Undoes the sRGB transfer curve for one channel from 0 to 255, giving 0 to 1. Values up to 10
// take the straight segment (10 / 255 = 0.039), the rest the power curve: 128 gives about 0.216,
// not 0.5, so channels must pass through here before they are weighted.
double Linear(int c) {
    const double v = c / 255.0;
    return v <= 0.04045 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
}

}  // namespace

// The empty list is what Set takes as "restore and stop". As a function-local static, the scheme
// keeps one address until the process ends, so callers may hold pointers to it.
const ColorScheme& DefaultScheme() {
    static const ColorScheme s = {"default", {}};
    return s;
}

// As the scheme's registry values (Control Panel\Colors) give them.
const ColorScheme& HighContrastBlackScheme() {
    static const ColorScheme s = {
        "high contrast black",
        {{COLOR_SCROLLBAR, RGB(0, 0, 0)},         {COLOR_BACKGROUND, RGB(0, 0, 0)},
         {COLOR_ACTIVECAPTION, RGB(128, 0, 128)}, {COLOR_INACTIVECAPTION, RGB(0, 128, 0)},
         {COLOR_MENU, RGB(0, 0, 0)},              {COLOR_WINDOW, RGB(0, 0, 0)},
         {COLOR_WINDOWFRAME, RGB(255, 255, 255)}, {COLOR_MENUTEXT, RGB(255, 255, 255)},
         {COLOR_WINDOWTEXT, RGB(255, 255, 255)},  {COLOR_CAPTIONTEXT, RGB(255, 255, 255)},
         {COLOR_ACTIVEBORDER, RGB(255, 255, 0)},  {COLOR_INACTIVEBORDER, RGB(255, 255, 255)},
         {COLOR_APPWORKSPACE, RGB(0, 0, 0)},      {COLOR_HIGHLIGHT, RGB(128, 0, 128)},
         {COLOR_HIGHLIGHTTEXT, RGB(255, 255, 255)}, {COLOR_BTNFACE, RGB(0, 0, 0)},
         {COLOR_BTNSHADOW, RGB(128, 128, 128)},   {COLOR_GRAYTEXT, RGB(0, 255, 0)},
         {COLOR_BTNTEXT, RGB(255, 255, 255)},     {COLOR_INACTIVECAPTIONTEXT, RGB(255, 255, 255)},
         {COLOR_BTNHIGHLIGHT, RGB(255, 255, 255)}, {COLOR_3DDKSHADOW, RGB(255, 255, 255)},
         {COLOR_3DLIGHT, RGB(192, 192, 192)},     {COLOR_INFOTEXT, RGB(255, 255, 255)},
         {COLOR_INFOBK, RGB(0, 0, 0)},            {COLOR_HOTLIGHT, RGB(128, 0, 128)},
         {COLOR_GRADIENTACTIVECAPTION, RGB(128, 0, 128)},
         {COLOR_GRADIENTINACTIVECAPTION, RGB(0, 128, 0)},
         {COLOR_MENUHILIGHT, RGB(128, 0, 128)},   {COLOR_MENUBAR, RGB(0, 0, 0)}}};
    return s;
}

// Gives a value for every index in kSchemeIndices, so none of those colours is left as the process
// had it.
const ColorScheme& HighContrastWhiteScheme() {
    static const ColorScheme s = {
        "high contrast white",
        {{COLOR_SCROLLBAR, RGB(255, 255, 255)},   {COLOR_BACKGROUND, RGB(255, 255, 255)},
         {COLOR_ACTIVECAPTION, RGB(0, 0, 0)},     {COLOR_INACTIVECAPTION, RGB(255, 255, 255)},
         {COLOR_MENU, RGB(255, 255, 255)},        {COLOR_WINDOW, RGB(255, 255, 255)},
         {COLOR_WINDOWFRAME, RGB(0, 0, 0)},       {COLOR_MENUTEXT, RGB(0, 0, 0)},
         {COLOR_WINDOWTEXT, RGB(0, 0, 0)},        {COLOR_CAPTIONTEXT, RGB(255, 255, 255)},
         {COLOR_ACTIVEBORDER, RGB(128, 128, 128)}, {COLOR_INACTIVEBORDER, RGB(192, 192, 192)},
         {COLOR_APPWORKSPACE, RGB(128, 128, 128)}, {COLOR_HIGHLIGHT, RGB(0, 0, 0)},
         {COLOR_HIGHLIGHTTEXT, RGB(255, 255, 255)}, {COLOR_BTNFACE, RGB(255, 255, 255)},
         {COLOR_BTNSHADOW, RGB(128, 128, 128)},   {COLOR_GRAYTEXT, RGB(0, 128, 0)},
         {COLOR_BTNTEXT, RGB(0, 0, 0)},           {COLOR_INACTIVECAPTIONTEXT, RGB(0, 0, 0)},
         {COLOR_BTNHIGHLIGHT, RGB(0, 0, 0)},      {COLOR_3DDKSHADOW, RGB(0, 0, 0)},
         {COLOR_3DLIGHT, RGB(192, 192, 192)},     {COLOR_INFOTEXT, RGB(0, 0, 0)},
         {COLOR_INFOBK, RGB(255, 255, 255)},      {COLOR_HOTLIGHT, RGB(0, 0, 0)},
         {COLOR_GRADIENTACTIVECAPTION, RGB(0, 0, 0)},
         {COLOR_GRADIENTINACTIVECAPTION, RGB(255, 255, 255)},
         {COLOR_MENUHILIGHT, RGB(0, 0, 0)},       {COLOR_MENUBAR, RGB(255, 255, 255)}}};
    return s;
}

// Names only 16 of the indices; the others keep the colours saved by SchemeInProcess, because Set
// restores those first. An index added to any scheme must also be in kSchemeIndices, or Restore
// will not put it back.
const ColorScheme& DarkGreyScheme() {
    static const ColorScheme s = {
        "dark with grey faces",
        {{COLOR_WINDOW, RGB(32, 32, 32)},         {COLOR_WINDOWTEXT, RGB(230, 230, 230)},
         {COLOR_BTNFACE, RGB(64, 64, 64)},        {COLOR_BTNTEXT, RGB(230, 230, 230)},
         {COLOR_BTNSHADOW, RGB(40, 40, 40)},      {COLOR_BTNHIGHLIGHT, RGB(96, 96, 96)},
         {COLOR_3DDKSHADOW, RGB(20, 20, 20)},     {COLOR_3DLIGHT, RGB(80, 80, 80)},
         {COLOR_HIGHLIGHT, RGB(0, 120, 215)},     {COLOR_HIGHLIGHTTEXT, RGB(255, 255, 255)},
         {COLOR_APPWORKSPACE, RGB(48, 48, 48)},   {COLOR_GRAYTEXT, RGB(128, 128, 128)},
         {COLOR_MENU, RGB(64, 64, 64)},           {COLOR_MENUTEXT, RGB(230, 230, 230)},
         {COLOR_INFOBK, RGB(48, 48, 48)},         {COLOR_INFOTEXT, RGB(230, 230, 230)}}};
    return s;
}

std::vector<const ColorScheme*> AllSchemes() {
    return {&DefaultScheme(), &HighContrastBlackScheme(), &HighContrastWhiteScheme(),
            &DarkGreyScheme()};
}

// Takes the colours in force now as the ones to return to, so the object must exist before a
// scheme is set. The two vectors run in parallel: m_uSaved[k] belongs to m_uIndices[k].
SchemeInProcess::SchemeInProcess() {
    for (int i : kSchemeIndices) {
        m_uIndices.push_back(i);
        m_uSaved.push_back(GetSysColor(i));
    }
}

SchemeInProcess::~SchemeInProcess() { Restore(); }

void SchemeInProcess::Set(const ColorScheme& oScheme) {
    // Without this, a scheme that names few colours would inherit the rest from the one before:
    // dark grey after high contrast black would keep a black COLOR_SCROLLBAR.
    Restore();
    if (oScheme.uColors.empty()) return;
    std::vector<int> uIndices;
    std::vector<COLORREF> uValues;
    for (const auto& c : oScheme.uColors) {
        uIndices.push_back(c.first);
        uValues.push_back(c.second);
    }
    // One call for the whole scheme, so windows are told of the change once and never see half of
    // it.
    SetSysColors(static_cast<int>(uIndices.size()), uIndices.data(), uValues.data());
}

// Compares before writing, so a second call, such as the destructor's after a test's own, changes
// nothing and sends no WM_SYSCOLORCHANGE.
void SchemeInProcess::Restore() {
    bool bChanged = false;
    for (size_t k = 0; k < m_uIndices.size(); ++k)
        if (GetSysColor(m_uIndices[k]) != m_uSaved[k]) bChanged = true;
    if (bChanged)
        SetSysColors(static_cast<int>(m_uIndices.size()), m_uIndices.data(), m_uSaved.data());
}

// The weights add up to 1, so black gives 0 and white gives 1.
double LuminanceOf(COLORREF c) {
    return 0.2126 * Linear(GetRValue(c)) + 0.7152 * Linear(GetGValue(c)) +
           0.0722 * Linear(GetBValue(c));
}

// The lighter colour goes on top, so the order of the arguments does not matter. The result runs
// from 1 for equal luminance to 21 for white on black (1.05 / 0.05).
double ContrastOf(COLORREF a, COLORREF b) {
    const double la = LuminanceOf(a), lb = LuminanceOf(b);
    return la > lb ? (la + 0.05) / (lb + 0.05) : (lb + 0.05) / (la + 0.05);
}

// Coordinates count from the window's top left corner, non-client area included, because the
// pixels come from the window DC. The screen rectangle serves only for the width.
WindowPixels::WindowPixels(HWND hWnd, int nRows) {
    RECT rc;
    GetWindowRect(hWnd, &rc);
    m_nWidth = rc.right - rc.left;
    m_nHeight = nRows;
    HDC hWindow = GetWindowDC(hWnd);
    m_uBits = ReadPixels(hWindow, RECT{0, 0, m_nWidth, m_nHeight});
    ReleaseDC(hWnd, hWindow);
    // Keeps every index that At computes inside the vector, even if the read gave fewer pixels;
    // those added are 0, black.
    m_uBits.resize(static_cast<size_t>(m_nWidth) * m_nHeight);
}

COLORREF WindowPixels::At(int x, int y) const {
    if (x < 0 || y < 0 || x >= m_nWidth || y >= m_nHeight) return CLR_INVALID;
    // The stored pixel has red in the high byte, a COLORREF has it in the low one: 0x00112233
    // becomes 0x00332211.
    const DWORD v = m_uBits[static_cast<size_t>(y) * m_nWidth + x];
    return RGB((v >> 16) & 0xFF, (v >> 8) & 0xFF, v & 0xFF);
}

std::string InkReading::Text() const {
    char s[112];
    std::snprintf(s, sizeof(s),
                  "ink #%02X%02X%02X on #%02X%02X%02X, contrast %.2f, %d ink pixels, %d in contrast",
                  GetRValue(ink), GetGValue(ink), GetBValue(ink), GetRValue(back), GetGValue(back),
                  GetBValue(back), dContrast, nInk, nReadable);
    return s;
}

// The background is found anew for each row, so a fill that changes from row to row does not count
// as ink. An empty rectangle, or one with rows of a single colour, returns the defaults: no ink
// and contrast 1.
InkReading ReadInk(const WindowPixels& px, const RECT& rc, double dRatio) {
    InkReading r;
    for (int y = rc.top; y < rc.bottom; ++y) {
        std::map<COLORREF, int> uRow;
        for (int x = rc.left; x < rc.right; ++x) ++uRow[px.At(x, y)];
        COLORREF back = 0;
        // Starts below any count so that the first colour is taken. On a tie the lower COLORREF
        // wins, as the map is sorted and only a greater count replaces it.
        int nMost = -1;
        for (const auto& c : uRow)
            if (c.second > nMost) {
                nMost = c.second;
                back = c.first;
            }
        for (const auto& c : uRow) {
            if (c.first == back) continue;
            // Measured once per colour and counted for all its pixels: in a row of 14 grey, 4
            // black and 2 blended pixels, nInk grows by 6, and nReadable by 4 if only black
            // reaches the ratio.
            const double d = ContrastOf(c.first, back);
            r.nInk += c.second;
            if (d >= dRatio) r.nReadable += c.second;
            if (d > r.dContrast) {
                r.dContrast = d;
                r.ink = c.first;
                r.back = back;
            }
        }
    }
    return r;
}

// With icons, a tab from 10 to 110 and lRowToWindow 5 is read from x = 37 up to but not including
// 109; without icons it starts at 19.
RECT CaptionInkBox(const RECT& rTab, int lRowToWindow, bool bIcons) {
    return {rTab.left + lRowToWindow + (bIcons ? 22 : 4), rTab.top + 4,
            rTab.right + lRowToWindow - 6, rTab.bottom - 4};
}

RECT GlyphInkBox(const RECT& rButton) {
    return {rButton.left + 1, rButton.top + 1, rButton.right - 1, rButton.bottom - 1};
}
