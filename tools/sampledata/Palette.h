#pragma once
// The colours of the sample set, in one place so every picture speaks the same style.

#include <array>

#include "tools/sampledata/Image.h"

namespace velkaris::sampledata::colours {

inline const Rgba kInk = Rgba::Hex(0x0E1020);          // outlines and dark text
inline const Rgba kNight = Rgba::Hex(0x0B1230);        // screen backgrounds, top
inline const Rgba kDusk = Rgba::Hex(0x2A1E4A);         // screen backgrounds, bottom
inline const Rgba kPanelTop = Rgba::Hex(0x2C3D6E);
inline const Rgba kPanelBottom = Rgba::Hex(0x1A2447);
inline const Rgba kPanelEdge = Rgba::Hex(0x0A0F22);
inline const Rgba kGold = Rgba::Hex(0xF2C14E);
inline const Rgba kGoldDeep = Rgba::Hex(0xB9822A);
inline const Rgba kCream = Rgba::Hex(0xF7EED8);
inline const Rgba kButtonTop = Rgba::Hex(0x4C86C6);
inline const Rgba kButtonBottom = Rgba::Hex(0x24508E);
inline const Rgba kInsetTop = Rgba::Hex(0x0C1230);
inline const Rgba kInsetBottom = Rgba::Hex(0x18224A);
inline const Rgba kGlow = Rgba::Hex(0xFFE07A);
inline const Rgba kMarker = Rgba::Hex(0x7CF06A);

// Ball k and its Object Ball share colour k % 8; balls 8..15 wear it as a band on white.
inline const std::array<Rgba, 8> kBallColours = {
    Rgba::Hex(0xF4C21F), Rgba::Hex(0x2F66D8), Rgba::Hex(0xE0363A), Rgba::Hex(0x8A46D0),
    Rgba::Hex(0xF57D1C), Rgba::Hex(0x27A34A), Rgba::Hex(0x9B2335), Rgba::Hex(0x2A2A33),
};

}  // namespace velkaris::sampledata::colours
