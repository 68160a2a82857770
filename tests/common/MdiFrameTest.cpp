// MdiFrameTest: the tab strip tests' fixture over the MDI frame.
#include "MdiFrameTest.h"

#include "Owners.h"

#include <cstdio>

// These steps take a real MDI frame with the tab strip control through creation, input and
// drawing, then read back what the control drew and laid out. The handles, control and site they
// share live in CMdiFrame. The frame has to exist before the control is loaded, and the control
// before Draw, Tab or the surface readers, which go straight through m_tabs. Steps such as
// Activate and ResizeFrame pump the queue so that posted work is done when they return, while Draw
// runs a pass at once.
const wchar_t kPlainFormClass[] = L"TestPlainForm";

void MdiFrameTest::SetUp() {
    RegisterTestClass(kPlainFormClass, DefWindowProcW);
    // The log is global to the process, so entries from an earlier test would otherwise still be
    // in it.
    ClearLog();
}

// The control is terminated while its frame still stands, and the site is dropped last, after the
// pump has emptied the queue.
void MdiFrameTest::TearDown() {
    TerminateControl();
    DestroyFrame();
    ReleaseCapture();
    PumpMessages();
    m_site.reset();
}

void MdiFrameTest::CreateFrame(int w, int h) { CreateFrameAt(0, 0, w, h); }

// A failed ASSERT leaves only this helper; the calling test runs on unless it checks for a fatal
// failure itself.
void MdiFrameTest::CreateFrameAt(int x, int y, int w, int h) { ASSERT_TRUE(Create(x, y, w, h)); }

void MdiFrameTest::LoadDesigned(bool bUserMode) { Load(bUserMode); }

void MdiFrameTest::LoadControl(int32_t lStyle) {
    LoadAtRunTime();
    RECT rcWindow;
    GetWindowRect(m_hClient, &rcWindow);
    POINT ptClient = {0, 0};
    // The client origin less the window's corner is the width of the non-client edge. With the
    // window at (100, 100) the client area must begin at (103, 125): the border on the left, the
    // band on top.
    ClientToScreen(m_hClient, &ptClient);
    ASSERT_EQ(ptClient.x - rcWindow.left, kBorder);
    ASSERT_EQ(ptClient.y - rcWindow.top, kS);
    m_tabs->Style(lStyle);
    PumpMessages();
}

void MdiFrameTest::Open(int n, int32_t lStyle, int w) {
    ASSERT_TRUE(Create(0, 0, w, 300));
    Load(true);
    m_tabs->Style(lStyle);
    ReserveBand();
    // Sent by hand, so the frame's procedure sees an activation even if the system gave the
    // foreground to another window.
    SendMessageW(m_hFrame, WM_ACTIVATE, WA_ACTIVE, 0);
    UpdateWindow(m_hFrame);
    PumpMessages();
    for (int i = 1; i <= n; ++i) NewPage(CaptionOf(i));
}

void MdiFrameTest::ResizeFrame(int w, int h) {
    SetWindowPos(m_hFrame, nullptr, 0, 0, w, h, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    PumpMessages();
}

HWND MdiFrameTest::NewChild(const std::wstring& sCaption) {
    HWND h = OpenPage(sCaption);
    EXPECT_NE(h, nullptr);
    PumpMessages();
    Draw();
    return h;
}

HWND MdiFrameTest::NewPlainChild(const std::wstring& sCaption) {
    // Created directly under the MDI client, not through WM_MDICREATE, so the client does not
    // manage it as a page. The class is the one SetUp registers.
    HWND h = CreateWindowExW(0, kPlainFormClass, sCaption.c_str(), WS_CHILD | WS_VISIBLE, 10, 10,
                             100, 60, m_hClient, nullptr, GetModuleHandleW(nullptr), nullptr);
    EXPECT_NE(h, nullptr);
    PumpMessages();
    Draw();
    return h;
}

// Unlike NewChild this forces no draw pass. Handles are kept in opening order, so after Open,
// m_hPages[0] has caption number 1 and the last page is active.
HWND MdiFrameTest::NewPage(const std::wstring& sCaption) {
    HWND h = OpenPage(sCaption);
    EXPECT_NE(h, nullptr);
    m_hPages.push_back(h);
    Activate(h);
    return h;
}

std::wstring MdiFrameTest::CaptionOf(int i) {
    return L"Customer account " + std::to_wstring(i) + L" of the region";
}

void MdiFrameTest::Activate(HWND hChild) {
    SendMessageW(m_hClient, WM_MDIACTIVATE, reinterpret_cast<WPARAM>(hChild), 0);
    PumpMessages();
}

void MdiFrameTest::ActivateAsAClickDoes(HWND hChild) {
    // SWP_NOACTIVATE must stay out: with it the child would only be restacked and get no
    // WM_CHILDACTIVATE.
    SetWindowPos(hChild, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
    ASSERT_EQ(ActiveChild(), hChild) << "the page was not activated";
}

void MdiFrameTest::SendFrameActivation(bool bActive) {
    SendMessageW(m_hFrame, WM_ACTIVATE, bActive ? WA_ACTIVE : WA_INACTIVE, 0);
    PumpMessages();
}

void MdiFrameTest::MouseAt(const RECT& rcWindow, UINT uMsg) {
    // Window coordinates become client coordinates by taking off border and band. A rectangle
    // {103, 5, 123, 21} has its middle at (113, 13), which gives (110, -12); the negative y lies
    // in the band.
    CursorToClient((rcWindow.left + rcWindow.right) / 2 - kBorder, (rcWindow.top + rcWindow.bottom) / 2 - kS);
    if (GetCapture() == m_hClient)
        ClientMessage(uMsg);
    else
        BandMessage(uMsg);
}

void MdiFrameTest::MouseOffBand(UINT uMsg) {
    // Client (20, 40) is (23, 65) in the window, well below the 25 rows of the band. The cursor
    // moves even when no message follows.
    CursorToClient(20, 40);
    if (GetCapture() == m_hClient) ClientMessage(uMsg);
}

void MdiFrameTest::CreateDesignedFrame() {
    CreateFrameAt(40, 40, 600, 440);
    LoadDesigned();
    ResizeFrame(640, 480);
}

void MdiFrameTest::Draw() {
    Access::Redraw(*m_tabs.Get());
    GdiFlush();
}

void MdiFrameTest::FillBand(COLORREF c) {
    WindowDC dc(m_hClient);
    // A window DC counts from the window's corner, so this covers rows 0 to 24, side borders
    // included. Pixels that a later pass leaves alone keep this colour.
    const RECT rcBand = {0, 0, W(), kS};
    OwnedBrush brush(CreateSolidBrush(c));
    FillRect(dc.Get(), &rcBand, brush.Get());
    GdiFlush();
}

void MdiFrameTest::RepaintFrame() {
    RedrawWindow(m_hFrame, nullptr, nullptr, RDW_FRAME | RDW_INVALIDATE | RDW_UPDATENOW);
    PumpMessages();
}

COLORREF MdiFrameTest::WinPx(int x, int y) {
    // The client area's pixel (x, y) is at (x + 3, y + 25) here once the band is reserved. A point
    // outside the clip region reads as CLR_INVALID.
    HDC hdc = GetWindowDC(m_hClient);
    COLORREF c = GetPixel(hdc, x, y);
    ReleaseDC(m_hClient, hdc);
    return c;
}

COLORREF MdiFrameTest::ScreenPx(int x, int y) {
    RECT rc;
    GetWindowRect(m_hClient, &rc);
    return WinPx(x - rc.left, y - rc.top);
}

COLORREF MdiFrameTest::RowPx(int x, int y) { return GetPixel(Access::TabDC(*m_tabs.Get()).hDc(), x, y); }

COLORREF MdiFrameTest::MemPx(int x, int y) { return GetPixel(Access::MemDC(*m_tabs.Get()).hDc(), x, y); }

// With a scroll of 30, tab-row column 50 shows at window column 20 in style 2 and at 22 in the
// others, where the row starts two pixels in.
int MdiFrameTest::RowToWindowX(int x) {
    const int32_t lScroll = Access::Scroll(*m_tabs.Get());
    return Access::StyleValue(*m_tabs.Get()) == 2 ? x - lScroll : x - lScroll + 2;
}

RECT MdiFrameTest::Band() {
    RECT rc;
    GetWindowRect(m_hClient, &rc);
    rc.bottom = rc.top + kS;
    return rc;
}

int MdiFrameTest::W() { return ClientWindowRect().right; }

int MdiFrameTest::WindowHeight() { return ClientWindowRect().bottom; }

RECT MdiFrameTest::Tab(long i) {
    const CBandLayout& layout = Access::Layout(*m_tabs.Get());
    // Tabs count from 1. A bad index is recorded as a failure and gives an empty rectangle, so
    // TabRect is not asked for it.
    EXPECT_TRUE(i >= 1 && i <= layout.TabRectCount()) << "tab " << i;
    return i >= 1 && i <= layout.TabRectCount() ? layout.TabRect(i) : RECT{};
}

RECT MdiFrameTest::TabOnWindow(long i) {
    const RECT r = Tab(i);
    return RECT{RowToWindowX(r.left), r.top, RowToWindowX(r.right), r.bottom};
}

long MdiFrameTest::TabCount() { return Access::TabCount(*m_tabs.Get()); }

long MdiFrameTest::TabIndex(HWND hChild) { return Access::TabPosition(*m_tabs.Get(), hChild); }

int MdiFrameTest::CaptionWidth(const std::wstring& sCaption, bool bBold) {
    if (sCaption.empty()) return 0;
    HDC hScreen = GetDC(nullptr);
    HDC hdc = CreateCompatibleDC(hScreen);
    LOGFONTW lf = {};
    // 8.25 points in hundredths over 72 points per inch: at 96 dpi 825 * 96 / 7200 = 11. The minus
    // sign asks for character height, not cell height.
    lf.lfHeight = -MulDiv(825, GetDeviceCaps(hdc, LOGPIXELSY), 7200);
    lf.lfWeight = bBold ? FW_BOLD : FW_NORMAL;
    lstrcpyW(lf.lfFaceName, L"Tahoma");
    HFONT hFont = CreateFontIndirectW(&lf);
    HGDIOBJ hOld = SelectObject(hdc, hFont);
    SIZE sz = {};
    GetTextExtentPoint32W(hdc, sCaption.c_str(), static_cast<int>(sCaption.size()), &sz);
    SelectObject(hdc, hOld);
    DeleteObject(hFont);
    DeleteDC(hdc);
    ReleaseDC(nullptr, hScreen);
    return sz.cx;
}

std::wstring MdiFrameTest::CaptionOfWidth(int lWidth, bool bBold) {
    const std::wstring sChars = L"ilfrtjsaceoxbdhnpqugkvyzwmAEFLTBCDKNHORSUVXYMWQ";
    std::vector<int> widths;
    for (wchar_t c : sChars) widths.push_back(CaptionWidth(std::wstring(1, c), bBold));
    // reach[n][w]: a last character of n characters w wide, or -1.
    std::vector<std::vector<int>> reach(11, std::vector<int>(static_cast<size_t>(lWidth) + 1, -1));
    // No characters are 0 wide, the start for every sum. The 0 only marks this as reachable; the
    // walk back stops before reading it as a character.
    reach[0][0] = 0;
    for (int n = 1; n <= 10; ++n)
        for (int w = 0; w <= lWidth; ++w)
            for (size_t k = 0; k < widths.size() && reach[n][w] < 0; ++k)
                if (widths[k] <= w && reach[n - 1][w - widths[k]] >= 0) reach[n][w] = static_cast<int>(k);
    // Shortest captions first, rebuilt from the last character back. If i is 3 wide, a is the
    // first character 6 wide and none is 9 wide, a width of 9 fails for n = 1; for n = 2 it takes
    // i, leaves 6, takes a, and gives "ia".
    for (int n = 1; n <= 10; ++n) {
        if (reach[n][lWidth] < 0) continue;
        std::wstring s;
        for (int m = n, w = lWidth; m > 0; --m) {
            const int k = reach[m][w];
            s += sChars[static_cast<size_t>(k)];
            w -= widths[static_cast<size_t>(k)];
        }
        // Text as a whole may measure differently from the sum of its characters, so only a
        // measured match is returned.
        if (CaptionWidth(s, bBold) == lWidth) return s;
    }
    ADD_FAILURE() << "no caption of ten characters is " << lWidth << " pixels wide";
    return L"";
}

std::string Hex(COLORREF c) {
    char buf[16];
    // A COLORREF keeps red in its lowest byte, so the parts are taken singly: RGB(255, 128, 0) is
    // 0x000080FF and prints as #FF8000.
    std::snprintf(buf, sizeof(buf), "#%02X%02X%02X", GetRValue(c), GetGValue(c), GetBValue(c));
    return buf;
}
