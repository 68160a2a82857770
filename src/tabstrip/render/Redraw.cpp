// The tab strip's draw entry (dispatch by Style) and the colour slots that
// each style fills.
#include "zrMDITabs.h"

#include "RenderGdi.h"

using namespace render;

void zrMDITabs::Redraw(HWND hWnd) {
    // No surfaces in a designer; no band without an MDI client.
    if (!m_oMemDC || hWnd == nullptr) return;
    if (m_lRedrawHold > 0) return;  // the sequence that holds it draws afterwards
    // This pass shows every finished change asked for so far.
    if (!m_bChangeInProgress) m_bDeferredWanted = false;
    if (m_lStyle >= 0 && m_lStyle <= 4) ++m_lPassCount;
    switch (m_lStyle) {
    case 0:
    case 1:
        DrawTabsFlat(hWnd);
        break;
    case 2:
        DrawTabsRaised(hWnd);
        break;
    case 3:
        DrawTabsColored(hWnd);
        break;
    case 4:
        DrawTabsSlanted(hWnd);
        break;
    default:
        return;  // any other style paints nothing
    }
    ForgetGoneTabs();
    BandDrawn();
}

void zrMDITabs::SetStyleColors() {
    if (!m_oMemDC) return;
    switch (m_lStyle) {
    case 0:
    case 1:
        m_lClrBack = CMemoryDC::ShiftColor(kBtnFace, 18, false);
        m_lClrActiveTab = kBtnFace;
        m_lClrActiveText = kWindowText;
        m_lClrInactiveText = CMemoryDC::AlphaBlend(kWindowText, kBtnShadow, 100);
        m_lClrHighlight = kBtnHighlight;
        m_lClrBorder = kBtnShadow;
        m_lClrShadow = kBtnShadow;
        m_lClrFace = kBtnFace;
        m_lClrGlyph = k3DDkShadow;
        m_lClrButtonLight = k3DLight;
        m_lClrButtonDark = kWindowText;
        m_lClrSeparator = kBtnShadow;
        break;
    case 2:
        m_lClrBack = kBtnFace;
        m_lClrActiveTab = kBtnFace;
        m_lClrGlyph = kWindowText;
        m_lClrButtonLight = kBtnHighlight;
        m_lClrButtonDark = kBtnShadow;
        break;
    default:
        break;  // styles 3 and 4 use fixed colours; the slots keep their values
    }
}
