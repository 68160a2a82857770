// CBandDraw: the band's draw entry: owns the painter and runs one pass of it
// over the band's state in the look of the current style, with the
// ColorChanged event between the pass's two steps, and fills the colour
// slots of the look.
#pragma once

#include "CBandLayout.h"
#include "CBandMouseHandler.h"
#include "CBandPainter.h"
#include "CBandProperties.h"
#include "CRedrawSchedule.h"
#include "CTabBand.h"
#include "CTabList.h"

#include <windows.h>

#include <cstdint>

class CBandDraw {
public:
    // What a pass asks of the control that holds it.
    class ISink {
    public:
        // Brings the tab list in line with the MDI children.
        virtual void SyncTabs() = 0;
        // The ColorChanged event, with the colour slot passed as it is.
        virtual void RaiseColorChanged(int32_t& Color) = 0;
        // False once the control has been terminated.
        virtual bool StillAttached() const = 0;

    protected:
        ~ISink() = default;
    };

    // The parts are the control's; they may be constructed after this one
    // and are not used before the first pass.
    CBandDraw(ISink& oSink, CRedrawSchedule& oSchedule, CTabList& oTabs, CBandLayout& oLayout,
              const CBandProperties& oProps, CTabBand& oBand, const CBandMouseHandler& oMouse)
        : m_oSink(oSink), m_oSchedule(oSchedule), m_oTabs(oTabs), m_oLayout(oLayout),
          m_oProps(oProps), m_oBand(oBand), m_oMouse(oMouse) {}

    CBandDraw(const CBandDraw&) = delete;
    CBandDraw& operator=(const CBandDraw&) = delete;

    // Draws the band in the look of the style; none draws nothing.
    void Redraw(HWND hWnd);
    // The colour slots of the current style, from the system colours now.
    void SetStyleColors();

    // The surfaces, the caches and the band's colours.
    render::CBandPainter& Painter() { return m_oPainter; }
    const render::CBandPainter& Painter() const { return m_oPainter; }

private:
    // One pass of the painter over the band as it is now, in its two steps
    // with ColorChanged between them when the active tab changed.
    void DrawPass(HWND hWnd, const render::CBandLook& oLook);
    // The band as the painter reads it for a pass.
    render::CBandView View(HWND hWnd, HWND hActive, const render::CBandLook& oLook) const;
    // ColorChanged for the new active tab of pass p; false when the pass
    // must stop: the handler ended the control or its window, or changed
    // the tab list (which a pass of its own has drawn then).
    bool RaiseActiveTabChanged(const render::CBandPainter::CPass& p, HWND hWnd);

    render::CBandPainter m_oPainter;

    ISink& m_oSink;
    CRedrawSchedule& m_oSchedule;
    CTabList& m_oTabs;
    CBandLayout& m_oLayout;
    const CBandProperties& m_oProps;
    CTabBand& m_oBand;
    const CBandMouseHandler& m_oMouse;
};
