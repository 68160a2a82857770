// The about box: its controls, look, modal and modeless shows and the four
// ways to close it.
#include <windows.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "ShellTest.h"
#include "frmAbout.h"

namespace {

// Runs fAction once from inside the next modal loop, as soon as the about
// box is on screen (a thread timer's callback is dispatched by whatever loop
// runs). Gives up after about two seconds and runs it anyway.
std::function<void()> g_fWhileModal;
UINT_PTR g_idTimer = 0;
int g_nTries = 0;

void CALLBACK WhileModalProc(HWND, UINT, UINT_PTR, DWORD) {
    HWND hBox = frmAbout::Instance().hWnd();
    if ((!hBox || !IsWindowVisible(hBox)) && ++g_nTries < 100) return;
    KillTimer(nullptr, g_idTimer);
    g_idTimer = 0;
    auto f = std::move(g_fWhileModal);
    g_fWhileModal = nullptr;
    if (f) f();
}

void RunWhileModal(std::function<void()> fAction) {
    g_fWhileModal = std::move(fAction);
    g_nTries = 0;
    g_idTimer = SetTimer(nullptr, 0, 20, WhileModalProc);
}

struct Place {
    int nId;
    const wchar_t* sText;
    int lLeft, lTop, lWidth, lHeight;  // twips
    const wchar_t* sFace;              // nullptr: the box's own font
    int nHundredthPoints;  // size in 1/100 point
};

const Place kControls[] = {
    {frmAbout::IDC_Label6, L"KIVO-CRM-SOFT", 120, 120, 4935, 255, nullptr, 0},
    {frmAbout::IDC_Label1, L"zrMDITabs", 1080, 600, -1, -1, L"Trebuchet MS", 1575},
    {frmAbout::IDC_Label2, L"v1.3", 2640, 720, 495, 255, L"Trebuchet MS", 825},
    {frmAbout::IDC_Label3, L"Tabbed MDI Interface", 1080, 1080, 1695, 375, L"Tahoma", 825},
    {frmAbout::IDC_Label4, nullptr, 120, 1920, 2895, 255, L"Tahoma", 825},
    {frmAbout::IDC_Label5, nullptr, 120, 2160, 3135, 255, L"Tahoma", 825},
    {frmAbout::IDC_lblDescription, nullptr, 120, 2760, 2520, 495, L"Tahoma", 825},
    {frmAbout::IDC_Command1, L"\x786E\x5B9A", 3360, 2760, 1215, 375, L"Verdana", 825},
};

// What the box looks like, for comparing one show with the next.
struct Snapshot {
    RECT rcWindow;
    std::vector<std::wstring> uTexts;
    std::vector<RECT> uRects;
    bool operator==(const Snapshot& o) const {
        if (!EqualRect(&rcWindow, &o.rcWindow) || uTexts != o.uTexts) return false;
        for (size_t i = 0; i < uRects.size(); ++i) {
            if (!EqualRect(&uRects[i], &o.uRects[i])) return false;
        }
        return uRects.size() == o.uRects.size();
    }
};

Snapshot Take(HWND hBox) {
    Snapshot s;
    GetWindowRect(hBox, &s.rcWindow);
    for (const Place& p : kControls) {
        HWND h = GetDlgItem(hBox, p.nId);
        s.uTexts.push_back(TextOf(h));
        s.uRects.push_back(RectInParent(h));
    }
    return s;
}

// Everything of the box that can be checked while it is on screen.
void CheckTheBox(HWND hBox) {
    ASSERT_TRUE(IsWindow(hBox));
    EXPECT_TRUE(IsWindowVisible(hBox));
    EXPECT_EQ(L"\x5173\x4E8E", TextOf(hBox));
    LONG style = GetWindowLongW(hBox, GWL_STYLE);
    LONG exStyle = GetWindowLongW(hBox, GWL_EXSTYLE);
    EXPECT_FALSE(style & WS_MAXIMIZEBOX);
    EXPECT_FALSE(style & WS_MINIMIZEBOX);
    EXPECT_FALSE(style & WS_THICKFRAME);
    EXPECT_TRUE(style & WS_SYSMENU);
    EXPECT_TRUE(exStyle & WS_EX_DLGMODALFRAME);  // no icon in the caption

    RECT rcClient;
    GetClientRect(hBox, &rcClient);
    EXPECT_EQ(Px(5355), rcClient.right);
    EXPECT_EQ(Px(3540), rcClient.bottom);
    RECT rc;
    GetWindowRect(hBox, &rc);
    EXPECT_NEAR(GetSystemMetrics(SM_CXSCREEN) / 2, (rc.left + rc.right) / 2, 1);
    EXPECT_NEAR(GetSystemMetrics(SM_CYSCREEN) / 2, (rc.top + rc.bottom) / 2, 1);

    HDC hScreen = GetDC(nullptr);
    int dpi = GetDeviceCaps(hScreen, LOGPIXELSY);
    ReleaseDC(nullptr, hScreen);
    HFONT hBoxFont = reinterpret_cast<HFONT>(SendMessageW(hBox, WM_GETFONT, 0, 0));
    for (const Place& p : kControls) {
        SCOPED_TRACE(p.nId);
        HWND h = GetDlgItem(hBox, p.nId);
        ASSERT_TRUE(h);
        if (p.sText) EXPECT_EQ(p.sText, TextOf(h));
        else EXPECT_FALSE(TextOf(h).empty());
        RECT r = RectInParent(h);
        EXPECT_EQ(Px(p.lLeft), r.left);
        EXPECT_EQ(Px(p.lTop), r.top);
        HFONT hFont = reinterpret_cast<HFONT>(SendMessageW(h, WM_GETFONT, 0, 0));
        LOGFONTW lf = {};
        ASSERT_TRUE(GetObjectW(hFont, sizeof(lf), &lf));
        if (p.sFace) {
            EXPECT_EQ(FW_NORMAL, lf.lfWeight);
            EXPECT_EQ(std::wstring(p.sFace), lf.lfFaceName);
            EXPECT_EQ(-MulDiv(p.nHundredthPoints, dpi, 7200), lf.lfHeight);
        } else {
            EXPECT_EQ(hBoxFont, hFont);
            EXPECT_TRUE(lf.lfWeight == FW_DONTCARE || lf.lfWeight == FW_NORMAL) << lf.lfWeight;
        }
        if (p.lWidth >= 0) {
            EXPECT_EQ(Px(p.lWidth), r.right - r.left);
            EXPECT_EQ(Px(p.lHeight), r.bottom - r.top);
        } else {
            // Sized to its text.
            HDC hDC = GetDC(h);
            HGDIOBJ hOld = SelectObject(hDC, hFont);
            SIZE size;
            GetTextExtentPoint32W(hDC, p.sText, lstrlenW(p.sText), &size);
            SelectObject(hDC, hOld);
            ReleaseDC(h, hDC);
            EXPECT_EQ(size.cx, r.right - r.left);
            EXPECT_EQ(size.cy, r.bottom - r.top);
        }
    }
    // Only Command1 takes the focus; it is the default button.
    HWND hCommand1 = GetDlgItem(hBox, frmAbout::IDC_Command1);
    EXPECT_EQ(hCommand1, GetFocus());
    EXPECT_EQ(frmAbout::IDC_Command1, LOWORD(SendMessageW(hBox, DM_GETDEFID, 0, 0)));
    EXPECT_EQ(BS_DEFPUSHBUTTON, GetWindowLongW(hCommand1, GWL_STYLE) & 0x0F);

    // The etched separator across the width, and the picture.
    RedrawWindow(hBox, nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW | RDW_ERASE | RDW_ALLCHILDREN);
    HDC hDC = GetDC(hBox);
    int yShadow = Px(2520), yLight = Px(2535);
    for (int x : {0, 100, static_cast<int>(rcClient.right) - 1}) {
        EXPECT_EQ(GetSysColor(COLOR_BTNSHADOW), GetPixel(hDC, x, yShadow)) << x;
        EXPECT_EQ(RGB(255, 255, 255), GetPixel(hDC, x, yLight)) << x;
    }
    // The picture differs from the box's background in its middle.
    int xPic = Px(120) + Px(795) / 2, yPic = Px(600) + Px(795) / 2;
    EXPECT_NE(GetSysColor(COLOR_BTNFACE), GetPixel(hDC, xPic, yPic));
    COLORREF corner = GetPixel(hDC, Px(120) + 1, Px(600) + 1);  // the picture's pale corner
    EXPECT_GT(GetRValue(corner) + GetGValue(corner) + GetBValue(corner), 600);
    ReleaseDC(hBox, hDC);
}

enum class Close { Click, Enter, Escape, CloseBox };

void CloseBy(HWND hBox, Close way) {
    HWND hCommand1 = GetDlgItem(hBox, frmAbout::IDC_Command1);
    switch (way) {
    case Close::Click:
        PostMessageW(hCommand1, BM_CLICK, 0, 0);
        break;
    case Close::Enter:
        PostMessageW(hCommand1, WM_KEYDOWN, VK_RETURN, 0x001C0001);
        break;
    case Close::Escape:
        PostMessageW(hCommand1, WM_KEYDOWN, VK_ESCAPE, 0x00010001);
        break;
    case Close::CloseBox:
        PostMessageW(hBox, WM_SYSCOMMAND, SC_CLOSE, 0);
        break;
    }
}

const char* Name(Close way) {
    switch (way) {
    case Close::Click: return "Command1";
    case Close::Enter: return "Enter";
    case Close::Escape: return "Escape";
    default: return "close box";
    }
}

using AboutTest = ShellTest;

// The toolbar's About button shows the box modally, owned by the frame;
// each of the four ways closes it and returns to the frame with the active
// page unchanged. Every show is the same, fresh box.
TEST_F(AboutTest, ModalFromTheToolbarClosedEachWay) {
    TestFrame& f = Frame();
    frmWebBrowser* pPage = f.NewPage(L"http://127.0.0.1:1/");
    PumpMessages();
    HWND hActive = f.ActiveHwnd;
    ASSERT_EQ(pPage->hWnd(), hActive);

    std::vector<Snapshot> uShows;
    for (Close way : {Close::Click, Close::Enter, Close::Escape, Close::CloseBox}) {
        SCOPED_TRACE(Name(way));
        bool bSeen = false;
        RunWhileModal([&] {
            HWND hBox = frmAbout::Instance().hWnd();
            ASSERT_TRUE(hBox);
            bSeen = true;
            EXPECT_TRUE(frmAbout::Instance().IsModal());
            EXPECT_EQ(f.hWnd(), GetWindow(hBox, GW_OWNER));
            EXPECT_FALSE(IsWindowEnabled(f.hWnd()));
            CheckTheBox(hBox);
            uShows.push_back(Take(hBox));
            CloseBy(hBox, way);
        });
        SendMessageW(f.hWnd(), WM_COMMAND, MAKEWPARAM(frmMain::kAbout, BN_CLICKED),
                     reinterpret_cast<LPARAM>(f.Toolbar1));
        EXPECT_TRUE(bSeen);
        EXPECT_EQ(nullptr, frmAbout::Instance().hWnd());
        EXPECT_TRUE(IsWindowEnabled(f.hWnd()));
        EXPECT_EQ(hActive, f.ActiveHwnd);
        EXPECT_EQ(hActive, reinterpret_cast<HWND>(
                               SendMessageW(f.hMDIClient(), WM_MDIGETACTIVE, 0, 0)));
        EXPECT_TRUE(IsWindow(f.hWnd()));
    }
    ASSERT_EQ(4u, uShows.size());
    for (size_t i = 1; i < uShows.size(); ++i) EXPECT_TRUE(uShows[0] == uShows[i]) << i;
}

// Pumps the thread's queue the way the program's loop does for a modeless
// box, until the box is gone or the time is up.
bool PumpUntilClosed(DWORD ms) {
    DWORD start = GetTickCount();
    while (frmAbout::Instance().hWnd() && GetTickCount() - start < ms) {
        MSG msg;
        while (PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) {
            if (frmAbout::PreTranslateMessage(&msg)) continue;
            TranslateMessage(&msg);
            DispatchMessageW(&msg);
        }
        MsgWaitForMultipleObjects(0, nullptr, FALSE, 5, QS_ALLINPUT);
    }
    return frmAbout::Instance().hWnd() == nullptr;
}

// Shown modeless (as the tab strip's About does), the same box closes the
// same four ways and is made again by the next show.
TEST_F(AboutTest, ModelessClosedEachWay) {
    std::vector<Snapshot> uShows;
    HWND hLast = nullptr;
    for (Close way : {Close::Click, Close::Enter, Close::Escape, Close::CloseBox}) {
        SCOPED_TRACE(Name(way));
        frmAbout::Instance().ShowModeless();
        HWND hBox = frmAbout::Instance().hWnd();
        ASSERT_TRUE(hBox);
        EXPECT_FALSE(frmAbout::Instance().IsModal());
        EXPECT_NE(hLast, hBox);
        hLast = hBox;
        SetForegroundWindow(hBox);
        PumpMessages(50);
        CheckTheBox(hBox);
        uShows.push_back(Take(hBox));

        // A second show while it is open keeps the one box.
        frmAbout::Instance().ShowModeless();
        EXPECT_EQ(hBox, frmAbout::Instance().hWnd());

        CloseBy(hBox, way);
        EXPECT_TRUE(PumpUntilClosed(2000));
        EXPECT_FALSE(IsWindow(hBox));
    }
    for (size_t i = 1; i < uShows.size(); ++i) EXPECT_TRUE(uShows[0] == uShows[i]) << i;
}

// What one label shows: where its text is drawn and on how many lines.
struct LabelInk {
    int nId;
    RECT rcLabel;     // the label in the box's client coordinates
    RECT rcInk;       // the part its text covers
    int nLines;       // lines of its text
    int nDrawnLines;  // lines the label draws, wrapping words at its width
    int lWidest;      // widest line of its text
};

// Measures a label's text in the label's own font on the label's own DC,
// line by line, and wraps it as a static control does.
LabelInk MeasureLabel(HWND hBox, int nId) {
    LabelInk ink = {};
    ink.nId = nId;
    HWND h = GetDlgItem(hBox, nId);
    ink.rcLabel = RectInParent(h);
    std::wstring sText = TextOf(h);
    RECT rcClient;
    GetClientRect(h, &rcClient);
    HDC hDC = GetDC(h);
    HGDIOBJ hOld = SelectObject(hDC, reinterpret_cast<HFONT>(SendMessageW(h, WM_GETFONT, 0, 0)));
    TEXTMETRICW tm = {};
    GetTextMetricsW(hDC, &tm);
    size_t start = 0;
    for (;;) {
        size_t end = sText.find(L"\r\n", start);
        std::wstring sLine = sText.substr(start, end == std::wstring::npos ? end : end - start);
        SIZE size = {};
        GetTextExtentPoint32W(hDC, sLine.c_str(), static_cast<int>(sLine.size()), &size);
        ink.lWidest = std::max<int>(ink.lWidest, size.cx);
        ++ink.nLines;
        if (end == std::wstring::npos) break;
        start = end + 2;
    }
    UINT uFormat = DT_CALCRECT | DT_WORDBREAK | DT_EXPANDTABS;
    if (GetWindowLongW(h, GWL_STYLE) & SS_NOPREFIX) uFormat |= DT_NOPREFIX;
    RECT rcWrap = {0, 0, rcClient.right, 0};
    DrawTextW(hDC, sText.c_str(), -1, &rcWrap, uFormat);
    ink.nDrawnLines = tm.tmHeight > 0 ? rcWrap.bottom / tm.tmHeight : 0;
    SelectObject(hDC, hOld);
    ReleaseDC(h, hDC);
    ink.rcInk = {ink.rcLabel.left, ink.rcLabel.top, ink.rcLabel.left + ink.lWidest,
                 ink.rcLabel.top + ink.nLines * static_cast<int>(tm.tmHeight)};
    return ink;
}

// In the box's own fonts, as this system serves them: every label's text
// stays on its own lines inside the label, and no label's text runs into
// another's, into the picture or into the button. (Fonts wider than the
// ones the box was laid out for push "v1.3" over the end of "zrMDITabs"
// and break "Tabbed MDI Interface" in two.)
TEST_F(AboutTest, LabelTextsFitTheirLinesAndDoNotOverlap) {
    frmAbout::Instance().ShowModeless();
    HWND hBox = frmAbout::Instance().hWnd();
    ASSERT_TRUE(hBox);
    PumpMessages(50);

    std::vector<LabelInk> uLabels;
    for (int nId : {frmAbout::IDC_Label6, frmAbout::IDC_Label1, frmAbout::IDC_Label2,
                    frmAbout::IDC_Label3, frmAbout::IDC_Label4, frmAbout::IDC_Label5,
                    frmAbout::IDC_lblDescription}) {
        uLabels.push_back(MeasureLabel(hBox, nId));
    }
    for (const LabelInk& l : uLabels) {
        SCOPED_TRACE(l.nId);
        int lWidth = l.rcLabel.right - l.rcLabel.left;
        EXPECT_LE(l.lWidest, lWidth) << "a line is wider than its label";
        EXPECT_EQ(l.nLines, l.nDrawnLines) << "the label wraps its text";
        EXPECT_LE(l.rcInk.bottom, l.rcLabel.bottom) << "the lines are taller than the label";
    }
    // The picture and the button, where the box puts them.
    const RECT rcPicture = {Px(120), Px(600), Px(120) + Px(795), Px(600) + Px(795)};
    const RECT rcButton = RectInParent(GetDlgItem(hBox, frmAbout::IDC_Command1));
    for (size_t i = 0; i < uLabels.size(); ++i) {
        RECT rc;
        for (size_t j = i + 1; j < uLabels.size(); ++j) {
            EXPECT_FALSE(IntersectRect(&rc, &uLabels[i].rcInk, &uLabels[j].rcInk))
                << "labels " << uLabels[i].nId << " and " << uLabels[j].nId << " overlap";
        }
        EXPECT_FALSE(IntersectRect(&rc, &uLabels[i].rcInk, &rcPicture)) << uLabels[i].nId;
        EXPECT_FALSE(IntersectRect(&rc, &uLabels[i].rcInk, &rcButton)) << uLabels[i].nId;
    }
    frmAbout::Instance().Command1_Click();
    EXPECT_EQ(nullptr, frmAbout::Instance().hWnd());
}

// A modal show while a modeless box is open starts a fresh modal box.
TEST_F(AboutTest, ModalShowReplacesAModelessBox) {
    frmAbout::Instance().ShowModeless();
    HWND hModeless = frmAbout::Instance().hWnd();
    ASSERT_TRUE(hModeless);
    bool bSeen = false;
    RunWhileModal([&] {
        HWND hBox = frmAbout::Instance().hWnd();
        bSeen = hBox != nullptr;
        EXPECT_TRUE(frmAbout::Instance().IsModal());
        EXPECT_FALSE(IsWindow(hModeless));
        EXPECT_EQ(Frame().hWnd(), GetWindow(hBox, GW_OWNER));
        CloseBy(hBox, Close::Click);
    });
    frmAbout::Instance().ShowModal(Frame().hWnd());
    EXPECT_TRUE(bSeen);
    EXPECT_EQ(nullptr, frmAbout::Instance().hWnd());
}

}  // namespace
