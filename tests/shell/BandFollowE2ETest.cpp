// End to end over the program's own run, with real X input (xdotool): the
// band always shows the pages as they are. After each user action the band
// is read back from the screen and compared, within a bounded wait, with the
// pages under the MDI client and the active page that WM_MDIGETACTIVE names.
//
// The program runs on this thread; the scenario runs on a second one, which
// drives the pointer and the keyboard, reads the screen and hands the few
// in-process calls (the control's layout, a page's TitleChange handler) to
// the program's thread.
#include <windows.h>
#include <commctrl.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <string>
#include <vector>

#include "ProgramRun.h"
#include "WinTest.h"
#include "frmMain.h"
#include "frmWebBrowser.h"
#include "zrMDITabs.h"
#include "zrMDITabsTestAccess.h"

using Access = zrMDITabsTestAccess;

namespace {

// Real X input: xdotool, started as a Unix program.
void Xdo(const std::string& sArgs) { ASSERT_TRUE(RunXdotool(sArgs)) << "xdotool could not be started"; }

void ClickAt(POINT pt) {
    char s[96];
    std::snprintf(s, sizeof(s), "mousemove %ld %ld", pt.x, pt.y);
    Xdo(s);
    Xdo("click 1");
}

POINT Middle(const RECT& rc) { return POINT{(rc.left + rc.right) / 2, (rc.top + rc.bottom) / 2}; }

bool IsDark(COLORREF c) { return GetRValue(c) < 0x60 && GetGValue(c) < 0x60 && GetBValue(c) < 0x60; }

// Dark pixels of a text drawn black on white in the tab font (the control's
// default, Tahoma 8.25 pt).
int DarkPixelsOfText(const std::wstring& sText, bool bBold) {
    const int W = 300, H = 20;
    HDC hScreen = GetDC(nullptr);
    HDC hdc = CreateCompatibleDC(hScreen);
    HBITMAP hBmp = CreateCompatibleBitmap(hScreen, W, H);
    ReleaseDC(nullptr, hScreen);
    HGDIOBJ hOldBmp = SelectObject(hdc, hBmp);
    HFONT hFont = CreateFontW(-MulDiv(825, GetDeviceCaps(hdc, LOGPIXELSY), 7200), 0, 0, 0,
                              bBold ? FW_BOLD : FW_NORMAL, 0, 0, 0, DEFAULT_CHARSET, 0, 0, 0, 0,
                              L"Tahoma");
    HGDIOBJ hOldFont = SelectObject(hdc, hFont);
    RECT rc = {0, 0, W, H};
    FillRect(hdc, &rc, static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH)));
    SetTextColor(hdc, RGB(0, 0, 0));
    SetBkMode(hdc, TRANSPARENT);
    DrawTextW(hdc, sText.c_str(), static_cast<int>(sText.size()), &rc, DT_SINGLELINE | DT_NOPREFIX);
    int n = 0;
    for (int y = 0; y < H; ++y)
        for (int x = 0; x < W; ++x)
            if (IsDark(GetPixel(hdc, x, y))) ++n;
    SelectObject(hdc, hOldFont);
    SelectObject(hdc, hOldBmp);
    DeleteObject(hFont);
    DeleteObject(hBmp);
    DeleteDC(hdc);
    return n;
}

// The band's 25 rows as they are on the screen.
class ScreenBand {
public:
    explicit ScreenBand(const RECT& rcWindow)
        : m_w(rcWindow.right - rcWindow.left), m_pixels(static_cast<size_t>(m_w) * 25) {
        HDC hScreen = GetDC(nullptr);
        HDC hdc = CreateCompatibleDC(hScreen);
        BITMAPINFO bmi = {};
        bmi.bmiHeader.biSize = sizeof(BITMAPINFOHEADER);
        bmi.bmiHeader.biWidth = m_w;
        bmi.bmiHeader.biHeight = -25;
        bmi.bmiHeader.biPlanes = 1;
        bmi.bmiHeader.biBitCount = 32;
        void* pBits = nullptr;
        HBITMAP hBmp = CreateDIBSection(hdc, &bmi, DIB_RGB_COLORS, &pBits, nullptr, 0);
        HGDIOBJ hOld = SelectObject(hdc, hBmp);
        BitBlt(hdc, 0, 0, m_w, 25, hScreen, rcWindow.left, rcWindow.top, SRCCOPY);
        GdiFlush();
        const auto* p = static_cast<const uint32_t*>(pBits);
        for (size_t i = 0; i < m_pixels.size(); ++i)
            m_pixels[i] = RGB((p[i] >> 16) & 0xFF, (p[i] >> 8) & 0xFF, p[i] & 0xFF);
        SelectObject(hdc, hOld);
        DeleteObject(hBmp);
        DeleteDC(hdc);
        ReleaseDC(nullptr, hScreen);
    }
    COLORREF At(int x, int y) const {
        if (x < 0 || x >= m_w || y < 0 || y >= 25) return CLR_INVALID;
        return m_pixels[static_cast<size_t>(y) * m_w + x];
    }
    int Width() const { return m_w; }

private:
    int m_w;
    std::vector<COLORREF> m_pixels;
};

enum class Look { Active, Inactive, Unknown };

struct DrawnTab {
    HWND hWnd;
    bool bVisible;
    Look look;
    int nDarkText;  // dark pixels of the caption area
};

// The program's windows, found as a user would see them.
struct Program {
    HWND hFrame = nullptr;
    HWND hClient = nullptr;
    frmMain* pMain = nullptr;

    bool Find() {
        hFrame = FindWindowW(frmMain::kClassName, nullptr);
        hClient = hFrame ? FindWindowExW(hFrame, nullptr, L"MDIClient", nullptr) : nullptr;
        pMain = hFrame ? reinterpret_cast<frmMain*>(GetWindowLongPtrW(hFrame, GWLP_USERDATA)) : nullptr;
        return hClient && pMain;
    }
    HWND Active() const { return reinterpret_cast<HWND>(SendMessageW(hClient, WM_MDIGETACTIVE, 0, 0)); }
    std::vector<HWND> Pages() const {
        std::vector<HWND> out;
        for (HWND h = GetWindow(hClient, GW_CHILD); h; h = GetWindow(h, GW_HWNDNEXT)) {
            wchar_t s[64] = {};
            GetClassNameW(h, s, 64);
            if (std::wstring(s) == frmWebBrowser::kClassName) out.push_back(h);
        }
        return out;
    }
    std::wstring Caption(HWND h) const {
        wchar_t s[256] = {};
        GetWindowTextW(h, s, 256);
        return s;
    }

    // Each tab of the last draw with the look it has on the screen: the
    // default style draws the active tab's body white down into the band's
    // bottom line, which runs closed (shadow) under every other tab.
    std::vector<DrawnTab> ReadBand() const {
        std::vector<HWND> tabs;
        std::vector<RECT> rects;
        int32_t lScroll = 0;
        OnProgramThread([&] {
            if (!IsWindow(hFrame) || !pMain->zrMDITabs1) return;  // the program has ended
            zrMDITabs& o = *pMain->zrMDITabs1.Get();
            tabs = Access::TabWindows(o);
            rects = Access::TabRects(o);
            lScroll = Access::Scroll(o);
        });
        RECT rcWindow;
        GetWindowRect(hClient, &rcWindow);
        const ScreenBand band(rcWindow);
        const COLORREF clrShadow = GetSysColor(COLOR_BTNSHADOW);
        std::vector<DrawnTab> out;
        for (size_t i = 0; i < tabs.size(); ++i) {
            DrawnTab t = {tabs[i], false, Look::Unknown, 0};
            if (i < rects.size()) {
                // Tab-row coordinates to the window: shown lScroll further
                // left, one column right of the row's origin.
                const int L = rects[i].left - lScroll + 1;
                const int R = rects[i].right - lScroll + 1;
                t.bVisible = L >= 0 && R <= band.Width() - 49;
                int nWhite = 0, nShadow = 0, nSamples = 0;
                for (int x = L + (R - L) / 4; x <= R - (R - L) / 4; x += 2, ++nSamples) {
                    const COLORREF c = band.At(x, 22);
                    if (c == RGB(255, 255, 255)) ++nWhite;
                    if (c == clrShadow) ++nShadow;
                }
                if (nSamples > 0 && nWhite == nSamples) t.look = Look::Active;
                if (nSamples > 0 && nShadow == nSamples) t.look = Look::Inactive;
                for (int y = 3; y < 22; ++y)
                    for (int x = L + 21; x < R - 1; ++x)
                        if (IsDark(band.At(x, y))) ++t.nDarkText;
            }
            out.push_back(t);
        }
        return out;
    }

    // Draw passes run so far.
    long Passes() const {
        long n = 0;
        OnProgramThread([&] {
            if (IsWindow(hFrame) && pMain->zrMDITabs1) n = Access::PassCount(*pMain->zrMDITabs1.Get());
        });
        return n;
    }

    // The band agrees with the windows: one tab per page, every tab in view
    // drawn active exactly when its page is the active one.
    bool BandAgrees(std::string* pWhy) const {
        const std::vector<DrawnTab> drawn = ReadBand();
        std::vector<HWND> tabs, pages = Pages();
        for (const DrawnTab& t : drawn) tabs.push_back(t.hWnd);
        std::sort(tabs.begin(), tabs.end());
        std::sort(pages.begin(), pages.end());
        const HWND hActive = Active();
        char s[160];
        std::snprintf(s, sizeof(s), "%u tabs for %u pages, active %p:", unsigned(tabs.size()),
                      unsigned(pages.size()), static_cast<void*>(hActive));
        std::string sWhy = s;
        bool bAgrees = tabs == pages;
        for (const DrawnTab& t : drawn) {
            const Look want = t.hWnd == hActive ? Look::Active : Look::Inactive;
            std::snprintf(s, sizeof(s), " [%p %s]", static_cast<void*>(t.hWnd),
                          t.look == Look::Active ? "active" : t.look == Look::Inactive ? "inactive" : "?");
            sWhy += s;
            if (t.bVisible && t.look != want) bAgrees = false;
        }
        if (pWhy) *pWhy = sWhy;
        return bAgrees;
    }
};

// Waits, up to ms, for the condition and the band to agree with the pages.
// The passes the step cost are printed once it is over.
bool WaitUntil(const Program& p, std::function<bool()> condition, std::string* pWhy, DWORD ms = 6000) {
    const DWORD t0 = GetTickCount();
    for (;;) {
        Sleep(100);
        const bool bCondition = condition();
        if (p.BandAgrees(pWhy) && bCondition) {
            // Nothing more is drawn once the step is over.
            Sleep(300);
            std::printf("  draw passes so far: %ld\n", p.Passes());
            return true;
        }
        if (!bCondition && pWhy) *pWhy += " (the action itself did not happen)";
        if (GetTickCount() - t0 > ms) return false;
    }
}

void TypeAddress(const Program& p, const char* sUrl, bool bWithGoButton) {
    RECT rc;
    GetWindowRect(p.pMain->Text1, &rc);
    ClickAt(Middle(rc));
    Xdo("key ctrl+a");
    Xdo(std::string("type --delay 10 ") + sUrl);
    if (bWithGoButton) {
        GetWindowRect(p.pMain->Command1, &rc);
        ClickAt(Middle(rc));
    } else {
        Xdo("key Return");
    }
}

// A page other than the active one, or none.
HWND AnotherPage(const Program& p) {
    for (HWND h : p.Pages())
        if (h != p.Active()) return h;
    return nullptr;
}

void RunScenario(Program& p) {
    std::string sWhy;
    const DWORD t0 = GetTickCount();
    while (!p.Find() || p.Pages().size() != 1) {
        ASSERT_LT(GetTickCount() - t0, 20000u) << "the program did not open its first page";
        Sleep(100);
    }

    // Start-up: the one tab, active and bold.
    EXPECT_TRUE(WaitUntil(p, [&] { return p.Active() == p.Pages()[0]; }, &sWhy)) << "start-up: " << sWhy;
    {
        const std::vector<DrawnTab> drawn = p.ReadBand();
        ASSERT_EQ(1u, drawn.size());
        const std::wstring sCaption = p.Caption(drawn[0].hWnd).substr(0, 10);
        const int nBold = DarkPixelsOfText(sCaption, true);
        const int nNormal = DarkPixelsOfText(sCaption, false);
        EXPECT_LT(std::abs(drawn[0].nDarkText - nBold), std::abs(drawn[0].nDarkText - nNormal))
            << "the active tab's caption is not bold: " << drawn[0].nDarkText << " dark pixels, bold "
            << nBold << ", normal " << nNormal;
    }

    // New pages from the address box (Enter, then the Go button) and from
    // the home button: each time the newest tab is the active one.
    const struct {
        const char* sHow;
        std::function<void()> open;
    } opens[] = {
        {"Enter in the address box", [&] { TypeAddress(p, "http://127.0.0.1:9/second", false); }},
        {"the Go button", [&] { TypeAddress(p, "http://127.0.0.1:9/third", true); }},
        {"the home button",
         [&] {
             RECT rc;
             SendMessageW(p.pMain->Toolbar1, TB_GETITEMRECT, frmMain::kHome - 1,
                          reinterpret_cast<LPARAM>(&rc));
             MapWindowPoints(p.pMain->Toolbar1, nullptr, reinterpret_cast<POINT*>(&rc), 2);
             ClickAt(Middle(rc));
         }},
    };
    for (const auto& o : opens) {
        const size_t n = p.Pages().size();
        std::printf("step: a page from %s\n", o.sHow);
        o.open();
        EXPECT_TRUE(WaitUntil(p, [&] { return p.Pages().size() == n + 1; }, &sWhy))
            << "a page from " << o.sHow << ": " << sWhy;
        const std::vector<DrawnTab> drawn = p.ReadBand();
        ASSERT_FALSE(drawn.empty());
        EXPECT_EQ(p.Active(), drawn.back().hWnd) << "the newest tab is not the active page";
    }

    // Pages restored and tiled: a click on another page's caption, then on
    // another page's body, activates it, and the band follows.
    std::printf("step: restore and tile\n");
    OnProgramThread([&] {
        SendMessageW(p.hClient, WM_MDIRESTORE, reinterpret_cast<WPARAM>(p.Active()), 0);
        SendMessageW(p.hClient, WM_MDITILE, MDITILE_VERTICAL, 0);
    });
    EXPECT_TRUE(WaitUntil(p, [] { return true; }, &sWhy)) << "tiled: " << sWhy;
    for (bool bCaption : {true, false}) {
        const HWND hTarget = AnotherPage(p);
        ASSERT_NE(nullptr, hTarget);
        RECT rc;
        GetWindowRect(hTarget, &rc);
        POINT pt = Middle(rc);
        if (bCaption) pt.y = rc.top + GetSystemMetrics(SM_CYFRAME) + GetSystemMetrics(SM_CYCAPTION) / 2;
        std::printf("step: a click on a page's %s\n", bCaption ? "caption" : "body");
        ClickAt(pt);
        EXPECT_TRUE(WaitUntil(p, [&] { return p.Active() == hTarget; }, &sWhy))
            << "a click on a page's " << (bCaption ? "caption: " : "body: ") << sWhy;
    }

    // A new page while the pages are not maximised gets its tab too.
    {
        const size_t n = p.Pages().size();
        std::printf("step: a page from the address box while tiled\n");
        TypeAddress(p, "http://127.0.0.1:9/tiled", false);
        EXPECT_TRUE(WaitUntil(p, [&] { return p.Pages().size() == n + 1; }, &sWhy))
            << "a page opened while tiled: " << sWhy;
    }

    // Ctrl+F6 and Ctrl+Shift+F6 go through the system's window order.
    for (const char* sKeys : {"ctrl+F6", "ctrl+shift+F6"}) {
        const HWND hBefore = p.Active();
        std::printf("step: %s\n", sKeys);
        Xdo(std::string("key ") + sKeys);
        EXPECT_TRUE(WaitUntil(p, [&] { return p.Active() != hBefore; }, &sWhy)) << sKeys << ": " << sWhy;
    }

    // A background page's caption, changed through the page's own TitleChange
    // handler: its tab shows the new text.
    {
        const HWND hPage = AnotherPage(p);
        ASSERT_NE(nullptr, hPage);
        const std::wstring sTitle = L"\x5BA2\x6237\x7BA1\x7406\x4E2D\x5FC3 - \x5168\x90E8\x5BA2\x6237";
        bool bHandled = false;
        std::printf("step: TitleChange of a background page\n");
        OnProgramThread([&] {
            try {
                frmWebBrowser::FromHandle(hPage)->WebBrowser1_TitleChange(sTitle);
                bHandled = true;
            } catch (...) {
            }
        });
        EXPECT_TRUE(bHandled) << "the page's TitleChange handler raised an error";
        const int nWant = DarkPixelsOfText(sTitle.substr(0, 10), false);
        auto shows = [&] {
            for (const DrawnTab& t : p.ReadBand())
                if (t.hWnd == hPage) return std::abs(t.nDarkText - nWant) * 10 < nWant;
            return false;
        };
        EXPECT_TRUE(WaitUntil(p, shows, &sWhy)) << "the renamed page's tab: " << sWhy;
    }

    // A page destroyed with DestroyWindow loses its tab at once, with no
    // mouse message to the band.
    {
        const HWND hPage = AnotherPage(p);
        ASSERT_NE(nullptr, hPage);
        std::printf("step: DestroyWindow of a background page\n");
        OnProgramThread([&] { DestroyWindow(hPage); });
        EXPECT_TRUE(WaitUntil(p, [&] { return !IsWindow(hPage); }, &sWhy, 2000))
            << "after DestroyWindow: " << sWhy;
    }
}

}  // namespace

TEST(ProgramBand, FollowsThePagesOnEveryEverydayPath) {
    Program p;
    EXPECT_EQ(0, RunProgramWithScenario([&] { RunScenario(p); }));
}
