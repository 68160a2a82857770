// zrMDITabsSite: the site a host form gives one tab strip control.
#include "zrMDITabsSite.h"

#include "zrMDITabs.h"

void zrMDITabsSite::LoadControl(zrMDITabs& oControl) { oControl.UserControl_ReadProperties(m_oDesign); }

void zrMDITabsSite::SaveControl(zrMDITabs& oControl) {
    CPropertyBag oBag;
    oControl.UserControl_WriteProperties(oBag);
    m_oDesign = oBag;
}

void zrMDITabsSite::MoveControl(zrMDITabs& oControl, int32_t lWidth, int32_t lHeight) {
    if (lWidth == m_lWidth && lHeight == m_lHeight) return;
    m_lWidth = lWidth;
    m_lHeight = lHeight;
    oControl.UserControl_Resize();
}

// The control sizing itself: stored, and no second resize is raised.
void zrMDITabsSite::SetExtent(int32_t lWidth, int32_t lHeight) {
    m_lWidth = lWidth;
    m_lHeight = lHeight;
}
