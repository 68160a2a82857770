// CMemoryDC: an off-screen drawing surface (a memory DC with a bitmap
// compatible with the display), with its drawing, text and
// colour operations. Colours are OLE colours unless said otherwise.
// Width and Height only grow it; FitWidth also lets it shrink.
#pragma once

#include <windows.h>
#include <ocidl.h>
#include <olectl.h>
#include <wrl/client.h>

#include <cstdint>
#include <string>

class CMemoryDC {
public:
    CMemoryDC() = default;
    ~CMemoryDC();  // pDestroyMemDC, ignoring any failure
    CMemoryDC(const CMemoryDC&) = delete;
    CMemoryDC& operator=(const CMemoryDC&) = delete;

    // --- the surface ---
    HDC hDc() const { return m_hDC; }
    int32_t Width() const { return m_lWidth; }
    void Width(int32_t lW);   // grows (recreates) the surface when lW is larger
    // Makes the surface at least lNeeded wide, following the need down as
    // well as up: it is made again (lNeeded plus a quarter, at least
    // kWidthSlack more) when it is narrower than lNeeded or more than twice
    // as wide as that; between those it stays, so that small changes of the
    // need keep it.
    void FitWidth(int32_t lNeeded);
    static const int32_t kWidthSlack = 256;
    int32_t Height() const { return m_lHeight; }
    void Height(int32_t lH);
    bool IsCreated() const { return m_hDC != nullptr; }
    void Cls(int32_t lColor = -1);
    void BitBlt(HDC hdcDest, int32_t xDest = 0, int32_t yDest = 0, int32_t lWidth = 0,
                int32_t lHeight = 0, int32_t xSrc = 0, int32_t ySrc = 0,
                int32_t dwRop = SRCCOPY, HDC lhdcSrc = nullptr);

    // --- drawing ---
    void FillRect(int32_t lLeft = 0, int32_t lTop = 0, int32_t lRight = -1, int32_t lBottom = -1,
                  int32_t lColor = -1, HDC lhDc = nullptr);
    void DrawLine(int32_t X1, int32_t Y1, int32_t X2, int32_t Y2, int32_t Color,
                  HDC lhDc = nullptr);
    void Draw3DRect(int32_t lLeft, int32_t lTop, int32_t lRight, int32_t lBottom,
                    int32_t oTopLeftColor, int32_t oBottomRightColor);
    void SetPixel(int32_t x, int32_t y, int32_t lColor);        // colour used unchanged
    int32_t GetPixel(int32_t x, int32_t y, HDC lhDc = reinterpret_cast<HDC>(-1));
    void DrawGradient(int32_t x, int32_t y, int32_t Width, int32_t Height, int32_t Color1,
                      int32_t Color2, int32_t GradientDirection);
    // An icon whose own size is not lW x lH is drawn from a copy scaled to
    // lW x lH, plain or as a one-colour silhouette.
    void DrawPicture(IPictureDisp* m_PictureF, int32_t x, int32_t y, int32_t lW = 16,
                     int32_t lH = 16, bool bShadow = false, int32_t lShadowColor = -1,
                     int32_t lMaskColor = -1);
    // A picture that owns hIcon (releasing it destroys the icon); null for 0
    // or when the picture cannot be made.
    static Microsoft::WRL::ComPtr<IPictureDisp> IconToPicture(HICON hIcon);
    // The copy of an icon scaled to w x h that DrawPicture draws an icon of
    // another size from; null when the icon has that size already (or its
    // size cannot be read, or no copy can be made).
    static HICON ScaledIconCopy(HICON hIcon, int32_t w, int32_t h);

    // --- text ---
    // Draws in the surface's font and text colour; writes the rectangle back.
    // (With UNICODE defined, windows.h renames this member DrawTextW in every
    // file that sees it; callers write DrawText all the same.)
    void DrawText(const std::wstring& sText, int32_t& lLeft, int32_t& lTop, int32_t& lRight,
                  int32_t& lBottom, int32_t lFlags = 0);
    // What DrawText with DT_CENTER draws of sText in the rectangle, for a
    // caller that knows the text's width in the surface's font (TextWidth):
    // a text of one line with no prefix character, in a font read left to
    // right, is drawn at once, without DrawText measuring it again; any
    // other text goes to DrawText. The surface's text alignment is the
    // default one (top left).
    void DrawCentredText(const std::wstring& sText, int32_t lTextWidth, const RECT& rc);
    int32_t TextWidth(const std::wstring& sText);
    int32_t TextHeight(const std::wstring& sText);
    int32_t ForeColor();                 // the text colour (COLORREF)
    void ForeColor(int32_t lValue);
    Microsoft::WRL::ComPtr<IFontDisp> Font();  // a new font object for the current font
    void Font(IFontDisp* oValue);              // selects a GDI font made from oValue
    // The LOGFONT that Font(oValue) makes on this surface (all zero without
    // a surface); failures are reported as Font's.
    LOGFONTA FontDescription(IFontDisp* oValue);
    // Selects a font that the caller made and keeps for as long as the
    // surface may hold it (until the surface is recreated or destroyed, or
    // given another font); a font made by Font goes.
    void SelectFont(HFONT hFont);

    // --- colours (pure functions, surface or not) ---
    static int32_t TranslateColor(int32_t clr, int32_t hPal = 0);    // -1 on failure
    static int16_t GetRGB(int32_t lRGB, int16_t lNum);                // 1 red, 2 green, 3 blue
    static int32_t AlphaBlend(int32_t lColorOne, int32_t lColorTwo, int32_t lAlpha);
    static int32_t LightenColor(int32_t lClrLight, int32_t lClrDark, int32_t lAmount);
    static int32_t ShiftColor(int32_t lColor, int32_t lValue, bool bIsXP = false);
    static int32_t ShiftColorEx(int32_t Color, float PercentInDecimal);

    // Vertical gradients at least this wide, and of at most this many
    // pixels, are painted row by row (on true-colour surfaces).
    static const int32_t kMinRowFillWidth = 1000;
    static const int64_t kMaxRowFillPixels = 16 * 1024 * 1024;

    friend struct CMemoryDCTestAccess;

private:
    void pCreateMemDC(int32_t w, int32_t h);
    void pDestroyMemDC();
    void pReleaseFont();
    LOGFONTA pFontDescription(IFontDisp* oValue);
    static bool pIsUnicodePlatform();
    // DrawGradient's two ways: a vertical one row by row with one colour
    // each, and any direction from a buffer of the whole picture.
    void pFillGradientRows(int32_t x, int32_t y, int32_t Width, int32_t Height, int32_t Color1,
                           int32_t Color2);
    void pDrawGradientPixels(int32_t x, int32_t y, int32_t Width, int32_t Height, int32_t Color1,
                             int32_t Color2, int32_t GradientDirection);
    void pTransparentBlt(HDC hdcDest, int32_t x, int32_t y, int32_t w, int32_t h, HDC hdcSrc,
                         int32_t sx, int32_t sy, int32_t lMaskColor, HPALETTE hPal);

    HDC m_hDC = nullptr;
    int32_t m_lWidth = 0;
    int32_t m_lHeight = 0;
    HBITMAP m_hBmp = nullptr;
    HGDIOBJ m_hBmpOld = nullptr;
    HGDIOBJ m_hFontOld = nullptr;
    HFONT m_hFont = nullptr;
};
