// TestIcons: icons made pixel by pixel.
#include "TestIcons.h"

#include <cmath>
#include <cstdint>
#include <vector>

namespace {

// A top-down 32-bit DIB section of w x h.
HBITMAP MakeDib(int w, int h, uint32_t** ppBits) {
    BITMAPINFO bmi = {};
    bmi.bmiHeader.biSize = sizeof(BITMAPINFOHEADER);
    bmi.bmiHeader.biWidth = w;
    // A negative height stores the top row first, so pixel (x, y) lies at y * w + x, the order in
    // which MakeIcon fills it.
    bmi.bmiHeader.biHeight = -h;
    bmi.bmiHeader.biPlanes = 1;
    bmi.bmiHeader.biBitCount = 32;
    bmi.bmiHeader.biCompression = BI_RGB;
    void* pBits = nullptr;
    HBITMAP hBmp = CreateDIBSection(nullptr, &bmi, DIB_RGB_COLORS, &pBits, nullptr, 0);
    *ppBits = static_cast<uint32_t*>(pBits);
    return hBmp;
}

// A 1-bit bitmap of w x h from bit(x, y); rows are word aligned.
HBITMAP MakeMask(int w, int h, const std::function<bool(int, int)>& bit) {
    // Rounds a row up to whole 16-bit words, as CreateBitmap expects: w = 17 gives 32 / 16 * 2 = 4
    // bytes.
    const int stride = (w + 15) / 16 * 2;
    std::vector<BYTE> bits(static_cast<size_t>(stride) * h, 0);
    // The leftmost pixel is the highest bit of its byte: x = 10 sets 0x20 in byte 1 of the row.
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            if (bit(x, y)) bits[static_cast<size_t>(y) * stride + x / 8] |= static_cast<BYTE>(0x80 >> (x % 8));
    return CreateBitmap(w, h, 1, 1, bits.data());
}

uint32_t DibPixel(COLORREF clr, int alpha, IconFormat format) {
    // The alpha byte stays 0 here, so the system goes by the mask. A transparent pixel is black
    // because its colour is XORed onto what lies beneath.
    if (format == IconFormat::Masked) {
        if (alpha == 0) return 0;
        return (static_cast<uint32_t>(GetRValue(clr)) << 16) | (GetGValue(clr) << 8) | GetBValue(clr);
    }
    // Premultiplied: a channel of 200 at alpha 128 becomes 25600 / 255 = 100.
    const uint32_t r = GetRValue(clr) * alpha / 255, g = GetGValue(clr) * alpha / 255,
                   b = GetBValue(clr) * alpha / 255;
    return (static_cast<uint32_t>(alpha) << 24) | (r << 16) | (g << 8) | b;
}

}  // namespace

HICON MakeIcon(int n, IconFormat format, const std::function<IconPixel(int x, int y)>& pixel) {
    uint32_t* pColor = nullptr;
    HBITMAP hColor = MakeDib(n, n, &pColor);
    std::vector<IconPixel> px;
    for (int y = 0; y < n; ++y)
        for (int x = 0; x < n; ++x) px.push_back(pixel(x, y));
    for (int i = 0; i < n * n; ++i) {
        // FadingIcon's formula leaves the range on both sides, near 306 at the centre and below 0
        // in the corners; unclamped, it would spill into other channels.
        const int a = px[i].alpha < 0 ? 0 : (px[i].alpha > 255 ? 255 : px[i].alpha);
        pColor[i] = DibPixel(px[i].clr, a, format);
    }
    HBITMAP hMask = MakeMask(n, n, [&](int x, int y) {
        return format == IconFormat::Masked && px[static_cast<size_t>(y) * n + x].alpha == 0;
    });
    ICONINFO ii = {TRUE, 0, 0, hMask, hColor};
    HICON hIcon = CreateIconIndirect(&ii);
    // CreateIconIndirect copies the bitmaps, so both are freed here whether or not it succeeded.
    DeleteObject(hMask);
    DeleteObject(hColor);
    return hIcon;
}

HICON MakeMonochromeIcon(int n, const std::function<bool(int x, int y)>& andBit,
                         const std::function<bool(int x, int y)>& xorBit) {
    // Without a colour bitmap the mask is twice as high, AND rows above XOR rows: with n = 16, row
    // 20 is XOR row 4.
    HBITMAP hMask = MakeMask(n, 2 * n, [&](int x, int y) { return y < n ? andBit(x, y) : xorBit(x, y - n); });
    ICONINFO ii = {TRUE, 0, 0, hMask, nullptr};
    HICON hIcon = CreateIconIndirect(&ii);
    DeleteObject(hMask);
    return hIcon;
}

HICON FramedSquareIcon(int n, COLORREF frame, COLORREF fill, bool bFrameOpaque) {
    return MakeIcon(n, IconFormat::Masked, [=](int x, int y) {
        const bool bInner = x >= 2 && y >= 2 && x < n - 2 && y < n - 2;
        if (bInner) return IconPixel{fill, 255};
        return IconPixel{frame, bFrameOpaque ? 255 : 0};
    });
}

HICON TwoColorIcon(int n, COLORREF left, COLORREF right) {
    return MakeIcon(n, IconFormat::Masked, [=](int x, int) { return IconPixel{x < n / 2 ? left : right, 255}; });
}

HICON FadingIcon(int n, COLORREF clr) {
    const double c = (n - 1) / 2.0;
    return MakeIcon(n, IconFormat::Alpha, [=](int x, int y) {
        // Distance from the centre in units of the radius: opaque up to 0.2, then fading to
        // nothing at 1.2.
        const double d = std::sqrt((x - c) * (x - c) + (y - c) * (y - c)) / (n / 2.0);
        return IconPixel{clr, static_cast<int>(255 * (1.2 - d))};
    });
}

SIZE IconSize(HICON hIcon) {
    ICONINFO ii = {};
    BITMAP bm = {};
    if (hIcon && GetIconInfo(hIcon, &ii)) {
        // GetIconInfo hands out new bitmaps, which are deleted below. A monochrome icon has only
        // the mask, so its height counts both halves.
        GetObjectW(ii.hbmColor ? ii.hbmColor : ii.hbmMask, sizeof(bm), &bm);
        if (ii.hbmColor) DeleteObject(ii.hbmColor);
        if (ii.hbmMask) DeleteObject(ii.hbmMask);
    }
    return SIZE{bm.bmWidth, bm.bmHeight};
}
