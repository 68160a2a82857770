// Fixture of the rendering tests: frame, MDI client, document windows and
// the control, and the read-back of what a pass drew.
#include "RenderFixture.h"

#include "AppError.h"
#include "CMemoryDC.h"

#include <cstdio>

// SetUp registers these three classes; CreateFrame, NewChild and NewPlainChild create windows of
// them, in that order.
const wchar_t kRenderFrameClass[] = L"RenderTestFrame";
const wchar_t kRenderFormClass[] = L"RenderTestFormPage";
const wchar_t kPlainFormClass[] = L"RenderTestPlainForm";

namespace {

// The client's handle sits in the frame's user data and is null until CreateFrame stores it, so
// earlier messages go to DefFrameProcW without a client. After that each WM_SIZE stretches the
// client over the whole client area of the frame.
LRESULT CALLBACK FrameProc(HWND hWnd, UINT uMsg, WPARAM wParam, LPARAM lParam) {
    HWND hClient = reinterpret_cast<HWND>(GetWindowLongPtrW(hWnd, GWLP_USERDATA));
    if (uMsg == WM_SIZE && hClient) {
        MoveWindow(hClient, 0, 0, LOWORD(lParam), HIWORD(lParam), TRUE);
        return 0;
    }
    return DefFrameProcW(hWnd, hClient, uMsg, wParam, lParam);
}

// An MDI child has to end in DefMDIChildProcW; DefWindowProcW would leave out the MDI part of
// activation, sizing and menu handling.
LRESULT CALLBACK PageProc(HWND hWnd, UINT uMsg, WPARAM wParam, LPARAM lParam) {
    return DefMDIChildProcW(hWnd, uMsg, wParam, lParam);
}

int Channel(COLORREF c, int shift) { return static_cast<int>((c >> shift) & 0xFF); }

}  // namespace

// The incoming colour is logged before any replacement, so the log shows what the control passed
// in. The callback may end the control or destroy the frame, and Color is not touched after it.
// The throw comes last, so the log, the replacement and the callback have all taken effect by
// then.
void RenderEvents::ColorChanged(int32_t& Color) {
    m_lColors.push_back(Color);
    if (m_bReplace) Color = m_lReplacement;
    if (m_onColorChanged) m_onColorChanged();
    if (m_bThrow) throw AppError(5000, L"test", L"raised by the handler");
}

void RenderTest::SetUp() {
    RegisterTestClass(kRenderFrameClass, FrameProc);
    RegisterTestClass(kRenderFormClass, PageProc);
    RegisterTestClass(kPlainFormClass, DefWindowProcW);
}

// The sink is detached before termination, and the control is released before the site it was
// created with. A test may already have terminated the control in a handler, in which case this is
// a second call. A test that destroyed the frame itself sets both handles to null so that it is
// not destroyed again here.
void RenderTest::TearDown() {
    if (m_tabs) {
        m_tabs->SetEventSink(nullptr);
        m_tabs->UserControl_Terminate();
        m_tabs.Reset();
    }
    if (m_hFrame) DestroyWindow(m_hFrame);
    m_hFrame = m_hClient = nullptr;
    // A test can end with a button still held; neither the capture nor queued messages should
    // carry over into the next test.
    ReleaseCapture();
    PumpMessages();
    m_site.reset();
}

void RenderTest::CreateFrame(int w, int h) {
    HINSTANCE hInst = GetModuleHandleW(nullptr);
    m_hFrame = CreateWindowExW(0, kRenderFrameClass, L"render", WS_OVERLAPPEDWINDOW | WS_CLIPCHILDREN,
                               0, 0, w, h, nullptr, nullptr, hInst, nullptr);
    ASSERT_NE(m_hFrame, nullptr);
    CLIENTCREATESTRUCT ccs = {nullptr, 50000};
    // Created with no size: the client gets its real one from FrameProc when the frame is shown,
    // which is why the handle is stored in the user data before ShowWindow.
    m_hClient = CreateWindowExW(WS_EX_CLIENTEDGE, L"MDIClient", nullptr,
                                WS_CHILD | WS_CLIPCHILDREN | WS_VISIBLE, 0, 0, 0, 0, m_hFrame,
                                nullptr, hInst, &ccs);
    ASSERT_NE(m_hClient, nullptr);
    SetWindowLongPtrW(m_hFrame, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(m_hClient));
    ShowWindow(m_hFrame, SW_SHOWNORMAL);
    SetForegroundWindow(m_hFrame);
    UpdateWindow(m_hFrame);
    PumpMessages();
}

// Needs CreateFrame first. The sink is attached before the site loads the control, so events
// raised while loading are logged too. The style is set only after the band is in place.
void RenderTest::LoadControl(int32_t lStyle) {
    m_site = std::make_unique<zrMDITabsSite>(m_hFrame, true);
    m_tabs = zrMDITabs::Create(m_site.get());
    m_tabs->SetEventSink(&m_events);
    m_site->LoadControl(*m_tabs.Get());
    // A frame change now lets the control reserve the band.
    SetWindowPos(m_hClient, nullptr, 0, 0, 0, 0,
                 SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE | SWP_FRAMECHANGED);
    // Measures how far the client area starts from the window's corner: 3 pixels across and kS
    // down. CursorToStrip relies on the kS offset.
    RECT rcWindow;
    GetWindowRect(m_hClient, &rcWindow);
    POINT ptClient = {0, 0};
    ClientToScreen(m_hClient, &ptClient);
    ASSERT_EQ(ptClient.x - rcWindow.left, 3);
    ASSERT_EQ(ptClient.y - rcWindow.top, kS);
    m_tabs->Style(lStyle);
    PumpMessages();
}

// Needs LoadControl first, because the closing Draw goes through m_tabs. A failure is only an
// EXPECT, since ASSERT cannot be used in a function that returns a value.
HWND RenderTest::NewChild(const std::wstring& sCaption) {
    HWND h = CreateMDIWindowW(kRenderFormClass, sCaption.c_str(), WS_VISIBLE | WS_OVERLAPPEDWINDOW,
                              CW_USEDEFAULT, CW_USEDEFAULT, 200, 120, m_hClient,
                              GetModuleHandleW(nullptr), 0);
    EXPECT_NE(h, nullptr);
    PumpMessages();
    // A pass now gives the new window its tab at the right end.
    Draw();
    return h;
}

// Created directly instead of through the MDI client's own creation, so the client does not count
// it as an MDI child and WM_MDIGETACTIVE can still return null while it has a tab.
HWND RenderTest::NewPlainChild(const std::wstring& sCaption) {
    HWND h = CreateWindowExW(0, kPlainFormClass, sCaption.c_str(), WS_CHILD | WS_VISIBLE, 10, 10,
                             100, 60, m_hClient, nullptr, GetModuleHandleW(nullptr), nullptr);
    EXPECT_NE(h, nullptr);
    PumpMessages();
    Draw();
    return h;
}

// Does not touch m_tabs itself, so a handler may end the control while this runs.
void RenderTest::Activate(HWND hChild) {
    SendMessageW(m_hClient, WM_MDIACTIVATE, reinterpret_cast<WPARAM>(hChild), 0);
    PumpMessages();
}

// GDI batches its calls; the flush makes the pass's output complete before a test reads pixels.
void RenderTest::Draw() {
    Access::Redraw(*m_tabs.Get());
    GdiFlush();
}

// Uses the window DC, because the band lies outside the client area, where a client DC cannot
// paint.
void RenderTest::FillBand(COLORREF c) {
    HDC hdc = GetWindowDC(m_hClient);
    RECT rcBand = {0, 0, W(), kS};
    HBRUSH hBrush = CreateSolidBrush(c);
    FillRect(hdc, &rcBand, hBrush);
    DeleteObject(hBrush);
    ReleaseDC(m_hClient, hdc);
    GdiFlush();
}

// Coordinates count from the window's outer corner, so band rows are 0 to kS - 1. GetPixel returns
// CLR_INVALID for a point outside the clipping region.
COLORREF RenderTest::WinPx(int x, int y) {
    HDC hdc = GetWindowDC(m_hClient);
    COLORREF c = GetPixel(hdc, x, y);
    ReleaseDC(m_hClient, hdc);
    return c;
}

// Reads the surface of the tab row, in the coordinates of Tab() and before scrolling; RowToWindowX
// converts such an x for WinPx.
COLORREF RenderTest::RowPx(int x, int y) {
    return GetPixel(Access::TabDC(*m_tabs.Get()).hDc(), x, y);
}

COLORREF RenderTest::MemPx(int x, int y) {
    return GetPixel(Access::MemDC(*m_tabs.Get()).hDc(), x, y);
}

// With x 100 and a scroll of 30 the result is 70 in style 2 and 72 in the other styles.
int RenderTest::RowToWindowX(int x) {
    const int32_t lScroll = Access::Scroll(*m_tabs.Get());
    return Access::StyleValue(*m_tabs.Get()) == 2 ? x - lScroll : x - lScroll + 2;
}

int RenderTest::W() {
    RECT rc;
    GetWindowRect(m_hClient, &rc);
    return rc.right - rc.left;
}

int RenderTest::H() {
    RECT rc;
    GetWindowRect(m_hClient, &rc);
    return rc.bottom - rc.top;
}

// Tabs count from 1. A bad index fails the test and yields an empty rectangle instead of reaching
// into the layout.
RECT RenderTest::Tab(long i) {
    const CBandLayout& layout = Access::Layout(*m_tabs.Get());
    EXPECT_TRUE(i >= 1 && i <= layout.TabRectCount()) << "tab " << i;
    return i >= 1 && i <= layout.TabRectCount() ? layout.TabRect(i) : RECT{};
}

// Counts the control's list, which can still hold a page that has been closed since the last
// update.
long RenderTest::TabCount() { return Access::Tabs(*m_tabs.Get()).Count(); }

// Returns 0 when no tab belongs to the window, which cannot be mistaken for an index because those
// start at 1.
long RenderTest::TabIndex(HWND hChild) {
    auto& c = Access::Tabs(*m_tabs.Get());
    for (long i = 1; i <= c.Count(); ++i)
        if (reinterpret_cast<HWND>(static_cast<intptr_t>(c.Item(i))) == hChild) return i;
    return 0;
}

int RenderTest::CaptionWidth(const std::wstring& sCaption, bool bBold) {
    if (sCaption.empty()) return 0;
    HDC hScreen = GetDC(nullptr);
    HDC hdc = CreateCompatibleDC(hScreen);
    LOGFONTW lf = {};
    // 825 hundredths of a point: at 96 dpi this is 825 * 96 / 7200 = 11, negated because a
    // negative height asks for character height, not cell height.
    lf.lfHeight = -MulDiv(825, GetDeviceCaps(hdc, LOGPIXELSY), 7200);
    lf.lfWeight = bBold ? FW_BOLD : FW_NORMAL;
    lstrcpyW(lf.lfFaceName, L"Tahoma");
    HFONT hFont = CreateFontIndirectW(&lf);
    HGDIOBJ hOld = SelectObject(hdc, hFont);
    SIZE sz = {};
    GetTextExtentPoint32W(hdc, sCaption.c_str(), static_cast<int>(sCaption.size()), &sz);
    // The font must be out of the DC before it can be deleted.
    SelectObject(hdc, hOld);
    DeleteObject(hFont);
    DeleteDC(hdc);
    ReleaseDC(nullptr, hScreen);
    return sz.cx;
}

// Moves the real cursor, since hit testing is given no point. Band rows have a negative client y:
// strip point (50, 12) becomes client x 48 and y 12 - kS.
void RenderTest::CursorToStrip(int x, int y) {
    POINT pt = {x - 2, y - kS};
    ClientToScreen(m_hClient, &pt);
    SetCursorPos(pt.x, pt.y);
}

// Both mixes go through CMemoryDC::AlphaBlend, so a change there moves this expected colour as
// well.
COLORREF SlantedHotColor() {
    const int32_t lInner = CMemoryDC::AlphaBlend(Ole(COLOR_WINDOW), Ole(COLOR_BTNFACE), 220);
    return static_cast<COLORREF>(CMemoryDC::AlphaBlend(Ole(COLOR_HIGHLIGHT), lInner, 85));
}

COLORREF GradientRow(COLORREF top, COLORREF bottom, int h, int row) {
    if (h <= 1) {
        return RGB(Channel(bottom, 0) / 2 + Channel(top, 0) / 2,
                   Channel(bottom, 8) / 2 + Channel(top, 8) / 2,
                   Channel(bottom, 16) / 2 + Channel(top, 16) / 2);
    }
    const int n = h - 1;
    int c[3];
    for (int k = 0; k < 3; ++k) {
        const int c1 = Channel(bottom, 8 * k), c2 = Channel(top, 8 * k);
        // The product is divided, not the step: from 200 to 100 over 8 rows, row 1 is 200 - 14 =
        // 186 and row 7 exactly 100, where a truncated step of 14 would end at 102.
        c[k] = c2 + ((c1 - c2) * row) / n;
    }
    return RGB(c[0], c[1], c[2]);
}

// Prints the raw COLORREF, so blue comes first: RGB(127, 157, 185) becomes #B99D7F.
std::string Hex(COLORREF c) {
    char buf[16];
    std::snprintf(buf, sizeof(buf), "#%06lX", static_cast<unsigned long>(c));
    return buf;
}

// Both shapes share their last three corners; only the slanted one starts outside the rectangle,
// 12 pixels to its left.
TabBody::TabBody(const RECT& r, bool bSlanted) : hRgn(nullptr), box() {
    const LONG L = r.left, T = r.top, R = r.right, B = r.bottom;
    const POINT slanted[5] = {{L - 12, B - 2}, {L + 3, T + 3}, {L + 8, T + 1}, {R - 2, T + 2},
                              {R - 3, B - 1}};
    const POINT plain[5] = {{L + 1, B - 1}, {L + 1, T + 4}, {L + 8, T + 1}, {R - 2, T + 2},
                            {R - 3, B - 1}};
    hRgn = CreatePolygonRgn(bSlanted ? slanted : plain, 5, ALTERNATE);
    GetRgnBox(hRgn, &box);
}

TabBody::~TabBody() { DeleteObject(hRgn); }

COLORREF TabBody::Gradient(COLORREF top, COLORREF bottom, int y) const {
    return GradientRow(top, bottom, box.bottom - box.top, y - box.top);
}
