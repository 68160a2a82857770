// CBandDraw: the band's draw entry: the one draw pass of the painter in the
// look of the current style, with the event it raises between its steps,
// and the colour slots that the look fills.
#include "CBandDraw.h"

#include "CBandReaders.h"
#include "MdiClient.h"

using namespace render;

void CBandDraw::Redraw(HWND hWnd) {
    // No surfaces in a designer; no band without an MDI client.
    if (!m_oPainter.HasSurfaces() || hWnd == nullptr) return;
    const CBandLook* pLook = m_oProps.Look();
    if (!pLook) return;  // any other style paints nothing
    if (!m_oSchedule.BeginPass()) return;  // the sequence that holds it draws afterwards
    DrawPass(hWnd, *pLook);
    m_oPainter.ForgetGoneTabs(m_oTabs);
    if (CBandReaders* pReaders = m_oBand.Readers()) pReaders->Drawn();
}

// The painter's steps, with the control's between them: the tab list in
// line with the MDI children and the active child before the first; the
// layout kept after each; ColorChanged between them.
void CBandDraw::DrawPass(HWND hWnd, const CBandLook& oLook) {
    m_oSink.SyncTabs();
    BOOL bMaximized = FALSE;  // asked for by the message, not used
    const HWND hActive = m_oTabs.Count() == 0 ? nullptr : mdi::ActiveChild(hWnd, &bMaximized);
    CBandPainter::CPass oPass(m_oPainter, View(hWnd, hActive, oLook));
    m_oPainter.LayOut(oPass, View(hWnd, hActive, oLook));
    m_oLayout = oPass.Layout();
    if (oPass.Done()) return;
    if (oPass.ActiveTabChanged() && !RaiseActiveTabChanged(oPass, hWnd)) return;
    try {
        m_oPainter.Finish(oPass, View(hWnd, hActive, oLook));
    } catch (...) {
        m_oLayout = oPass.Layout();  // what the pass had laid out when it failed
        throw;
    }
    m_oLayout = oPass.Layout();
}

CBandView CBandDraw::View(HWND hWnd, HWND hActive, const CBandLook& oLook) const {
    return CBandView{hWnd,          m_oProps.StripHeight(),   m_oTabs,
                     hActive,       oLook,            m_oLayout,
                     m_oProps.m_oFont.Get(), m_oProps.m_bDrawIcons,     m_oProps.m_bShowFocusRect,
                     m_oBand.IsFrameActive(), m_oMouse.HotButton(), m_oMouse.PressedButton(),
                     m_oProps.m_uScale};
}

// A handler may terminate the control, destroy the frame or show a message
// box while the frame closes: the pass goes on only while the control
// still runs on the surfaces it began with, its window is there and the
// tab list is the one laid out.
bool CBandDraw::RaiseActiveTabChanged(const CBandPainter::CPass& oPass, HWND hWnd) {
    const long n = m_oTabs.Count();
    m_oSink.RaiseColorChanged(m_oPainter.ActiveTabColor(oPass));
    if (!m_oSink.StillAttached() || !m_oPainter.Holds(oPass) || !IsWindow(hWnd)) return false;
    return m_oTabs.Count() == n && m_oLayout.TabRectCount() == n;
}

void CBandDraw::SetStyleColors() {
    if (!m_oPainter.HasSurfaces()) return;
    if (const CBandLook* pLook = m_oProps.Look()) m_oPainter.SetStyleColors(*pLook);
}
