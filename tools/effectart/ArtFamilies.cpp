// The table of picture families. A family lives in a file of its own and
// joins here with one line.
#include "ArtFamily.h"
#include "FamilyOverlayArt.h"

namespace effectart {

namespace {

constexpr ArtFamily kFamilies[] = {
    {nullptr, 0, -1, nullptr}, // keeps the table non-empty; owns no index
    {"petals", 250, 264, &DrawPetals},
    {"rays", 326, 345, &DrawRays},
    {"grunge-vignettes", 382, 387, &DrawGrungeVignettes},
};

} // namespace

std::span<const ArtFamily> Families()
{
    return {kFamilies};
}

} // namespace effectart
