// CBandReaders: the band's readers together, made over its interface: the
// tooltip, the link that its accessible objects hold, and its win events;
// told of the mouse over the band and of every draw, and answering the MDI
// client's WM_GETOBJECT for the client and window objects.
#pragma once

#include "ITabBand.h"

#include <windows.h>

#include <cstdint>
#include <memory>

class CTabBandLink;
class CTabStripWinEvents;
class CTabToolTip;

class CBandReaders {
public:
    // Neither the tooltip nor the accessibility is needed for the band to
    // work: a reader that cannot be made is left out.
    explicit CBandReaders(ITabBand& oBand);
    // Cuts the link first: objects that clients still hold answer
    // CO_E_OBJNOTCONNECTED from then on.
    ~CBandReaders();
    CBandReaders(const CBandReaders&) = delete;
    CBandReaders& operator=(const CBandReaders&) = delete;

    // A mouse message over the band.
    void MouseSeen(int32_t uMsg);
    // A press that the band's own handling did not see (the page list
    // takes the mouse): the tooltip goes.
    void Pressed();
    // A draw has finished.
    void Drawn();
    // WM_GETOBJECT: true, with the answer in lReturn, for the client object
    // (which adds the page tab list) and the window object (which leads hit
    // tests over the band to it); false leaves the message to the window's
    // own procedure (any other object, or one that cannot be made).
    bool AnswerGetObject(int32_t wParam, int32_t lParam, int32_t& lReturn);

private:
    // Declared in the reverse of the order they go in.
    std::unique_ptr<CTabToolTip> m_oToolTip;
    std::unique_ptr<CTabStripWinEvents> m_oWinEvents;
    std::shared_ptr<CTabBandLink> m_oBandLink;
};
