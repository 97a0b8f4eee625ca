// The overlay effects' pictures: petal, leaf and snowflake sprites, the ray
// strips of the halo effects and the grunge vignettes (one family a file).
#pragma once

#include <QImage>

#include "ArtFamily.h"

namespace effectart {

QImage DrawPetals(const ArtEntry& entry);
QImage DrawRays(const ArtEntry& entry);
QImage DrawGrungeVignettes(const ArtEntry& entry);

} // namespace effectart
