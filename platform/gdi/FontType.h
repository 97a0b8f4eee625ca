// The font type EnumFontFamilies reports for an installed family, worked out
// from the family's font files through fontconfig (Qt's font database answers
// only whether a family scales smoothly, which tells a bitmap font from a
// printer font no better than a guess). Any thread.
#pragma once

#include <QString>

#include "VXDefs.h"

namespace gdi {

inline constexpr int RASTER_FONTTYPE = 1, DEVICE_FONTTYPE = 2, TRUETYPE_FONTTYPE = 4;

// TRUETYPE_FONTTYPE when a file of the family has outlines; DEVICE_FONTTYPE
// when one scales without outlines (a colour bitmap font); RASTER_FONTTYPE
// when every file is a fixed-size bitmap font. A family as Qt's database
// names it ("Family [Foundry]" for one of several foundries) is looked up by
// family and foundry. A family fontconfig does not know is TrueType when Qt
// scales it smoothly, else raster.
VX_API int FontTypeOfFamily(const QString& family);

} // namespace gdi
