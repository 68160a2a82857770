// The table of the looks: the look that draws each style.
#include "BandLooks.h"

using namespace render;

const CBandLook* render::LookOfStyle(int32_t lStyle) {
    static const DrawTabsFlat kFlat(false);
    static const DrawTabsFlat kFlatOutlined(true);
    static const DrawTabsRaised kRaised;
    static const DrawTabsColored kColored;
    static const DrawTabsSlanted kSlanted;
    static const CBandLook* const kLooks[] = {&kFlat, &kFlatOutlined, &kRaised, &kColored, &kSlanted};
    if (lStyle < 0 || lStyle >= static_cast<int32_t>(sizeof(kLooks) / sizeof(kLooks[0]))) return nullptr;
    return kLooks[lStyle];
}
