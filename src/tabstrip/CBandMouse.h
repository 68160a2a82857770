// CBandMouse: the band's mouse state: the lit and the held button, the
// pressed tab and the drag that its press may start.
#pragma once

#include "BandButton.h"

#include <windows.h>

#include <cstdint>

struct CBandMouse {
    int32_t m_lHotButton = kNoButton;      // the button under the cursor, lit
    int32_t m_lPressedButton = kNoButton;  // the button held down
    int32_t m_lPressedTab = 0;             // the tab position held down; 0 none
    bool m_bDragHold = false;              // the pressed tab waits for the cursor to move off
    POINT m_ptDragAnchor = {};             // where the cursor was when it began waiting
};
