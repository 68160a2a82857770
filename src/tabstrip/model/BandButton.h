// BandButton: the band's three buttons by name, as the layout, the mouse
// handling, the painter and the band's readers number them.
#pragma once

#include <cstdint>

// Kept as plain numbers where they are stored or passed (the mouse state,
// the band interface), so the names convert to and from int32_t.
enum BandButton : int32_t {
    kNoButton = 0,
    kScrollLeftButton = 1,
    kScrollRightButton = 2,
    kCloseButton = 3,
};
