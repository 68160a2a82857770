// CDragEdgeScroll: the repeat that scrolls the row under a tab dragged to
// one of its ends.
#include "CDragEdgeScroll.h"

#include "CTimer.h"

namespace {

const int32_t kRepeatInterval = 50;  // ms, as a held scroll arrow repeats

}  // namespace

CDragEdgeScroll::CDragEdgeScroll(std::function<void(int)> step) : m_fnStep(std::move(step)) {
    m_oTimer = CTimer::Create();
    m_oTimer->Timer = [this] { Tick(); };
    m_oTimer->Interval(kRepeatInterval);  // a new interval starts the timer
    m_oTimer->Enabled(VARIANT_FALSE);
}

// A running timer is kept alive by the timer registry: stop it and drop its
// handler so that no tick reaches an object that is gone.
CDragEdgeScroll::~CDragEdgeScroll() {
    try {
        m_oTimer->Enabled(VARIANT_FALSE);
    } catch (...) {
    }
    m_oTimer->Timer = nullptr;
}

void CDragEdgeScroll::Follow(int lDirection) {
    if (lDirection == m_lDirection) return;
    m_lDirection = lDirection;
    m_oTimer->Enabled(lDirection != 0 ? VARIANT_TRUE : VARIANT_FALSE);
    if (lDirection != 0 && m_fnStep) m_fnStep(lDirection);
}

void CDragEdgeScroll::Tick() {
    if (m_lDirection != 0 && m_fnStep) m_fnStep(m_lDirection);
}
