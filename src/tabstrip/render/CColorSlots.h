// CColorSlots: the twelve colour slots of the tab strip (OLE colours). Each
// style's look fills the slots it reads (SetStyleColors); a slot a style
// does not assign keeps the value an earlier style gave it.
#pragma once

#include <cstdint>

struct CColorSlots {
    int32_t m_lClrBack = 0;
    int32_t m_lClrActiveTab = 0;
    int32_t m_lClrActiveText = 0;
    int32_t m_lClrInactiveText = 0;
    int32_t m_lClrHighlight = 0;
    int32_t m_lClrBorder = 0;
    int32_t m_lClrShadow = 0;
    int32_t m_lClrFace = 0;
    int32_t m_lClrGlyph = 0;
    int32_t m_lClrButtonLight = 0;
    int32_t m_lClrButtonDark = 0;
    int32_t m_lClrSeparator = 0;
};
