// CMemoryDC: the surface itself (creation, growth, destruction, clearing,
// copying out) and its drawing primitives (rectangles, lines, frames, pixels,
// gradients, pictures and icons, transparent copies).
#include "CMemoryDC.h"

#include "MemoryDCErrors.h"
#include "OleProperties.h"
#include "Owners.h"
#include "Platform.h"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <new>
#include <stdexcept>
#include <vector>

namespace {

// Dispatch identifiers of the OLE picture's properties.
const DISPID kDispidPictureHandle = 0;
const DISPID kDispidPictureType = 3;

// One line with a solid pen of width 1; GDI leaves out the end point.
void DrawLineOn(HDC hDC, int32_t X1, int32_t Y1, int32_t X2, int32_t Y2, COLORREF clr) {
    OwnedPen pen(CreatePen(PS_SOLID, 1, clr));
    SelectInDC selected(hDC, pen.Get());
    MoveToEx(hDC, X1, Y1, nullptr);
    LineTo(hDC, X2, Y2);
}

// The size of an icon's image; 0 x 0 when it cannot be read.
SIZE IconSize(HICON hIcon) {
    SIZE size = {0, 0};
    ICONINFO info = {};
    if (!GetIconInfo(hIcon, &info)) return size;
    OwnedBitmap mask(info.hbmMask);
    OwnedBitmap color(info.hbmColor);
    BITMAP bm = {};
    if (color.Get() && GetObjectW(color.Get(), sizeof(bm), &bm)) {
        size = {bm.bmWidth, bm.bmHeight};
    } else if (mask.Get() && GetObjectW(mask.Get(), sizeof(bm), &bm)) {
        size = {bm.bmWidth, bm.bmHeight / 2};  // a monochrome icon: AND and XOR masks stacked
    }
    return size;
}

// True when a picture reports the size w x h: its width and height (in
// HIMETRIC) at the resolution of hDC. The picture measured its icon when it
// was made, so asking it saves reading the icon's bitmaps at every draw.
bool PictureReportsSize(IPictureDisp* pPicture, HDC hDC, int32_t w, int32_t h) {
    Microsoft::WRL::ComPtr<IPicture> picture;
    if (FAILED(pPicture->QueryInterface(IID_IPicture, reinterpret_cast<void**>(picture.GetAddressOf()))))
        return false;
    OLE_XSIZE_HIMETRIC cx = 0;
    OLE_YSIZE_HIMETRIC cy = 0;
    if (FAILED(picture->get_Width(&cx)) || FAILED(picture->get_Height(&cy))) return false;
    return MulDiv(cx, GetDeviceCaps(hDC, LOGPIXELSX), 2540) == w &&
           MulDiv(cy, GetDeviceCaps(hDC, LOGPIXELSY), 2540) == h;
}

}  // namespace

HICON CMemoryDC::ScaledIconCopy(HICON hIcon, int32_t w, int32_t h) {
    if (w <= 0 || h <= 0) return nullptr;
    SIZE size = IconSize(hIcon);
    if (!size.cx || !size.cy || (size.cx == w && size.cy == h)) return nullptr;
    return static_cast<HICON>(CopyImage(hIcon, IMAGE_ICON, w, h, 0));
}

// ---------------------------------------------------------------- surface

CMemoryDC::~CMemoryDC() {
    try {
        pDestroyMemDC();
    } catch (...) {
    }
}

void CMemoryDC::Width(int32_t lW) {
    if (lW > m_lWidth) pCreateMemDC(lW, m_lHeight);
}

void CMemoryDC::FitWidth(int32_t lNeeded) {
    const int32_t lRoomy = lNeeded + std::max(lNeeded / 4, kWidthSlack);
    if (lNeeded > m_lWidth || m_lWidth / 2 > lRoomy) pCreateMemDC(lRoomy, m_lHeight);
}

void CMemoryDC::Height(int32_t lH) {
    if (lH > m_lHeight) pCreateMemDC(m_lWidth, lH);
}

void CMemoryDC::pCreateMemDC(int32_t w, int32_t h) {
    GuardOperation(L"pCreateMemDC", [&] {
        pDestroyMemDC();
        OwnedDC display(CreateDCA("DISPLAY", nullptr, nullptr, nullptr));
        m_hDC = CreateCompatibleDC(display.Get());
        m_hBmp = CreateCompatibleBitmap(display.Get(), w, h);
        m_hBmpOld = m_hDC && m_hBmp ? SelectObject(m_hDC, m_hBmp) : nullptr;
        if (m_hBmpOld) {
            m_lWidth = w;
            m_lHeight = h;
        } else {
            pDestroyMemDC();
        }
        if (m_hDC) SetBkMode(m_hDC, TRANSPARENT);
    });
}

void CMemoryDC::pDestroyMemDC() {
    GuardOperation(L"pDestroyMemDC", [&] {
        if (m_hBmpOld) {
            SelectObject(m_hDC, m_hBmpOld);
            m_hBmpOld = nullptr;
        }
        if (m_hBmp) {
            DeleteObject(m_hBmp);
            m_hBmp = nullptr;
        }
        if (m_hFontOld) {
            SelectObject(m_hDC, m_hFontOld);
            m_hFontOld = nullptr;
        }
        if (m_hFont) {
            DeleteObject(m_hFont);
            m_hFont = nullptr;
        }
        m_lWidth = 0;
        m_lHeight = 0;
        if (m_hDC) {
            DeleteDC(m_hDC);
            m_hDC = nullptr;
        }
    });
}

bool CMemoryDC::pIsUnicodePlatform() { return IsWindowsNT(); }

void CMemoryDC::Cls(int32_t lColor) {
    FillRect(0, 0, m_lWidth, m_lHeight, lColor, nullptr);
}

void CMemoryDC::BitBlt(HDC hdcDest, int32_t xDest, int32_t yDest, int32_t lWidth,
                       int32_t lHeight, int32_t xSrc, int32_t ySrc, int32_t dwRop,
                       HDC lhdcSrc) {
    GuardOperation(L"BitBlt", [&] {
        if (!IsCreated()) return;
        int32_t w = lWidth ? lWidth : m_lWidth;
        int32_t h = lHeight ? lHeight : m_lHeight;
        HDC hSource = lhdcSrc ? lhdcSrc : m_hDC;
        ::BitBlt(hdcDest, xDest, yDest, w, h, hSource, xSrc, ySrc, static_cast<DWORD>(dwRop));
    });
}

// ---------------------------------------------------------------- drawing

void CMemoryDC::FillRect(int32_t lLeft, int32_t lTop, int32_t lRight, int32_t lBottom,
                         int32_t lColor, HDC lhDc) {
    GuardOperation(L"FillRect", [&] {
        if (!IsCreated()) return;
        RECT rc = {lLeft, lTop, lRight < lLeft ? m_lWidth : lRight,
                   lBottom < lTop ? m_lHeight : lBottom};
        HDC hTarget = lhDc ? lhDc : m_hDC;
        if (lColor == -1) {
            // No brush made: what the system does with a null brush is its own.
            ::FillRect(hTarget, &rc, nullptr);
            return;
        }
        OwnedBrush brush(CreateSolidBrush(static_cast<COLORREF>(TranslateColor(lColor))));
        SelectInDC selected(hTarget, brush.Get());
        ::FillRect(hTarget, &rc, brush.Get());
    });
}

void CMemoryDC::DrawLine(int32_t X1, int32_t Y1, int32_t X2, int32_t Y2, int32_t Color,
                         HDC lhDc) {
    if (!IsCreated()) return;
    COLORREF clr = static_cast<COLORREF>(TranslateColor(Color));
    if (lhDc) DrawLineOn(lhDc, X1, Y1, X2, Y2, clr);
    DrawLineOn(m_hDC, X1, Y1, X2, Y2, clr);
}

void CMemoryDC::Draw3DRect(int32_t lLeft, int32_t lTop, int32_t lRight, int32_t lBottom,
                           int32_t oTopLeftColor, int32_t oBottomRightColor) {
    GuardOperation(L"Draw3DRect", [&] {
        if (!IsCreated()) return;
        {
            OwnedPen pen(CreatePen(PS_SOLID, 1,
                                   static_cast<COLORREF>(TranslateColor(oTopLeftColor))));
            SelectInDC selected(m_hDC, pen.Get());
            MoveToEx(m_hDC, lLeft, lBottom - 1, nullptr);
            LineTo(m_hDC, lLeft, lTop);
            LineTo(m_hDC, lRight - 1, lTop);
        }
        if (lLeft == lRight) return;
        // On from the current position, the top-right corner.
        OwnedPen pen(CreatePen(PS_SOLID, 1,
                               static_cast<COLORREF>(TranslateColor(oBottomRightColor))));
        SelectInDC selected(m_hDC, pen.Get());
        LineTo(m_hDC, lRight - 1, lBottom - 1);
        LineTo(m_hDC, lLeft - 1, lBottom - 1);
    });
}

void CMemoryDC::SetPixel(int32_t x, int32_t y, int32_t lColor) {
    GuardOperation(L"SetPixel", [&] {
        if (!IsCreated()) return;
        ::SetPixel(m_hDC, x, y, static_cast<COLORREF>(lColor));
    });
}

int32_t CMemoryDC::GetPixel(int32_t x, int32_t y, HDC lhDc) {
    return GuardOperation(L"GetPixel", [&]() -> int32_t {
        if (!IsCreated()) return 0;
        HDC hSource = lhDc == reinterpret_cast<HDC>(-1) ? m_hDC : lhDc;
        return static_cast<int32_t>(::GetPixel(hSource, x, y));
    });
}

void CMemoryDC::DrawGradient(int32_t x, int32_t y, int32_t Width, int32_t Height,
                             int32_t Color1, int32_t Color2, int32_t GradientDirection) {
    if (Width < 1 || Height < 1) return;

    // A bitmap of more pixels than a 32-bit count can hold is an overflow;
    // one the process cannot allocate is out of memory.
    int64_t pixels = static_cast<int64_t>(Width) * Height;
    if (pixels > std::numeric_limits<int32_t>::max()) RaiseRuntimeError(kErrOverflow, L"Overflow");

    // In a vertical gradient every row is one colour. A wide one is painted
    // row by row with the DC's brush, which on a true-colour surface gives
    // the same pixels as the whole picture at a fraction of the cost; a
    // narrow one is cheaper as one picture. Gradients larger than any
    // surface draws (over 16 million pixels) still go the general way, so
    // that one too large to build in memory reports it as before.
    BITMAP bm = {};
    if (GradientDirection == 1 && Width >= kMinRowFillWidth && pixels <= kMaxRowFillPixels &&
        y <= std::numeric_limits<int32_t>::max() - Height && m_hBmp && GetObjectW(m_hBmp, sizeof(bm), &bm) && bm.bmBitsPixel * bm.bmPlanes >= 24) {
        pFillGradientRows(x, y, Width, Height, Color1, Color2);
    } else {
        pDrawGradientPixels(x, y, Width, Height, Color1, Color2, GradientDirection);
    }
}

namespace {

// The ramp of a gradient: n + 1 pixel values 0x00RRGGBB, ramp[0] Color2 and
// ramp[n] Color1 (the division truncates toward zero); for n = 0 the one
// entry is the per-channel half sum.
void FillRamp(uint32_t* ramp, int64_t n, int32_t Color1, int32_t Color2) {
    const int32_t r1 = Color1 & 0xFF, g1 = (Color1 >> 8) & 0xFF, b1 = (Color1 >> 16) & 0xFF;
    const int32_t r2 = Color2 & 0xFF, g2 = (Color2 >> 8) & 0xFF, b2 = (Color2 >> 16) & 0xFF;
    if (n > 0) {
        for (int64_t i = 0; i <= n; ++i) {
            uint32_t r = static_cast<uint32_t>(r2 + ((r1 - r2) * i) / n);
            uint32_t g = static_cast<uint32_t>(g2 + ((g1 - g2) * i) / n);
            uint32_t b = static_cast<uint32_t>(b2 + ((b1 - b2) * i) / n);
            ramp[i] = (r << 16) | (g << 8) | b;
        }
    } else {
        uint32_t r = static_cast<uint32_t>(r1 / 2 + r2 / 2);
        uint32_t g = static_cast<uint32_t>(g1 / 2 + g2 / 2);
        uint32_t b = static_cast<uint32_t>(b1 / 2 + b2 / 2);
        ramp[0] = (r << 16) | (g << 8) | b;
    }
}

// The header of a bottom-up 32-bit DIB of w x h pixels.
BITMAPINFOHEADER DibHeader(int32_t w, int32_t h) {
    BITMAPINFOHEADER header = {};
    header.biSize = 40;
    header.biWidth = w;
    header.biHeight = h;
    header.biPlanes = 1;
    header.biBitCount = 32;
    header.biCompression = BI_RGB;
    return header;
}

}  // namespace

void CMemoryDC::pFillGradientRows(int32_t x, int32_t y, int32_t Width, int32_t Height,
                                  int32_t Color1, int32_t Color2) {
    std::vector<uint32_t> ramp;
    try {
        ramp.resize(static_cast<size_t>(Height));
    } catch (const std::bad_alloc&) {
        RaiseRuntimeError(kErrOutOfMemory, L"Out of memory");
    }
    FillRamp(ramp.data(), int64_t(Height) - 1, Color1, Color2);
    // Row r (0 = top) has ramp[r], a pixel value 0x00RRGGBB.
    SelectInDC brush(m_hDC, GetStockObject(DC_BRUSH));
    const COLORREF clrBefore = GetDCBrushColor(m_hDC);
    for (int32_t r = 0; r < Height; ++r) {
        const uint32_t v = ramp[static_cast<size_t>(r)];
        SetDCBrushColor(m_hDC, RGB((v >> 16) & 0xFF, (v >> 8) & 0xFF, v & 0xFF));
        PatBlt(m_hDC, x, y + r, Width, 1, PATCOPY);
    }
    SetDCBrushColor(m_hDC, clrBefore);
}

void CMemoryDC::pDrawGradientPixels(int32_t x, int32_t y, int32_t Width, int32_t Height,
                                    int32_t Color1, int32_t Color2, int32_t GradientDirection) {
    const int64_t pixels = static_cast<int64_t>(Width) * Height;
    int64_t n = GradientDirection == 0   ? int64_t(Width) - 1
                : GradientDirection == 1 ? int64_t(Height) - 1
                                         : int64_t(Width) + Height - 2;

    std::vector<uint32_t> ramp;
    std::vector<uint32_t> buffer;
    try {
        ramp.resize(static_cast<size_t>(n + 1));
        buffer.assign(static_cast<size_t>(pixels), 0u);
    } catch (const std::bad_alloc&) {
        RaiseRuntimeError(kErrOutOfMemory, L"Out of memory");
    } catch (const std::length_error&) {
        RaiseRuntimeError(kErrOutOfMemory, L"Out of memory");
    }
    FillRamp(ramp.data(), n, Color1, Color2);

    // The buffer is bottom-up: its first row is the bottom row of the picture.
    const size_t w = static_cast<size_t>(Width);
    for (int32_t r = 0; r < Height; ++r) {
        uint32_t* row = buffer.data() + static_cast<size_t>(Height - 1 - r) * w;
        switch (GradientDirection) {
        case 0:
            std::copy(ramp.begin(), ramp.begin() + static_cast<ptrdiff_t>(w), row);
            break;
        case 1:
            std::fill(row, row + w, ramp[static_cast<size_t>(r)]);
            break;
        case 2:
            std::copy(ramp.begin() + r, ramp.begin() + r + static_cast<ptrdiff_t>(w), row);
            break;
        case 3: {
            ptrdiff_t start = Height - 1 - r;
            std::copy(ramp.begin() + start, ramp.begin() + start + static_cast<ptrdiff_t>(w), row);
            break;
        }
        default:
            break;  // stays 0: black
        }
    }

    BITMAPINFOHEADER header = DibHeader(Width, Height);
    StretchDIBits(m_hDC, x, y, Width, Height, 0, 0, Width, Height, buffer.data(),
                  reinterpret_cast<const BITMAPINFO*>(&header), DIB_RGB_COLORS, SRCCOPY);
}

void CMemoryDC::DrawPicture(IPictureDisp* m_PictureF, int32_t x, int32_t y, int32_t lW,
                            int32_t lH, bool bShadow, int32_t lShadowColor, int32_t lMaskColor) {
    if (!IsCreated()) return;
    int16_t nType = GetDispShort(m_PictureF, kDispidPictureType);
    HANDLE hImage = reinterpret_cast<HANDLE>(
        static_cast<uintptr_t>(static_cast<uint32_t>(GetDispLong(m_PictureF, kDispidPictureHandle))));

    if (nType == PICTYPE_BITMAP) {
        OwnedDC source(CreateCompatibleDC(m_hDC));
        SelectInDC selected(source.Get(), hImage);
        if (lMaskColor == -1)
            ::BitBlt(m_hDC, x, y, lW, lH, source.Get(), 0, 0, SRCCOPY);
        else
            pTransparentBlt(m_hDC, x, y, lW, lH, source.Get(), 0, 0, lMaskColor, nullptr);
        return;
    }

    // DrawState draws an icon at its own size (and, for the silhouette,
    // clips it to lW x lH); an icon of another size goes as a copy scaled
    // to lW x lH, so that it fills its place and no more. A picture that
    // reports the size of its place needs no look at its icon.
    const bool bScale = nType == PICTYPE_ICON && !PictureReportsSize(m_PictureF, m_hDC, lW, lH);
    OwnedIcon scaled(bScale ? ScaledIconCopy(static_cast<HICON>(hImage), lW, lH) : nullptr);
    if (scaled.Get()) hImage = scaled.Get();

    UINT uKind = nType == PICTYPE_ICON ? DST_ICON : DST_COMPLEX;
    COLORREF clrShadow = lShadowColor == -1
                             ? static_cast<COLORREF>(TranslateColor(static_cast<int32_t>(0x80000010)))
                             : static_cast<COLORREF>(lShadowColor);
    OwnedBrush brush(bShadow ? CreateSolidBrush(clrShadow) : nullptr);
    DrawStateA(m_hDC, brush.Get(), nullptr, reinterpret_cast<LPARAM>(hImage), 0, x, y, lW, lH,
               uKind | (bShadow ? DSS_MONO : 0));
}

void CMemoryDC::pTransparentBlt(HDC hdcDest, int32_t x, int32_t y, int32_t w, int32_t h,
                                HDC hdcSrc, int32_t sx, int32_t sy, int32_t lMaskColor,
                                HPALETTE hPal) {
    ClientDC screen(nullptr);
    OwnedPalette halftone(hPal ? nullptr : CreateHalftonePalette(screen.Get()));
    HPALETTE hPalette = hPal ? hPal : halftone.Get();

    OLE_COLOR clrMask = 0;
    OleTranslateColor(static_cast<OLE_COLOR>(lMaskColor), hPalette, &clrMask);
    clrMask &= 0xFFFFFF;

    // The destination block, to be combined in memory and copied back.
    OwnedDC work(CreateCompatibleDC(screen.Get()));
    OwnedBitmap workBmp(CreateCompatibleBitmap(screen.Get(), w, h));
    SelectInDC workSelected(work.Get(), workBmp.Get());
    SelectPaletteInDC workPalette(work.Get(), hPalette);
    ::BitBlt(work.Get(), 0, 0, w, h, hdcDest, x, y, SRCCOPY);

    // A copy of the source block with the source's colours.
    OwnedDC copy(CreateCompatibleDC(screen.Get()));
    OwnedBitmap copyBmp(CreateCompatibleBitmap(screen.Get(), w, h));
    SelectInDC copySelected(copy.Get(), copyBmp.Get());
    SelectPaletteInDC copyPalette(copy.Get(), hPalette);
    SetBkColor(copy.Get(), GetBkColor(hdcSrc));
    SetTextColor(copy.Get(), GetTextColor(hdcSrc));
    ::BitBlt(copy.Get(), 0, 0, w, h, hdcSrc, sx, sy, SRCCOPY);

    // The mask: 1 where the source has the mask colour, 0 elsewhere.
    OwnedDC mask(CreateCompatibleDC(screen.Get()));
    OwnedBitmap maskBmp(CreateBitmap(w, h, 1, 1, nullptr));
    SelectInDC maskSelected(mask.Get(), maskBmp.Get());
    SelectPaletteInDC maskPalette(mask.Get(), hPalette);
    SetBkColor(copy.Get(), clrMask);
    SetTextColor(copy.Get(), RGB(255, 255, 255));
    ::BitBlt(mask.Get(), 0, 0, w, h, copy.Get(), 0, 0, SRCCOPY);

    // Blacken the transparent pixels of the source copy (destination AND NOT mask).
    SetTextColor(copy.Get(), RGB(0, 0, 0));
    SetBkColor(copy.Get(), RGB(255, 255, 255));
    ::BitBlt(copy.Get(), 0, 0, w, h, mask.Get(), 0, 0, 0x220326);

    // Keep the destination where the mask is set, then add the source.
    ::BitBlt(work.Get(), 0, 0, w, h, mask.Get(), 0, 0, SRCAND);
    ::BitBlt(work.Get(), 0, 0, w, h, copy.Get(), 0, 0, SRCPAINT);
    ::BitBlt(hdcDest, x, y, w, h, work.Get(), 0, 0, SRCCOPY);
}

Microsoft::WRL::ComPtr<IPictureDisp> CMemoryDC::IconToPicture(HICON hIcon) {
    Microsoft::WRL::ComPtr<IPictureDisp> picture;
    if (!hIcon) return picture;
    PICTDESC desc = {};
    desc.cbSizeofstruct = sizeof(desc);
    desc.picType = PICTYPE_ICON;
    desc.icon.hicon = hIcon;
    Microsoft::WRL::ComPtr<IPicture> created;
    if (FAILED(OleCreatePictureIndirect(&desc, IID_IPicture, TRUE,
                                        reinterpret_cast<void**>(created.GetAddressOf()))))
        return picture;
    created.As(&picture);
    return picture;
}
