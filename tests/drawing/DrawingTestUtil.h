// Fixtures and helpers of the drawing surface tests: a cleared surface, a
// plain memory DC to draw on, pixel checks, and pictures, icons and fonts
// made with the system's own objects.
#pragma once

#include "AppError.h"
#include "Platform.h"
#include "CMemoryDC.h"

#include <gtest/gtest.h>
#include <windows.h>
#include <ocidl.h>
#include <olectl.h>
#include <wrl/client.h>

#include <cstdint>
#include <functional>
#include <string>

using Microsoft::WRL::ComPtr;

// An OLE colour for a system colour index.
inline int32_t OleSys(int index) { return static_cast<int32_t>(0x80000000u | static_cast<unsigned>(index)); }

// The running system's colour for an index, as GetPixel reports it.
inline COLORREF Sys(int index) { return GetSysColor(index); }

// "RGB(r, g, b)" for failure messages.
std::string ColorText(COLORREF c);

// A memory DC with a 32-bit DIB section of its own, cleared to one colour;
// independent of the surface under test.
class PlainDC {
public:
    PlainDC(int w, int h, COLORREF clr);
    ~PlainDC();
    PlainDC(const PlainDC&) = delete;
    PlainDC& operator=(const PlainDC&) = delete;
    HDC get() const { return m_hDC; }
    COLORREF Pixel(int x, int y) const { return ::GetPixel(m_hDC, x, y); }
    void Fill(COLORREF clr);

private:
    int m_w, m_h;
    HDC m_hDC;
    HBITMAP m_hBmp;
    HGDIOBJ m_hOld;
};

// Fills a surface through plain GDI (not through the class under test).
void GdiFill(HDC hDC, int x, int y, int w, int h, COLORREF clr);

// Checks every pixel of the w x h block at (x, y) of hDC against expected(x, y);
// reports the first few mismatches.
::testing::AssertionResult PixelsAre(HDC hDC, int x, int y, int w, int h,
                                     const std::function<COLORREF(int, int)>& expected);

// An n x n icon (16 x 16 by default): colour clr where opaque(x, y),
// transparent elsewhere.
HICON MakeIcon(COLORREF clr, const std::function<bool(int, int)>& opaque, int n = 16);

// A bitmap picture (owning its bitmap) with colour(x, y) in every pixel.
ComPtr<IPictureDisp> MakeBitmapPicture(int w, int h, const std::function<COLORREF(int, int)>& colour);

// An OLE font object.
struct FontSpec {
    const wchar_t* sName;
    int64_t cySize;  // ten-thousandths of a point
    int16_t nWeight;  // 700 is bold
    bool bItalic, bUnderline, bStrike;
    int16_t nCharset;
};
ComPtr<IFontDisp> MakeFont(const FontSpec& spec);

// The LOGFONT of the font selected into hDC.
LOGFONTW SelectedFont(HDC hDC);
