// CTabBand: the band as its tooltip, accessible objects and win events read
// it (ITabBand over the tab list and the layout of the last draw, in screen
// coordinates), with the two actions they may take, and the readers
// themselves, made over it.
#pragma once

#include "CBandLayout.h"
#include "CBandMouseHandler.h"
#include "CBandProperties.h"
#include "CTabList.h"
#include "IBandControl.h"
#include "ITabBand.h"

#include <windows.h>

#include <cstdint>
#include <memory>
#include <string>

class CBandReaders;
class CMdiCommands;

class CTabBand : public ITabBand {
public:
    // Over the control's own MDI command sequences, MDI client window, tab
    // list, layout, properties and mouse handling (which scrolls the row),
    // all of which must outlive the band.
    CTabBand(IBandControl& oControl, CMdiCommands& oCommands, const HWND& hClient, const CTabList& oTabs,
             const CBandLayout& oLayout, const CBandProperties& oProps, CBandMouseHandler& oMouse);
    ~CTabBand();
    CTabBand(const CTabBand&) = delete;
    CTabBand& operator=(const CTabBand&) = delete;

    // Whether the frame that holds the band is active, as WM_ACTIVATE told.
    void SetFrameActive(bool bActive) { m_bFrameActive = bActive; }
    bool IsFrameActive() const { return m_bFrameActive; }

    // The tooltip, the accessible objects and the events: made when the
    // subclassers are attached, gone at termination (the link that held
    // accessible objects keep is cut then). The band works without them.
    void CreateReaders();
    void DestroyReaders();
    // The readers, or none.
    CBandReaders* Readers() const { return m_oReaders.get(); }

    // --- ITabBand ---
    HWND BandWindow() override;
    RECT BandRect() override;
    long TabCount() override;
    HWND TabWindow(long lTab) override;
    std::wstring TabCaption(long lTab) override;
    bool ScreenTabRect(long lTab, RECT& rc) override;
    HWND ActiveWindow() override;
    bool FrameActive() override;
    bool ScreenButtonRect(int32_t lButton, RECT& rc) override;
    bool ButtonEnabled(int32_t lButton) override;
    bool SelectTab(long lTab) override;
    bool PressButton(int32_t lButton) override;

private:
    // Where the last draw put the tab row in the band (window coordinates),
    // for the MDI client's window rectangle rcWindow.
    RECT RowArea(const RECT& rcWindow);

    IBandControl& m_oControl;
    CMdiCommands& m_oCommands;
    const HWND& m_hClient;
    const CTabList& m_oTabs;
    const CBandLayout& m_oLayout;
    const CBandProperties& m_oProps;
    CBandMouseHandler& m_oMouse;
    bool m_bFrameActive = false;
    std::unique_ptr<CBandReaders> m_oReaders;
};
