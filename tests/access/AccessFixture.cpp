// Fixture of the accessibility tests: frame, MDI client, pages, and readers
// of the accessible objects and of the screen.
#include "AccessFixture.h"

#include <cstdio>

namespace {

const wchar_t kFrameClass[] = L"AccessTestFrame";
const wchar_t kPageClass[] = L"AccessTestFormPage";  // found by the tab strip ("Form")

// The client's handle is kept in the frame's user data, which Open fills after creating the
// client. Until then it is null, and DefFrameProcW gets a null client for the messages of the
// frame's creation.
LRESULT CALLBACK FrameProc(HWND hWnd, UINT uMsg, WPARAM wParam, LPARAM lParam) {
    HWND hClient = reinterpret_cast<HWND>(GetWindowLongPtrW(hWnd, GWLP_USERDATA));
    return DefFrameProcW(hWnd, hClient, uMsg, wParam, lParam);
}

LRESULT CALLBACK PageProc(HWND hWnd, UINT uMsg, WPARAM wParam, LPARAM lParam) {
    return DefMDIChildProcW(hWnd, uMsg, wParam, lParam);
}

}  // namespace

VARIANT SelfId() {
    VARIANT v;
    VariantInit(&v);
    v.vt = VT_I4;
    v.lVal = CHILDID_SELF;
    return v;
}

// A field is written only when its call succeeds, and otherwise keeps the default of AccInfo. The
// name's result code is kept as well, so a test can tell a missing name from a failed call.
AccInfo Info(IAccessible* p, VARIANT vChild) {
    AccInfo info;
    VARIANT v;
    VariantInit(&v);
    if (SUCCEEDED(p->get_accRole(vChild, &v)) && v.vt == VT_I4) info.lRole = v.lVal;
    VariantClear(&v);
    if (SUCCEEDED(p->get_accState(vChild, &v)) && v.vt == VT_I4) info.lState = v.lVal;
    VariantClear(&v);
    LONG x = 0, y = 0, w = 0, h = 0;
    // accLocation gives a size and RECT wants edges: x = 10 and w = 80 make right = 90.
    if (SUCCEEDED(p->accLocation(&x, &y, &w, &h, vChild))) info.rc = RECT{x, y, x + w, y + h};
    BSTR b = nullptr;
    info.hrName = p->get_accName(vChild, &b);
    // A BSTR carries its length, so the name is copied whole even if it contains a null character.
    if (b) info.sName.assign(b, SysStringLen(b));
    SysFreeString(b);
    return info;
}

// Children that are not objects stay in the list as null, so that an index in the result is the
// child's position.
std::vector<ComPtr<IAccessible>> Children(IAccessible* p) {
    std::vector<ComPtr<IAccessible>> out;
    LONG n = 0;
    if (FAILED(p->get_accChildCount(&n)) || n <= 0) return out;
    std::vector<VARIANT> v(static_cast<size_t>(n));
    LONG got = 0;
    if (FAILED(AccessibleChildren(p, 0, n, v.data(), &got))) return out;
    for (LONG i = 0; i < got; ++i) {
        VARIANT& c = v[static_cast<size_t>(i)];
        ComPtr<IAccessible> pChild;
        if (c.vt == VT_DISPATCH && c.pdispVal)
            c.pdispVal->QueryInterface(IID_IAccessible, reinterpret_cast<void**>(pChild.GetAddressOf()));
        out.push_back(pChild);
        VariantClear(&c);
    }
    return out;
}

// A COLORREF holds red in its lowest byte, so printing the number itself would reverse the order;
// RGB(255, 128, 0) gives #FF8000 here.
std::string Hex(COLORREF c) {
    char buf[16];
    std::snprintf(buf, sizeof(buf), "#%02X%02X%02X", GetRValue(c), GetGValue(c), GetBValue(c));
    return buf;
}

// Only the classes are set up here. Each test calls Open itself, with its own number of pages.
void AccessTest::SetUp() {
    RegisterTestClass(kFrameClass, FrameProc);
    RegisterTestClass(kPageClass, PageProc);
}

void AccessTest::TearDown() {
    // The control is ended while the frame and the client still exist. The pointer is null if the
    // test never got as far as creating it.
    if (m_tabs) {
        m_tabs->UserControl_Terminate();
        m_tabs.Reset();
    }
    // Destroying the frame takes the client and the pages with it, so they are not destroyed one
    // by one.
    if (m_hFrame) DestroyWindow(m_hFrame);
    PumpMessages();
}

void AccessTest::Open(int n, int32_t lStyle, int w) {
    HINSTANCE hInst = GetModuleHandleW(nullptr);
    m_hFrame = CreateWindowExW(0, kFrameClass, L"access", WS_OVERLAPPEDWINDOW | WS_CLIPCHILDREN, 0,
                               0, w, 300, nullptr, nullptr, hInst, nullptr);
    ASSERT_NE(m_hFrame, nullptr);
    // No window menu; the pages get child ids from 50000 upwards, which must not meet a command id
    // of the frame.
    CLIENTCREATESTRUCT ccs = {nullptr, 50000};
    m_hClient = CreateWindowExW(WS_EX_CLIENTEDGE, L"MDIClient", nullptr,
                                WS_CHILD | WS_CLIPCHILDREN | WS_VISIBLE, 0, 0, 0, 0, m_hFrame,
                                nullptr, hInst, &ccs);
    ASSERT_NE(m_hClient, nullptr);
    // From here on FrameProc passes the client on to DefFrameProcW, which must hold before the
    // frame is shown and pages are made.
    SetWindowLongPtrW(m_hFrame, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(m_hClient));
    // The control is given a bare pointer to the site, so the site is kept in a member and not in
    // a local.
    m_site = std::make_unique<zrMDITabsSite>(m_hFrame, true);
    m_tabs = zrMDITabs::Create(m_site.get());
    m_site->LoadControl(*m_tabs.Get());
    m_tabs->Style(lStyle);
    RECT rc;
    GetClientRect(m_hFrame, &rc);
    ShowWindow(m_hFrame, SW_SHOWNORMAL);
    // The client was created with no size and fills the frame's client area only now.
    MoveWindow(m_hClient, 0, 0, rc.right, rc.bottom, TRUE);
    SetForegroundWindow(m_hFrame);
    // The system can refuse SetForegroundWindow when another program is in front. The message sent
    // by hand tells the frame that it is active in that case too.
    SendMessageW(m_hFrame, WM_ACTIVATE, WA_ACTIVE, 0);
    UpdateWindow(m_hFrame);
    PumpMessages();
    // Captions count from 1 and m_hPages from 0. NewPage activates what it makes, so after Open(3)
    // the active page is m_hPages[2].
    for (int i = 1; i <= n; ++i) NewPage(CaptionOf(i));
}

std::wstring AccessTest::CaptionOf(int i) {
    return L"Customer account " + std::to_wstring(i) + L" of the region";
}

HWND AccessTest::NewPage(const std::wstring& sCaption) {
    HWND h = CreateMDIWindowW(kPageClass, sCaption.c_str(), WS_VISIBLE | WS_OVERLAPPEDWINDOW,
                              CW_USEDEFAULT, CW_USEDEFAULT, 200, 120, m_hClient,
                              GetModuleHandleW(nullptr), 0);
    EXPECT_NE(h, nullptr);
    m_hPages.push_back(h);
    Activate(h);  // as the program does with a page it opens
    return h;
}

// The message goes to the client, which does the switching; the pump then lets posted work finish
// before a test looks at the result.
void AccessTest::Activate(HWND hPage) {
    SendMessageW(m_hClient, WM_MDIACTIVATE, reinterpret_cast<WPARAM>(hPage), 0);
    PumpMessages();
}

void AccessTest::RepaintFrame() {
    // RDW_FRAME takes effect only together with RDW_INVALIDATE, and RDW_UPDATENOW has the painting
    // done before the call returns.
    RedrawWindow(m_hFrame, nullptr, nullptr, RDW_FRAME | RDW_INVALIDATE | RDW_UPDATENOW);
    PumpMessages();
}

ComPtr<IAccessible> AccessTest::ClientObject() {
    ComPtr<IAccessible> p;
    EXPECT_EQ(AccessibleObjectFromWindow(m_hClient, static_cast<DWORD>(OBJID_CLIENT),
                                         IID_IAccessible, reinterpret_cast<void**>(p.GetAddressOf())),
              S_OK);
    return p;
}

ComPtr<IAccessible> AccessTest::TabList() {
    ComPtr<IAccessible> pClient = ClientObject();
    if (!pClient) return nullptr;
    std::vector<ComPtr<IAccessible>> kids = Children(pClient.Get());
    return kids.empty() ? nullptr : kids[0];
}

// Tabs come first, then the three buttons, so three pages give six items. Without a list the
// result is empty, and a test's check of the size fails before it uses an index.
std::vector<ComPtr<IAccessible>> AccessTest::Items() {
    ComPtr<IAccessible> pList = TabList();
    if (!pList) return {};
    return Children(pList.Get());
}

HWND AccessTest::ActivePage() {
    return reinterpret_cast<HWND>(SendMessageW(m_hClient, WM_MDIGETACTIVE, 0, 0));
}

// Read through the MDI client's window DC, which shows what the screen does.
COLORREF AccessTest::ScreenPx(int x, int y) {
    RECT rc;
    GetWindowRect(m_hClient, &rc);
    HDC hdc = GetWindowDC(m_hClient);
    // The window DC starts at the window's outer corner, not at its client area: with rc.left =
    // 100, the screen's x = 130 is column 30.
    COLORREF c = GetPixel(hdc, x - rc.left, y - rc.top);
    ReleaseDC(m_hClient, hdc);
    return c;
}

// The top kS pixels of the client window over its full width, in screen coordinates as ScreenPx
// and accLocation use them.
RECT AccessTest::Band() {
    RECT rc;
    GetWindowRect(m_hClient, &rc);
    rc.bottom = rc.top + kS;
    return rc;
}
