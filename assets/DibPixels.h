#pragma once
// Turning a store's pixel bytes into the 0x00RRGGBB pixels the programs draw from.

#include "assets/DibSharedImage.h"
#include "assets/Graphic.h"

namespace velkaris::assets {

// Top row first. Palette pictures go through the store's colour table (indices past the
// entries the data held give those entries' value, normally black); 16-bit channels are stretched
// to 0..255 and rounded. An empty or still compressed store gives no rows at all.
void DecodeDibRows(const TDIBSharedImage& image, RgbRowSink& sink);

}  // namespace velkaris::assets
