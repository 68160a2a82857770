// BandItemAt: which button or tab of the band lies under a point, as drawn.
#include "ITabBand.h"

BandItem BandItemAt(ITabBand& oBand, POINT pt) {
    BandItem item;
    RECT rc;
    for (int32_t lButton = kScrollLeftButton; lButton <= kCloseButton; ++lButton) {
        if (oBand.ScreenButtonRect(lButton, rc) && PtInRect(&rc, pt)) {
            item.lButton = lButton;
            return item;
        }
    }
    const long n = oBand.TabCount();
    for (long i = 1; i <= n; ++i) {
        if (oBand.ScreenTabRect(i, rc) && PtInRect(&rc, pt)) {
            item.lTab = i;
            item.hTab = oBand.TabWindow(i);
            return item;
        }
    }
    return item;
}
