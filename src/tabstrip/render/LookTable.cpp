// The table of the looks: the look that draws each style.
#include "BandLooks.h"

#include <vector>

using namespace render;

namespace {

// Style n is entry n. Made at first use, so that a caller during static
// initialisation finds the looks made.
const std::vector<const CBandLook*>& Looks() {
    static const DrawTabsFlat kFlat(false);
    static const DrawTabsFlat kFlatOutlined(true);
    static const DrawTabsRaised kRaised;
    static const DrawTabsColored kColored;
    static const DrawTabsSlanted kSlanted;
    static const std::vector<const CBandLook*> kLooks = {&kFlat, &kFlatOutlined, &kRaised,
                                                         &kColored, &kSlanted};
    return kLooks;
}

}  // namespace

const CBandLook* render::LookOfStyle(int32_t lStyle) {
    const std::vector<const CBandLook*>& looks = Looks();
    if (lStyle < 0 || lStyle >= static_cast<int32_t>(looks.size())) return nullptr;
    return looks[static_cast<size_t>(lStyle)];
}

int32_t render::LookCount() { return static_cast<int32_t>(Looks().size()); }
