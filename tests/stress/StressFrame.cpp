// StressFrame: the frame, MDI client, document windows and control of the
// stress runs, the invariants of the control's state, and the read-back.
#include "StressFrame.h"

#include "CEasySubclass_v1.h"
#include "WinTest.h"

#include <cstdio>
#include <cstring>
#include <set>

// Builds a real frame window with an MDI client, puts the tab control on it, and lets a test open
// documents, move the cursor, send mouse messages and check the result. Create comes first, then
// LoadControl, then the gestures; TerminateControl has to run before DestroyFrame, as the
// destructor does it. Create puts a counting procedure on the client before the control is loaded,
// and that is where draw passes are counted. Options for single documents are kept as window
// properties, which ChildProc reads. NonClientReader copies the band and border from the screen
// for comparison.
const wchar_t kStressFormClass[] = L"StressFormPage";
const wchar_t kStressPlainClass[] = L"StressPlainDoc";
const wchar_t kStressLowerClass[] = L"StressformDoc";
const wchar_t kStressInnerClass[] = L"StressInnerPanel";

namespace {

const wchar_t kStressFrameClass[] = L"StressFrameWindow";
const wchar_t kPrevProcProp[] = L"StressPrevProc";
const wchar_t kRefuseProp[] = L"StressRefuseClose";
const wchar_t kCloseOnActivateProp[] = L"StressCloseOnActivate";
const int kStrip = 25;
const int kBorder = 3;

// Both counters belong to the process, not to a frame, and nothing here resets them; for the
// figure of one run, subtract the value at its start.
long g_lDrawPasses = 0;
long g_lRefusedCloses = 0;

LRESULT CALLBACK FrameProc(HWND hWnd, UINT uMsg, WPARAM wParam, LPARAM lParam) {
    // Null until Create has stored the client. After that DefFrameProcW needs it to fit the client
    // into the frame on WM_SIZE.
    HWND hClient = reinterpret_cast<HWND>(GetWindowLongPtrW(hWnd, GWLP_USERDATA));
    return DefFrameProcW(hWnd, hClient, uMsg, wParam, lParam);
}

// Document windows close by being destroyed, unless told to refuse; one
// may be told to close another window when it is activated.
LRESULT CALLBACK ChildProc(HWND hWnd, UINT uMsg, WPARAM wParam, LPARAM lParam) {
    // Returning here keeps the message from DefMDIChildProcW, which would close the document.
    if (uMsg == WM_CLOSE && GetPropW(hWnd, kRefuseProp)) {
        ++g_lRefusedCloses;
        return 0;
    }
    // Both the document losing activation and the one gaining it get this message; lParam names
    // the one gaining it.
    if (uMsg == WM_MDIACTIVATE && reinterpret_cast<HWND>(lParam) == hWnd) {
        // The property is removed before the target is destroyed, so the order works once and
        // cannot fire again if the destruction causes another activation.
        if (HWND hTarget = static_cast<HWND>(RemovePropW(hWnd, kCloseOnActivateProp)))
            SendMessageW(GetParent(hWnd), WM_MDIDESTROY, reinterpret_cast<WPARAM>(hTarget), 0);
    }
    return DefMDIChildProcW(hWnd, uMsg, wParam, lParam);
}

// Under the control's thunk on the MDI client: a draw pass asks for the
// active child with the address of a flag; the command sequences and the
// mouse handling ask without one.
LRESULT CALLBACK ClientCountingProc(HWND hWnd, UINT uMsg, WPARAM wParam, LPARAM lParam) {
    WNDPROC pNext = reinterpret_cast<WNDPROC>(GetPropW(hWnd, kPrevProcProp));
    // A test that sends this message to the client with a flag address of its own adds to the
    // count too.
    if (uMsg == WM_MDIGETACTIVE && lParam != 0) ++g_lDrawPasses;
    const LRESULT r = CallWindowProcW(pNext, hWnd, uMsg, wParam, lParam);
    // Removed only after the call above, the last one that needs the previous procedure;
    // properties have to be gone before the window is.
    if (uMsg == WM_NCDESTROY) RemovePropW(hWnd, kPrevProcProp);
    return r;
}

void Register(const wchar_t* sName, WNDPROC proc, HBRUSH hbr) {
    WNDCLASSEXW wc = {};
    // Create registers the classes each time, so a name already known is left alone. The first
    // registration wins: a different procedure or brush passed later has no effect.
    if (GetClassInfoExW(GetModuleHandleW(nullptr), sName, &wc)) return;
    wc.cbSize = sizeof(wc);
    wc.lpfnWndProc = proc;
    wc.hInstance = GetModuleHandleW(nullptr);
    wc.hCursor = LoadCursorW(nullptr, IDC_ARROW);
    wc.hbrBackground = hbr;
    wc.lpszClassName = sName;
    RegisterClassExW(&wc);
}

BOOL CALLBACK CollectFormWindow(HWND hWnd, LPARAM lParam) {
    char sClass[260] = {};
    GetClassNameA(hWnd, sClass, sizeof(sClass));
    // The search is case-sensitive: StressFormPage is collected, StressformDoc and StressPlainDoc
    // are not.
    if (std::strstr(sClass, "Form")) reinterpret_cast<std::vector<HWND>*>(lParam)->push_back(hWnd);
    return TRUE;
}

std::string DescribeWindow(const char* sWhat, HWND h) {
    char sClass[260] = {};
    GetClassNameA(h, sClass, sizeof(sClass));
    char buf[400];
    std::snprintf(buf, sizeof(buf), "%s%p (class \"%s\", %s, parent %p)", sWhat, static_cast<void*>(h),
                  sClass, IsWindow(h) ? "exists" : "gone", static_cast<void*>(GetParent(h)));
    return buf;
}

// Goes through intptr_t so that the 32-bit number is widened to pointer size before the cast; the
// result can be compared with handles from EnumChildWindows.
HWND H(int32_t h) { return reinterpret_cast<HWND>(static_cast<intptr_t>(h)); }

}  // namespace

// Keeps printable ASCII, 32 to 126, and turns each other wchar_t into a question mark, so the
// length stays the same and a message prints on any console.
std::string Narrow(const std::wstring& s) {
    std::string out;
    for (wchar_t c : s) out += (c >= 32 && c < 127) ? static_cast<char>(c) : '?';
    return out;
}

// The control goes while its windows still exist. Both calls do nothing the second time, so a test
// may have made them already.
StressFrame::~StressFrame() {
    TerminateControl();
    DestroyFrame();
}

void StressFrame::RegisterClasses() {
    // A class brush may be a system colour number plus one; the one is added because colour number
    // 0 would otherwise read as no brush.
    Register(kStressFrameClass, FrameProc, reinterpret_cast<HBRUSH>(COLOR_APPWORKSPACE + 1));
    Register(kStressFormClass, ChildProc, reinterpret_cast<HBRUSH>(COLOR_WINDOW + 1));
    Register(kStressPlainClass, ChildProc, reinterpret_cast<HBRUSH>(COLOR_WINDOW + 1));
    Register(kStressLowerClass, ChildProc, reinterpret_cast<HBRUSH>(COLOR_WINDOW + 1));
    // These windows sit inside a document and are not MDI children themselves, so they take the
    // ordinary default procedure.
    Register(kStressInnerClass, DefWindowProcW, reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1));
}

// On false a frame may already exist; its handle is kept, and the destructor destroys it.
bool StressFrame::Create(int x, int y, int w, int h) {
    RegisterClasses();
    HINSTANCE hInst = GetModuleHandleW(nullptr);
    m_hFrame = CreateWindowExW(0, kStressFrameClass, L"stress", WS_OVERLAPPEDWINDOW | WS_CLIPCHILDREN,
                               x, y, w, h, nullptr, nullptr, hInst, nullptr);
    if (!m_hFrame) return false;
    // No window menu, and document windows get the identifiers 50000, 50001 and so on, so the
    // frame's own command numbers must stay below that.
    CLIENTCREATESTRUCT ccs = {nullptr, 50000};
    // Made with no size; the frame's first WM_SIZE gives it one.
    m_hClient = CreateWindowExW(WS_EX_CLIENTEDGE, L"MDIClient", nullptr,
                                WS_CHILD | WS_CLIPCHILDREN | WS_VISIBLE, 0, 0, 0, 0, m_hFrame,
                                nullptr, hInst, &ccs);
    if (!m_hClient) return false;
    // Must be stored before ShowWindow, or the frame would handle its first WM_SIZE without
    // knowing the client.
    SetWindowLongPtrW(m_hFrame, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(m_hClient));
    WNDPROC pPrev = reinterpret_cast<WNDPROC>(GetWindowLongPtrW(m_hClient, GWLP_WNDPROC));
    // The property is set before the procedure is swapped, because ClientCountingProc calls
    // whatever it finds there from its first message on.
    SetPropW(m_hClient, kPrevProcProp, reinterpret_cast<HANDLE>(pPrev));
    SetWindowLongPtrW(m_hClient, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(ClientCountingProc));
    // The counting procedure, not MDIClient's own, is what the client has before the control is
    // loaded.
    m_pClientProcBefore = ClientCountingProc;
    ShowWindow(m_hFrame, SW_SHOWNORMAL);
    SetForegroundWindow(m_hFrame);
    UpdateWindow(m_hFrame);
    return true;
}

// Needs the frame from Create. Call TerminateControl before loading again: the assignment below
// destroys the old site, whose pointer the old control was given.
void StressFrame::LoadControl(IzrMDITabsEvents* pEvents) {
    m_site = std::make_unique<zrMDITabsSite>(m_hFrame, true);
    m_tabs = zrMDITabs::Create(m_site.get());
    // Set before loading, so that events raised while the control loads reach the sink too.
    m_tabs->SetEventSink(pEvents);
    m_site->LoadControl(*m_tabs.Get());
    // The frame lays out its client again, so the band is reserved now.
    SetWindowPos(m_hClient, nullptr, 0, 0, 0, 0,
                 SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE | SWP_FRAMECHANGED);
}

void StressFrame::TerminateControl() {
    if (!m_tabs) return;
    // The sink is detached first, so nothing raised during termination reaches it; the reference
    // is dropped last.
    m_tabs->SetEventSink(nullptr);
    m_tabs->UserControl_Terminate();
    m_tabs.Reset();
}

void StressFrame::DestroyFrame() {
    // A test may have destroyed the frame itself, hence IsWindow. Destroying the frame takes the
    // client and all documents with it.
    if (m_hFrame && IsWindow(m_hFrame)) DestroyWindow(m_hFrame);
    m_hFrame = m_hClient = nullptr;
}

// The class decides whether the document counts as a Form window. dwStyle can only add to the
// styles given here, not take any away. Returns null when the window cannot be made.
HWND StressFrame::NewChild(const wchar_t* sClass, const std::wstring& sCaption, DWORD dwStyle) {
    return CreateMDIWindowW(sClass, sCaption.c_str(), WS_VISIBLE | WS_OVERLAPPEDWINDOW | dwStyle,
                            CW_USEDEFAULT, CW_USEDEFAULT, 220, 140, m_hClient,
                            GetModuleHandleW(nullptr), 0);
}

// With a class name that contains "Form" the inner window is found by FormWindows too, though it
// is no document.
HWND StressFrame::NewInner(HWND hParent, const wchar_t* sClass) {
    return CreateWindowExW(0, sClass, L"inner", WS_CHILD | WS_VISIBLE, 4, 4, 60, 30, hParent, nullptr,
                           GetModuleHandleW(nullptr), nullptr);
}

void StressFrame::RefuseClose(HWND hWnd, bool bRefuse) {
    if (bRefuse)
        SetPropW(hWnd, kRefuseProp, reinterpret_cast<HANDLE>(1));
    else
        RemovePropW(hWnd, kRefuseProp);
}

// Holds for one activation of hWnd. A later call replaces the target, and a null target leaves
// nothing to destroy.
void StressFrame::CloseOnActivation(HWND hWnd, HWND hTarget) {
    SetPropW(hWnd, kCloseOnActivateProp, hTarget);
}

std::vector<HWND> StressFrame::FormWindows() const {
    std::vector<HWND> out;
    // EnumChildWindows goes through all descendants, so windows nested inside documents are tested
    // as well.
    if (m_hClient) EnumChildWindows(m_hClient, CollectFormWindow, reinterpret_cast<LPARAM>(&out));
    return out;
}

// Returns the first violation found, or an empty string. LoadControl must have run, since the
// control is used without a test. Pass bAfterDraw only right after a draw pass: between draws,
// windows may have come or gone without the tab list knowing.
std::string StressFrame::CheckInvariants(bool bAfterDraw) {
    zrMDITabs& o = *m_tabs.Get();
    const auto& cTabs = Access::Tabs(o);
    const auto& cColors = Access::ColorIndex(o);
    char buf[256];
    // Equal counts make each position in the loop valid in both collections.
    if (cTabs.Count() != cColors.Count()) {
        std::snprintf(buf, sizeof(buf), "m_cTabs has %ld items, m_cColorIndex %ld", cTabs.Count(),
                      cColors.Count());
        return buf;
    }
    std::set<std::wstring> keys;
    for (long i = 1; i <= cTabs.Count(); ++i) {
        const std::wstring& k = cTabs.Key(i);
        if (k != cColors.Key(i))
            return "key at position " + std::to_string(i) + " differs: " + Narrow(k) + " / " +
                   Narrow(cColors.Key(i));
        // The key must follow from the handle stored beside it, so an item put under another
        // window's key is found here.
        if (k != Access::TabKey(cTabs.Item(i)))
            return "key " + Narrow(k) + " is not the key of its handle";
        if (!keys.insert(k).second) return "key " + Narrow(k) + " is there twice";
        const int32_t c = cColors.Item(i);
        if (c < 1 || c > 8)
            return "colour number " + std::to_string(c) + " at position " + std::to_string(i);
    }
    if (Access::Scroll(o) < 0) return "m_lScroll is " + std::to_string(Access::Scroll(o));
    // The data model: button codes 0..3, a pressed tab 0 or a position.
    for (int32_t b : {Access::HotButton(o), Access::PressedButton(o)})
        if (b < 0 || b > 3) return "button code " + std::to_string(b);
    if (Access::PressedTab(o) < 0 || Access::PressedTab(o) > cTabs.Count())
        return "m_lPressedTab " + std::to_string(Access::PressedTab(o)) + " with " +
               std::to_string(cTabs.Count()) + " tabs";
    // Unlike a tab's own colour, which starts at 1, this may also be 0.
    if (Access::NextColor(o) < 0 || Access::NextColor(o) > 8)
        return "m_lNextColor " + std::to_string(Access::NextColor(o));
    // The band stays reserved whatever the size, once there is room for it.
    const RECT rcW = ClientWindowRect();
    // Room means at least 6 by 28 pixels. A window of 700 by 400 must then have its client area at
    // (3, 25) with a size of 694 by 372.
    if (rcW.right >= 2 * kBorder && rcW.bottom >= kStrip + kBorder) {
        RECT rcC = {};
        GetClientRect(m_hClient, &rcC);
        POINT pt = {0, 0};
        ClientToScreen(m_hClient, &pt);
        RECT rcScreen = {};
        GetWindowRect(m_hClient, &rcScreen);
        if (pt.x - rcScreen.left != kBorder || pt.y - rcScreen.top != kStrip ||
            rcC.right != rcW.right - 2 * kBorder || rcC.bottom != rcW.bottom - kStrip - kBorder) {
            std::snprintf(buf, sizeof(buf),
                          "client area at (%ld, %ld) size %ld x %ld in a window of %ld x %ld",
                          pt.x - rcScreen.left, pt.y - rcScreen.top, rcC.right, rcC.bottom,
                          rcW.right, rcW.bottom);
            return buf;
        }
    }
    if (bAfterDraw) {
        std::vector<HWND> found = FormWindows();
        std::set<HWND> want(found.begin(), found.end());
        std::set<HWND> have;
        for (long i = 1; i <= cTabs.Count(); ++i) have.insert(H(cTabs.Item(i)));
        // Sets hide repeated handles, so the count is compared too; the loops below name each
        // window found on one side only.
        if (want != have || static_cast<long>(want.size()) != cTabs.Count()) {
            std::snprintf(buf, sizeof(buf), "after a draw: %ld tabs for %u Form windows",
                          cTabs.Count(), static_cast<unsigned>(want.size()));
            std::string s = buf;
            for (HWND h : want)
                if (!have.count(h)) s += DescribeWindow(", no tab for ", h);
            for (HWND h : have)
                if (!want.count(h)) s += DescribeWindow(", a tab for ", h);
            return s;
        }
    }
    return std::string();
}

RECT StressFrame::ClientWindowRect() const {
    RECT rc = {};
    GetWindowRect(m_hClient, &rc);
    // Moved to the origin, so right and bottom are the width and height: (200, 150, 900, 550)
    // becomes (0, 0, 700, 400).
    OffsetRect(&rc, -rc.left, -rc.top);
    return rc;
}

// Takes a point in the strip's coordinates and moves the real cursor there. Points in the band get
// a negative client y: strip (10, 12) becomes client (8, -13), which is column 11, row 12 of the
// window.
void StressFrame::CursorToStrip(int x, int y) const {
    POINT pt = {x - 2, y - kStrip};
    ClientToScreen(m_hClient, &pt);
    SetCursorPos(pt.x, pt.y);
}

// Over the band the mouse is reported through WM_SETCURSOR, with the hit test in the low word and
// the mouse message in the high word. Place the cursor with CursorToStrip first.
void StressFrame::BandMessage(UINT uMsg, WORD wHitTest) const {
    SendMessageW(m_hClient, WM_SETCURSOR, reinterpret_cast<WPARAM>(m_hClient),
                 MAKELPARAM(wHitTest, uMsg));
}

// The control reads the cursor, not the message's point. The point given is
// inside the client area: a right-button release elsewhere would make the
// default handling open the frame's system menu, a modal loop.
void StressFrame::ClientMessage(UINT uMsg) const {
    // A move carries no button flag, even in the middle of a drag.
    SendMessageW(m_hClient, uMsg, uMsg == WM_MOUSEMOVE ? 0 : MK_LBUTTON, MAKELPARAM(1, 1));
}

long StressFrame::DrawPasses() const { return g_lDrawPasses; }

long StressFrame::RefusedCloses() { return g_lRefusedCloses; }

NonClientReader::NonClientReader(HWND hClient) : m_hClient(hClient) {
    RECT rc = {};
    GetWindowRect(hClient, &rc);
    m_w = rc.right - rc.left;
    m_h = rc.bottom - rc.top;
    // With no area to read, the object stays not ready and holds nothing to free.
    if (m_w <= 0 || m_h <= 0) return;
    m_hWindowDC = GetWindowDC(hClient);
    m_hMem = CreateCompatibleDC(m_hWindowDC);
    BITMAPINFO bmi = {};
    bmi.bmiHeader.biSize = sizeof(BITMAPINFOHEADER);
    bmi.bmiHeader.biWidth = m_w;
    // Negative for a top-down bitmap, so that Read can index the rows in screen order.
    bmi.bmiHeader.biHeight = -m_h;
    bmi.bmiHeader.biPlanes = 1;
    bmi.bmiHeader.biBitCount = 32;
    bmi.bmiHeader.biCompression = BI_RGB;
    m_hBmp = CreateDIBSection(m_hMem, &bmi, DIB_RGB_COLORS, &m_pBits, nullptr, 0);
    m_hBlank = CreateSolidBrush(RGB(255, 0, 255));
    if (!m_hWindowDC || !m_hMem || !m_hBmp || !m_hBlank) {
        // One failure makes the whole reader not ready; the destructor still frees the parts that
        // were made.
        m_pBits = nullptr;
        return;
    }
    m_hOld = SelectObject(m_hMem, m_hBmp);
}

NonClientReader::~NonClientReader() {
    // A bitmap still selected into a DC cannot be deleted, so the old one goes back first.
    if (m_hOld) SelectObject(m_hMem, m_hOld);
    if (m_hBmp) DeleteObject(m_hBmp);
    if (m_hMem) DeleteDC(m_hMem);
    if (m_hBlank) DeleteObject(m_hBlank);
    if (m_hWindowDC) ReleaseDC(m_hClient, m_hWindowDC);
}

std::vector<COLORREF> NonClientReader::Read() const {
    std::vector<COLORREF> out;
    if (!Ready()) return out;
    ::BitBlt(m_hMem, 0, 0, m_w, m_h, m_hWindowDC, 0, 0, SRCCOPY);
    // Makes sure the copy has finished before the bits are read directly.
    GdiFlush();
    const auto* p = static_cast<const uint32_t*>(m_pBits);
    out.resize(static_cast<size_t>(m_w) * m_h);
    for (int y = 0; y < m_h; ++y) {
        for (int x = 0; x < m_w; ++x) {
            // Right and bottom limits are exclusive: in a window 700 wide, columns 3 to 696 are
            // client and 697 to 699 are border.
            const bool bClient = x >= kBorder && x < m_w - kBorder && y >= kStrip && y < m_h - kBorder;
            out[static_cast<size_t>(y) * m_w + x] = bClient ? 0xFF000000u : (p[y * m_w + x] & 0xFFFFFFu);
        }
    }
    return out;
}

void NonClientReader::Blank() const {
    if (!Ready()) return;
    // The side strips and the bottom strip overlap in the lower corners, which are simply painted
    // twice.
    const RECT parts[4] = {{0, 0, m_w, kStrip},
                           {0, kStrip, kBorder, m_h},
                           {m_w - kBorder, kStrip, m_w, m_h},
                           {0, m_h - kBorder, m_w, m_h}};
    for (const RECT& r : parts) ::FillRect(m_hWindowDC, &r, m_hBlank);
    GdiFlush();
}

long ThunkHeapBlocks() { return CountBusyHeapBlocks(CEasySubclass_v1::ThunkHeap()); }

// Makes a square of the given colour inside a black frame two pixels wide. The caller owns the
// icon and must call DestroyIcon.
HICON MakeStressIcon(int lSize, COLORREF clr) {
    HDC hScreen = GetDC(nullptr);
    // Made for the screen DC: a new memory DC holds a monochrome bitmap, and one compatible with
    // it would have no colour.
    HBITMAP hColor = CreateCompatibleBitmap(hScreen, lSize, lSize);
    HBITMAP hMask = CreateBitmap(lSize, lSize, 1, 1, nullptr);
    HDC hdc = CreateCompatibleDC(hScreen);
    HGDIOBJ hOld = SelectObject(hdc, hColor);
    RECT rc = {0, 0, lSize, lSize};
    HBRUSH hFill = CreateSolidBrush(clr);
    ::FillRect(hdc, &rc, static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH)));
    // At size 16 this leaves (2, 2, 14, 14), a coloured square of 12 by 12.
    InflateRect(&rc, -2, -2);
    ::FillRect(hdc, &rc, hFill);
    DeleteObject(hFill);
    // Also takes hColor out of the DC. The mask was created without bits, so its content is
    // undefined until it is filled.
    SelectObject(hdc, hMask);
    rc = RECT{0, 0, lSize, lSize};
    ::FillRect(hdc, &rc, static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH)));  // all opaque
    // Frees the mask from the DC, as CreateIconIndirect needs both bitmaps unselected.
    SelectObject(hdc, hOld);
    DeleteDC(hdc);
    ReleaseDC(nullptr, hScreen);
    ICONINFO ii = {TRUE, 0, 0, hMask, hColor};
    HICON hIcon = CreateIconIndirect(&ii);
    // The icon has its own copies of the bitmaps, so both are deleted here whether or not it could
    // be made.
    DeleteObject(hMask);
    DeleteObject(hColor);
    return hIcon;
}
