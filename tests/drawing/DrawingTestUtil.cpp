// Fixtures and helpers of the drawing surface tests.
#include "DrawingTestUtil.h"

#include "TestIcons.h"

#include <cstdio>
#include <vector>

std::string ColorText(COLORREF c) {
    char text[48];
    std::snprintf(text, sizeof(text), "RGB(%u, %u, %u)", GetRValue(c), GetGValue(c), GetBValue(c));
    // Formatted by its channels, CLR_INVALID would read RGB(255, 255, 255), so a failed read would
    // look like a white pixel.
    if (c == CLR_INVALID) return "CLR_INVALID";
    return text;
}

// The caller deletes the bitmap; the pixel memory belongs to it and goes with it. Rows of 32-bit
// pixels need no padding, so pixel (x, y) is at index y * w + x, counted from the top left.
static HBITMAP MakeDib(int w, int h, uint32_t** ppBits) {
    BITMAPINFO bi = {};
    bi.bmiHeader.biSize = sizeof(bi.bmiHeader);
    bi.bmiHeader.biWidth = w;
    bi.bmiHeader.biHeight = -h;  // top-down
    bi.bmiHeader.biPlanes = 1;
    bi.bmiHeader.biBitCount = 32;
    bi.bmiHeader.biCompression = BI_RGB;
    void* pBits = nullptr;
    HBITMAP hBmp = CreateDIBSection(nullptr, &bi, DIB_RGB_COLORS, &pBits, nullptr, 0);
    *ppBits = static_cast<uint32_t*>(pBits);
    return hBmp;
}

static uint32_t DibPixel(COLORREF c) {
    // COLORREF keeps red in the lowest byte, the DIB keeps blue there: RGB(1, 2, 3) is 0x030201
    // and becomes 0x010203.
    return (uint32_t(GetRValue(c)) << 16) | (uint32_t(GetGValue(c)) << 8) | GetBValue(c);
}

PlainDC::PlainDC(int w, int h, COLORREF clr) : m_w(w), m_h(h) {
    m_hDC = CreateCompatibleDC(nullptr);
    uint32_t* pBits = nullptr;
    m_hBmp = MakeDib(w, h, &pBits);
    // A new memory DC has only a one-pixel bitmap, so this one must be selected before Fill can
    // paint.
    m_hOld = SelectObject(m_hDC, m_hBmp);
    Fill(clr);
}

PlainDC::~PlainDC() {
    // The old bitmap goes back first, because GDI does not delete a bitmap properly while it is
    // selected into a DC.
    SelectObject(m_hDC, m_hOld);
    DeleteObject(m_hBmp);
    DeleteDC(m_hDC);
}

void PlainDC::Fill(COLORREF clr) { GdiFill(m_hDC, 0, 0, m_w, m_h, clr); }

void GdiFill(HDC hDC, int x, int y, int w, int h, COLORREF clr) {
    HBRUSH hbr = CreateSolidBrush(clr);
    RECT rc = {x, y, x + w, y + h};
    ::FillRect(hDC, &rc, hbr);
    DeleteObject(hbr);
}

::testing::AssertionResult PixelsAre(HDC hDC, int x0, int y0, int w, int h,
                                     const std::function<COLORREF(int, int)>& expected) {
    int bad = 0;
    std::string report;
    for (int y = y0; y < y0 + h; ++y) {
        for (int x = x0; x < x0 + w; ++x) {
            // The callback gets coordinates of the DC, not of the block: with x0 = 5 the first x
            // is 5.
            COLORREF want = expected(x, y);
            COLORREF got = ::GetPixel(hDC, x, y);
            if (got != want) {
                // Describes eight mismatches at most but counts on, so the message stays short and
                // still gives the full number.
                if (bad < 8) {
                    char line[160];
                    std::snprintf(line, sizeof(line), "\n  (%d, %d): got %s, expected %s", x, y,
                                  ColorText(got).c_str(), ColorText(want).c_str());
                    report += line;
                }
                ++bad;
            }
        }
    }
    if (bad == 0) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << bad << " pixel(s) differ:" << report;
}

HICON MakeIcon(COLORREF clr, const std::function<bool(int, int)>& opaque, int n) {
    // The colour is the same in each pixel; opaque decides only the alpha, 255 or 0.
    return MakeIcon(n, IconFormat::Masked, [&](int x, int y) { return IconPixel{clr, opaque(x, y) ? 255 : 0}; });
}

ComPtr<IPictureDisp> MakeBitmapPicture(int w, int h, const std::function<COLORREF(int, int)>& colour) {
    uint32_t* pBits = nullptr;
    HBITMAP hBmp = MakeDib(w, h, &pBits);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) pBits[y * w + x] = DibPixel(colour(x, y));
    GdiFlush();
    PICTDESC desc = {};
    desc.cbSizeofstruct = sizeof(desc);
    desc.picType = PICTYPE_BITMAP;
    desc.bmp.hbitmap = hBmp;
    ComPtr<IPictureDisp> picture;
    // TRUE hands the bitmap to the picture. If the call fails it still belongs to this function,
    // which deletes it and returns an empty pointer.
    if (FAILED(OleCreatePictureIndirect(&desc, IID_IPictureDisp, TRUE,
                                        reinterpret_cast<void**>(picture.GetAddressOf()))))
        DeleteObject(hBmp);
    return picture;
}

ComPtr<IFontDisp> MakeFont(const FontSpec& spec) {
    // FONTDESC wants a writable string, so the name is copied; the copy must outlive the call
    // below.
    std::wstring sName = spec.sName;
    FONTDESC desc = {};
    desc.cbSizeofstruct = sizeof(desc);
    desc.lpstrName = &sName[0];
    // A size of 12 points is 120000 here.
    desc.cySize.int64 = spec.cySize;
    desc.sWeight = spec.nWeight;
    desc.sCharset = spec.nCharset;
    desc.fItalic = spec.bItalic;
    desc.fUnderline = spec.bUnderline;
    desc.fStrikethrough = spec.bStrike;
    ComPtr<IFontDisp> font;
    OleCreateFontIndirect(&desc, IID_IFontDisp, reinterpret_cast<void**>(font.GetAddressOf()));
    return font;
}

LOGFONTW SelectedFont(HDC hDC) {
    // Zeroed first, so a failed GetObjectW yields an empty LOGFONTW instead of stray memory.
    LOGFONTW lf = {};
    GetObjectW(GetCurrentObject(hDC, OBJ_FONT), sizeof(lf), &lf);
    return lf;
}
