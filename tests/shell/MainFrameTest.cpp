// The main window: its make-up, layout, address bar, toolbar and start-up.
#include <windows.h>
#include <commctrl.h>

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "ShellResources.h"
#include "ErrorReport.h"
#include "ShellTest.h"
#include "TestFrame.h"
#include "WinTest.h"
#include "frmAbout.h"

namespace {

class MainFrameTest : public testing::Test {
protected:
    void SetUp() override {
        m_oFrame = std::make_unique<TestFrame>();
        ASSERT_TRUE(m_oFrame->Create(false));
    }
    void TearDown() override {
        m_oFrame.reset();
        PumpMessages();
        TakeQuitMessage();
    }
    TestFrame& Frame() { return *m_oFrame; }

    std::unique_ptr<TestFrame> m_oFrame;
};

TEST_F(MainFrameTest, CaptionClassAndRestoredClientAreaCentred) {
    HWND hFrame = Frame().hWnd();
    EXPECT_EQ(L"KIVOCRM\x7CFB\x7EDF(MainFrame)", TextOf(hFrame));
    EXPECT_EQ(std::wstring::npos, ClassNameOf(hFrame).find(L"Form"));
    EXPECT_EQ(std::wstring::npos, ClassNameOf(Frame().Picture1).find(L"Form"));
    EXPECT_EQ(Px(11415), ClientWidth(hFrame));
    EXPECT_EQ(Px(7665), ClientHeight(hFrame));
    RECT rc;
    GetWindowRect(hFrame, &rc);
    EXPECT_NEAR(GetSystemMetrics(SM_CXSCREEN) / 2, (rc.left + rc.right) / 2, 1);
    EXPECT_NEAR(GetSystemMetrics(SM_CYSCREEN) / 2, (rc.top + rc.bottom) / 2, 1);
    EXPECT_FALSE(IsWindowVisible(hFrame));
    EXPECT_FALSE(GetMenu(hFrame));

    Frame().Show();
    EXPECT_TRUE(IsWindowVisible(hFrame));
    EXPECT_TRUE(IsZoomed(hFrame));
}

TEST_F(MainFrameTest, Toolbar1ButtonsCaptionsImagesAndSeparators) {
    HWND hBar = Frame().Toolbar1;
    ASSERT_EQ(10, SendMessageW(hBar, TB_BUTTONCOUNT, 0, 0));
    struct Row {
        int nIndex;
        const wchar_t* sCaption;
        int nImage;  // 0-based in ImageList1; -1 for a separator
    };
    const Row rows[] = {
        {1, L"\x540E\x9000", 0}, {2, L"\x524D\x8FDB", 1}, {3, L"\x505C\x6B62", 2},
        {4, L"\x5237\x65B0", 3}, {5, L"\x4E3B\x9875", 4}, {6, nullptr, -1},
        {7, L"\x641C\x7D22", 5}, {8, L"\x8D2D\x7269", 6}, {9, nullptr, -1},
        {10, L"\x5173\x4E8E", 7},
    };
    for (int i = 0; i < 10; ++i) {
        SCOPED_TRACE(i + 1);
        TBBUTTON tb = {};
        ASSERT_TRUE(SendMessageW(hBar, TB_GETBUTTON, i, reinterpret_cast<LPARAM>(&tb)));
        EXPECT_EQ(rows[i].nIndex, tb.idCommand);
        if (!rows[i].sCaption) {
            EXPECT_TRUE(tb.fsStyle & BTNS_SEP);
            continue;
        }
        EXPECT_FALSE(tb.fsStyle & BTNS_SEP);
        EXPECT_EQ(rows[i].nImage, tb.iBitmap);
        wchar_t sText[64] = {};
        SendMessageW(hBar, TB_GETBUTTONTEXTW, tb.idCommand, reinterpret_cast<LPARAM>(sText));
        EXPECT_EQ(std::wstring(rows[i].sCaption), sText);
    }
    EXPECT_EQ(nullptr, reinterpret_cast<HWND>(SendMessageW(hBar, TB_GETTOOLTIPS, 0, 0)));
    // Captions under the images: no list style.
    EXPECT_FALSE(SendMessageW(hBar, TB_GETSTYLE, 0, 0) & TBSTYLE_LIST);

    HIMAGELIST hList = reinterpret_cast<HIMAGELIST>(SendMessageW(hBar, TB_GETIMAGELIST, 0, 0));
    ASSERT_EQ(Frame().ImageList1, hList);
    EXPECT_EQ(8, ImageList_GetImageCount(hList));
    int cx = 0, cy = 0;
    ImageList_GetIconSize(hList, &cx, &cy);
    EXPECT_EQ(24, cx);
    EXPECT_EQ(24, cy);
}

// The magenta of the toolbar pictures is transparent: the corner of every
// image shows the button face, and magenta shows nowhere on the bar.
TEST_F(MainFrameTest, ToolbarImagesShowNoMagenta) {
    Frame().Show();
    PumpMessages(200);
    HWND hBar = Frame().Toolbar1;
    RedrawWindow(hBar, nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW | RDW_ERASE);
    HDC hDC = GetDC(hBar);
    int magenta = 0;
    RECT rcClient;
    GetClientRect(hBar, &rcClient);
    for (int y = 0; y < rcClient.bottom; ++y) {
        for (int x = 0; x < 400 && x < rcClient.right; ++x) {
            if (GetPixel(hDC, x, y) == RGB(255, 0, 255)) ++magenta;
        }
    }
    EXPECT_EQ(0, magenta);
    // The top-left corner of the first image (magenta in the picture) shows
    // the bar's background, whatever the theme paints there.
    RECT rcButton;
    SendMessageW(hBar, TB_GETITEMRECT, 0, reinterpret_cast<LPARAM>(&rcButton));
    COLORREF face = GetSysColor(COLOR_BTNFACE);
    int imageLeft = (rcButton.left + rcButton.right - 24) / 2;
    COLORREF corner = GetPixel(hDC, imageLeft, rcButton.top + 4);
    ReleaseDC(hBar, hDC);
    EXPECT_EQ(face, corner);
}

TEST_F(MainFrameTest, ApplicationIconHasFourSizes) {
    HMODULE hModule = GetModuleHandleW(nullptr);
    HRSRC hRes = FindResourceW(hModule, MAKEINTRESOURCEW(IDI_APP), RT_GROUP_ICON);
    ASSERT_TRUE(hRes);
#pragma pack(push, 2)
    struct Entry {
        BYTE bWidth, bHeight, bColorCount, bReserved;
        WORD wPlanes, wBitCount;
        DWORD dwBytesInRes;
        WORD nId;
    };
    struct Dir {
        WORD idReserved, idType, idCount;
        Entry entries[1];
    };
#pragma pack(pop)
    auto* pDir = static_cast<const Dir*>(LockResource(LoadResource(hModule, hRes)));
    ASSERT_TRUE(pDir);
    std::vector<int> sizes;
    for (int i = 0; i < pDir->idCount; ++i) sizes.push_back(pDir->entries[i].bWidth);
    EXPECT_EQ((std::vector<int>{16, 24, 32, 48}), sizes);
    HICON hBig = reinterpret_cast<HICON>(SendMessageW(Frame().hWnd(), WM_GETICON, ICON_BIG, 0));
    if (!hBig) hBig = reinterpret_cast<HICON>(GetClassLongPtrW(Frame().hWnd(), GCLP_HICON));
    EXPECT_TRUE(hBig);
}

TEST_F(MainFrameTest, AddressBarControlsAtTheirPlaces) {
    TestFrame& f = Frame();
    RECT rcBar2 = RectInParent(f.Toolbar2);
    RECT rcBar1 = RectInParent(f.Toolbar1);
    EXPECT_EQ(rcBar1.bottom, rcBar2.top);
    EXPECT_EQ(Px(570), rcBar2.bottom - rcBar2.top);
    EXPECT_EQ(0, rcBar2.left);
    EXPECT_EQ(ClientWidth(f.hWnd()), rcBar2.right);
    EXPECT_EQ(0, SendMessageW(f.Toolbar2, TB_BUTTONCOUNT, 0, 0));

    EXPECT_EQ(f.Toolbar2, GetParent(f.Picture1));
    EXPECT_EQ(f.Toolbar2, GetParent(f.Command1));
    EXPECT_EQ(f.Picture1, GetParent(f.Text1));
    EXPECT_EQ(f.Picture1, GetParent(f.Image1));

    RECT rcPic = RectInParent(f.Picture1);
    EXPECT_EQ(Px(120), rcPic.left);
    EXPECT_EQ(Px(120), rcPic.top);
    EXPECT_EQ(Px(300), rcPic.bottom - rcPic.top);

    RECT rcImage = RectInParent(f.Image1);
    RECT rcPicClient;
    GetClientRect(f.Picture1, &rcPicClient);
    EXPECT_EQ(0, rcImage.left);
    EXPECT_EQ(0, rcImage.top);
    EXPECT_EQ(Px(240), rcImage.right - rcImage.left);
    EXPECT_EQ(Px(240), rcImage.bottom - rcImage.top);
    EXPECT_TRUE(SendMessageW(f.Image1, STM_GETICON, 0, 0));

    RECT rcText = RectInParent(f.Text1);
    EXPECT_EQ(Px(255), rcText.left);
    EXPECT_EQ(0, rcText.top);
    EXPECT_EQ(rcPicClient.bottom, rcText.bottom - rcText.top);
    EXPECT_EQ(L"", TextOf(f.Text1));

    RECT rcGo = RectInParent(f.Command1);
    EXPECT_EQ(L"\x8DF3\x8F6C", TextOf(f.Command1));
    EXPECT_EQ(Px(90), rcGo.top);
    EXPECT_EQ(Px(1095), rcGo.right - rcGo.left);
    EXPECT_EQ(Px(375), rcGo.bottom - rcGo.top);

    // Focus order: Toolbar1, Toolbar2, Command1, Picture1, Text1.
    EXPECT_EQ(f.Toolbar1, GetWindow(f.hWnd(), GW_CHILD));
    EXPECT_EQ(f.Toolbar2, GetWindow(f.Toolbar1, GW_HWNDNEXT));
    EXPECT_EQ(f.Command1, GetWindow(f.Toolbar2, GW_CHILD));
    EXPECT_EQ(f.Picture1, GetWindow(f.Command1, GW_HWNDNEXT));

    // Picture1 is white.
    f.Show();
    PumpMessages(100);
    RedrawWindow(f.Picture1, nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW | RDW_ERASE | RDW_ALLCHILDREN);
    HDC hDC = GetDC(f.Picture1);
    EXPECT_EQ(RGB(255, 255, 255), GetPixel(hDC, Px(240) + 2, rcPicClient.bottom / 2));
    ReleaseDC(f.Picture1, hDC);
}

// The four steps at several widths: the Go button 75 twips from the right
// edge, the address group ending 75 twips before it, the box filling it.
TEST_F(MainFrameTest, LayoutFollowsTheFrameWidth) {
    TestFrame& f = Frame();
    f.Show();
    const int widths[] = {1000, 761, 500, 300, 761};
    for (int w : widths) {
        SCOPED_TRACE(w);
        SetClientWidth(f.hWnd(), w);
        ASSERT_EQ(w, ClientWidth(f.hWnd()));
        RECT rcBar2 = RectInParent(f.Toolbar2);
        EXPECT_EQ(w, rcBar2.right - rcBar2.left);
        RECT rcGo = RectInParent(f.Command1);
        EXPECT_EQ(w - Px(1095) - Px(75), rcGo.left);
        EXPECT_EQ(w - Px(75), rcGo.right);
        RECT rcPic = RectInParent(f.Picture1);
        EXPECT_EQ(rcGo.left - Px(75), rcPic.right);
        EXPECT_EQ(Px(120), rcPic.left);
        RECT rcPicClient;
        GetClientRect(f.Picture1, &rcPicClient);
        RECT rcText = RectInParent(f.Text1);
        EXPECT_EQ(rcPicClient.right, rcText.right);
        EXPECT_EQ(Px(255), rcText.left);
        EXPECT_EQ(rcPicClient.bottom, rcText.bottom - rcText.top);
        // Tops and the other heights never change.
        EXPECT_EQ(Px(90), rcGo.top);
        EXPECT_EQ(Px(120), rcPic.top);
        EXPECT_EQ(Px(300), rcPic.bottom - rcPic.top);
    }
}

// A frame so narrow that the address box would get a negative width: that
// step fails, the box keeps its width, and the step after it still runs.
TEST_F(MainFrameTest, NarrowFrameKeepsTheFailingStepsOldValue) {
    TestFrame& f = Frame();
    f.Show();
    SetClientWidth(f.hWnd(), 500);
    RECT rcTextBefore = RectInParent(f.Text1);
    // Give the box another height, so that step 4 shows whether it ran.
    SetWindowPos(f.Text1, nullptr, 0, 0, rcTextBefore.right - rcTextBefore.left, 5,
                 SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);

    // The narrowest frame the system allows.
    SetClientWidth(f.hWnd(), 1);
    int w = ClientWidth(f.hWnd());
    ASSERT_LT(w, Px(1095 + 75 + 120 + 75 + 255) + 4);

    RECT rcGo = RectInParent(f.Command1);
    EXPECT_EQ(w - Px(1095) - Px(75), rcGo.left);
    RECT rcPic = RectInParent(f.Picture1);
    RECT rcPicClient;
    GetClientRect(f.Picture1, &rcPicClient);
    int expectedPicture = rcGo.left - Px(75) - Px(120);
    RECT rcText = RectInParent(f.Text1);
    if (expectedPicture >= 0) {
        EXPECT_EQ(expectedPicture, rcPic.right - rcPic.left);
    }
    ASSERT_LT(rcPicClient.right - Px(255), 0) << "the box's step must fail at this width";
    EXPECT_EQ(rcTextBefore.right - rcTextBefore.left, rcText.right - rcText.left);
    EXPECT_EQ(rcPicClient.bottom, rcText.bottom - rcText.top);
}

// Minimised, the client area is empty: the Go button moves out to the left,
// the address group's step fails and keeps its width, and the box's steps
// run on that width. Restoring brings everything back.
TEST_F(MainFrameTest, MinimisedFrameKeepsTheGroupWidth) {
    TestFrame& f = Frame();
    f.Show();
    SetClientWidth(f.hWnd(), 600);
    RECT rcPicBefore = RectInParent(f.Picture1);
    RECT rcTextBefore = RectInParent(f.Text1);
    ShowWindow(f.hWnd(), SW_MINIMIZE);
    PumpMessages();
    ASSERT_EQ(0, ClientWidth(f.hWnd()));
    RECT rcGo = RectInParent(f.Command1);
    EXPECT_EQ(-Px(1095) - Px(75), rcGo.left);
    RECT rcPic = RectInParent(f.Picture1);
    EXPECT_EQ(rcPicBefore.right - rcPicBefore.left, rcPic.right - rcPic.left);
    RECT rcText = RectInParent(f.Text1);
    EXPECT_EQ(rcTextBefore.right - rcTextBefore.left, rcText.right - rcText.left);

    ShowWindow(f.hWnd(), SW_RESTORE);
    PumpMessages();
    EXPECT_EQ(600 - Px(1095) - Px(75), RectInParent(f.Command1).left);
}

}  // namespace

namespace {

std::vector<AppError> g_uLoadReports;
void RecordLoadReport(const AppError& e) { g_uLoadReports.push_back(e); }

// Start-up: the first page on StartUrl, maximised, the frame shown
// maximised, and the skin library (beside this executable) attached.
TEST(MainFrameLoad, OpensTheStartPageMaximisedAndAttachesTheSkin) {
    g_uLoadReports.clear();
    ResetErrorReportForTesting();
    ErrorReporter pOld = SetErrorReporter(RecordLoadReport);
    {
        TestFrame f;
        ASSERT_TRUE(f.Create(true));
        PumpMessages(100);
        EXPECT_TRUE(g_uLoadReports.empty());
        std::vector<HWND> pages = PageWindows(f);
        ASSERT_EQ(1u, pages.size());
        ASSERT_EQ(1u, f.m_uNavigations.size());
        EXPECT_EQ(std::wstring(StartUrl), f.m_uNavigations[0].sUrl);
        EXPECT_EQ(pages[0], f.m_uNavigations[0].hPage);
        EXPECT_TRUE(IsZoomed(pages[0]));
        EXPECT_TRUE(IsWindowVisible(f.hWnd()));
        EXPECT_TRUE(IsZoomed(f.hWnd()));
        EXPECT_EQ(pages[0], f.ActiveHwnd);
        EXPECT_TRUE(GetModuleHandleW(L"ZLV.dll"));
        // No scroll bars on the document area: the page fills it.
        EXPECT_FALSE(GetWindowLongW(f.hMDIClient(), GWL_STYLE) & (WS_VSCROLL | WS_HSCROLL));
        // The first page, maximised from its start, names itself in the
        // frame's caption as every later maximised page does.
        const std::wstring sFrame = L"KIVOCRM\x7CFB\x7EDF(MainFrame)";
        EXPECT_EQ(ToUtf8(sFrame + L" - [Loading...]"), ToUtf8(TextOf(f.hWnd())));
        f.NewPage(L"http://127.0.0.1:1/second");
        PumpMessages();
        EXPECT_EQ(ToUtf8(sFrame + L" - [Loading...]"), ToUtf8(TextOf(f.hWnd())));
    }
    PumpMessages();
    TakeQuitMessage();
    SetErrorReporter(pOld);
}

// StartUrl: the service's root path on port 8080 with SID and SNumber
// holding runs of hexadecimal digits.
TEST(MainFrameLoad, StartUrlHasTheServicesShape) {
    std::wstring s = StartUrl;
    EXPECT_EQ(0u, s.find(L"http://"));
    size_t host = 7;
    size_t slash = s.find(L'/', host);
    ASSERT_NE(std::wstring::npos, slash);
    EXPECT_EQ(L":8080", s.substr(slash - 5, 5));
    EXPECT_EQ(L"/?", s.substr(slash, 2));
    size_t sid = s.find(L"SID=");
    size_t snumber = s.find(L"&SNumber=");
    ASSERT_NE(std::wstring::npos, sid);
    ASSERT_NE(std::wstring::npos, snumber);
    std::wstring sSid = s.substr(sid + 4, snumber - sid - 4);
    std::wstring sNumber = s.substr(snumber + 9);
    for (const std::wstring& v : {sSid, sNumber}) {
        EXPECT_FALSE(v.empty());
        EXPECT_EQ(std::wstring::npos, v.find_first_not_of(L"0123456789ABCDEFabcdef")) << ToUtf8(v);
    }
    std::wstring p = PortalUrl;
    EXPECT_EQ(0u, p.find(L"http://"));
    EXPECT_EQ(std::wstring::npos, p.find(L'/', 7)) << "the portal's address has no path";
}

}  // namespace

namespace {

// The glyph of one character in a font, as black-on-white pixels.
std::vector<COLORREF> GlyphPixels(HFONT hFont, wchar_t ch) {
    HDC hScreen = GetDC(nullptr);
    HDC hDC = CreateCompatibleDC(hScreen);
    HBITMAP hBitmap = CreateCompatibleBitmap(hScreen, 32, 32);
    ReleaseDC(nullptr, hScreen);
    HGDIOBJ hOldBitmap = SelectObject(hDC, hBitmap);
    HGDIOBJ hOldFont = SelectObject(hDC, hFont);
    RECT rc = {0, 0, 32, 32};
    FillRect(hDC, &rc, static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH)));
    SetTextColor(hDC, RGB(0, 0, 0));
    SetBkMode(hDC, TRANSPARENT);
    TextOutW(hDC, 2, 2, &ch, 1);
    std::vector<COLORREF> out;
    for (int y = 0; y < 32; ++y)
        for (int x = 0; x < 32; ++x) out.push_back(GetPixel(hDC, x, y));
    SelectObject(hDC, hOldFont);
    SelectObject(hDC, hOldBitmap);
    DeleteObject(hBitmap);
    DeleteDC(hDC);
    return out;
}

// Chinese captions are drawn, not boxes: two different characters in the
// fonts of the captions give two different, non-empty glyphs (a face without
// them draws the same missing-glyph box for both).
TEST(ChineseCaptions, AreDrawnInTheInterfaceFonts) {
    NONCLIENTMETRICSW ncm = {};
    ncm.cbSize = sizeof(ncm);
    ASSERT_TRUE(SystemParametersInfoW(SPI_GETNONCLIENTMETRICS, sizeof(ncm), &ncm, 0));
    struct Face {
        const char* sName;
        LOGFONTW lf;
    };
    LOGFONTW verdana = ncm.lfMessageFont;
    lstrcpyW(verdana.lfFaceName, L"Verdana");  // the about box's button
    const Face faces[] = {
        {"message font", ncm.lfMessageFont},
        {"caption font", ncm.lfCaptionFont},
        {"Verdana", verdana},
    };
    std::vector<COLORREF> white(32 * 32, RGB(255, 255, 255));
    for (const Face& face : faces) {
        SCOPED_TRACE(face.sName);
        HFONT hFont = CreateFontIndirectW(&face.lf);
        ASSERT_TRUE(hFont);
        std::vector<COLORREF> a = GlyphPixels(hFont, L'\x540E');  // 后
        std::vector<COLORREF> b = GlyphPixels(hFont, L'\x9000');  // 退
        DeleteObject(hFont);
        EXPECT_TRUE(a != white) << "nothing drawn";
        EXPECT_TRUE(b != white) << "nothing drawn";
        EXPECT_TRUE(a != b) << "both drawn as the same box";
    }
}

}  // namespace
