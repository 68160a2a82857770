// frmMain: the main window (creation, layout, address bar, toolbar commands,
// start-up and closing).
#include "frmMain.h"

#include "AppError.h"
#include "Dpi.h"
#include "ShellErrors.h"
#include "ShellResources.h"
#include "SkinLibrary.h"
#include "Twips.h"
#include "frmAbout.h"
#include "frmWebBrowser.h"

#include <functional>
#include <vector>

#ifndef KIVO_START_URL
// The build can define this address and the next itself; these values apply only when it does not.
#define KIVO_START_URL "http://crm.example.com:8080/?SID=7A3F09C2E41B5D86&SNumber=5D8E21B07FA4C3E9"
#endif
#ifndef KIVO_PORTAL_URL
#define KIVO_PORTAL_URL "http://portal.example.com"
#endif

// The macro may be an ordinary narrow literal: joined to the empty wide literal beside it, the
// whole becomes wide. The extern declarations in frmMain.h give both arrays external linkage,
// which a const at namespace scope would otherwise lack.
const wchar_t StartUrl[] = L"" KIVO_START_URL;
const wchar_t PortalUrl[] = L"" KIVO_PORTAL_URL;

const wchar_t frmMain::kClassName[] = L"KivoMainFrame";
const wchar_t frmMain::kPictureClassName[] = L"KivoPictureBox";

namespace {

// Designed sizes, in twips.
const int kClientWidth = 11415;
// At 96 dpi a pixel is 15 twips, so 11415 x 7665 twips is the 761 x 511 client area that Create
// asks for.
const int kClientHeight = 7665;
const int kToolbar2Height = 570;
const int kPicture1Left = 120, kPicture1Top = 120, kPicture1Width = 4215, kPicture1Height = 300;
const int kImage1Size = 240;
const int kText1Left = 255;
const int kCommand1Top = 90, kCommand1Width = 1095, kCommand1Height = 375;
// The space kept to the right of Command1 and between Picture1 and Command1; 5 pixels at 96 dpi.
const int kGap = 75;
// The toolbar's pictures, 24 pixels at 96 dpi, drawn at each scale's size.
const int kToolbarPicture96 = 24;
// Each row pairs a picture size in pixels with the first of eight consecutive bitmap ids.
// CreateToolbar1 adds 0 to 7 to that id, so the bitmaps of a set must stay numbered in button
// order.
const std::vector<DrawnPicture> kToolbarPictures = {
    {24, IDB_TOOLBAR1}, {30, IDB_TOOLBAR1_30}, {36, IDB_TOOLBAR1_36}, {48, IDB_TOOLBAR1_48}};

// A subclass is identified by its procedure together with this id, so OnDestroy has to remove with
// the same pair that was installed. One value serves the three controls because their procedures
// differ.
const UINT_PTR kSubclassId = 1;

// A control's place inside its parent, in pixels.
RECT PlaceInParent(HWND hWnd) {
    RECT rc;
    GetWindowRect(hWnd, &rc);
    // GetWindowRect answers in screen coordinates. The rectangle is converted as two points,
    // giving a position relative to the parent's client area, which is what SetWindowPos expects
    // for a child window.
    MapWindowPoints(HWND_DESKTOP, GetParent(hWnd), reinterpret_cast<POINT*>(&rc), 2);
    return rc;
}

int LeftTwips(HWND hWnd) { return PixelsToTwipsX(PlaceInParent(hWnd).left); }
int WidthTwips(HWND hWnd) {
    RECT rc = PlaceInParent(hWnd);
    return PixelsToTwipsX(rc.right - rc.left);
}
int ClientWidthTwips(HWND hWnd) {
    RECT rc;
    GetClientRect(hWnd, &rc);
    return PixelsToTwipsX(rc.right);
}
int ClientHeightTwips(HWND hWnd) {
    RECT rc;
    GetClientRect(hWnd, &rc);
    return PixelsToTwipsY(rc.bottom);
}

// Form_Resize relies on this being an AppError: LayoutStep swallows it, so one impossible measure
// does not stop the steps after it.
void RaiseInvalidValue() { throw AppError(kErrInvalidPropertyValue, L"frmMain", L"Invalid property value"); }

void MoveControl(HWND hWnd, const RECT& rc) {
    if (!SetWindowPos(hWnd, nullptr, rc.left, rc.top, rc.right - rc.left, rc.bottom - rc.top,
                      SWP_NOZORDER | SWP_NOACTIVATE)) {
        RaiseInvalidValue();
    }
}

void SetLeftTwips(HWND hWnd, int lLeft) {
    RECT rc = PlaceInParent(hWnd);
    int x = TwipsToPixelsX(lLeft);
    // Only the new left edge goes through the twips conversion. The width is carried over in
    // pixels, so repeated moves cannot change it by rounding.
    MoveControl(hWnd, {x, rc.top, x + rc.right - rc.left, rc.bottom});
}

void SetWidthTwips(HWND hWnd, int lWidth) {
    // Refused before anything moves, so the control keeps its last good width. Form_Resize gets
    // here with a negative value when the frame is very narrow.
    if (lWidth < 0) RaiseInvalidValue();
    RECT rc = PlaceInParent(hWnd);
    MoveControl(hWnd, {rc.left, rc.top, rc.left + TwipsToPixelsX(lWidth), rc.bottom});
}

void SetHeightTwips(HWND hWnd, int lHeight) {
    if (lHeight < 0) RaiseInvalidValue();
    RECT rc = PlaceInParent(hWnd);
    MoveControl(hWnd, {rc.left, rc.top, rc.right, rc.top + TwipsToPixelsY(lHeight)});
}

// One layout step; whatever error it raises is ignored.
void LayoutStep(const std::function<void()>& fStep) {
    // Only AppError is absorbed; an exception of another type still leaves the layout.
    try {
        fStep();
    } catch (const AppError&) {
    }
}

std::wstring WindowText(HWND hWnd) {
    // The reported length may exceed the real one, so it only sizes the buffer, with one place
    // more for the terminating null. The count that GetWindowTextW returns sets the final length,
    // and an empty text or a failure gives an empty string.
    int n = GetWindowTextLengthW(hWnd);
    std::wstring s(static_cast<size_t>(n) + 1, L'\0');
    n = GetWindowTextW(hWnd, &s[0], n + 1);
    s.resize(static_cast<size_t>(n > 0 ? n : 0));
    return s;
}

// Leading and trailing spaces removed (spaces only, as Trim does).
std::wstring TrimSpaces(const std::wstring& s) {
    // "  a b " becomes "a b": inner spaces stay, and so do tabs. Text made of spaces alone has no
    // first character to find and comes back empty.
    size_t first = s.find_first_not_of(L' ');
    if (first == std::wstring::npos) return std::wstring();
    size_t last = s.find_last_not_of(L' ');
    return s.substr(first, last - first + 1);
}

}  // namespace

// DestroyWindow sends WM_DESTROY and WM_NCDESTROY before it returns, so OnDestroy and OnNcDestroy
// still find the members alive. After an ordinary close m_hWnd is already null and nothing is left
// to do here.
frmMain::~frmMain() {
    if (m_hWnd) {
        m_bUnloading = true;
        DestroyWindow(m_hWnd);
    }
}

// Asks the system whether each class exists instead of keeping a flag, so a second frame in the
// same process can be created without registering again.
void frmMain::RegisterClassesOnce() {
    HINSTANCE hInst = GetModuleHandleW(nullptr);
    WNDCLASSEXW wc = {};
    if (!GetClassInfoExW(hInst, kClassName, &wc)) {
        wc = {};
        wc.cbSize = sizeof(wc);
        wc.lpfnWndProc = WindowProc;
        wc.hInstance = hInst;
        // LR_SHARED leaves the icons in the system's ownership, so they must not be destroyed by
        // the program.
        wc.hIcon = static_cast<HICON>(LoadImageW(hInst, MAKEINTRESOURCEW(IDI_APP), IMAGE_ICON, 0, 0,
                                                 LR_DEFAULTSIZE | LR_SHARED));
        wc.hIconSm = static_cast<HICON>(LoadImageW(hInst, MAKEINTRESOURCEW(IDI_APP), IMAGE_ICON,
                                                   GetSystemMetrics(SM_CXSMICON),
                                                   GetSystemMetrics(SM_CYSMICON), LR_SHARED));
        wc.hCursor = LoadCursorW(nullptr, IDC_ARROW);
        wc.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1);  // behind the toolbars
        wc.lpszClassName = kClassName;
        RegisterClassExW(&wc);
    }
    wc = {};
    if (!GetClassInfoExW(hInst, kPictureClassName, &wc)) {
        wc = {};
        wc.cbSize = sizeof(wc);
        wc.lpfnWndProc = PictureProc;
        wc.hInstance = hInst;
        wc.hCursor = LoadCursorW(nullptr, IDC_ARROW);
        wc.hbrBackground = static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH));
        wc.lpszClassName = kPictureClassName;
        RegisterClassExW(&wc);
    }
}

// WM_CREATE is handled inside CreateWindowExW, so the toolbars, address bar, MDI client and tab
// strip exist by the time it returns. A -1 from OnCreate shows up here as a null handle and makes
// the result false. Load can therefore count on a complete frame.
bool frmMain::Create(bool bRunLoad) {
    RegisterClassesOnce();
    RECT rc = {0, 0, TwipsToPixelsX(kClientWidth), TwipsToPixelsY(kClientHeight)};
    // Grows the wanted client area by the borders and caption. The left and top edges become
    // negative, which is why the size is taken as differences.
    AdjustWindowRectEx(&rc, WS_OVERLAPPEDWINDOW, FALSE, 0);
    int w = rc.right - rc.left;
    int h = rc.bottom - rc.top;
    // Centres the restored window: 781 pixels wide on a 1920 pixel screen gives x = (1920 - 781) /
    // 2 = 569.
    int x = (GetSystemMetrics(SM_CXSCREEN) - w) / 2;
    int y = (GetSystemMetrics(SM_CYSCREEN) - h) / 2;
    HWND hWnd = CreateWindowExW(0, kClassName, L"KIVOCRM\x7CFB\x7EDF(MainFrame)",
                                WS_OVERLAPPEDWINDOW | WS_CLIPCHILDREN, x, y, w, h, nullptr, nullptr,
                                GetModuleHandleW(nullptr), this);
    if (!hWnd) return false;
    if (bRunLoad) {
        RunEventHandler(L"frmMain", [this] { Form_Load(); });
        // NewPage shows the frame during Load, and then this call does nothing.
        Show();
    }
    return true;
}

void frmMain::Show() {
    if (m_bShown || !m_hWnd) return;
    // Set before ShowWindow, which sends messages of its own, so that a nested call returns at
    // once.
    m_bShown = true;
    ShowWindow(m_hWnd, SW_SHOWMAXIMIZED);
    UpdateWindow(m_hWnd);
}

LRESULT CALLBACK frmMain::WindowProc(HWND hWnd, UINT uMsg, WPARAM wParam, LPARAM lParam) {
    // WM_NCCREATE comes before WM_CREATE and carries the object passed to CreateWindowExW. Storing
    // the handle now lets OnCreate use m_hWnd while CreateWindowExW is still running.
    if (uMsg == WM_NCCREATE) {
        auto* self = static_cast<frmMain*>(reinterpret_cast<CREATESTRUCTW*>(lParam)->lpCreateParams);
        self->m_hWnd = hWnd;
        SetWindowLongPtrW(hWnd, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(self));
    }
    auto* self = reinterpret_cast<frmMain*>(GetWindowLongPtrW(hWnd, GWLP_USERDATA));
    // A few messages arrive before WM_NCCREATE, and some may follow OnNcDestroy, which clears the
    // stored pointer. They get the default treatment with no MDI client.
    if (!self) return DefFrameProcW(hWnd, nullptr, uMsg, wParam, lParam);
    return self->OnMessage(uMsg, wParam, lParam);
}

LRESULT frmMain::OnMessage(UINT uMsg, WPARAM wParam, LPARAM lParam) {
    switch (uMsg) {
    case WM_CREATE:
        return OnCreate();
    // Must not go on to DefFrameProcW, which would stretch the MDI client over the whole client
    // area and so under the toolbars.
    case WM_SIZE:
        OnSize();
        return 0;  // the MDI client was placed below the toolbars
    case WM_COMMAND:
        return OnCommand(wParam, lParam);
    case WM_CLOSE:
        Unload();
        return 0;
    case WM_SYSCOLORCHANGE:
    case WM_SETTINGCHANGE:
        PassOnToChildren(uMsg, wParam, lParam);
        break;
    case WM_DESTROY:
        OnDestroy();
        break;
    case WM_NCDESTROY: {
        // The default handling runs first because OnNcDestroy clears both handles used in this
        // call.
        LRESULT r = DefFrameProcW(m_hWnd, m_hMDIClient, uMsg, wParam, lParam);
        OnNcDestroy();
        return r;
    }
    default:
        break;
    }
    // An MDI frame needs DefFrameProcW in place of DefWindowProcW, with the client's handle, for
    // the MDI part of commands, focus and menus.
    return DefFrameProcW(m_hWnd, m_hMDIClient, uMsg, wParam, lParam);
}

LRESULT frmMain::OnCreate() {
    NONCLIENTMETRICSW ncm = {};
    ncm.cbSize = sizeof(ncm);
    // If the metrics cannot be read, m_oFont stays empty and CreateToolbar2 leaves Text1 and
    // Command1 with their default font.
    if (SystemParametersInfoW(SPI_GETNONCLIENTMETRICS, sizeof(ncm), &ncm, 0)) {
        m_oFont.Reset(CreateFontIndirectW(&ncm.lfMessageFont));
    }
    CreateToolbar1();
    CreateToolbar2();
    CreateMDIClient();
    // The Create functions return early on failure and report nothing, so the handles are tested
    // here together. Image1 is left out of the test: the address bar works without its icon.
    // Returning -1 makes CreateWindowExW fail.
    if (!Toolbar1 || !Toolbar2 || !Picture1 || !Text1 || !Command1 || !m_hMDIClient) return -1;
    CreateHostedControls();
    PlaceControls();
    return 0;
}

void frmMain::CreateToolbar1() {
    HINSTANCE hInst = GetModuleHandleW(nullptr);
    Toolbar1 = CreateWindowExW(0, TOOLBARCLASSNAMEW, nullptr,
                               WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS | TBSTYLE_FLAT | CCS_TOP,
                               0, 0, 0, 0, m_hWnd, nullptr, hInst, nullptr);
    if (!Toolbar1) return;
    // Has to precede the adding of buttons: it tells the toolbar which layout of TBBUTTON the
    // program was built with.
    SendMessageW(Toolbar1, TB_BUTTONSTRUCTSIZE, sizeof(TBBUTTON), 0);

    // The pictures drawn for the system's scale, at their own size.
    const DrawnPicture& oPictures =
        SharpPicture(kToolbarPictures, SystemScale().Scale(kToolbarPicture96));
    ImageList1 = ImageList_Create(oPictures.lSize, oPictures.lSize, ILC_COLOR24 | ILC_MASK, 8, 0);
    for (int i = 0; i < 8; ++i) {
        OwnedBitmap oBitmap(static_cast<HBITMAP>(
            LoadImageW(hInst, MAKEINTRESOURCEW(oPictures.nId + i), IMAGE_BITMAP, 0, 0, 0)));
        // The image list copies the bitmap, so oBitmap need not outlive this pass. Magenta pixels
        // become the transparent part.
        if (oBitmap) ImageList_AddMasked(ImageList1, oBitmap.Get(), RGB(255, 0, 255));
    }
    // The toolbar uses the list without owning it; OnNcDestroy destroys it once the toolbar is
    // gone.
    SendMessageW(Toolbar1, TB_SETIMAGELIST, 0, reinterpret_cast<LPARAM>(ImageList1));

    // nIndex becomes the button's command id and comes back through OnCommand to
    // Toolbar1_ButtonClick. The ids count the separators and the images do not: kHome is 5 with
    // image 4, while kSearch, after a separator, is 7 with image 5.
    struct Button {
        int nIndex;
        const wchar_t* sCaption;  // nullptr: a separator
        int nImage;
    };
    const Button buttons[] = {
        {kBack, L"\x540E\x9000", 0},     {kForward, L"\x524D\x8FDB", 1},
        {kStop, L"\x505C\x6B62", 2},     {kRefresh, L"\x5237\x65B0", 3},
        {kHome, L"\x4E3B\x9875", 4},     {kSeparator1, nullptr, 0},
        {kSearch, L"\x641C\x7D22", 5},   {kShopping, L"\x8D2D\x7269", 6},
        {kSeparator2, nullptr, 0},       {kAbout, L"\x5173\x4E8E", 7},
    };
    TBBUTTON tb[10] = {};
    for (int i = 0; i < 10; ++i) {
        tb[i].idCommand = buttons[i].nIndex;
        if (buttons[i].sCaption) {
            tb[i].iBitmap = buttons[i].nImage;
            tb[i].fsState = TBSTATE_ENABLED;
            tb[i].fsStyle = BTNS_BUTTON;
            tb[i].iString = reinterpret_cast<INT_PTR>(buttons[i].sCaption);
        } else {
            tb[i].fsStyle = BTNS_SEP;
        }
    }
    SendMessageW(Toolbar1, TB_ADDBUTTONSW, 10, reinterpret_cast<LPARAM>(tb));
    // Sized after the buttons are in, since their pictures and captions decide the height that
    // PlaceControls later measures.
    SendMessageW(Toolbar1, TB_AUTOSIZE, 0, 0);
    SetWindowSubclass(Toolbar1, Toolbar1Proc, kSubclassId, reinterpret_cast<DWORD_PTR>(this));
}

void frmMain::CreateToolbar2() {
    HINSTANCE hInst = GetModuleHandleW(nullptr);
    // A toolbar without buttons, used as the container of the address bar. The CCS_ styles stop
    // the common control from sizing and aligning itself, because PlaceControls does that.
    Toolbar2 = CreateWindowExW(0, TOOLBARCLASSNAMEW, nullptr,
                               WS_CHILD | WS_VISIBLE | WS_CLIPCHILDREN | WS_CLIPSIBLINGS |
                                   TBSTYLE_FLAT | CCS_NORESIZE | CCS_NOPARENTALIGN | CCS_NODIVIDER,
                               0, 0, 0, TwipsToPixelsY(kToolbar2Height), m_hWnd, nullptr, hInst,
                               nullptr);
    if (!Toolbar2) return;
    SendMessageW(Toolbar2, TB_BUTTONSTRUCTSIZE, sizeof(TBBUTTON), 0);
    // Command1 is a child of this toolbar, so its click notification is sent here and not to the
    // frame. Toolbar2Proc picks it up.
    SetWindowSubclass(Toolbar2, Toolbar2Proc, kSubclassId, reinterpret_cast<DWORD_PTR>(this));

    // In the focus order: Command1, then Picture1 with Text1.
    Command1 = CreateWindowExW(0, L"Button", L"\x8DF3\x8F6C",
                               WS_CHILD | WS_VISIBLE | WS_TABSTOP | BS_PUSHBUTTON, 0,
                               TwipsToPixelsY(kCommand1Top), TwipsToPixelsX(kCommand1Width),
                               TwipsToPixelsY(kCommand1Height), Toolbar2, nullptr, hInst, nullptr);
    Picture1 = CreateWindowExW(WS_EX_CLIENTEDGE, kPictureClassName, nullptr,
                               WS_CHILD | WS_VISIBLE | WS_CLIPCHILDREN | WS_TABSTOP,
                               TwipsToPixelsX(kPicture1Left), TwipsToPixelsY(kPicture1Top),
                               TwipsToPixelsX(kPicture1Width), TwipsToPixelsY(kPicture1Height),
                               Toolbar2, nullptr, hInst, nullptr);
    // Text1 is still null on this path, and OnCreate fails on that.
    if (!Command1 || !Picture1) return;

    // The icon holds an image at the image control's size at each scale.
    const int lIcon = TwipsToPixelsX(kImage1Size);
    m_oAddressIcon.Reset(static_cast<HICON>(
        LoadImageW(hInst, MAKEINTRESOURCEW(IDI_ADDRESS), IMAGE_ICON, lIcon, lIcon, 0)));
    Image1 = CreateWindowExW(0, L"Static", nullptr, WS_CHILD | WS_VISIBLE | SS_ICON, 0, 0,
                             TwipsToPixelsX(kImage1Size), TwipsToPixelsY(kImage1Size), Picture1,
                             nullptr, hInst, nullptr);
    // The static control does not take over the icon, so m_oAddressIcon must keep it as long as
    // Image1 shows it.
    if (Image1) SendMessageW(Image1, STM_SETICON, reinterpret_cast<WPARAM>(m_oAddressIcon.Get()), 0);

    // The sunken edge takes room from Picture1, so Text1 is fitted to the client area. At 96 dpi,
    // 281 x 20 pixels less 2 on each side leaves 277 x 16; Text1 starts at 17 and is 260 wide.
    RECT rcInner;
    GetClientRect(Picture1, &rcInner);
    int lText1Left = TwipsToPixelsX(kText1Left);
    Text1 = CreateWindowExW(0, L"Edit", L"", WS_CHILD | WS_VISIBLE | WS_TABSTOP | ES_AUTOHSCROLL,
                            lText1Left, 0, rcInner.right > lText1Left ? rcInner.right - lText1Left : 0,
                            rcInner.bottom, Picture1, nullptr, hInst, nullptr);
    if (!Text1) return;
    // No limit on what can be typed or pasted (the default is 30,000).
    SendMessageW(Text1, EM_SETLIMITTEXT, 0, 0);
    SetWindowSubclass(Text1, Text1Proc, kSubclassId, reinterpret_cast<DWORD_PTR>(this));

    if (m_oFont) {
        SendMessageW(Text1, WM_SETFONT, reinterpret_cast<WPARAM>(m_oFont.Get()), FALSE);
        SendMessageW(Command1, WM_SETFONT, reinterpret_cast<WPARAM>(m_oFont.Get()), FALSE);
    }
}

void frmMain::CreateMDIClient() {
    CLIENTCREATESTRUCT ccs = {};
    // No menu lists the open pages.
    ccs.hWindowMenu = nullptr;
    // MDI children get ids from here upwards. The range has to stay clear of the other command
    // ids; the toolbar's buttons use 1 to 10.
    ccs.idFirstChild = 50000;
    m_hMDIClient = CreateWindowExW(WS_EX_CLIENTEDGE, L"MDICLIENT", nullptr,
                                   WS_CHILD | WS_VISIBLE | WS_CLIPCHILDREN | WS_CLIPSIBLINGS |
                                       WS_VSCROLL | WS_HSCROLL,
                                   0, 0, 0, 0, m_hWnd, nullptr, GetModuleHandleW(nullptr), &ccs);
    // Scroll bars only when pages reach outside the document area.
    if (m_hMDIClient) ShowScrollBar(m_hMDIClient, SB_BOTH, FALSE);
}

// The tab strip is created once the MDI client exists and before Load: it
// finds the client, takes its edge away and subclasses it and the frame. The
// frame's stored design holds no property of it, so it runs with its
// defaults.
void frmMain::CreateHostedControls() {
    // The control is created with a raw pointer to the site, so the site stays in m_oTabsSite.
    // TerminateHostedControls lets the control go but leaves the site in place.
    m_oTabsSite = std::make_unique<zrMDITabsSite>(m_hWnd, true);
    m_oTabsSite->SetAboutBox([] { frmAbout::Instance().ShowModeless(); });
    Microsoft::WRL::ComPtr<zrMDITabs> oTabs = zrMDITabs::Create(m_oTabsSite.get());
    zrMDITabs1 = oTabs.Get();
    m_oTabsSite->LoadControl(*zrMDITabs1.Get());
}

// While the MDI client still exists: the tab strip detaches its subclassers
// and gives the client its edge back.
void frmMain::TerminateHostedControls() {
    if (!zrMDITabs1) return;
    // Terminate has to come before Reset, which gives up the frame's reference to the control.
    zrMDITabs1->UserControl_Terminate();
    zrMDITabs1.Reset();
}

// Stacks Toolbar1, Toolbar2 and the MDI client from the top down, lTop holding the height used so
// far. With a client area 511 pixels high, a Toolbar1 of 40 and a Toolbar2 of 38, the MDI client
// starts at 78 and is 433 high.
void frmMain::PlaceControls() {
    RECT rc;
    GetClientRect(m_hWnd, &rc);
    int lTop = 0;
    if (Toolbar1) {
        SendMessageW(Toolbar1, TB_AUTOSIZE, 0, 0);
        RECT rcBar;
        GetWindowRect(Toolbar1, &rcBar);
        lTop = rcBar.bottom - rcBar.top;
    }
    int lHeight2 = TwipsToPixelsY(kToolbar2Height);
    if (Toolbar2) {
        SetWindowPos(Toolbar2, nullptr, 0, lTop, rc.right, lHeight2, SWP_NOZORDER | SWP_NOACTIVATE);
        lTop += lHeight2;
    }
    if (m_hMDIClient) {
        // Negative when the frame is lower than its two toolbars; the MDI client then gets height
        // 0.
        int lRest = rc.bottom - lTop;
        SetWindowPos(m_hMDIClient, nullptr, 0, lTop, rc.right, lRest > 0 ? lRest : 0,
                     SWP_NOZORDER | SWP_NOACTIVATE);
    }
}

void frmMain::OnSize() {
    PlaceControls();
    // Form_Resize works on these three handles, so it waits until they exist. It comes after
    // PlaceControls because widening Toolbar2 does not move the controls inside it.
    if (Command1 && Picture1 && Text1) Form_Resize();
}

LRESULT frmMain::OnCommand(WPARAM wParam, LPARAM lParam) {
    // For a command from a control, lParam is the control's window and the low word of wParam its
    // id. Other commands go to DefFrameProcW, which needs them for the MDI children.
    if (Toolbar1 && reinterpret_cast<HWND>(lParam) == Toolbar1) {
        int nIndex = LOWORD(wParam);
        RunEventHandler(L"frmMain", [this, nIndex] { Toolbar1_ButtonClick(nIndex); });
        return 0;
    }
    return DefFrameProcW(m_hWnd, m_hMDIClient, WM_COMMAND, wParam, lParam);
}

// The system tells top-level windows only of a change of colours or
// settings: the MDI client (which holds the tab strip's band), the toolbars
// (the common controls keep the colours they draw with) and the address
// box's parent hear of it from here; after a change of colours they are
// painted again.
void frmMain::PassOnToChildren(UINT uMsg, WPARAM wParam, LPARAM lParam) {
    for (HWND hChild : {m_hMDIClient, Toolbar1, Toolbar2, Picture1}) {
        if (!hChild) continue;
        SendMessageW(hChild, uMsg, wParam, lParam);
        if (uMsg == WM_SYSCOLORCHANGE)
            RedrawWindow(hChild, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN);
    }
}

void frmMain::Unload() {
    if (m_bUnloading || !m_hWnd) return;
    // Set before DestroyWindow, so that a request made while the windows are going down returns at
    // once and IsUnloading already answers true.
    m_bUnloading = true;
    DestroyWindow(m_hWnd);
}

void frmMain::OnDestroy() {
    // WM_DESTROY reaches the frame before its children are destroyed, so the tab strip can still
    // restore the MDI client and the subclasses can be removed from live windows.
    TerminateHostedControls();
    if (Toolbar1) RemoveWindowSubclass(Toolbar1, Toolbar1Proc, kSubclassId);
    if (Toolbar2) RemoveWindowSubclass(Toolbar2, Toolbar2Proc, kSubclassId);
    if (Text1) RemoveWindowSubclass(Text1, Text1Proc, kSubclassId);
    PostQuitMessage(0);
}

void frmMain::OnNcDestroy() {
    // From here WindowProc no longer finds the object. Clearing the handles as well keeps Show,
    // Unload and the destructor from acting on a window that is gone.
    SetWindowLongPtrW(m_hWnd, GWLP_USERDATA, 0);
    m_hWnd = nullptr;
    m_hMDIClient = nullptr;
    Toolbar1 = Toolbar2 = Picture1 = Image1 = Text1 = Command1 = nullptr;
    ActiveWeb.Reset();
    if (ImageList1) {
        ImageList_Destroy(ImageList1);
        ImageList1 = nullptr;
    }
}

LRESULT CALLBACK frmMain::PictureProc(HWND hWnd, UINT uMsg, WPARAM wParam, LPARAM lParam) {
    switch (uMsg) {
    case WM_CTLCOLORSTATIC:
        // Image1 on the picture box's white.
        SetBkColor(reinterpret_cast<HDC>(wParam), RGB(255, 255, 255));
        // A stock brush, so nobody has to delete it. The static control paints its background with
        // the brush returned here.
        return reinterpret_cast<LRESULT>(GetStockObject(WHITE_BRUSH));
    default:
        return DefWindowProcW(hWnd, uMsg, wParam, lParam);
    }
}

// With the focus the toolbar shows its hot button, which the arrow keys
// move and Enter or Space press; when the focus leaves, no button stays lit.
LRESULT CALLBACK frmMain::Toolbar1Proc(HWND hWnd, UINT uMsg, WPARAM wParam, LPARAM lParam, UINT_PTR,
                                       DWORD_PTR) {
    if (uMsg == WM_KILLFOCUS) {
        // The toolbar handles the loss of focus first; only then is the hot button cleared, -1
        // meaning none.
        LRESULT r = DefSubclassProc(hWnd, uMsg, wParam, lParam);
        SendMessageW(hWnd, TB_SETHOTITEM, static_cast<WPARAM>(-1), 0);
        return r;
    }
    return DefSubclassProc(hWnd, uMsg, wParam, lParam);
}

LRESULT CALLBACK frmMain::Toolbar2Proc(HWND hWnd, UINT uMsg, WPARAM wParam, LPARAM lParam, UINT_PTR,
                                       DWORD_PTR dwRef) {
    auto* self = reinterpret_cast<frmMain*>(dwRef);
    if (uMsg == WM_COMMAND && reinterpret_cast<HWND>(lParam) == self->Command1 &&
        HIWORD(wParam) == BN_CLICKED) {
        RunEventHandler(L"frmMain", [self] { self->Command1_Click(); });
        return 0;
    }
    return DefSubclassProc(hWnd, uMsg, wParam, lParam);
}

LRESULT CALLBACK frmMain::Text1Proc(HWND hWnd, UINT uMsg, WPARAM wParam, LPARAM lParam, UINT_PTR,
                                    DWORD_PTR dwRef) {
    auto* self = reinterpret_cast<frmMain*>(dwRef);
    switch (uMsg) {
    case WM_SETFOCUS: {
        // The edit control finishes its own focus work before the handler runs; WM_KILLFOCUS keeps
        // the same order.
        LRESULT r = DefSubclassProc(hWnd, uMsg, wParam, lParam);
        RunEventHandler(L"frmMain", [self] { self->Text1_GotFocus(); });
        return r;
    }
    case WM_KILLFOCUS: {
        LRESULT r = DefSubclassProc(hWnd, uMsg, wParam, lParam);
        RunEventHandler(L"frmMain", [self] { self->Text1_LostFocus(); });
        return r;
    }
    case WM_KEYDOWN: {
        int nKey = static_cast<int>(wParam);
        // Runs before the edit control sees the key, so Enter has already opened a page, or Escape
        // moved the focus away, when the default handling follows.
        RunEventHandler(L"frmMain", [self, nKey] { self->Text1_KeyDown(nKey); });
        // The key is not consumed.
        return DefSubclassProc(hWnd, uMsg, wParam, lParam);
    }
    default:
        return DefSubclassProc(hWnd, uMsg, wParam, lParam);
    }
}

frmWebBrowser* frmMain::NewPage(const std::wstring& sUrl) {
    // Shown first, so the page is created in a visible, maximised frame. Later calls have no
    // effect.
    Show();
    frmWebBrowser* pPage = frmWebBrowser::Load(*this);
    NavigatePage(*pPage, sUrl);
    return pPage;
}

void frmMain::NavigatePage(frmWebBrowser& oPage, const std::wstring& sUrl) { oPage.Navigate(sUrl); }

void frmMain::Form_Load() {
    frmWebBrowser* pPage = NewPage(StartUrl);
    // The first page is maximised through the MDI client, which needs the page's window; hence the
    // page is created before this step.
    SendMessageW(m_hMDIClient, WM_MDIMAXIMIZE, reinterpret_cast<WPARAM>(pPage->hWnd()), 0);
    AttachSkin(SkinLibraryPath());
}

// The order matters, as each step measures what the one before it placed. With W = 11415 at 96
// dpi, Command1 goes to 11415 - 1095 - 75 = 10245 and Picture1 becomes 10245 - 120 - 75 = 10050
// wide, or 670 pixels. Its client area is 666, which leaves Text1 649.
void frmMain::Form_Resize() {
    const int W = ClientWidthTwips(m_hWnd);
    LayoutStep([&] { SetLeftTwips(Command1, W - WidthTwips(Command1) - kGap); });
    // Below W = 1365 (120 + 75 + 1095 + 75) the width turns negative. The step is then dropped,
    // Picture1 keeps its width and the Text1 steps still run.
    LayoutStep([&] { SetWidthTwips(Picture1, LeftTwips(Command1) - LeftTwips(Picture1) - kGap); });
    LayoutStep([&] { SetWidthTwips(Text1, ClientWidthTwips(Picture1) - LeftTwips(Text1)); });
    LayoutStep([&] { SetHeightTwips(Text1, ClientHeightTwips(Picture1)); });
}

void frmMain::Text1_GotFocus() { isEditUrl = true; }

// CancelAddressEdit moves the focus before it writes the page's address, so the flag is normally
// false again by the time the text changes.
void frmMain::Text1_LostFocus() { isEditUrl = false; }

void frmMain::Text1_KeyDown(int nKeyCode) {
    if (nKeyCode == VK_RETURN) Command1_Click();
    if (nKeyCode == VK_ESCAPE) CancelAddressEdit();
}

void frmMain::Command1_Click() {
    std::wstring sUrl = TrimSpaces(WindowText(Text1));
    // An address that is empty or only spaces opens nothing. Any other text opens a new page,
    // leaving the current one where it is.
    if (sUrl.empty()) return;
    NewPage(sUrl);
}

void frmMain::Toolbar1_ButtonClick(int nIndex) {
    // Every error is ignored: no active page, no history, a refused command.
    try {
        switch (nIndex) {
        case kBack:
            // ActiveWeb is empty until a page has set it, hence the test. The result of the call
            // is dropped, so a browser with no history to go back to simply stays put.
            if (ActiveWeb) ActiveWeb->GoBack();
            break;
        case kForward:
            if (ActiveWeb) ActiveWeb->GoForward();
            break;
        case kStop:
            if (ActiveWeb) ActiveWeb->Stop();
            break;
        case kRefresh:
            if (ActiveWeb) ActiveWeb->Refresh();
            break;
        // These three buttons share one action, and each press opens another page.
        case kHome:
        case kSearch:
        case kShopping:
            NewPage(PortalUrl);
            break;
        case kAbout:
            // Modal here, with the frame as owner, whereas the tab strip's about request opens the
            // same box modeless.
            frmAbout::Instance().ShowModal(m_hWnd);
            break;
        default:
            break;
        }
    } catch (...) {
    }
}
