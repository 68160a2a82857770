// CDragEdgeScroll: while a dragged tab is held over a scroll arrow or beyond
// an end of the row, the row scrolls that way at the arrows' repeat rate,
// so that the tab can be taken to a place scrolled out of view.
#pragma once

#include <functional>
#include <memory>

class CTimer;

class CDragEdgeScroll {
public:
    // step(lDirection) takes one step: -1 towards the row's start, 1
    // towards its end.
    explicit CDragEdgeScroll(std::function<void(int)> step);
    ~CDragEdgeScroll();  // stops the repeat
    CDragEdgeScroll(const CDragEdgeScroll&) = delete;
    CDragEdgeScroll& operator=(const CDragEdgeScroll&) = delete;

    // Where the pointer is now: -1 or 1 at an end, 0 inside the row. A new
    // end takes a step at once and starts the repeat; 0 stops it.
    void Follow(int lDirection);
    void Stop() { Follow(0); }
    int Direction() const { return m_lDirection; }

private:
    void Tick();

    std::function<void(int)> m_fnStep;
    std::shared_ptr<CTimer> m_oTimer;
    int m_lDirection = 0;
};
