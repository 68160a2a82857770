// frmAbout: the about box (its template, controls, picture, lines and closing).
#include "frmAbout.h"

#include "AboutResources.h"
#include "Dpi.h"
#include "Twips.h"

#include <vector>

using Microsoft::WRL::ComPtr;

namespace {

// Client area of the box, in twips.
const int kClientWidth = 5355;
// At 96 dpi a pixel is 15 twips, so the client area comes to 357 by 236 pixels.
const int kClientHeight = 3540;

// The picture's box (its place is that of Image1), and the picture drawn
// at the box's size at each scale: 53, 66, 80 and 106 pixels.
const int kPictureLeft = 120, kPictureTop = 600, kPictureSize = 795;
const std::vector<DrawnPicture> kPictures = {{53, IDR_ABOUT_PICTURE},
                                             {66, IDR_ABOUT_PICTURE_66},
                                             {80, IDR_ABOUT_PICTURE_80},
                                             {106, IDR_ABOUT_PICTURE_106}};

const wchar_t kCredit1[] = L"Tabs drawn over MDI.";
const wchar_t kCredit2[] = L"Subclassing and drawing.";
const wchar_t kNotice[] = L"Part of KIVO-CRM-SOFT.\r\nAll rights reserved.";

// A dialog template without controls: the box makes its controls itself,
// at twip positions, when it starts.
std::vector<WORD> MakeTemplate() {
    // The header is followed directly by the menu, class, caption and font entries. Each push_back
    // may move the buffer and leave p dangling, so every header field is set before the first one.
    std::vector<WORD> t(sizeof(DLGTEMPLATE) / sizeof(WORD), 0);
    auto* p = reinterpret_cast<DLGTEMPLATE*>(t.data());
    p->style = WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME | DS_SETFONT;
    p->cdit = 0;
    // Only a provisional size in dialog units: PlaceWindow sets the real one while WM_INITDIALOG
    // is handled.
    p->cx = 240;
    p->cy = 160;
    t.push_back(0);  // no menu
    t.push_back(0);  // the standard dialog class
    for (const wchar_t* s = L"\x5173\x4E8E"; *s; ++s) t.push_back(*s);  // caption
    t.push_back(0);
    // DS_SETFONT makes the dialog manager expect a point size and a face name after the caption;
    // without that style these words must go too.
    t.push_back(8);  // font size in points
    for (const wchar_t* s = L"MS Shell Dlg"; *s; ++s) t.push_back(*s);
    t.push_back(0);
    return t;
}

}  // namespace

frmAbout& frmAbout::Instance() {
    static frmAbout instance;
    return instance;
}

void frmAbout::ShowModal(HWND hOwner) {
    // A second modal request only activates the open box and returns at once. A modeless box is
    // destroyed first; DestroyWindow delivers WM_NCDESTROY before it returns, so m_hWnd and the
    // fonts are already cleared when the new window is made.
    if (m_hWnd) {
        if (m_bModal) {
            SetActiveWindow(m_hWnd);
            return;
        }
        DestroyWindow(m_hWnd);
    }
    // Set before the window exists, because Command1_Click chooses the way to close by this flag.
    m_bModal = true;
    std::vector<WORD> t = MakeTemplate();
    // Runs its own message loop and returns only after EndDialog, with the window already
    // destroyed.
    DialogBoxIndirectParamW(GetModuleHandleW(nullptr), reinterpret_cast<DLGTEMPLATE*>(t.data()),
                            hOwner, DialogProc, reinterpret_cast<LPARAM>(this));
}

void frmAbout::ShowModeless() {
    // Whichever kind of box is open is brought forward, a modal one included, and its mode stays
    // as it was.
    if (m_hWnd) {
        SetForegroundWindow(m_hWnd);
        return;
    }
    m_bModal = false;
    std::vector<WORD> t = MakeTemplate();
    HWND hWnd = CreateDialogIndirectParamW(GetModuleHandleW(nullptr),
                                           reinterpret_cast<DLGTEMPLATE*>(t.data()), nullptr,
                                           DialogProc, reinterpret_cast<LPARAM>(this));
    // The template has no WS_VISIBLE, so a modeless box stays hidden until this call;
    // DialogBoxIndirectParamW shows a modal one by itself.
    if (hWnd) ShowWindow(hWnd, SW_SHOW);
}

bool frmAbout::PreTranslateMessage(MSG* pMsg) {
    frmAbout& box = Instance();
    // A modal box gets its keyboard handling from the loop inside DialogBoxIndirectParamW, so only
    // a modeless one is served here.
    if (!box.m_hWnd || box.m_bModal) return false;
    return IsDialogMessageW(box.m_hWnd, pMsg) != FALSE;
}

void frmAbout::Command1_Click() {
    if (!m_hWnd) return;
    // EndDialog is what ends the modal loop, and the window goes when that loop exits; a modeless
    // box has no such loop and is destroyed directly. Both ways end in WM_NCDESTROY.
    if (m_bModal) {
        EndDialog(m_hWnd, IDOK);
    } else {
        DestroyWindow(m_hWnd);
    }
}

INT_PTR CALLBACK frmAbout::DialogProc(HWND hWnd, UINT uMsg, WPARAM wParam, LPARAM lParam) {
    // The object's address arrives only with this message. It is stored in the window, and m_hWnd
    // is set, before OnMessage runs, since OnInitDialog already works through m_hWnd.
    if (uMsg == WM_INITDIALOG) {
        auto* self = reinterpret_cast<frmAbout*>(lParam);
        SetWindowLongPtrW(hWnd, DWLP_USER, lParam);
        self->m_hWnd = hWnd;
    }
    auto* self = reinterpret_cast<frmAbout*>(GetWindowLongPtrW(hWnd, DWLP_USER));
    // Messages sent before WM_INITDIALOG, such as WM_SETFONT, find no object yet and get the
    // default handling.
    if (!self) return FALSE;
    return self->OnMessage(uMsg, wParam, lParam);
}

INT_PTR frmAbout::OnMessage(UINT uMsg, WPARAM wParam, LPARAM lParam) {
    switch (uMsg) {
    case WM_INITDIALOG:
        OnInitDialog();
        return FALSE;  // the focus was set to Command1
    case WM_CTLCOLORSTATIC:
        // For this message the dialog manager takes the returned value itself as the brush, not as
        // a handled flag.
        return OnCtlColorStatic(reinterpret_cast<HDC>(wParam), reinterpret_cast<HWND>(lParam));
    case WM_PAINT:
        OnPaint();
        return TRUE;
    case WM_COMMAND:
        // Enter (IDOK), Escape (IDCANCEL) and a click all press Command1.
        if (LOWORD(wParam) == IDOK || LOWORD(wParam) == IDCANCEL) {
            Command1_Click();
            return TRUE;
        }
        return FALSE;
    case WM_CLOSE:
        Command1_Click();
        return TRUE;
    // The window's last message, whichever way it was closed, so the clean-up sits here and not in
    // Command1_Click.
    case WM_NCDESTROY:
        OnNcDestroy();
        return FALSE;
    default:
        return FALSE;
    }
}

void frmAbout::OnInitDialog() {
    PlaceWindow();
    LoadPicture();

    // The dialog's own font, made from the template; the dialog manager owns it, so it is not put
    // in an owner.
    HFONT hDefault = reinterpret_cast<HFONT>(SendMessageW(m_hWnd, WM_GETFONT, 0, 0));
    // WM_SETFONT does not hand over ownership, so these fonts are kept in members for as long as
    // the controls draw with them.
    m_oFontLabel1.Reset(MakeFont(L"Trebuchet MS", 15.75));
    m_oFontLabel2.Reset(MakeFont(L"Trebuchet MS", 8.25));
    m_oFontTahoma.Reset(MakeFont(L"Tahoma", 8.25));
    m_oFontVerdana.Reset(MakeFont(L"Verdana", 8.25));

    // Created in the focus order; only Command1 takes the focus.
    HWND hCommand1 = AddControl(L"Button", L"\x786E\x5B9A", WS_TABSTOP | BS_DEFPUSHBUTTON,
                                IDC_Command1, 3360, 2760, 1215, 375, m_oFontVerdana.Get());
    AddControl(L"Static", kNotice, SS_LEFT, IDC_lblDescription, 120, 2760, 2520, 495,
               m_oFontTahoma.Get());
    HWND hLabel1 = AddControl(L"Static", L"zrMDITabs", SS_LEFT | SS_NOPREFIX, IDC_Label1, 1080,
                              600, 1440, 405, m_oFontLabel1.Get());
    AddControl(L"Static", L"v1.3", SS_LEFT, IDC_Label2, 2640, 720, 495, 255, m_oFontLabel2.Get());
    AddControl(L"Static", L"Tabbed MDI Interface", SS_LEFT, IDC_Label3, 1080, 1080, 1695, 375,
               m_oFontTahoma.Get());
    AddControl(L"Static", kCredit1, SS_LEFT, IDC_Label4, 120, 1920, 2895, 255, m_oFontTahoma.Get());
    AddControl(L"Static", kCredit2, SS_LEFT, IDC_Label5, 120, 2160, 3135, 255, m_oFontTahoma.Get());
    AddControl(L"Static", L"KIVO-CRM-SOFT", SS_LEFT, IDC_Label6, 120, 120, 4935, 255, hDefault);

    // Label1 is sized to its text.
    if (HDC hDC = GetDC(hLabel1)) {
        SIZE size = {};
        {
            // The inner scope puts the old font back before the DC is released. The font must be
            // selected, or the text would be measured in the DC's default one.
            SelectInDC select(hDC, m_oFontLabel1.Get());
            GetTextExtentPoint32W(hDC, L"zrMDITabs", 9, &size);
        }
        ReleaseDC(hLabel1, hDC);
        SetWindowPos(hLabel1, nullptr, 0, 0, size.cx, size.cy,
                     SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    }

    SendMessageW(m_hWnd, DM_SETDEFID, IDC_Command1, 0);
    SetFocus(hCommand1);
}

void frmAbout::PlaceWindow() {
    RECT rc = {0, 0, TwipsToPixelsX(kClientWidth), TwipsToPixelsY(kClientHeight)};
    DWORD style = static_cast<DWORD>(GetWindowLongPtrW(m_hWnd, GWL_STYLE));
    DWORD exStyle = static_cast<DWORD>(GetWindowLongPtrW(m_hWnd, GWL_EXSTYLE));
    // Widens rc from the client area to the whole window; left and top turn negative, so the size
    // is taken from the differences.
    AdjustWindowRectEx(&rc, style, FALSE, exStyle);
    int w = rc.right - rc.left;
    int h = rc.bottom - rc.top;
    int x = (GetSystemMetrics(SM_CXSCREEN) - w) / 2;
    int y = (GetSystemMetrics(SM_CYSCREEN) - h) / 2;
    SetWindowPos(m_hWnd, nullptr, x, y, w, h, SWP_NOZORDER | SWP_NOACTIVATE);
}

HWND frmAbout::AddControl(const wchar_t* sClass, const wchar_t* sText, DWORD dwStyle, int nId,
                          int lLeft, int lTop, int lWidth, int lHeight, HFONT hFont) {
    HWND hControl = CreateWindowExW(
        0, sClass, sText, WS_CHILD | WS_VISIBLE | dwStyle, TwipsToPixelsX(lLeft),
        TwipsToPixelsY(lTop), TwipsToPixelsX(lWidth), TwipsToPixelsY(lHeight), m_hWnd,
        reinterpret_cast<HMENU>(static_cast<INT_PTR>(nId)), GetModuleHandleW(nullptr), nullptr);
    // WM_SETFONT needs no redraw here, as the box is not shown yet.
    if (hControl && hFont) SendMessageW(hControl, WM_SETFONT, reinterpret_cast<WPARAM>(hFont), FALSE);
    return hControl;
}

HFONT frmAbout::MakeFont(const wchar_t* sFace, double dPoints) {
    LOGFONTW lf = {};
    // Negative, so it counts character height: 15.75 points give -21 at 96 dpi, and 8.25 points
    // give -11.
    lf.lfHeight = FontHeightForPoints(dPoints);
    lf.lfWeight = FW_NORMAL;
    lf.lfCharSet = DEFAULT_CHARSET;
    lf.lfQuality = DEFAULT_QUALITY;
    lstrcpynW(lf.lfFaceName, sFace, LF_FACESIZE);
    return CreateFontIndirectW(&lf);
}

void frmAbout::LoadPicture() {
    // Any failure below leaves the picture empty, and OnPaint then draws only the separator.
    m_oPicture.Reset();
    const DrawnPicture& oDrawn = SharpPicture(kPictures, TwipsToPixelsX(kPictureSize));
    m_lPictureSize = oDrawn.lSize;
    HMODULE hModule = GetModuleHandleW(nullptr);
    HRSRC hRes = FindResourceW(hModule, MAKEINTRESOURCEW(oDrawn.nId), L"JPEG");
    if (!hRes) return;
    DWORD cb = SizeofResource(hModule, hRes);
    const void* pData = LockResource(LoadResource(hModule, hRes));
    if (!pData || cb == 0) return;
    // CreateStreamOnHGlobal needs movable memory. With TRUE the stream frees the block when it is
    // released, so GlobalFree is called only if no stream was made.
    HGLOBAL hMem = GlobalAlloc(GMEM_MOVEABLE, cb);
    if (!hMem) return;
    void* pDest = GlobalLock(hMem);
    CopyMemory(pDest, pData, cb);
    GlobalUnlock(hMem);
    ComPtr<IStream> oStream;
    if (FAILED(CreateStreamOnHGlobal(hMem, TRUE, oStream.ReleaseAndGetAddressOf()))) {
        GlobalFree(hMem);
        return;
    }
    OleLoadPicture(oStream.Get(), static_cast<LONG>(cb), FALSE, IID_IPicture,
                   reinterpret_cast<void**>(m_oPicture.ReleaseAndGetAddressOf()));
}

INT_PTR frmAbout::OnCtlColorStatic(HDC hDC, HWND hControl) {
    int nId = GetDlgCtrlID(hControl);
    if (nId == IDC_lblDescription) SetTextColor(hDC, RGB(0, 0, 0));
    if (nId == IDC_Label2 || nId == IDC_Label6) {
        // Opaque labels: the dialog's own background.
        SetBkColor(hDC, GetSysColor(COLOR_BTNFACE));
        return reinterpret_cast<INT_PTR>(GetSysColorBrush(COLOR_BTNFACE));
    }
    // Transparent labels: the box's background shows through.
    SetBkMode(hDC, TRANSPARENT);
    // Both this brush and the system colour brush above belong to the system, so nobody deletes
    // them. lblDescription ends here as well, after its text colour is set.
    return reinterpret_cast<INT_PTR>(GetStockObject(NULL_BRUSH));
}

void frmAbout::OnPaint() {
    PAINTSTRUCT ps;
    HDC hDC = BeginPaint(m_hWnd, &ps);
    if (m_oPicture) {
        OLE_XSIZE_HIMETRIC hmWidth = 0;
        OLE_YSIZE_HIMETRIC hmHeight = 0;
        m_oPicture->get_Width(&hmWidth);
        m_oPicture->get_Height(&hmHeight);
        // At its own size, in the middle of its box: the same place and
        // size wherever the scale has a picture of its own.
        int lBox = TwipsToPixelsX(kPictureSize);
        // For example, a 106-pixel picture in a 114-pixel box starts 4 pixels in from the box's
        // left and top.
        int x = TwipsToPixelsX(kPictureLeft) + (lBox - m_lPictureSize) / 2;
        int y = TwipsToPixelsY(kPictureTop) + (lBox - m_lPictureSize) / 2;
        // A picture's HIMETRIC coordinates run upwards, so the source starts at hmHeight and has a
        // negative height; otherwise it would come out upside down.
        m_oPicture->Render(hDC, x, y, m_lPictureSize, m_lPictureSize, 0, hmHeight, hmWidth,
                           -hmHeight, nullptr);
    }
    // The etched separator: a shadow line with a white line below it, each
    // as wide as a line is at this scale.
    DrawSeparatorLine(hDC, GetSysColor(COLOR_BTNSHADOW), TwipsToPixelsX(-120),
                      TwipsToPixelsY(2520));
    // At 96 dpi the two lines fall on rows 168 and 169, directly below each other.
    DrawSeparatorLine(hDC, RGB(255, 255, 255), 0, TwipsToPixelsY(2535));
    EndPaint(m_hWnd, &ps);
}

void frmAbout::DrawSeparatorLine(HDC hDC, COLORREF clr, int lLeft, int lTop) {
    OwnedPen oPen(CreatePen(PS_SOLID, 1, clr));
    // Declared after the pen and so destroyed before it: the pen is out of the DC by the time it
    // is deleted.
    SelectInDC select(hDC, oPen.Get());
    for (int i = 0; i < SystemScale().LineWidth(); ++i) {
        MoveToEx(hDC, lLeft, lTop + i, nullptr);
        // 7080 twips lies beyond the 5355-twip client width, so the line is clipped at the right
        // edge.
        LineTo(hDC, TwipsToPixelsX(7080), lTop + i);
    }
}

void frmAbout::OnNcDestroy() {
    // A null handle makes the next show build a new window. The child controls are already gone at
    // this point, so none still uses the fonts released below.
    m_hWnd = nullptr;
    m_oPicture.Reset();
    m_oFontLabel1.Reset();
    m_oFontLabel2.Reset();
    m_oFontTahoma.Reset();
    m_oFontVerdana.Reset();
}
