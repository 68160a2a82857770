// EventRecorder: what the tab strip control raised (TabBarClick, TabClick,
// ColorChanged), in order, and what a host's handler may do with an event:
// write another colour into ColorChanged's argument, raise an error out of
// the handler, or run code of the test's inside it.
#pragma once

#include "zrMDITabs.h"

#include <windows.h>

#include <cstdint>
#include <functional>
#include <vector>

struct RaisedEvent {
    enum Kind { TabBarClick, TabClick, ColorChanged } kind;
    int32_t hWnd;
    int16_t button;
    int32_t x, y;
    int32_t color;
};

class EventRecorder : public IzrMDITabsEvents {
public:
    void TabBarClick(int16_t& Button, int32_t& X, int32_t& Y) override;
    void TabClick(int32_t& hWnd, int16_t& Button, int32_t& X, int32_t& Y) override;
    void ColorChanged(int32_t& Color) override;

    // How many events of a kind were raised.
    long Count(RaisedEvent::Kind kind) const;
    // The colour of every ColorChanged, in order.
    std::vector<int32_t> Colors() const;
    // The events of one kind, in order.
    std::vector<RaisedEvent> OfKind(RaisedEvent::Kind kind) const;

    std::vector<RaisedEvent> m_items;
    bool m_bReplace = false;  // ColorChanged writes m_lReplacement into Color
    int32_t m_lReplacement = 0;
    bool m_bThrow = false;    // ColorChanged raises an error out of the handler
    std::function<void()> m_onColorChanged;  // run inside ColorChanged
    // Run inside every handler, after the event is recorded.
    std::function<void(const RaisedEvent&)> m_onEvent;

private:
    void Record(const RaisedEvent& e);
};
