// EventRecorder: the tab strip's events, recorded in order.
#include "EventRecorder.h"

#include "AppError.h"

// The argument is the caller's temporary, not the element in m_items, so it stays valid if
// m_onEvent causes further events and the vector grows.
void EventRecorder::Record(const RaisedEvent& e) {
    m_items.push_back(e);
    if (m_onEvent) m_onEvent(e);
}

void EventRecorder::TabBarClick(int16_t& Button, int32_t& X, int32_t& Y) {
    Record({RaisedEvent::TabBarClick, 0, Button, X, Y, 0});
}

void EventRecorder::TabClick(int32_t& hWnd, int16_t& Button, int32_t& X, int32_t& Y) {
    Record({RaisedEvent::TabClick, hWnd, Button, X, Y, 0});
}

void EventRecorder::ColorChanged(int32_t& Color) {
    // The order matters: the colour is recorded as it came in, before any replacement, so Colors()
    // shows what was raised. The throw comes last, so the replacement is already written and the
    // callback has already run when the error leaves.
    Record({RaisedEvent::ColorChanged, 0, 0, 0, 0, Color});
    if (m_bReplace) Color = m_lReplacement;
    if (m_onColorChanged) m_onColorChanged();
    if (m_bThrow) throw AppError(5000, L"test", L"raised by the handler");
}

long EventRecorder::Count(RaisedEvent::Kind kind) const {
    return static_cast<long>(OfKind(kind).size());
}

std::vector<int32_t> EventRecorder::Colors() const {
    std::vector<int32_t> out;
    for (const RaisedEvent& e : OfKind(RaisedEvent::ColorChanged)) out.push_back(e.color);
    return out;
}

std::vector<RaisedEvent> EventRecorder::OfKind(RaisedEvent::Kind kind) const {
    std::vector<RaisedEvent> out;
    for (const RaisedEvent& e : m_items)
        if (e.kind == kind) out.push_back(e);
    return out;
}
