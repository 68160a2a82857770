// The shell at the display scale this run is made for (KIVO_TEST_DPI: 96,
// 120, 144 or 192 dots per inch, each in a prefix of its own): the DPI the
// program reads, the frame's layout from its twips, the toolbar's pictures
// drawn for the scale and shown unstretched, the toolbar's labels, the
// address text and the Go button's caption inside their boxes, and the about
// box's picture and separator. Every expected number is worked out here from
// the designed twips and pixels and the DPI, apart from the program's rule.
#include <windows.h>
#include <commctrl.h>
#include <olectl.h>

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "AppError.h"
#include "Dpi.h"
#include "ShellTest.h"
#include "TestFrame.h"
#include "WinTest.h"
#include "frmAbout.h"

namespace {

// The DPI the prefix of this run was made at.
int TestDpi() {
    wchar_t s[16] = {};
    if (!GetEnvironmentVariableW(L"KIVO_TEST_DPI", s, 16)) return 96;
    return _wtoi(s);
}

// Twips to pixels and back, and 96-dpi pixels to this DPI, rounded to the
// nearest, halves away from zero.
int PxAt(int lTwips) { return static_cast<int>(std::lround(lTwips * TestDpi() / 1440.0)); }
int TwAt(int lPixels) { return static_cast<int>(std::lround(lPixels * 1440.0 / TestDpi())); }
int ScaledAt(int l96) { return static_cast<int>(std::lround(l96 * TestDpi() / 96.0)); }
// Lines are one pixel wide below 200 %, two from 200 %.
int LineWidthAt() { return TestDpi() >= 192 ? 2 : 1; }

// A rectangle as text, for comparing whole rectangles with a readable
// message.
std::string Str(const RECT& rc) {
    return "{" + std::to_string(rc.left) + ", " + std::to_string(rc.top) + ", " +
           std::to_string(rc.right) + ", " + std::to_string(rc.bottom) + "}";
}

SIZE TextSize(HWND hWnd, HFONT hFont, const std::wstring& sText) {
    HDC hDC = GetDC(hWnd);
    HGDIOBJ hOld = SelectObject(hDC, hFont);
    SIZE size = {};
    GetTextExtentPoint32W(hDC, sText.c_str(), static_cast<int>(sText.size()), &size);
    SelectObject(hDC, hOld);
    ReleaseDC(hWnd, hDC);
    return size;
}

// A bitmap's pixels, top row first, as 0x00RRGGBB.
std::vector<uint32_t> BitmapPixels(HBITMAP hBitmap, SIZE* pSize) {
    BITMAP bm = {};
    GetObjectW(hBitmap, sizeof(bm), &bm);
    *pSize = SIZE{bm.bmWidth, bm.bmHeight};
    std::vector<uint32_t> px(static_cast<size_t>(bm.bmWidth) * bm.bmHeight);
    BITMAPINFO bmi = {};
    bmi.bmiHeader.biSize = sizeof(BITMAPINFOHEADER);
    bmi.bmiHeader.biWidth = bm.bmWidth;
    bmi.bmiHeader.biHeight = -bm.bmHeight;
    bmi.bmiHeader.biPlanes = 1;
    bmi.bmiHeader.biBitCount = 32;
    HDC hScreen = GetDC(nullptr);
    GetDIBits(hScreen, hBitmap, 0, bm.bmHeight, px.data(), &bmi, DIB_RGB_COLORS);
    ReleaseDC(nullptr, hScreen);
    for (uint32_t& p : px) p &= 0xFFFFFF;
    return px;
}

TEST(ScaledSystem, TheProgramReadsThePrefixsDpi) {
    HDC hScreen = GetDC(nullptr);
    EXPECT_EQ(TestDpi(), GetDeviceCaps(hScreen, LOGPIXELSY));
    ReleaseDC(nullptr, hScreen);
    EXPECT_EQ(TestDpi(), SystemDpi());
    // The system's own metrics follow the DPI (16, 20, 24, 32).
    EXPECT_EQ(ScaledAt(16), GetSystemMetrics(SM_CXSMICON));
}

using ScaledFrame = ShellTest;

// The restored client area and, at several widths, every control of the
// bars and the document area where the four layout steps put them, in
// twips as designed: each step reads in twips what the one before it left
// in pixels.
TEST_F(ScaledFrame, LayoutFromTheDesignedTwips) {
    TestFrame& f = Frame();
    ShowWindow(f.hWnd(), SW_RESTORE);
    PumpMessages();
    // The designed area, unless the frame around it is larger than the
    // system lets a window be (at 200 % on a screen of 1280 x 1024).
    RECT rcDesigned = {0, 0, PxAt(11415), PxAt(7665)};
    AdjustWindowRectEx(&rcDesigned, WS_OVERLAPPEDWINDOW, FALSE, 0);
    const bool bFits = rcDesigned.right - rcDesigned.left <= GetSystemMetrics(SM_CXMAXTRACK) &&
                       rcDesigned.bottom - rcDesigned.top <= GetSystemMetrics(SM_CYMAXTRACK);
    if (bFits) {
        EXPECT_EQ(PxAt(11415), ClientWidth(f.hWnd()));
        EXPECT_EQ(PxAt(7665), ClientHeight(f.hWnd()));
    } else {
        EXPECT_LT(ClientWidth(f.hWnd()), PxAt(11415));
    }

    for (int lWidth : {bFits ? PxAt(11415) : 1200, 1000, 700, 500}) {
        SCOPED_TRACE(lWidth);
        SetClientWidth(f.hWnd(), lWidth);
        const int W = ClientWidth(f.hWnd());
        ASSERT_EQ(lWidth, W);

        RECT rcBar1 = RectInParent(f.Toolbar1);
        EXPECT_EQ(0, rcBar1.left);
        EXPECT_EQ(0, rcBar1.top);
        EXPECT_EQ(W, rcBar1.right);
        RECT rcBar2 = RectInParent(f.Toolbar2);
        EXPECT_EQ(Str(RECT{0, rcBar1.bottom, W, rcBar1.bottom + PxAt(570)}), Str(rcBar2));
        RECT rcDocument = RectInParent(f.hMDIClient());
        EXPECT_EQ(Str(RECT{0, rcBar2.bottom, W, ClientHeight(f.hWnd())}), Str(rcDocument));

        const int lGoWidth = PxAt(1095);
        const int lGoLeft = PxAt(TwAt(W) - TwAt(lGoWidth) - 75);
        EXPECT_EQ(Str(RECT{lGoLeft, PxAt(90), lGoLeft + lGoWidth, PxAt(90) + PxAt(375)}), Str(RectInParent(f.Command1)));

        const int lPicLeft = PxAt(120);
        const int lPicWidth = PxAt(TwAt(lGoLeft) - TwAt(lPicLeft) - 75);
        EXPECT_EQ(Str(RECT{lPicLeft, PxAt(120), lPicLeft + lPicWidth, PxAt(120) + PxAt(300)}), Str(RectInParent(f.Picture1)));

        EXPECT_EQ(Str(RECT{0, 0, PxAt(240), PxAt(240)}), Str(RectInParent(f.Image1)));
        RECT rcInner;
        GetClientRect(f.Picture1, &rcInner);
        const int lTextLeft = PxAt(255);
        const int lTextWidth = PxAt(TwAt(rcInner.right) - TwAt(lTextLeft));
        EXPECT_EQ(Str(RECT{lTextLeft, 0, lTextLeft + lTextWidth, rcInner.bottom}), Str(RectInParent(f.Text1)));
        std::printf("%d dpi, client width %d: Toolbar1 %s, Toolbar2 %s, Go %s, Picture1 %s, "
                    "Text1 %s, documents %s\n",
                    TestDpi(), W, Str(rcBar1).c_str(), Str(rcBar2).c_str(),
                    Str(RectInParent(f.Command1)).c_str(), Str(RectInParent(f.Picture1)).c_str(),
                    Str(RectInParent(f.Text1)).c_str(), Str(rcDocument).c_str());
    }
}

// The pictures drawn for each scale: their size, and the resource of their
// first bitmap (the resource script numbers each set of eight).
struct PictureSet {
    int lDpi, lSize, nFirstId;
};
const PictureSet kToolbarSets[] = {
    {96, 24, 101}, {120, 30, 111}, {144, 36, 121}, {192, 48, 131}};

const PictureSet* ToolbarSetAtThisDpi() {
    for (const PictureSet& s : kToolbarSets) {
        if (s.lDpi == TestDpi()) return &s;
    }
    return nullptr;
}

// The image list holds the eight pictures drawn at the scale's size, each
// as it was drawn (not another size stretched): every pixel that is not the
// transparent magenta is the bitmap's own.
TEST_F(ScaledFrame, ToolbarPicturesAreTheScalesOwn) {
    const PictureSet* pSet = ToolbarSetAtThisDpi();
    ASSERT_TRUE(pSet) << "no toolbar pictures listed for " << TestDpi() << " dpi";
    EXPECT_EQ(ScaledAt(24), pSet->lSize);
    HIMAGELIST hList = Frame().ImageList1;
    ASSERT_EQ(8, ImageList_GetImageCount(hList));
    int cx = 0, cy = 0;
    ImageList_GetIconSize(hList, &cx, &cy);
    EXPECT_EQ(pSet->lSize, cx);
    EXPECT_EQ(pSet->lSize, cy);

    for (int i = 0; i < 8; ++i) {
        SCOPED_TRACE(i);
        OwnedBitmap oDrawn(static_cast<HBITMAP>(LoadImageW(GetModuleHandleW(nullptr),
                                                           MAKEINTRESOURCEW(pSet->nFirstId + i),
                                                           IMAGE_BITMAP, 0, 0, LR_CREATEDIBSECTION)));
        ASSERT_TRUE(oDrawn);
        SIZE drawnSize;
        std::vector<uint32_t> drawn = BitmapPixels(oDrawn.Get(), &drawnSize);
        ASSERT_EQ(pSet->lSize, drawnSize.cx);
        ASSERT_EQ(pSet->lSize, drawnSize.cy);
        IMAGEINFO info = {};
        ASSERT_TRUE(ImageList_GetImageInfo(hList, i, &info));
        SIZE listSize;
        std::vector<uint32_t> list = BitmapPixels(info.hbmImage, &listSize);
        int lDiffer = 0, lOpaque = 0;
        for (int y = 0; y < pSet->lSize; ++y) {
            for (int x = 0; x < pSet->lSize; ++x) {
                uint32_t d = drawn[static_cast<size_t>(y) * drawnSize.cx + x];
                if (d == 0xFF00FF) continue;
                ++lOpaque;
                uint32_t l = list[static_cast<size_t>(info.rcImage.top + y) * listSize.cx +
                                  info.rcImage.left + x];
                if (l != d) ++lDiffer;
            }
        }
        EXPECT_GT(lOpaque, pSet->lSize * pSet->lSize / 8);
        EXPECT_EQ(0, lDiffer);
    }
}

// Each button holds its picture and, below it, its whole label in the
// toolbar's font; the bar holds its buttons.
TEST_F(ScaledFrame, ToolbarLabelsFitTheirButtons) {
    HWND hBar = Frame().Toolbar1;
    HFONT hFont = reinterpret_cast<HFONT>(SendMessageW(hBar, WM_GETFONT, 0, 0));
    ASSERT_TRUE(hFont);
    int cx = 0, cy = 0;
    ImageList_GetIconSize(Frame().ImageList1, &cx, &cy);
    RECT rcBar;
    GetClientRect(hBar, &rcBar);
    std::vector<ToolbarButton> uButtons = ToolbarButtons(hBar);
    ASSERT_EQ(8u, uButtons.size());
    for (const ToolbarButton& b : uButtons) {
        SCOPED_TRACE(ToUtf8(b.sText));
        SIZE text = TextSize(hBar, hFont, b.sText);
        const RECT& rc = b.rc;
        EXPECT_LE(text.cx + 2, rc.right - rc.left) << "the label is wider than its button";
        EXPECT_LE(cy + text.cy + 2, rc.bottom - rc.top) << "picture and label do not fit";
        EXPECT_LE(rc.bottom, rcBar.bottom);
    }
}

// The address box shows a whole line of its font, the Go button its whole
// caption inside its edges, and the address icon is drawn at its control's
// size.
TEST_F(ScaledFrame, AddressTextGoCaptionAndIconFitTheirBoxes) {
    TestFrame& f = Frame();
    SetWindowTextW(f.Text1, L"http://crm.example.com:8080/?SID=7A3F09C2");
    PumpMessages();
    HFONT hFont = reinterpret_cast<HFONT>(SendMessageW(f.Text1, WM_GETFONT, 0, 0));
    ASSERT_TRUE(hFont);
    HDC hDC = GetDC(f.Text1);
    HGDIOBJ hOld = SelectObject(hDC, hFont);
    TEXTMETRICW tm = {};
    GetTextMetricsW(hDC, &tm);
    SelectObject(hDC, hOld);
    ReleaseDC(f.Text1, hDC);
    RECT rcFormat = {};
    SendMessageW(f.Text1, EM_GETRECT, 0, reinterpret_cast<LPARAM>(&rcFormat));
    RECT rcClient;
    GetClientRect(f.Text1, &rcClient);
    EXPECT_LE(tm.tmHeight, rcClient.bottom) << "the box is lower than a line";
    EXPECT_LE(tm.tmHeight, rcFormat.bottom - rcFormat.top);
    EXPECT_GE(rcFormat.top, 0);
    EXPECT_LE(rcFormat.bottom, rcClient.bottom);

    SIZE go = TextSize(f.Command1,
                       reinterpret_cast<HFONT>(SendMessageW(f.Command1, WM_GETFONT, 0, 0)),
                       L"\x8DF3\x8F6C");
    RECT rcGo;
    GetClientRect(f.Command1, &rcGo);
    const int lEdges = 2 * GetSystemMetrics(SM_CXEDGE);
    EXPECT_LE(go.cx + lEdges, rcGo.right);
    EXPECT_LE(go.cy + lEdges, rcGo.bottom);

    HICON hIcon = reinterpret_cast<HICON>(SendMessageW(f.Image1, STM_GETICON, 0, 0));
    ASSERT_TRUE(hIcon);
    ICONINFO ii = {};
    ASSERT_TRUE(GetIconInfo(hIcon, &ii));
    OwnedBitmap oColor(ii.hbmColor), oMask(ii.hbmMask);
    BITMAP bm = {};
    GetObjectW(ii.hbmColor ? ii.hbmColor : ii.hbmMask, sizeof(bm), &bm);
    EXPECT_EQ(PxAt(240), bm.bmWidth);
}

// The about picture drawn for each scale, and its resource.
const PictureSet kAboutPictures[] = {
    {96, 53, 201}, {120, 66, 202}, {144, 80, 203}, {192, 106, 204}};

// A JPEG resource drawn at its own size into a surface the size of the
// about box's client area, at (x, y), on the box's face colour.
std::vector<uint32_t> JpegAt(int nId, int x, int y, int lSize, SIZE surface) {
    std::vector<uint32_t> out;
    HMODULE hModule = GetModuleHandleW(nullptr);
    HRSRC hRes = FindResourceW(hModule, MAKEINTRESOURCEW(nId), L"JPEG");
    if (!hRes) return out;
    DWORD cb = SizeofResource(hModule, hRes);
    HGLOBAL hMem = GlobalAlloc(GMEM_MOVEABLE, cb);
    CopyMemory(GlobalLock(hMem), LockResource(LoadResource(hModule, hRes)), cb);
    GlobalUnlock(hMem);
    IStream* pStream = nullptr;
    IPicture* pPicture = nullptr;
    if (SUCCEEDED(CreateStreamOnHGlobal(hMem, TRUE, &pStream))) {
        OleLoadPicture(pStream, static_cast<LONG>(cb), FALSE, IID_IPicture,
                       reinterpret_cast<void**>(&pPicture));
        pStream->Release();
    }
    if (!pPicture) return out;
    HDC hScreen = GetDC(nullptr);
    HDC hDC = CreateCompatibleDC(hScreen);
    OwnedBitmap oSurface(CreateCompatibleBitmap(hScreen, surface.cx, surface.cy));
    ReleaseDC(nullptr, hScreen);
    HGDIOBJ hOld = SelectObject(hDC, oSurface.Get());
    RECT rc = {0, 0, surface.cx, surface.cy};
    FillRect(hDC, &rc, GetSysColorBrush(COLOR_BTNFACE));
    OLE_XSIZE_HIMETRIC w = 0;
    OLE_YSIZE_HIMETRIC h = 0;
    pPicture->get_Width(&w);
    pPicture->get_Height(&h);
    pPicture->Render(hDC, x, y, lSize, lSize, 0, h, w, -h, nullptr);
    pPicture->Release();
    out = ReadPixels(hDC, rc);
    SelectObject(hDC, hOld);
    DeleteDC(hDC);
    return out;
}

// The about box's client area as it is on the screen.
std::vector<uint32_t> BoxPixels(HWND hBox, SIZE* pSize) {
    RECT rc;
    GetClientRect(hBox, &rc);
    *pSize = SIZE{rc.right, rc.bottom};
    HDC hBoxDC = GetDC(hBox);
    std::vector<uint32_t> out = ReadPixels(hBoxDC, rc);
    ReleaseDC(hBox, hBoxDC);
    return out;
}

uint32_t Rgb(COLORREF c) { return (GetRValue(c) << 16) | (GetGValue(c) << 8) | GetBValue(c); }

// The box shows the picture drawn for the scale at its own size, filling
// the picture's box, and its etched separator as two lines of the scale's
// line width.
TEST_F(ScaledFrame, AboutPictureIsTheScalesOwnAndTheSeparatorHasTheLineWidth) {
    const PictureSet* pSet = nullptr;
    for (const PictureSet& s : kAboutPictures) {
        if (s.lDpi == TestDpi()) pSet = &s;
    }
    ASSERT_TRUE(pSet) << "no about picture listed for " << TestDpi() << " dpi";
    EXPECT_EQ(PxAt(795), pSet->lSize);

    frmAbout::Instance().ShowModeless();
    HWND hBox = frmAbout::Instance().hWnd();
    ASSERT_TRUE(hBox);
    PumpMessages(50);
    RedrawWindow(hBox, nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW | RDW_ERASE | RDW_ALLCHILDREN);
    SIZE size;
    std::vector<uint32_t> box = BoxPixels(hBox, &size);
    std::vector<uint32_t> want = JpegAt(pSet->nFirstId, PxAt(120), PxAt(600), pSet->lSize, size);
    ASSERT_EQ(box.size(), want.size());
    int lDiffer = 0;
    for (int y = PxAt(600); y < PxAt(600) + PxAt(795); ++y) {
        for (int x = PxAt(120); x < PxAt(120) + PxAt(795); ++x) {
            size_t i = static_cast<size_t>(y) * size.cx + x;
            if (box[i] != want[i]) ++lDiffer;
        }
    }
    EXPECT_EQ(0, lDiffer) << "the picture's box does not show the picture drawn for the scale";

    const uint32_t shadow = Rgb(GetSysColor(COLOR_BTNSHADOW));
    const uint32_t white = 0xFFFFFF;
    const int lShadowTop = PxAt(2520), lWhiteTop = PxAt(2535);
    for (int x : {0, static_cast<int>(size.cx) / 2, static_cast<int>(size.cx) - 1}) {
        SCOPED_TRACE(x);
        for (int y = lShadowTop - 1; y <= lWhiteTop + LineWidthAt(); ++y) {
            uint32_t c = box[static_cast<size_t>(y) * size.cx + x];
            bool bShadow = y >= lShadowTop && y < lShadowTop + LineWidthAt();
            bool bWhite = y >= lWhiteTop && y < lWhiteTop + LineWidthAt();
            if (bShadow) EXPECT_EQ(shadow, c) << y;
            else if (bWhite) EXPECT_EQ(white, c) << y;
            else EXPECT_TRUE(c != shadow && c != white) << y;
        }
    }
    frmAbout::Instance().Command1_Click();
}

}  // namespace
