// The looks' numbers at a display scale: each length, written at 96 dpi,
// through the one scaling rule.
//
// Two kinds of number are not lengths, and they stay as they are: the
// band's edge rows and columns (lRowInset, lRowLess, lBandLess) and the
// rows below the tabs (lTabBottomLess, so that the active tab covers the
// line under the row at every scale) count the lines of the MDI client's
// three-pixel frame, which the system keeps three pixels at every DPI, and
// neighbouring tabs share one column (lShared),
// the outermost of the right outline of the tab before, however wide the
// looks' own lines are at the scale.
#include "CBandLook.h"

namespace render {

CBandLook::CNumbers CBandLook::CNumbers::Scaled(const DpiScale& u) const {
    CNumbers n = *this;
    for (int32_t* pLength :
         {&n.lFirstLeft, &n.lCloseInset, &n.lButtonsWidth, &n.lActiveWiden, &n.lTabTop,
          &n.lCaptionRoom, &n.lIconRoom, &n.lIconLeft, &n.lIconTop, &n.lRowSlack, &n.lButtonTop, &n.lButtonWidth,
          &n.lButtonHeight, &n.lScrollEdge, &n.lScrollMargin, &n.lScrollStep, &n.lDragMargin})
        *pLength = u.Scale(*pLength);
    return n;
}

}  // namespace render
