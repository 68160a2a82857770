// The tab strip's draw entry (dispatch by Style) and the colour slots that
// each style fills.
#include "zrMDITabs.h"

namespace {

// OLE system colours used by the slots.
const int32_t kBtnFace = 0x8000000F;
const int32_t kBtnShadow = 0x80000010;
const int32_t kBtnHighlight = 0x80000014;
const int32_t k3DDkShadow = 0x80000015;
const int32_t k3DLight = 0x80000016;
const int32_t kWindowText = 0x80000008;

}  // namespace

void zrMDITabs::Redraw(HWND hWnd) {
    // No surfaces in a designer; no band without an MDI client.
    if (!m_oMemDC || hWnd == nullptr) return;
    switch (m_lStyle) {
    case 0:
    case 1:
    case 2:
    case 3:
    case 4:
        break;  // renderers not written yet: nothing is drawn
    default:
        break;  // any other style paints nothing
    }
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
