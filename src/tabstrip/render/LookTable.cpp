// The table of the looks: the look that draws each style. Each look's own
// file makes its look; a new style is one more look file and one more entry
// here.
#include "CBandLook.h"

#include <vector>

namespace render {

// Made by the look files, at first use.
const CBandLook& LookFlat();
const CBandLook& LookFlatOutlined();
const CBandLook& LookRaised();
const CBandLook& LookColored();
const CBandLook& LookSlanted();

namespace {

// Style n is entry n. Made at first use, so that a caller during static
// initialisation finds the looks made.
const std::vector<const CBandLook*>& Looks() {
    static const std::vector<const CBandLook*> kLooks = {
        &LookFlat(), &LookFlatOutlined(), &LookRaised(), &LookColored(), &LookSlanted(),
    };
    return kLooks;
}

}  // namespace

const CBandLook* LookOfStyle(int32_t lStyle) {
    const std::vector<const CBandLook*>& looks = Looks();
    if (lStyle < 0 || lStyle >= static_cast<int32_t>(looks.size())) return nullptr;
    return looks[static_cast<size_t>(lStyle)];
}

int32_t LookCount() { return static_cast<int32_t>(Looks().size()); }

}  // namespace render
