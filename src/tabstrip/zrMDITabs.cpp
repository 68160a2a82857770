// zrMDITabs: the control's COM identity, lifecycle (creation, property load
// and save, resize, termination), properties, method and events.
#include "zrMDITabs.h"

#include "AppError.h"
#include "Twips.h"

#include <stdexcept>

using Microsoft::WRL::ComPtr;

namespace {

// Message lists of the two subclassers, in the order they are given.
// The client's lists end with the two messages that make the band follow
// the pages: the deferred draw the control posts to itself (Before) and
// WM_PARENTNOTIFY, which tells of every window made or destroyed under the
// client, whatever made or destroyed it (After), and WM_MDICREATE in both,
// around which a new page is made with the band held still.
const std::initializer_list<int32_t> kClientBefore = {WM_NCCALCSIZE, WM_WINDOWPOSCHANGING,
                                                      WM_WINDOWPOSCHANGED, WM_GETOBJECT,
                                                      WM_MDICREATE};
const std::initializer_list<int32_t> kClientAfter = {WM_MDIACTIVATE, WM_SETCURSOR, WM_MOUSEMOVE,
                                                     WM_LBUTTONDOWN, WM_LBUTTONUP, WM_RBUTTONUP,
                                                     WM_SYSCOLORCHANGE, WM_PARENTNOTIFY,
                                                     WM_SETTINGCHANGE, WM_MDICREATE};
const std::initializer_list<int32_t> kFrameAfter = {WM_NCPAINT, 0x00AE, WM_GETICON};
const std::initializer_list<int32_t> kFrameBefore = {WM_ACTIVATE};

// Runs one step of a sequence whose errors are all ignored.
template <typename F>
void IgnoringErrors(F step) {
    try {
        step();
    } catch (...) {
    }
}

}  // namespace

// ---------------------------------------------------------------------------
// Creation
// ---------------------------------------------------------------------------

ComPtr<zrMDITabs> zrMDITabs::Create(IzrMDITabsContainer* pContainer) {
    zrMDITabs* pNew = new zrMDITabs(pContainer);
    ComPtr<zrMDITabs> p(pNew);  // counts a reference of its own
    pNew->Release();            // the one the object was made with
    return p;
}

zrMDITabs::zrMDITabs(IzrMDITabsContainer* pContainer) : m_pContainer(pContainer) {
    m_oDraw.SetStyleColors();
}

// The mouse handling stops its timer as it goes.
zrMDITabs::~zrMDITabs() { m_oBand.DestroyReaders(); }

// ---------------------------------------------------------------------------
// Property load and save
// ---------------------------------------------------------------------------

void zrMDITabs::UserControl_ReadProperties(const CPropertyBag& PropBag) {
    m_oProps.Read(PropBag);

    if (m_pContainer && m_pContainer->UserMode()) {
        m_oDraw.Painter().CreateSurfaces();
        m_oClientSubclass = std::make_unique<CEasySubclass_v1>();
        m_oFrameSubclass = std::make_unique<CEasySubclass_v1>();
        m_oMouse.CreateTimer();

        m_oTabs.Clear();

        m_hMDIClient = FindWindowExA(m_pContainer->hWnd(), nullptr, "MDIClient", nullptr);
        if (m_hMDIClient) {
            LONG lExStyle = GetWindowLongA(m_hMDIClient, GWL_EXSTYLE);
            SetWindowLongA(m_hMDIClient, GWL_EXSTYLE, lExStyle & ~WS_EX_CLIENTEDGE);
            SetWindowPos(m_hMDIClient, nullptr, 0, 0, 0, 0,
                         SWP_NOSIZE | SWP_NOMOVE | SWP_NOZORDER | SWP_FRAMECHANGED |
                             SWP_NOOWNERZORDER);

            m_oPageWatch = std::make_unique<CPageWatch>([this] { m_oSchedule.Request(m_hMDIClient, true); });
            m_oClientSubclass->Subclass(CTabList::FromHwnd(m_hMDIClient), this, false, true);
            m_oClientSubclass->AddBeforeMsgs(kClientBefore);
            m_oClientSubclass->AddBeforeMsgs({static_cast<int32_t>(DeferredRedrawMessage())});
            m_oClientSubclass->AddAfterMsgs(kClientAfter);

            m_oFrameSubclass->Subclass(CTabList::FromHwnd(GetParent(m_hMDIClient)), this, false, true);
            m_oFrameSubclass->AddAfterMsgs(kFrameAfter);
            m_oFrameSubclass->AddBeforeMsgs(kFrameBefore);
            m_oBand.CreateReaders();
            m_oMouse.CreateHelpers(m_oBand);
        }
    }
    m_oDraw.SetStyleColors();
}

void zrMDITabs::UserControl_WriteProperties(CPropertyBag& PropBag) {
    m_oProps.Write(PropBag);
}

// ---------------------------------------------------------------------------
// Resize and termination
// ---------------------------------------------------------------------------

// The placeholder is always 32 x 32 pixels, given to the container in twips.
void zrMDITabs::UserControl_Resize() {
    IgnoringErrors([&] {
        if (!m_pContainer) return;
        m_pContainer->SetExtent(PixelsToTwipsX(32), PixelsToTwipsY(32));
    });
}

void zrMDITabs::UserControl_Terminate() {
    if (!m_hMDIClient) return;
    IgnoringErrors([&] { m_oBand.DestroyReaders(); });
    IgnoringErrors([&] { m_oMouse.DestroyHelpers(); });
    IgnoringErrors([&] { if (m_oClientSubclass) m_oClientSubclass->UnSubclass(); });
    IgnoringErrors([&] { if (m_oFrameSubclass) m_oFrameSubclass->UnSubclass(); });
    IgnoringErrors([&] { m_oPageWatch.reset(); });
    IgnoringErrors([&] { m_oClientSubclass.reset(); });
    IgnoringErrors([&] { m_oFrameSubclass.reset(); });
    IgnoringErrors([&] { m_oDraw.Painter().Release(); });
    IgnoringErrors([&] { m_oMouse.ReleaseTimer(); });
    IgnoringErrors([&] {
        LONG lExStyle = GetWindowLongA(m_hMDIClient, GWL_EXSTYLE);
        SetWindowLongA(m_hMDIClient, GWL_EXSTYLE, lExStyle | WS_EX_CLIENTEDGE);
    });
}

// ---------------------------------------------------------------------------
// Properties and method
// ---------------------------------------------------------------------------

void zrMDITabs::DrawIcons(bool bValue) {
    if (bValue != m_oProps.m_bDrawIcons) {
        m_oProps.m_bDrawIcons = bValue;
        m_oDraw.Redraw(m_hMDIClient);
    }
    if (m_pContainer) m_pContainer->PropertyChanged(L"DrawIcons");
}

void zrMDITabs::ShowFocusRect(bool bValue) {
    if (bValue != m_oProps.m_bShowFocusRect) {
        m_oProps.m_bShowFocusRect = bValue;
        m_oDraw.Redraw(m_hMDIClient);
    }
    if (m_pContainer) m_pContainer->PropertyChanged(L"ShowFocusRect");
}

// Any value is stored; only the styles of the look table paint.
void zrMDITabs::Scale(const DpiScale& uScale) {
    if (uScale.Dpi() == m_oProps.m_uScale.Dpi()) return;
    m_oProps.SetScale(uScale);
    if (!m_hMDIClient) return;
    SetWindowPos(m_hMDIClient, nullptr, 0, 0, 0, 0,
                 SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE | SWP_FRAMECHANGED);
    m_oDraw.Redraw(m_hMDIClient);
}

void zrMDITabs::Style(int32_t lValue) {
    if (lValue != m_oProps.m_lStyle) {
        m_oProps.m_lStyle = lValue;
        m_oDraw.SetStyleColors();
        m_oDraw.Redraw(m_hMDIClient);
    }
    if (m_pContainer) m_pContainer->PropertyChanged(L"Style");
}

// Only another face name replaces the stored font.
void zrMDITabs::Font(IFontDisp* oValue) {
    if (!oValue) throw AppError(kErrNoObject, L"zrMDITabs.Font", L"Object variable not set");
    if (m_oProps.SetFont(oValue)) m_oDraw.Redraw(m_hMDIClient);
    if (m_pContainer) m_pContainer->PropertyChanged(L"Font");
}

// ---------------------------------------------------------------------------
// Method
// ---------------------------------------------------------------------------

// The host's about box, shown modeless.
void zrMDITabs::About() {
    if (m_pContainer) m_pContainer->ShowAbout();
}

// ---------------------------------------------------------------------------
// Events
// ---------------------------------------------------------------------------

// TabBarClick and TabClick hand the listener copies: what it changes is lost.
void zrMDITabs::TabBarClicked(int16_t iButton, int32_t x, int32_t y) {
    if (m_pEvents) m_pEvents->TabBarClick(iButton, x, y);
}

// The click colour is read after TabClick, in the look its handler left.
void zrMDITabs::TabClicked(int32_t h, int16_t iButton, int32_t x, int32_t y, int32_t lColorNumber) {
    if (m_pEvents) m_pEvents->TabClick(h, iButton, x, y);
    const render::CBandLook* pLook = m_oProps.Look();
    int32_t lColor = pLook ? pLook->ClickColor(m_oDraw.Painter().Colors(), lColorNumber) : 0;
    RaiseColorChanged(lColor);
}

// Color is passed on as it is: a draw passes its colour slot itself.
void zrMDITabs::RaiseColorChanged(int32_t& Color) {
    if (m_pEvents) m_pEvents->ColorChanged(Color);
}

// ---------------------------------------------------------------------------
// IUnknown and IDispatch
// ---------------------------------------------------------------------------

HRESULT STDMETHODCALLTYPE zrMDITabs::QueryInterface(REFIID riid, void** ppv) {
    if (!ppv) return E_POINTER;
    if (riid == IID_IUnknown || riid == IID_IDispatch || riid == IID_ISubclassingSink) {
        *ppv = static_cast<ISubclassingSink*>(this);
        AddRef();
        return S_OK;
    }
    *ppv = nullptr;
    return E_NOINTERFACE;
}

ULONG STDMETHODCALLTYPE zrMDITabs::AddRef() { return static_cast<ULONG>(InterlockedIncrement(&m_lRefCount)); }

ULONG STDMETHODCALLTYPE zrMDITabs::Release() {
    LONG l = InterlockedDecrement(&m_lRefCount);
    if (l == 0) delete this;
    return static_cast<ULONG>(l);
}
