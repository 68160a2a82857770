// CBandReaders: the band's tooltip, accessible objects and win events,
// made together, told of the band's mouse and draws, and answering
// WM_GETOBJECT.
#include "CBandReaders.h"

#include "CBandWindowAccessible.h"
#include "CTabBandLink.h"
#include "CTabStripAccessible.h"
#include "CTabStripWinEvents.h"
#include "CTabToolTip.h"
#include "Owners.h"

#include <oleacc.h>
#include <wrl/client.h>

// Builds two independent halves: the link with its win events, and the tooltip, so a failure in
// one leaves the other working. Mouse messages go to the tooltip, draws to the tooltip and then
// the win events, and WM_GETOBJECT gets an object made on demand around the shared link. Either
// half may be absent, so each use checks its pointer first.
CBandReaders::CBandReaders(ITabBand& oBand) {
    try {
        m_oBandLink = std::make_shared<CTabBandLink>(&oBand);
        m_oWinEvents = std::make_unique<CTabStripWinEvents>(m_oBandLink);
    } catch (...) {
        // The link and the win events stand or fall together: if either throws, both are dropped
        // and AnswerGetObject returns false from then on.
        m_oWinEvents.reset();
        m_oBandLink.reset();
    }
    try {
        m_oToolTip = std::make_unique<CTabToolTip>(oBand);
    } catch (...) {
        m_oToolTip.reset();
    }
}

CBandReaders::~CBandReaders() {
    // Resetting the pointer would not be enough: accessible objects that clients hold share the
    // link and keep it alive, so it is cut first.
    if (m_oBandLink) m_oBandLink->Cut();
    m_oBandLink.reset();
    m_oWinEvents.reset();
    m_oToolTip.reset();
}

void CBandReaders::Pressed() {
    if (m_oToolTip) m_oToolTip->Pressed();
}

void CBandReaders::MouseSeen(int32_t uMsg) {
    if (!m_oToolTip) return;
    switch (uMsg) {
    case WM_MOUSEMOVE: m_oToolTip->PointerMoved(); break;
    case WM_LBUTTONDOWN:
    case WM_LBUTTONDBLCLK:
    case WM_RBUTTONDOWN:
    case WM_RBUTTONDBLCLK:
    case WM_MBUTTONDOWN:
    case WM_MBUTTONDBLCLK: m_oToolTip->Pressed(); break;
    default: break;
    }
}

void CBandReaders::Drawn() {
    if (m_oToolTip) m_oToolTip->BandDrawn();
    if (m_oWinEvents) m_oWinEvents->BandDrawn();
}

bool CBandReaders::AnswerGetObject(int32_t wParam, int32_t lParam, int32_t& lReturn) {
    if (!m_oBandLink || !m_oBandLink->Band()) return false;
    Microsoft::WRL::ComPtr<IAccessible> pObject;
    // The object ids are negative as 32-bit values (OBJID_CLIENT is 0xFFFFFFFC, or -4), hence the
    // signed comparison.
    if (lParam == static_cast<int32_t>(OBJID_CLIENT)) {
        pObject = AdoptNew<IAccessible>(CTabStripAccessible::New(m_oBandLink));
    } else if (lParam == static_cast<int32_t>(OBJID_WINDOW)) {
        pObject = AdoptNew<IAccessible>(CBandWindowAccessible::New(m_oBandLink));
    }
    if (!pObject) return false;
    const LRESULT lResult =
        LresultFromObject(IID_IAccessible, static_cast<WPARAM>(wParam), pObject.Get());
    if (lResult <= 0) return false;  // an error: the standard object answers instead
    lReturn = static_cast<int32_t>(lResult);
    return true;
}
