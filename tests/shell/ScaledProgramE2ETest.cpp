// End to end over the program's own run at the DPI of its prefix (125, 150 and
// 200 % in the suite), reading the screen: every toolbar label, the address text,
// every tab's caption and every about box label shows whole, as the same
// text in the same font shows on its own, inside its box with at least a
// pixel to spare; the band is as high as the scale makes it, the glyphs sit
// in the middle of their buttons and a tab's tooltip, shown by resting the
// real pointer on the tab, lies below the band. The about box is opened
// with a real click (xdotool) on its toolbar button.
//
// The program runs on this thread; the scenario on a second one, which
// moves the pointer, reads the screen and asks the program's windows for
// their places and fonts.
#include <windows.h>
#include <commctrl.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "AppError.h"
#include "BandButton.h"
#include "Dpi.h"
#include "Program.h"
#include "TestFrame.h"
#include "WinTest.h"
#include "frmAbout.h"
#include "frmMain.h"
#include "modSystem.h"
#include "zrMDITabs.h"
#include "zrMDITabsTestAccess.h"

namespace {

// Real X input: xdotool, started as a Unix program.
void Xdo(const std::string& sArgs) { ASSERT_TRUE(RunXdotool(sArgs)) << "xdotool could not be started"; }

// Pixels of a surface or of the screen, with the box of what differs from
// a background colour.
class Pixels {
public:
    Pixels(HDC hFrom, const RECT& rc)
        : m_rc(rc), m_w(rc.right - rc.left), m_h(rc.bottom - rc.top), m_px(ReadPixels(hFrom, rc)) {}

    // Where the pixels that are clearly not the background lie, in the
    // coordinates the pixels were read from; empty when there are none.
    // Rows from lFromRow (relative to the top) on.
    RECT Ink(COLORREF clrBack, int lFromRow = 0) const {
        RECT rc = {m_w, m_h, 0, 0};
        for (int y = lFromRow; y < m_h; ++y) {
            for (int x = 0; x < m_w; ++x) {
                if (!IsInk(At(x, y), clrBack)) continue;
                rc.left = std::min<LONG>(rc.left, x);
                rc.top = std::min<LONG>(rc.top, y);
                rc.right = std::max<LONG>(rc.right, x + 1);
                rc.bottom = std::max<LONG>(rc.bottom, y + 1);
            }
        }
        if (rc.right <= rc.left) return RECT{0, 0, 0, 0};
        OffsetRect(&rc, m_rc.left, m_rc.top);
        return rc;
    }

    // The first row of the lowest run of rows holding ink (a toolbar
    // button's label, below its picture), relative to the top.
    int FirstRowOfLowestInk(COLORREF clrBack) const {
        int y = m_h - 1;
        while (y >= 0 && !RowHasInk(y, clrBack)) --y;
        while (y >= 0 && RowHasInk(y, clrBack)) --y;
        return y + 1;
    }

private:
    uint32_t At(int x, int y) const { return m_px[static_cast<size_t>(y) * m_w + x]; }
    static bool IsInk(uint32_t p, COLORREF c) {
        int r = (p >> 16) & 0xFF, g = (p >> 8) & 0xFF, b = p & 0xFF;
        return std::abs(r - GetRValue(c)) > 64 || std::abs(g - GetGValue(c)) > 64 ||
               std::abs(b - GetBValue(c)) > 64;
    }
    bool RowHasInk(int y, COLORREF c) const {
        for (int x = 0; x < m_w; ++x)
            if (IsInk(At(x, y), c)) return true;
        return false;
    }

    RECT m_rc;
    int m_w, m_h;
    std::vector<uint32_t> m_px;
};

// The size of the ink of a text drawn on its own, in a font, in a colour on
// a background, with DrawText's format (wrapped at lWrap pixels when it
// holds DT_WORDBREAK).
SIZE InkOfText(const std::wstring& sText, HFONT hFont, UINT uFormat, int lWrap, COLORREF clrText,
               COLORREF clrBack) {
    const int W = 1000, H = 200;
    HDC hScreen = GetDC(nullptr);
    HDC hdc = CreateCompatibleDC(hScreen);
    HBITMAP hBmp = CreateCompatibleBitmap(hScreen, W, H);
    HGDIOBJ hOldBmp = SelectObject(hdc, hBmp);
    HGDIOBJ hOldFont = SelectObject(hdc, hFont);
    RECT rc = {0, 0, W, H};
    HBRUSH hBack = CreateSolidBrush(clrBack);
    FillRect(hdc, &rc, hBack);
    DeleteObject(hBack);
    SetTextColor(hdc, clrText);
    SetBkMode(hdc, TRANSPARENT);
    RECT rcText = {10, 10, (uFormat & DT_WORDBREAK) ? 10 + lWrap : W, H};
    DrawTextW(hdc, sText.c_str(), -1, &rcText, uFormat);
    RECT rcInk = Pixels(hdc, rc).Ink(clrBack);
    SelectObject(hdc, hOldFont);
    SelectObject(hdc, hOldBmp);
    DeleteObject(hBmp);
    DeleteDC(hdc);
    ReleaseDC(nullptr, hScreen);
    return SIZE{rcInk.right - rcInk.left, rcInk.bottom - rcInk.top};
}

std::string Str(const RECT& rc) {
    char s[80];
    std::snprintf(s, sizeof(s), "{%ld, %ld, %ld, %ld}", rc.left, rc.top, rc.right, rc.bottom);
    return s;
}

// The text's ink on the screen has the size of the text drawn on its own
// and lies inside its box with a pixel to spare on every side.
void ExpectWholeInside(const char* sWhat, const RECT& rcInk, SIZE whole, const RECT& rcBox) {
    SCOPED_TRACE(std::string(sWhat) + " ink " + Str(rcInk) + " box " + Str(rcBox));
    EXPECT_GT(whole.cx, 0) << "the text alone shows no ink";
    EXPECT_EQ(whole.cx, rcInk.right - rcInk.left) << "not as wide as the text alone";
    EXPECT_EQ(whole.cy, rcInk.bottom - rcInk.top) << "not as high as the text alone";
    EXPECT_GE(rcInk.left, rcBox.left + 1);
    EXPECT_GE(rcInk.top, rcBox.top + 1);
    EXPECT_LE(rcInk.right, rcBox.right - 1);
    EXPECT_LE(rcInk.bottom, rcBox.bottom - 1);
}

RECT ScreenRect(HWND h) {
    RECT rc;
    GetWindowRect(h, &rc);
    return rc;
}

HFONT FontOf(HWND h) { return reinterpret_cast<HFONT>(SendMessageW(h, WM_GETFONT, 0, 0)); }

bool WaitFor(const std::function<bool()>& fDone, DWORD ms) {
    DWORD start = GetTickCount();
    while (!fDone()) {
        if (GetTickCount() - start > ms) return false;
        Sleep(50);
    }
    return true;
}

void CheckToolbar(frmMain& oMain) {
    HWND hBar = oMain.Toolbar1;
    HFONT hFont = FontOf(hBar);
    ASSERT_TRUE(hFont);
    HDC hScreen = GetDC(nullptr);
    const COLORREF face = GetSysColor(COLOR_BTNFACE);
    for (const ToolbarButton& b : ToolbarButtons(hBar)) {
        RECT rc = b.rc;
        MapWindowPoints(hBar, HWND_DESKTOP, reinterpret_cast<POINT*>(&rc), 2);
        Pixels button(hScreen, rc);
        RECT rcInk = button.Ink(face, button.FirstRowOfLowestInk(face));
        SIZE whole = InkOfText(b.sText, hFont, DT_SINGLELINE | DT_NOPREFIX, 0,
                               GetSysColor(COLOR_BTNTEXT), face);
        ExpectWholeInside(ToUtf8(b.sText).c_str(), rcInk, whole, rc);
    }
    ReleaseDC(nullptr, hScreen);
}

void CheckAddress(frmMain& oMain) {
    HWND hText = oMain.Text1;
    std::wstring sText = TextOf(hText);
    ASSERT_FALSE(sText.empty()) << "the start page's address is not in the box";
    RECT rcBox;
    GetClientRect(hText, &rcBox);
    MapWindowPoints(hText, HWND_DESKTOP, reinterpret_cast<POINT*>(&rcBox), 2);
    HDC hScreen = GetDC(nullptr);
    RECT rcInk = Pixels(hScreen, rcBox).Ink(GetSysColor(COLOR_WINDOW));
    ReleaseDC(nullptr, hScreen);
    SIZE whole = InkOfText(sText, FontOf(hText), DT_SINGLELINE | DT_NOPREFIX, 0,
                           GetSysColor(COLOR_WINDOWTEXT), GetSysColor(COLOR_WINDOW));
    ASSERT_LT(whole.cx, rcBox.right - rcBox.left) << "the address is longer than the box";
    ExpectWholeInside("address", rcInk, whole, rcBox);
}

// The font the band drew its captions in, read from its tab-row surface
// (the control's own, Tahoma 8.25 points, as the surface makes it at the
// screen's DPI), bold or not.
HFONT TabFont(zrMDITabs& oTabs, bool bBold) {
    LOGFONTW lf = {};
    HGDIOBJ hFont = GetCurrentObject(zrMDITabsTestAccess::TabDC(oTabs).hDc(), OBJ_FONT);
    if (!hFont || !GetObjectW(hFont, sizeof(lf), &lf)) return nullptr;
    lf.lfWeight = bBold ? FW_BOLD : FW_NORMAL;
    return CreateFontIndirectW(&lf);
}

// The band at the system's scale: its height, each caption whole inside its
// tab (read right of the tab's icon, below the tab's top lines and left of
// its right lines), each glyph in the middle of its button.
void CheckBand(zrMDITabs& oTabs) {
    ITabBand& oBand = zrMDITabsTestAccess::Band(oTabs);
    const DpiScale u(SystemDpi());
    const RECT rcBand = oBand.BandRect();
    EXPECT_EQ(u.Scale(25), rcBand.bottom - rcBand.top) << "band " << Str(rcBand);
    HDC hScreen = GetDC(nullptr);
    const COLORREF white = RGB(255, 255, 255);
    ASSERT_GT(oBand.TabCount(), 0) << "no tab to read";
    for (long i = 1; i <= oBand.TabCount(); ++i) {
        RECT rcTab;
        ASSERT_TRUE(oBand.ScreenTabRect(i, rcTab)) << "tab " << i << " is not shown";
        const int lIconEnd = u.Scale(5) + GetSystemMetrics(SM_CXSMICON);
        // Inside the tab's lines: the outline and the inner line at the top
        // and the right, a line wide each, and a row more at the top.
        const int lw = u.LineWidth();
        const RECT rcText = {rcTab.left + lIconEnd, rcTab.top + 2 * lw + 1, rcTab.right - 2 * lw,
                             rcTab.bottom};
        RECT rcInk = Pixels(hScreen, rcText).Ink(white);
        HFONT hFont = TabFont(oTabs, oBand.TabWindow(i) == oBand.ActiveWindow());
        ASSERT_TRUE(hFont) << "the band holds no font";
        // The tab shows the caption as the band reads it (cut at 10 characters).
        const std::wstring sShown = modSystem::GetWindowCaption(oBand.TabWindow(i));
        SIZE whole = InkOfText(sShown, hFont, DT_SINGLELINE | DT_NOPREFIX, 0,
                               RGB(0, 0, 0), white);
        DeleteObject(hFont);
        ExpectWholeInside(("tab " + std::to_string(i)).c_str(), rcInk, whole, rcTab);
    }
    for (int32_t lButton : {kScrollLeftButton, kScrollRightButton, kCloseButton}) {
        RECT rcButton;
        ASSERT_TRUE(oBand.ScreenButtonRect(lButton, rcButton));
        SCOPED_TRACE("button " + std::to_string(lButton) + " " + Str(rcButton));
        EXPECT_EQ(u.Scale(14), rcButton.right - rcButton.left);
        EXPECT_EQ(u.Scale(15), rcButton.bottom - rcButton.top);
        const COLORREF face = GetSysColor(COLOR_BTNFACE);
        const RECT g = Pixels(hScreen, rcButton).Ink(face);
        ASSERT_LT(g.left, g.right) << "no glyph";
        SCOPED_TRACE("glyph " + Str(g));
        EXPECT_GT(g.left, rcButton.left);
        EXPECT_GT(g.top, rcButton.top);
        EXPECT_LT(g.right, rcButton.right);
        EXPECT_LT(g.bottom, rcButton.bottom);
        // As near the middle as at 96 dpi, scaled: within two pixels there.
        EXPECT_LE(std::abs((g.left + g.right) - (rcButton.left + rcButton.right)), 2 * u.Scale(2));
        EXPECT_LE(std::abs((g.top + g.bottom) - (rcButton.top + rcButton.bottom)), 2 * u.Scale(2));
    }
    ReleaseDC(nullptr, hScreen);
}

// The real pointer rests on the first tab: its tooltip shows below the band.
void CheckTabToolTip(zrMDITabs& oTabs) {
    ITabBand& oBand = zrMDITabsTestAccess::Band(oTabs);
    RECT rcTab;
    ASSERT_TRUE(oBand.ScreenTabRect(1, rcTab));
    char s[96];
    std::snprintf(s, sizeof(s), "mousemove %ld %ld", (rcTab.left + rcTab.right) / 2,
                  (rcTab.top + rcTab.bottom) / 2);
    Xdo(s);
    HWND hTip = nullptr;
    const DWORD dwPid = GetCurrentProcessId();
    ASSERT_TRUE(WaitFor([&] {
        hTip = nullptr;
        for (HWND h = FindWindowExW(nullptr, nullptr, TOOLTIPS_CLASSW, nullptr); h;
             h = FindWindowExW(nullptr, h, TOOLTIPS_CLASSW, nullptr)) {
            DWORD dw = 0;
            GetWindowThreadProcessId(h, &dw);
            if (dw == dwPid && IsWindowVisible(h)) hTip = h;
        }
        return hTip != nullptr;
    }, 5000)) << "no tooltip showed over the tab";
    const RECT rcBand = oBand.BandRect();
    const RECT rcTip = ScreenRect(hTip);
    EXPECT_EQ(rcBand.bottom, rcTip.top) << "band " << Str(rcBand) << " tip " << Str(rcTip);
    EXPECT_EQ(rcBand.top + DpiScale(SystemDpi()).Scale(25), rcTip.top);
    Xdo("mousemove 1279 1023");
    Sleep(300);
}

void CheckAboutBox(HWND hBox) {
    HDC hScreen = GetDC(nullptr);
    const COLORREF face = GetSysColor(COLOR_BTNFACE);
    for (int nId : {frmAbout::IDC_Label6, frmAbout::IDC_Label1, frmAbout::IDC_Label2,
                    frmAbout::IDC_Label3, frmAbout::IDC_Label4, frmAbout::IDC_Label5,
                    frmAbout::IDC_lblDescription}) {
        HWND h = GetDlgItem(hBox, nId);
        ASSERT_TRUE(h);
        RECT rc = ScreenRect(h);
        // A pixel around the label: ink up to its very edge would be cut.
        RECT rcAround = {rc.left - 1, rc.top - 1, rc.right + 1, rc.bottom + 1};
        RECT rcInk = Pixels(hScreen, rcAround).Ink(face);
        UINT uFormat = DT_WORDBREAK | DT_EXPANDTABS;
        if (GetWindowLongW(h, GWL_STYLE) & SS_NOPREFIX) uFormat |= DT_NOPREFIX;
        COLORREF clrText = nId == frmAbout::IDC_lblDescription ? RGB(0, 0, 0) : GetSysColor(COLOR_BTNTEXT);
        // Whole: broken only where the text breaks its lines itself.
        SIZE whole = InkOfText(TextOf(h), FontOf(h), uFormat, 900, clrText, face);
        ExpectWholeInside(("about label " + std::to_string(nId)).c_str(), rcInk, whole, rcAround);
    }
    ReleaseDC(nullptr, hScreen);
}

void RunScenario() {
    HWND hFrame = nullptr;
    ASSERT_TRUE(WaitFor([&] { return (hFrame = FindWindowW(frmMain::kClassName, nullptr)) != nullptr; },
                        10000));
    auto* pMain = reinterpret_cast<frmMain*>(GetWindowLongPtrW(hFrame, GWLP_USERDATA));
    ASSERT_TRUE(pMain);
    ASSERT_TRUE(WaitFor([&] { return IsZoomed(hFrame) && !TextOf(pMain->Text1).empty(); }, 10000));
    Xdo("mousemove 1279 1023");
    Sleep(1000);
    HDC hScreen = GetDC(nullptr);
    std::printf("dpi: %d\n", GetDeviceCaps(hScreen, LOGPIXELSY));
    ReleaseDC(nullptr, hScreen);
    {
        SCOPED_TRACE("toolbar");
        CheckToolbar(*pMain);
    }
    {
        SCOPED_TRACE("address bar");
        CheckAddress(*pMain);
    }
    {
        SCOPED_TRACE("band");
        CheckBand(*pMain->zrMDITabs1.Get());
    }
    {
        SCOPED_TRACE("tooltip");
        CheckTabToolTip(*pMain->zrMDITabs1.Get());
    }

    // A real click on 关于 opens the box modally.
    RECT rcAbout;
    SendMessageW(pMain->Toolbar1, TB_GETITEMRECT,
                 SendMessageW(pMain->Toolbar1, TB_COMMANDTOINDEX, frmMain::kAbout, 0),
                 reinterpret_cast<LPARAM>(&rcAbout));
    MapWindowPoints(pMain->Toolbar1, HWND_DESKTOP, reinterpret_cast<POINT*>(&rcAbout), 2);
    char s[96];
    std::snprintf(s, sizeof(s), "mousemove %ld %ld click 1", (rcAbout.left + rcAbout.right) / 2,
                  (rcAbout.top + rcAbout.bottom) / 2);
    Xdo(s);
    HWND hBox = nullptr;
    ASSERT_TRUE(WaitFor([&] {
        hBox = frmAbout::Instance().hWnd();
        return hBox && IsWindowVisible(hBox);
    }, 5000)) << "the about box did not open";
    Xdo("mousemove 1279 1023");
    Sleep(700);
    {
        SCOPED_TRACE("about box");
        CheckAboutBox(hBox);
    }
    PostMessageW(GetDlgItem(hBox, frmAbout::IDC_Command1), BM_CLICK, 0, 0);
    WaitFor([] { return frmAbout::Instance().hWnd() == nullptr; }, 3000);
}

}  // namespace

TEST(ScaledProgram, LabelsAddressAndAboutBoxShowWholeOnTheScreen) {
    std::thread scenario([] {
        RunScenario();
        HWND hFrame = FindWindowW(frmMain::kClassName, nullptr);
        if (hFrame) PostMessageW(hFrame, WM_CLOSE, 0, 0);
    });
    const int nExitCode = RunProgram();
    scenario.join();
    EXPECT_EQ(0, nExitCode);
}
